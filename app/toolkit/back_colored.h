#pragma once
// A Qt widget on a background color of its own. A new color is held at once
// and shows with the next frame, so a fast color timer costs at most one
// repaint a frame.
//
// The color stays out of the palette, from where it would tint the outlines
// of the widget's children.
#include "app/toolkit/color.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace tk {

template <typename Widget>
class BackColored : public Widget {
 public:
  BackColored(Color color, QWidget* parent) : Widget(parent), color_(color) {
    nextFrame_.setSingleShot(true);
    nextFrame_.callOnTimeout(this, [this] { this->update(); });
  }

  Color backColor() const { return color_; }

  void setBackColor(Color color) {
    color_ = color;
    if (!nextFrame_.isActive()) nextFrame_.start(kFrameMs);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter(this).fillRect(this->rect(), toQColor(backColor()));
    Widget::paintEvent(event);
  }

 private:
  static constexpr int kFrameMs = 16;

  Color color_;
  QTimer nextFrame_;
};

// A window's client area.
using Surface = BackColored<QWidget>;

}  // namespace tk
