// The About box: opened modally from the main window's menu, what it shows,
// how it closes, and that the main window takes no input while it is open
// and is left as it was once it has closed.
#include "about/frm_kestrin3_about.h"
#include "screen.h"
#include "support.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <functional>

using namespace testing;

namespace {

using Act = std::function<void(frmKestrin3About&)>;

void clickOk(frmKestrin3About& about) { QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {}, QPoint(404, 176)); }

// The next modal box must be the About box: the test looks at it and closes it.
void expectAbout(Fixture& f, Act whileOpen, Act close = clickOk) {
  f.t.modals.expect([=](QDialog& box) {
    auto* about = qobject_cast<frmKestrin3About*>(&box);
    QVERIFY(about);
    if (whileOpen) whileOpen(*about);
    close(*about);
  });
}

void openByCtrlA(Fixture& f) { f.press(Qt::Key_A, Qt::ControlModifier); }

// The main window as the About box must leave it.
QStringList mainWindowState(frmKestrin3& w) {
  QStringList state;
  for (auto* cell : w.Label1) state << cell->caption();
  state << w.Label2->caption() << w.Label5->caption() << w.Text1->text();
  state << QStringLiteral("RunningTotal=%1").arg(w.RunningTotal);
  state << QStringLiteral("Label2 hidden=%1").arg(w.Label2->isHidden());
  state << QStringLiteral("Check1=%1").arg(w.Check1->value());
  state << QStringLiteral("mnuOn=%1 mnuOff=%2").arg(w.mnuOn->isEnabled()).arg(w.mnuOff->isEnabled());
  for (tk::Color color : targetColorsOf(w)) state << QString::number(color, 16);
  state << QStringLiteral("Timer1=%1").arg(w.Timer1->interval());
  return state;
}

}  // namespace

class AboutTest : public QObject {
  Q_OBJECT
 private slots:
  void opensModallyWithItsDesignLook_data();
  void opensModallyWithItsDesignLook();
  void creditsAreWholeAndBlackOnAnyDesktop_data();
  void creditsAreWholeAndBlackOnAnyDesktop();
  void eachOpeningIsAFreshBoxWithOkFocused();
  void mainWindowTakesNoInputWhileOpen();
  void escapeDoesNotCloseButTheKeysOfOkDo_data();
  void escapeDoesNotCloseButTheKeysOfOkDo();
  void closingLeavesTheMainWindowAsItWas();
};

void AboutTest::opensModallyWithItsDesignLook_data() {
  QTest::addColumn<bool>("byShortcut");
  QTest::newRow("Ctrl+A") << true;
  QTest::newRow("menu About") << false;
}

void AboutTest::opensModallyWithItsDesignLook() {
  QFETCH(bool, byShortcut);
  Fixture f;
  QPointer<frmKestrin3About> box;
  expectAbout(f, [&](frmKestrin3About& about) {
    box = &about;
    QCOMPARE(QApplication::activeModalWidget(), &about);
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.size(), QSize(446, 198));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QCOMPARE(about.mapToGlobal(QPoint(0, 0)), QPoint(88, 101));
    QVERIFY(
        !(about.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));

    // Left of the credits only the picture shows, unscaled from the corner.
    const QImage picture = QImage(QStringLiteral(":/images/about.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(640, 480));
    const QRect leftPart(0, 0, 150, 198);
    QTRY_COMPARE(onScreen(&about).copy(leftPart), picture.copy(leftPart));

    QCOMPARE(about.Command1->text(), QStringLiteral("&OK"));
    QCOMPARE(about.Command1->geometry(), QRect(368, 160, 73, 33));
    QVERIFY(!about.Command1->isDefault() && !about.Command1->autoDefault());
    QCOMPARE(QApplication::focusWidget(), about.Command1);

    QCOMPARE(about.Label1->geometry(), QRect(152, 64, 289, 65));
    for (const char* words : {"Morvane", "v3.1", "Thank god for caffien."}) {
      QVERIFY2(about.Label1->text().contains(QLatin1String(words)), words);
    }
    QVERIFY(about.Label1->wordWrap());
    QCOMPARE(about.Label1->focusPolicy(), Qt::NoFocus);
  });
  if (byShortcut)
    openByCtrlA(f);
  else
    f.choose("mnuAbout");

  // "OK" destroys the box: nothing of it is left behind.
  QVERIFY(box.isNull());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void AboutTest::creditsAreWholeAndBlackOnAnyDesktop_data() {
  QTest::addColumn<int>("points");
  QTest::addColumn<bool>("dark");
  QTest::newRow("11 pt") << 11 << false;
  QTest::newRow("14 pt") << 14 << false;
  QTest::newRow("dark theme") << 9 << true;
}

void AboutTest::creditsAreWholeAndBlackOnAnyDesktop() {
  QFETCH(int, points);
  QFETCH(bool, dark);
  Desktop desktop;
  desktop.useFont(QFont(QStringLiteral("DejaVu Sans"), points));
  if (dark) desktop.useDarkColors();
  Fixture f;
  expectAbout(f, [&](frmKestrin3About& about) {
    const QLabel* credits = about.Label1;
    QTRY_VERIFY(inkIn(onScreen(credits)) > 100);
    QVERIFY(credits->heightForWidth(credits->width()) <= credits->height());
    QCOMPARE(credits->font(), f.w.Label6->font());
  });
  openByCtrlA(f);
}

void AboutTest::eachOpeningIsAFreshBoxWithOkFocused() {
  Fixture f;
  // The first box is left with the focus moved away and its text changed:
  // none of that may reach the next one.
  QString credits;
  expectAbout(f, [&](frmKestrin3About& about) {
    credits = about.Label1->text();
    about.Command1->clearFocus();
    about.Label1->setText(QStringLiteral("changed"));
  });
  openByCtrlA(f);

  f.activate();
  expectAbout(f, [&](frmKestrin3About& about) {
    QCOMPARE(QApplication::focusWidget(), about.Command1);
    QCOMPARE(about.Label1->text(), credits);
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.size(), QSize(446, 198));
  });
  openByCtrlA(f);
}

void AboutTest::mainWindowTakesNoInputWhileOpen() {
  Fixture f;
  f.t.random.script({0.5f});
  expectAbout(f, [&](frmKestrin3About& about) {
    f.press(Qt::Key_A, Qt::ControlModifier);  // a second box would be unexpected
    f.press(Qt::Key_X, Qt::ControlModifier);
    f.press(Qt::Key_X, Qt::AltModifier);
    f.press(Qt::Key_F3);
    f.clickOnScreen(f.button(3));
    QVERIFY(about.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), &about);
  });
  openByCtrlA(f);

  QCOMPARE(f.t.ends, 0);
  QCOMPARE(f.cells(), QStringList(8, QString()));
  QCOMPARE(f.t.random.log, QStringList());
  QCOMPARE(f.display(), QString());

  // The same click reaches the window once the box has gone.
  f.activate();
  f.clickOnScreen(f.button(3));
  QCOMPARE(f.cell(2), QStringLiteral("4"));
  QCOMPARE(f.t.random.log, QStringList({"reseed", "draw"}));
}

void AboutTest::escapeDoesNotCloseButTheKeysOfOkDo_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifier");
  QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier);
  QTest::newRow("Space") << int(Qt::Key_Space) << 0;
  QTest::newRow("Return") << int(Qt::Key_Return) << 0;
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void AboutTest::escapeDoesNotCloseButTheKeysOfOkDo() {
  QFETCH(int, key);
  QFETCH(int, modifier);
  Fixture f;
  expectAbout(
      f,
      [](frmKestrin3About& about) {
        // To the focused "OK", from where an unused key goes on to the box.
        QTest::keyClick(about.Command1, Qt::Key_Escape);
        QVERIFY(about.isVisible());
      },
      [&](frmKestrin3About& about) {
        QTest::keyClick(about.Command1, Qt::Key(key), Qt::KeyboardModifier(modifier));
        QVERIFY(!about.isVisible());
      });
  openByCtrlA(f);
}

void AboutTest::closingLeavesTheMainWindowAsItWas() {
  Fixture f;
  f.t.random.script({0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f});
  f.press(Qt::Key_F9);
  QTest::keyClicks(f.w.Text1, QStringLiteral("7"));
  f.press(Qt::Key_F4, Qt::ControlModifier);  // Blue
  f.w.mnuOff->trigger();
  f.choose("mnudead");  // far too slow to tick during the test
  const QStringList before = mainWindowState(f.w);
  f.t.random.log.clear();

  expectAbout(f, nullptr);
  openByCtrlA(f);
  QCOMPARE(mainWindowState(f.w), before);
  QCOMPARE(f.t.random.log, QStringList());
  QVERIFY(f.t.messages.prompts.isEmpty());
  f.choose("mnuStop");
}

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
