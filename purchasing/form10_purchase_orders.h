#pragma once
// Purchase order entry " Enter Purchase Orders": the screen of one
// purchase order, its vendor, header and totals. The vendor is listed by
// its alpha code and clicked; a delivery method is clicked; Enter Items
// hands the header over ("inptvend.dat") and opens item page 1 (Form24)
// for the lines; the pages hand the lines back ("importit.dat") and the
// screen loads anew with them; the totals keys give the balance due
// (purchasing/po_totals.h). Review Items revisits the pages; Exit abandons
// the order in progress. Print and save prints the order and saves it
// (purchasing/po_print_save.h); Process PO receives a reviewed order
// (purchasing/po_receive.h): each is one write step, after which the order
// in progress is cleared and the screen closes (the receipt goes back to
// the list or search that opened the review). A refused or failed press
// leaves the order on the screen.
//
// It opens from the main menu (which sets NewPoFlag "Y"), the Main Gate,
// and the screens that name a saved order for review (SavedPoFileName with
// ReviewSavedPoFlag and SavedPoShownFlag "Y" and their return flag). The
// load decides its mode from the shared state alone:
//   new order       empty boxes; with automatic numbers the next number
//                   from "POSEQ.DAT" (1 when it is missing or empty);
//   lines returned  ItemsEnteredFlag "YES": the lines of "importit.dat",
//                   the header of "inptvend.dat", today's date, the sub
//                   total and the balance less the deposit; a vendor the
//                   pages' name box changed to is taken whole;
//   saved order     SavedPoFileName: the order's header, lines and totals
//                   (porders/<n>.po), its lines written to "importit.dat";
//                   a missing order, or one that cannot be read whole (cut
//                   short), is named and the screen closes;
//   review without a file: nothing.
// The screen is unloaded while the item pages are open. Its own variables
// below live as long as the program: closing the screen keeps them until
// one of its handlers changes them.
#include <cstdint>
#include <string>

#include "platform/form.h"
#include "purchasing/po_print_save.h"

namespace purchasing {

class Form10PurchaseOrders : public plat::Form {
public:
    explicit Form10PurchaseOrders(plat::Program& p) : Form(p, "Form10") {}
    void build() override;
    void Load() override;

    // Form variables.
    std::string vendname;        // the vendor's name as picked (25) or read back
    std::string Alpha, Veninvnum, DeliveryMethod, PoNumber;
    std::string CompanyNumber, Salesperson;  // carried through the header file, never set here
    int16_t xxyz = 0;            // the record number of the order's vendor
    std::string Fax;             // the vendor's fax (12)
    float discounttotal = 0;     // the percent discount in money, from the last totals key
    std::string choice;          // the text of the last list click
    float indd = 0;              // 25 after a load that filled the 24 line slots, else 1

private:
    void buildHeader();
    void buildTotals();
    void buildActions();
    plat::Control& captionLabel(const std::string& name, const std::string& text, plat::Rect r);
    plat::Control& box(const std::string& name, plat::Rect r);
    plat::Control& ribbon(const std::string& name, const std::string& text, plat::Rect r, double size,
                          double hoverSize);

    // Load.
    void loadReturnedLines();
    // false when the load ended at an empty header file.
    bool loadVendorHeader();
    void takeVendorOfThePages();
    void takeVendorHeader(const core::VendorRecord& r);
    void loadSavedOrder();
    void endReview(const std::string& text, const std::string& title);
    void showNewOrderTotals();

    // The vendor.
    void alphaKey(int keyCode);
    void vendorClick();
    void deliveryClick();

    // Totals.
    void totalsKey(const char* box);

    // Items and exit.
    void takeHeaderBoxes();
    void enterItems();
    void reviewItems();
    void exitOrder();
    void closeOrderScreens();

    // Print and save, Process PO.
    PurchaseOrderScreen screenOrder() const;
    // The totals function's balance shown in Bal. Due, discounttotal set;
    // `po` takes both.
    void showTotals(PurchaseOrderScreen& po);
    void refuseWith(const PoRefusal& r);
    void printAndSave();
    void processOrder();
    // The form variables and boxes of the order emptied (xxyz stays).
    void clearOrderScreen();
    // Back to the list or the search a review came from, else closed.
    void leaveOrder(bool reloadCaller);
};

} // namespace purchasing
