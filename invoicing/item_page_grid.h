#pragma once
// What the two invoice item pages share: the grid of twelve rows (the
// same control names on both pages), the filling of the rows from the line
// arrays of the invoice in progress, the copying of the rows back into the
// lines, the page totals, the delete boxes and the Enter keys of the item
// number and quantity boxes. Page 1 (Form22) holds lines 1 to 12, page 2
// (Form23) lines 13 to 24: the line of a row is the row plus the page's
// offset.
//
// The boxes may run ahead of the arrays: typing changes a box at once, and
// the lines take the boxes only when a quantity is entered, when a line is
// deleted and when the page buttons copy the rows. The page totals are
// always summed from the boxes.
//
// An unknown item, an unknown customer, a quantity that cannot be extended
// and a stock warning are answered with the beep. A quantity of more than 6
// characters (blanks after it aside), which the saved order, the history
// and the stock would cut ("1500.75"), is refused with "The quantity
// 1500.75 will not fit in 6 characters" ("Quantity Query") on every road,
// by Enter in its box and by the page buttons. A refused Enter changes no
// box and no line.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/fixedtext.h"
#include "invoicing/line_pricing.h"
#include "invoicing/line_tax_steps.h"
#include "platform/form.h"

namespace invoicing {

// The boxes of one row.
struct ItemRowBoxes {
    const char* item;
    const char* description;
    const char* quantity;
    const char* price;
    const char* extension;
    const char* weight;
    const char* stock;
    const char* remove;  // the delete check box
};
extern const std::array<ItemRowBoxes, 12> kItemRows;

// The frame of the twelve rows that every item page shares: on each row the
// delete check box and the boxes of kItemRows at their columns (the item
// box multi-line, the description at most 46 characters), with no handlers
// and no name box. The last column's boxes, row 1 first, are `seventh`
// (the invoice's stock boxes, the worksheet's order boxes); without it the
// column is left out. With line taxes, the columns right of the unit price
// stand `rateWidth` twips further right, leaving room for the rate column.
// Rows are made left to right, row 1 first, so the tab
// order runs so unless the page sets its own.
void buildItemRowFrame(plat::Form& f, const std::optional<std::array<const char*, 12>>& seventh, int rateWidth = 0);

// Page 2's first load through the hand-over file: the lines and page values
// of "importit.dat" (a missing file reads as empty), but lines 1 to 12, the
// page-1 subtotal and weight and ItemsEnteredFlag stay as page 1 left them.
void loadPendingPageTwo(core::Session& s);

// Another road through the item pages (the purchase-order pages): what
// the grid does otherwise on it. The invoice pages give no road and keep
// the grid's own ways. A road's lines carry no weight: its pages have no
// stock column (Text74 to Text85 are not made), the weight boxes (Text62
// to Text73, single-line) hold the stock, in red, a row filled from the
// lines shows its line's stock there, and a commit stores that box as the
// line's stock and leaves LineWeight alone. The page totals, the copying
// of the rows, the delete boxes and the commit's choice of the row's own
// item are the grid's on every road.
class ItemPageRoad {
public:
    virtual ~ItemPageRoad() = default;
    // What a row shows once its item is found, and what a commit of the
    // row then stores as its found item number and description.
    struct Found {
        std::string description, price, stock;
        std::string itemNumber, itemDescription;
    };
    // The name box of a page as it loads.
    virtual std::string nameBoxText(const core::Session& s) const = 0;
    // A page loads: the road's working values of the page start again.
    virtual void pageLoaded() {}
    // The look-up of `typed` for line `line` with the name box as it
    // stands; nullopt refuses it (the grid beeps; the road changed nothing).
    virtual std::optional<Found> lookUp(core::Session& s, int line, const std::string& typed,
                                        const std::string& nameBox) = 0;
    // Enter in the empty item number box of line `line`: what the line
    // loses (the grid empties the row's other boxes).
    virtual void emptyLine(core::Session& s, int line) = 0;
    // The extension of a row's quantity at its unit price.
    virtual LineFigures extend(std::string_view quantity, std::string_view unitPrice) const = 0;
    // Whether a quantity entered on a row that no look-up of the row found
    // (its unit price typed by hand) is stored, with an empty found item
    // and description; otherwise it is refused with the beep.
    virtual bool storesRowsNotLookedUp() const { return false; }
};

class ItemPageGrid : public plat::Form {
public:
    ItemPageGrid(plat::Program& p, std::string name, int firstLine) : Form(p, std::move(name)), offset_(firstLine - 1) {}
    // A page of another road, which the page keeps.
    ItemPageGrid(plat::Program& p, std::string name, int firstLine, std::unique_ptr<ItemPageRoad> road)
        : Form(p, std::move(name)), offset_(firstLine - 1), road_(std::move(road)) {}
    // An invoice page of an edition whose lines carry their own tax.
    ItemPageGrid(plat::Program& p, std::string name, int firstLine, std::unique_ptr<LineTaxSteps> taxes)
        : Form(p, std::move(name)), offset_(firstLine - 1), taxes_(std::move(taxes)) {}

    // The invoice line of row 1 (1 on page 1, 13 on page 2).
    int firstLine() const { return offset_ + 1; }
    // The edition's line-tax steps; none when the lines carry no tax.
    LineTaxSteps* taxes() const { return taxes_.get(); }

    // The page's working price: 0 when the page loads, then the price of
    // each item found on this page.
    float itemprice = 0;

    // The customer's exception for ItemKey in the file of customer
    // RecordCounter: its new price, when not 0, becomes the working price;
    // the entry read last gives the working item its SKU.
    void CUSTWKSFILEIO();

    // The page totals from the boxes: the extensions in double precision,
    // the weights as a Single.
    double subtotal() const;
    float weight() const;
    // Rows 1 to 12 into the page's lines: the item number cut or padded to
    // 15, description, quantity, price and extension as they stand, the
    // weight as its leading number; the stock box too when `withStock`.
    void copyRowsToLines(bool withStock);
    // Before an invoice page's rows are stored (More, Back, Done): a row
    // whose quantity or unit price no longer gives its extension (one
    // changed without Enter) is extended again as Enter in its quantity box
    // extends it, its extension and weight boxes set anew. With line taxes
    // a row is changed when its quantity or unit price is no longer its
    // line's, and its extension is its total taxed again at its rate
    // (LineTaxSteps::rowChanged); a hand-edited extension alone stands. A
    // row with a quantity or an extension whose quantity, or unit price, is
    // not wholly a number is refused: a beep, the focus to that box, and
    // false, with nothing stored. Rows without a quantity and an extension pass; so
    // does every row of another road. A quantity that does not fit
    // (quantitiesFit) is refused first, on every road.
    bool extendRowsAgain();
    // Whether every row's quantity fits its 6 characters; the first that
    // does not is refused with its message and takes the focus.
    bool quantitiesFit();

protected:
    // Builds the grid with the column headings of this page (left to right:
    // delete, item number, description, quantity, price, extension,
    // weight, stock) and the name box. On a road the weight heading is the
    // stock's and the last is not used.
    void buildGrid(const std::array<const char*, 8>& headings);
    // The load of a page: the name box from CustomerKey, the rows from the
    // page's lines when `fromLines` (a weight of 0 shows an empty box), the
    // focus on row 1's item number box, the working price 0 and no row
    // looked up.
    void startPage(bool fromLines);
    // After the quantity of row 12 was entered and its line recorded
    // (before the line-tax steps, when the edition has them).
    virtual void lastRowEntered() = 0;
    int line(int row) const { return row + offset_; }

private:
    // The item and description of a row's last look-up, while its item
    // number box still holds what was looked up.
    struct FoundItem {
        core::FixedText<15> key;
        std::string itemNumber;   // 15
        std::string description;  // 30
    };

    void itemNumberEnter(int row);
    void clearRow(int row);
    void quantityEnter(int row);
    bool quantityFits(int row);
    void deleteLine(int row);
    void applyPricing(int row, const LinePricing& p);
    std::string boxText(int row, const char* ItemRowBoxes::*box) const;
    std::vector<std::string> columnTexts(const char* ItemRowBoxes::*box) const;

    // The box of a row that shows its stock: the weight box on a road.
    const char* ItemRowBoxes::*stockBox() const { return road_ ? &ItemRowBoxes::weight : &ItemRowBoxes::stock; }

    int offset_;
    std::array<std::optional<FoundItem>, 13> found_{};  // rows 1 to 12
    std::unique_ptr<ItemPageRoad> road_;  // none on the invoice pages
    std::unique_ptr<LineTaxSteps> taxes_;  // the rate column of an edition with line taxes
};

} // namespace invoicing
