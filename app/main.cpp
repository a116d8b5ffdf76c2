// Starts the program: its one start-up window, then the event loop until
// Exit ends the process.
#include "dice_window/frm_kestrin3.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(tk::kProgramTitle));
  frmKestrin3 window;
  window.show();
  return app.exec();
}
