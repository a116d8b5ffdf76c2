// Builds the main window from its layout, has each subsystem wire itself, and
// handles the two commands of the "Menu" menu: Exit and About.
#include "dice_window/frm_kestrin3.h"

#include "about/frm_kestrin3_about.h"
#include "app/toolkit/button.h"
#include "app/toolkit/lines.h"
#include "app/toolkit/named.h"
#include "app/toolkit/twips.h"
#include "app/toolkit/window.h"
#include "dice_window/layout.h"

#include <QLayout>
#include <QMenuBar>

#include <map>

namespace {

// Makes the control for one layout row as a child of the client area, which then owns it. Labels
// and check boxes need a color in their row, since value() throws on an empty one.
QWidget* makeControl(const layout::Control& row, QWidget* client, const QMenuBar& menuBar) {
  switch (row.kind) {
    case layout::Kind::Label: return new tk::Label(row.caption, row.back.value(), client);
    case layout::Kind::CheckBox: return new tk::CheckBox(row.caption, row.back.value(), client);
    case layout::Kind::TextBox: return new tk::TextBox(layout::kSidesMaxLength, client);
    case layout::Kind::Button: {
      auto* button = new tk::Button(row.caption, client);
      button->yieldAccessKeyTo(menuBar);
      return button;
    }
  }
  Q_UNREACHABLE();
}

}  // namespace

frmKestrin3::frmKestrin3(Platform& platform) : QMainWindow(nullptr, tk::kBareTitleBar), platform_(platform) {
  setWindowTitle(layout::kCaption);
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/icon-16.png"));
  icon.addFile(QStringLiteral(":/icons/icon-32.png"));
  setWindowIcon(icon);

  // The order matters. The buttons are handed a menu bar that already has its menus, fitFont can
  // only measure controls that exist, and the wire functions below look controls and commands up
  // by name, which throws if they have not been built.
  buildMenus();
  buildClientArea();
  tk::fitFont(*this);

  // The layout places the client area; the menu bar comes on top of it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // The top edge moves up by the menu bar's height and the bottom stays: with a bar 20 pixels
  // high, the window starts 20 higher and is 20 taller, and the client area keeps its place.
  setGeometry(layout::kClientArea.adjusted(0, -menuBar()->sizeHint().height(), 0, 0));

  wireExitAndAbout();
  wireRollEngine();
  wireCustomDie();
  wireTotaler();
  wireColors();
}

void frmKestrin3::buildMenus() {
  for (const auto& menuRow : layout::kMenus) {
    QMenu* menu = menuBar()->addMenu(menuRow.caption);
    menu->setObjectName(menuRow.name);
    for (const auto& item : menuRow.items) {
      // A caption of "-" makes a separator. It gets a name, shortcut and enabled state like any
      // item; its empty shortcut means none.
      QAction* action = QString(item.caption) == u"-" ? menu->addSeparator() : menu->addAction(item.caption);
      action->setObjectName(item.name);
      action->setShortcut(QKeySequence(item.shortcut));
      action->setEnabled(item.enabled);
    }
  }
}

void frmKestrin3::buildClientArea() {
  client = new tk::Surface(tk::kGrey, this);
  client->setFixedSize(layout::kClientArea.size());
  setCentralWidget(client);

  // The map sorts the controls by tab number, as the table is not in that order. Labels are left
  // out, so the numbers have gaps: Command1 has 1 and the next, Command2, has 9. Two controls with
  // one number would leave only the later in the chain.
  std::map<int, QWidget*> tabOrder;
  for (const auto& row : layout::kControls) {
    QWidget* control = makeControl(row, client, *menuBar());
    control->setObjectName(row.name);
    control->setGeometry(tk::twipsRect(row.left, row.top, row.width, row.height));
    if (row.kind != layout::Kind::Label) tabOrder[row.tab] = control;
  }

  QWidget* previous = nullptr;
  for (const auto& [tab, control] : tabOrder) {
    control->setFocusPolicy(Qt::StrongFocus);
    if (previous) setTabOrder(previous, control);
    previous = control;
  }
  // The lowest number, Command1 with the caption "Coin", starts with the focus. The map must not
  // be empty here.
  tabOrder.begin()->second->setFocus();

  // Made after the controls so that it lies above them, and after setFixedSize because it copies
  // the client's size.
  auto* lines = new tk::Lines(client);
  for (const auto& line : layout::kLines) lines->add(line.x1, line.y1, line.x2, line.y2);
}

void frmKestrin3::onButton(const char* name, const Handler& handler) {
  // With this window as the context object, the connection ends when the window is destroyed.
  connect(tk::named<tk::Button>(this, name), &tk::Button::clicked, this, handler);
}

void frmKestrin3::onMenu(const char* name, const Handler& handler) {
  connect(tk::named<QAction>(this, name), &QAction::triggered, this, handler);
}

void frmKestrin3::onButtonOrMenu(const char* button, const char* item, const Handler& handler) {
  onButton(button, handler);
  onMenu(item, handler);
}

void frmKestrin3::wireExitAndAbout() {
  onButtonOrMenu("Command12", "mnuExit", platform_.endProcess);
  // The About window is a temporary that lasts until exec returns.
  onMenu("mnuAbout", [this] { frmKestrin3About(this).exec(); });
}

void frmKestrin3::closeEvent(QCloseEvent*) {
  // The window offers no way to close it but Exit; should the window
  // system close it anyway, nothing else is left on the screen.
  platform_.endProcess();
}
