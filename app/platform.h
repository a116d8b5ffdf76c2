#pragma once
// The outside services the windows use, gathered so that a test can put its
// own in their place: the random source and its clock, the modal message,
// and the end of the process.
#include "app/random_source.h"
#include "app/toolkit/messages.h"

#include <functional>

struct Platform {
  RandomSource& random;
  Clock& clock;
  tk::Messages& messages;
  std::function<void()> endProcess;

  // The real ones: one random source for the whole process, the system
  // clock, message boxes on the screen, and an end that runs nothing more.
  static Platform& standard();

  void reseedFromClock() { random.reseed(clock.secondsSinceMidnight()); }
};
