#pragma once
// What is really on the screen. QWidget::grab() paints the widget afresh and
// so cannot notice a repaint that never came; these read what was last shown.
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace testing {

inline QImage onScreen(const QWidget* widget) {
  const QWidget* window = widget->window();
  const QImage whole = window->screen()->grabWindow(window->winId()).toImage();
  return whole.copy(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).convertToFormat(QImage::Format_RGB32);
}

// A pixel near the bottom right corner: beside every caption and inside the
// lines that run along some labels' edges.
inline QColor backgroundOnScreen(const QWidget* widget) {
  return onScreen(widget).pixelColor(widget->width() - 2, widget->height() - 2);
}

// How many pixels are dark enough to be black ink.
inline int inkIn(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 80;
  }
  return count;
}

// The desktop's colors and font, for as long as this object lives.
class Desktop {
 public:
  ~Desktop() {
    QApplication::setPalette(palette_);
    QApplication::setFont(font_);
  }

  void useDarkColors() {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) dark.setColor(role, Qt::white);
    QApplication::setPalette(dark);
  }
  void useFont(const QFont& font) { QApplication::setFont(font); }

 private:
  QPalette palette_ = QApplication::palette();
  QFont font_ = QApplication::font();
};

}  // namespace testing
