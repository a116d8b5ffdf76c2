#include "about/frm_kestrin3_about.h"

#include "app/toolkit.h"
#include "dice_window/frm_kestrin3.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>

namespace {
constexpr int kClientLeft = 1320, kClientTop = 1515;  // twips, on the screen
constexpr int kClientWidth = 6690, kClientHeight = 2970;
}  // namespace

frmKestrin3About::frmKestrin3About(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      picture_(QStringLiteral(":/images/about.png")) {
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(tk::pixels(kClientWidth), tk::pixels(kClientHeight));
  setGeometry(tk::pixels(kClientLeft), tk::pixels(kClientTop), width(), height());

  Label1 = new QLabel(QStringLiteral("Morvane v3.1\n"
                                     "A coin, seven dice and a running total, in colors of your choosing.\n"
                                     "Thank god for caffien."),
                      this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  tk::useBlackInk(*Label1);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setFocusPolicy(Qt::NoFocus);
  Label1->setGeometry(tk::twipsRect(2280, 960, 4335, 975));

  Command1 = new tk::Button(QStringLiteral("&OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(tk::twipsRect(5520, 2400, 1095, 495));
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  Command1->setFocus();
  tk::fitFont(*this);
}

void frmKestrin3About::Command1_Click() { accept(); }

void frmKestrin3About::paintEvent(QPaintEvent* event) {
  // Unscaled from the top-left corner, clipped to the window.
  QPainter painter(this);
  painter.setClipRect(event->rect());
  painter.drawPixmap(0, 0, picture_);
}

void frmKestrin3About::keyPressEvent(QKeyEvent* event) {
  // "OK" is no cancel button: Escape does not close the box.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void frmKestrin3::mnuAbout_Click() {
  frmKestrin3About about(this);
  about.exec();
}
