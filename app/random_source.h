#pragma once
// The process's one random source and the clock that seeds it.
//
// Draws are single-precision values in [0, 1), never 1. A re-seed mixes its
// number into the source's state instead of replacing it, so two re-seeds
// from the same clock reading (rolls faster than the clock ticks) still lead
// to different draws. Every draw continues from the state that the last
// re-seed or draw left.
#include <cstdint>

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void reseed(float seed) = 0;
  virtual float draw() = 0;
};

class MixingRandomSource final : public RandomSource {
 public:
  // Starts from an unpredictable state: a draw may come before any re-seed.
  MixingRandomSource();
  explicit MixingRandomSource(std::uint64_t state) : state_(state) {}

  void reseed(float seed) override;
  float draw() override;

 private:
  std::uint64_t state_;
};

// Seconds since midnight, with the fraction the system clock gives.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual float secondsSinceMidnight() = 0;
};

class SystemClock final : public Clock {
 public:
  float secondsSinceMidnight() override;
};
