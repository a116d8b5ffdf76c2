// The totaler as its user meets it: the running total in its display, the
// twenty-four adjusters, "Clear totaler" from its button, menu command and
// Ctrl+T, the 32000 limit with its message, and the switch ("Enabled", "On"
// and "Off" with Ctrl+N and Ctrl+F) with the state the window starts in.
#include "support.h"

#include <QAction>
#include <QStyleOptionButton>

using namespace testing;

namespace {

// Clicks the "Enabled" check box on its tick box, where a user would.
void clickEnabled(Fixture& f) {
  QStyleOptionButton option;
  option.initFrom(f.w.Check1);
  const QRect tick = f.w.Check1->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, f.w.Check1);
  const bool wasChecked = f.w.Check1->isChecked();
  QTest::mouseClick(f.w.Check1, Qt::LeftButton, {}, tick.center());
  QVERIFY2(f.w.Check1->isChecked() != wasChecked, "the click missed the check box");
}

// The four things the switch sets, each checked on its own so that a
// failure names the one that is wrong.
void verifySwitchedOn(const Fixture& f) {
  QVERIFY(f.w.Check1->isChecked());
  QVERIFY(f.w.Label2->isVisible());
  QVERIFY(f.w.mnuOff->isEnabled());
  QVERIFY(!f.w.mnuOn->isEnabled());
}

void verifySwitchedOff(const Fixture& f) {
  QVERIFY(!f.w.Check1->isChecked());
  QVERIFY(!f.w.Label2->isVisible());
  QVERIFY(f.w.Label2->isHidden());
  QVERIFY(!f.w.mnuOff->isEnabled());
  QVERIFY(f.w.mnuOn->isEnabled());
}

// A way of working the switch, by name, so a table can mix them.
void switchBy(Fixture& f, const QString& way) {
  if (way == QLatin1String("check box"))
    clickEnabled(f);
  else if (way == QLatin1String("Off menu"))
    f.choose("mnuOff");
  else if (way == QLatin1String("On menu"))
    f.choose("mnuOn");
  else if (way == QLatin1String("Ctrl+F"))
    f.press(Qt::Key_F, Qt::ControlModifier);
  else if (way == QLatin1String("Ctrl+N"))
    f.press(Qt::Key_N, Qt::ControlModifier);
  else
    QFAIL(qPrintable(QStringLiteral("no such way: ") + way));
}

// The adjusters as the window shows them: button number, caption, step.
struct AdjusterRow {
  int button;
  const char* caption;
  int step;
};
constexpr AdjusterRow kAdjusterRows[] = {
    {15, "+1", 1},    {16, "+2", 2},    {17, "+3", 3},    {18, "+4", 4},   {19, "+5", 5},   {20, "+6", 6},
    {21, "+7", 7},    {22, "+8", 8},    {23, "+9", 9},    {24, "+10", 10}, {25, "+11", 11}, {26, "+12", 12},
    {27, "-10", -10}, {28, "-11", -11}, {29, "-12", -12}, {30, "-7", -7},  {31, "-8", -8},  {32, "-9", -9},
    {33, "-4", -4},   {34, "-5", -5},   {35, "-6", -6},   {36, "-1", -1},  {37, "-2", -2},  {38, "-3", -3},
};

}  // namespace

class TotalerTest : public QObject {
  Q_OBJECT
 private slots:
  void switchedOnBeforeTheFirstShow();
  void startsSwitchedOnWithAnEmptyDisplay();

  void adjusterMovesTheTotalByItsStep_data();
  void adjusterMovesTheTotalByItsStep();
  void adjustersFromAnEmptyDisplay();

  void limitCheckAtTheTop_data();
  void limitCheckAtTheTop();
  void countingGoesOnFromZeroAfterTheLimit();

  void clearTotaler_data();
  void clearTotaler();
  void clearTotalerThenTheNextChangeCountsFromZero();

  void offKeepsCounting();
  void limitWhileOff();
  void clearAndAdjustWhileOffKeepTheDisplayHidden();
  void everyWayOfSwitchingEndsInTheSameStates_data();
  void everyWayOfSwitchingEndsInTheSameStates();
  void disabledSwitchCommandsChangeNothing();

  void minusAdjustersStopAtTheBottomOfTheRange();
};

void TotalerTest::switchedOnBeforeTheFirstShow() {
  // The load handling turns the layout's unticked box into On while the
  // window is built, before anyone sees it.
  TestPlatform t;
  frmKestrin3 w(t.platform);
  QVERIFY(!w.isVisible());
  QVERIFY(w.Check1->isChecked());
  QVERIFY(w.Label2->isVisibleTo(&w));
  QVERIFY(w.mnuOff->isEnabled());
  QVERIFY(!w.mnuOn->isEnabled());
  QCOMPARE(w.RunningTotal, std::int16_t(0));
  QCOMPARE(w.Label2->caption(), QString());
  QVERIFY(t.messages.prompts.isEmpty());
}

void TotalerTest::startsSwitchedOnWithAnEmptyDisplay() {
  Fixture f;
  verifySwitchedOn(f);
  QCOMPARE(f.total(), 0);
  QCOMPARE(f.display(), QString());
  // The first roll shows in the display straight away.
  f.t.random.script({0.5f});
  f.click(3);
  QCOMPARE(f.cell(2), QStringLiteral("4"));
  QCOMPARE(f.display(), QStringLiteral("4"));
  QCOMPARE(f.total(), 4);
}

void TotalerTest::adjusterMovesTheTotalByItsStep_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<int>("step");
  for (const auto& row : kAdjusterRows) {
    QTest::addRow("Command%d %s", row.button, row.caption)
        << row.button << QString::fromLatin1(row.caption) << row.step;
  }
}

void TotalerTest::adjusterMovesTheTotalByItsStep() {
  QFETCH(int, button);
  QFETCH(QString, caption);
  QFETCH(int, step);
  Fixture f;
  QCOMPARE(f.button(button)->text(), caption);

  f.setTotal(100);
  f.w.Label1[4]->setCaption(QStringLiteral("7"));
  f.click(button);
  QCOMPARE(f.total(), 100 + step);
  QCOMPARE(f.display(), QString::number(100 + step));
  // An adjuster touches the total and nothing else.
  QCOMPARE(f.cell(4), QStringLiteral("7"));
  QVERIFY(f.t.random.log.isEmpty());
  QVERIFY(f.t.messages.prompts.isEmpty());

  // A second click steps again from where the first left it.
  f.click(button);
  QCOMPARE(f.total(), 100 + 2 * step);
  QCOMPARE(f.display(), QString::number(100 + 2 * step));
}

void TotalerTest::adjustersFromAnEmptyDisplay() {
  Fixture f;
  f.click(34);  // "-5"
  QCOMPARE(f.display(), QStringLiteral("-5"));
  QCOMPARE(f.total(), -5);
  QVERIFY(f.t.messages.prompts.isEmpty());

  // Back to zero by the adjusters is a total of 0, shown as such.
  f.click(14);
  f.click(15);  // "+1"
  QCOMPARE(f.display(), QStringLiteral("1"));
  f.click(36);  // "-1"
  QCOMPARE(f.display(), QStringLiteral("0"));
  QCOMPARE(f.total(), 0);
  QVERIFY(f.t.messages.prompts.isEmpty());
}

void TotalerTest::limitCheckAtTheTop_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("button");
  QTest::addColumn<bool>("limited");
  QTest::addColumn<QString>("shownWhileOpen");  // or the display at the end
  QTest::newRow("31990 +10 reaches 32000") << 31990 << 24 << false << "32000";
  QTest::newRow("31988 +12 reaches 32000") << 31988 << 26 << false << "32000";
  QTest::newRow("32000 -1") << 32000 << 36 << false << "31999";
  QTest::newRow("31995 +6 passes by one") << 31995 << 20 << true << "32001";
  QTest::newRow("31989 +12 passes by one") << 31989 << 26 << true << "32001";
  QTest::newRow("32000 +12") << 32000 << 26 << true << "32012";
  QTest::newRow("32000 +1") << 32000 << 15 << true << "32001";
}

void TotalerTest::limitCheckAtTheTop() {
  QFETCH(int, start);
  QFETCH(int, button);
  QFETCH(bool, limited);
  QFETCH(QString, shownWhileOpen);
  Fixture f;
  f.setTotal(start);
  QStringList seenWhileOpen;
  f.t.messages.whileOpen = [&](const QString&) { seenWhileOpen << f.display(); };

  f.click(button);
  if (!limited) {
    QVERIFY(f.t.messages.prompts.isEmpty());
    QCOMPARE(f.display(), shownWhileOpen);
    QCOMPARE(f.total(), shownWhileOpen.toInt());
    return;
  }
  QCOMPARE(f.t.messages.prompts, QStringList{kLimitMessage});
  // While the message is up the display still shows what passed the limit.
  QCOMPARE(seenWhileOpen, QStringList{shownWhileOpen});
  QCOMPARE(f.display(), QString());
  QCOMPARE(f.total(), 0);
  verifySwitchedOn(f);
}

void TotalerTest::countingGoesOnFromZeroAfterTheLimit() {
  Fixture f;
  f.setTotal(31995);
  f.click(20);  // "+6"
  QCOMPARE(f.t.messages.prompts.size(), 1);
  f.click(15);  // "+1"
  QCOMPARE(f.display(), QStringLiteral("1"));
  QCOMPARE(f.total(), 1);
  QCOMPARE(f.t.messages.prompts.size(), 1);
}

void TotalerTest::clearTotaler_data() {
  QTest::addColumn<QString>("way");
  QTest::addColumn<int>("start");  // 0 means the empty display of a fresh window
  for (const char* way : {"button", "menu", "Ctrl+T"}) {
    QTest::addRow("%s on an empty display", way) << QString::fromLatin1(way) << 0;
    QTest::addRow("%s from 1234", way) << QString::fromLatin1(way) << 1234;
    QTest::addRow("%s from -77", way) << QString::fromLatin1(way) << -77;
    // At the limit itself: the display is blanked before the total goes, so
    // the check in between must not see a total to complain about.
    QTest::addRow("%s from 32000", way) << QString::fromLatin1(way) << 32000;
  }
}

void TotalerTest::clearTotaler() {
  QFETCH(QString, way);
  QFETCH(int, start);
  Fixture f;
  if (start != 0) f.setTotal(start);
  f.w.Label1[2]->setCaption(QStringLiteral("3"));

  if (way == QLatin1String("button"))
    f.click(14);
  else if (way == QLatin1String("menu"))
    f.choose("mnuClrTtl");
  else
    f.press(Qt::Key_T, Qt::ControlModifier);

  QCOMPARE(f.display(), QString());
  QCOMPARE(f.total(), 0);
  QVERIFY(f.t.messages.prompts.isEmpty());
  QCOMPARE(f.cell(2), QStringLiteral("3"));
  QVERIFY(f.t.random.log.isEmpty());
  verifySwitchedOn(f);
}

void TotalerTest::clearTotalerThenTheNextChangeCountsFromZero() {
  Fixture f;
  f.setTotal(500);
  f.click(14);
  f.click(29);  // "-12"
  QCOMPARE(f.display(), QStringLiteral("-12"));
  f.press(Qt::Key_T, Qt::ControlModifier);
  f.t.random.script({0.5f});
  f.click(3);  // a d6 of 4
  QCOMPARE(f.cell(2), QStringLiteral("4"));
  QCOMPARE(f.display(), QStringLiteral("4"));
  QCOMPARE(f.total(), 4);
}

void TotalerTest::offKeepsCounting() {
  Fixture f;
  f.setTotal(15);
  clickEnabled(f);
  verifySwitchedOff(f);
  // Switching off leaves the total and its text alone.
  QCOMPARE(f.total(), 15);
  QCOMPARE(f.display(), QStringLiteral("15"));

  f.t.random.script({0.5f});  // floor(0.5 x 6) + 1 = 4
  f.click(3);
  QCOMPARE(f.cell(2), QStringLiteral("4"));
  QCOMPARE(f.total(), 19);
  QCOMPARE(f.display(), QStringLiteral("19"));
  verifySwitchedOff(f);

  // Switching on starts again from nothing: what was counted unseen never
  // shows.
  clickEnabled(f);
  verifySwitchedOn(f);
  QCOMPARE(f.display(), QString());
  QCOMPARE(f.total(), 0);

  f.t.random.script({0.4f});  // floor(0.4 x 6) + 1 = 3
  f.click(3);
  QCOMPARE(f.display(), QStringLiteral("3"));
  QCOMPARE(f.total(), 3);
  QVERIFY(f.t.messages.prompts.isEmpty());
}

void TotalerTest::limitWhileOff() {
  Fixture f;
  clickEnabled(f);
  f.setTotal(32000);
  bool hiddenWhileOpen = false;
  QString shownWhileOpen;
  f.t.messages.whileOpen = [&](const QString&) {
    hiddenWhileOpen = f.w.Label2->isHidden();
    shownWhileOpen = f.display();
  };

  f.click(15);  // "+1"
  QCOMPARE(f.t.messages.prompts, QStringList{kLimitMessage});
  QVERIFY(hiddenWhileOpen);
  QCOMPARE(shownWhileOpen, QStringLiteral("32001"));
  QCOMPARE(f.total(), 0);
  QCOMPARE(f.display(), QString());
  verifySwitchedOff(f);
}

void TotalerTest::clearAndAdjustWhileOffKeepTheDisplayHidden() {
  Fixture f;
  f.choose("mnuOff");
  f.click(23);  // "+9"
  f.click(31);  // "-8"
  QCOMPARE(f.total(), 1);
  QCOMPARE(f.display(), QStringLiteral("1"));
  verifySwitchedOff(f);
  f.press(Qt::Key_T, Qt::ControlModifier);
  QCOMPARE(f.total(), 0);
  QCOMPARE(f.display(), QString());
  verifySwitchedOff(f);
  f.click(14);
  f.choose("mnuClrTtl");
  verifySwitchedOff(f);
  QVERIFY(f.t.messages.prompts.isEmpty());
}

void TotalerTest::everyWayOfSwitchingEndsInTheSameStates_data() {
  QTest::addColumn<QString>("offBy");
  QTest::addColumn<QString>("onBy");
  for (const char* off : {"check box", "Off menu", "Ctrl+F"}) {
    for (const char* on : {"check box", "On menu", "Ctrl+N"}) {
      QTest::addRow("off by %s, on by %s", off, on) << QString::fromLatin1(off) << QString::fromLatin1(on);
    }
  }
}

void TotalerTest::everyWayOfSwitchingEndsInTheSameStates() {
  QFETCH(QString, offBy);
  QFETCH(QString, onBy);
  Fixture f;
  f.setTotal(25);

  switchBy(f, offBy);
  verifySwitchedOff(f);
  QCOMPARE(f.total(), 25);
  QCOMPARE(f.display(), QStringLiteral("25"));
  f.click(18);  // "+4", counted unseen
  QCOMPARE(f.total(), 29);

  switchBy(f, onBy);
  verifySwitchedOn(f);
  QCOMPARE(f.total(), 0);
  QCOMPARE(f.display(), QString());

  // And round once more, so a way that only works from the start state
  // shows up too.
  f.click(15);
  switchBy(f, offBy);
  verifySwitchedOff(f);
  QCOMPARE(f.total(), 1);
  switchBy(f, onBy);
  verifySwitchedOn(f);
  QCOMPARE(f.total(), 0);
  QCOMPARE(f.display(), QString());
  QVERIFY(f.t.messages.prompts.isEmpty());
}

void TotalerTest::disabledSwitchCommandsChangeNothing() {
  Fixture f;
  f.setTotal(7);
  f.press(Qt::Key_N, Qt::ControlModifier);  // "On" while on
  verifySwitchedOn(f);
  QCOMPARE(f.total(), 7);
  QCOMPARE(f.display(), QStringLiteral("7"));

  f.press(Qt::Key_F, Qt::ControlModifier);
  verifySwitchedOff(f);
  f.press(Qt::Key_F, Qt::ControlModifier);  // "Off" while off
  verifySwitchedOff(f);
  QCOMPARE(f.total(), 7);
  QCOMPARE(f.display(), QStringLiteral("7"));
}

void TotalerTest::minusAdjustersStopAtTheBottomOfTheRange() {
  Fixture f;
  f.setTotal(-32760);
  f.click(29);  // "-12"
  QCOMPARE(f.total(), -32768);
  QCOMPARE(f.display(), QStringLiteral("-32768"));
  // At the bottom it stays: no wrap round to a large positive total (which
  // would also bring the limit message).
  f.click(29);
  QCOMPARE(f.total(), -32768);
  QCOMPARE(f.display(), QStringLiteral("-32768"));
  f.click(36);  // "-1"
  QCOMPARE(f.total(), -32768);
  QCOMPARE(f.display(), QStringLiteral("-32768"));
  QVERIFY(f.t.messages.prompts.isEmpty());
  // And it climbs back from there by the plain step.
  f.click(15);
  QCOMPARE(f.total(), -32767);
  QCOMPARE(f.display(), QStringLiteral("-32767"));
}

QTEST_MAIN(TotalerTest)
#include "tst_totaler.moc"
