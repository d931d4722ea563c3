/*
 * Runs a grid of twelve invoice rows whose boxes are a draft of the session's line arrays.
 * buildGrid makes the boxes and hooks up the Enter keys and delete boxes, and startPage fills
 * them. Enter on an item number looks the item up and remembers it in found_; Enter on the
 * quantity then extends the row and records its line, so the look-up comes first unless the line
 * already holds that item. Before a page is stored, extendRowsAgain checks the rows and
 * copyRowsToLines copies them. A road_ or taxes_, when given, takes over parts of these steps.
 */
#include "invoicing/item_page_grid.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/session.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace invoicing {

const std::array<ItemRowBoxes, 12> kItemRows = {{
    {"Text20", "Text10", "Text11", "Text12", "Text13", "Text62", "Text74", "Check1"},
    {"Text1", "Text2", "Text5", "Text3", "Text4", "Text63", "Text75", "Check2"},
    {"Text6", "Text7", "Text15", "Text8", "Text9", "Text64", "Text76", "Check3"},
    {"Text16", "Text17", "Text21", "Text18", "Text19", "Text65", "Text77", "Check4"},
    {"Text22", "Text23", "Text26", "Text24", "Text25", "Text66", "Text78", "Check5"},
    {"Text27", "Text28", "Text31", "Text29", "Text30", "Text67", "Text79", "Check6"},
    {"Text32", "Text33", "Text36", "Text34", "Text35", "Text68", "Text80", "Check7"},
    {"Text37", "Text38", "Text41", "Text39", "Text40", "Text69", "Text81", "Check8"},
    {"Text42", "Text43", "Text46", "Text44", "Text45", "Text70", "Text82", "Check9"},
    {"Text47", "Text48", "Text51", "Text49", "Text50", "Text71", "Text83", "Check10"},
    {"Text52", "Text53", "Text56", "Text54", "Text55", "Text72", "Text84", "Check11"},
    {"Text57", "Text58", "Text61", "Text59", "Text60", "Text73", "Text85", "Check12"},
}};

namespace {

// Has to agree with the length of kItemRows and with found_, whose 13 slots are indexed by rows
// counted from 1.
constexpr int kRows = 12;
// Row 3 starts at 1080 + 2 * 480 = 2040 and its boxes end at 2325, which leaves 195 free above row
// 4 at 2520.
constexpr int kRowStep = 480, kBoxHeight = 285, kFirstRowTop = 1080, kHeadingTop = 810;
constexpr int kRed = 0x0000FF, kWhite = 0xFFFFFF;

// The columns left to right: the box of the row, its left edge and width.
struct Column {
    // A member pointer, so one table serves the twelve rows: r.*box gives the control name in row
    // r, and comparing the pointer tells which column is meant.
    const char* ItemRowBoxes::*box;
    int left, width;
    // Applied by buildGrid once the frame stands; the frame alone only makes the item box
    // multi-line.
    bool multiLine, red, white;
};
// Each left edge is the previous edge plus its width (855 + 1695 = 2550), so widening a column
// means moving those to its right. The order matters too: buildGrid pairs headings with columns by
// position and takes kColumns[4] as the price.
constexpr Column kColumns[] = {
    {&ItemRowBoxes::remove, 600, 255, false, false, false},
    {&ItemRowBoxes::item, 855, 1695, true, false, false},
    {&ItemRowBoxes::description, 2550, 3735, false, false, true},
    {&ItemRowBoxes::quantity, 6285, 735, true, true, true},
    {&ItemRowBoxes::price, 7020, 855, false, false, true},
    {&ItemRowBoxes::extension, 7875, 975, false, false, true},
    {&ItemRowBoxes::weight, 8850, 735, true, false, true},
    {&ItemRowBoxes::stock, 9585, 735, true, true, true},
};
constexpr int kDescriptionLength = 46;
// The characters of a quantity that its files keep: the saved purchase
// order, the customer's history and the stock hold six.
constexpr std::size_t kQuantityLength = 6;

const char* const kPriceMask = ".00";

// A weight as the boxes show it; an empty box for none when `emptyForZero`.
std::string weightText(float w, bool emptyForZero) { return emptyForZero && w == 0 ? "" : core::generalText(w); }

// Lines 1 to 12 of one line array of `from` into `to`.
template <class T> void keepPageOne(core::SharedVariables& to, const core::SharedVariables& from,
                                    std::vector<T> core::SharedVariables::*array) {
    // Lines count from 1, so element 0 is skipped and elements from 13 on stay as loaded. Both
    // arrays must already hold 13 elements or more, as copy_n does not grow a vector.
    std::copy_n((from.*array).begin() + 1, kRows, (to.*array).begin() + 1);
}

} // namespace

void loadPendingPageTwo(core::Session& s) {
    using V = core::SharedVariables;
    // A copy by value taken before the load, which writes into the same variables; a reference
    // would show the loaded values instead of page 1's.
    const V kept = s;
    s.LoadPendingItems(core::DocumentRoad::Invoice);
    // The arrays are put back in groups because a braced list needs a single pointer type, and the
    // fixed-length texts, the plain strings and the weights differ.
    for (auto a : {&V::LineItemNumber, &V::LineSku}) keepPageOne(s, kept, a);
    for (auto a : {&V::LineFoundItem, &V::LineQuantity, &V::LinePrice, &V::LineExtension, &V::LineDescription,
                   &V::LineStock})
        keepPageOne(s, kept, a);
    keepPageOne(s, kept, &V::LineWeight);
    s.ItemsEnteredFlag = kept.ItemsEnteredFlag;
    s.Page1Subtotal = kept.Page1Subtotal;
    s.Page1Sum = kept.Page1Sum;
}

// --- Design ----------------------------------------------------------------

// The left edge of a column: with line taxes the columns right of the unit
// price make room for the rate column.
static int columnLeft(const Column& col, int rateWidth) {
    // With a rateWidth of 600 the price stays at 7020 while the extension moves from 7875 to 8475;
    // with 0 nothing moves.
    const bool right = col.box == &ItemRowBoxes::extension || col.box == &ItemRowBoxes::weight ||
                       col.box == &ItemRowBoxes::stock;
    return col.left + (right ? rateWidth : 0);
}

void buildItemRowFrame(plat::Form& f, const std::optional<std::array<const char*, 12>>& seventh, int rateWidth) {
    for (int row = 1; row <= kRows; ++row) {
        const ItemRowBoxes& r = kItemRows[row - 1];
        const int top = kFirstRowTop + (row - 1) * kRowStep;
        for (const Column& col : kColumns) {
            const plat::Rect rect{columnLeft(col, rateWidth), top, col.width, kBoxHeight};
            if (col.box == &ItemRowBoxes::remove) {
                f.button(plat::Kind::CheckBox, r.remove, "", rect);
                continue;
            }
            // The names come from the caller and not from r.stock, so a page can put boxes of its
            // own here. Without them no control exists, and later code must not ask for one with
            // get.
            if (col.box == &ItemRowBoxes::stock) {
                if (seventh) f.textBox((*seventh)[row - 1], rect);
                continue;
            }
            f.textBox(r.*col.box, rect).multiLine = col.box == &ItemRowBoxes::item;
        }
        // Set after the column loop, since the box has to exist before get can return it.
        f.get(r.description).maxLength = kDescriptionLength;
    }
}

// Works in passes: the headings, the frame, then colours and handlers, which need the controls to
// be there already.
void ItemPageGrid::buildGrid(const std::array<const char*, 8>& headings) {
    // One width serves headings and boxes alike, so a heading stays above its column when the rate
    // column pushes it right.
    const int rateWidth = taxes_ ? taxes_->columnWidth() : 0;
    // The delete heading is wider than its column and stands over the box.
    label("Label1", headings[0], {240, kHeadingTop, 615, 240});
    // Starts at 1 because the delete heading was placed by hand above. Labels are numbered one
    // higher than the column, so the last one is Label8 and Label9 is free for the name.
    for (std::size_t c = 1; c < std::size(kColumns); ++c) {
        if (road_ && kColumns[c].box == &ItemRowBoxes::stock) continue;
        label("Label" + std::to_string(c + 1), headings[c],
              {columnLeft(kColumns[c], rateWidth), kHeadingTop, kColumns[c].width, 240});
    }
    // Stays empty on a road, which makes buildItemRowFrame leave the last column out.
    std::optional<std::array<const char*, 12>> stock;
    if (!road_) {
        stock.emplace();
        for (int row = 1; row <= kRows; ++row) (*stock)[row - 1] = kItemRows[row - 1].stock;
    }
    buildItemRowFrame(*this, stock, rateWidth);
    // The handlers capture `row` by value, so each keeps its own row number after the loop has
    // moved on.
    for (int row = 1; row <= kRows; ++row) {
        const ItemRowBoxes& r = kItemRows[row - 1];
        get(r.remove).Click = [this, row] { deleteLine(row); };
        for (const Column& col : kColumns) {
            // The check box has no text settings, and on a road the stock boxes were not made, so
            // get must not be asked for them.
            if (col.box == &ItemRowBoxes::remove || (road_ && col.box == &ItemRowBoxes::stock)) continue;
            plat::Control& box = get(r.*col.box);
            // A road's stock box is single-line: its text is stored as it stands.
            box.multiLine = col.multiLine && !(road_ && col.box == stockBox());
            if (col.red || (road_ && col.box == stockBox())) box.foreColour = kRed;
            if (col.white) box.backColour = kWhite;
        }
        get(r.item).KeyPress = [this, row](int& k) {
            // Clearing the bit worth 32 turns 'a' (97) into 'A' (65). The range test keeps digits
            // and signs from being changed.
            if (k >= 'a' && k <= 'z') k &= ~32;
            if (k != plat::key::Enter) return;
            // The key is passed by reference; setting it to 0 uses it up, so the multi-line item
            // box takes no line break.
            k = 0;
            itemNumberEnter(row);
        };
        get(r.quantity).KeyPress = [this, row](int& k) {
            if (k != plat::key::Enter) return;
            k = 0;
            quantityEnter(row);
        };
    }
    label("Label9", "Name:", {855, 150, 600, 255}).fontBold = true;
    textBox("Text14", {1455, 120, 3600, kBoxHeight});
    if (taxes_) {
        // The rate column starts at the right edge of the price, 7020 + 855 = 7875, in the gap
        // that columnLeft opened.
        const Column& price = kColumns[4];
        taxes_->buildColumn(*this, price.left + price.width);
    }
}

// --- Filling and copying ------------------------------------------------------

void ItemPageGrid::startPage(bool fromLines) {
    const core::Session& s = session();
    itemprice = 0;
    // Look-ups of an earlier load are dropped, or one could still vouch for a row that now comes
    // from the lines.
    found_ = {};
    // The road resets its working values before it is asked for the name box text.
    if (road_) road_->pageLoaded();
    get("Text14").text = road_ ? road_->nameBoxText(s) : s.CustomerKey.str();
    // With `fromLines` false the loop ends at once and the row boxes keep what they hold.
    for (int row = 1; row <= kRows && fromLines; ++row) {
        const ItemRowBoxes& r = kItemRows[row - 1];
        const int L = line(row);
        get(r.item).text = s.LineItemNumber[L].str();
        get(r.description).text = s.LineDescription[L];
        get(r.quantity).text = s.LineQuantity[L];
        get(r.price).text = s.LinePrice[L];
        get(r.extension).text = s.LineExtension[L];
        get(r.*stockBox()).text = s.LineStock[L];
        // On a road the weight box has just received the stock through stockBox(), and writing the
        // weight would overwrite it.
        if (!road_) get(r.weight).text = weightText(s.LineWeight[L], true);
    }
    get(kItemRows[0].item).SetFocus();
}

// Rows count from 1 and kItemRows from 0, hence the row - 1.
std::string ItemPageGrid::boxText(int row, const char* ItemRowBoxes::*box) const {
    return get(kItemRows[row - 1].*box).text;
}

std::vector<std::string> ItemPageGrid::columnTexts(const char* ItemRowBoxes::*box) const {
    std::vector<std::string> out;
    for (int row = 1; row <= kRows; ++row) out.push_back(boxText(row, box));
    return out;
}

double ItemPageGrid::subtotal() const { return extensionTotal(columnTexts(&ItemRowBoxes::extension)); }

float ItemPageGrid::weight() const { return weightTotal(columnTexts(&ItemRowBoxes::weight)); }

void ItemPageGrid::copyRowsToLines(bool withStock) {
    core::Session& s = session();
    // Every weight is read before a line changes.
    std::array<float, kRows + 1> weights{};
    // weightTotal on a list of one serves as the conversion from text to Single. An error raised
    // here comes before the first line is written.
    for (int row = 1; row <= kRows; ++row) weights[row] = weightTotal({boxText(row, &ItemRowBoxes::weight)});
    for (int row = 1; row <= kRows; ++row) {
        const int L = line(row);
        s.LineItemNumber[L] = boxText(row, &ItemRowBoxes::item);
        s.LineDescription[L] = boxText(row, &ItemRowBoxes::description);
        s.LineQuantity[L] = boxText(row, &ItemRowBoxes::quantity);
        s.LinePrice[L] = boxText(row, &ItemRowBoxes::price);
        s.LineExtension[L] = boxText(row, &ItemRowBoxes::extension);
        if (withStock) s.LineStock[L] = boxText(row, stockBox());
        s.LineWeight[L] = weights[row];
    }
}

// Tests length alone: "1500.7" passes with 6 characters and "1500.75" is refused with 7. An empty
// box or a text that is no number also passes, and the callers deal with it.
bool ItemPageGrid::quantityFits(int row) {
    const std::string quantity = core::trimRight(boxText(row, &ItemRowBoxes::quantity));
    if (quantity.size() <= kQuantityLength) return true;
    // The message spells out the 6, so it has to change together with kQuantityLength.
    refuse("The quantity " + quantity + " will not fit in 6 characters", "Quantity Query",
           &get(kItemRows[row - 1].quantity));
    return false;
}

bool ItemPageGrid::quantitiesFit() {
    for (int row = 1; row <= kRows; ++row)
        if (!quantityFits(row)) return false;
    return true;
}

// The lengths of the whole page are tested before any box changes. After that rows are handled one
// by one, so when a row is refused, those above it may already show new figures.
bool ItemPageGrid::extendRowsAgain() {
    if (!quantitiesFit()) return false;
    if (road_) return true;
    core::Session& s = session();
    for (int row = 1; row <= kRows; ++row) {
        const ItemRowBoxes& r = kItemRows[row - 1];
        const std::string quantity = boxText(row, &ItemRowBoxes::quantity);
        const std::string extension = boxText(row, &ItemRowBoxes::extension);
        const auto blank = [](const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; };
        // A row with no quantity but a leftover extension is not skipped; it goes on to the number
        // tests below.
        if (blank(quantity) && blank(extension)) continue;
        const char* refused = nullptr;
        LineFigures f;
        // Tested here, ahead of extendLine, to learn which box is at fault. The quantity comes
        // first and so gets the focus when both are bad.
        if (!core::wholeNumber(quantity)) {
            refused = r.quantity;
        } else if (!core::wholeNumber(boxText(row, &ItemRowBoxes::price))) {
            refused = r.price;
        } else if (core::val(quantity) == 0) {
            // No quantity: nothing billed.
            f.outcome = LineFigures::Outcome::Extended;
            // extendLine returns early for a zero quantity without an extension, so the amount is
            // formatted here, with the same mask that the comparison below uses.
            f.extension = core::formatNumber(0.0, "######.00");
        } else {
            // The weight of one unit comes from the line, where applyPricing stored it; the weight
            // box shows the whole row's weight.
            f = extendLine(quantity, boxText(row, &ItemRowBoxes::price), s.LineUnitWeight[line(row)].str(),
                           boxText(row, &ItemRowBoxes::stock));
            // Both texts are numbers by now, so a refusal means a figure out of range, and the
            // quantity box gets the focus.
            if (f.outcome != LineFigures::Outcome::Extended) refused = r.quantity;
        }
        if (refused) {
            program().beep();
            get(refused).SetFocus();
            return false;
        }
        if (taxes_) {
            // The extension box holds the line's total with its tax, which a
            // hand edit may set: only a row whose quantity or unit price is
            // no longer its line's is taxed again.
            const int L = line(row);
            // Both sides are trimmed because quantityEnter stores trimmed texts while
            // copyRowsToLines stores the boxes as they stand.
            if (core::trimRight(quantity) == core::trimRight(s.LineQuantity[L]) &&
                core::trimRight(boxText(row, &ItemRowBoxes::price)) == core::trimRight(s.LinePrice[L]))
                continue;
            // Replaces the untaxed extension from above; the weight worked out there is still
            // used.
            f.extension = taxes_->rowChanged(*this, row);
        } else if (core::formatNumber(core::val(extension), "######.00") == f.extension) {
            // The box went through the same mask first, so a typed 12.5 equals 12.50 and the row
            // keeps its texts, the weight included.
            continue;
        }
        get(r.extension).text = f.extension;
        get(r.weight).text = weightText(f.weight, false);
    }
    return true;
}

// --- Item number ---------------------------------------------------------------

void ItemPageGrid::itemNumberEnter(int row) {
    core::Session& s = session();
    const std::string typed = boxText(row, &ItemRowBoxes::item);
    // Only a truly empty box clears the row; a box of blanks goes on to the look-up.
    if (typed.empty()) {
        clearRow(row);
        return;
    }
    if (road_) {
        std::optional<ItemPageRoad::Found> f = road_->lookUp(s, line(row), typed, get("Text14").text);
        if (!f) {
            program().beep();
            return;
        }
        const ItemRowBoxes& r = kItemRows[row - 1];
        get(r.description).text = f->description;
        get(r.price).text = f->price;
        get(r.*stockBox()).text = f->stock;
        // Keyed by the typed text and not by the found number, because quantityEnter compares the
        // key with what the item box still shows.
        found_[row] = FoundItem{typed, f->itemNumber, f->itemDescription};
        get(r.quantity).SetFocus();
        return;
    }
    const std::string customer = core::padCut(get("Text14").text, 25);
    // The level is that of the session's current customer, which is held in one of two record
    // types depending on isWorld.
    const std::string level = s.isWorld() ? s.WorldCurrentCustomer.PriceLevel.str() : s.CurrentCustomer.PriceLevel.str();
    const LinePricing p = priceLineItem(s, typed, customer, level);
    // Neither boxes nor lines have been touched yet, so a refusal leaves the row as it was.
    if (p.outcome != LinePricing::Outcome::Priced) {
        program().beep();
        return;
    }
    applyPricing(row, p);
}

// Enter in an empty item number box: the row and its line are emptied but
// for the stock, the unit weight and the line weight.
void ItemPageGrid::clearRow(int row) {
    core::Session& s = session();
    const ItemRowBoxes& r = kItemRows[row - 1];
    for (const char* box : {r.description, r.quantity, r.price, r.extension, r.weight}) get(box).text.clear();
    const int L = line(row);
    // Without this, typing the same number again would let quantityEnter accept the old look-up
    // although the row's other boxes were emptied.
    found_[row].reset();
    if (road_) {
        road_->emptyLine(s, L);
        return;
    }
    s.LineItemNumber[L] = "";
    for (std::string* t : {&s.LineFoundItem[L], &s.LineQuantity[L], &s.LinePrice[L], &s.LineExtension[L],
                           &s.LineDescription[L]})
        t->clear();
}

// Spreads one pricing result over the session's working variables, the row's boxes and found_. Of
// the line arrays only LineUnitWeight is set, for quantityEnter to read; the others wait until the
// quantity is entered.
void ItemPageGrid::applyPricing(int row, const LinePricing& p) {
    core::Session& s = session();
    const ItemRowBoxes& r = kItemRows[row - 1];
    const int L = line(row);
    const std::string typed = boxText(row, &ItemRowBoxes::item);
    // ItemKey here and RecordCounter below are the two values CUSTWKSFILEIO searches with.
    s.ItemKey = typed;
    s.KeyLength = 15;
    s.RowCounter = static_cast<int16_t>(p.itemRecord);
    s.ScanItemNumber = p.item.ItemNumber;
    s.CurrentItem.Description = p.item.Description;
    s.CurrentItem.OnHand = p.item.OnHand;
    s.CustomerKey = get("Text14").text;
    s.LineUnitWeight[L] = p.item.Weight;
    s.ScanOnHand = p.item.Weight;
    get(r.stock).text = p.item.OnHand.str();
    // Only a warning: the item is still accepted and the focus moves on to the quantity.
    if (p.outOfStock) program().beep();
    s.RecordCounter = static_cast<int16_t>(p.customer);
    s.CustomerKeyRecord = s.RecordCounter;
    s.RecordNumberText = core::signText(p.customer);
    // lastRead is empty when the customer has no exceptions. Otherwise it is the last entry read,
    // which may belong to another item when none matched, so these fields do not prove that a
    // special price applies.
    if (const auto& e = p.exception.lastRead) {
        s.ExceptionItemRecord = static_cast<int16_t>(e->itemRecord());
        s.ExceptionRegularPrice = e->price();
        s.ExceptionPrice = e->newPrice();
        s.SspValue = e->ssp();
        s.CurrentItem.SKU = e->SKU;
    }
    itemprice = p.price;
    get(r.description).text = p.item.Description.str();
    get(r.price).text = core::formatNumber(itemprice, kPriceMask);
    s.CurrentItem.ItemNumber = p.item.ItemNumber;
    found_[row] = FoundItem{typed, p.item.ItemNumber.str(), p.item.Description.str()};
    get(r.quantity).SetFocus();
}

// Needs ItemKey and RecordCounter set beforehand, as applyPricing does.
void ItemPageGrid::CUSTWKSFILEIO() {
    core::Session& s = session();
    const ExceptionLookup e = findPriceException(s, s.RecordCounter, s.ItemKey.str());
    s.RecordNumberText = core::signText(static_cast<int>(s.RecordCounter));
    s.CustomerKeyRecord = s.RecordCounter;
    if (e.lastRead) s.CurrentItem.SKU = e.lastRead->SKU;
    // Without a matching entry, or with a new price of 0, itemprice keeps its former value. The
    // price box is not refreshed here.
    if (auto price = e.newPrice()) itemprice = *price;
    s.GoToDataFolder();
}

// --- Quantity ------------------------------------------------------------------

void ItemPageGrid::quantityEnter(int row) {
    // Checks come first and writes last: length, figures and item must pass before the extension
    // box or the line changes, so the early returns leave both alone.
    core::Session& s = session();
    const ItemRowBoxes& r = kItemRows[row - 1];
    const int L = line(row);
    if (!quantityFits(row)) return;
    const LineFigures f =
        road_ ? road_->extend(boxText(row, &ItemRowBoxes::quantity), boxText(row, &ItemRowBoxes::price))
              : extendLine(boxText(row, &ItemRowBoxes::quantity), boxText(row, &ItemRowBoxes::price),
                           s.LineUnitWeight[L].str(), boxText(row, &ItemRowBoxes::stock));
    if (f.outcome != LineFigures::Outcome::Extended) {
        // A zero quantity is neither Extended nor Refused in extendLine, so the focus returns to
        // the box without a beep.
        if (f.outcome == LineFigures::Outcome::Refused) program().beep();
        get(r.quantity).SetFocus();
        return;
    }
    // The line's item: the row's own last look-up while the box still holds
    // it, else the line's own item while the box still holds that.
    const core::FixedText<15> key(core::trimRight(boxText(row, &ItemRowBoxes::item)));
    std::string foundItem, description;
    // If "A1" was looked up and "B2" then typed over it without Enter, the key is still "A1", this
    // test fails, and the line's own item is tried next.
    if (found_[row] && found_[row]->key == key) {
        foundItem = found_[row]->itemNumber;
        description = found_[row]->description;
    } else if (s.LineItemNumber[L] == key) {
        // The usual way for a row filled by startPage, which cleared found_: its quantity can be
        // changed without a new look-up.
        foundItem = s.LineFoundItem[L];
        description = s.LineDescription[L];
    } else if (road_ && road_->storesRowsNotLookedUp()) {
        // Stored as typed: no item was found for it.
    } else {
        program().beep();
        get(r.item).SetFocus();
        return;
    }

    // Asking for more than the stock holds beeps but does not stop the line from being recorded.
    if (f.beyondStock) program().beep();
    get(r.extension).text = f.extension;
    s.LineItemNumber[L] = key;
    if (!road_ && s.CompletingSavedInvoice == "Y")
        s.SavedLineProduct[L] = core::trimRight(boxText(row, &ItemRowBoxes::item));
    s.LineFoundItem[L] = foundItem;
    s.LineQuantity[L] = core::trimRight(boxText(row, &ItemRowBoxes::quantity));
    s.LinePrice[L] = core::trimRight(boxText(row, &ItemRowBoxes::price));
    s.LineExtension[L] = f.extension;
    // This is the found item's description and not the text of the box; an edit made in the box
    // reaches the line through copyRowsToLines.
    s.LineDescription[L] = description;
    s.LineStock[L] = boxText(row, stockBox());
    if (!road_) {
        s.LineWeight[L] = f.weight;
        get(r.weight).text = weightText(f.weight, false);
    }
    // kItemRows[row] is already the next row, as the table counts from 0: after row 3, index 3 is
    // row 4. Row 12 has no next row and would read past the end. With line taxes the focus is not
    // moved here.
    if (row == kRows) lastRowEntered();
    else if (!taxes_) get(kItemRows[row].item).SetFocus();
    if (taxes_) taxes_->quantityEntered(*this, row);
}

// --- Delete --------------------------------------------------------------------

void ItemPageGrid::deleteLine(int row) {
    core::Session& s = session();
    const ItemRowBoxes& r = kItemRows[row - 1];
    // Uses find and skips a null result, because a road's page has no stock boxes.
    for (const char* box : {r.item, r.description, r.quantity, r.price, r.extension, r.weight, r.stock})
        if (plat::Control* c = find(box)) c->text.clear();
    // Goes further than clearRow: the SKU, the stock and the line weight are emptied as well.
    const int L = line(row);
    s.LineItemNumber[L] = "";
    s.LineSku[L] = "";
    for (std::string* t : {&s.LineFoundItem[L], &s.LineDescription[L], &s.LineQuantity[L], &s.LinePrice[L],
                           &s.LineExtension[L], &s.LineStock[L]})
        t->clear();
    s.LineWeight[L] = 0;
    found_[row].reset();
    // Called once boxes and line are empty, so the tax steps meet the row in its deleted state.
    if (taxes_) taxes_->rowDeleted(*this, row);
    get(r.item).SetFocus();
}

} // namespace invoicing
