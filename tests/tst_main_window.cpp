// The main window as its user meets it: its frame and start state, every
// control where the layout puts it, the menus, the keyboard, Exit. The
// layout's own tables are checked against the built window, and every
// control and every menu against values written out here, so that a slip
// in the tables themselves shows too.
#include "dice_window/layout.h"
#include "screen.h"
#include "support.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace testing;

namespace {

// What a key sends while it is held down.
void repeatKey(QWidget* focused, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The first true makes this a key press and the last one marks it as an automatic repeat. No
  // release follows, as with a key that is still down.
  QTest::simulateEvent(focused, true, key, modifiers, QString(), true);
}

}  // namespace

// Each test opens a fresh window through its own Fixture and works it with keys, clicks and menu
// choices. The layout is checked twice on purpose: once against the tables the window is built
// from, and once against numbers and texts written out in the "_data" slots, so that a wrong table
// entry cannot confirm itself.
class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void startsBlankWithFocusOnCoin();
  void frameIsFixedWithoutControlBox();
  void controlsStandWhereTheLayoutPutsThem();
  void controlsShowTheirCaptionsAtTheirPlaces_data();
  void controlsShowTheirCaptionsAtTheirPlaces();
  void everyOneLineCaptionFits_data();
  void everyOneLineCaptionFits();
  void tabCyclesInTabIndexOrder();
  void screenReadersReadWhatUsersSee();
  void menusCarryCaptionsShortcutsAndStates();
  void menuReadsAsItsUserSeesIt_data();
  void menuReadsAsItsUserSeesIt();
  void functionKeysRollTheirDice_data();
  void functionKeysRollTheirDice();
  void f10RunsNothing();
  void exitEndsFromButtonAltXAndCtrlX();
  void ctrlCInTheSidesBoxIsTheCustomRoll();
  void accessKeyOpensItsMenuEveryTime_data();
  void accessKeyOpensItsMenuEveryTime();
  void accessKeyClicksAtOnceAndOncePerPress();
  void enterClicksTheFocusedButtonOnly_data();
  void enterClicksTheFocusedButtonOnly();
};

void MainWindowTest::startsBlankWithFocusOnCoin() {
  Fixture f;
  QCOMPARE(QApplication::focusWidget(), f.button(1));
  QCOMPARE(f.cells(), QStringList(8, QString()));
  QCOMPARE(f.display(), QString());
  QCOMPARE(f.w.Label5->caption(), QString());
  QCOMPARE(f.w.Text1->text(), QString());
  QCOMPARE(f.w.windowTitle(), QStringLiteral("Morvane v3.1"));
  // The timer starts without an interval; the Exit test below sets one to get the colors cycling.
  QCOMPARE(f.w.Timer1->interval(), 0);
}

void MainWindowTest::frameIsFixedWithoutControlBox() {
  Fixture f;
  const Qt::WindowFlags flags = f.w.windowFlags();
  QVERIFY(!(flags & Qt::WindowCloseButtonHint));
  QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QVERIFY(!(flags & Qt::WindowSystemMenuHint));
  // This is the area inside the frame and below the menu bar, in pixels; the size of the whole
  // window depends on the desktop.
  QCOMPARE(f.w.client->size(), QSize(337, 327));
  // Equal smallest and largest sizes are what keep the user from resizing the window.
  QCOMPARE(f.w.minimumSize(), f.w.maximumSize());
  // Measures where the client area lands on the screen, not the corner of the frame, whose
  // thickness can differ between desktops.
  QCOMPARE(f.w.client->mapToGlobal(QPoint(0, 0)), QPoint(88, 114));
  QCOMPARE(tk::toQColor(f.w.client->backColor()), QColor(128, 128, 128));
  const auto iconSizes = f.w.windowIcon().availableSizes();
  QVERIFY(iconSizes.contains(QSize(16, 16)));
  QVERIFY(iconSizes.contains(QSize(32, 32)));
}

void MainWindowTest::controlsStandWhereTheLayoutPutsThem() {
  Fixture f;
  // Goes from the table to the window, looking up each control by its object name. A row without a
  // widget fails with that name instead of crashing on the null pointer that findChild returns.
  for (const auto& row : layout::kControls) {
    const QString name = row.name;
    auto* widget = f.w.client->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    // The table is in twips, 15 to the pixel, so both sides are compared in pixels.
    QCOMPARE(widget->geometry(), tk::twipsRect(row.left, row.top, row.width, row.height));
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) QCOMPARE(button->text(), QString(row.caption));
    if (auto* label = qobject_cast<tk::Label*>(widget)) {
      QCOMPARE(label->caption(), QString(row.caption));
      // The color is wrapped in an optional to match the table's column, so a label whose row
      // gives no color fails here.
      QCOMPARE(std::optional(label->backColor()), row.back);
    }
  }
  // The loop does not look at the check box's color or the text box's length limit, so they are
  // checked by hand.
  QCOMPARE(f.w.Check1->backColor(), kGrey);
  // Three characters make 999 the largest custom die.
  QCOMPARE(f.w.Text1->maxLength(), 3);
}

void MainWindowTest::controlsShowTheirCaptionsAtTheirPlaces_data() {
  // Places in pixels: the layout's twips over 15.
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QRect>("place");
  // The row's tag is the control's object name, which the test reads back to find the widget;
  // changing a tag changes which control is checked. The first six cells stand 56 pixels apart,
  // each right above the button of its die.
  QTest::newRow("Label1(0)") << "" << QRect(8, 8, 41, 17);
  QTest::newRow("Label1(1)") << "" << QRect(64, 8, 41, 17);
  QTest::newRow("Label1(2)") << "" << QRect(120, 8, 41, 17);
  QTest::newRow("Label1(3)") << "" << QRect(176, 8, 41, 17);
  QTest::newRow("Label1(4)") << "" << QRect(232, 8, 41, 17);
  QTest::newRow("Label1(5)") << "" << QRect(288, 8, 41, 17);
  QTest::newRow("Command1") << "Coin" << QRect(8, 40, 41, 17);
  QTest::newRow("Command2") << "d4" << QRect(64, 40, 41, 17);
  QTest::newRow("Command3") << "d6" << QRect(120, 40, 41, 17);
  QTest::newRow("Command4") << "d8" << QRect(176, 40, 41, 17);
  QTest::newRow("Command5") << "d10" << QRect(232, 40, 41, 17);
  QTest::newRow("Command6") << "d12" << QRect(288, 40, 41, 17);
  // Cells 6 and 7 start a second line, above the d20 and d100 buttons.
  QTest::newRow("Label1(6)") << "" << QRect(8, 72, 41, 17);
  QTest::newRow("Label1(7)") << "" << QRect(64, 72, 41, 17);
  QTest::newRow("Command7") << "d20" << QRect(8, 104, 41, 17);
  QTest::newRow("Command8") << "d100" << QRect(64, 104, 41, 17);
  // Captions are compared with their "&", so a lost or moved access key fails the row as well.
  QTest::newRow("Command9") << "&Roll them all" << QRect(120, 72, 41, 49);
  QTest::newRow("Command10") << "???" << QRect(176, 72, 41, 49);
  QTest::newRow("Command11") << "&Clear cells" << QRect(232, 72, 41, 49);
  QTest::newRow("Command12") << "E&xit" << QRect(288, 72, 41, 49);
  QTest::newRow("Label6") << "CUSTOM DICE" << QRect(128, 136, 81, 17);
  // The leading blanks belong to the caption.
  QTest::newRow("Label3") << "  Number of sides" << QRect(8, 152, 89, 17);
  QTest::newRow("Label4") << "          Result" << QRect(232, 152, 97, 17);
  QTest::newRow("Text1") << "" << QRect(8, 176, 89, 19);
  QTest::newRow("Command13") << "R&oll custom dice" << QRect(112, 176, 105, 17);
  QTest::newRow("Label5") << "" << QRect(232, 176, 97, 17);
  QTest::newRow("Label2") << "" << QRect(8, 208, 105, 17);
  QTest::newRow("Check1") << "Enabled" << QRect(128, 208, 65, 17);
  QTest::newRow("Label7") << "TOTALER CONTROLS" << QRect(216, 208, 113, 17);
  QTest::newRow("Command14") << "Clear &totaler" << QRect(8, 232, 49, 89);
  // Neighbors in this block overlap by one pixel and so share an edge: this button spans 72 to 88
  // and the next column starts at 88; downwards it spans 240 to 264 and "+2" starts at 264.
  QTest::newRow("Command15") << "+1" << QRect(72, 240, 17, 25);
  QTest::newRow("Command16") << "+2" << QRect(72, 264, 17, 25);
  QTest::newRow("Command17") << "+3" << QRect(72, 288, 17, 25);
  QTest::newRow("Command18") << "+4" << QRect(88, 240, 25, 25);
  QTest::newRow("Command19") << "+5" << QRect(88, 264, 25, 25);
  QTest::newRow("Command20") << "+6" << QRect(88, 288, 25, 25);
  QTest::newRow("Command21") << "+7" << QRect(112, 240, 33, 25);
  QTest::newRow("Command22") << "+8" << QRect(112, 264, 33, 25);
  QTest::newRow("Command23") << "+9" << QRect(112, 288, 33, 25);
  QTest::newRow("Command24") << "+10" << QRect(144, 240, 41, 25);
  QTest::newRow("Command25") << "+11" << QRect(144, 264, 41, 25);
  QTest::newRow("Command26") << "+12" << QRect(144, 288, 41, 25);
  // The minus block mirrors the plus block: its columns are 41, 33, 25 and 17 pixels wide from
  // left to right, where the plus block has 17, 25, 33 and 41.
  QTest::newRow("Command27") << "-10" << QRect(216, 240, 41, 25);
  QTest::newRow("Command28") << "-11" << QRect(216, 264, 41, 25);
  QTest::newRow("Command29") << "-12" << QRect(216, 288, 41, 25);
  QTest::newRow("Command30") << "-7" << QRect(256, 240, 33, 25);
  QTest::newRow("Command31") << "-8" << QRect(256, 264, 33, 25);
  QTest::newRow("Command32") << "-9" << QRect(256, 288, 33, 25);
  QTest::newRow("Command33") << "-4" << QRect(288, 240, 25, 25);
  QTest::newRow("Command34") << "-5" << QRect(288, 264, 25, 25);
  QTest::newRow("Command35") << "-6" << QRect(288, 288, 25, 25);
  QTest::newRow("Command36") << "-1" << QRect(312, 240, 17, 25);
  QTest::newRow("Command37") << "-2" << QRect(312, 264, 17, 25);
  QTest::newRow("Command38") << "-3" << QRect(312, 288, 17, 25);
}

void MainWindowTest::controlsShowTheirCaptionsAtTheirPlaces() {
  QFETCH(QString, caption);
  QFETCH(QRect, place);
  Fixture f;
  // The tag stands in for a name column, so each row carries just a caption and a place.
  const QString name = QString::fromLatin1(QTest::currentDataTag());
  auto* widget = f.w.client->findChild<QWidget*>(name);
  QVERIFY2(widget, qPrintable(name));
  QCOMPARE(widget->geometry(), place);
  QString shown;
  // The text is read in a different way for each kind of control. A control of another kind fails
  // here instead of passing with an empty text.
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    shown = button->text();
  else if (auto* label = qobject_cast<tk::Label*>(widget))
    shown = label->caption();
  else if (auto* box = qobject_cast<QLineEdit*>(widget))
    shown = box->text();
  else
    QFAIL(qPrintable(name + " is no button, label or text box"));
  QCOMPARE(shown, caption);
}

void MainWindowTest::everyOneLineCaptionFits_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<bool>("bold");
  QTest::newRow("the desktop's font") << QApplication::font().family() << false;
  // A wide bold face makes the test depend on the window fitting its font to the controls, not on
  // the desktop's font happening to be narrow.
  QTest::newRow("a font too wide at the usual size") << "DejaVu Sans" << true;
}

void MainWindowTest::everyOneLineCaptionFits() {
  QFETCH(QString, family);
  QFETCH(bool, bold);
  Desktop desktop;
  // Must come before the Fixture, so that the window is built with this font already in place.
  desktop.useFont(QFont(family, 14, bold ? QFont::Bold : QFont::Normal));
  Fixture f;
  for (auto* label : f.w.client->findChildren<tk::Label*>()) {
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->caption()) <= label->width(), qPrintable(label->caption()));
  }
  // These are the buttons 17 pixels high, which have room for a single line.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 13}) {
    auto* button = f.button(n);
    // The "&" only marks the access key and is not drawn, so it must not count towards the width.
    const QString caption = button->text().remove(QLatin1Char('&'));
    QVERIFY2(button->fontMetrics().horizontalAdvance(caption) < button->width(), qPrintable(caption));
  }
}

void MainWindowTest::tabCyclesInTabIndexOrder() {
  Fixture f;
  QList<QWidget*> expected;
  // The order is not simply by number: 14 comes before 13, and the text box and the check box
  // stand between 13 and 15.
  for (int n = 1; n <= 12; ++n) expected << f.button(n);
  expected << f.button(14) << f.button(13) << f.w.Text1 << f.w.Check1;
  for (int n = 15; n <= 38; ++n) expected << f.button(n);
  // The first button again, to show that Tab wraps around after the last control.
  expected << f.button(1);

  // Starts at 1 because the window opens with the focus on expected[0], the coin button. Every key
  // goes to whatever has the focus, so each step relies on the one before it.
  for (int i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), expected[i]);
  }
  // The focus is back on the coin button, so one step backwards has to wrap to the last control,
  // button 38.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), f.button(38));
}

void MainWindowTest::screenReadersReadWhatUsersSee() {
  Fixture f;
  // A draw of 0 makes the d6 show 1, which is the text expected from its cell further down.
  f.t.random.script({0.0f});
  f.click(3);
  auto name = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
  auto role = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->role(); };
  // The spoken name leaves out the "&" of the caption.
  QCOMPARE(name(f.button(9)), QStringLiteral("Roll them all"));
  QCOMPARE(role(f.button(9)), QAccessible::Button);
  QCOMPARE(name(f.button(14)), QStringLiteral("Clear totaler"));
  // A cell has no fixed name: what is read out is the value it shows at the moment.
  QCOMPARE(name(f.w.Label1[2]), QStringLiteral("1"));
  QCOMPARE(role(f.w.Label1[2]), QAccessible::StaticText);
  QCOMPARE(name(f.w.Check1), QStringLiteral("Enabled"));
  QCOMPARE(role(f.w.Check1), QAccessible::CheckBox);
  // The totaler is on from the start, and the box must report that as its state, not only show it.
  QVERIFY(QAccessible::queryAccessibleInterface(f.w.Check1)->state().checked);
  QCOMPARE(role(f.w.Text1), QAccessible::EditableText);
}

void MainWindowTest::menusCarryCaptionsShortcutsAndStates() {
  Fixture f;
  const auto menus = f.w.menuBar()->actions();
  // The counts are compared first, so that the indexes below stay within both the table and the
  // menus.
  QCOMPARE(menus.size(), int(layout::kMenus.size()));
  for (int m = 0; m < menus.size(); ++m) {
    const auto& row = layout::kMenus[m];
    QCOMPARE(menus[m]->text(), QString(row.caption));
    const auto items = menus[m]->menu()->actions();
    QCOMPARE(items.size(), int(row.items.size()));
    for (int i = 0; i < items.size(); ++i) {
      const auto& item = row.items[i];
      // The table writes a separator as the caption "-". A separator has no caption or shortcut to
      // compare, so the loop skips the rest for it.
      QCOMPARE(items[i]->isSeparator(), QString(item.caption) == "-");
      if (items[i]->isSeparator()) continue;
      QCOMPARE(items[i]->text(), QString(item.caption));
      QCOMPARE(items[i]->shortcut(), QKeySequence(QString(item.shortcut)));
    }
  }
  // After start-up the totaler is on: only "Off" can be chosen.
  QVERIFY(!f.w.mnuOn->isEnabled());
  QVERIFY(f.w.mnuOff->isEnabled());
  // Two shortcuts are also checked by menu name against fixed keys, since the loop above compares
  // only with the table.
  QCOMPARE(f.menuItem("mnuCustom")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  QCOMPARE(f.menuItem("mnuRandom")->shortcut(), QKeySequence(Qt::Key_F11));
}

void MainWindowTest::menuReadsAsItsUserSeesIt_data() {
  // Each menu as one line: its title, then its items with their shortcuts,
  // separators as "-", and a note on every item not in its plain state.
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("expected");
  QTest::newRow("Menu") << 0 << "&Menu: E&xit [Ctrl+X] | - | &About [Ctrl+A]";
  // The keys go from F9 straight to F11; f10RunsNothing checks the gap.
  QTest::newRow("Roll") << 1
                        << "&Roll: coin [F1] | d4 [F2] | d6 [F3] | d8 [F4] | d10 [F5] | d12 [F6] | d20 [F7] | "
                           "d100 [F8] | Roll them all [F9] | ????? [F11] | Clear cells [F12] | - | Custom [Ctrl+C]";
  QTest::newRow("Color") << 2
                         << "&Color: White [Ctrl+F1] | Red [Ctrl+F2] | Green [Ctrl+F3] | Blue [Ctrl+F4] | "
                            "Yellow [Ctrl+F5] | Orange [Ctrl+F6] | Purple [Ctrl+F7] | Grey [Ctrl+F8] | - | "
                            "Random [Ctrl+F9]";
  // The totaler is switched on while the window loads: "On" is disabled.
  QTest::newRow("Totaler controlls")
      << 3 << "&Totaler controlls: O&n [Ctrl+N] (disabled) | O&ff [Ctrl+F] | - | &Clear totaler [Ctrl+T]";
  // No item in this menu has a shortcut, so none is listed in brackets.
  QTest::newRow("Psycho") << 4 << "&Psycho: Stop | - | WiReD | Tazmanian Devil | Too Much Sugar | Drowsy | Eventual";
}

void MainWindowTest::menuReadsAsItsUserSeesIt() {
  QFETCH(int, index);
  QFETCH(QString, expected);
  Fixture f;
  const auto menus = f.w.menuBar()->actions();
  QCOMPARE(menus.size(), 5);
  QAction* title = menus[index];
  // Menu titles open by their access keys alone; a shortcut on one would not appear in the line
  // built below.
  QVERIFY(title->shortcuts().isEmpty());
  QStringList items;
  for (QAction* item : title->menu()->actions()) {
    if (item->isSeparator()) {
      // Any text on a separator is added to the "-", so it spoils the comparison instead of being
      // passed over.
      items << "-" + item->text();  // a separator's text would show beside its line
      continue;
    }
    QString text = item->text();
    // Lists all shortcuts of an item, so an extra one shows up too. The portable form spells the
    // keys the same way in every language and on every platform.
    for (const QKeySequence& key : item->shortcuts()) text += " [" + key.toString(QKeySequence::PortableText) + "]";
    // These notes appear only for an item that departs from the plain state, so an unexpected
    // disabled, hidden or checkable item changes the line.
    if (!item->isEnabled()) text += QStringLiteral(" (disabled)");
    if (!item->isVisible()) text += QStringLiteral(" (hidden)");
    if (item->isCheckable()) text += QStringLiteral(" (check mark)");
    items << text;
  }
  QCOMPARE(title->text() + ": " + items.join(QStringLiteral(" | ")), expected);
}

void MainWindowTest::functionKeysRollTheirDice_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("cell");
  QTest::addColumn<QString>("shown");  // for a draw of 0.5
  // A draw of 0.5 gives half the sides plus 1: face 2 of the coin, which is Tails, then 3 on the
  // d4, 4 on the d6 and so on up to 51 on the d100.
  QTest::newRow("F1 coin") << int(Qt::Key_F1) << 0 << "Tails";
  QTest::newRow("F2 d4") << int(Qt::Key_F2) << 1 << "3";
  QTest::newRow("F3 d6") << int(Qt::Key_F3) << 2 << "4";
  QTest::newRow("F4 d8") << int(Qt::Key_F4) << 3 << "5";
  QTest::newRow("F5 d10") << int(Qt::Key_F5) << 4 << "6";
  QTest::newRow("F6 d12") << int(Qt::Key_F6) << 5 << "7";
  QTest::newRow("F7 d20") << int(Qt::Key_F7) << 6 << "11";
  QTest::newRow("F8 d100") << int(Qt::Key_F8) << 7 << "51";
}

void MainWindowTest::functionKeysRollTheirDice() {
  QFETCH(int, key);
  QFETCH(int, cell);
  QFETCH(QString, shown);
  Fixture f;
  f.t.random.script({0.5f});
  f.press(key);
  // The whole row of cells is compared, so a key that fills a second cell fails just like one that
  // fills the wrong cell.
  QStringList expected(8, QString());
  expected[cell] = shown;
  QCOMPARE(f.cells(), expected);
  QCOMPARE(f.t.random.log, QStringList({"reseed", "draw"}));
}

void MainWindowTest::f10RunsNothing() {
  Fixture f;
  // A mark that clearing the cells would wipe out; a roll would show in the random log instead.
  f.w.Label1[3]->setCaption(QStringLiteral("5"));
  f.press(Qt::Key_F10);
  QCOMPARE(f.cell(3), QStringLiteral("5"));
  QVERIFY(f.t.random.log.isEmpty());
}

void MainWindowTest::exitEndsFromButtonAltXAndCtrlX() {
  Fixture f;
  f.click(12);
  // The fixture counts the ends instead of ending the process, so one window can be closed three
  // ways in turn, with the count going up by one each time.
  QCOMPARE(f.t.ends, 1);
  f.press(Qt::Key_X, Qt::AltModifier);
  QCOMPARE(f.t.ends, 2);
  f.w.Timer1->setInterval(1);  // no difference while the colors cycle
  f.press(Qt::Key_X, Qt::ControlModifier);
  QCOMPARE(f.t.ends, 3);
  QVERIFY(f.t.messages.prompts.isEmpty());
}

void MainWindowTest::ctrlCInTheSidesBoxIsTheCustomRoll() {
  Fixture f;
  f.w.Text1->setFocus();
  QTest::keyClicks(f.w.Text1, QStringLiteral("20"));
  f.t.random.script({0.5f});
  // A line edit normally takes Ctrl+C for itself, as Copy. The key is sent straight to the box to
  // show that it lets the menu command have it.
  QTest::keyClick(f.w.Text1, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(f.w.Label5->caption(), QStringLiteral("11"));
  QCOMPARE(f.w.Text1->text(), QStringLiteral("20"));
  // Ctrl+X stays Exit there too, and the digits are not cut.
  QTest::keyClick(f.w.Text1, Qt::Key_X, Qt::ControlModifier);
  // Exactly one end, and the text is still there: Ctrl+X did not also act as Cut.
  QCOMPARE(f.t.ends, 1);
  QCOMPARE(f.w.Text1->text(), QStringLiteral("20"));
}

void MainWindowTest::accessKeyOpensItsMenuEveryTime_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("title");
  QTest::newRow("Alt+M") << int(Qt::Key_M) << "&Menu";
  // Alt+R is also the access key of "Roll them all", Alt+C that of "Clear cells" and Alt+T that of
  // "Clear totaler". In all three cases the menu must win.
  QTest::newRow("Alt+R, also on a button") << int(Qt::Key_R) << "&Roll";
  QTest::newRow("Alt+C, also on a button") << int(Qt::Key_C) << "&Color";
  QTest::newRow("Alt+T, also on a button") << int(Qt::Key_T) << "&Totaler controlls";
  QTest::newRow("Alt+P") << int(Qt::Key_P) << "&Psycho";
}

void MainWindowTest::accessKeyOpensItsMenuEveryTime() {
  QFETCH(int, key);
  QFETCH(QString, title);
  Fixture f;
  // The total and the marked cell show whether a button was clicked after all: "Clear totaler"
  // would wipe the 57, and "Clear cells" the 5.
  f.setTotal(57);
  f.w.Label1[3]->setCaption(QStringLiteral("5"));
  // One press is not enough: when two controls hold the same key, Qt takes turns between them, so
  // a clash may show only on the second or third press.
  for (int press = 0; press < 3; ++press) {
    f.press(key, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->title(), title);
    // The first Escape closes the open menu. The second takes the keyboard away from the menu bar,
    // which would otherwise keep it and disturb the next press.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::keyClick(f.w.menuBar(), Qt::Key_Escape);
    f.activate();
  }
  QCOMPARE(f.total(), 57);
  QCOMPARE(f.cell(3), QStringLiteral("5"));
}

void MainWindowTest::accessKeyClicksAtOnceAndOncePerPress() {
  Fixture f;
  f.w.Text1->setFocus();
  // With one side the result is 1 whatever the draw, so the total counts the clicks and no draws
  // need to be scripted.
  QTest::keyClicks(f.w.Text1, QStringLiteral("1"));  // a die that always shows 1
  for (int press = 1; press <= 20; ++press) {
    QTest::keyClick(f.w.Text1, Qt::Key_O, Qt::AltModifier);
    // Checked right after each press, with no wait, so a click that is delayed or swallowed by the
    // one before it fails at once.
    QCOMPARE(f.total(), press);
  }
  // A held key must not click again, so the total has to stay at 20.
  repeatKey(f.w.Text1, Qt::Key_O, Qt::AltModifier);
  QTest::qWait(150);  // longer than Qt's animated click
  QCOMPARE(f.total(), 20);
  // The access key works the button without taking the focus from the box.
  QCOMPARE(QApplication::focusWidget(), f.w.Text1);
}

void MainWindowTest::enterClicksTheFocusedButtonOnly_data() {
  QTest::addColumn<int>("key");
  // Return and the keypad's Enter have different key codes in Qt, so handling one does not cover
  // the other.
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void MainWindowTest::enterClicksTheFocusedButtonOnly() {
  QFETCH(int, key);
  Fixture f;
  // The focus is set first because what Enter does depends on the control that has it.
  const auto enterOn = [key](QWidget* control) {
    control->setFocus();
    QTest::keyClick(control, Qt::Key(key));
  };
  enterOn(f.button(19));  // "+5"
  QCOMPARE(f.total(), 5);
  // Enter held down on "+5" must not add again; the total checked further down is still 5.
  repeatKey(f.button(19), Qt::Key(key));

  // With 6 in the box, an Enter that started the custom roll would change the total and leave
  // entries in the random log.
  QTest::keyClicks(f.w.Text1, QStringLiteral("6"));
  enterOn(f.w.Text1);
  enterOn(f.w.Check1);
  QCOMPARE(f.total(), 5);
  // Enter does not switch the check box either; it is still on, as it was at the start.
  QVERIFY(f.w.Check1->isChecked());
  QCOMPARE(f.t.random.log, QStringList());
}

// As with any test class defined in a .cpp file, the generated moc code has to be included below
// the class, or its slots cannot be found and run.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
