#pragma once
// Numbers of the system: reading them from text, rounding them to whole
// numbers, turning them into text and formatting them through masks. Every
// screen, report and sequential file goes through these functions so that a
// number reads and prints the same way everywhere.
//
// Reading
//   val            the leading number of a text: blanks, tabs and line feeds
//                  are ignored wherever they stand; an optional sign, digits
//                  with an optional period and decimals, an optional exponent
//                  (E or D, an optional sign, digits); &H and &O introduce
//                  hexadecimal and octal digits. Reading stops at the first
//                  character that cannot continue the number; no number is 0.
//                  "1,000" reads 1, "15%" reads 15, "12abc" reads 12.
//   wholeNumber    the whole text as one number (blanks around it allowed);
//                  nullopt when the text is not wholly a number ("3x", "",
//                  "1,000") or lies beyond the range of a double.
//
// Text forms (Single: 7 significant digits, Double: 15, Integer: exact;
// exponent form "1.234568E+07" for very large or very small values)
//   generalText    "12.5", "-3", "0.5", "0": no leading blank, no trailing
//                  zeros, a zero before the point of a fraction.
//   signText       " 12", "-3", " .5": the sign position (a blank when not
//                  negative), no zero before a leading decimal point.
//   printedNumber  " 12 ", "-.5 ": the sign-position text and one blank, as
//                  numbers are written to sequential files and printed
//                  without a mask.
//
// Masks: "#" a digit only where the value has one, "0" a digit always, the
// first "." the decimal point (always shown); any other character is shown
// as it stands. The value is first reduced to its significant digits (7 for
// a Single, 15 for a Double) and then rounded to the mask's decimals, a half
// away from zero. Integer digits beyond the mask's are all shown, there is
// no thousands separator, and a negative value gets a leading minus sign
// (a value that rounds to zero shows no sign). An empty mask gives the
// general text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// --- Reading -----------------------------------------------------------
// val throws RuntimeError(Overflow) for a number beyond the range of a
// double ("1E400"); wholeNumber returns nullopt for it.
double val(std::string_view text);
std::optional<double> wholeNumber(std::string_view text);
// As wholeNumber; throws RuntimeError(Conversion) for a text that is not
// wholly a number and RuntimeError(Overflow) for one out of range.
double toNumberOrThrow(std::string_view text);

// --- Rounding ----------------------------------------------------------
// Nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4);
// RuntimeError(Overflow) when the result does not fit.
int16_t toInteger(double v);
int32_t toLong(double v);
double intFloor(double v);   // Int: the greatest whole number not above v
double fixTrunc(double v);   // Fix: the whole part, toward zero
// Single precision; RuntimeError(Overflow) beyond the range of a Single.
float toSingle(double v);
// The value as its decimal text of `digits` significant digits reads back
// (15 for a double sum before it is formatted, 7 for a Single).
double roundToSignificant(double v, int digits);

// --- Text forms --------------------------------------------------------
std::string generalText(int v);
std::string generalText(float v);
std::string generalText(double v);
std::string generalText(double v, int significantDigits);

std::string signText(int v);
std::string signText(float v);
std::string signText(double v);

std::string printedNumber(int v);
std::string printedNumber(float v);
std::string printedNumber(double v);

// --- Masks -------------------------------------------------------------
std::string formatNumber(float v, std::string_view mask);
std::string formatNumber(double v, std::string_view mask);
std::string formatNumber(int v, std::string_view mask);
// A text that is wholly a number is formatted as that number (a Double);
// any other text, the empty text included, is returned unchanged.
std::string formatText(std::string_view text, std::string_view mask);

} // namespace core
