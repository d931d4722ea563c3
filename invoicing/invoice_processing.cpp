/*
 * Checks the invoice that order entry holds, settles the lines its page prints, and plans the file
 * writes that process, save or close it. The session carries the shared state: customer key, line
 * slots, working copies and road flags, so the order of calls matters. A check comes first, then a
 * plan function fills the caller's write step, and the closing writes are planned into a step as
 * well. The end and finish functions clear the session afterwards, because the planners still read
 * the flags, slots and customer they empty. Nothing here commits a step or prints a copy.
 */
#include "invoicing/invoice_processing.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>

#include "core/errors.h"
#include "core/files.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "core/settings.h"
#include "invoicing/customer_history.h"
#include "invoicing/invoice_image.h"
#include "invoicing/invoice_transactions.h"
#include "invoicing/selling_price.h"
#include "ledger/gl_accounts.h"
#include "masters/customer_files.h"
#include "masters/item_files.h"
#include "masters/price_exceptions.h"
#include "platform/printer.h"
#include "core/open_items.h"

namespace invoicing {

namespace {

// Slots count from 1, so the loops run from 1 through 24 and index the session's line arrays with
// the slot number itself.
constexpr int kSlots = 24;

// Only a capital Y counts as set; a lowercase y or a blank reads as not set.
bool isYes(const core::FixedText<1>& flag) { return flag.str()[0] == 'Y'; }
bool completing(const core::SharedVariables& v) { return isYes(v.CompletingSavedInvoice); }

// Cuts but never pads: at 15, a text of 20 characters loses 5 and one of 10 comes back as it is.
std::string first(const std::string& text, std::size_t n) { return text.substr(0, std::min(n, text.size())); }
// Takes off blanks at the end only, so an item number reads cleanly inside a message; a text of
// nothing but blanks becomes empty.
std::string trimmed(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// The next invoice number after the number typed: its value + 1 in digits.
std::string nextNumberText(const std::string& numberText) { return core::generalText(core::val(numberText) + 1); }

// The company is compared as exact text, so an empty box or " 2" gets the first company's
// headings.
void readCompanyHeadings(core::Session& s, const std::string& company) {
    if (company == "2") s.ReadHeadings2();
    else if (company == "3") s.ReadHeadings3();
    else if (company == "4") s.ReadHeadings4();
    else if (company == "5") s.ReadHeadings5();
    else s.ReadHeadings();
}

// The working copies that the saved-invoice file takes its rows from.
void setWorkingCopies(core::SharedVariables& v) {
    // Copies all 24 slots, not just the billed ones. It has to run before savedInvoiceOf is called
    // for processing, which takes its rows from these copies.
    for (int i = 1; i <= kSlots; ++i) {
        // While a saved invoice is being completed, its product text must survive:
        // settleInvoicePage prints it and savedInvoiceOf writes it back, and the found item number
        // would overwrite it.
        if (!completing(v)) v.SavedLineProduct[i] = v.LineFoundItem[i];
        v.SavedLineQuantity[i] = v.LineQuantity[i];
        v.SavedLinePrice[i] = v.LinePrice[i];
        v.SavedLineExtension[i] = v.LineExtension[i];
    }
}

// The fields of the invoice's customer that every printed copy takes from
// its record again into the edition's current customer: the ship-to block,
// the SSP settings and rounding mark, and the last bill-to lines (USA state
// and zip, World address lines 4 and 5). The lines above them stay as
// order entry left them.
void refreshPrintedCustomer(core::Session& s, int customer) {
    // The lambda receives the running edition's record type as a tag, so one body reads and
    // refreshes either kind of customer record.
    masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        const R c = masters::readCustomer<R>(s, customer);
        R& cur = currentCustomerOf(s, std::type_identity<R>{});
        cur.ShipName = c.ShipName;
        cur.ShipAddress1 = c.ShipAddress1;
        cur.ShipAddress2 = c.ShipAddress2;
        // The two record types name their address fields differently. The branch is chosen at
        // compile time, so each type is compiled only against the fields it has.
        if constexpr (std::is_same_v<R, core::WorldCustomerRecord>) {
            cur.ShipAddress3 = c.ShipAddress3;
            cur.ShipAddress4 = c.ShipAddress4;
            cur.ShipAddress5 = c.ShipAddress5;
            cur.Address4 = c.Address4;
            cur.Address5 = c.Address5;
        } else {
            cur.ShipCity = c.ShipCity;
            cur.ShipState = c.ShipState;
            cur.ShipZip = c.ShipZip;
            cur.State = c.State;
            cur.Zip = c.Zip;
        }
        cur.RoundToNine = c.RoundToNine;
        cur.SspPercent = c.SspPercent;
        cur.UseSsp = c.UseSsp;
    });
}

// What the page takes from the edition's current customer.
struct PrintedCustomer {
    bool useSsp = false, roundToNine = false;
    float sspPercent = 0;
    CustomerBlock block;
};
// Reads the session's current customer, not the file, so settleInvoicePage calls it after
// refreshPrintedCustomer. For a customer not on file it returns whatever order entry left there.
PrintedCustomer printedCustomer(core::Session& s) {
    return masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        const R& c = currentCustomerOf(s, std::type_identity<R>{});
        return PrintedCustomer{c.UseSsp.str()[0] == 'Y', c.RoundToNine.str()[0] == 'Y', c.SspPercent, CustomerBlock(c)};
    });
}

// Empties the invoice in progress. The save step also clears
// ProcessedInvoiceShown and keeps the SSP-rounding mark and
// ItemsReviewedFlag.
// The World edition's processing keeps the rounding mark and
// ItemsReviewedFlag too, and also empties the working copies of the lines,
// their SSPs and the tax state of the lines.
void clearInvoiceInProgress(core::Session& s, bool saving) {
    // Must wait until the step is written: the planners read the completing flag, the customer and
    // the line slots that are emptied here.
    core::SharedVariables& v = s;
    const bool world = s.isWorld();
    for (core::FixedText<1>* f :
         {&v.SavedInvoiceOpened, &v.CompletingSavedInvoice, &v.NewInvoiceFlag, &v.FromSavedInvoices})
        *f = "";
    // After processing, ProcessedInvoiceShown is left alone here; finishProcessedInvoice clears it
    // itself, and only on the customer's open-items road.
    if (saving) v.ProcessedInvoiceShown = "";
    else if (!world) v.ItemsReviewedFlag = "";
    v.ItemsEnteredFlag = "";
    v.InvoiceNumberText.clear();
    v.SavedInvoiceFileName.clear();
    v.CustomerName = "";
    v.CustomerKey = "";
    if (world) {
        core::WorldCustomerRecord& c = v.WorldCurrentCustomer;
        for (core::FixedText<25>* t : {&c.Address1, &c.Address2, &c.Address3, &c.Notes, &c.ShipName, &c.ShipAddress1,
                                       &c.ShipAddress2, &c.ShipAddress3})
            *t = "";
        c.UseSsp = "";
        if (!saving) {
            for (int i = 1; i <= kSlots; ++i) {
                v.SavedLineProduct[i] = "";
                v.SavedLineQuantity[i] = "";
                v.SavedLinePrice[i] = "";
                v.SavedLineExtension[i] = "";
                v.LineSsp[i] = 0;
            }
            v.clearWorldTaxState();
        }
    } else {
        core::CustomerRecord& c = v.CurrentCustomer;
        for (core::FixedText<25>* t :
             {&c.Address1, &c.Address2, &c.City, &c.Notes, &c.ShipName, &c.ShipAddress1, &c.ShipAddress2, &c.ShipCity})
            *t = "";
        c.UseSsp = "";
        if (!saving) c.RoundToNine = "";
    }
    v.CurrentItem.ItemNumber = "";
    v.CurrentItem.SKU = "";
    v.DocumentTotal = 0;
    v.Page1Subtotal = 0;
    v.Page2Subtotal = 0;
    v.SalesTaxAmount = 0;
    v.SspValue = 0;
    v.OpenItem.PaymentsToDate = 0;
    v.SavedInvoiceWeight = 0;
    clearLineSlots(v, /*keepSku=*/true);
}

// Both closings start with these same writes, so the item lines and the customer header are
// emptied together and no half of a finished order is left for the next one.
void emptyHandOverFiles(core::WriteStep& step, core::Session& s) {
    s.GoToDataFolder();
    s.endDocument(step, core::DocumentRoad::Invoice);
    emptyItemLines(step, s);
    emptyCustomerHeader(step, s);
}

} // namespace

// The reprint flags are tested first, so a recalled invoice that is also marked as shown is still
// reprinted instead of merely closed.
ProcessRoad processRoad(const core::SharedVariables& v) {
    if (isYes(v.ReprintFromRecall) || isYes(v.ReprintFromCustomerAr)) return ProcessRoad::Reprint;
    if (isYes(v.ProcessedInvoiceShown)) return ProcessRoad::Closing;
    return ProcessRoad::Process;
}

// LineIndex stands one past the last slot in use: 4 gives 3 lines, 0 or 1 gives none, and 30 is
// held at 24 so that no loop leaves the slots.
int invoiceLineCount(const core::SharedVariables& v) { return std::clamp(v.LineIndex - 1, 0, kSlots); }

// Zero, negative and unreadable entries give 0. A box of 0.4 also rounds to 0, which
// checkNumberAndTotals then refuses as less than one copy.
int copiesToPrint(const InvoiceScreen& inv) {
    const double copies = core::val(inv.Copies);
    return copies <= 0 ? 0 : core::toInteger(copies);
}

// The six texts are passed by position, so their order has to follow the fields that invoiceTotals
// takes. Everything that needs an amount calls this, which keeps check, page, open item and
// posting in agreement.
InvoiceTotals InvoiceScreen::totals() const {
    return invoiceTotals({SubTotal, SalesTax, TaxExempt, Shipping, Discount, AmountTendered}, DiscountState);
}

std::optional<long> invoiceNumberValue(std::string_view text) { return core::documentNumber(text); }

bool numberInUse(const core::Session& s, const InvoiceScreen& inv) {
    const std::string name = savedInvoiceFileName(inv.InvoiceNumber);
    // With an error code the file test returns false instead of throwing, so a path that cannot be
    // examined counts as no file.
    std::error_code ec;
    if (core::fs::is_regular_file(core::resolveName(invoiceImageFolder(s), name), ec)) return true;
    // Completing "1042.inv" under number 1042 must not collide with itself. If the number was
    // changed to 1050, the names differ and an existing file of 1050 does count. The image test
    // above has no such exception.
    const bool ownFile = completing(s) && !inv.CompletedFileName.empty() &&
                         savedInvoiceFileName(inv.CompletedFileName) == name;
    if (!ownFile && core::fs::is_regular_file(core::resolveName(savedInvoiceFolder(s), name), ec)) return true;

    // A processed invoice whose files are gone still stands in the
    // transaction list and in its customer's open items.
    const double number = core::val(inv.InvoiceNumber);
    if (invoiceNumberListed(s, number)) return true;
    const int customer = findInvoiceCustomer(s, core::FixedText<25>(inv.CustomerName).str());
    // Save Only does not require the customer to be on file, so an unknown name ends the search
    // here with no open items to compare.
    if (customer == 0) return false;
    std::vector<core::CustomerOpenItem> items;
    try {
        items = core::readOpenItems(s, customer);
    } catch (const core::RuntimeError& e) {
        // A file that ends inside an item still takes the new item at its
        // end; its items are not known, so they use no number.
        if (e.kind() != core::ErrorKind::BadRecord) throw;
    }
    for (const core::CustomerOpenItem& item : items)
        if (core::val(item.InvoiceNumber) == number) return true;
    return false;
}

namespace {

// The part shared by both ribbons. Save Only passes false for copies, since it prints none and its
// copies box may be empty.
std::optional<Refusal> checkNumberAndTotals(const InvoiceScreen& inv, bool copies) {
    const std::optional<long> number = invoiceNumberValue(inv.InvoiceNumber);
    if (!number || *number <= 0) return Refusal{"No Invoice Number", "Invoice Query", "Text7"};
    if (copies && copiesToPrint(inv) < 1) return Refusal{"No Copies Number", "Copies Query", "Text16"};
    const InvoiceTotals t = inv.totals();
    // Both amounts must be 0 to refuse. An invoice of 100 paid in full has balance 0 and passes,
    // and so does one with no goods but a shipping charge still due.
    if (t.subtotal == 0 && t.balance == 0) return Refusal{"INCOMPLETE ENTRIES", "FIELD ENTRIES QUERY", "Text4"};
    return std::nullopt;
}

// Kept in one place so that both checks refuse a used number with the same words and the same
// focus.
const Refusal kNumberUsed{"Invoice Number Already Used", "Invoice Query", "Text7"};

} // namespace

// Changes no file. The customer is looked up before numberInUse, so by then that function has a
// customer whose open items it can search.
std::optional<Refusal> checkInvoiceForProcessing(core::Session& s, const InvoiceScreen& inv) {
    if (std::optional<Refusal> r = checkNumberAndTotals(inv, true)) return r;
    const core::FixedText<25> key(inv.CustomerName);
    if (findInvoiceCustomer(s, key.str()) == 0) return Refusal{"Customer not found", "Customer Query", "Text14"};
    if (numberInUse(s, inv)) return kNumberUsed;

    const core::FixedText<10> date(inv.InvoiceDate);
    // A trial run of the calculation planInvoiceProcessing makes again later. Only the misfit is
    // looked at here, and the changed records are dropped.
    ItemUpdates updates =
        invoiceItemUpdates(s, invoiceItems(s, invoiceLineCount(s)), invoiceMonth(date.str()), invoiceLineCount(s));
    if (!updates.misfit.empty())
        return Refusal{"The new quantity on hand of item " + trimmed(updates.misfit) + " will not fit in 6 characters",
                       "Quantity Query", ""};

    // customerHistoryHasRoom is given no customer, so the invoice's key is lent to the session for
    // that call and the earlier key put back, whether or not there is room.
    const core::FixedText<25> keyBefore = s.CustomerKey;
    s.CustomerKey = key;
    const bool room = customerHistoryHasRoom(s, invoiceLineCount(s));
    s.CustomerKey = keyBefore;
    if (!room) return Refusal{"The customer's item history is full", "History Query", ""};
    return std::nullopt;
}

// Needs no customer, stock or history check, because planInvoiceSave changes no item record, open
// item or history.
std::optional<Refusal> checkInvoiceForSaving(core::Session& s, const InvoiceScreen& inv) {
    if (std::optional<Refusal> r = checkNumberAndTotals(inv, false)) return r;
    if (processRoad(s) == ProcessRoad::Reprint) return Refusal{"Invoice Already Processed", "Invoice Query", ""};
    if (numberInUse(s, inv)) return kNumberUsed;
    return std::nullopt;
}

// --- The printed lines ---------------------------------------------------------

InvoicePage settleInvoicePage(core::Session& s, const InvoiceScreen& inv, const masters::ItemsByNumber& items,
                              int lineCount, std::string& roundResultText) {
    s.GoToDataFolder();
    // Looks up by the session's key, not by the name on the screen, so the caller has to set
    // CustomerKey first. With 0 the refresh is skipped and the invoice has no price exceptions.
    const int customer = findInvoiceCustomer(s, s.CustomerKey.str());
    std::vector<masters::CustomerPriceException> exceptions;
    if (customer > 0) {
        refreshPrintedCustomer(s, customer);
        // planProcessedInvoiceClosing later writes this number as the last customer picked.
        s.CustomerKeyRecord = static_cast<int16_t>(customer);
        s.RecordNumberText = " " + std::to_string(customer);
        exceptions = masters::readPriceExceptions(s, customer).entries;
    }
    // Maps each item key to the position of its first entry; keeping positions lets two lookups be
    // compared for file order.
    const std::unordered_map<std::string, std::size_t> exceptionOf = masters::firstExceptionByItemNumber(exceptions);
    // Taken after the refresh above, so that the SSP settings come from the customer's record.
    const PrintedCustomer printed = printedCustomer(s);
    const bool sku = printed.useSsp;

    InvoicePage p;
    p.HeadingName = s.HeadingName;
    p.HeadingAddress = s.HeadingAddress;
    p.HeadingCityStateZip = s.HeadingCityStateZip;
    p.HeadingPhone = s.HeadingPhone;
    p.InvoiceDate = inv.InvoiceDate;
    p.InvoiceNumber = inv.InvoiceNumber;
    p.PoNumber = inv.PoNumber;
    p.DeliveryMethod = inv.DeliveryMethod;
    p.Salesperson = inv.Salesperson;
    p.CustomerName = first(inv.CustomerName, 25);
    p.Address1 = inv.Address1;
    p.InvoiceNotes = inv.InvoiceNotes;
    if (s.isWorld()) p.SupportLine = kWorldSupportLine;
    p.SkuCustomer = sku;
    // Stands for the USA edition only; the World edition replaces it after the loop with the sum
    // of the lines.
    p.Weight = s.Page1Sum;
    p.Totals = inv.totals();
    double weight = 0;  // the World invoice's: every billed line's

    for (int i = 1; i <= lineCount; ++i) {
        // A skipped slot gets no page line and keeps its SKU and SSP. With slots 1 and 3 billed,
        // the page holds two lines whose slot fields are 1 and 3.
        if (core::val(s.LineQuantity[i]) == 0) continue;
        const std::string savedProduct = first(s.SavedLineProduct[i].str(), 15);
        // The exception: the first entry, in file order, of the found item
        // or (completing a saved invoice) of the saved product text.
        s.CurrentItem.SKU = "";
        // Zero means no SSP found yet. An exception that itself carries 0 therefore still falls
        // through to the calculation from the item's price.
        float ssp = 0;
        if (exceptions.empty()) {
            // Blanks the SKU left from earlier; the item file may fill it again further down. When
            // there are exceptions but none matches, the old SKU stays instead.
            s.LineSku[i] = s.CurrentItem.SKU;
        } else {
            // The list's size stands for no match, which lets the smaller position win without a
            // special case: found item at entry 4 and saved product at entry 2 gives 2.
            std::size_t match = exceptions.size();
            auto found = exceptionOf.find(masters::exceptionItemKey(s.LineFoundItem[i]));
            if (found != exceptionOf.end()) match = found->second;
            if (completing(s)) {
                auto saved = exceptionOf.find(masters::exceptionItemKey(savedProduct));
                if (saved != exceptionOf.end()) match = std::min(match, saved->second);
            }
            if (match < exceptions.size()) {
                const masters::CustomerPriceException& e = exceptions[match];
                s.ExceptionItemRecord = static_cast<int16_t>(e.itemRecord());
                s.ExceptionRegularPrice = e.price();
                s.ExceptionPrice = e.newPrice();
                s.CurrentItem.SKU = e.SKU;
                s.LineSku[i] = e.SKU;
                ssp = e.ssp();
            }
        }
        // Searched by the number typed, while the exceptions go by the item found. Null means the
        // number is not on file, and the line then gets no item weight, SSP or SKU.
        const std::pair<int, core::ItemRecord>* item = firstItemOf(items, s.LineItemNumber[i].str());
        const bool onFile = item != nullptr;
        // A line of a saved invoice that was not entered again has no weight
        // of its own: its quantity at its item's weight.
        if (completing(s) && s.LineWeight[i] == 0 && onFile)
            weight += core::toSingle(core::val(s.LineQuantity[i]) * core::val(item->second.Weight.str()));
        else
            weight += s.LineWeight[i];
        if (sku && ssp == 0 && onFile) {
            const core::ItemRecord& r = item->second;
            s.CurrentItem.ItemNumber = r.ItemNumber;
            s.CurrentItem.Price1 = r.Price1;
            const float percent = printed.sspPercent;
            ssp = printed.roundToNine
                      ? RoundSSPToNine(r.Price1, percent, roundResultText).SspValue
                      : GetPlainSSP(r.Price1, percent).SspValue;
        }
        // CurrentItem.SKU holds either the exception's SKU or blanks at this point, so a SKU from
        // an exception is never replaced by the item file's.
        if (s.CurrentItem.SKU.str().compare(0, 3, "   ") == 0 && onFile)
            s.LineSku[i] = item->second.SKU;

        InvoicePageLine l;
        l.slot = i;
        l.Quantity = s.LineQuantity[i];
        l.Description = s.LineDescription[i];
        l.Product = completing(s) ? savedProduct : s.LineFoundItem[i];
        l.Sku = s.LineSku[i].str();
        l.SspValue = ssp;
        l.Price = s.LinePrice[i];
        l.Extension = s.LineExtension[i];
        if (sku) {
            // Goes through the two-decimal text so that the kept value equals the printed one:
            // 12.346 becomes 12.35. SspValue above keeps the unrounded figure.
            l.Ssp = core::toSingle(core::val(core::formatNumber(ssp, ".00")));
            // savedInvoiceOf writes this into the line's row; endInvoiceProcessing sets it back to
            // 0 afterwards.
            s.LineSsp[i] = l.Ssp;
        }
        s.SspValue = sku ? 0 : ssp;
        p.Lines.push_back(std::move(l));
    }
    p.Customer = printed.block;
    // Summed as a double and narrowed once, so the rounding of a Single does not build up from
    // line to line.
    if (s.isWorld()) p.Weight = core::toSingle(weight);
    return p;
}

// --- The items ------------------------------------------------------------------

ItemUpdates invoiceItemUpdates(const core::SharedVariables& v, const masters::ItemsByNumber& items, int month,
                               int lineCount) {
    struct Sale {
        int slot;
        double quantity;
    };
    // Grouped by item number so that several lines of one item work on one record. On hand 10 with
    // lines of 3 and 2 goes to 7, then 5, where separate updates would each start from 10.
    std::unordered_map<std::string, std::vector<Sale>> sales;
    for (int i = 1; i <= std::min(lineCount, kSlots); ++i) {
        const std::string& number = v.LineItemNumber[i].str();
        if (number.compare(0, 5, "     ") == 0) continue;
        sales[number].push_back({i, core::val(core::padCut(v.LineQuantity[i], 6))});
    }
    // Every record of the numbers sold, in record order.
    std::vector<std::pair<const std::pair<int, core::ItemRecord>*, const std::vector<Sale>*>> sold;
    // One number can have several records, and each of them takes all the sales of that number.
    // The pointers stay valid because neither map changes from here on.
    for (const auto& [number, saleList] : sales)
        if (auto at = items.find(number); at != items.end())
            for (const auto& record : at->second) sold.emplace_back(&record, &saleList);
    // The hash map yields the numbers in no fixed order. Sorting by record number makes the
    // writes, and the item named as a misfit, the same on every run.
    std::sort(sold.begin(), sold.end(), [](const auto& a, const auto& b) { return a.first->first < b.first->first; });
    ItemUpdates out;
    for (const auto& [record, saleList] : sold) {
        // Works on a copy, because updateCustomerHistory is handed the same items later and must
        // see them unchanged.
        core::ItemRecord r = record->second;
        for (const Sale& sale : *saleList) {
            const double q = sale.quantity;
            // Reads the stored text again for each sale, so every value along the way has to fit
            // the field, not just the last one.
            std::optional<std::string> onHand = masters::fittedNumberText(
                masters::plainNumberText(masters::itemNumberValue(r.OnHand.str()) - q), decltype(r.OnHand)::width);
            if (!onHand) {
                // The records gathered so far stay in the result, so a caller has to test misfit
                // before it uses any of them.
                out.misfit = r.ItemNumber.str();
                return out;
            }
            r.OnHand = *onHand;
            for (float* counter : {&r.SoldDay, &r.SoldWeek, &r.SoldMonth, &r.SoldYear})
                *counter = core::toSingle(static_cast<double>(*counter) + q);
            // Month 0 skips the monthly figure only; the four counters above have already moved.
            // March, month 3, goes to element 2.
            if (month >= 1 && month <= 12) {
                float& m = r.MonthSales[static_cast<std::size_t>(month - 1)];
                m = core::toSingle(static_cast<double>(m) + q);
            }
        }
        out.records.emplace_back(record->first, r);
    }
    return out;
}

// --- Ledger ---------------------------------------------------------------------

InvoicePosting invoicePosting(const std::string& invoiceDate, const InvoiceTotals& t) {
    // One row per ledger slot. With subtotal 100, shipping 10 and tax 8 the credits are 118; a
    // discount of 5, 50 tendered and a balance of 63 make the debits 118 too.
    struct Slot {
        const char* flag;
        float account;
        double amount;
    };
    // A tax-exempt sale is a sale: its amount is credited with the subtotal.
    const Slot slots[ledger::kSlots] = {
        {"C", 401, t.subtotal + t.taxExempt}, {"C", 402, t.shipping}, {"C", 213, t.salesTax},
        {"D", 110, t.balance},                {"D", 511, t.discount}, {"D", 101, t.tendered},
    };
    InvoicePosting p{ledger::newTransaction("GENJOUR", core::padCut(invoiceDate, 11), "SALES INVOICE"), {}};
    for (int n = 1; n <= ledger::kSlots; ++n) {
        const Slot& slot = slots[n - 1];
        // Rounded to cents once and used for both the journal slot and the balance change, so the
        // two cannot differ.
        const float amount = core::toSingle(toCents(slot.amount));
        ledger::setSlot(p.transaction, n, slot.flag, slot.account, amount);
        // Debits and credits alike are added; the flag goes only into the journal slot.
        p.changes.push_back({slot.account, amount, ledger::PostSign::Add});
    }
    return p;
}

SavedInvoice savedInvoiceOf(const core::Session& v, const InvoiceScreen& inv, int lineCount, bool processing) {
    SavedInvoice out;
    out.CustomerName = core::padCut(inv.CustomerName, 25);
    out.Address = inv.Address1;
    out.Address2 = inv.Address2;
    out.PoNumber = inv.PoNumber;
    out.InvoiceDate = inv.InvoiceDate;
    out.InvoiceNumber = inv.InvoiceNumber;
    out.Salesperson = inv.Salesperson;
    out.DeliveryMethod = inv.DeliveryMethod;
    // Unlike the printed page, the file keeps every slot up to the line count, those with quantity
    // 0 included.
    for (int i = 1; i <= lineCount; ++i) {
        SavedInvoiceLine l;
        l.ItemNumber = v.LineItemNumber[i].str();
        l.Description = v.LineDescription[i];
        // For processing, setWorkingCopies must have filled the SavedLine fields beforehand;
        // otherwise the rows would carry an earlier invoice's texts.
        if (processing) {
            l.Product = v.SavedLineProduct[i].str();
            l.Quantity = v.SavedLineQuantity[i].str();
            l.UnitPrice = v.SavedLinePrice[i].str();
            l.Extension = v.SavedLineExtension[i].str();
        } else {
            l.Product = v.LineItemNumber[i].str();
            l.Quantity = v.LineQuantity[i];
            l.UnitPrice = v.LinePrice[i];
            l.Extension = v.LineExtension[i];
        }
        l.SSP = v.LineSsp[i];
        out.lines.push_back(std::move(l));
    }
    out.CustomerNotes = core::padCut(inv.CustomerNotes, 25);
    out.SubTotal = inv.SubTotal;
    out.Shipping = inv.Shipping;
    out.Discount = inv.Discount;
    out.SalesTax = inv.SalesTax;
    out.AmountTendered = inv.AmountTendered;
    out.BalanceDue = inv.BalanceDue;
    out.TaxExempt = inv.TaxExempt;
    out.Weight = core::formatNumber(v.Page1Sum, "####.###");
    out.Terms = v.isWorld() ? v.WorldCurrentCustomer.Terms.str() : v.CurrentCustomer.Terms.str();
    return out;
}

// --- The steps --------------------------------------------------------------------

InvoicePage planInvoiceProcessing(core::WriteStep& step, core::Session& s, const InvoiceScreen& inv,
                                  std::string& roundResultText) {
    s.GoToDataFolder();
    const int lineCount = invoiceLineCount(s);
    // Set before the plan, because both the sales month and the open item's date are read from
    // this field.
    s.OpenItemDate = inv.InvoiceDate;
    // Must come before settleInvoicePage, which copies the session's heading lines onto the page.
    readCompanyHeadings(s, inv.CompanyNumber);
    s.ReadRunOptions();

    // Everything is worked out before the first write is planned.
    const core::FixedText<25> key(inv.CustomerName);
    s.CustomerKey = key;
    // Looked up again although the check did so, since the record number is needed for the open
    // item. A customer missing now stops the step while it is still empty of writes.
    const int customer = findInvoiceCustomer(s, key.str());
    if (customer == 0)
        throw core::RuntimeError(core::ErrorKind::Refused, s.fileName("Customer.dat"), "the customer is not on file");
    const masters::ItemsByNumber items = invoiceItems(s, lineCount);
    InvoicePage page = settleInvoicePage(s, inv, items, lineCount, roundResultText);
    const ItemUpdates updates = invoiceItemUpdates(s, items, invoiceMonth(s.OpenItemDate.str()), lineCount);
    if (!updates.misfit.empty())
        throw core::RuntimeError(core::ErrorKind::Refused, core::messageName(masters::itemFilePath(s)),
                                 "the quantity on hand of " + trimmed(updates.misfit) + " does not fit");
    // A saved invoice being completed already has its number, so finishing it must not move the
    // sequence.
    const bool numbering = !core::numbersTypedByHand(s.InvoiceNumberingSetting) && !completing(s);
    const std::string fileName = savedInvoiceFileName(inv.InvoiceNumber);
    const InvoiceTotals totals = inv.totals();
    const core::CustomerOpenItem openItem = core::invoiceOpenItem(
        s.OpenItemDate.str(), core::val(inv.InvoiceNumber), totals.balance, inv.InvoiceNotes);
    const InvoicePosting posting = invoicePosting(inv.InvoiceDate, totals);

    // The first planned write; the ones below are planned in the order in which they are to be
    // made.
    if (numbering) core::writeNextInvoiceNumber(step, s, nextNumberText(inv.InvoiceNumber));
    appendInvoiceTransaction(step, s, {inv.InvoiceNumber, inv.InvoiceDate, first(inv.CustomerName, 25),
                                       inv.BalanceDue, first(inv.Salesperson, 2)});
    setWorkingCopies(s);
    for (const auto& [n, r] : updates.records)
        step.putRecord(masters::itemFilePath(s), core::ItemRecord::length, n, core::encodeRecord(r));
    s.CustomerKeyRecord = static_cast<int16_t>(customer);
    core::appendOpenItem(step, s, customer, openItem);
    updateCustomerHistory(step, s, lineCount, items);
    SavedInvoice saved = savedInvoiceOf(s, inv, lineCount, true);
    // Replaces the first page's weight set by savedInvoiceOf, so that the saved file and the image
    // below show the same figure.
    saved.Weight = core::formatNumber(page.Weight, "####.###");
    writeSavedInvoice(step, s, fileName, saved);
    writeInvoiceImage(step, s, fileName, page);

    s.GoToDataFolder();
    s.GlEntry = posting.transaction;
    ledger::postTransaction(step, s, posting.transaction, posting.changes);
    return page;
}

// Call it once the step is written. Each page line's slot leads back to its session slot, so slots
// that were not printed keep their SSP.
void endInvoiceProcessing(core::Session& s, const InvoicePage& page) {
    if (page.SkuCustomer)
        for (const InvoicePageLine& l : page.Lines) s.LineSsp[l.slot] = 0;
    s.SspValue = 0;
    s.slots.closeAll();
    s.SavedInvoiceFileName.clear();
    s.GoToDataFolder();
}

void planInvoiceSave(core::WriteStep& step, core::Session& s, const InvoiceScreen& inv) {
    s.GoToDataFolder();
    const int lineCount = invoiceLineCount(s);
    // The rows come straight from the line slots, so neither setWorkingCopies nor
    // settleInvoicePage has to run before a save.
    SavedInvoice saved = savedInvoiceOf(s, inv, lineCount, false);
    // The World program keeps its customer's terms in the World record and
    // writes the next number as a printed number (" 2042 ").
    if (s.isWorld()) saved.Terms = s.WorldCurrentCustomer.Terms.str();
    writeSavedInvoice(step, s, savedInvoiceFileName(inv.InvoiceNumber), saved);
    appendPendingInvoice(step, s,
                         {inv.InvoiceNumber, inv.InvoiceDate, inv.CustomerName, inv.AmountTendered, inv.BalanceDue});
    if (!completing(s))
        core::writeNextInvoiceNumber(step, s,
                                     s.isWorld() ? core::fileNumber(core::val(inv.InvoiceNumber) + 1)
                                                 : nextNumberText(inv.InvoiceNumber));
}

void planProcessedInvoiceClosing(core::WriteStep& step, core::Session& s, const InvoiceScreen& inv) {
    emptyHandOverFiles(step, s);
    // Reads the completing flag, so it must be planned before finishProcessedInvoice empties it.
    // Up to 7 digits, an invoice number is exact as a Single, so narrowing it cannot pick a
    // neighbouring number.
    if (completing(s)) removePendingInvoices(step, s, core::toSingle(core::val(inv.InvoiceNumber)));
    writeLastCustomerPick(step, s, s.CustomerKeyRecord);
}

// Removes no pending entry, since the one planInvoiceSave adds has to stay listed. The customer
// number is the one already in the session, because the save plan does not set it.
void planSavedInvoiceClosing(core::WriteStep& step, core::Session& s) {
    emptyHandOverFiles(step, s);
    writeLastCustomerPick(step, s, s.CustomerKeyRecord);
}

bool endImageReprint(core::Session& s) {
    // Read before the flag is emptied, as it is the answer returned. ReprintFromCustomerAr is left
    // for finishProcessedInvoice, which needs it for its own answer.
    const bool recall = isYes(s.ReprintFromRecall);
    s.ReprintFromRecall = "";
    s.SavedInvoiceFileName.clear();
    s.ProcessedInvoiceShown = "";
    s.SavedInvoiceOpened = "";
    s.ItemsEnteredFlag = "";
    s.GoToDataFolder();
    return recall;
}

bool finishProcessedInvoice(core::Session& s) {
    const bool openItemsRoad = isYes(s.ReprintFromCustomerAr);
    if (openItemsRoad) {
        s.ReprintFromCustomerAr = "";
        s.ProcessedInvoiceShown = "";
    }
    // Passing false selects the clearing for a processed invoice, which leaves
    // ProcessedInvoiceShown to the branch above.
    clearInvoiceInProgress(s, false);
    s.GoToDataFolder();
    return openItemsRoad;
}

void finishSavedInvoice(core::Session& s) {
    clearInvoiceInProgress(s, true);
    s.GoToDataFolder();
}

} // namespace invoicing
