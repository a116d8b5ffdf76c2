#pragma once
// The About box: a picture, a short credits text and "OK". It is made anew
// each time it is shown, shown modally, and destroyed by "OK"; it holds no
// state and knows nothing of the window that opens it.
#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

class frmKestrin3About : public QDialog {
  Q_OBJECT
 public:
  explicit frmKestrin3About(QWidget* parent);

  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPixmap picture_;
};
