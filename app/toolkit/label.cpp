/*
 * Sets up a plain label and passes on only real caption changes: writing the same text again
 * returns before onChange.
 */
#include "app/toolkit/label.h"

namespace tk {

Label::Label(const QString& caption, Color backColor, QWidget* parent) : BackColored(backColor, parent) {
  setTextFormat(Qt::PlainText);
  setText(caption);
  useBlackInk(*this);
}

void Label::setCaption(const QString& caption) {
  if (caption == text()) return;
  setText(caption);
  if (onChange) onChange();
}

}  // namespace tk
