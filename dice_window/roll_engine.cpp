// The standard rolls: the coin, the seven dice, "Roll them all", the random
// choice "???" and "Clear cells". Results go into the cells Label1(0) to
// Label1(7); every result also goes into the running total.
//
// A roll is floor(draw x N) + 1 with every step in single precision; the
// custom die, unlike these, works in double.
#include "app/conversions.h"
#include "dice_window/frm_kestrin3.h"

#include <cmath>

namespace {

// Sides by kind: the coin (kind 1) has two, then the dice d4 to d100.
constexpr float kSides[] = {0, 2, 4, 6, 8, 10, 12, 20, 100};
constexpr float kAllEight = 9;

float rollValue(float draw, float sides) { return std::floor(draw * sides) + 1.0f; }

}  // namespace

void frmKestrin3::RollDice(float kind) {
  platform_.reseedFromClock();
  ClearCells();
  // Eight separate tests, no early exit: "Roll them all" passes each.
  for (int k = 1; k <= 8; ++k) {
    if (!(kind == float(k) || kind == kAllEight)) continue;
    const float value = rollValue(platform_.random.draw(), kSides[k]);
    if (k == 1) {
      // The coin is the one die whose total is shown before its face.
      RunningTotal = toInt16(double(RunningTotal) + double(value));
      Label2->setCaption(toText(RunningTotal));
      Label1[0]->setCaption(value == 1.0f ? QStringLiteral("Heads") : QStringLiteral("Tails"));
    } else {
      Label1[k - 1]->setCaption(toText(value));
      AddToTotal(value);
    }
  }
}

void frmKestrin3::blankResultCells() {
  for (tk::Label* cell : Label1) cell->setCaption(QString());
}

void frmKestrin3::ClearCells() {
  blankResultCells();
  Label5->setCaption(QString());
  Text1->setText(QString());
}

void frmKestrin3::Command10_Click() {
  // The kind is drawn before RollDice re-seeds, from whatever state the
  // last draw or re-seed left.
  const float kind = rollValue(platform_.random.draw(), 9.0f);
  RollDice(kind);
}
