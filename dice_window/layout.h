#pragma once
// The main window's design: every control, line and menu item with its
// place, caption and starting values, as data. Positions and sizes are in
// twips, measured from the top-left corner of the client area.
//
// Nothing here runs: the window is built from these tables, and what each
// control does is wired up elsewhere.
#include "app/toolkit.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace layout {

inline constexpr const char* kCaption = "Morvane v3.1";
inline constexpr int kClientWidth = 5055;
inline constexpr int kClientHeight = 4905;
inline constexpr int kClientLeft = 1320;  // on the screen
inline constexpr int kClientTop = 1710;

inline constexpr tk::Color kGrey = 0x00808080;
inline constexpr tk::Color kWhite = 0x00FFFFFF;

enum class Kind { Label, Button, TextBox, CheckBox };

struct Control {
  Kind kind;
  std::string_view name;  // "Label1(3)" for an item of the indexed group
  std::string_view caption;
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
  std::string_view name;
  std::string_view caption;  // "-" makes a separator
  std::string_view shortcut;  // in QKeySequence's portable form
  bool enabled;
};

struct Menu {
  std::string_view name;
  std::string_view caption;
  std::span<const MenuItem> items;
};
extern const std::array<Menu, 5> kMenus;

}  // namespace layout
