/*
 * Holds the main window's layout as tables of controls, lines and menus. frmKestrin3 walks them
 * once while it is built: the menus first, then the controls, then the lines. A row's name becomes
 * the Qt object name by which the wire functions find the control or command afterwards, so
 * renaming one they use in this table alone makes tk::named throw at start-up. Captions, apart
 * from the "-" of a separator, play no part in those lookups. Places and sizes are in twips and
 * all multiples of 15, so the division to pixels loses nothing.
 */
#include "dice_window/layout.h"

namespace layout {

namespace {
using tk::kGrey, tk::kWhite;
// Short forms for the two kinds that fill the table; the one text box and the one check box are
// spelled out.
constexpr Kind L = Kind::Label, B = Kind::Button;
// Fit for buttons and the text box only: makeControl reads the color of labels and check boxes
// with value(), which would throw on this.
constexpr std::optional<tk::Color> kStyle;  // no color of our own
}  // namespace

// After the caption a row gives left, top, width, height, back color and tab number. Label1(0) at
// 120, 120 and 615 by 255 twips covers 41 by 17 pixels from 8, 8. Among the adjusters, "+1" covers
// columns 72 to 88 and "+4" starts at 88, which is the shared edge. Tab numbers must be unique
// among the controls that are not labels, because buildClientArea keys a map by them; it ignores a
// label's number.
const std::array<Control, 54> kControls{{
    // The result cells, each above its die's button.
    {L, "Label1(0)", "", 120, 120, 615, 255, kWhite, 0},
    {L, "Label1(1)", "", 960, 120, 615, 255, kWhite, 2},
    {L, "Label1(2)", "", 1800, 120, 615, 255, kWhite, 3},
    {L, "Label1(3)", "", 2640, 120, 615, 255, kWhite, 4},
    {L, "Label1(4)", "", 3480, 120, 615, 255, kWhite, 5},
    {L, "Label1(5)", "", 4320, 120, 615, 255, kWhite, 6},
    {B, "Command1", "Coin", 120, 600, 615, 255, kStyle, 1},
    {B, "Command2", "d4", 960, 600, 615, 255, kStyle, 9},
    {B, "Command3", "d6", 1800, 600, 615, 255, kStyle, 10},
    {B, "Command4", "d8", 2640, 600, 615, 255, kStyle, 11},
    {B, "Command5", "d10", 3480, 600, 615, 255, kStyle, 12},
    {B, "Command6", "d12", 4320, 600, 615, 255, kStyle, 13},
    {L, "Label1(6)", "", 120, 1080, 615, 255, kWhite, 7},
    {L, "Label1(7)", "", 960, 1080, 615, 255, kWhite, 8},
    {B, "Command7", "d20", 120, 1560, 615, 255, kStyle, 14},
    {B, "Command8", "d100", 960, 1560, 615, 255, kStyle, 15},

    // The four big buttons.
    {B, "Command9", "&Roll them all", 1800, 1080, 615, 735, kStyle, 16},
    {B, "Command10", "???", 2640, 1080, 615, 735, kStyle, 17},
    {B, "Command11", "&Clear cells", 3480, 1080, 615, 735, kStyle, 18},
    {B, "Command12", "E&xit", 4320, 1080, 615, 735, kStyle, 19},

    // The custom die.
    {L, "Label6", "CUSTOM DICE", 1920, 2040, 1215, 255, kGrey, 27},
    {L, "Label3", "  Number of sides", 120, 2280, 1335, 255, kGrey, 24},
    {L, "Label4", "          Result", 3480, 2280, 1455, 255, kGrey, 25},
    {Kind::TextBox, "Text1", "", 120, 2640, 1335, 285, kStyle, 23},
    {B, "Command13", "R&oll custom dice", 1680, 2640, 1575, 255, kStyle, 22},
    {L, "Label5", "", 3480, 2640, 1455, 255, kWhite, 26},

    // The totaler.
    {L, "Label2", "", 120, 3120, 1575, 255, kWhite, 20},
    {Kind::CheckBox, "Check1", "Enabled", 1920, 3120, 975, 255, kGrey, 29},
    {L, "Label7", "TOTALER CONTROLS", 3240, 3120, 1695, 255, kGrey, 28},
    {B, "Command14", "Clear &totaler", 120, 3480, 735, 1335, kStyle, 21},

    // The adjusters: plus steps left of the middle, minus steps right of
    // it, growing towards the middle; neighbours share a pixel of edge.
    {B, "Command15", "+1", 1080, 3600, 255, 375, kStyle, 30},
    {B, "Command16", "+2", 1080, 3960, 255, 375, kStyle, 31},
    {B, "Command17", "+3", 1080, 4320, 255, 375, kStyle, 32},
    {B, "Command18", "+4", 1320, 3600, 375, 375, kStyle, 33},
    {B, "Command19", "+5", 1320, 3960, 375, 375, kStyle, 34},
    {B, "Command20", "+6", 1320, 4320, 375, 375, kStyle, 35},
    {B, "Command21", "+7", 1680, 3600, 495, 375, kStyle, 36},
    {B, "Command22", "+8", 1680, 3960, 495, 375, kStyle, 37},
    {B, "Command23", "+9", 1680, 4320, 495, 375, kStyle, 38},
    {B, "Command24", "+10", 2160, 3600, 615, 375, kStyle, 39},
    {B, "Command25", "+11", 2160, 3960, 615, 375, kStyle, 40},
    {B, "Command26", "+12", 2160, 4320, 615, 375, kStyle, 41},
    {B, "Command27", "-10", 3240, 3600, 615, 375, kStyle, 42},
    {B, "Command28", "-11", 3240, 3960, 615, 375, kStyle, 43},
    {B, "Command29", "-12", 3240, 4320, 615, 375, kStyle, 44},
    {B, "Command30", "-7", 3840, 3600, 495, 375, kStyle, 45},
    {B, "Command31", "-8", 3840, 3960, 495, 375, kStyle, 46},
    {B, "Command32", "-9", 3840, 4320, 495, 375, kStyle, 47},
    {B, "Command33", "-4", 4320, 3600, 375, 375, kStyle, 48},
    {B, "Command34", "-5", 4320, 3960, 375, 375, kStyle, 49},
    {B, "Command35", "-6", 4320, 4320, 375, 375, kStyle, 50},
    {B, "Command36", "-1", 4680, 3600, 255, 375, kStyle, 51},
    {B, "Command37", "-2", 4680, 3960, 255, 375, kStyle, 52},
    {B, "Command38", "-3", 4680, 4320, 255, 375, kStyle, 53},
}};

// Line1 to Line44, in reading order.
const std::array<Line, 44> kLines{{
    {120, 1920, 4920, 1920},  {120, 3000, 4920, 3000},  {3120, 1920, 3120, 2280}, {1800, 2280, 1800, 1920},
    {1800, 2280, 3120, 2280}, {3120, 3000, 3120, 3480}, {3120, 3360, 4920, 3360}, {1560, 3000, 1560, 2520},
    {3120, 3480, 3120, 4800}, {3120, 4800, 4920, 4800}, {1560, 2520, 3360, 2520}, {3360, 1920, 3360, 120},
    {120, 960, 4920, 960},    {840, 1920, 840, 120},    {1680, 1920, 1680, 120},  {2520, 1920, 2520, 120},
    {4200, 1920, 4200, 120},  {3360, 2520, 3360, 3000}, {2880, 3480, 960, 3480},  {960, 4800, 960, 3480},
    {2880, 4800, 960, 4800},  {2880, 4800, 2880, 3480}, {120, 2160, 1680, 2160},  {1680, 2400, 1680, 2160},
    {3240, 2400, 1680, 2400}, {3240, 2160, 3240, 2400}, {4920, 2160, 3240, 2160}, {1800, 2040, 120, 2040},
    {3120, 2040, 4920, 2040}, {1560, 2160, 1560, 2520}, {3360, 2160, 3360, 2520}, {3000, 4800, 3000, 3000},
    {1800, 3480, 1800, 3000}, {3120, 3480, 4920, 3480}, {3360, 2520, 4920, 2520}, {3360, 2280, 4920, 2280},
    {1560, 2520, 120, 2520},  {1560, 2280, 120, 2280},  {120, 480, 4920, 480},    {120, 1440, 1680, 1440},
    {120, 1920, 120, 2280},   {4920, 1920, 4920, 2280}, {4920, 3360, 4920, 3480}, {3120, 4800, 2880, 4800},
}};

namespace {

// An item gives name, caption, shortcut and whether it starts enabled. Ctrl+X and Ctrl+A are also
// editing keys, but TextBox leaves menu shortcuts to the menu, so Ctrl+A in the sides box opens
// About and selects nothing.
constexpr MenuItem kMenuMenu[] = {
    {"mnuExit", "E&xit", "Ctrl+X", true},
    {"mnudash(1)", "-", "", true},
    {"mnuAbout", "&About", "Ctrl+A", true},
};

// The function keys run from F1 to F12 without F10. Ctrl+C rolls the custom die even while the
// sides box has the focus, so it does not copy there.
constexpr MenuItem kRollMenu[] = {
    {"mnucoin", "coin", "F1", true},
    {"mnud4", "d4", "F2", true},
    {"mnud6", "d6", "F3", true},
    {"mnud8", "d8", "F4", true},
    {"mnud10", "d10", "F5", true},
    {"mnud12", "d12", "F6", true},
    {"mnud20", "d20", "F7", true},
    {"mnud100", "d100", "F8", true},
    {"mnuAll", "Roll them all", "F9", true},
    {"mnuRandom", "?????", "F11", true},
    {"mnuClear", "Clear cells", "F12", true},
    {"mnuDash2", "-", "", true},
    {"mnuCustom", "Custom", "Ctrl+C", true},
};

// wireColors looks up each of these names except the separator's, and takes the color from its own
// table, not from the caption. The order here affects the menu alone, not the draw of "Random".
constexpr MenuItem kColorMenu[] = {
    {"mnuWhite", "White", "Ctrl+F1", true},
    {"mnuRed", "Red", "Ctrl+F2", true},
    {"mnuGreen", "Green", "Ctrl+F3", true},
    {"mnuBlue", "Blue", "Ctrl+F4", true},
    {"mnuYellow", "Yellow", "Ctrl+F5", true},
    {"mnuOrange", "Orange", "Ctrl+F6", true},
    {"mnuPurple", "Purple", "Ctrl+F7", true},
    {"mnuGrey", "Grey", "Ctrl+F8", true},
    {"mnudash4", "-", "", true},
    {"mnuRandColor", "Random", "Ctrl+F9", true},
};

// "On" starts disabled and "Off" enabled. A disabled command ignores its shortcut too, so Ctrl+N
// does nothing until mnuOn is enabled.
constexpr MenuItem kTotalerMenu[] = {
    {"mnuOn", "O&n", "Ctrl+N", false},
    {"mnuOff", "O&ff", "Ctrl+F", true},
    {"mnuDash3", "-", "", true},
    {"mnuClrTtl", "&Clear totaler", "Ctrl+T", true},
};

// The speeds belong to the names through kSpeeds, from 0 for mnuStop and 1 ms for mnuWired up to
// 10000 ms for mnudead. The lookup is case-sensitive, so the mixed capitals must match.
constexpr MenuItem kPsychoMenu[] = {
    {"mnuStop", "Stop", "", true},
    {"mnudash5", "-", "", true},
    {"mnuWired", "WiReD", "", true},
    {"mnuTaz", "Tazmanian Devil", "", true},
    {"mnuSugar", "Too Much Sugar", "", true},
    {"mnuZZZ", "Drowsy", "", true},
    {"mnudead", "Eventual", "", true},
};

}  // namespace

// The order is that of the menu bar, left to right. The access keys R, C and T also mark buttons
// in kControls, such as "&Roll them all", and makeControl passes the menu bar to each button's
// yieldAccessKeyTo.
const std::array<Menu, 5> kMenus{{
    {"mnuMenu", "&Menu", kMenuMenu},
    {"mnuRoll", "&Roll", kRollMenu},
    {"mnuColor", "&Color", kColorMenu},
    {"mnuTotcntrls", "&Totaler controlls", kTotalerMenu},
    {"mnuPsycho", "&Psycho", kPsychoMenu},
}};

}  // namespace layout
