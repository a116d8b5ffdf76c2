// The conversions between numbers and text, and the mixing random source.
#include "app/conversions.h"
#include "app/random_source.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <vector>

// Qt Test runs a slot whose name ends in _data first, then its partner once per row. The random
// source tests build their own sources, so no test depends on the order of the others.
class PlatformTest : public QObject {
  Q_OBJECT
 private slots:
  void toTextIsPlainDecimal_data();
  void toTextIsPlainDecimal();
  void textToNumber_data();
  void textToNumber();
  void toInt16SaturatesAtBothEnds_data();
  void toInt16SaturatesAtBothEnds();

  void drawsStayInZeroToOne();
  void reseedMixesIntoTheState();
  void sameHistoryGivesSameDraws();
};

// ---- Conversions -------------------------------------------------------

void PlatformTest::toTextIsPlainDecimal_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");
  QTest::newRow("0") << 0.0 << "0";
  // Negative zero equals zero but keeps its sign bit, which common formatting prints as "-0". This
  // row forbids that sign.
  QTest::newRow("negative zero") << -0.0 << "0";
  QTest::newRow("-5") << -5.0 << "-5";
  QTest::newRow("7") << 7.0 << "7";
  QTest::newRow("32000") << 32000.0 << "32000";
  QTest::newRow("-32768") << -32768.0 << "-32768";
  QTest::newRow("a million, no exponent") << 1e6 << "1000000";
  QTest::newRow("a float roll value") << double(100.0f) << "100";
}

void PlatformTest::toTextIsPlainDecimal() {
  QFETCH(double, value);
  QFETCH(QString, text);
  QCOMPARE(toText(value), text);
}

// The column "leading" is what leadingNumber() must give, "isDigits" whether strictDigits() gives
// a value at all, and "digits" that value. Where "isDigits" is false, the 0.0 in "digits" only
// fills the column and is not compared.
void PlatformTest::textToNumber_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("leading");
  QTest::addColumn<bool>("isDigits");
  QTest::addColumn<double>("digits");
  QTest::newRow("-5") << "-5" << -5.0 << false << 0.0;
  QTest::newRow("empty") << "" << 0.0 << false << 0.0;
  QTest::newRow("0") << "0" << 0.0 << true << 0.0;
  QTest::newRow("007") << "007" << 7.0 << true << 7.0;
  QTest::newRow("999") << "999" << 999.0 << true << 999.0;
  // Here the two conversions part: leadingNumber() still reads 1234, while strictDigits() takes
  // "999" but refuses a fourth digit.
  QTest::newRow("1234, four digits") << "1234" << 1234.0 << false << 0.0;
  QTest::newRow("12a") << "12a" << 12.0 << false << 0.0;
  QTest::newRow(" 3, leading blank") << " 3" << 0.0 << false << 0.0;
  QTest::newRow("abc") << "abc" << 0.0 << false << 0.0;
  QTest::newRow("minus alone") << "-" << 0.0 << false << 0.0;
  QTest::newRow("32001") << "32001" << 32001.0 << false << 0.0;
  // Unicode counts this character as a digit, so a test with QChar::isDigit() would let it in.
  // Both conversions must turn it down.
  QTest::newRow("Arabic-Indic three") << QString(QChar(0x0663)) << 0.0 << false << 0.0;
}

void PlatformTest::textToNumber() {
  QFETCH(QString, text);
  QFETCH(double, leading);
  QFETCH(bool, isDigits);
  QFETCH(double, digits);
  QCOMPARE(leadingNumber(text), leading);
  const std::optional<double> strict = strictDigits(text);
  QCOMPARE(strict.has_value(), isDigits);
  // A failed QCOMPARE leaves the function, so the optional is known to hold a value when it is
  // read here.
  if (isDigits) QCOMPARE(*strict, digits);
}

void PlatformTest::toInt16SaturatesAtBothEnds_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("result");
  QTest::newRow("0") << 0.0 << 0;
  QTest::newRow("3") << 3.0 << 3;
  QTest::newRow("-12") << -12.0 << -12;
  QTest::newRow("32767") << 32767.0 << 32767;
  // The first value past the top of the 16-bit range: it must stay at 32767 and not wrap round to
  // -32768.
  QTest::newRow("32768") << 32768.0 << 32767;
  QTest::newRow("32999, a big custom roll") << 32999.0 << 32767;
  QTest::newRow("1e9") << 1e9 << 32767;
  QTest::newRow("-32768") << -32768.0 << -32768;
  QTest::newRow("-32769") << -32769.0 << -32768;
  QTest::newRow("-1e9") << -1e9 << -32768;
}

void PlatformTest::toInt16SaturatesAtBothEnds() {
  QFETCH(double, value);
  QFETCH(int, result);
  QCOMPARE(int(toInt16(value)), result);
}

// ---- Random source -----------------------------------------------------

void PlatformTest::drawsStayInZeroToOne() {
  MixingRandomSource source(1);
  float lowest = 1, highest = 0;
  QSet<float> distinct;
  for (int i = 0; i < 500000; ++i) {
    // Re-seeds at 0, 1000, 2000 and so on, 500 times in all, with seeds from 0 up to about 499, so
    // the range is checked across many states.
    if (i % 1000 == 0) source.reseed(float(i) * 0.001f);
    const float x = source.draw();
    // Nine significant digits tell any two floats apart, so a failure shows whether the draw was 1
    // or just below it.
    QVERIFY2(x >= 0.0f && x < 1.0f, qPrintable(QString::number(double(x), 'g', 9)));
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    // The set stops growing at 10000, which is enough to rule out a short cycle without storing
    // half a million draws.
    if (distinct.size() < 10000) distinct.insert(x);
  }
  // The draws cover the range, not a corner of it.
  QVERIFY(lowest < 0.001f);
  // Even draws would land above 0.999 about 500 times in 500000, so a miss points to a skewed
  // source and not to bad luck.
  QVERIFY(highest > 0.999f);
  QCOMPARE(distinct.size(), 10000);
}

void PlatformTest::reseedMixesIntoTheState() {
  // Rolls come faster than the clock ticks: two re-seeds from one clock
  // reading must not start the same run of draws again.
  MixingRandomSource source(1);
  const float seed = 43200.5f;
  std::vector<float> first, second;
  source.reseed(seed);
  for (int i = 0; i < 4; ++i) first.push_back(source.draw());
  source.reseed(seed);
  for (int i = 0; i < 4; ++i) second.push_back(source.draw());
  QVERIFY(first != second);

  // Nor does re-seeding right after a re-seed.
  MixingRandomSource once(1), twice(1);
  once.reseed(seed);
  twice.reseed(seed);
  twice.reseed(seed);
  // Both sources start alike and differ by one extra re-seed. If reseed() replaced the state
  // instead of mixing into it, the two draws would be equal.
  QVERIFY(once.draw() != twice.draw());
}

void PlatformTest::sameHistoryGivesSameDraws() {
  MixingRandomSource a(1), b(1);
  for (MixingRandomSource* source : {&a, &b}) {
    source->reseed(100.25f);
    source->draw();
    source->reseed(100.25f);
    source->draw();
    source->draw();
    source->reseed(7.0f);
  }
  // Exact float comparison is meant here: the same steps from the same start must give the same
  // bits.
  for (int i = 0; i < 20; ++i) QVERIFY(a.draw() == b.draw());

  // And a history that differs only in one seed leads elsewhere.
  MixingRandomSource c(1), d(1);
  c.reseed(100.25f);
  // The next float above 100.25 is only about 0.0000076 away, so even the lowest bit of the seed
  // has to count.
  d.reseed(std::nextafter(100.25f, 200.0f));
  QVERIFY(c.draw() != d.draw());
}

QTEST_APPLESS_MAIN(PlatformTest)
#include "tst_platform.moc"
