#pragma once
// Layouts are given in twips, 15 to a pixel at 96 dots per inch.
#include <QRect>

namespace tk {

constexpr int pixels(int twips) { return twips / 15; }

constexpr QRect twipsRect(int left, int top, int width, int height) {
  return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

}  // namespace tk
