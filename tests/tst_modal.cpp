// The limit message as a real modal message box, with its own event loop
// nested inside a roll: what it says, that the color timer goes on ticking
// while it waits, and that the roll carries on where it stopped once OK is
// clicked.
#include "app/conversions.h"
#include "support.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>

using namespace testing;

namespace {

// Scripted draws and a still clock as in the other window tests, but the
// messages are real message boxes on the screen.
using ModalPlatform = PlatformOf<ScriptedRandom, FixedClock, tk::ModalMessages>;

}  // namespace

class ModalTest : public QObject {
  Q_OBJECT
 private slots:
  void rollThemAllWaitsInTheLimitMessageWhileTheColorsCycle();
};

void ModalTest::rollThemAllWaitsInTheLimitMessageWhileTheColorsCycle() {
  FixtureOn<ModalPlatform> f;
  f.choose("mnuWired");
  f.setTotal(32000);
  f.t.random.script({0.5f});  // the coin: Tails, 32002

  f.t.modals.expect([&](QDialog& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    QVERIFY(box);
    QCOMPARE(QApplication::activeModalWidget(), box);
    QCOMPARE(box->windowTitle(), QStringLiteral("kestrin3"));
    QCOMPARE(box->text(), kLimitMessage);
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->standardButtons(), QMessageBox::Ok);
    // The coin took the total over the top before any cell was written.
    QCOMPARE(f.cells(), QStringList(8, QString()));
    QCOMPARE(f.display(), QStringLiteral("32002"));
    const qsizetype drawsAtOpen = f.t.random.log.size();
    QTRY_VERIFY(f.t.random.log.size() >= drawsAtOpen + 4);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  f.click(9);

  // After OK the roll went on: the coin's face, then the seven dice
  // counted from the cleared total.
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QCOMPARE(f.w.Label1[0]->caption(), QStringLiteral("Tails"));
  static const int sides[] = {2, 4, 6, 8, 10, 12, 20, 100};
  int dice = 0;
  for (int i = 1; i < 8; ++i) {
    const QString cell = f.w.Label1[i]->caption();
    const int value = int(leadingNumber(cell));
    QVERIFY2(value >= 1 && value <= sides[i] && cell == QString::number(value), qPrintable(cell));
    dice += value;
  }
  QCOMPARE(int(f.w.RunningTotal), dice);
  QCOMPARE(f.w.Label2->caption(), QString::number(dice));
  QCOMPARE(f.t.ends, 0);

  f.choose("mnuStop");
  QCOMPARE(f.w.Timer1->interval(), 0);
  // The window takes its keys again once it is active.
  f.activate();
  f.press(Qt::Key_F12);
  QCOMPARE(f.w.Label1[0]->caption(), QString());
}

QTEST_MAIN(ModalTest)
#include "tst_modal.moc"
