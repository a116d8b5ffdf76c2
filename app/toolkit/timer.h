#pragma once
// A timer whose interval 0 means stopped, and whose interval holds on average:
// Qt's timer wakes late, at 1 ms often, so each wake serves every tick that
// fell due since the last.
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace tk {

class Timer : public QObject {
 public:
  explicit Timer(QObject* parent);

  int interval() const { return timer_.interval(); }
  // The next tick is counted from this call.
  void setInterval(int milliseconds);

  std::function<void()> onTick;

 private:
  void serveDueTicks();

  QTimer timer_;
  QElapsedTimer started_;
  qint64 due_ = 0, served_ = 0;  // ticks since the interval was set
};

}  // namespace tk
