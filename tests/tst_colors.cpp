// The Color menu and the Psycho menu: the eight fixed colors and "Random"
// on the window's client area and the five controls that share its grey,
// what they leave alone, what the screen shows, and the color timer with
// its speeds, its ticks and Stop.
#include "screen.h"
#include "support.h"

#include <QAction>

#include <cmath>

using namespace testing;

namespace {

const char* nameOf(tk::Color color) {
  for (const auto& c : kColorItems)
    if (c.value == color) return c.caption;
  return "none of the eight";
}

QString hex(tk::Color color) { return QStringLiteral("0x%1").arg(color, 6, 16, QLatin1Char('0')).toUpper(); }

QStringList targetColors(frmKestrin3& w) {
  QStringList colors;
  for (tk::Color color : targetColorsOf(w)) colors << hex(color);
  return colors;
}

QStringList allSix(tk::Color color) { return QStringList(6, hex(color)); }

// The cells, the total display and the custom result keep their white.
QStringList whiteFields(frmKestrin3& w) {
  QStringList colors;
  for (auto* cell : w.Label1) colors << hex(cell->backColor());
  colors << hex(w.Label2->backColor()) << hex(w.Label5->backColor());
  return colors;
}

// What a color command must not touch, as one comparable list.
QStringList everythingButColors(frmKestrin3& w) {
  QStringList state;
  for (auto* cell : w.Label1) state << cell->caption();
  for (auto* label : {w.Label2, w.Label3, w.Label4, w.Label5, w.Label6, w.Label7})
    state << label->objectName() + "=" + label->caption();
  state << "Check1=" + w.Check1->text() + QString::number(w.Check1->value());
  state << QStringLiteral("Label2 hidden=%1").arg(w.Label2->isHidden());
  state << QStringLiteral("RunningTotal=%1").arg(w.RunningTotal);
  state << "Text1=" + w.Text1->text();
  state << QStringLiteral("mnuOn=%1 mnuOff=%2").arg(w.mnuOn->isEnabled()).arg(w.mnuOff->isEnabled());
  state << QStringLiteral("Timer1=%1").arg(w.Timer1->interval());
  QWidget* focus = QApplication::focusWidget();
  state << "focus=" + (focus ? focus->objectName() : QString());
  return state;
}

// Paints a color other than `color` by the menu first, so that a command
// that paints nothing cannot pass.
void paintOtherThan(Fixture& f, tk::Color color) {
  const bool white = color == kWhite;
  f.choose(white ? "mnuGrey" : "mnuWhite");
  QCOMPARE(targetColors(f.w), allSix(white ? kGrey : kWhite));
}

// Hands the same draw to every tick until the test changes it.
void drawForEveryTick(Fixture& f, float draw) { f.t.random.queued.assign(100000, draw); }

// The color of a button or a text box, inside its frame and above its text.
QColor faceOnScreen(const QWidget* control) { return onScreen(control).pixelColor(control->width() / 2, 5); }

bool logIsReseedDrawPairs(const QStringList& log) {
  if (log.size() % 2 != 0) return false;
  for (int i = 0; i < log.size(); i += 2) {
    if (log[i] != QLatin1String("reseed") || log[i + 1] != QLatin1String("draw")) return false;
  }
  return true;
}

}  // namespace

class ColorsTest : public QObject {
  Q_OBJECT
 private slots:
  void colorCommandPaintsAllSixTargets_data();
  void colorCommandPaintsAllSixTargets();
  void randomPicksByItsOwnTable_data();
  void randomPicksByItsOwnTable();
  void colorCommandsTouchNothingElse_data();
  void colorCommandsTouchNothingElse();
  void screenShowsTheChosenColor_data();
  void screenShowsTheChosenColor();
  void screenFollowsWithoutBeingForced();

  void speedCommandsSetTheTimerInterval_data();
  void speedCommandsSetTheTimerInterval();
  void nothingRecolorsByItselfAfterStartUp();
  void ticksRunRandomUntilStopAndASpeedRestartsThem();
};

void ColorsTest::colorCommandPaintsAllSixTargets_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("item");
  QTest::addColumn<tk::Color>("value");
  for (const auto& color : kColorItems) {
    QTest::addRow("Ctrl+F%d %s", color.key - Qt::Key_F1 + 1, color.caption)
        << color.key << QString::fromLatin1(color.item) << color.value;
  }
}

void ColorsTest::colorCommandPaintsAllSixTargets() {
  QFETCH(int, key);
  QFETCH(QString, item);
  QFETCH(tk::Color, value);
  Fixture f;
  const QStringList white(10, hex(kWhite));
  QCOMPARE(whiteFields(f.w), white);

  paintOtherThan(f, value);
  f.press(key, Qt::ControlModifier);
  QCOMPARE(targetColors(f.w), allSix(value));
  QCOMPARE(whiteFields(f.w), white);

  // The same again from the menu, and a second time over itself.
  paintOtherThan(f, value);
  f.choose(item);
  QCOMPARE(targetColors(f.w), allSix(value));
  f.choose(item);
  QCOMPARE(targetColors(f.w), allSix(value));
  QCOMPARE(whiteFields(f.w), white);

  // A fixed color neither re-seeds nor draws.
  QCOMPARE(f.t.random.log, QStringList());
}

void ColorsTest::randomPicksByItsOwnTable_data() {
  QTest::addColumn<float>("draw");
  QTest::addColumn<tk::Color>("value");
  // The lower edge of each eighth, and the top of the first and last.
  for (int n = 0; n < 8; ++n) QTest::addRow("%g %s", n / 8.0, nameOf(kRandomPick[n])) << n / 8.0f << kRandomPick[n];
  QTest::newRow("just below 0.125") << 0.124999f << kRandomPick[0];
  QTest::newRow("just below 1") << std::nextafter(1.0f, 0.0f) << kRandomPick[7];
}

void ColorsTest::randomPicksByItsOwnTable() {
  QFETCH(float, draw);
  QFETCH(tk::Color, value);
  Fixture f;

  paintOtherThan(f, value);
  f.t.random.script({draw});
  f.press(Qt::Key_F9, Qt::ControlModifier);
  QCOMPARE(targetColors(f.w), allSix(value));
  QCOMPARE(f.t.random.log, QStringList({"reseed", "draw"}));
  QCOMPARE(f.t.random.seeds, QList<float>({f.t.clock.now}));

  paintOtherThan(f, value);
  f.t.random.script({draw});
  f.choose("mnuRandColor");
  QCOMPARE(targetColors(f.w), allSix(value));
  QCOMPARE(f.t.random.log, QStringList({"reseed", "draw", "reseed", "draw"}));
  QCOMPARE(whiteFields(f.w), QStringList(10, hex(kWhite)));
}

void ColorsTest::colorCommandsTouchNothingElse_data() {
  QTest::addColumn<bool>("totalerOn");
  QTest::newRow("totaler on") << true;
  QTest::newRow("totaler off") << false;
}

void ColorsTest::colorCommandsTouchNothingElse() {
  QFETCH(bool, totalerOn);
  Fixture f;
  // Results in every cell, a total, digits in the sides box.
  f.t.random.script({0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f});
  f.press(Qt::Key_F9);
  QTest::keyClicks(f.w.Text1, QStringLiteral("42"));
  if (!totalerOn) f.w.mnuOff->trigger();
  QCOMPARE(f.w.Text1->text(), QStringLiteral("42"));
  QVERIFY(f.w.RunningTotal != 0);
  QCOMPARE(f.w.Label2->isHidden(), !totalerOn);
  const QStringList before = everythingButColors(f.w);

  int changes = 0, clicks = 0;
  const auto change = f.w.Label2->onChange;
  const auto click = f.w.Check1->onClick;
  f.w.Label2->onChange = [&] {
    ++changes;
    if (change) change();
  };
  f.w.Check1->onClick = [&] {
    ++clicks;
    if (click) click();
  };

  for (int key = Qt::Key_F1; key <= Qt::Key_F8; ++key) {
    f.press(key, Qt::ControlModifier);
    QCOMPARE(everythingButColors(f.w), before);
  }
  QCOMPARE(targetColors(f.w), allSix(kGrey));
  f.t.random.script({0.0f});
  f.press(Qt::Key_F9, Qt::ControlModifier);
  QCOMPARE(targetColors(f.w), allSix(kRed));
  QCOMPARE(everythingButColors(f.w), before);

  QCOMPARE(changes, 0);
  QCOMPARE(clicks, 0);
  QVERIFY(f.t.messages.prompts.isEmpty());
}

void ColorsTest::screenShowsTheChosenColor_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<tk::Color>("value");
  for (const auto& color : kColorItems) QTest::newRow(color.caption) << QString::fromLatin1(color.item) << color.value;
}

void ColorsTest::screenShowsTheChosenColor() {
  QFETCH(QString, item);
  QFETCH(tk::Color, value);
  Fixture f;
  const QColor textBox = faceOnScreen(f.w.Text1), button = faceOnScreen(f.button(14));

  paintOtherThan(f, value);
  QTRY_COMPARE(backgroundOnScreen(f.w.client), tk::toQColor(f.w.client->backColor()));
  f.choose(item);

  for (const QWidget* target :
       QList<QWidget*>{f.w.client, f.w.Label6, f.w.Label3, f.w.Label4, f.w.Check1, f.w.Label7}) {
    QTRY_COMPARE(backgroundOnScreen(target), tk::toQColor(value));
  }
  for (auto* field : f.w.Label1) QCOMPARE(backgroundOnScreen(field), QColor(Qt::white));
  QCOMPARE(backgroundOnScreen(f.w.Label2), QColor(Qt::white));
  QCOMPARE(backgroundOnScreen(f.w.Label5), QColor(Qt::white));
  QCOMPARE(faceOnScreen(f.w.Text1), textBox);
  QCOMPARE(faceOnScreen(f.button(14)), button);
}

void ColorsTest::screenFollowsWithoutBeingForced() {
  // Also while new colors keep coming faster than frames do.
  Fixture f;
  drawForEveryTick(f, 0.625f);  // Blue
  f.choose("mnuWired");
  QTRY_COMPARE(backgroundOnScreen(f.w.Label6), tk::toQColor(kBlue));
  QTRY_COMPARE(backgroundOnScreen(f.w.client), tk::toQColor(kBlue));
}

void ColorsTest::speedCommandsSetTheTimerInterval_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<int>("interval");
  for (const auto& speed : kSpeedItems)
    QTest::newRow(speed.caption) << QString::fromLatin1(speed.item) << speed.interval;
}

void ColorsTest::speedCommandsSetTheTimerInterval() {
  QFETCH(QString, item);
  QFETCH(int, interval);
  Fixture f;
  // From another speed, so that the command has something to change.
  const char* other = interval == 10000 ? "mnuZZZ" : "mnudead";
  f.choose(other);
  QCOMPARE(f.w.Timer1->interval(), interval == 10000 ? 1000 : 10000);

  f.choose(item);
  QCOMPARE(f.w.Timer1->interval(), interval);
  // The command only sets the speed: no color is drawn by the command itself.
  QCOMPARE(f.t.random.log, QStringList());
  QCOMPARE(targetColors(f.w), allSix(kGrey));

  f.choose("mnuStop");
  QCOMPARE(f.w.Timer1->interval(), 0);
}

void ColorsTest::nothingRecolorsByItselfAfterStartUp() {
  Fixture f;
  QTest::qWait(50);
  QCOMPARE(f.w.Timer1->interval(), 0);
  QCOMPARE(targetColors(f.w), allSix(kGrey));
  QCOMPARE(f.t.random.log, QStringList());
}

void ColorsTest::ticksRunRandomUntilStopAndASpeedRestartsThem() {
  Fixture f;
  drawForEveryTick(f, 0.5f);  // Purple
  f.choose("mnuTaz");
  QTRY_VERIFY(f.t.random.log.size() >= 6);
  QVERIFY2(logIsReseedDrawPairs(f.t.random.log), qPrintable(f.t.random.log.join(' ')));
  QCOMPARE(targetColors(f.w), allSix(kPurple));

  // A color picked while the colors cycle lasts only until the next tick.
  f.press(Qt::Key_F3, Qt::ControlModifier);
  QCOMPARE(targetColors(f.w), allSix(kGreen));
  QTRY_COMPARE(targetColors(f.w), allSix(kPurple));

  // Each tick draws afresh: the color follows the draws.
  drawForEveryTick(f, 0.0f);  // Red
  QTRY_COMPARE(targetColors(f.w), allSix(kRed));

  f.choose("mnuStop");
  QCOMPARE(f.w.Timer1->interval(), 0);
  QVERIFY(logIsReseedDrawPairs(f.t.random.log));
  const qsizetype entries = f.t.random.log.size();
  drawForEveryTick(f, 0.875f);  // White, were anything to draw
  QTest::qWait(50);
  QCOMPARE(f.t.random.log.size(), entries);
  QCOMPARE(targetColors(f.w), allSix(kRed));

  f.choose("mnuWired");
  QTRY_COMPARE(targetColors(f.w), allSix(kWhite));
  QVERIFY(f.t.random.log.size() > entries);
  f.choose("mnuStop");
  QVERIFY(logIsReseedDrawPairs(f.t.random.log));
}

QTEST_MAIN(ColorsTest)
#include "tst_colors.moc"
