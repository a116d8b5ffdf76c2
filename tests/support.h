#pragma once
// What the window tests share: a platform whose random draws are scripted,
// whose clock stands still, whose modal messages answer themselves, and
// whose end of the process is only counted; and a main window built on it.
#include "app/toolkit/button.h"
#include "app/toolkit/named.h"
#include "dice_window/frm_kestrin3.h"
#include "modal_boxes.h"

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTest>

#include <deque>
#include <functional>

namespace testing {

// Hands out the queued draws in order; once the queue is empty it draws
// from a real source, so unscripted rolls still work. Every call is logged
// ("reseed" or "draw"), so a test can check what came before what.
class ScriptedRandom final : public RandomSource {
 public:
  std::deque<float> queued;
  QStringList log;
  QList<float> seeds;

  void script(std::initializer_list<float> draws) { queued.insert(queued.end(), draws); }

  void reseed(float seed) override {
    log << QStringLiteral("reseed");
    seeds << seed;
    real_.reseed(seed);
  }
  float draw() override {
    log << QStringLiteral("draw");
    if (queued.empty()) return real_.draw();
    const float next = queued.front();
    queued.pop_front();
    return next;
  }

 private:
  MixingRandomSource real_{1};
};

class FixedClock final : public Clock {
 public:
  float now = 43200.5f;
  float secondsSinceMidnight() override { return now; }
};

// Answers every message with OK at once. whileOpen runs while the message
// would be on the screen, before the handler that showed it goes on.
class AnsweringMessages final : public tk::Messages {
 public:
  QStringList prompts;
  std::function<void(const QString&)> whileOpen;

  void exclaim(QWidget*, const QString& prompt) override {
    prompts << prompt;
    if (whileOpen) whileOpen(prompt);
  }
};

// The eight colors (0x00BBGGRR, red in the low byte).
inline constexpr tk::Color kWhite = 0x00FFFFFF, kRed = 0x000000FF, kGreen = 0x0000FF00, kBlue = 0x00FF0000,
                           kYellow = 0x0000FFFF, kOrange = 0x000080FF, kPurple = 0x00800080, kGrey = 0x00808080;

// The "&Color" menu's eight colors, in menu order, with the key that
// goes with Ctrl for each.
struct ColorItem {
  const char* item;
  const char* caption;
  tk::Color value;
  int key;
};
inline constexpr ColorItem kColorItems[] = {
    {"mnuWhite", "White", kWhite, Qt::Key_F1},    {"mnuRed", "Red", kRed, Qt::Key_F2},
    {"mnuGreen", "Green", kGreen, Qt::Key_F3},    {"mnuBlue", "Blue", kBlue, Qt::Key_F4},
    {"mnuYellow", "Yellow", kYellow, Qt::Key_F5}, {"mnuOrange", "Orange", kOrange, Qt::Key_F6},
    {"mnuPurple", "Purple", kPurple, Qt::Key_F7}, {"mnuGrey", "Grey", kGrey, Qt::Key_F8},
};

// "Random" picks the color at n = floor(draw x 8) + 1 of this order, which
// is not the menu's.
inline constexpr tk::Color kRandomPick[] = {kRed, kYellow, kGreen, kGrey, kPurple, kBlue, kOrange, kWhite};

// The "&Psycho" menu's speeds, in menu order, with the timer interval each
// sets in milliseconds.
struct SpeedItem {
  const char* item;
  const char* caption;
  int interval;
};
inline constexpr SpeedItem kSpeedItems[] = {
    {"mnuStop", "Stop", 0},
    {"mnuWired", "WiReD", 1},
    {"mnuTaz", "Tazmanian Devil", 10},
    {"mnuSugar", "Too Much Sugar", 100},
    {"mnuZZZ", "Drowsy", 1000},
    {"mnudead", "Eventual", 10000},
};

// The colors held by the six things a color command paints.
inline QList<tk::Color> targetColorsOf(const frmKestrin3& w) {
  return {w.client->backColor(), w.Label6->backColor(), w.Label3->backColor(),
          w.Label4->backColor(), w.Check1->backColor(), w.Label7->backColor()};
}

inline const QString kLimitMessage = QStringLiteral("Totaler is limited to 32000, i will reset it now");
inline const QString kSidesMessage = QStringLiteral("You must enter a value for the number of sides for this die");

// A platform made of the given parts, whose end of the process is only
// counted. Real modal boxes go to `modals`.
template <typename Random, typename ClockKind, typename MessagesKind>
struct PlatformOf {
  Random random;
  ClockKind clock;
  MessagesKind messages;
  ModalBoxes modals;
  int ends = 0;
  Platform platform{random, clock, messages, [this] { ++ends; }};
};

using TestPlatform = PlatformOf<ScriptedRandom, FixedClock, AnsweringMessages>;

// A main window on a test platform, shown and active so that its
// shortcuts work.
template <typename PlatformKind>
struct FixtureOn {
  PlatformKind t;
  frmKestrin3 w{t.platform};

  FixtureOn() { activate(); }

  void activate() {
    w.show();
    testing::activate(w);
  }

  // The total as the program holds it, and as the display shows it.
  int total() const { return w.RunningTotal; }
  QString display() const { return w.Label2->caption(); }
  QString cell(int index) const { return w.Label1[index]->caption(); }
  QStringList cells() const {
    QStringList all;
    for (auto* label : w.Label1) all << label->caption();
    return all;
  }
  // Puts the total at a value the way the program's writers that add to it
  // do: the total first, then its decimal text in the display.
  void setTotal(int value) {
    w.RunningTotal = std::int16_t(value);
    w.Label2->setCaption(QString::number(value));
  }
  void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&w, Qt::Key(key), modifiers);
  }
  tk::Button* button(int n) const { return tk::named<tk::Button>(w.client, QStringLiteral("Command%1").arg(n)); }
  QAction* menuItem(const QString& name) const { return tk::named<QAction>(&w, name); }
  void choose(const QString& item) { menuItem(item)->trigger(); }
  void click(int n) { QTest::mouseClick(button(n), Qt::LeftButton); }
  // A click that comes through the window system and so lands on whatever
  // is on top in the middle of the control.
  void clickOnScreen(const QWidget* control) {
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, control->mapTo(&w, control->rect().center()));
  }
};

using Fixture = FixtureOn<TestPlatform>;

}  // namespace testing
