/*
 * Moves the caption's access key from QPushButton to a QShortcut, handles Enter itself and
 * reshapes the caption in the style option.
 */
#include "app/toolkit/button.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QStyleOptionButton>

namespace tk {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAutoDefault(false);
  if (shortcut().isEmpty()) return;
  // Qt's own access key clicks 100 ms late and swallows presses meanwhile.
  accessKey_ = new QShortcut(shortcut(), this, this, &Button::click);
  accessKey_->setAutoRepeat(false);
  // Must follow the QShortcut's construction, which reads the key; left in place, the two would be
  // ambiguous and neither would click.
  setShortcut({});
}

void Button::yieldAccessKeyTo(const QMenuBar& menuBar) {
  if (!accessKey_) return;
  for (const QAction* title : menuBar.actions()) {
    if (QKeySequence::mnemonic(title->text()) == accessKey_->key()) accessKey_->setEnabled(false);
  }
}

void Button::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QPushButton::keyPressEvent(event);
  } else if (!event->isAutoRepeat()) {
    click();
  }
}

void Button::initStyleOption(QStyleOptionButton* option) const {
  QPushButton::initStyleOption(option);
  // Changes only the option's copy, so text() keeps its spaces; "Roll them all" takes three lines.
  if (height() > width()) option->text.replace(u' ', u'\n');
}

}  // namespace tk
