#pragma once
// The twenty-four adjusters: each button moves the running total by its own
// fixed step. The minus buttons are numbered by column from the middle
// outwards, so their numbers do not follow their steps.
#include <array>
#include <cstdint>

struct Adjuster {
  int button;  // Command15 to Command38
  std::int16_t step;
};

inline constexpr std::array<Adjuster, 24> kAdjusters{{
    {15, +1},  {16, +2},  {17, +3},  {18, +4},  {19, +5},  {20, +6},
    {21, +7},  {22, +8},  {23, +9},  {24, +10}, {25, +11}, {26, +12},
    {27, -10}, {28, -11}, {29, -12}, {30, -7},  {31, -8},  {32, -9},
    {33, -4},  {34, -5},  {35, -6},  {36, -1},  {37, -2},  {38, -3},
}};
