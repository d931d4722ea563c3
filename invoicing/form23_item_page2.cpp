/*
 * Collects the second half of the invoice's lines and hands them over through takePage, which both
 * its own Back and page 1's Done call.
 */
#include "invoicing/form23_item_page2.h"

#include "core/session.h"
#include "platform/program.h"

namespace invoicing {

void Form23ItemPage2::build() {
    caption = "Enter Items Page 2";
    const int extra = taxes() ? taxes()->columnWidth() : 0;  // the rate column
    width = 11265 + extra;
    height = 6795;
    buildGrid({"Delete ", "Item Number", "Description", "Order", "  Unit Price", "   Extension", "  Weight", "Stock"});
    button(plat::Kind::PageButton, "vaBtn2", "Back", {10440 + extra, 1080, 720, 480}).Click = [this] { back(); };
}

void Form23ItemPage2::Load() {
    core::Session& s = session();
    const bool fromFile = s.PageTwoHasLinesFlag == "YES";
    // The lines must be in the session before startPage is told to use them.
    if (fromFile) loadPendingPageTwo(s);
    startPage(fromFile);
}

bool Form23ItemPage2::takePage() {
    core::Session& s = session();
    // Returning here leaves the page 2 totals as they were; page 1's Done relies on the false to
    // stop its own write.
    if (!extendRowsAgain()) return false;
    const double total = taxes() ? taxes()->takePage(*this, s) : subtotal();
    const float sum = weight();
    copyRowsToLines(true);
    s.Page2Subtotal = total;
    s.Page2Sum = sum;
    return true;
}

void Form23ItemPage2::back() {
    if (!takePage()) return;
    session().PageTwoVisitedFlag = "YES";
    program().show("Form22");
}

} // namespace invoicing
