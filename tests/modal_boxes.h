#pragma once
// Meets every modal box that comes up during a test, inside the box's own
// event loop. A box the test expects is handed to it; any other box fails the
// test and is closed, as is a box the test leaves open. So no test ever waits
// for a user.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

namespace testing {

// Offscreen nothing activates a window that is shown; a desktop would.
inline void activate(QWidget& window) {
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

class ModalBoxes : public QObject {
 public:
  using Answer = std::function<void(QDialog&)>;

  ModalBoxes() { qApp->installEventFilter(this); }
  ~ModalBoxes() override {
    if (!answers_.empty()) fail("an expected modal box never came up");
  }

  // The answer looks at the next box and closes it.
  void expect(Answer answer) { answers_.push_back(std::move(answer)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QDialog*>(watched);
    if (box && event->type() == QEvent::Show) QTimer::singleShot(0, box, [this, box] { meet(*box); });
    return false;
  }

 private:
  void meet(QDialog& box) {
    if (answers_.empty()) {
      fail("unexpected modal box: " + box.windowTitle());
    } else {
      const Answer answer = std::move(answers_.front());
      answers_.pop_front();
      activate(box);
      answer(box);
      if (box.isVisible()) fail("modal box left open: " + box.windowTitle());
    }
    if (box.isVisible()) box.reject();
  }

  static void fail(const QString& why) {
    if (!QTest::currentTestFailed()) QFAIL(qPrintable(why));
  }

  std::deque<Answer> answers_;
};

}  // namespace testing
