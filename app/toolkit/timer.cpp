#include "app/toolkit/timer.h"

#include <algorithm>

namespace tk {

Timer::Timer(QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout(this, &Timer::serveDueTicks);
}

void Timer::setInterval(int milliseconds) {
  started_.start();
  due_ = served_ = 0;
  timer_.start(milliseconds);
  if (milliseconds == 0) timer_.stop();
}

void Timer::serveDueTicks() {
  // After a long stall the older ticks are dropped rather than run in a burst.
  constexpr qint64 kMostAtOnce = 16;
  due_ = started_.elapsed() / interval();
  served_ = std::max(served_, due_ - kMostAtOnce);
  while (served_ < due_) {
    ++served_;
    onTick();
  }
}

}  // namespace tk
