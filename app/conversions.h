#pragma once
// Conversions between the program's numbers and the texts it shows.
#include <QString>

#include <cstdint>
#include <optional>

// Plain decimal: "-" before a negative, no leading space, no decimal point
// for a whole number.
QString toText(double value);

// The value of the text's leading decimal number (blanks, an optional sign,
// digits, an optional fraction); 0 when it has none, the empty text included.
double leadingNumber(const QString& text);

// One to three digits, leading zeros allowed, give their value; anything
// else gives nothing.
std::optional<double> strictDigits(const QString& text);

// The nearest 16-bit value; values beyond the range stay at its ends.
std::int16_t toInt16(double value);
