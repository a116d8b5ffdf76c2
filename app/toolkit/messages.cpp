/*
 * Builds the message box on the stack and runs it until it is dismissed.
 */
#include "app/toolkit/messages.h"

#include <QMessageBox>

namespace tk {

void ModalMessages::exclaim(QWidget* owner, const QString& prompt) {
  QMessageBox box(QMessageBox::Warning, kProgramTitle, prompt, QMessageBox::Ok, owner);
  box.exec();
}

}  // namespace tk
