// A long random run over everything the main window offers: the buttons
// (all but Exit), the menu items (all but Exit and About) by the menu or by
// their shortcuts, clicks on "Enabled", typing into the sides box and junk
// put straight into it, with the color timer ticking now and then. After
// every command the rules that must always hold are checked, and a few
// commands whose outcome is plain are checked against it.
//
// Each run is seeded: the commands and the draws that the program gets come
// from one std::mt19937, so a seed replays the same commands. Only the
// number of timer ticks between commands depends on the machine; the steps
// record how many there were. KESTRIN3_SEED=<n> runs one seed of choice.
#include "support.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cmath>
#include <random>

using namespace testing;

namespace {

// The color a color item paints, and the interval a speed item sets.
const QHash<QString, tk::Color> kColorOfItem = [] {
  // Keyed by the item's object name, so that chooseMenuItem() can ask with contains() whether the
  // item it picked is a color item, and then look up the color to expect.
  QHash<QString, tk::Color> colors;
  for (const auto& color : kColorItems) colors.insert(QString::fromLatin1(color.item), color.value);
  return colors;
}();
const QHash<QString, int> kIntervalOfItem = [] {
  QHash<QString, int> intervals;
  for (const auto& speed : kSpeedItems) intervals.insert(QString::fromLatin1(speed.item), speed.interval);
  return intervals;
}();

// Drives one fixture through random commands. Each command notes itself in steps_ before it acts,
// so the report of a failure includes the command that caused it. Problems travel back as text,
// with an empty string for none, because a QVERIFY in a helper would leave only that helper and
// let the run go on.
class Run {
 public:
  Run(Fixture& f, quint32 seed) : f_(f), seed_(seed), gen_(seed) {
    // Only the direct items of each top-level menu are collected. Their order matters for replay:
    // a seed picks items by index, so a menu item added or moved changes what the seed does.
    for (QAction* menu : f.w.menuBar()->actions()) {
      for (QAction* item : menu->menu()->actions()) {
        if (item->isSeparator()) continue;
        if (item->objectName() == QLatin1String("mnuExit") || item->objectName() == QLatin1String("mnuAbout")) continue;
        items_ << item;
      }
    }
  }

  int itemCount() const { return int(items_.size()); }
  int ticks() const { return ticks_; }

  // Runs one random command; gives what went wrong, or nothing.
  QString step(int index) {
    // The draws come from the same generator as the commands and are taken first. Any extra call
    // to below() or nextDraw(), or a change in their order, gives every seed a different run.
    scriptDraws();
    // Out of 100: 48 button clicks, 30 menu items, 6 check box clicks, 10 typings, 4 junk texts
    // and 2 totals near the limit. The last three kinds report nothing themselves and are judged
    // by invariants() alone.
    const int pick = below(100);
    QString problem;
    if (pick < 48)
      problem = clickButton();
    else if (pick < 78)
      problem = chooseMenuItem();
    else if (pick < 84)
      problem = clickCheckBox();
    else if (pick < 94)
      typeIntoSidesBox();
    else if (pick < 98)
      putJunkIntoSidesBox();
    else
      bringTotalNearTheLimit();
    f_.t.random.queued.clear();  // leftovers would feed the timer's ticks
    // The command's own check goes first, since its message says more than a broken general rule
    // would.
    if (problem.isEmpty()) problem = invariants();

    // After every sixteenth command, 156 times in 2500, pending events get their turn, and the
    // rules are checked again because timer ticks repaint the window.
    if (index % 16 == 15) {
      const qsizetype before = f_.t.random.log.size();
      QCoreApplication::processEvents();
      // Each tick is taken to log two draws, so 6 new entries count as 3 ticks. The queue is empty
      // by now, and nothing but the timer should be drawing.
      const int ticks = int(f_.t.random.log.size() - before) / 2;
      ticks_ += ticks;
      steps_ << QStringLiteral("events: %1 timer ticks").arg(ticks);
      if (problem.isEmpty()) problem = invariants();
    }
    return problem;
  }

  QString report(int index, const QString& problem) const {
    // The last two texts go in through one arg() call, so a "%1" inside a message or a step is
    // left as it stands and not taken for a place to fill.
    return QStringLiteral("seed %1, command %2: %3\nsteps:\n  %4")
        .arg(seed_)
        .arg(index)
        .arg(problem, steps_.join(QStringLiteral("\n  ")));
  }

 private:
  // The range is 0 to n - 1, and n must be above zero. The slight bias of the remainder does not
  // matter for picking commands.
  int below(int n) { return int(gen_() % quint32(n)); }

  float nextDraw() {
    // Now and then one of the edges of [0, 1).
    static const float edges[] = {0.0f, std::nextafter(1.0f, 0.0f), 0.125f, 0.875f, 0.5f, 0.999f};
    // The second below() must match the number of edges in the array.
    if (below(8) == 0) return edges[below(6)];
    // Dropping 8 of the 32 bits leaves 24, which a float holds exactly. The largest result is
    // 16777215 / 16777216, so rounding can never produce 1.
    return float(gen_() >> 8) * 0x1p-24f;
  }

  // Enough draws for the hungriest command: "???" draws its kind and then
  // up to eight dice.
  void scriptDraws() {
    f_.t.random.queued.clear();
    for (int i = 0; i < 9; ++i) f_.t.random.queued.push_back(nextDraw());
  }

  QString clickButton() {
    // Numbers from 12 up move one along: 11 stays 11, 12 becomes 13 and 37 becomes 38. That leaves
    // 37 buttons, each equally likely.
    int n = 1 + below(37);
    if (n >= 12) ++n;  // never Exit
    const QString caption = f_.button(n)->text();
    steps_ << QStringLiteral("click Command%1 %2").arg(n).arg(caption);
    // Total, message count and switch are read before the click, because the checks below compare
    // against them.
    const int total = f_.w.RunningTotal;
    const int prompts = int(f_.t.messages.prompts.size());
    const bool on = f_.w.Check1->value() == 1;
    f_.click(n);

    // A caption such as "-5" converts to -5, while one that is not a number gives 0 and skips this
    // block.
    if (const int step = caption.toInt()) {  // an adjuster
      const int expected = total + step;
      // The limit itself is allowed: 31995 plus 5 must show 32000, but 31999 plus 5 makes 32004,
      // which must bring exactly one message and a blank total.
      if (expected > 32000) {
        if (f_.t.messages.prompts.size() != prompts + 1) return "no limit message for " + QString::number(expected);
        if (f_.w.RunningTotal != 0 || !f_.display().isEmpty()) return QStringLiteral("the limit did not clear");
      } else if (f_.w.RunningTotal != expected || f_.display() != QString::number(expected)) {
        return QStringLiteral("adjuster %1 from %2 gave %3 / \"%4\"")
            .arg(step)
            .arg(total)
            .arg(f_.w.RunningTotal)
            .arg(f_.display());
      }
      if (f_.w.Check1->value() != on) return QStringLiteral("an adjuster switched the totaler");
    }
    if (n == 14 && (f_.w.RunningTotal != 0 || !f_.display().isEmpty()))
      return QStringLiteral("Clear totaler left a total");
    // Clearing the cells also empties Label5 and the sides box, yet must leave the running total
    // alone.
    if (n == 11) {
      if (f_.cells() != QStringList(8, QString()) || !f_.w.Label5->caption().isEmpty() || !f_.w.Text1->text().isEmpty())
        return QStringLiteral("Clear cells left something");
      if (f_.w.RunningTotal != total) return QStringLiteral("Clear cells changed the total");
    }
    return {};
  }

  QString chooseMenuItem() {
    QAction* item = items_[below(int(items_.size()))];
    const QString name = item->objectName();
    // Read before the item runs, since On and Off change which of the two is enabled.
    const bool enabled = item->isEnabled();
    // The coin is tossed only for items that have a shortcut, so the others use up no number from
    // the generator.
    const bool byKey = !item->shortcut().isEmpty() && below(2) == 0;
    // Looked at before the command runs, as the command may take it from the queue.
    const float firstDraw = f_.t.random.queued.front();
    const int total = f_.w.RunningTotal;
    const QStringList cellsBefore = f_.cells();
    if (byKey) {
      const QKeyCombination key = item->shortcut()[0];
      steps_ << QStringLiteral("key %1 (%2)").arg(item->shortcut().toString(), name);
      f_.press(key.key(), key.keyboardModifiers());
    } else {
      steps_ << QStringLiteral("menu %1").arg(name);
      // trigger() does nothing on a disabled action, so a disabled On or Off also reaches the
      // checks below, which then expect no change to the total.
      item->trigger();
    }

    if (kColorOfItem.contains(name)) {
      if (targetColorsOf(f_.w).count(kColorOfItem[name]) != 6) return name + " did not paint every target";
    }
    if (name == QLatin1String("mnuRandColor")) {
      // The draw picks one of eight equal parts: 0.125 gives index 1, 0.5 gives 4, and the largest
      // float below 1 still gives 7, inside the array.
      const tk::Color expected = kRandomPick[int(std::floor(firstDraw * 8.0f))];
      if (f_.w.client->backColor() != expected)
        return QStringLiteral("Random with draw %1 gave 0x%2")
            .arg(firstDraw)
            .arg(f_.w.client->backColor(), 6, 16, QLatin1Char('0'));
    }
    if (kIntervalOfItem.contains(name) && f_.w.Timer1->interval() != kIntervalOfItem[name])
      return QStringLiteral("%1 left the interval at %2").arg(name).arg(f_.w.Timer1->interval());
    if (name == QLatin1String("mnuOn")) {
      if (enabled && (f_.w.Check1->value() != 1 || f_.w.RunningTotal != 0 || !f_.display().isEmpty()))
        return QStringLiteral("On did not switch on with a blank total");
      if (!enabled && f_.w.RunningTotal != total) return QStringLiteral("a disabled On changed the total");
    }
    if (name == QLatin1String("mnuOff")) {
      if (enabled && f_.w.Check1->value() != 0) return QStringLiteral("Off did not switch off");
      // This holds whether Off was enabled or not: switching off hides the total but keeps it.
      if (f_.w.RunningTotal != total) return QStringLiteral("Off changed the total");
    }
    if (name == QLatin1String("mnuClrTtl") && (f_.w.RunningTotal != 0 || !f_.display().isEmpty()))
      return QStringLiteral("Clear totaler left a total");
    // Color and speed items may only touch colors and the timer, so the cells and the total must
    // be as they were.
    if ((kColorOfItem.contains(name) || kIntervalOfItem.contains(name) || name == QLatin1String("mnuRandColor")) &&
        (f_.w.RunningTotal != total || f_.cells() != cellsBefore))
      return name + " changed the dice or the total";
    return {};
  }

  QString clickCheckBox() {
    const int before = f_.w.Check1->value();
    const int total = f_.w.RunningTotal;
    steps_ << QStringLiteral("click Check1 (was %1)").arg(before);
    QTest::mouseClick(f_.w.Check1, Qt::LeftButton);
    if (f_.w.Check1->value() == before) return QStringLiteral("the click did not toggle Enabled");
    // Switching on starts from a blank total, while switching off keeps the old one, the same rule
    // as for the On and Off items.
    if (before == 0 && (f_.w.RunningTotal != 0 || !f_.display().isEmpty()))
      return QStringLiteral("switching on kept a total");
    if (before == 1 && f_.w.RunningTotal != total) return QStringLiteral("switching off changed the total");
    return {};
  }

  void typeIntoSidesBox() {
    // 22 of the 32 characters are digits, so usable numbers come up often, with letters, blanks
    // and signs mixed in.
    static const QString typable = QStringLiteral("0123456789012345678999abcxyz -.+");
    const int kind = below(10);
    if (kind == 0) {
      const Qt::Key key = below(2) == 0 ? Qt::Key_Backspace : Qt::Key_Delete;
      steps_ << QStringLiteral("sides box key %1").arg(key == Qt::Key_Backspace ? "Backspace" : "Delete");
      QTest::keyClick(f_.w.Text1, key);
      return;
    }
    // Home moves the cursor to the front, so later typing lands before the text already there.
    if (kind == 1) {
      steps_ << QStringLiteral("sides box key Home");
      QTest::keyClick(f_.w.Text1, Qt::Key_Home);
      return;
    }
    QString typed;
    for (int i = 1 + below(4); i > 0; --i) typed += typable[below(int(typable.size()))];
    steps_ << QStringLiteral("type \"%1\" into the sides box").arg(typed);
    QTest::keyClicks(f_.w.Text1, typed);
  }

  void putJunkIntoSidesBox() {
    static const QStringList junk = {"",    "abc",  "-5", "12.5", " 7", "1e2", "0",
                                     "999", "9999", "+3", "٣",    "x9", "00",  "7 "};
    const QString text = junk[below(int(junk.size()))];
    steps_ << QStringLiteral("sides box text set to \"%1\"").arg(text);
    // setText() brings the whole text in at once without key events, so it does not pass through
    // key handling as typed text does.
    f_.w.Text1->setText(text);
  }

  void bringTotalNearTheLimit() {
    // The range is 31990 to 32000, never above the limit, so the rules still hold now and the next
    // roll or adjuster can cross it.
    const int value = 31990 + below(11);
    steps_ << QStringLiteral("total set to %1").arg(value);
    f_.setTotal(value);
  }

  // Gives the first broken rule, or nothing. It only reads the window and the fixture, so it can
  // run after any command.
  QString invariants() const {
    const frmKestrin3& w = f_.w;
    const QString display = f_.display();
    // A blank display requires a total of 0, but not the other way round: a total of 0 may also
    // show as "0".
    if (display.isEmpty()) {
      if (w.RunningTotal != 0) return QStringLiteral("blank display with RunningTotal %1").arg(w.RunningTotal);
    } else {
      if (display != QString::number(w.RunningTotal))
        return QStringLiteral("display \"%1\" but RunningTotal %2").arg(display).arg(w.RunningTotal);
      if (w.RunningTotal > 32000) return QStringLiteral("display %1 above the limit").arg(display);
    }
    // Exactly one of On and Off is enabled at any time, and the checks below tie the check box and
    // the visible display to the same state.
    if (w.mnuOn->isEnabled() == w.mnuOff->isEnabled())
      return QStringLiteral("mnuOn enabled %1, mnuOff enabled %2").arg(w.mnuOn->isEnabled()).arg(w.mnuOff->isEnabled());
    const bool on = w.Check1->value() == 1;
    if (on == w.Label2->isHidden())
      return QStringLiteral("Enabled %1 but display hidden %2").arg(on).arg(w.Label2->isHidden());
    if (on != w.mnuOff->isEnabled())
      return QStringLiteral("Enabled %1 but Off enabled %2").arg(on).arg(w.mnuOff->isEnabled());

    const tk::Color color = w.client->backColor();
    // The window's starting color has to be among the eight too, since this is checked even before
    // any color item has run.
    if (std::find(std::begin(kRandomPick), std::end(kRandomPick), color) == std::end(kRandomPick))
      return QStringLiteral("color 0x%1 is none of the eight").arg(color, 6, 16, QLatin1Char('0'));
    if (targetColorsOf(w).count(color) != 6) return QStringLiteral("the six color targets differ");

    static const int sides[] = {2, 4, 6, 8, 10, 12, 20, 100};
    // Cell 0 is the coin and is checked on its own below. The comparison with QString::number()
    // refuses forms that toInt() would accept, such as "07" or "+7".
    for (int i = 1; i < 8; ++i) {
      const QString cell = f_.cell(i);
      bool ok = false;
      const int value = cell.toInt(&ok);
      if (!cell.isEmpty() && (!ok || value < 1 || value > sides[i] || cell != QString::number(value)))
        return QStringLiteral("cell %1 shows \"%2\"").arg(i).arg(cell);
    }
    if (!QStringList({"", "Heads", "Tails"}).contains(f_.cell(0))) return "coin shows \"" + f_.cell(0) + "\"";

    // The list holds the messages of the whole run so far, so an unknown one cannot slip by
    // between checks.
    for (const QString& prompt : f_.t.messages.prompts)
      if (prompt != kLimitMessage && prompt != kSidesMessage) return "unknown message \"" + prompt + "\"";
    if (f_.t.ends != 0) return QStringLiteral("the process ended");
    return {};
  }

  // Only a reference, so the fixture must outlive the run.
  Fixture& f_;
  quint32 seed_;
  std::mt19937 gen_;
  QList<QAction*> items_;
  QStringList steps_;
  int ticks_ = 0;
};

}  // namespace

class RandomizedTest : public QObject {
  Q_OBJECT
 private slots:
  void invariantsHoldThroughARandomRun_data();
  void invariantsHoldThroughARandomRun();
};

void RandomizedTest::invariantsHoldThroughARandomRun_data() {
  QTest::addColumn<quint32>("seed");
  bool fromEnvironment = false;
  const quint32 chosen = qEnvironmentVariableIntValue("KESTRIN3_SEED", &fromEnvironment);
  // If the variable is unset or does not read as an integer, the flag stays false and the three
  // fixed seeds run instead.
  if (fromEnvironment) {
    QTest::newRow("chosen seed") << chosen;
    return;
  }
  for (quint32 seed : {1u, 20240607u, 3141592653u}) QTest::addRow("seed %u", seed) << seed;
}

void RandomizedTest::invariantsHoldThroughARandomRun() {
  QFETCH(quint32, seed);
  Fixture f;
  Run run(f, seed);
  // Pins the size of the menus: an item added or removed fails here at once instead of quietly
  // changing what the seeds replay.
  QCOMPARE(run.itemCount(), 30);  // every menu item but Exit and About

  for (int i = 0; i < 2500; ++i) {
    const QString problem = run.step(i);
    if (!problem.isEmpty()) {
      // QFAIL leaves the function, so the timer is stopped before it.
      f.w.Timer1->setInterval(0);
      QFAIL(qPrintable(run.report(i, problem)));
    }
  }
  f.choose("mnuStop");
  QCOMPARE(f.w.Timer1->interval(), 0);
  QCOMPARE(f.t.ends, 0);
  // The run went where it was meant to go: past the limit and into an
  // empty or unusable sides box, more than once.
  QVERIFY(f.t.messages.prompts.count(kLimitMessage) > 1);
  QVERIFY(f.t.messages.prompts.count(kSidesMessage) > 1);
  // The count depends on the speed of the machine, so it is printed and not checked.
  qInfo("%d timer ticks between the commands", run.ticks());
}

QTEST_MAIN(RandomizedTest)
#include "tst_randomized.moc"
