#include "launcher/run_options_files.h"

#include <functional>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/session.h"
#include "core/settings.h"

namespace launcher {

namespace {
// Runs one read; a failure goes to `problems` and returns false.
bool attempt(std::vector<std::string>& problems, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const core::RuntimeError& e) {
        problems.push_back(e.message());
        return false;
    }
}
} // namespace

RunOptionsBoxes readRunOptionsBoxes(core::Session& s, std::vector<std::string>& problems) {
    RunOptionsBoxes b;
    s.GoToDataFolder();
    s.slots.close(5);
    attempt(problems, [&] {
        s.OpenItem.InvoiceNumber = core::readNextInvoiceNumber(s);
        b.nextInvoice = s.OpenItem.InvoiceNumber;
    });
    attempt(problems, [&] {
        s.OpenItem.PoNumber = core::readNextPoNumber(s);
        b.nextPo = core::generalText(s.OpenItem.PoNumber);
    });
    s.slots.close(4);
    attempt(problems, [&] {
        s.ReadHeadings();
        b.companyName = s.HeadingName;
        b.companyAddress = s.HeadingAddress;
        b.companyCityStateZip = s.HeadingCityStateZip;
        b.companyPhone = s.HeadingPhone;
    });
    attempt(problems, [&] {
        s.ReadRunOptions();
        b.invoiceNumbering = s.InvoiceNumberingSetting;
        b.categories = core::generalText(static_cast<int>(s.CategoriesInUse));
        b.gateStart = s.GateStartFlag.str();
        b.poNumbering = s.PoNumberingSetting;
    });
    s.slots.close(5);
    attempt(problems, [&] { b.taxPercent = core::generalText(core::readStateTaxPercent(s)); });
    return b;
}

std::optional<int16_t> categoriesFromText(const std::string& text) {
    try {
        return core::toInteger(core::val(text));
    } catch (const core::RuntimeError&) {
        return std::nullopt;  // beyond a 16-bit whole number, or beyond any number
    }
}

void writeRunOptionsBoxes(core::Session& s, const RunOptionsBoxes& b, int16_t categories) {
    // Every number first: nothing is written when one cannot be held.
    float nextPo = core::toSingle(core::val(b.nextPo));
    float tax = core::toSingle(core::val(b.taxPercent));

    s.InvoiceNumberingSetting = b.invoiceNumbering;
    s.OpenItem.InvoiceNumber = b.nextInvoice;
    s.CategoriesInUse = categories;
    s.GateStartFlag = b.gateStart.substr(0, 1);
    s.HeadingName = b.companyName;
    s.HeadingAddress = b.companyAddress;
    s.HeadingCityStateZip = b.companyCityStateZip;
    s.HeadingPhone = b.companyPhone;
    s.PoNumberingSetting = b.poNumbering;
    s.OpenItem.PoNumber = nextPo;

    s.GoToDataFolder();
    s.slots.close(5);
    core::writeNextInvoiceNumber(s, s.OpenItem.InvoiceNumber);
    core::writeNextPoNumber(s, s.OpenItem.PoNumber);
    s.slots.close(4);
    core::writeHeadings(s, 1, {s.HeadingName, s.HeadingAddress, s.HeadingCityStateZip, s.HeadingPhone});
    core::RunOptions o;
    o.CategoriesInUse = s.CategoriesInUse;
    o.AutoInvoiceNumbers = s.InvoiceNumberingSetting;
    o.StartInMainGate = s.GateStartFlag.str();
    o.AutoPoNumbers = s.PoNumberingSetting;
    core::writeRunOptions(s, o);
    core::writeStateTaxPercent(s, tax);
}

} // namespace launcher
