// The About box: opened modally from the main window's menu, what it shows,
// how it closes, and that the main window takes no input while it is open
// and is left as it was once it has closed.
#include "about/frm_kestrin3_about.h"
#include "support.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace testing;

namespace {

// What the box looked like while it was open.
struct Seen {
  bool opened = false;
  bool active = false;
  QString className;
  QString title;
  QSize size;
  bool fixedSize = false;
  Qt::WindowFlags flags;
  QString focus;
  QString credits;
  bool wordWrap = false;
  bool creditsTakeFocus = true;
  QString okCaption;
  bool okIsDefault = true;
  QPoint clientTopLeft;  // on the screen
  // The box left of its label, where only the picture shows, and the
  // same part of the picture itself; and one pixel of the box, far from
  // the label and the button, beside the plain window background.
  QImage shownLeftPart, pictureLeftPart;
  QColor shownAt5x190, windowBackground;
  bool closed = false;  // by the way the test chose
};

// Drives the box that the main window opens modally: waits for it inside
// its own event loop, lets the test look and act, then closes it. If the
// test's own way of closing fails, "OK" is clicked after all, so that a
// broken box never hangs the run.
class AboutDriver : public QObject {
 public:
  using Act = std::function<void(frmKestrin3About&)>;

  Seen seen;
  QPointer<frmKestrin3About> box;

  AboutDriver(Act whileOpen, Act close) : whileOpen_(std::move(whileOpen)), close_(std::move(close)) {
    poll_.setInterval(0);
    connect(&poll_, &QTimer::timeout, this, [this] { look(); });
    poll_.start();
  }
  ~AboutDriver() override { poll_.stop(); }

 private:
  void look() {
    auto* about = qobject_cast<frmKestrin3About*>(QApplication::activeModalWidget());
    if (!about) return;
    poll_.stop();
    box = about;
    // The offscreen platform leaves activation to the test, as a desktop
    // activates a window that it shows.
    about->activateWindow();
    QApplication::setActiveWindow(about);
    seen.active = QTest::qWaitForWindowActive(about) && QApplication::activeWindow() == about;
    seen.opened = true;
    seen.className = QString::fromLatin1(about->metaObject()->className());
    seen.title = about->windowTitle();
    seen.size = about->size();
    seen.fixedSize = about->minimumSize() == about->maximumSize();
    seen.flags = about->windowFlags();
    QWidget* focus = QApplication::focusWidget();
    seen.focus = focus ? focus->objectName() + " " + focus->property("text").toString() : QString();
    seen.credits = about->Label1->text();
    seen.wordWrap = about->Label1->wordWrap();
    seen.creditsTakeFocus = about->Label1->focusPolicy() != Qt::NoFocus;
    seen.okCaption = about->Command1->text();
    seen.okIsDefault = about->Command1->isDefault() || about->Command1->autoDefault();
    seen.clientTopLeft = about->mapToGlobal(QPoint(0, 0));
    const QImage shown = about->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect leftPart(0, 0, 150, 198);
    seen.shownLeftPart = shown.copy(leftPart);
    seen.pictureLeftPart =
        QImage(QStringLiteral(":/images/about.png")).convertToFormat(QImage::Format_RGB32).copy(leftPart);
    seen.shownAt5x190 = shown.pixelColor(5, 190);
    seen.windowBackground = about->palette().color(QPalette::Window);
    if (whileOpen_) whileOpen_(*about);
    if (box && box->isVisible()) close_(*about);
    seen.closed = QTest::qWaitFor([this] { return !box || !box->isVisible(); }, 2000);
    if (box && box->isVisible()) box->Command1->click();
  }

  Act whileOpen_, close_;
  QTimer poll_;
};

void clickOk(frmKestrin3About& about) { QTest::mouseClick(about.Command1, Qt::LeftButton); }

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
  for (tk::BackColored* target : std::initializer_list<tk::BackColored*>{
           w.client, w.Label6, w.Label3, w.Label4, w.Check1, w.Label7})
    state << QString::number(target->backColor(), 16);
  state << QStringLiteral("Timer1=%1").arg(w.Timer1->interval());
  return state;
}

}  // namespace

class AboutTest : public QObject {
  Q_OBJECT
 private slots:
  void opensModallyWithItsDesignLook_data();
  void opensModallyWithItsDesignLook();
  void eachOpeningIsAFreshBoxWithOkFocused();
  void mainWindowTakesNoInputWhileOpen();
  void escapeAndEnterDoNotCloseButAltODoes_data();
  void escapeAndEnterDoNotCloseButAltODoes();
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
  AboutDriver driver(nullptr, clickOk);
  if (byShortcut)
    openByCtrlA(f);
  else
    f.w.menuItem("mnuAbout")->trigger();

  const Seen& seen = driver.seen;
  QVERIFY(seen.opened);
  QVERIFY(seen.active);
  QCOMPARE(seen.className, QStringLiteral("frmKestrin3About"));
  QCOMPARE(seen.title, QStringLiteral("About"));
  QCOMPARE(seen.size, QSize(446, 198));
  QVERIFY(seen.fixedSize);
  QCOMPARE(seen.clientTopLeft, QPoint(88, 101));
  // The picture is drawn unscaled from the top-left corner and covers the
  // box: none of the plain background shows.
  QCOMPARE(seen.pictureLeftPart.size(), QSize(150, 198));
  QVERIFY(seen.shownLeftPart == seen.pictureLeftPart);
  QVERIFY2(seen.shownAt5x190 != seen.windowBackground, qPrintable(seen.shownAt5x190.name()));
  QVERIFY(!(seen.flags & Qt::WindowCloseButtonHint));
  QVERIFY(!(seen.flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(seen.flags & Qt::WindowMaximizeButtonHint));
  QVERIFY(!(seen.flags & Qt::WindowSystemMenuHint));
  QCOMPARE(seen.okCaption, QStringLiteral("&OK"));
  QVERIFY(!seen.okIsDefault);
  QCOMPARE(seen.focus, QStringLiteral("Command1 &OK"));
  QVERIFY2(seen.credits.contains(QLatin1String("Morvane")), qPrintable(seen.credits));
  QVERIFY2(seen.credits.contains(QLatin1String("v3.1")), qPrintable(seen.credits));
  QVERIFY2(seen.credits.contains(QLatin1String("Thank god for caffien.")), qPrintable(seen.credits));
  QVERIFY(seen.wordWrap);
  QVERIFY(!seen.creditsTakeFocus);
  QVERIFY(seen.closed);
  // "OK" destroys the box: nothing of it is left behind.
  QVERIFY(driver.box.isNull());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void AboutTest::eachOpeningIsAFreshBoxWithOkFocused() {
  Fixture f;
  // The first box is left with the focus moved away and its text changed:
  // none of that may reach the next one.
  AboutDriver first(
      [](frmKestrin3About& about) {
        about.Command1->clearFocus();
        about.Label1->setText(QStringLiteral("changed"));
      },
      clickOk);
  openByCtrlA(f);
  QVERIFY(first.seen.opened);
  QVERIFY(first.seen.closed);
  QVERIFY(first.box.isNull());

  f.activate();
  AboutDriver second(nullptr, clickOk);
  openByCtrlA(f);
  QVERIFY(second.seen.opened);
  QVERIFY(second.seen.closed);
  QCOMPARE(second.seen.focus, QStringLiteral("Command1 &OK"));
  QCOMPARE(second.seen.credits, first.seen.credits);
  QCOMPARE(second.seen.title, first.seen.title);
  QCOMPARE(second.seen.size, first.seen.size);
}

void AboutTest::mainWindowTakesNoInputWhileOpen() {
  Fixture f;
  int secondBoxes = 0;
  bool stillOpen = false;
  QStringList cellsWhileOpen;
  AboutDriver driver(
      [&](frmKestrin3About& about) {
        // Should a second box come up, it is counted and closed, not left
        // to wait for ever.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
          QWidget* modal = QApplication::activeModalWidget();
          if (modal && modal != &about) {
            ++secondBoxes;
            if (auto* other = qobject_cast<frmKestrin3About*>(modal)) other->Command1->click();
            else modal->close();
          }
        });
        watch.start(0);
        f.t.random.script({0.5f});
        f.press(Qt::Key_A, Qt::ControlModifier);
        f.press(Qt::Key_X, Qt::ControlModifier);
        f.press(Qt::Key_F3);
        // A real click, through the window system, on the d6 button.
        QWindow* window = f.w.windowHandle();
        const QPoint d6 = window->mapFromGlobal(f.w.Command[3]->mapToGlobal(f.w.Command[3]->rect().center()));
        QTest::mouseClick(window, Qt::LeftButton, {}, d6);
        QTest::qWait(20);
        watch.stop();
        stillOpen = about.isVisible() && QApplication::activeModalWidget() == &about;
        cellsWhileOpen = f.cells();
      },
      clickOk);
  openByCtrlA(f);

  QVERIFY(driver.seen.opened);
  QVERIFY(stillOpen);
  QCOMPARE(secondBoxes, 0);
  QCOMPARE(f.t.ends, 0);
  QCOMPARE(cellsWhileOpen, QStringList(8, QString()));
  QCOMPARE(f.t.random.log, QStringList());
  QCOMPARE(f.display(), QString());

  // The same click reaches the window once the box has gone.
  f.activate();
  QWindow* window = f.w.windowHandle();
  const QPoint d6 = window->mapFromGlobal(f.w.Command[3]->mapToGlobal(f.w.Command[3]->rect().center()));
  QTest::mouseClick(window, Qt::LeftButton, {}, d6);
  QCOMPARE(f.cell(2), QStringLiteral("4"));
  QCOMPARE(f.t.random.log, QStringList({"reseed", "draw"}));
}

void AboutTest::escapeAndEnterDoNotCloseButAltODoes_data() {
  // "OK" is neither the cancel button nor the default one.
  QTest::addColumn<int>("key");
  QTest::newRow("Escape") << int(Qt::Key_Escape);
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void AboutTest::escapeAndEnterDoNotCloseButAltODoes() {
  QFETCH(int, key);
  Fixture f;
  bool openAfterKey = false;
  AboutDriver driver(
      [&](frmKestrin3About& about) {
        // To the focused "OK", from where an unused key goes on to the box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTest::qWait(20);
        openAfterKey = about.isVisible();
      },
      [](frmKestrin3About& about) { QTest::keyClick(&about, Qt::Key_O, Qt::AltModifier); });
  openByCtrlA(f);
  QVERIFY(driver.seen.opened);
  QCOMPARE(driver.seen.focus, QStringLiteral("Command1 &OK"));
  QVERIFY(openAfterKey);
  QVERIFY(driver.seen.closed);
  QVERIFY(driver.box.isNull());
}

void AboutTest::closingLeavesTheMainWindowAsItWas() {
  Fixture f;
  f.t.random.script({0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f});
  f.press(Qt::Key_F9);
  QTest::keyClicks(f.w.Text1, QStringLiteral("7"));
  f.press(Qt::Key_F4, Qt::ControlModifier);  // Blue
  f.w.mnuOff->trigger();
  f.w.menuItem("mnudead")->trigger();  // far too slow to tick during the test
  const QStringList before = mainWindowState(f.w);
  f.t.random.log.clear();

  AboutDriver driver(nullptr, clickOk);
  openByCtrlA(f);
  QVERIFY(driver.seen.opened);
  QVERIFY(driver.seen.closed);
  QCOMPARE(mainWindowState(f.w), before);
  QCOMPARE(f.t.random.log, QStringList());
  QVERIFY(f.t.messages.prompts.isEmpty());
  f.w.menuItem("mnuStop")->trigger();
}

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
