// The custom die as its user meets it: the digits-only sides box, "Roll
// custom dice" from its button, Alt+O, the "Custom" menu command and Ctrl+C,
// the result in its own field and in the running total, the message for an
// empty box, and what happens when a result takes the total over the limit.
#include "support.h"

#include <QAction>
#include <QClipboard>

#include <cmath>
#include <limits>

using namespace testing;

namespace {

// The float just below 1, which is 1 - 2^-24 or about 0.99999994. It stands for the top of a draw
// that runs from 0 up to, but not including, 1, where a result one above the number of sides would
// show first.
const float kLargestDraw = std::nextafter(1.0f, 0.0f);

// Types each character as a key that delivers it, non-Latin-1 letters
// such as "\u00e9" included (QTest::keyClicks knows ASCII only).
void typeInto(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
  }
}

// Needs an empty box, since the keys add to what is there and the check wants exactly the digits
// given. A failed QCOMPARE returns from this helper only; the calling test is marked as failed but
// runs on.
void typeSides(Fixture& f, const QString& digits) {
  f.w.Text1->setFocus();
  QTest::keyClicks(f.w.Text1, digits);
  QCOMPARE(f.w.Text1->text(), digits);
}

// Fills the eight cells with something a custom roll must blank.
void fillCells(Fixture& f) {
  // The captions "1" to "8" are written straight into the cells, so no draws need to be scripted
  // for them.
  for (int i = 0; i < 8; ++i) f.w.Label1[i]->setCaption(QString::number(i + 1));
}

// A way of starting the custom roll, by name, so a table can mix them.
void rollCustomBy(Fixture& f, const QString& way) {
  // The names must match the rows of everyWayRollsTheSameDie_data. An unknown name fails the test
  // at the end of the chain rather than rolling nothing unnoticed.
  if (way == QLatin1String("button"))
    f.click(13);
  else if (way == QLatin1String("menu"))
    f.choose("mnuCustom");
  else if (way == QLatin1String("Ctrl+C"))
    f.press(Qt::Key_C, Qt::ControlModifier);
  else if (way == QLatin1String("Alt+O"))
    f.press(Qt::Key_O, Qt::AltModifier);
  else
    QFAIL(qPrintable(QStringLiteral("no such way: ") + way));
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and runs a slot once per row when
// a slot of the same name with "_data" supplies a table. Each test builds its own Fixture, so no
// total, focus or scripted draw carries over from one row or test to the next.
class CustomDieTest : public QObject {
  Q_OBJECT
 private slots:
  void sidesBoxTakesDigitsOnly_data();
  void sidesBoxTakesDigitsOnly();

  void resultIsFloorOfDrawTimesSidesPlusOne_data();
  void resultIsFloorOfDrawTimesSidesPlusOne();
  void sidesStayForTheNextRoll();

  void reseedsAndBlanksTheCellsBeforeRolling();
  void emptyBoxAsksForTheSides();
  void boxIsEmptyRightAfterAStandardRoll();
  void everyWayRollsTheSameDie_data();
  void everyWayRollsTheSameDie();

  void limitMessageShowsTheTrueSum_data();
  void limitMessageShowsTheTrueSum();
  void reachingExactly32000BringsNoMessage();

  void untypedTextCountsAsNoSides_data();
  void untypedTextCountsAsNoSides();
  void pastedDigitsRollLikeTypedOnes();

  void rollsWhileTheTotalerIsOff();
};

void CustomDieTest::sidesBoxTakesDigitsOnly_data() {
  QTest::addColumn<QString>("typed");
  // Key and modifiers are packed into one int per press, so that a plain QList<int> can hold
  // "Ctrl+V" as well as "Delete".
  QTest::addColumn<QList<int>>("keys");  // pressed after typing, with their modifiers
  QTest::addColumn<QString>("left");
  const QList<int> none;
  QTest::newRow("digits") << "407" << none << "407";
  QTest::newRow("leading zeros") << "007" << none << "007";
  // The box holds three characters, so the 4 is dropped and nothing already typed moves.
  QTest::newRow("a fourth digit is refused") << "1234" << none << "123";
  QTest::newRow("letters") << "a1B2z" << none << "12";
  QTest::newRow("blank") << "1 2" << none << "12";
  QTest::newRow("minus sign") << "-5" << none << "5";
  QTest::newRow("plus sign") << "+5" << none << "5";
  QTest::newRow("point") << "1.5" << none << "15";
  QTest::newRow("comma") << "1,5" << none << "15";
  // The digits have the codes 48 to 57, so "/" and ":" are the nearest characters outside them. A
  // range check that is off by one at either end would let one of them in.
  QTest::newRow("either side of the digits") << "/1:" << none << "1";  // codes 47 and 58
  QTest::newRow("above 127") << QStringLiteral("4\u00e92") << none << "42";
  // Five keys go in and three digits stay. The letters have to be turned away before the length
  // limit counts them, or there would be no room left for the 3.
  QTest::newRow("letters do not take the room of digits") << "ab123" << none << "123";
  QTest::newRow("Backspace does not erase") << "12" << QList<int>{Qt::Key_Backspace} << "12";
  // The test puts "9" on the clipboard, so a paste that got through would leave "129".
  QTest::newRow("Ctrl+V does not paste") << "12" << QList<int>{(Qt::ControlModifier | Qt::Key_V).toCombined()} << "12";
  // Typing leaves the cursor behind the 2; Left moves it between the digits, and Delete then takes
  // the 2.
  QTest::newRow("Delete erases after the cursor") << "12" << QList<int>{Qt::Key_Left, Qt::Key_Delete} << "1";
  QTest::newRow("Home and Delete") << "123" << QList<int>{Qt::Key_Home, Qt::Key_Delete} << "23";
  // Delete turns "123" into "23" with the cursor still at the start, so the 9 lands in front. The
  // limit applies to the present length, not to the number of keys typed so far.
  QTest::newRow("room made by Delete takes a digit")
      << "123" << QList<int>{Qt::Key_Home, Qt::Key_Delete, Qt::Key_9} << "923";
}

void CustomDieTest::sidesBoxTakesDigitsOnly() {
  QFETCH(QString, typed);
  QFETCH(QList<int>, keys);
  QFETCH(QString, left);
  Fixture f;
  // Gives the Ctrl+V row something to paste; with an empty clipboard that row would pass whether
  // or not the box refused the key.
  QApplication::clipboard()->setText(QStringLiteral("9"));
  f.w.Text1->setFocus();
  typeInto(f.w.Text1, typed);
  // Undoes the packing of the "keys" column and sends each press to the box itself, in the order
  // listed.
  for (int combined : keys) {
    const QKeyCombination key = QKeyCombination::fromCombined(combined);
    QTest::keyClick(f.w.Text1, key.key(), key.keyboardModifiers());
  }
  QCOMPARE(f.w.Text1->text(), left);
  // Typing into the box rolls nothing.
  QVERIFY(f.t.random.log.isEmpty());
  QCOMPARE(f.w.Label5->caption(), QString());
}

void CustomDieTest::resultIsFloorOfDrawTimesSidesPlusOne_data() {
  QTest::addColumn<QString>("sides");
  QTest::addColumn<float>("draw");
  QTest::addColumn<QString>("result");
  // Zero sides is a valid entry, unlike an empty box: 0.99 x 0 is 0, its floor is 0, and adding 1
  // gives 1.
  QTest::newRow("0 sides") << "0" << 0.99f << "1";
  QTest::newRow("00 sides") << "00" << 0.99f << "1";
  QTest::newRow("000 sides") << "000" << kLargestDraw << "1";
  QTest::newRow("1 side") << "1" << 0.99f << "1";
  QTest::newRow("1 side, largest draw") << "1" << kLargestDraw << "1";
  QTest::newRow("007 is seven sides") << "007" << 0.99f << "7";
  QTest::newRow("007, draw 0") << "007" << 0.0f << "1";
  // 0.5 x 20 is 10, and 10 + 1 is 11. The other tests here use the same pair wherever they expect
  // 11.
  QTest::newRow("20, draw 0.5") << "20" << 0.5f << "11";
  // 999 x 0.99999994 is about 998.99994, whose floor is 998, so even the highest draw gives 999
  // and not 1000.
  QTest::newRow("999, largest draw") << "999" << kLargestDraw << "999";
  QTest::newRow("999, draw 0") << "999" << 0.0f << "1";
  // 0.7f lies just below 0.7: worked in double, 0.7f x 10 stays below 7;
  // in single precision it rounds up to 7 and would give 8.
  QTest::newRow("worked in double precision") << "10" << 0.7f << "7";
}

void CustomDieTest::resultIsFloorOfDrawTimesSidesPlusOne() {
  QFETCH(QString, sides);
  QFETCH(float, draw);
  QFETCH(QString, result);
  Fixture f;
  // Starting from 100 shows that the result is added to the total and does not replace it.
  f.setTotal(100);
  typeSides(f, sides);
  f.t.random.script({draw});
  f.click(13);

  QCOMPARE(f.w.Label5->caption(), result);
  QCOMPARE(f.total(), 100 + result.toInt());
  QCOMPARE(f.display(), QString::number(100 + result.toInt()));
  // Only its own field shows it; the cells stay blank.
  QCOMPARE(f.cells(), QStringList(8, QString()));
  // The order matters as well as the count: one re-seed, then a single draw.
  QCOMPARE(f.t.random.log, QStringList({"reseed", "draw"}));
  // The seed must be the clock's reading, and there must be exactly one.
  QCOMPARE(f.t.random.seeds, QList<float>{f.t.clock.now});
  QVERIFY(f.t.messages.prompts.isEmpty());
}

void CustomDieTest::sidesStayForTheNextRoll() {
  Fixture f;
  typeSides(f, QStringLiteral("20"));
  // One draw for each click: 0.5 gives 11 and 0.0 gives 1, which makes the total 12.
  f.t.random.script({0.5f, 0.0f});
  f.click(13);
  QCOMPARE(f.w.Label5->caption(), QStringLiteral("11"));
  QCOMPARE(f.w.Text1->text(), QStringLiteral("20"));
  f.click(13);
  QCOMPARE(f.w.Label5->caption(), QStringLiteral("1"));
  QCOMPARE(f.total(), 12);
  QCOMPARE(f.display(), QStringLiteral("12"));
  QCOMPARE(f.w.Text1->text(), QStringLiteral("20"));
  QCOMPARE(f.t.random.log, QStringList({"reseed", "draw", "reseed", "draw"}));
}

void CustomDieTest::reseedsAndBlanksTheCellsBeforeRolling() {
  Fixture f;
  // "Roll them all" takes one draw for each of the eight cells.
  f.t.random.script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  f.click(9);  // "Roll them all" fills every cell
  // Without full cells at this point, the later check that they are blank would prove nothing.
  QVERIFY(!f.cells().contains(QString()));
  const int total = f.total();
  // Drops the entries of the first roll, so that the log below holds the custom roll alone.
  f.t.random.log.clear();

  typeSides(f, QStringLiteral("6"));
  f.t.random.script({0.5f});
  f.click(13);
  QCOMPARE(f.t.random.log, QStringList({"reseed", "draw"}));
  QCOMPARE(f.cells(), QStringList(8, QString()));
  QCOMPARE(f.w.Label5->caption(), QStringLiteral("4"));
  QCOMPARE(f.total(), total + 4);
}

void CustomDieTest::emptyBoxAsksForTheSides() {
  Fixture f;
  typeSides(f, QStringLiteral("20"));
  f.t.random.script({0.5f});
  f.click(13);
  QCOMPARE(f.w.Label5->caption(), QStringLiteral("11"));
  // Erase the digits the way a user can: Delete from the start.
  QTest::keyClick(f.w.Text1, Qt::Key_Home);
  // Two presses for the two digits of "20". Backspace would not do, as the box ignores it.
  QTest::keyClick(f.w.Text1, Qt::Key_Delete);
  QTest::keyClick(f.w.Text1, Qt::Key_Delete);
  QCOMPARE(f.w.Text1->text(), QString());
  fillCells(f);
  // Moves the focus out of the box, so that finding it there afterwards shows that the empty box
  // brought it back.
  f.button(11)->setFocus();
  f.t.random.log.clear();

  QStringList cellsWhileOpen;
  QStringList logWhileOpen;
  // Copies the state while the message is up. Checks made after choose() returns could not tell
  // whether the cells were blanked before or after the question.
  f.t.messages.whileOpen = [&](const QString&) {
    cellsWhileOpen = f.cells();
    logWhileOpen = f.t.random.log;
  };
  f.choose("mnuCustom");

  QCOMPARE(f.t.messages.prompts, QStringList{kSidesMessage});
  // By the time it asks, the source is re-seeded and the cells are blank.
  QCOMPARE(logWhileOpen, QStringList{"reseed"});
  QCOMPARE(cellsWhileOpen, QStringList(8, QString()));
  // Then the focus waits in the box, and nothing was rolled.
  QCOMPARE(QApplication::focusWidget(), f.w.Text1);
  QCOMPARE(f.t.random.log, QStringList{"reseed"});
  QCOMPARE(f.cells(), QStringList(8, QString()));
  // The result of the earlier roll stays in its field, and the total stays at the same 11.
  QCOMPARE(f.w.Label5->caption(), QStringLiteral("11"));
  QCOMPARE(f.total(), 11);
  QCOMPARE(f.display(), QStringLiteral("11"));
}

void CustomDieTest::boxIsEmptyRightAfterAStandardRoll() {
  Fixture f;
  typeSides(f, QStringLiteral("12"));
  // A single draw is enough: the d6 uses it, and the custom roll that meets the empty box never
  // gets as far as drawing.
  f.t.random.script({0.5f});
  f.click(3);  // a d6 of 4, which also empties the box
  QCOMPARE(f.w.Text1->text(), QString());
  f.click(13);
  QCOMPARE(f.t.messages.prompts, QStringList{kSidesMessage});
  QCOMPARE(f.w.Label5->caption(), QString());
  QCOMPARE(f.total(), 4);
  QCOMPARE(f.display(), QStringLiteral("4"));
}

void CustomDieTest::everyWayRollsTheSameDie_data() {
  QTest::addColumn<QString>("way");
  // Each name serves both as the row's tag and as the value handed to rollCustomBy.
  for (const char* way : {"button", "menu", "Ctrl+C", "Alt+O"}) QTest::newRow(way) << QString::fromLatin1(way);
}

void CustomDieTest::everyWayRollsTheSameDie() {
  QFETCH(QString, way);
  Fixture f;
  f.setTotal(30);

  // With the box empty: the message and nothing else.
  f.button(1)->setFocus();
  rollCustomBy(f, way);
  QCOMPARE(f.t.messages.prompts, QStringList{kSidesMessage});
  QCOMPARE(QApplication::focusWidget(), f.w.Text1);
  QCOMPARE(f.total(), 30);

  // With sides typed: the roll.
  f.activate();
  typeSides(f, QStringLiteral("20"));
  // The focus starts on the coin button both times, so the keys must work from outside the sides
  // box too.
  f.button(1)->setFocus();
  fillCells(f);
  f.t.random.log.clear();
  f.t.random.script({0.5f});
  rollCustomBy(f, way);
  QCOMPARE(f.w.Label5->caption(), QStringLiteral("11"));
  QCOMPARE(f.total(), 41);
  QCOMPARE(f.display(), QStringLiteral("41"));
  QCOMPARE(f.cells(), QStringList(8, QString()));
  QCOMPARE(f.w.Text1->text(), QStringLiteral("20"));
  QCOMPARE(f.t.random.log, QStringList({"reseed", "draw"}));
  // The one prompt is that of the empty box above; the second roll added none.
  QCOMPARE(f.t.messages.prompts.size(), 1);
}

void CustomDieTest::limitMessageShowsTheTrueSum_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<QString>("sides");
  QTest::addColumn<float>("draw");
  QTest::addColumn<QString>("result");
  QTest::addColumn<QString>("shownWhileOpen");
  // 31990 + 11 is 32001, the smallest sum that brings the message.
  QTest::newRow("one over the limit") << 31990 << "20" << 0.5f << "11"
                                      << "32001";
  // A sum past the 16-bit range must still read as a total above the limit,
  // never as a negative number or a clipped one.
  QTest::newRow("top of the 16-bit range") << 31768 << "999" << kLargestDraw << "999"
                                           << "32767";
  // 31769 + 999 is 32768, one more than a signed 16-bit number can hold; wrapped, it would read
  // -32768.
  QTest::newRow("just past the 16-bit range") << 31769 << "999" << kLargestDraw << "999"
                                              << "32768";
  // 32000 may stand as a total and 999 is the most that three digits allow, so 32999 is the
  // highest sum a custom roll can reach.
  QTest::newRow("from 32000, the largest die") << 32000 << "999" << kLargestDraw << "999"
                                               << "32999";
}

void CustomDieTest::limitMessageShowsTheTrueSum() {
  QFETCH(int, start);
  QFETCH(QString, sides);
  QFETCH(float, draw);
  QFETCH(QString, result);
  QFETCH(QString, shownWhileOpen);
  Fixture f;
  f.setTotal(start);
  typeSides(f, sides);
  QString resultWhileOpen;
  QString displayWhileOpen;
  // The sum can be seen only while the message is open: once it closes, the total is 0 and its
  // display is empty.
  f.t.messages.whileOpen = [&](const QString&) {
    resultWhileOpen = f.w.Label5->caption();
    displayWhileOpen = f.display();
  };
  f.t.random.script({draw});
  f.click(13);

  QCOMPARE(f.t.messages.prompts, QStringList{kLimitMessage});
  QCOMPARE(resultWhileOpen, result);
  QCOMPARE(displayWhileOpen, shownWhileOpen);
  QCOMPARE(f.total(), 0);
  QCOMPARE(f.display(), QString());
  // Clearing the total leaves the die's own result and the typed sides alone.
  QCOMPARE(f.w.Label5->caption(), result);
  QCOMPARE(f.w.Text1->text(), sides);
}

void CustomDieTest::reachingExactly32000BringsNoMessage() {
  Fixture f;
  // 31989 + 11 is exactly 32000, which is still allowed; the next higher sum brings the message.
  f.setTotal(31989);
  typeSides(f, QStringLiteral("20"));
  f.t.random.script({0.5f});
  f.click(13);
  QVERIFY(f.t.messages.prompts.isEmpty());
  QCOMPARE(f.display(), QStringLiteral("32000"));
  QCOMPARE(f.total(), 32000);
}

// Text that the key filter never sees, set by code or pasted. Each entry has at most three
// characters, so the length limit does not cut it. A lenient number parser would read " 12" as 12
// and "-5" as -5; here both must count as no sides.
void CustomDieTest::untypedTextCountsAsNoSides_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("pasted");
  QTest::newRow("letters") << "abc" << false;
  QTest::newRow("digit then letter") << "1a" << false;
  QTest::newRow("leading blank") << " 12" << false;
  QTest::newRow("trailing blank") << "12 " << false;
  QTest::newRow("minus sign") << "-5" << false;
  QTest::newRow("point") << "1.5" << false;
  QTest::newRow("pasted digit and letter") << "4x" << true;
  QTest::newRow("pasted minus sign") << "-9" << true;
}

void CustomDieTest::untypedTextCountsAsNoSides() {
  QFETCH(QString, text);
  QFETCH(bool, pasted);
  Fixture f;
  f.setTotal(50);
  if (pasted) {
    QApplication::clipboard()->setText(text);
    f.w.Text1->paste();
  } else {
    f.w.Text1->setText(text);
  }
  // Makes sure the odd text really is in the box, so that the roll is what refuses it.
  QCOMPARE(f.w.Text1->text(), text);
  // A mark in the result field: it must still read "3" after the refused roll.
  f.w.Label5->setCaption(QStringLiteral("3"));

  f.click(13);
  QCOMPARE(f.t.messages.prompts, QStringList{kSidesMessage});
  QCOMPARE(QApplication::focusWidget(), f.w.Text1);
  // The re-seed comes before the box is judged, so it is logged even though no draw follows.
  QCOMPARE(f.t.random.log, QStringList{"reseed"});
  QCOMPARE(f.total(), 50);
  QCOMPARE(f.display(), QStringLiteral("50"));
  QCOMPARE(f.w.Label5->caption(), QStringLiteral("3"));
}

void CustomDieTest::pastedDigitsRollLikeTypedOnes() {
  Fixture f;
  QApplication::clipboard()->setText(QStringLiteral("20"));
  // Pasting by code gets past the key filter that refuses Ctrl+V, so the roll has to accept the
  // digits by itself.
  f.w.Text1->paste();
  f.t.random.script({0.5f});
  f.click(13);
  QVERIFY(f.t.messages.prompts.isEmpty());
  QCOMPARE(f.w.Label5->caption(), QStringLiteral("11"));
  QCOMPARE(f.total(), 11);
}

void CustomDieTest::rollsWhileTheTotalerIsOff() {
  Fixture f;
  f.setTotal(5);
  f.choose("mnuOff");
  typeSides(f, QStringLiteral("20"));
  f.t.random.script({0.5f});
  f.click(13);
  QCOMPARE(f.w.Label5->caption(), QStringLiteral("11"));
  // Switching the totaler off hides the display but does not stop the count: 5 + 11 is 16, and the
  // hidden label is kept up to date.
  QCOMPARE(f.total(), 16);
  QCOMPARE(f.display(), QStringLiteral("16"));
  QVERIFY(f.w.Label2->isHidden());
  QVERIFY(!f.w.Check1->isChecked());

  // The limit still comes while the display is hidden.
  f.setTotal(31995);
  // The box still holds 20, so this roll adds 11 to 31995 and makes 32006, over the limit.
  f.t.random.script({0.5f});
  f.click(13);
  QCOMPARE(f.t.messages.prompts, QStringList{kLimitMessage});
  QCOMPARE(f.total(), 0);
  QCOMPARE(f.display(), QString());
  QVERIFY(f.w.Label2->isHidden());
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because a class with Q_OBJECT that is defined in a .cpp file needs its generated code in the
// same file.
QTEST_MAIN(CustomDieTest)
#include "tst_custom_die.moc"
