// The totaler: the running total RunningTotal and its display Label2,
// AddToTotal, "Clear totaler", the 32000 limit, the twenty-four adjusters
// and the switch ("Enabled", On, Off).
//
// Every change of the total writes the display; the limit check runs inside
// that write and judges the display's text, never RunningTotal. Switching
// off only hides the display: the total keeps counting unseen.
#include "app/conversions.h"
#include "dice_window/frm_kestrin3.h"

namespace {
constexpr double kLimit = 32000;
}

void frmKestrin3::AddToTotal(float value) {
  RunningTotal = toInt16(double(RunningTotal) + double(value));
  Label2->setCaption(toText(RunningTotal));
}

void frmKestrin3::Command14_Click() {
  // The display is blanked first; the check nested in that write sees the
  // empty text, not the old total, and stays quiet.
  Label2->setCaption(QString());
  RunningTotal = 0;
}

void frmKestrin3::Label2_Change() {
  if (leadingNumber(Label2->caption()) > kLimit) {
    platform_.messages.exclaim(this, QStringLiteral("Totaler is limited to 32000, i will reset it now"));
    Command14_Click();
  }
}

void frmKestrin3::Adjuster_Click(std::int16_t step) {
  // Nothing bounds the total downwards but its range: at the bottom it
  // stays there rather than wrap round to a large positive total.
  RunningTotal = toInt16(RunningTotal + step);
  Label2->setCaption(toText(RunningTotal));
}

void frmKestrin3::Form_Load() { Check1->setValue(1); }

void frmKestrin3::Check1_Click() {
  if (Check1->value() == 1)
    switchTotalerOn();
  else
    switchTotalerOff();
}

// The menu commands set the check box, whose click handling switches, and
// then switch once more themselves: the same values again, so whichever way
// the user switches, the end state is the same.
void frmKestrin3::mnuOff_Click() {
  Check1->setValue(0);
  switchTotalerOff();
}

void frmKestrin3::mnuOn_Click() {
  Check1->setValue(1);
  switchTotalerOn();
}

void frmKestrin3::switchTotalerOn() {
  // Blank before visible: a total counted unseen never shows.
  RunningTotal = 0;
  Label2->setCaption(QString());
  Label2->setVisible(true);
  mnuOff->setEnabled(true);
  mnuOn->setEnabled(false);
}

void frmKestrin3::switchTotalerOff() {
  // Only the display goes: the total keeps counting behind it.
  Label2->setVisible(false);
  mnuOff->setEnabled(false);
  mnuOn->setEnabled(true);
}
