// The program's side of the outside services, on their own: the
// conversions between numbers and text, the mixing random source, and the
// rules of our toolkit layer that the handlers are written against (label
// change notification, check box click handling, typed character codes, the
// timer's stopped interval and its serving of late ticks, background colors).
#include "app/conversions.h"
#include "app/random_source.h"
#include "app/toolkit.h"
#include "screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>
#include <QTest>

#include <chrono>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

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

  void labelChangeRunsOnlyOnAChangedCaption_data();
  void labelChangeRunsOnlyOnAChangedCaption();
  void checkBoxClickRunsOnlyOnAChangedValue_data();
  void checkBoxClickRunsOnlyOnAChangedValue();
  void checkBoxUserClickRunsTheHandlerOnce();
  void typedCharacterCodes_data();
  void typedCharacterCodes();
  void timerIntervalZeroStopsIt();
  void timerServesLateTicksAtMostSixteenAtOnce();
  void timerDropsTheOldIntervalsOwedTicks_data();
  void timerDropsTheOldIntervalsOwedTicks();
  void backColorReadsBackAndTheScreenFollows();
};

// ---- Conversions -------------------------------------------------------

void PlatformTest::toTextIsPlainDecimal_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");
  QTest::newRow("0") << 0.0 << "0";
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
  QTest::newRow("1234, four digits") << "1234" << 1234.0 << false << 0.0;
  QTest::newRow("12a") << "12a" << 12.0 << false << 0.0;
  QTest::newRow(" 3, leading blank") << " 3" << 3.0 << false << 0.0;
  QTest::newRow("abc") << "abc" << 0.0 << false << 0.0;
  QTest::newRow("minus alone") << "-" << 0.0 << false << 0.0;
  QTest::newRow("32001") << "32001" << 32001.0 << false << 0.0;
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
  if (isDigits) QCOMPARE(*strict, digits);
}

void PlatformTest::toInt16SaturatesAtBothEnds_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("result");
  QTest::newRow("0") << 0.0 << 0;
  QTest::newRow("3") << 3.0 << 3;
  QTest::newRow("-12") << -12.0 << -12;
  QTest::newRow("32767") << 32767.0 << 32767;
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
    if (i % 1000 == 0) source.reseed(float(i) * 0.001f);
    const float x = source.draw();
    QVERIFY2(x >= 0.0f && x < 1.0f, qPrintable(QString::number(double(x), 'g', 9)));
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    if (distinct.size() < 10000) distinct.insert(x);
  }
  // The draws cover the range, not a corner of it.
  QVERIFY(lowest < 0.001f);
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
  for (int i = 0; i < 20; ++i) QVERIFY(a.draw() == b.draw());

  // And a history that differs only in one seed leads elsewhere.
  MixingRandomSource c(1), d(1);
  c.reseed(100.25f);
  d.reseed(std::nextafter(100.25f, 200.0f));
  QVERIFY(c.draw() != d.draw());
}

// ---- Toolkit -----------------------------------------------------------

void PlatformTest::labelChangeRunsOnlyOnAChangedCaption_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("written");
  QTest::addColumn<bool>("hidden");
  QTest::addColumn<bool>("runs");
  QTest::newRow("blank to text") << "" << "32001" << false << true;
  QTest::newRow("text to other text") << "5" << "6" << false << true;
  QTest::newRow("text to blank") << "5" << "" << false << true;
  QTest::newRow("same text again") << "5" << "5" << false << false;
  QTest::newRow("blank again") << "" << "" << false << false;
  QTest::newRow("hidden, text changes") << "5" << "32001" << true << true;
  QTest::newRow("hidden, same text") << "5" << "5" << true << false;
}

void PlatformTest::labelChangeRunsOnlyOnAChangedCaption() {
  QFETCH(QString, before);
  QFETCH(QString, written);
  QFETCH(bool, hidden);
  QFETCH(bool, runs);
  QWidget window;
  auto* label = new tk::Label(&window);
  label->setCaption(before);
  window.setVisible(!hidden);

  QStringList seen;
  label->onChange = [&] { seen << label->caption(); };
  label->setCaption(written);

  // Inside the write: nothing has gone through the event loop yet.
  QCOMPARE(seen, runs ? QStringList{written} : QStringList());
  QCOMPARE(label->caption(), written);
  QCoreApplication::processEvents();
  QCOMPARE(seen.size(), runs ? 1 : 0);
}

void PlatformTest::checkBoxClickRunsOnlyOnAChangedValue_data() {
  QTest::addColumn<int>("before");
  QTest::addColumn<int>("set");
  QTest::addColumn<bool>("runs");
  QTest::newRow("0 to 1") << 0 << 1 << true;
  QTest::newRow("1 to 0") << 1 << 0 << true;
  QTest::newRow("1 to 1") << 1 << 1 << false;
  QTest::newRow("0 to 0") << 0 << 0 << false;
}

void PlatformTest::checkBoxClickRunsOnlyOnAChangedValue() {
  QFETCH(int, before);
  QFETCH(int, set);
  QFETCH(bool, runs);
  tk::CheckBox box(QStringLiteral("Enabled"), nullptr);
  box.setValue(before);
  QCOMPARE(box.value(), before);

  QList<int> seen;
  box.onClick = [&] { seen << box.value(); };
  box.setValue(set);

  QCOMPARE(seen, runs ? QList<int>{set} : QList<int>());
  QCOMPARE(box.value(), set);
}

void PlatformTest::checkBoxUserClickRunsTheHandlerOnce() {
  tk::CheckBox box(QStringLiteral("Enabled"), nullptr);
  box.resize(100, 20);
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  QList<int> seen;
  box.onClick = [&] { seen << box.value(); };

  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 10));
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 10));
  QCOMPARE(seen, QList<int>({1, 0}));
}

void PlatformTest::typedCharacterCodes_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("code");  // -1: types no character
  QTest::newRow("digit 5") << int(Qt::Key_5) << 0 << "5" << 53;
  QTest::newRow("digit 0") << int(Qt::Key_0) << 0 << "0" << 48;
  QTest::newRow("letter a") << int(Qt::Key_A) << 0 << "a" << 97;
  QTest::newRow("shifted A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << 65;
  QTest::newRow("blank") << int(Qt::Key_Space) << 0 << " " << 32;
  QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8;
  QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << 13;
  QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "" << -1;
  QTest::newRow("Delete with DEL text") << int(Qt::Key_Delete) << 0 << "\x7f" << -1;
  QTest::newRow("Left") << int(Qt::Key_Left) << 0 << "" << -1;
  QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "" << -1;
  QTest::newRow("F5") << int(Qt::Key_F5) << 0 << "" << -1;
  QTest::newRow("Ctrl+V with control text") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << 22;
  QTest::newRow("Ctrl+V without text") << int(Qt::Key_V) << int(Qt::ControlModifier) << "" << 22;
  QTest::newRow("e acute, above 127") << int(Qt::Key_Eacute) << 0 << QString(QChar(0xE9)) << 0xE9;
}

void PlatformTest::typedCharacterCodes() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(int, code);
  const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
  const std::optional<std::int16_t> typed = tk::typedCharacter(event);
  QCOMPARE(typed.has_value(), code >= 0);
  if (typed) QCOMPARE(int(*typed), code);
}

void PlatformTest::timerIntervalZeroStopsIt() {
  QObject owner;
  tk::Timer timer(&owner);
  int ticks = 0;
  timer.onTick = [&] { ++ticks; };

  timer.setInterval(5);
  QCOMPARE(timer.interval(), 5);
  QTRY_VERIFY(ticks >= 3);

  timer.setInterval(0);
  QCOMPARE(timer.interval(), 0);
  const int atStop = ticks;
  QTest::qWait(60);
  QCOMPARE(ticks, atStop);

  // A fresh timer with interval 0 never ticks either.
  tk::Timer idle(&owner);
  int idleTicks = 0;
  idle.onTick = [&] { ++idleTicks; };
  idle.setInterval(0);
  QTest::qWait(30);
  QCOMPARE(idleTicks, 0);
}

// Keeps the event loop busy elsewhere, as a long handler would.
void blockTheEventLoop(std::chrono::milliseconds how_long) { std::this_thread::sleep_for(how_long); }

void PlatformTest::timerServesLateTicksAtMostSixteenAtOnce() {
  using namespace std::chrono_literals;
  QObject owner;
  tk::Timer timer(&owner);
  int ticks = 0;
  timer.onTick = [&] { ++ticks; };

  // A few ticks fall due while the loop is blocked: the next wake serves
  // them all, not just one.
  timer.setInterval(1);
  blockTheEventLoop(6ms);
  QCOMPARE(ticks, 0);
  QCoreApplication::processEvents();
  QVERIFY2(ticks >= 6 && ticks <= 16, qPrintable(QString::number(ticks)));

  // Thirty or more fall due: one wake serves no more than sixteen of them.
  timer.setInterval(1);
  ticks = 0;
  blockTheEventLoop(30ms);
  QCoreApplication::processEvents();
  QCOMPARE(ticks, 16);
  timer.setInterval(0);
}

void PlatformTest::timerDropsTheOldIntervalsOwedTicks_data() {
  QTest::addColumn<int>("newInterval");
  QTest::newRow("stopped from a tick") << 0;
  QTest::newRow("slowed down from a tick") << 1000;
}

void PlatformTest::timerDropsTheOldIntervalsOwedTicks() {
  using namespace std::chrono_literals;
  QFETCH(int, newInterval);
  QObject owner;
  tk::Timer timer(&owner);
  int ticks = 0;
  timer.onTick = [&] {
    if (++ticks == 3) timer.setInterval(newInterval);
  };
  timer.setInterval(1);
  blockTheEventLoop(30ms);  // far more than three ticks owed
  QCoreApplication::processEvents();
  QCOMPARE(ticks, 3);
  QCOMPARE(timer.interval(), newInterval);
  QTest::qWait(30);
  QCOMPARE(ticks, 3);
  timer.setInterval(0);
}

void PlatformTest::backColorReadsBackAndTheScreenFollows() {
  QWidget window;
  auto* label = new tk::Label(&window);
  label->resize(40, 20);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Red 0x40, green 0x80, blue 0xFF: red sits in the low byte.
  label->setBackColor(0x00FF8040);
  QCOMPARE(label->backColor(), tk::Color(0x00FF8040));

  // Writes in quick succession: the last one shows.
  label->setBackColor(0x000000FF);
  label->setBackColor(0x00FF8040);
  QTRY_COMPARE(testing::backgroundOnScreen(label), QColor(0x40, 0x80, 0xFF));

  label->setBackColor(0x000000FF);
  QCOMPARE(label->backColor(), tk::Color(0x000000FF));
  QTRY_COMPARE(testing::backgroundOnScreen(label), QColor(255, 0, 0));

  // A control that goes away while its color waits takes the wait with it.
  auto* gone = new tk::Label(&window);
  gone->setBackColor(0x00FFFFFF);
  delete gone;
  QTest::qWait(50);
  QTRY_COMPARE(testing::backgroundOnScreen(label), QColor(255, 0, 0));
}

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
