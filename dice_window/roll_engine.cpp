// The standard rolls: the coin, the seven dice, "Roll them all", the random
// choice "???" and "Clear cells". Results go into the cells Label1(0) to
// Label1(7); every result also goes into the running total.
//
// A roll is floor(draw x N) + 1 with every step in single precision; the
// custom die, unlike these, works in double.
#include "app/conversions.h"
#include "app/toolkit/named.h"
#include "dice_window/frm_kestrin3.h"

#include <cmath>

namespace {

constexpr RollKind kCoin = 1, kAllEight = 9;

struct Die {
  RollKind kind;
  float sides;
  const char* cell;
  const char* button;
  const char* item;
};

// In the order in which "Roll them all" rolls them.
constexpr std::array<Die, 8> kDice{{
    {1, 2, "Label1(0)", "Command1", "mnucoin"},
    {2, 4, "Label1(1)", "Command2", "mnud4"},
    {3, 6, "Label1(2)", "Command3", "mnud6"},
    {4, 8, "Label1(3)", "Command4", "mnud8"},
    {5, 10, "Label1(4)", "Command5", "mnud10"},
    {6, 12, "Label1(5)", "Command6", "mnud12"},
    {7, 20, "Label1(6)", "Command7", "mnud20"},
    {8, 100, "Label1(7)", "Command8", "mnud100"},
}};

int cellIndex(const Die& die) { return int(die.kind) - 1; }

float rollValue(float draw, float sides) { return std::floor(draw * sides) + 1.0f; }

}  // namespace

void frmKestrin3::wireRollEngine() {
  for (const Die& die : kDice) {
    Label1[cellIndex(die)] = tk::named<tk::Label>(this, die.cell);
    onButtonOrMenu(die.button, die.item, [this, kind = die.kind] { RollDice(kind); });
  }
  onButtonOrMenu("Command9", "mnuAll", [this] { RollDice(kAllEight); });
  onButtonOrMenu("Command10", "mnuRandom", [this] { rollRandomKind(); });
  onButtonOrMenu("Command11", "mnuClear", [this] { ClearCells(); });
}

void frmKestrin3::RollDice(RollKind kind) {
  platform_.reseedFromClock();
  ClearCells();
  for (const Die& die : kDice) {
    if (kind != die.kind && kind != kAllEight) continue;
    const float value = rollValue(platform_.random.draw(), die.sides);
    tk::Label* cell = Label1[cellIndex(die)];
    if (die.kind == kCoin) {
      // The coin is the one die whose total is shown before its face.
      AddToTotal(value);
      cell->setCaption(value == 1.0f ? QStringLiteral("Heads") : QStringLiteral("Tails"));
    } else {
      cell->setCaption(toText(value));
      AddToTotal(value);
    }
  }
}

void frmKestrin3::rollRandomKind() {
  // The kind is drawn before RollDice re-seeds, from whatever state the
  // last draw or re-seed left.
  RollDice(rollValue(platform_.random.draw(), 9.0f));
}

void frmKestrin3::ClearCells() {
  blankResultCells();
  Label5->setCaption(QString());
  Text1->setText(QString());
}

void frmKestrin3::blankResultCells() {
  for (tk::Label* cell : Label1) cell->setCaption(QString());
}
