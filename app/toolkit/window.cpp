/*
 * Finds a window's font by trial: it sets a size on the window, measures each child's caption
 * against that child's own rectangle, and steps down a pixel when one does not fit. Controls must
 * therefore have their final captions and geometry before fitFont runs.
 */
#include "app/toolkit/window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tk {

namespace {

constexpr int kLargestFont = 10, kSmallestFont = 8;  // pixels
constexpr int kButtonFrame = 2, kTickBox = 20;       // width that is not the caption's

// The caption is wrapped at the room's width, so a long one fails by height and a single long word
// by width. A check box 65 pixels wide leaves 45 for its caption.
bool fits(const QString& caption, const QWidget& control, int widthTaken) {
  const QRect room = control.rect().adjusted(0, 0, -widthTaken, 0);
  const QRect needed = control.fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
  return needed.width() <= room.width() && needed.height() <= room.height();
}

bool captionFits(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return fits(label->text(), *label, 0);
  if (auto* box = qobject_cast<const QCheckBox*>(control)) return fits(box->text(), *box, kTickBox);
  if (auto* button = qobject_cast<const QPushButton*>(control)) return fits(button->text(), *button, kButtonFrame);
  // Widgets of other kinds, such as the text box, never hold the size down.
  return true;
}

}  // namespace

void fitFont(QWidget& window) {
  QFont font;
  for (int size = kLargestFont; size >= kSmallestFont; --size) {
    font.setPixelSize(size);
    // The font must be set before measuring, because the children take theirs from the window. If
    // even 8 pixels is too large, that size stays.
    window.setFont(font);
    if (std::ranges::all_of(window.findChildren<QWidget*>(), captionFits)) return;
  }
}

}  // namespace tk
