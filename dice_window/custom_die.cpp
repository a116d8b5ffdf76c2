// The custom die: a die of 0 to 999 sides typed as digits into the sides box
// Text1, rolled by "Roll custom dice" (and "Custom" in the Roll menu). Its
// result goes into Label5, never into the cells, and into the running total,
// which it adds to by itself. Unlike the standard dice it works in double
// precision.
#include "app/conversions.h"
#include "dice_window/frm_kestrin3.h"

#include <cmath>

void frmKestrin3::Text1_KeyPress(std::int16_t& KeyAscii) {
  // Digits only: everything else typed is dropped, Backspace included;
  // Delete types no character and so still erases.
  if (KeyAscii < '0' || KeyAscii > '9') KeyAscii = 0;
}

void frmKestrin3::Command13_Click() {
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
  Label5->setCaption(toText(std::floor(draw * *sides) + 1.0));
  const double sum = double(RunningTotal) + leadingNumber(Label5->caption());
  RunningTotal = toInt16(sum);
  // The display gets the true sum: a total past the 16-bit range is above
  // the limit, and the limit check clears it.
  Label2->setCaption(toText(sum));
}
