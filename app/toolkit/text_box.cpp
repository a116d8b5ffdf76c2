#include "app/toolkit/text_box.h"

#include <QAction>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace tk {

namespace {

std::optional<std::int16_t> typedCharacter(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Delete) return std::nullopt;  // though X11 gives it a text
  if (!event.text().isEmpty()) return static_cast<std::int16_t>(event.text().front().unicode());
  // Not every platform gives Ctrl with a letter its control character.
  if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
    return static_cast<std::int16_t>(event.key() - Qt::Key_A + 1);
  }
  return std::nullopt;
}

bool isMenuShortcut(const QKeyEvent& event, const QWidget& window) {
  const QKeySequence pressed(event.keyCombination());
  return std::ranges::any_of(window.findChildren<QAction*>(),
                             [&](const QAction* action) { return action->shortcut() == pressed; });
}

}  // namespace

TextBox::TextBox(int maxLength, QWidget* parent) : QLineEdit(parent) {
  setMaxLength(maxLength);
  // Text an input method composes would reach the box without passing the
  // key-press hook.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool TextBox::event(QEvent* event) {
  // This is where a line edit claims Ctrl+C, Ctrl+X and Ctrl+A for itself.
  if (event->type() == QEvent::ShortcutOverride && isMenuShortcut(*static_cast<QKeyEvent*>(event), *window())) {
    event->ignore();
    return true;
  }
  return QLineEdit::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  if (auto code = typedCharacter(*event); code && onKeyPress) {
    onKeyPress(*code);
    if (*code == 0) return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace tk
