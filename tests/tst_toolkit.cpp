// The rules that our toolkit layer adds to Qt and that the handlers are written
// against: label change notification, check box click handling, typed character
// codes, the timer's stopped interval and its serving of late ticks, background
// colors, and finding a control by its name.
#include "app/toolkit/check_box.h"
#include "app/toolkit/label.h"
#include "app/toolkit/named.h"
#include "app/toolkit/text_box.h"
#include "app/toolkit/timer.h"
#include "screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <chrono>
#include <thread>

// Exercises the tk controls directly, with no dice window around them. Qt Test calls the private
// slots in the order they are declared, with a fresh set of local controls for each call. A test
// typically installs a lambda as the control's handler, acts on the control, and compares what the
// lambda recorded with what was expected. Several checks depend on whether the event loop has run
// yet, so the place of each processEvents, qWait or QTRY call is part of the test.
class ToolkitTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test pairs this slot with the next one by the _data suffix and runs the test once for each
  // row, so the two names must be changed together.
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
  void wrongNameOrKindIsReportedWithTheName();
};

void ToolkitTest::labelChangeRunsOnlyOnAChangedCaption_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("written");
  QTest::addColumn<bool>("hidden");
  QTest::addColumn<bool>("runs");
  QTest::newRow("blank to text") << ""
                                 << "32001" << false << true;
  QTest::newRow("text to other text") << "5"
                                      << "6" << false << true;
  QTest::newRow("text to blank") << "5"
                                 << "" << false << true;
  QTest::newRow("same text again") << "5"
                                   << "5" << false << false;
  QTest::newRow("blank again") << ""
                               << "" << false << false;
  // The hidden rows expect the same results as the visible ones: whether the handler runs depends
  // on the caption alone.
  QTest::newRow("hidden, text changes") << "5"
                                        << "32001" << true << true;
  QTest::newRow("hidden, same text") << "5"
                                     << "5" << true << false;
}

void ToolkitTest::labelChangeRunsOnlyOnAChangedCaption() {
  QFETCH(QString, before);
  QFETCH(QString, written);
  QFETCH(bool, hidden);
  QFETCH(bool, runs);
  QWidget window;
  auto* label = new tk::Label({}, tk::kWhite, &window);
  // Written before the handler is installed, so the starting caption is never recorded in seen.
  label->setCaption(before);
  window.setVisible(!hidden);

  QStringList seen;
  // The handler reads the caption back from the label, so the comparison below also proves that
  // the new text is already stored when the handler runs.
  label->onChange = [&] { seen << label->caption(); };
  label->setCaption(written);

  // Inside the write: nothing has gone through the event loop yet.
  QCOMPARE(seen, runs ? QStringList{written} : QStringList());
  QCOMPARE(label->caption(), written);
  // Gives a second, queued notification the chance to arrive. The count must still be one, or zero
  // where the text did not change.
  QCoreApplication::processEvents();
  QCOMPARE(seen.size(), runs ? 1 : 0);
}

void ToolkitTest::checkBoxClickRunsOnlyOnAChangedValue_data() {
  QTest::addColumn<int>("before");
  QTest::addColumn<int>("set");
  QTest::addColumn<bool>("runs");
  QTest::newRow("0 to 1") << 0 << 1 << true;
  QTest::newRow("1 to 0") << 1 << 0 << true;
  QTest::newRow("1 to 1") << 1 << 1 << false;
  QTest::newRow("0 to 0") << 0 << 0 << false;
}

void ToolkitTest::checkBoxClickRunsOnlyOnAChangedValue() {
  QFETCH(int, before);
  QFETCH(int, set);
  QFETCH(bool, runs);
  tk::CheckBox box(QStringLiteral("Enabled"), tk::kGrey, nullptr);
  // Sets the starting value while no handler is installed. Otherwise the "1 to 1" row would record
  // this first change from 0 and fail.
  box.setValue(before);
  QCOMPARE(box.value(), before);

  QList<int> seen;
  box.onClick = [&] { seen << box.value(); };
  box.setValue(set);

  QCOMPARE(seen, runs ? QList<int>{set} : QList<int>());
  QCOMPARE(box.value(), set);
}

void ToolkitTest::checkBoxUserClickRunsTheHandlerOnce() {
  tk::CheckBox box(QStringLiteral("Enabled"), tk::kGrey, nullptr);
  box.resize(100, 20);
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  QList<int> seen;
  box.onClick = [&] { seen << box.value(); };

  // The point is at half the height of the 20 pixel box and near its left edge. The two clicks
  // take the value from 0 to 1 and back to 0; a handler that ran twice for each click would leave
  // four entries instead of two.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 10));
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 10));
  QCOMPARE(seen, QList<int>({1, 0}));
}

void ToolkitTest::typedCharacterCodes_data() {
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
  // Character 127 counts as no typed character even when the key event carries it as text.
  QTest::newRow("Delete with DEL text") << int(Qt::Key_Delete) << 0 << "\x7f" << -1;
  QTest::newRow("Left") << int(Qt::Key_Left) << 0 << "" << -1;
  QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "" << -1;
  QTest::newRow("F5") << int(Qt::Key_F5) << 0 << "" << -1;
  QTest::newRow("Ctrl+V with control text") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << 22;
  // With no text in the event, the code has to come from the key and modifier: V is the 22nd
  // letter, hence 22, the same as 0x16 in the row above.
  QTest::newRow("Ctrl+V without text") << int(Qt::Key_V) << int(Qt::ControlModifier) << "" << 22;
  QTest::newRow("e acute, above 127") << int(Qt::Key_Eacute) << 0 << QString(QChar(0xE9)) << 0xE9;
}

void ToolkitTest::typedCharacterCodes() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(int, code);
  tk::TextBox box(3, nullptr);
  // Stays at -1 if the handler never runs, which is what the rows for keys without a character
  // expect.
  int seen = -1;
  box.onKeyPress = [&](std::int16_t& typed) { seen = typed; };
  QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
  // sendEvent delivers straight to the box before it returns, so the box needs neither focus nor a
  // visible window.
  QCoreApplication::sendEvent(&box, &event);
  QCOMPARE(seen, code);
}

void ToolkitTest::timerIntervalZeroStopsIt() {
  QObject owner;
  // Declared after its owner and therefore destroyed before it; keep this order.
  tk::Timer timer(&owner);
  int ticks = 0;
  timer.onTick = [&] { ++ticks; };

  timer.setInterval(5);
  QCOMPARE(timer.interval(), 5);
  QTRY_VERIFY(ticks >= 3);

  timer.setInterval(0);
  QCOMPARE(timer.interval(), 0);
  const int atStop = ticks;
  // At the old interval of 5 ms, this wait would have room for about twelve more ticks.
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

void ToolkitTest::timerServesLateTicksAtMostSixteenAtOnce() {
  using namespace std::chrono_literals;
  QObject owner;
  tk::Timer timer(&owner);
  int ticks = 0;
  timer.onTick = [&] { ++ticks; };

  // A few ticks fall due while the loop is blocked: the next wake serves
  // them all, not just one.
  timer.setInterval(1);
  blockTheEventLoop(6ms);
  // The sleep runs no events, so nothing can have been served yet even though ticks are due.
  QCOMPARE(ticks, 0);
  QCoreApplication::processEvents();
  // A sleep may last longer than asked, so the count is a range: at least the six ticks of 6 ms,
  // at most the sixteen of one wake.
  QVERIFY2(ticks >= 6 && ticks <= 16, qPrintable(QString::number(ticks)));

  // Thirty or more fall due: one wake serves no more than sixteen of them.
  timer.setInterval(1);
  // Reset while no events are being processed, so the count below belongs to the next wake alone.
  ticks = 0;
  blockTheEventLoop(30ms);
  QCoreApplication::processEvents();
  QCOMPARE(ticks, 16);
  timer.setInterval(0);
}

void ToolkitTest::timerDropsTheOldIntervalsOwedTicks_data() {
  QTest::addColumn<int>("newInterval");
  QTest::newRow("stopped from a tick") << 0;
  QTest::newRow("slowed down from a tick") << 1000;
}

void ToolkitTest::timerDropsTheOldIntervalsOwedTicks() {
  using namespace std::chrono_literals;
  QFETCH(int, newInterval);
  QObject owner;
  tk::Timer timer(&owner);
  int ticks = 0;
  timer.onTick = [&] {
    // Changes the interval from inside the handler, while the timer is still working through its
    // late ticks. About thirty are owed and one wake could serve sixteen, yet the count must stop
    // at three.
    if (++ticks == 3) timer.setInterval(newInterval);
  };
  timer.setInterval(1);
  blockTheEventLoop(30ms);  // far more than three ticks owed
  QCoreApplication::processEvents();
  QCOMPARE(ticks, 3);
  QCOMPARE(timer.interval(), newInterval);
  // Far shorter than the 1000 ms interval, so in that row too a further tick could only be left
  // over from the old one.
  QTest::qWait(30);
  QCOMPARE(ticks, 3);
  timer.setInterval(0);
}

void ToolkitTest::backColorReadsBackAndTheScreenFollows() {
  QWidget window;
  auto* label = new tk::Label({}, tk::kWhite, &window);
  label->resize(40, 20);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Red 0x40, green 0x80, blue 0xFF: red sits in the low byte.
  label->setBackColor(0x00FF8040);
  // The property reads back at once, whereas the color on screen may follow later, so the screen
  // checks below retry.
  QCOMPARE(label->backColor(), tk::Color(0x00FF8040));

  // Writes in quick succession: the last one shows.
  label->setBackColor(0x000000FF);
  label->setBackColor(0x00FF8040);
  QTRY_COMPARE(testing::backgroundOnScreen(label), QColor(0x40, 0x80, 0xFF));

  label->setBackColor(0x000000FF);
  QCOMPARE(label->backColor(), tk::Color(0x000000FF));
  QTRY_COMPARE(testing::backgroundOnScreen(label), QColor(255, 0, 0));

  // A control that goes away while its color waits takes the wait with it.
  auto* gone = new tk::Label({}, tk::kWhite, &window);
  gone->setBackColor(0x00FFFFFF);
  // Deleted before the event loop runs again, so its color change may still be pending. Deleting a
  // child also removes it from the window, which will not delete it a second time.
  delete gone;
  QTest::qWait(50);
  QTRY_COMPARE(testing::backgroundOnScreen(label), QColor(255, 0, 0));
}

void ToolkitTest::wrongNameOrKindIsReportedWithTheName() {
  QWidget window;
  auto* label = new tk::Label({}, tk::kWhite, &window);
  label->setObjectName("Label2");
  (new tk::TextBox(3, &window))->setObjectName("Text1");
  QCOMPARE(tk::named<tk::Label>(&window, "Label2"), label);

  // The first name matches no control; the second belongs to a text box, not a label. Both must
  // throw a logic_error whose text contains the name asked for.
  for (const char* name : {"Lable2", "Text1"}) {
    try {
      tk::named<tk::Label>(&window, name);
      // Reached only if the lookup returned instead of throwing.
      QFAIL(name);
    } catch (const std::logic_error& error) {
      QVERIFY2(QString(error.what()).contains(name), error.what());
    }
  }
}

// Supplies main, which creates the application object that widgets need before any test runs.
QTEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
