/*
 * Converts between doubles and ASCII decimal text, and narrows doubles to 16 bits.
 */
#include "app/conversions.h"

#include <algorithm>

namespace {

// QChar::isDigit would let in the digits of every script.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

QString toText(double whole) { return QString::number(static_cast<qlonglong>(whole)); }

double leadingNumber(const QString& text) {
  qsizetype end = text.startsWith(u'-') ? 1 : 0;
  while (end < text.size() && isDigit(text[end])) ++end;
  // A lone "-" or an empty prefix fails to parse and yields 0; "-12ab" yields -12.
  return text.left(end).toDouble();
}

std::optional<double> strictDigits(const QString& text) {
  if (text.isEmpty() || text.size() > 3 || !std::ranges::all_of(text, isDigit)) return std::nullopt;
  return text.toDouble();
}

std::int16_t toInt16(double whole) {
  // Clamping first keeps the cast in range: 40000 becomes 32767.
  return static_cast<std::int16_t>(std::clamp<double>(whole, INT16_MIN, INT16_MAX));
}
