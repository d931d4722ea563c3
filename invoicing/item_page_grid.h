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
// The pages show no message box: an unknown item, an unknown customer, a
// quantity that cannot be extended and a stock warning are answered with
// the beep. A refused Enter changes no box and no line.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/fixedtext.h"
#include "invoicing/line_pricing.h"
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

// Page 2's first load through the hand-over file: the lines and page values
// of "importit.dat" (a missing file reads as empty), but lines 1 to 12, the
// page-1 subtotal and weight and ItemsEnteredFlag stay as page 1 left them.
void loadPendingPageTwo(core::Session& s);

class ItemPageGrid : public plat::Form {
public:
    ItemPageGrid(plat::Program& p, std::string name, int firstLine) : Form(p, std::move(name)), offset_(firstLine - 1) {}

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

protected:
    // Builds the grid with the column headings of this page (left to right:
    // delete, item number, description, quantity, price, extension,
    // weight, stock) and the name box.
    void buildGrid(const std::array<const char*, 8>& headings);
    // The load of a page: the name box from CustomerKey, the rows from the
    // page's lines when `fromLines` (a weight of 0 shows an empty box), the
    // focus on row 1's item number box, the working price 0 and no row
    // looked up.
    void startPage(bool fromLines);
    // After the quantity of row 12 was entered and its line recorded.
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
    void deleteLine(int row);
    void applyPricing(int row, const LinePricing& p);
    std::string boxText(int row, const char* ItemRowBoxes::*box) const;
    std::vector<std::string> columnTexts(const char* ItemRowBoxes::*box) const;

    int offset_;
    std::array<std::optional<FoundItem>, 13> found_{};  // rows 1 to 12
};

} // namespace invoicing
