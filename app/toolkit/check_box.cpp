#include "app/toolkit/check_box.h"

namespace tk {

CheckBox::CheckBox(const QString& caption, Color backColor, QWidget* parent) : BackColored(backColor, parent) {
  setText(caption);
  useBlackInk(*this);
  // toggled, unlike clicked, also comes when code changes the state, and
  // only when the state really changes.
  connect(this, &QCheckBox::toggled, this, [this] {
    if (onClick) onClick();
  });
}

}  // namespace tk
