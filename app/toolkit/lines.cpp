/*
 * Converts each line to a pixel rectangle when it is added, so that painting only has to fill the
 * stored rectangles.
 */
#include "app/toolkit/lines.h"

#include "app/toolkit/twips.h"

#include <QPainter>

namespace tk {

Lines::Lines(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The size is taken once, here, so the parent must already have its final size.
  setGeometry(parent->rect());
}

void Lines::add(int x1, int y1, int x2, int y2) {
  // span takes the two ends in either order: 120 to 4920 twips on one level gives pixels 8 to 328,
  // 321 wide and 1 high.
  lines_.append(QRect::span({pixels(x1), pixels(y1)}, {pixels(x2), pixels(y2)}));
}

void Lines::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const QRect& line : lines_) painter.fillRect(line, Qt::black);
}

}  // namespace tk
