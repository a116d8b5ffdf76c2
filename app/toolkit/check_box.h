#pragma once
// A check box whose click handler runs inside every change of its value, by a
// user's click or from code, and sees the new value. Its caption is black.
#include "app/toolkit/back_colored.h"

#include <QCheckBox>

#include <functional>

namespace tk {

class CheckBox : public BackColored<QCheckBox> {
  Q_OBJECT
 public:
  CheckBox(const QString& caption, Color backColor, QWidget* parent);

  int value() const { return isChecked() ? 1 : 0; }
  void setValue(int value) { setChecked(value == 1); }

  std::function<void()> onClick;
};

}  // namespace tk
