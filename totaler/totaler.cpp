// The totaler: the running total RunningTotal and its display Label2,
// AddToTotal, "Clear totaler", the 32000 limit, the twenty-four adjusters
// and the switch ("Enabled", On, Off).
//
// Every change of the total writes the display; the limit check runs inside
// that write and judges the display's text, never RunningTotal. Switching
// off only hides the display: the total keeps counting unseen.
#include "app/conversions.h"
#include "app/toolkit/named.h"
#include "dice_window/frm_kestrin3.h"

#include <QAction>

#include <algorithm>

namespace {

constexpr double kLimit = 32000;

struct Adjuster {
  const char* button;
  std::int16_t step;
};

// A row for each column of buttons, from left to right.
// clang-format off
constexpr Adjuster kAdjusters[] = {
    {"Command15",  +1}, {"Command16",  +2}, {"Command17",  +3},
    {"Command18",  +4}, {"Command19",  +5}, {"Command20",  +6},
    {"Command21",  +7}, {"Command22",  +8}, {"Command23",  +9},
    {"Command24", +10}, {"Command25", +11}, {"Command26", +12},
    {"Command27", -10}, {"Command28", -11}, {"Command29", -12},
    {"Command30",  -7}, {"Command31",  -8}, {"Command32",  -9},
    {"Command33",  -4}, {"Command34",  -5}, {"Command35",  -6},
    {"Command36",  -1}, {"Command37",  -2}, {"Command38",  -3},
};
// clang-format on

}  // namespace

void frmKestrin3::wireTotaler() {
  Label2 = tk::named<tk::Label>(this, "Label2");
  Check1 = tk::named<tk::CheckBox>(this, "Check1");
  mnuOn = tk::named<QAction>(this, "mnuOn");
  mnuOff = tk::named<QAction>(this, "mnuOff");

  Label2->onChange = [this] { checkLimit(); };
  onButtonOrMenu("Command14", "mnuClrTtl", [this] { clearTotaler(); });
  for (const Adjuster& adjuster : kAdjusters) {
    onButton(adjuster.button, [this, step = adjuster.step] { AddToTotal(step); });
  }

  Check1->onClick = [this] { switchTotaler(Check1->value() == 1); };
  onMenu("mnuOn", [this] { switchTotalerFromMenu(true); });
  onMenu("mnuOff", [this] { switchTotalerFromMenu(false); });

  // Every run starts with the totaler on, before the window is first shown.
  Check1->setValue(1);
}

void frmKestrin3::AddToTotal(double amount) {
  // At the bottom of its range the total stays put. Past the top, the display
  // gets the true sum, which is above the limit and so is cleared at once.
  const double sum = std::max<double>(RunningTotal + amount, INT16_MIN);
  RunningTotal = toInt16(sum);
  Label2->setCaption(toText(sum));
}

void frmKestrin3::checkLimit() {
  if (leadingNumber(Label2->caption()) > kLimit) {
    platform_.messages.exclaim(this, QStringLiteral("Totaler is limited to 32000, i will reset it now"));
    clearTotaler();
  }
}

void frmKestrin3::clearTotaler() {
  // The display is blanked first; the check nested in that write sees the
  // empty text, not the old total, and stays quiet.
  Label2->setCaption(QString());
  RunningTotal = 0;
}

void frmKestrin3::switchTotaler(bool on) {
  if (on) {
    // Blank before visible: a total counted unseen never shows.
    RunningTotal = 0;
    Label2->setCaption(QString());
  }
  Label2->setVisible(on);
  mnuOff->setEnabled(on);
  mnuOn->setEnabled(!on);
}

void frmKestrin3::switchTotalerFromMenu(bool on) {
  // Setting the check box switches already; the command then sets the same
  // values itself, so its end state does not depend on the box having changed.
  Check1->setValue(on ? 1 : 0);
  switchTotaler(on);
}
