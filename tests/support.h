#pragma once
// What the window tests share: a platform whose random draws are scripted,
// whose clock stands still, whose modal messages answer themselves, and
// whose end of the process is only counted; and a main window built on it.
#include "dice_window/frm_kestrin3.h"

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
  MixingRandomSource real_;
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

inline const QString kLimitMessage = QStringLiteral("Totaler is limited to 32000, i will reset it now");
inline const QString kSidesMessage =
    QStringLiteral("You must enter a value for the number of sides for this die");

struct TestPlatform {
  ScriptedRandom random;
  FixedClock clock;
  AnsweringMessages messages;
  int ends = 0;
  Platform platform{random, clock, messages, [this] { ++ends; }};
};

// A main window on a test platform, shown and active so that its
// shortcuts work.
struct Fixture {
  TestPlatform t;
  frmKestrin3 w{t.platform};

  Fixture() { activate(); }

  void activate() {
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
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
  // Puts the total at a value the way a user would get there quickly: by
  // writing the display as every writer does, then setting the total.
  void setTotal(int value) {
    w.RunningTotal = std::int16_t(value);
    w.Label2->setCaption(QString::number(value));
  }
  void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&w, Qt::Key(key), modifiers);
  }
  void click(int button) { QTest::mouseClick(w.Command[button], Qt::LeftButton); }
};

}  // namespace testing
