#include "dice_window/frm_kestrin3.h"

#include "dice_window/layout.h"
#include "totaler/adjusters.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

#include <algorithm>
#include <vector>

// The icons and the About picture are compiled into this static library,
// where nothing else would pull their registration into the program.
static void registerResources() { Q_INIT_RESOURCE(resources); }

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

frmKestrin3::frmKestrin3(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform) {
  registerResources();
  // A title bar with the caption alone: no close, minimize or maximize
  // button and no system menu.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QString::fromLatin1(layout::kCaption));
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/icon-16.png"));
  icon.addFile(QStringLiteral(":/icons/icon-32.png"));
  setWindowIcon(icon);

  buildControls();
  buildMenus();
  for (auto* button : findChildren<tk::Button*>()) button->yieldAccessKeyTo(*menuBar());
  tk::fitFont(*this);
  connectHandlers();

  // The client area is the central widget, below the menu bar; the window
  // takes the size of both and keeps it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  const int menuHeight = menuBar()->sizeHint().height();
  setGeometry(tk::pixels(layout::kClientLeft), tk::pixels(layout::kClientTop) - menuHeight,
              client->width(), client->height() + menuHeight);

  Form_Load();
  Command[1]->setFocus();
}

QAction* frmKestrin3::menuItem(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name));
}

void frmKestrin3::buildControls() {
  client = new tk::Surface(this);
  client->setObjectName(QStringLiteral("frmKestrin3"));
  client->setFixedSize(tk::pixels(layout::kClientWidth), tk::pixels(layout::kClientHeight));
  client->setBackColor(layout::kGrey);
  setCentralWidget(client);

  std::vector<std::pair<int, QWidget*>> byTab;
  for (const auto& row : layout::kControls) {
    const QString caption = qs(row.caption);
    QWidget* widget = nullptr;
    switch (row.kind) {
      case layout::Kind::Label: {
        auto* label = new tk::Label(client);
        label->setCaption(caption);
        label->setBackColor(row.back.value());
        widget = label;
        break;
      }
      case layout::Kind::Button:
        widget = new tk::Button(caption, client);
        break;
      case layout::Kind::TextBox:
        widget = new tk::TextBox(layout::kSidesMaxLength, client);
        break;
      case layout::Kind::CheckBox: {
        auto* box = new tk::CheckBox(caption, client);
        box->setBackColor(row.back.value());
        widget = box;
        break;
      }
    }
    widget->setObjectName(qs(row.name));
    widget->setGeometry(tk::twipsRect(row.left, row.top, row.width, row.height));
    byTab.emplace_back(row.tab, widget);
  }

  auto* lines = new tk::Lines(client);
  for (const auto& line : layout::kLines) lines->add(line.x1, line.y1, line.x2, line.y2);

  for (int i = 0; i < int(Label1.size()); ++i) {
    Label1[i] = client->findChild<tk::Label*>(QStringLiteral("Label1(%1)").arg(i));
  }
  auto label = [this](const char* name) { return client->findChild<tk::Label*>(QString::fromLatin1(name)); };
  Label2 = label("Label2");
  Label3 = label("Label3");
  Label4 = label("Label4");
  Label5 = label("Label5");
  Label6 = label("Label6");
  Label7 = label("Label7");
  for (int n = 1; n < int(Command.size()); ++n) {
    Command[n] = client->findChild<tk::Button*>(QStringLiteral("Command%1").arg(n));
  }
  Text1 = client->findChild<tk::TextBox*>(QStringLiteral("Text1"));
  Check1 = client->findChild<tk::CheckBox*>(QStringLiteral("Check1"));
  Timer1 = new tk::Timer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));

  // Labels never take the focus; the others follow their tab indexes.
  std::sort(byTab.begin(), byTab.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QWidget* previous = nullptr;
  for (const auto& [tab, widget] : byTab) {
    if (qobject_cast<QLabel*>(widget)) {
      widget->setFocusPolicy(Qt::NoFocus);
      continue;
    }
    widget->setFocusPolicy(Qt::StrongFocus);
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  }
}

void frmKestrin3::buildMenus() {
  for (const auto& menuRow : layout::kMenus) {
    QMenu* menu = menuBar()->addMenu(qs(menuRow.caption));
    menu->setObjectName(qs(menuRow.name));
    for (const auto& item : menuRow.items) {
      QAction* action = item.caption == "-" ? menu->addSeparator() : menu->addAction(qs(item.caption));
      action->setObjectName(qs(item.name));
      action->setShortcut(QKeySequence(qs(item.shortcut)));
      action->setEnabled(item.enabled);
    }
  }
  mnuOn = menuItem("mnuOn");
  mnuOff = menuItem("mnuOff");
}

namespace {

// Menu commands that run the click handling of the button with the same job.
struct ButtonCommand {
  const char* item;
  int button;
};

constexpr ButtonCommand kButtonCommands[] = {
    {"mnucoin", 1}, {"mnud4", 2},   {"mnud6", 3},      {"mnud8", 4},     {"mnud10", 5},
    {"mnud12", 6},  {"mnud20", 7},  {"mnud100", 8},    {"mnuAll", 9},    {"mnuRandom", 10},
    {"mnuClear", 11}, {"mnuCustom", 13}, {"mnuClrTtl", 14},
};

// Menu commands with handlers of their own; the colors and speeds are
// wired up beside their handlers.
struct OwnCommand {
  const char* item;
  void (frmKestrin3::*handler)();
};

constexpr OwnCommand kOwnCommands[] = {
    {"mnuExit", &frmKestrin3::mnuExit_Click},
    {"mnuAbout", &frmKestrin3::mnuAbout_Click},
    {"mnuOn", &frmKestrin3::mnuOn_Click},
    {"mnuOff", &frmKestrin3::mnuOff_Click},
};

}  // namespace

void frmKestrin3::connectHandlers() {
  auto onClick = [this](QAbstractButton* button, auto handler) {
    connect(button, &QAbstractButton::clicked, this, handler);
  };
  for (int kind = 1; kind <= 9; ++kind) onClick(Command[kind], [this, kind] { RollDice(float(kind)); });
  onClick(Command[10], [this] { Command10_Click(); });
  onClick(Command[11], [this] { ClearCells(); });
  onClick(Command[12], [this] { Command12_Click(); });
  onClick(Command[13], [this] { Command13_Click(); });
  onClick(Command[14], [this] { Command14_Click(); });
  for (const auto& adjuster : kAdjusters) {
    onClick(Command[adjuster.button], [this, step = adjuster.step] { Adjuster_Click(step); });
  }
  Text1->onKeyPress = [this](std::int16_t& code) { Text1_KeyPress(code); };
  Label2->onChange = [this] { Label2_Change(); };
  Check1->onClick = [this] { Check1_Click(); };
  Timer1->onTick = [this] { Timer1_Timer(); };

  for (const auto& command : kButtonCommands) {
    QAbstractButton* button = Command[command.button];
    connect(menuItem(command.item), &QAction::triggered, button, [button] { button->click(); });
  }
  for (const auto& command : kOwnCommands) {
    connect(menuItem(command.item), &QAction::triggered, this,
            [this, handler = command.handler] { (this->*handler)(); });
  }
  connectColorCommands();
}

void frmKestrin3::Command12_Click() { platform_.endProcess(); }

void frmKestrin3::mnuExit_Click() { platform_.endProcess(); }

void frmKestrin3::closeEvent(QCloseEvent* event) {
  // The window offers no way to close it but Exit; should the window
  // system close it anyway, nothing else is left on the screen.
  event->accept();
  platform_.endProcess();
}
