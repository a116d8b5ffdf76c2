#pragma once
// Conversions between the program's numbers, all of them whole, and the texts
// it shows.
#include <QString>

#include <cstdint>
#include <optional>

// Plain decimal: "-" before a negative, no leading space, no decimal point.
QString toText(double whole);

// The value of the text's leading number (an optional "-", then digits); 0
// when it has none, the empty text included.
double leadingNumber(const QString& text);

// One to three digits, leading zeros allowed, give their value; anything
// else gives nothing.
std::optional<double> strictDigits(const QString& text);

// Values beyond the 16-bit range stay at its ends.
std::int16_t toInt16(double whole);
