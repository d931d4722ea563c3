#include "invoicing/selling_price.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace invoicing {

namespace {

SspResult markUp(float price1, float sspPercent) {
    SspResult r;
    int percent = price1 == 0 ? 0 : core::toInteger(sspPercent);
    r.MarkupPer = core::toSingle(percent * 0.01);
    r.MarkupSubTotal = core::toSingle(static_cast<double>(price1) * r.MarkupPer);
    r.TotalSSP = core::toSingle(static_cast<double>(r.MarkupSubTotal) + price1);
    return r;
}

// No SSP below 0.
float notBelowZero(float v) { return v < 0 ? 0.0f : v; }

// The sign-position text of an amount in the digits that hold its cents:
// its legacy seven (" 13.19"), more for six whole digits (" 123456.69").
std::string centsText(float v) {
    const double a = std::fabs(static_cast<double>(v));
    const int whole = a >= 1 ? static_cast<int>(std::floor(std::log10(a))) + 1 : 0;
    return core::signText(static_cast<double>(v), std::clamp(whole + 2, 7, 9));
}

// What the last digit of an amount's text adds (1: 0.08 ... 8: 0.01).
double nineStep(char last) { return last >= '1' && last <= '8' ? (9 - (last - '0')) / 100.0 : 0.0; }

} // namespace

SspResult GetPlainSSP(float price1, float sspPercent) {
    SspResult r = markUp(price1, sspPercent);
    r.SspValue = notBelowZero(core::toSingle(core::val(core::generalText(r.TotalSSP))));
    return r;
}

SspResult RoundSSPToNine(float price1, float sspPercent, std::string& resultText) {
    SspResult r = markUp(price1, sspPercent);
    const std::string cents = core::formatNumber(r.TotalSSP, ".00");
    const char last = cents.empty() ? ' ' : cents.back();
    const double value = core::val(cents);
    float amount = 0;
    bool made = true;
    if (last == '0') {
        amount = core::toSingle(value - 0.1);
        amount = core::toSingle(amount + 0.09);
    } else if (last >= '1' && last <= '4') {
        amount = core::toSingle(value - 0.1);
        // The text is made once, so at most one step is added.
        std::string text = centsText(amount);
        amount = core::toSingle(amount + nineStep(text.empty() ? ' ' : text.back()));
    } else if (last >= '5' && last <= '8') {
        amount = core::toSingle(value + nineStep(last));
    } else if (last == '9') {
        amount = core::toSingle(value);
    } else {
        made = false;
    }
    if (made) resultText = centsText(amount);
    r.SspValue = notBelowZero(core::toSingle(core::val(resultText)));
    return r;
}

} // namespace invoicing
