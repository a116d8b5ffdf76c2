#pragma once
// A push button that clicks at once, and once per press, on its access key and
// on Enter while it has the focus. It is never a window's default button.
// One that is taller than wide shows its caption a word to a line.
#include <QPushButton>

class QMenuBar;
class QShortcut;

namespace tk {

class Button : public QPushButton {
  Q_OBJECT
 public:
  Button(const QString& caption, QWidget* parent);

  // Where a menu title has the same access key, the menu answers; left to
  // Qt, neither would.
  void yieldAccessKeyTo(const QMenuBar& menuBar);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void initStyleOption(QStyleOptionButton* option) const override;

 private:
  QShortcut* accessKey_ = nullptr;
};

}  // namespace tk
