// The background colors: the eight commands of the Color menu, "Random",
// and the Psycho menu's timer that runs "Random" on every tick. A color
// goes onto the window's client area and the five controls that share its
// grey; the cells, the displays, the text box, the buttons and the lines
// keep their own colors. Nothing remembers which color was chosen.
#include "app/toolkit/named.h"
#include "dice_window/frm_kestrin3.h"

namespace {

struct ColorCommand {
  const char* item;
  tk::Color value;
};

constexpr ColorCommand kColors[] = {
    {"mnuWhite", tk::kWhite},   {"mnuRed", tk::kRed},       {"mnuGreen", tk::kGreen},   {"mnuBlue", tk::kBlue},
    {"mnuYellow", tk::kYellow}, {"mnuOrange", tk::kOrange}, {"mnuPurple", tk::kPurple}, {"mnuGrey", tk::kGrey},
};

// "Random" gives each color an eighth of the draw's range, in an order of its
// own, not the menu's.
constexpr tk::Color kRandomOrder[] = {
    tk::kRed, tk::kYellow, tk::kGreen, tk::kGrey, tk::kPurple, tk::kBlue, tk::kOrange, tk::kWhite,
};

struct Speed {
  const char* item;
  int interval;  // milliseconds, 0 stopped
};

constexpr Speed kSpeeds[] = {
    {"mnuStop", 0}, {"mnuWired", 1}, {"mnuTaz", 10}, {"mnuSugar", 100}, {"mnuZZZ", 1000}, {"mnudead", 10000},
};

}  // namespace

void frmKestrin3::wireColors() {
  Label3 = tk::named<tk::Label>(this, "Label3");
  Label4 = tk::named<tk::Label>(this, "Label4");
  Label6 = tk::named<tk::Label>(this, "Label6");
  Label7 = tk::named<tk::Label>(this, "Label7");
  Timer1 = new tk::Timer(this);

  for (const ColorCommand& color : kColors) {
    onMenu(color.item, [this, value = color.value] { setColorScheme(value); });
  }
  onMenu("mnuRandColor", [this] { setRandomColorScheme(); });

  for (const Speed& speed : kSpeeds) {
    onMenu(speed.item, [this, interval = speed.interval] { Timer1->setInterval(interval); });
  }
  Timer1->onTick = [this] { setRandomColorScheme(); };
}

void frmKestrin3::setColorScheme(tk::Color color) {
  // All six writes every time, also when the color is already shown.
  client->setBackColor(color);
  Label6->setBackColor(color);
  Label3->setBackColor(color);
  Label4->setBackColor(color);
  Check1->setBackColor(color);
  Label7->setBackColor(color);
}

void frmKestrin3::setRandomColorScheme() {
  platform_.reseedFromClock();
  setColorScheme(kRandomOrder[int(platform_.random.draw() * 8.0f)]);
}
