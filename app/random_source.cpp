#include "app/random_source.h"

#include <QRandomGenerator>
#include <QTime>

#include <bit>

namespace {

// splitmix64's finaliser: every bit of the input reaches every bit of the
// output, so neighbouring seeds give unrelated states.
std::uint64_t mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

MixingRandomSource::MixingRandomSource() : state_(QRandomGenerator::system()->generate64()) {}

void MixingRandomSource::reseed(float seed) {
  state_ = mix(state_ ^ (std::uint64_t{std::bit_cast<std::uint32_t>(seed)} << 17));
}

float MixingRandomSource::draw() {
  state_ += 0x9E3779B97F4A7C15ULL;
  // 24 bits fill a float's mantissa exactly, so the value is below 1.
  return float(mix(state_) >> 40) * 0x1p-24f;
}

float SystemClock::secondsSinceMidnight() { return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f; }
