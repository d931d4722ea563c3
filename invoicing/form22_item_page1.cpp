/*
 * Turns the rows of the first item page into invoice lines held in the session, then leads on to
 * page 2 or back to order entry. More and Done both begin with extendRowsAgain and stop there when
 * a row is refused. The session's lines, page totals and flags must be set before the next form is
 * shown, because that form works from them or from the file written out of them.
 */
#include "invoicing/form22_item_page1.h"

#include "core/numbers.h"
#include "core/session.h"
#include "invoicing/form23_item_page2.h"
#include "invoicing/invoice_files.h"
#include "platform/program.h"

namespace invoicing {

void Form22ItemPage1::build() {
    caption = "Enter Items Page 1";
    const int extra = taxes() ? taxes()->columnWidth() : 0;  // the rate column
    width = 11265 + extra;
    height = 6885;
    buildGrid({"Delete ", "Item Number ", "Description         ", "  Order", "  Unit Price", "   Extension",
               "  Weight", "Stock"});
    for (auto [name, left] : {std::pair{"SSRibbon1", 855}, std::pair{"SSRibbon2", 6285}}) {
        plat::Control& hint = button(plat::Kind::Ribbon, name, "<Hit Enter> ", {left, 480, 1200, 270});
        hint.tabStop = false;
    }
    button(plat::Kind::PageButton, "vaBtn1", "More", {10440 + extra, 1080, 720, 480}).Click = [this] { more(); };
    button(plat::Kind::PageButton, "vaBtn2", "Done", {10440 + extra, 1680, 720, 480}).Click = [this] { done(); };
    addMenu("itemdatabase", "&Item data base").Click = [this] { program().show("Form76"); };
    addMenu("ItemList", "&Item list").Click = [this] { program().show("Form13"); };
    addMenu("EntryHelp", "&Help").Click = [this] { openHelpPage("itementry-1032.htm"); };
}

void Form22ItemPage1::Load() {
    // The tax steps see the page before startPage does. Its argument is fixed here, while page 2
    // passes true only when its lines come from the file.
    if (taxes()) taxes()->pageOneLoading(*this);
    startPage(true);
}

void Form22ItemPage1::more() {
    core::Session& s = session();
    if (!extendRowsAgain()) return;
    const double total = taxes() ? taxes()->heldSubtotal(s) : subtotal();
    const float sum = weight();
    copyRowsToLines(true);
    s.Page1Subtotal = total;
    s.Page1Sum = sum;
    // Must be set before the show: Form23's Load tests this flag to choose between stored lines
    // and an empty page.
    s.PageTwoHasLinesFlag = "YES";
    program().show("Form23");
}

void Form22ItemPage1::done() {
    core::Session& s = session();
    if (!extendRowsAgain()) return;
    const float sum = weight();
    // Page 2 is taken as it stands: from its boxes when it is loaded, else
    // from the lines it left.
    if (program().isLoaded("Form23")) {
        // A refusal here comes before page 1's rows are copied or the file is written.
        if (!program().formAs<Form23ItemPage2>("Form23").takePage()) {
            program().show("Form23");  // the refused row's page, its box focused
            return;
        }
    } else {
        std::vector<std::string> extensions;
        double weights = 0;
        // Lines count from 1 across both pages, so page 2 owns 13 to 24. The weights add up in a
        // double and are rounded to a single once, at the end.
        for (int L = 13; L <= 24; ++L) {
            extensions.push_back(s.LineExtension[L]);
            weights += s.LineWeight[L];
        }
        s.Page2Subtotal = taxes() ? taxes()->takePageTwoLines(s) : extensionTotal(extensions);
        s.Page2Sum = core::toSingle(weights);
    }
    s.ItemsEnteredFlag = "YES";
    if (taxes()) {
        s.ProcessedInvoiceShown = "N";
        s.SavedInvoiceOpened = "N";
    }
    // With line taxes the subtotal is the lines' net amounts, each line's
    // tax what its extension box holds over its net.
    const double total = taxes() ? taxes()->takePage(*this, s) : subtotal();
    copyRowsToLines(false);
    s.Page1Subtotal = total;
    s.Page1Sum = sum;
    s.GoToDataFolder();
    writeItemLines(s);
    if (taxes()) taxes()->pagesDone(s);
    // Unloading first makes the show load Form8 afresh, so that it reads the lines just written.
    program().unload("Form8");
    program().show("Form8");
}

void Form22ItemPage1::lastRowEntered() {
    core::Session& s = session();
    s.ItemsEnteredFlag = "YES";
    s.Page1Subtotal = subtotal();
    s.Page1Sum = weight();
    // The visited flag is set by page 2's Back, so a first visit does not raise the other flag
    // here.
    if (s.PageTwoVisitedFlag == "YES") s.PageTwoHasLinesFlag = "YES";
    if (!taxes()) program().show("Form23");
}

} // namespace invoicing
