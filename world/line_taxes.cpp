/*
 * Reads the item tax rates and turns quantity, price and extension texts into net amounts and
 * taxes. A chosen rate runs forward from net to tax to extension, while the page functions run
 * backward, taking the tax as extension less net. They store both per line, and the totals at the
 * end only add up what was stored, so lines must be taken before they are summed.
 */
#include "world/line_taxes.h"

#include "core/errors.h"
#include "core/files.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "core/settings.h"

namespace world {

namespace {
constexpr const char* kMoney = "######.00";
constexpr int kRows = 12;
} // namespace

core::ItemTaxRates readRates(const core::Session& s) {
    const core::fs::path p = core::itemTaxRatesPath(s);
    const std::string file = core::messageName(p);
    // Exactly five texts are taken; anything after them is not looked at.
    core::SeqReader r(core::readFile(p), file);
    core::ItemTaxRates rates{};
    for (std::size_t n = 0; n < rates.size(); ++n) {
        const std::string text = r.readText();
        // Empty text counts as blank too and skips the number check.
        const bool blank = text.find_first_not_of(' ') == std::string::npos;
        if (!blank && !core::wholeNumber(text))
            throw core::RuntimeError(core::ErrorKind::Conversion, file,
                                     "rate " + std::to_string(n + 1) + " is not a number: " + text);
        try {
            rates[n] = core::toSingle(core::val(text));
        } catch (const core::RuntimeError& e) {
            // Thrown again with the same kind but under the rate file's name, so the message says
            // which file failed.
            throw core::RuntimeError(e.kind(), file, e.what());
        }
    }
    return rates;
}

std::string rateText(float rate) { return core::generalText(core::val(core::generalText(rate)), 15); }

std::string rateEntry(float rate) { return core::padCut(rateText(rate), 5) + std::string(5, ' '); }

std::vector<std::string> rateEntries(const core::ItemTaxRates& rates) {
    std::vector<std::string> out;
    for (float r : rates) out.push_back(rateEntry(r));
    return out;
}

// An entry shorter than five characters is taken whole.
double entryRate(std::string_view entry) { return core::val(entry.substr(0, 5)); }

double lineNet(std::string_view quantity, std::string_view unitPrice) {
    return core::val(quantity) * core::val(unitPrice);
}

float lineTax(std::string_view extension, double net) { return core::toSingle(core::val(extension) - net); }

RateChoice chooseRate(double rate, std::string_view quantity, std::string_view unitPrice) {
    RateChoice c;
    c.net = lineNet(quantity, unitPrice);
    if (rate == 0) {
        c.extension = core::formatNumber(c.net, kMoney);
        return c;
    }
    // For 7.5 on 2 x 50 the tax is 7.5 and the extension "107.50".
    c.tax = core::toSingle(rate * c.net / 100);
    c.extension = core::formatNumber(c.net + static_cast<double>(*c.tax), kMoney);
    return c;
}

// The three lists of `rows` must be equally long, as the quantities alone set the count.
PageTaxes takeLineTaxes(core::SharedVariables& v, int firstLine, const PageRows& rows) {
    PageTaxes sums;
    double taxes = 0;
    for (std::size_t i = 0; i < rows.quantities.size(); ++i) {
        const int L = firstLine + static_cast<int>(i);
        v.LineNetAmount[L] = lineNet(rows.quantities[i], rows.prices[i]);
        v.LineTax[L] = lineTax(rows.extensions[i], v.LineNetAmount[L]);
        sums.net += v.LineNetAmount[L];
        taxes += v.LineTax[L];
    }
    // Taxes are summed in double and narrowed once, which keeps rounding from building up line by
    // line.
    sums.tax = core::toSingle(taxes);
    return sums;
}

PageRows pageTwoLines(const core::SharedVariables& v) {
    PageRows rows;
    for (int L = kRows + 1; L <= 2 * kRows; ++L) {
        rows.quantities.push_back(v.LineQuantity[L]);
        rows.prices.push_back(v.LinePrice[L]);
        rows.extensions.push_back(v.LineExtension[L]);
    }
    return rows;
}

double heldNets(const core::SharedVariables& v, int firstLine) {
    double sum = 0;
    for (int L = firstLine; L < firstLine + kRows; ++L) sum += v.LineNetAmount[L];
    return sum;
}

float invoiceLineTax(const core::SharedVariables& v) {
    double sum = 0;
    for (int L = 1; L <= kRows; ++L) sum += v.LineTax[L];
    return core::toSingle(sum + v.PageTaxTotal);
}

} // namespace world
