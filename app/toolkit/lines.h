#pragma once
// Level and upright black lines, one pixel wide with both ends included, on
// top of the controls that the parent got before them. Clicks pass through.
#include <QList>
#include <QWidget>

namespace tk {

class Lines : public QWidget {
 public:
  explicit Lines(QWidget* parent);

  void add(int x1, int y1, int x2, int y2);  // twips

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QList<QRect> lines_;
};

}  // namespace tk
