#include "app/random_source.h"

#include <QDateTime>
#include <QRandomGenerator>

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

float SystemClock::secondsSinceMidnight() {
  // Asking the time zone for local time reads its file each time, which a
  // color timer at 1 ms would do a thousand times a second: the offset is
  // asked for once a minute instead, and the clock itself read each time.
  const std::int64_t utcMs = QDateTime::currentMSecsSinceEpoch();
  if (utcMs >= offsetCheckedUntil_) {
    offset_ = QDateTime::currentDateTime().offsetFromUtc();
    offsetCheckedUntil_ = utcMs + 60'000;
  }
  constexpr std::int64_t kDayMs = 86'400'000;
  const std::int64_t localMs = ((utcMs + offset_ * 1000) % kDayMs + kDayMs) % kDayMs;
  return float(localMs) / 1000.0f;
}
