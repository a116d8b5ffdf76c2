#pragma once
// Colors are fixed values, 0x00BBGGRR with red in the low byte. Unlike Qt's
// palette roles they do not follow the desktop's theme.
#include <QWidget>

#include <cstdint>

namespace tk {

using Color = std::uint32_t;

inline constexpr Color kWhite = 0x00FFFFFF;
inline constexpr Color kRed = 0x000000FF;
inline constexpr Color kGreen = 0x0000FF00;
inline constexpr Color kBlue = 0x00FF0000;
inline constexpr Color kYellow = 0x0000FFFF;
inline constexpr Color kOrange = 0x000080FF;
inline constexpr Color kPurple = 0x00800080;
inline constexpr Color kGrey = 0x00808080;

inline QColor toQColor(Color color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// For text on a fixed background, where a dark theme's light ink would vanish.
inline void useBlackInk(QWidget& widget) {
  QPalette ink;
  ink.setColor(QPalette::WindowText, Qt::black);
  widget.setPalette(ink);
}

}  // namespace tk
