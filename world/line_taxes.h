#pragma once
// The arithmetic of the World invoice's line taxes, as plain functions.
//
// Every line of a World invoice is taxed at one of the five item tax rates
// ("STATETAX2I01.DAT"). The rate list of a line offers each rate as a
// ten-character entry: the rate's text cut or filled to five characters,
// then five blanks; choosing an entry taxes the line at what its first five
// characters show (12.345 lists and taxes as 12.34). A line's net amount is
// its quantity times its unit price (their leading numbers, in double
// precision); its tax, once a rate is chosen, is rate x net / 100 held as a
// Single, and its extension box shows net + tax through "######.00". The
// page buttons work each line's tax out again from the boxes as they stand:
// the extension less the net, as a Single, so a hand-edited extension sets
// the tax. The pages hand order entry net subtotals; the invoice's sales tax
// is the sum of the line taxes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "core/session.h"
#include "core/shared.h"

namespace world {

// --- The rate list ------------------------------------------------------------
// The five rates of "STATETAX2I01.DAT" (core::readItemTaxRates), every one
// a number: a rate that is text and no number ("abc", "7,5") is never
// taken for 0 % but throws core::RuntimeError(Conversion) naming the file
// and the rate ("STATETAX2I01.DAT: rate 2 is not a number: abc"). A blank
// line reads as 0, as it always has.
core::ItemTaxRates readRates(const core::Session& s);
// A rate's text: the rate in the general format at 7 digits, read back and
// written again at 15 ("7.5", "20", "12.345").
std::string rateText(float rate);
// A rate entry: the rate text cut or blank-filled to 5, then 5 blanks.
std::string rateEntry(float rate);
std::vector<std::string> rateEntries(const core::ItemTaxRates& rates);
// The rate a chosen entry taxes at: the leading number of its first five
// characters.
double entryRate(std::string_view entry);

// --- One line -------------------------------------------------------------------
double lineNet(std::string_view quantity, std::string_view unitPrice);
// The tax an extension box holds over the line's net amount.
float lineTax(std::string_view extension, double net);

// A rate chosen on a line: its net amount, its tax (none for rate 0, which
// leaves the line's earlier tax as it was) and the extension box's text.
struct RateChoice {
    double net = 0;
    std::optional<float> tax;
    std::string extension;
};
RateChoice chooseRate(double rate, std::string_view quantity, std::string_view unitPrice);

// --- Pages ----------------------------------------------------------------------
// The texts of a page's rows (row 1 first), or of its lines.
struct PageRows {
    std::vector<std::string> quantities, prices, extensions;
};
// Sets LineNetAmount and LineTax of lines `firstLine` on from the rows;
// returns the sum of their net amounts and of their taxes (as a Single).
struct PageTaxes {
    double net = 0;
    float tax = 0;
};
PageTaxes takeLineTaxes(core::SharedVariables& v, int firstLine, const PageRows& rows);
// Lines 13 to 24 as their line entries hold them.
PageRows pageTwoLines(const core::SharedVariables& v);
// The net amounts of lines `firstLine` to `firstLine` + 11 as last set.
double heldNets(const core::SharedVariables& v, int firstLine);
// The invoice's line tax: the taxes of lines 1 to 12 and PageTaxTotal.
float invoiceLineTax(const core::SharedVariables& v);

} // namespace world
