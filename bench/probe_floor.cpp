// The floor: a bare Qt window of the program's size and title with a menu
// bar of the same five menus and nothing else.
#include "bench/probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Morvane v3.1"));
  for (const char* title : {"&Menu", "&Roll", "&Color", "&Totaler controlls", "&Psycho"})
    window.menuBar()->addMenu(QString::fromLatin1(title));
  auto* client = new QWidget;
  client->setFixedSize(337, 327);
  window.setCentralWidget(client);
  bench::FirstPaint probe(window);
  window.show();
  return app.exec();
}
