/*
 * Lays out a dialog in twips, with a label and a button over a picture that the dialog paints
 * itself. The constructor does all the setup; a click on the button then ends the dialog through
 * accept, and key presses pass a filter before QDialog sees them.
 */
#include "about/frm_kestrin3_about.h"

#include "app/toolkit/button.h"
#include "app/toolkit/color.h"
#include "app/toolkit/twips.h"
#include "app/toolkit/window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

frmKestrin3About::frmKestrin3About(QWidget* parent)
    : QDialog(parent, Qt::Dialog | tk::kBareTitleBar), picture_(QStringLiteral(":/images/about.png")) {
  setWindowTitle(QStringLiteral("About"));
  // At 15 twips to a pixel this is 446 by 198 pixels, which the next call freezes.
  setGeometry(tk::twipsRect(1320, 1515, 6690, 2970));
  setFixedSize(size());

  Label1 = new QLabel(QStringLiteral("Morvane v3.1\n"
                                     "A coin, seven dice and a running total, in colors of your choosing.\n"
                                     "Thank god for caffien."),
                      this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  tk::useBlackInk(*Label1);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setGeometry(tk::twipsRect(2280, 960, 4335, 975));

  Command1 = new tk::Button(QStringLiteral("&OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(tk::twipsRect(5520, 2400, 1095, 495));
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  Command1->setFocus();

  // Comes last because it measures the captions against the sizes of the children that exist by
  // now.
  tk::fitFont(*this);
}

void frmKestrin3About::paintEvent(QPaintEvent*) {
  // Unscaled from the top-left corner; the window clips it.
  QPainter(this).drawPixmap(0, 0, picture_);
}

void frmKestrin3About::keyPressEvent(QKeyEvent* event) {
  // "OK" is no cancel button: Escape does not close the box.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}
