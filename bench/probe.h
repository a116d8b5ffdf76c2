#pragma once
// Start-up probe shared by the program's probe and the floor's: at the first
// paint of the main window it prints the monotonic clock (nanoseconds) and
// the resident memory (kB), then ends the process.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace bench {

inline long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

inline long residentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget& window) : window_(window) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_ && !seen_) {
      seen_ = true;
      // Let this paint finish and reach the screen, then report.
      QMetaObject::invokeMethod(
          this,
          [] {
            std::printf("%lld %ld\n", monotonicNs(), residentKb());
            std::fflush(stdout);
            std::_Exit(0);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget& window_;
  bool seen_ = false;
};

}  // namespace bench
