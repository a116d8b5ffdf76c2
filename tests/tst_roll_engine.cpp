// The standard rolls as a user drives them: the coin and the seven dice,
// "Roll them all", "???" and "Clear cells", from their buttons, their
// function keys and the Roll menu. Draws are scripted, so every face and
// every total is exact; the limit message is answered by the test platform,
// which lets a test look at the window while the message is up.
#include "support.h"

#include <QAction>

#include <cmath>

using namespace testing;

namespace {

// Everything a roll may touch, in one list, so that a failed comparison
// shows what differed.
QStringList snapshot(const Fixture& f) {
  // The order of the entries is part of the contract: the eight cells first, then custom, sides,
  // total, display, random and messages. The tests below build their expected lists in this same
  // order, so a new entry must be added to those lists at the same place.
  QStringList state = f.cells();
  state << QStringLiteral("custom=") + f.w.Label5->caption() << QStringLiteral("sides=") + f.w.Text1->text()
        << QStringLiteral("total=%1").arg(f.total()) << QStringLiteral("display=") + f.display()
        << QStringLiteral("random=") + f.t.random.log.join(u',')
        << QStringLiteral("messages=%1").arg(f.t.messages.prompts.size());
  return state;
}

// A window that shows something everywhere a roll blanks: all eight cells,
// a custom result and a number of sides typed into the sides box.
void fillEverything(Fixture& f) {
  // The captions are set directly, while the sides are typed as key events, so the box holds what
  // it accepts from a user. The total and the random script are not touched here; a test sets them
  // itself.
  for (int i = 0; i < 8; ++i) f.w.Label1[i]->setCaption(QStringLiteral("9"));
  f.w.Label5->setCaption(QStringLiteral("17"));
  f.w.Text1->setFocus();
  QTest::keyClicks(f.w.Text1, QStringLiteral("12"));
  // A failed comparison returns from this helper, not from the test that called it, which then
  // goes on although it is already marked as failed.
  QCOMPARE(f.w.Text1->text(), QStringLiteral("12"));
}

// How the user asks for a command: its button, its function key, or its
// item in the Roll menu.
enum class Way { Button, Key, Menu };

// A caller names the same command in three forms, and the data row's way picks the one that is
// used. The three must therefore agree, as with 3, F3 and "mnud6" for the d6.
void run(Fixture& f, Way way, int button, int key, const char* item) {
  switch (way) {
    case Way::Button: f.click(button); break;
    case Way::Key: f.press(key); break;
    case Way::Menu: f.choose(item); break;
  }
}

// The closest float below 1. Times 6 it stays below 6, so floor gives 5 and the die shows 6; a
// draw of exactly 1 would give 7.
const float kLargestDraw = std::nextafter(1.0f, 0.0f);

}  // namespace

// Lets the test tables hold a Way in a column. The macro has to stand at global scope, outside the
// unnamed namespace, and before the first addColumn<Way>.
Q_DECLARE_METATYPE(Way)

class RollEngineTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs the private slots as tests and takes the rows for a test from the slot with the
  // same name plus "_data", so the two must be renamed together.
  void d6BlanksEverythingThenFillsItsCell_data();
  void d6BlanksEverythingThenFillsItsCell();
  void coinShowsItsFaceAndAddsOneOrTwo_data();
  void coinShowsItsFaceAndAddsOneOrTwo();
  void drawEdgesGiveOneAndN_data();
  void drawEdgesGiveOneAndN();
  void coinWritesTheTotalBeforeItsCell();
  void singleDieAtTheLimit_data();
  void singleDieAtTheLimit();
  void rollThemAll_data();
  void rollThemAll();
  void randomChoiceDrawsTheKindBeforeTheReseed_data();
  void randomChoiceDrawsTheKindBeforeTheReseed();
  void clearCellsBlanksButKeepsTheTotal_data();
  void clearCellsBlanksButKeepsTheTotal();
  void rollDiceWithAnyKindNumber_data();
  void rollDiceWithAnyKindNumber();
  void eachRollMenuItemDoesWhatItsButtonDoes_data();
  void eachRollMenuItemDoesWhatItsButtonDoes();
  void rollsStillAddWhileTheTotalerIsOff();
};

void RollEngineTest::d6BlanksEverythingThenFillsItsCell_data() {
  QTest::addColumn<Way>("way");
  QTest::newRow("button") << Way::Button;
  QTest::newRow("F3") << Way::Key;
  QTest::newRow("menu d6") << Way::Menu;
}

void RollEngineTest::d6BlanksEverythingThenFillsItsCell() {
  QFETCH(Way, way);
  Fixture f;
  // A start other than 0 shows that the roll adds to the total: 100 + 4 gives 104, although the
  // cells and both text fields are blanked.
  f.setTotal(100);
  fillEverything(f);
  f.t.random.script({0.5f});  // floor(3) + 1

  run(f, way, 3, Qt::Key_F3, "mnud6");

  QStringList expected(8, QString());
  // Cells count from 0 and kinds from 1, so the d6, kind 3, is at index 2.
  expected[2] = QStringLiteral("4");
  expected << "custom="
           << "sides="
           << "total=104"
           << "display=104"
           << "random=reseed,draw"
           << "messages=0";
  QCOMPARE(snapshot(f), expected);
}

void RollEngineTest::coinShowsItsFaceAndAddsOneOrTwo_data() {
  QTest::addColumn<Way>("way");
  QTest::addColumn<float>("draw");
  QTest::addColumn<QString>("face");
  QTest::addColumn<int>("added");
  QTest::newRow("0 heads, button") << Way::Button << 0.0f << "Heads" << 1;
  // The face turns at one half: a draw just below 0.5, doubled, is still below 1 and gives 1,
  // Heads, while 0.5 doubled is 1 and gives 2, Tails.
  QTest::newRow("just below half heads, F1") << Way::Key << std::nextafter(0.5f, 0.0f) << "Heads" << 1;
  QTest::newRow("half tails, menu") << Way::Menu << 0.5f << "Tails" << 2;
  QTest::newRow("largest tails, button") << Way::Button << kLargestDraw << "Tails" << 2;
}

void RollEngineTest::coinShowsItsFaceAndAddsOneOrTwo() {
  QFETCH(Way, way);
  QFETCH(float, draw);
  QFETCH(QString, face);
  QFETCH(int, added);
  Fixture f;
  f.setTotal(10);
  f.t.random.script({draw});

  run(f, way, 1, Qt::Key_F1, "mnucoin");

  QStringList expected(8, QString());
  expected[0] = face;
  QCOMPARE(f.cells(), expected);
  QCOMPARE(f.total(), 10 + added);
  QCOMPARE(f.display(), QString::number(10 + added));
}

void RollEngineTest::drawEdgesGiveOneAndN_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("lowest");   // for a draw of 0
  QTest::addColumn<QString>("highest");  // for the largest draw below 1
  // The first column serves as the button number and, less one, as the index of the cell, so the
  // rows must follow the order of the cells.
  QTest::newRow("coin") << 1 << "Heads"
                        << "Tails";
  QTest::newRow("d4") << 2 << "1"
                      << "4";
  QTest::newRow("d6") << 3 << "1"
                      << "6";
  QTest::newRow("d8") << 4 << "1"
                      << "8";
  QTest::newRow("d10") << 5 << "1"
                       << "10";
  QTest::newRow("d12") << 6 << "1"
                       << "12";
  QTest::newRow("d20") << 7 << "1"
                       << "20";
  QTest::newRow("d100") << 8 << "1"
                        << "100";
}

void RollEngineTest::drawEdgesGiveOneAndN() {
  QFETCH(int, kind);
  QFETCH(QString, lowest);
  QFETCH(QString, highest);
  Fixture f;
  // One draw for each of the two clicks below, used in this order.
  f.t.random.script({0.0f, kLargestDraw});

  f.click(kind);
  QCOMPARE(f.cell(kind - 1), lowest);
  // Kept so that the second click is judged by what it adds. For the d20 the total goes from 1 to
  // 21, and the difference is 20.
  const int afterLowest = f.total();
  QCOMPARE(afterLowest, 1);

  f.click(kind);
  QCOMPARE(f.cell(kind - 1), highest);
  // "Tails" is no number and toInt() would turn it into 0, so the coin's two sides are given by
  // hand.
  const int sides = kind == 1 ? 2 : highest.toInt();
  QCOMPARE(f.total() - afterLowest, sides);
}

void RollEngineTest::coinWritesTheTotalBeforeItsCell() {
  Fixture f;
  f.setTotal(32000);
  f.t.random.script({0.0f});  // Heads, 32001
  QStringList cellsWhileOpen;
  QString displayWhileOpen;
  // Runs while the message is up, in the middle of the roll. It copies the state out to the
  // locals, because by the time press() returns the total has been reset and the cell filled.
  f.t.messages.whileOpen = [&](const QString&) {
    cellsWhileOpen = f.cells();
    displayWhileOpen = f.display();
  };

  f.press(Qt::Key_F1);

  QCOMPARE(f.t.messages.prompts, QStringList{kLimitMessage});
  // Blank cells beside a display of 32001 prove the order: the coin's value has reached the total,
  // but its face is not written until the message has been answered.
  QCOMPARE(cellsWhileOpen, QStringList(8, QString()));
  QCOMPARE(displayWhileOpen, QStringLiteral("32001"));
  QCOMPARE(f.cell(0), QStringLiteral("Heads"));
  QCOMPARE(f.display(), QString());
  QCOMPARE(f.total(), 0);
}

void RollEngineTest::singleDieAtTheLimit_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<bool>("limited");
  QTest::addColumn<QString>("display");
  QTest::addColumn<int>("total");
  // The d6 shows 6 each time.
  QTest::newRow("ends at 32000: no message") << 31994 << false << "32000" << 32000;
  // The limit itself is still allowed: 31994 + 6 = 32000 stays, and 31995 + 6 = 32001 is the first
  // total to bring up the message and the reset.
  QTest::newRow("ends at 32001: message and reset") << 31995 << true << "" << 0;
}

void RollEngineTest::singleDieAtTheLimit() {
  QFETCH(int, start);
  QFETCH(bool, limited);
  QFETCH(QString, display);
  QFETCH(int, total);
  Fixture f;
  f.setTotal(start);
  f.t.random.script({kLargestDraw});
  QString cellWhileOpen, displayWhileOpen;
  f.t.messages.whileOpen = [&](const QString&) {
    cellWhileOpen = f.cell(2);
    displayWhileOpen = f.display();
  };

  f.click(3);

  // Compares the whole list, so a message too many fails as well as a missing one.
  QCOMPARE(f.t.messages.prompts, limited ? QStringList{kLimitMessage} : QStringList());
  if (limited) {
    // The die's cell is written before its value reaches the total.
    QCOMPARE(cellWhileOpen, QStringLiteral("6"));
    QCOMPARE(displayWhileOpen, QString::number(start + 6));
  }
  // The reset takes back the total and its display, but the rolled face stays in the cell.
  QCOMPARE(f.cell(2), QStringLiteral("6"));
  QCOMPARE(f.display(), display);
  QCOMPARE(f.total(), total);
}

void RollEngineTest::rollThemAll_data() {
  QTest::addColumn<Way>("way");
  QTest::addColumn<int>("start");
  QTest::addColumn<QStringList>("cellsWhileOpen");  // empty: no message expected
  QTest::addColumn<QString>("display");
  // Draws, coin first: Tails, 1, 6, 3, 2, 7, 18, 38; the dice sum to 75.
  const QStringList filled{"Tails", "1", "6", "3", "2", "7", "18", "38"};
  // 77 is the 75 of the dice plus 2 for Tails.
  QTest::newRow("from 0, button") << Way::Button << 0 << QStringList() << "77";
  QTest::newRow("from 0, F9") << Way::Key << 0 << QStringList() << "77";
  QTest::newRow("from 0, menu") << Way::Menu << 0 << QStringList() << "77";
  // The coin passes the limit before any cell is written; the seven dice
  // then count from the cleared total.
  QTest::newRow("from 32000, the coin passes the limit") << Way::Button << 32000 << QStringList(8, QString()) << "75";
  // The last die passes it: every cell is already written, and nothing
  // comes after the reset.
  QTest::newRow("from 31925, the d100 passes the limit") << Way::Button << 31925 << filled << "";
}

void RollEngineTest::rollThemAll() {
  QFETCH(Way, way);
  QFETCH(int, start);
  QFETCH(QStringList, cellsWhileOpen);
  QFETCH(QString, display);
  Fixture f;
  if (start != 0) f.setTotal(start);
  fillEverything(f);
  // One draw for each cell from left to right. The coin gets 0.75 * 2 = 1.5, floor 1, plus 1,
  // which is Tails; the d10 gets 0.125 * 10 = 1.25 and shows 2; the d20 gets 0.875 * 20 = 17.5 and
  // shows 18.
  f.t.random.script({0.75f, 0.0f, kLargestDraw, 0.25f, 0.125f, 0.5f, 0.875f, 0.375f});
  // Gathers one entry for each message, so the comparison with a list of one below also checks
  // that the message came up just once.
  QList<QStringList> seenWhileOpen;
  f.t.messages.whileOpen = [&](const QString&) { seenWhileOpen << f.cells(); };

  run(f, way, 9, Qt::Key_F9, "mnuAll");

  QCOMPARE(f.cells(), QStringList({"Tails", "1", "6", "3", "2", "7", "18", "38"}));
  QCOMPARE(f.w.Label5->caption(), QString());
  QCOMPARE(f.w.Text1->text(), QString());
  // The generator is reseeded once for the whole set, before the coin, and not again for each die.
  QCOMPARE(f.t.random.log, QStringList({"reseed", "draw", "draw", "draw", "draw", "draw", "draw", "draw", "draw"}));
  if (cellsWhileOpen.isEmpty()) {
    QVERIFY(seenWhileOpen.isEmpty());
  } else {
    QCOMPARE(seenWhileOpen, QList<QStringList>{cellsWhileOpen});
  }
  QCOMPARE(f.display(), display);
  QCOMPARE(f.total(), display.isEmpty() ? 0 : display.toInt());
}

void RollEngineTest::randomChoiceDrawsTheKindBeforeTheReseed_data() {
  QTest::addColumn<Way>("way");
  QTest::addColumn<float>("kindDraw");
  QTest::addColumn<QStringList>("cells");  // the dice draw 0.5 each
  QTest::addColumn<int>("added");
  // A null string stands for a blank cell; QString compares it equal to an empty one.
  const QString n;
  QTest::newRow("kind 1, button") << Way::Button << 0.0f << QStringList({"Tails", n, n, n, n, n, n, n}) << 2;
  // The kind is drawn like a die with nine sides: 0.25 * 9 = 2.25, floor 2, plus 1 is kind 3. In
  // the same way 0.85 gives 7.65 and kind 8, and the largest draw gives kind 9, which rolls all
  // eight.
  QTest::newRow("kind 3, F11") << Way::Key << 0.25f << QStringList({n, n, "4", n, n, n, n, n}) << 4;
  QTest::newRow("kind 8, menu") << Way::Menu << 0.85f << QStringList({n, n, n, n, n, n, n, "51"}) << 51;
  QTest::newRow("kind 9, F11") << Way::Key << kLargestDraw
                               << QStringList({"Tails", "3", "4", "5", "6", "7", "11", "51"})
                               << 2 + 3 + 4 + 5 + 6 + 7 + 11 + 51;
}

void RollEngineTest::randomChoiceDrawsTheKindBeforeTheReseed() {
  QFETCH(Way, way);
  QFETCH(float, kindDraw);
  QFETCH(QStringList, cells);
  QFETCH(int, added);
  Fixture f;
  f.setTotal(20);
  fillEverything(f);
  // The first value picks the kind and the rest are for the dice. Kind 9 uses all nine; a single
  // die leaves seven unused.
  f.t.random.script({kindDraw, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});

  run(f, way, 10, Qt::Key_F11, "mnuRandom");

  QCOMPARE(f.cells(), cells);
  QCOMPARE(f.total(), 20 + added);
  QCOMPARE(f.display(), QString::number(20 + added));
  QCOMPARE(f.w.Label5->caption(), QString());
  QCOMPARE(f.w.Text1->text(), QString());
  // Each filled cell took one draw, so the number of cells that are not blank gives the number of
  // draws to expect after the reseed.
  const int dice = int(cells.size() - cells.count(QString()));
  QStringList expectedLog{"draw", "reseed"};
  for (int i = 0; i < dice; ++i) expectedLog << "draw";
  QCOMPARE(f.t.random.log, expectedLog);
}

void RollEngineTest::clearCellsBlanksButKeepsTheTotal_data() {
  QTest::addColumn<Way>("way");
  QTest::newRow("button") << Way::Button;
  QTest::newRow("F12") << Way::Key;
  QTest::newRow("menu Clear cells") << Way::Menu;
}

void RollEngineTest::clearCellsBlanksButKeepsTheTotal() {
  QFETCH(Way, way);
  Fixture f;
  f.setTotal(57);
  fillEverything(f);

  run(f, way, 11, Qt::Key_F12, "mnuClear");

  QStringList expected(8, QString());
  // The empty random entry shows that clearing neither reseeds nor draws.
  expected << "custom="
           << "sides="
           << "total=57"
           << "display=57"
           << "random="
           << "messages=0";
  QCOMPARE(snapshot(f), expected);
}

void RollEngineTest::rollDiceWithAnyKindNumber_data() {
  QTest::addColumn<float>("kind");
  QTest::addColumn<QStringList>("cells");  // for a draw of 0.5
  const QStringList blank(8, QString());
  QStringList d6 = blank;
  d6[2] = QStringLiteral("4");
  QTest::newRow("0") << 0.0f << blank;
  QTest::newRow("10") << 10.0f << blank;
  QTest::newRow("-1") << -1.0f << blank;
  // Fractions are neither cut off nor rounded to a kind: 3.5 does not become the d6, and 8.999
  // does not become 9.
  QTest::newRow("3.5 is no kind") << 3.5f << blank;
  QTest::newRow("8.999 is not all eight") << 8.999f << blank;
  QTest::newRow("3.0f is the d6") << 3.0f << d6;
}

void RollEngineTest::rollDiceWithAnyKindNumber() {
  QFETCH(float, kind);
  QFETCH(QStringList, cells);
  Fixture f;
  f.setTotal(57);
  fillEverything(f);
  f.t.random.script({0.5f});

  // Called directly, because the table passes numbers that the buttons have no use for.
  f.w.RollDice(kind);

  // Taken from the expected cells, not from the window. A number that is no kind still blanks the
  // window and reseeds, but it draws nothing and leaves the total at 57.
  const bool rolled = cells != QStringList(8, QString());
  QStringList expected = cells;
  // The parentheses are needed, since << binds more tightly than the conditional operator.
  expected << "custom="
           << "sides=" << (rolled ? "total=61" : "total=57") << (rolled ? "display=61" : "display=57")
           << (rolled ? "random=reseed,draw" : "random=reseed") << "messages=0";
  QCOMPARE(snapshot(f), expected);
}

void RollEngineTest::eachRollMenuItemDoesWhatItsButtonDoes_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<int>("button");
  QTest::newRow("coin") << "mnucoin" << 1;
  QTest::newRow("d4") << "mnud4" << 2;
  QTest::newRow("d6") << "mnud6" << 3;
  QTest::newRow("d8") << "mnud8" << 4;
  QTest::newRow("d10") << "mnud10" << 5;
  QTest::newRow("d12") << "mnud12" << 6;
  QTest::newRow("d20") << "mnud20" << 7;
  QTest::newRow("d100") << "mnud100" << 8;
  QTest::newRow("Roll them all") << "mnuAll" << 9;
  QTest::newRow("?????") << "mnuRandom" << 10;
  QTest::newRow("Clear cells") << "mnuClear" << 11;
}

void RollEngineTest::eachRollMenuItemDoesWhatItsButtonDoes() {
  QFETCH(QString, item);
  QFETCH(int, button);
  // Draws that differ from die to die, so a command that rolls another die,
  // or rolls in another order, leaves another state.
  const auto prepare = [](Fixture& f) {
    f.setTotal(300);
    fillEverything(f);
    f.t.random.script({0.3f, 0.6f, 0.1f, 0.9f, 0.45f, 0.7f, 0.2f, 0.8f, 0.35f});
    return snapshot(f);
  };

  QStringList byButton, before;
  {
    // Each way gets a fresh window in its own scope, prepared alike, so nothing carries over from
    // the button to the menu.
    Fixture f;
    before = prepare(f);
    f.click(button);
    byButton = snapshot(f);
  }
  QStringList byMenu;
  {
    Fixture f;
    prepare(f);
    f.choose(item);
    byMenu = snapshot(f);
  }
  // Without this check, a command that did nothing from either place would pass the comparison
  // below.
  QVERIFY(byButton != before);
  QCOMPARE(byMenu, byButton);
}

void RollEngineTest::rollsStillAddWhileTheTotalerIsOff() {
  Fixture f;
  f.choose("mnuOff");
  // The display is hidden, yet its text can still be read, which the checks below rely on.
  QVERIFY(f.w.Label2->isHidden());

  f.t.random.script({0.5f});
  f.click(3);
  QCOMPARE(f.cell(2), QStringLiteral("4"));
  QCOMPARE(f.total(), 4);
  QCOMPARE(f.display(), QStringLiteral("4"));

  // The limit still holds for the hidden total.
  f.setTotal(31999);
  // Tails adds 2, so 31999 becomes 32001, just over the limit.
  f.t.random.script({0.5f});  // Tails
  f.press(Qt::Key_F1);
  QCOMPARE(f.t.messages.prompts, QStringList{kLimitMessage});
  QCOMPARE(f.cell(0), QStringLiteral("Tails"));
  QCOMPARE(f.total(), 0);
  QCOMPARE(f.display(), QString());
  // Neither the message nor the reset brings the display back.
  QVERIFY(f.w.Label2->isHidden());
}

// Supplies main() with an application object, which the windows need. The include after it brings
// in the moc output for the Q_OBJECT class defined in this source file and has to come after the
// class.
QTEST_MAIN(RollEngineTest)
#include "tst_roll_engine.moc"
