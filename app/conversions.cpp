#include "app/conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

QString toText(double value) {
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    return QString::number(static_cast<qlonglong>(value));  // also makes -0 read "0"
  }
  return QString::number(value, 'g', 15);
}

double leadingNumber(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  const qsizetype start = i;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
  const qsizetype digitsStart = i;
  while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) ++i;
  if (i < text.size() && text[i] == u'.') {
    ++i;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) ++i;
  }
  if (i == digitsStart || (i == digitsStart + 1 && text[digitsStart] == u'.')) return 0.0;
  return text.mid(start, i - start).toDouble();
}

std::optional<double> strictDigits(const QString& text) {
  if (text.isEmpty() || text.size() > 3) return std::nullopt;
  double value = 0;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

std::int16_t toInt16(double value) {
  constexpr double lowest = std::numeric_limits<std::int16_t>::min();
  constexpr double highest = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(std::nearbyint(value), lowest, highest));
}
