#pragma once
// The main window's design: every control, line and menu item with its
// place, caption and starting values, as data. Positions and sizes are in
// twips, measured from the top-left corner of the client area.
//
// Nothing here runs: the window is built from these tables, and what each
// control does is wired up elsewhere.
#include "app/toolkit/color.h"
#include "app/toolkit/twips.h"

#include <array>
#include <optional>
#include <span>

namespace layout {

inline constexpr const char* kCaption = "Morvane v3.1";
inline constexpr QRect kClientArea = tk::twipsRect(1320, 1710, 5055, 4905);  // on the screen

enum class Kind { Label, Button, TextBox, CheckBox };

struct Control {
  Kind kind;
  const char* name;  // "Label1(3)" for an item of the indexed group
  const char* caption;
  int left, top, width, height;
  std::optional<tk::Color> back;  // none: the style's color applies (buttons, the text box)
  int tab;
};

inline constexpr int kSidesMaxLength = 3;

extern const std::array<Control, 54> kControls;

struct Line {
  int x1, y1, x2, y2;
};
extern const std::array<Line, 44> kLines;

struct MenuItem {
  const char* name;
  const char* caption;   // "-" makes a separator
  const char* shortcut;  // in QKeySequence's portable form
  bool enabled;
};

struct Menu {
  const char* name;
  const char* caption;
  std::span<const MenuItem> items;
};
extern const std::array<Menu, 5> kMenus;

}  // namespace layout
