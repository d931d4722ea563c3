/*
 * Maps variable names to setters through one table, which both the assignment by name and the list
 * of names read, so a row added there reaches both. An assignment scans the table for the name and
 * runs that row's setter on the caller's variables; the file keeps no values of its own.
 */
#include "shared_texts.h"

#include <functional>

namespace formscript {

namespace {

using Setter = std::function<void(core::SharedVariables&, std::string_view)>;

// N is deduced from the member, so fields of different widths all become the one Setter type. Only
// the member pointer is captured; the variables to change arrive with each call.
template <std::size_t N> Setter fixed(core::FixedText<N> core::SharedVariables::*member) {
    return [member](core::SharedVariables& v, std::string_view t) { v.*member = t; };
}

struct Named {
    const char* name;
    Setter set;
};

// The invoice road's flags, the saved invoice to load and the customer picked.
const std::vector<Named>& table() {
    using V = core::SharedVariables;
    // Built on the first call and then reused. The two file names are assigned from a std::string,
    // hence their own lambdas.
    static const std::vector<Named> t = {
        {"NewInvoiceFlag", fixed(&V::NewInvoiceFlag)},
        {"ItemsEnteredFlag", fixed(&V::ItemsEnteredFlag)},
        {"SavedInvoiceOpened", fixed(&V::SavedInvoiceOpened)},
        {"CompletingSavedInvoice", fixed(&V::CompletingSavedInvoice)},
        {"FromSavedInvoices", fixed(&V::FromSavedInvoices)},
        {"ProcessedInvoiceShown", fixed(&V::ProcessedInvoiceShown)},
        {"ReprintFromRecall", fixed(&V::ReprintFromRecall)},
        {"ReprintFromCustomerAr", fixed(&V::ReprintFromCustomerAr)},
        {"SavedInvoiceFileName", [](V& v, std::string_view t) { v.SavedInvoiceFileName = std::string(t); }},
        {"CustomerKey", fixed(&V::CustomerKey)},
        // The purchase-order road's flags and the saved order to load.
        {"NewPoFlag", fixed(&V::NewPoFlag)},
        {"ItemsReviewedFlag", fixed(&V::ItemsReviewedFlag)},
        {"ReviewSavedPoFlag", fixed(&V::ReviewSavedPoFlag)},
        {"SavedPoShownFlag", fixed(&V::SavedPoShownFlag)},
        {"FromUnprocessedPosFlag", fixed(&V::FromUnprocessedPosFlag)},
        {"FromOpenItemSearchFlag", fixed(&V::FromOpenItemSearchFlag)},
        {"SavedPoFileName", [](V& v, std::string_view t) { v.SavedPoFileName = std::string(t); }},
    };
    return t;
}

} // namespace

bool setSharedText(core::SharedVariables& v, std::string_view name, std::string_view value) {
    // The match is exact and case-sensitive: "newpoflag" does not find "NewPoFlag", and v stays
    // unchanged.
    for (const Named& n : table())
        if (name == n.name) {
            n.set(v, value);
            return true;
        }
    return false;
}

std::vector<std::string> sharedTextNames() {
    std::vector<std::string> out;
    for (const Named& n : table()) out.push_back(n.name);
    return out;
}

} // namespace formscript
