// The benchmark: start-up time and resident memory of the program against a
// bare Qt window (the floor), and the color timer at its fastest speed.
//
//   kestrin3_bench [runs]      runs: start-ups of each, alternating (at least 11)
//   kestrin3_bench wired       only the color timer (for a profiler)
//
// Start-up is measured from just before the process is started to its main
// window's first paint; memory is the resident set at that paint. "WiReD"
// runs in this process on the real window for 5 s, counting ticks, the CPU
// time used and how long a queued button click waits for the event loop.
#include "app/toolkit/button.h"
#include "app/toolkit/named.h"
#include "bench/probe.h"
#include "dice_window/frm_kestrin3.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct StartUp {
  double ms;
  long kb;
};

StartUp startOnce(const QString& program) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const long long before = bench::monotonicNs();
  process.start(program, {});
  if (!process.waitForFinished(20000)) {
    std::fprintf(stderr, "%s did not report a first paint\n", qPrintable(program));
    std::exit(1);
  }
  long long paintedAt = 0;
  long kb = 0;
  std::sscanf(process.readAllStandardOutput().constData(), "%lld %ld", &paintedAt, &kb);
  return {double(paintedAt - before) / 1e6, kb};
}

template <typename T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void row(const char* what, double program, double floor, const char* unit, const char* target) {
  std::printf("%-28s %10.2f %10.2f %-4s %6.2fx   target %s\n", what, program, floor, unit, program / floor, target);
}

void startUps(const QString& dir, int runs) {
  std::vector<double> programMs, floorMs;
  std::vector<long> programKb, floorKb;
  startOnce(dir + "/probe_kestrin3");  // warm the file cache for both
  startOnce(dir + "/probe_floor");
  for (int i = 0; i < runs; ++i) {
    const StartUp program = startOnce(dir + "/probe_kestrin3");
    const StartUp floor = startOnce(dir + "/probe_floor");
    programMs.push_back(program.ms);
    programKb.push_back(program.kb);
    floorMs.push_back(floor.ms);
    floorKb.push_back(floor.kb);
  }
  std::printf("%-28s %10s %10s %-4s %7s\n", "", "kestrin3", "floor", "", "ratio");
  row("start-up to first paint", median(programMs), median(floorMs), "ms", "none");
  row("resident memory, shown", double(median(programKb)), double(median(floorKb)), "kB", "<= 1.10x");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool wiredOnly = argc > 1 && std::strcmp(argv[1], "wired") == 0;
  const int runs = std::max(11, argc > 1 ? std::atoi(argv[1]) : 11);
  const QString dir = QCoreApplication::applicationDirPath();
  if (!wiredOnly) startUps(dir, runs);

  frmKestrin3 window;
  window.show();
  int ticks = 0;
  const auto tick = window.Timer1->onTick;
  window.Timer1->onTick = [&] {
    ++ticks;
    tick();
  };
  std::vector<double> waits;
  QTimer clicker;
  clicker.callOnTimeout([&] {
    QElapsedTimer queued;
    queued.start();
    QMetaObject::invokeMethod(
        &window,
        [&, queued] {
          tk::named<tk::Button>(&window, "Command3")->click();
          waits.push_back(double(queued.nsecsElapsed()) / 1e6);
        },
        Qt::QueuedConnection);
  });
  clicker.start(200);

  constexpr int kSeconds = 5;
  QEventLoop loop;
  QTimer::singleShot(kSeconds * 1000, &loop, &QEventLoop::quit);
  tk::named<QAction>(&window, "mnuWired")->trigger();
  const double cpuBefore = cpuSeconds();
  QElapsedTimer wall;
  wall.start();
  loop.exec();
  const double seconds = double(wall.nsecsElapsed()) / 1e9;
  const double cpu = cpuSeconds() - cpuBefore;
  tk::named<QAction>(&window, "mnuStop")->trigger();

  std::printf("%-28s %10.0f %10s %-4s %7s   target >= 950\n", "WiReD ticks a second", ticks / seconds, "", "", "");
  std::printf("%-28s %10.3f %10s %-4s %7s   target <= 0.15\n", "WiReD CPU, cores", cpu / seconds, "", "", "");
  if (!waits.empty()) {
    std::printf("%-28s %10.2f %10s %-4s %7s   (worst %.2f ms, %zu clicks)\n", "WiReD click wait, median", median(waits),
                "", "ms", "", *std::max_element(waits.begin(), waits.end()), waits.size());
  }
  return 0;
}
