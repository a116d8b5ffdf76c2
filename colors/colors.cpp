// The background colors: the eight commands of the Color menu, "Random",
// and the Psycho menu's timer that runs "Random" on every tick. A color
// goes onto the window's client area and the five controls that share its
// grey; the cells, the displays, the text box, the buttons and the lines
// keep their own colors. Nothing remembers which color was chosen.
#include "dice_window/frm_kestrin3.h"

#include <QAction>

#include <cmath>

namespace {

constexpr tk::Color kWhite = 0x00FFFFFF, kRed = 0x000000FF, kGreen = 0x0000FF00, kBlue = 0x00FF0000,
                    kYellow = 0x0000FFFF, kOrange = 0x000080FF, kPurple = 0x00800080, kGrey = 0x00808080;

struct ColorCommand {
  const char* item;
  tk::Color value;
};

constexpr ColorCommand kColors[] = {
    {"mnuWhite", kWhite},   {"mnuRed", kRed},       {"mnuGreen", kGreen},   {"mnuBlue", kBlue},
    {"mnuYellow", kYellow}, {"mnuOrange", kOrange}, {"mnuPurple", kPurple}, {"mnuGrey", kGrey},
};

// "Random" picks n = 1 to 7 by its own order, not the menu's, and White
// when no test matched (n = 8).
constexpr tk::Color kRandomOrder[] = {kRed, kYellow, kGreen, kGrey, kPurple, kBlue, kOrange};
constexpr tk::Color kRandomOtherwise = kWhite;

struct Speed {
  const char* item;
  int interval;  // milliseconds, 0 stopped
};

constexpr Speed kSpeeds[] = {
    {"mnuStop", 0}, {"mnuWired", 1}, {"mnuTaz", 10}, {"mnuSugar", 100}, {"mnuZZZ", 1000}, {"mnudead", 10000},
};

}  // namespace

void frmKestrin3::setColorScheme(tk::Color color) {
  // All six writes every time, also when the color is already shown.
  client->setBackColor(color);
  Label6->setBackColor(color);
  Label3->setBackColor(color);
  Label4->setBackColor(color);
  Check1->setBackColor(color);
  Label7->setBackColor(color);
}

void frmKestrin3::mnuRandColor_Click() {
  platform_.reseedFromClock();
  const float n = std::floor(platform_.random.draw() * 8.0f) + 1.0f;
  tk::Color chosen = kRandomOtherwise;
  for (int i = 1; i <= 7; ++i) {
    if (n == float(i)) {
      chosen = kRandomOrder[i - 1];
      break;
    }
  }
  setColorScheme(chosen);  // what picking that color from the menu does
}

void frmKestrin3::Timer1_Timer() { mnuRandColor_Click(); }

void frmKestrin3::connectColorCommands() {
  for (const auto& color : kColors) {
    connect(menuItem(color.item), &QAction::triggered, this,
            [this, value = color.value] { setColorScheme(value); });
  }
  connect(menuItem("mnuRandColor"), &QAction::triggered, this, [this] { mnuRandColor_Click(); });
  for (const auto& speed : kSpeeds) {
    connect(menuItem(speed.item), &QAction::triggered, this,
            [this, interval = speed.interval] { Timer1->setInterval(interval); });
  }
}
