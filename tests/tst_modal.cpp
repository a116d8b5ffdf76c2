// The limit message as a real modal message box, with its own event loop
// nested inside a roll: what it says, that the color timer goes on ticking
// while it waits, and that the roll carries on where it stopped once OK is
// clicked.
#include "app/conversions.h"
#include "support.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QTimer>

using namespace testing;

namespace {

// Scripted draws and a still clock as in the other window tests, but the
// messages are real message boxes on the screen.
using ModalPlatform = PlatformOf<ScriptedRandom, FixedClock, tk::ModalMessages>;

// What the message box showed, and what went on around it, while it was
// open.
struct WhileOpen {
  bool found = false;
  QString className, title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList cells;
  QString display;
  bool timerTicked = false;
  bool okClicked = false;
};

}  // namespace

class ModalTest : public QObject {
  Q_OBJECT
 private slots:
  void rollThemAllWaitsInTheLimitMessageWhileTheColorsCycle();
};

void ModalTest::rollThemAllWaitsInTheLimitMessageWhileTheColorsCycle() {
  ModalPlatform t;
  frmKestrin3 w(t.platform);
  w.show();
  w.activateWindow();
  QApplication::setActiveWindow(&w);
  QVERIFY(QTest::qWaitForWindowActive(&w));

  w.menuItem("mnuWired")->trigger();
  QCOMPARE(w.Timer1->interval(), 1);
  w.RunningTotal = 32000;
  w.Label2->setCaption(QStringLiteral("32000"));
  t.random.queued.clear();
  t.random.script({0.5f});  // the coin: Tails, 32002

  // Looks for the message box from inside its own event loop, then clicks
  // its OK. Whatever it finds, it closes, so a wrong box cannot hang the run.
  WhileOpen seen;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    poll.stop();
    seen.found = true;
    seen.className = QString::fromLatin1(modal->metaObject()->className());
    seen.cells.clear();
    for (auto* cell : w.Label1) seen.cells << cell->caption();
    seen.display = w.Label2->caption();
    const qsizetype drawsAtOpen = t.random.log.size();
    seen.timerTicked = QTest::qWaitFor([&] { return t.random.log.size() >= drawsAtOpen + 4; }, 2000);

    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
      modal->close();
      return;
    }
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    // Offscreen nothing activates a window that is shown; a desktop would.
    box->activateWindow();
    QApplication::setActiveWindow(box);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok) {
      QTest::mouseClick(ok, Qt::LeftButton);
      seen.okClicked = true;
    }
    if (box->isVisible()) box->close();
  });
  poll.start();

  QTest::mouseClick(w.Command[9], Qt::LeftButton);
  poll.stop();

  QVERIFY(seen.found);
  QCOMPARE(seen.className, QStringLiteral("QMessageBox"));
  QCOMPARE(seen.title, QStringLiteral("kestrin3"));
  QCOMPARE(seen.text, kLimitMessage);
  QCOMPARE(seen.icon, QMessageBox::Warning);
  QVERIFY(seen.okClicked);
  // The coin took the total over the top before any cell was written.
  QCOMPARE(seen.cells, QStringList(8, QString()));
  QCOMPARE(seen.display, QStringLiteral("32002"));
  QVERIFY(seen.timerTicked);

  // After OK the roll went on: the coin's face, then the seven dice
  // counted from the cleared total.
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QCOMPARE(w.Label1[0]->caption(), QStringLiteral("Tails"));
  static const int sides[] = {2, 4, 6, 8, 10, 12, 20, 100};
  int dice = 0;
  for (int i = 1; i < 8; ++i) {
    const QString cell = w.Label1[i]->caption();
    const int value = int(leadingNumber(cell));
    QVERIFY2(value >= 1 && value <= sides[i] && cell == QString::number(value), qPrintable(cell));
    dice += value;
  }
  QCOMPARE(int(w.RunningTotal), dice);
  QCOMPARE(w.Label2->caption(), QString::number(dice));
  QCOMPARE(t.ends, 0);

  w.menuItem("mnuStop")->trigger();
  QCOMPARE(w.Timer1->interval(), 0);
  // The window takes its keys again once it is active.
  w.activateWindow();
  QApplication::setActiveWindow(&w);
  QVERIFY(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_F12);
  QCOMPARE(w.Label1[0]->caption(), QString());
}

QTEST_MAIN(ModalTest)
#include "tst_modal.moc"
