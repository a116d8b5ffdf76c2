#pragma once
// A label whose change handler runs inside the write that changes its
// caption, with the new text in place, whether the label is shown or hidden.
// Its text is plain and black.
#include "app/toolkit/back_colored.h"

#include <QLabel>

#include <functional>

namespace tk {

class Label : public BackColored<QLabel> {
  Q_OBJECT
 public:
  Label(const QString& caption, Color backColor, QWidget* parent);

  QString caption() const { return text(); }
  void setCaption(const QString& caption);

  std::function<void()> onChange;

 private:
  using QLabel::setText;  // it would pass onChange by
};

}  // namespace tk
