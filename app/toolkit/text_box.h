#pragma once
// A one-line text box whose key-press hook sees the code of each typed
// character first, and drops the character by setting the code to 0.
// Backspace, Enter and Ctrl with a letter type control characters; Delete, the
// arrows, Home and End type nothing and pass the hook by.
//
// It leaves its window's menu shortcuts to the menu.
#include <QLineEdit>

#include <cstdint>
#include <functional>

namespace tk {

class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  TextBox(int maxLength, QWidget* parent);

  std::function<void(std::int16_t& code)> onKeyPress;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tk
