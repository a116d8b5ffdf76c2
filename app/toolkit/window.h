#pragma once
// A window of fixed layout: its title bar has no buttons, and its font gives
// way to its controls, not the controls to the font.
#include <QWidget>

namespace tk {

// The caption alone: no close, minimize or maximize button, no system menu.
inline constexpr Qt::WindowFlags kBareTitleBar = Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Gives the window the desktop's typeface at the largest size, from 10 pixels
// down to 8, at which every caption on it shows whole.
void fitFont(QWidget& window);

}  // namespace tk
