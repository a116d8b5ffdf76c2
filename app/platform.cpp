#include "app/platform.h"

#include <cstdlib>

Platform& Platform::standard() {
  static MixingRandomSource random;
  static SystemClock clock;
  static tk::ModalMessages messages;
  // At once: no window gets a closing notification and nothing else runs.
  static Platform platform{random, clock, messages, [] { std::_Exit(EXIT_SUCCESS); }};
  return platform;
}
