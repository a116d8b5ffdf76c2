// The custom die: a die of 0 to 999 sides typed as digits into the sides box
// Text1, rolled by "Roll custom dice" (and "Custom" in the Roll menu). Its
// result goes into Label5, never into the cells, and into the running total.
// Unlike the standard dice it works in double precision.
#include "app/conversions.h"
#include "app/toolkit/named.h"
#include "dice_window/frm_kestrin3.h"

#include <cmath>

namespace {

// Backspace is dropped like any other character; Delete types none and so
// still erases.
void dropAllButDigits(std::int16_t& code) {
  if (code < '0' || code > '9') code = 0;
}

}  // namespace

void frmKestrin3::wireCustomDie() {
  Text1 = tk::named<tk::TextBox>(this, "Text1");
  Label5 = tk::named<tk::Label>(this, "Label5");

  Text1->onKeyPress = dropAllButDigits;
  onButtonOrMenu("Command13", "mnuCustom", [this] { rollCustomDie(); });
}

void frmKestrin3::rollCustomDie() {
  platform_.reseedFromClock();
  blankResultCells();  // the cells only: the custom result and the box stay

  // Text that did not come through the key filter (pasted from the box's
  // menu or dropped onto it) counts as no number of sides at all.
  const std::optional<double> sides = strictDigits(Text1->text());
  if (!sides) {
    platform_.messages.exclaim(this, QStringLiteral("You must enter a value for the number of sides for this die"));
    Text1->setFocus();
    return;
  }

  const double draw = platform_.random.draw();
  const double result = std::floor(draw * *sides) + 1.0;
  Label5->setCaption(toText(result));
  AddToTotal(result);
}
