// The program's start-up exactly as app/main.cpp does it, with the probe.
#include "bench/probe.h"
#include "dice_window/frm_kestrin3.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(tk::kProgramTitle));
  frmKestrin3 window;
  bench::FirstPaint probe(window);
  window.show();
  return app.exec();
}
