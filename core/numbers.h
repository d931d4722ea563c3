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
//                  numbers are printed without a mask.
//   fileNumber     the printed form of the shortest text that reads back
//                  (by the sequential files' reader) as the value held: the
//                  legacy 7 digits for a Single where they do (" 12.5 ",
//                  " 1E+10 "), else 8 or 9 (" 123456.78 ", " 12345678 "),
//                  so every value the legacy 7 digits hold is written as
//                  before. A Double keeps its legacy 15 digits, which hold
//                  every amount far below the cent (a Single widened to a
//                  Double, 177.6 held as 177.600006103515625, is written
//                  " 177.600006103516 " as it always was).
// A value that is no number or beyond its type (NaN, infinity) is never
// shown, printed or written: these throw RuntimeError(Overflow).
//
// Masks: "#" a digit only where the value has one, "0" a digit always, the
// first "." the decimal point (always shown); any other character is shown
// as it stands. The value held is rounded to the mask's decimals, a half
// away from zero: where its legacy text (7 digits for a Single, 15 for a
// Double) reads back as the value held and keeps every whole digit, the
// digits of that text, so everything that printed right before prints the
// same (a Single's 4.975 is "4.975" and shows "4.98"); otherwise the exact
// value held (a Single's 123456.78 is 123456.78125 and shows "123456.78",
// 1000000.49 is held as 1000000.5 and shows "1000000.50", 1234567890 is
// held as 1234567936 and shows every digit of it). Integer digits beyond
// the mask's are all shown, there is no thousands separator, and a
// negative value gets a leading minus sign (a value that rounds to zero
// shows no sign). An empty mask gives the general text. A mask formats
// without allocating for the number's digits.
//
// Results checked against their type: a sum or product that leaves the
// range of its type is refused with a message naming what overflowed and
// what was not done ("Overflow: the total of the year's sales does not fit
// a single-precision number; nothing was printed"), never carried on as
// infinity. Every report and screen that adds amounts adds them through
// addSingle (addDouble); a product goes through checkedSingle.
//
// Document numbers (invoice, purchase order, check, entry) are whole
// numbers: documentNumber reads one from a box.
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
// Single precision; RuntimeError(Overflow) beyond the range of a Single or
// for a value that is no number.
float toSingle(double v);
// The value as its decimal text of `digits` significant digits reads back
// (15 for a double sum before it is formatted, 7 for a Single).
double roundToSignificant(double v, int digits);
// Money to the cent, a half away from zero, from the value's 15
// significant digits (19.99 less a Single 19.99 is 0; 10.006 is 10.01).
double toCents(double v);

// --- Text forms --------------------------------------------------------
std::string generalText(int v);
std::string generalText(float v);
std::string generalText(double v);
std::string generalText(double v, int significantDigits);

std::string signText(int v);
std::string signText(float v);
std::string signText(double v);
std::string signText(double v, int significantDigits);

std::string printedNumber(int v);
std::string printedNumber(float v);
std::string printedNumber(double v);

// A number as written to a sequential file (see fileNumber above).
std::string fileNumber(int v);
std::string fileNumber(float v);
std::string fileNumber(double v);

// --- Masks -------------------------------------------------------------
std::string formatNumber(float v, std::string_view mask);
std::string formatNumber(double v, std::string_view mask);
std::string formatNumber(int v, std::string_view mask);
// A text that is wholly a number is formatted as that number (a Double);
// any other text, the empty text included, is returned unchanged.
std::string formatText(std::string_view text, std::string_view mask);
// The same added to the end of `out`: a walk that builds a row or a line
// a record formats its numbers into the one text, keeping its storage.
void appendNumber(std::string& out, float v, std::string_view mask);
void appendNumber(std::string& out, double v, std::string_view mask);
void appendNumber(std::string& out, int v, std::string_view mask);
void appendText(std::string& out, std::string_view text, std::string_view mask);

// --- Results checked against their type ---------------------------------
// What a result names when it leaves its type: what overflowed ("the total
// of the year's sales"), optionally whose, joined to it by a blank without
// the blanks around it (a name or number as a record holds it, so a loop
// names its record without building a text for each), and what was
// therefore not done ("nothing was printed";
// may be empty).
struct NamedResult {
    std::string_view what;
    std::string_view notDone;
    std::string_view of = {};
};
// v as a Single, or RuntimeError(Overflow) "Overflow: <what>[ <of>] does
// not fit a single-precision number; <notDone>" when it is beyond a
// Single's range or no number.
float checkedSingle(double v, const NamedResult& name);
// sum + amount, in single precision, checked as checkedSingle.
float addSingle(float sum, double amount, const NamedResult& name);
// v when it is a finite double, else the refusal ("... does not fit a
// double-precision number; ...").
double checkedDouble(double v, const NamedResult& name);
double addDouble(double sum, double amount, const NamedResult& name);

// --- Document numbers ----------------------------------------------------
// The number of a document-number box: 1 to `maxDigits` digits, leading
// zeros aside, with blanks around them (" 0012" is 12, "000" is 0);
// nullopt for anything else ("12.5", "12abc", "1e3", "-3", "+3", more
// digits, an empty box). The files keep these numbers as Singles, which
// hold seven digits exactly.
std::optional<long> documentNumber(std::string_view text, std::size_t maxDigits = 7);

} // namespace core
