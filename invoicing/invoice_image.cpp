/*
 * Lays an invoice page out as plain text lines, stores those bytes as a file in the "invimgs"
 * folder, and reads such a file back to print it again. On the way out, header, item and footer
 * writers place texts by column in one shared TabText, which breaks a line whenever a column has
 * already been passed. On the way back the layout isn't replayed: the bytes are cut into trimmed
 * values, and each value is printed on a line of its own at a column chosen from how it begins. A
 * change to the wording or commas of a line can therefore change how it reprints.
 */
#include "invoicing/invoice_image.h"

#include <algorithm>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "invoicing/invoice_files.h"
#include "core/files.h"
#include "platform/printer.h"

namespace invoicing {

namespace {

constexpr int kRuleLength = 106;
constexpr int kBodyLines = 31 - 3;  // item lines and blank lines together
constexpr const char* kAmount = "#####.00";

// Callers add a rule without ending its line. The next tab to a column below 107 finds the line
// too long and ends it, so a rule followed by a tab further right would share its line.
std::string rule() { return std::string(kRuleLength, '='); }
std::string dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

// Items of a line belong in rising column order, since a column already passed moves the rest to a
// new line.
struct Item {
    int column;
    std::string text;
};
// One line of items at their columns, ended.
void line(TabText& t, std::initializer_list<Item> items) {
    for (const Item& i : items) t.tab(i.column).text(i.text);
    t.endLine();
}

void writeHeader(TabText& t, const InvoicePage& p) {
    line(t, {{1, " "}});
    line(t, {{20, kInvoiceTitle}});
    for (int i = 0; i < 3; ++i) line(t, {{1, " "}});
    line(t, {{1, p.HeadingName}, {58, "DATE: " + p.InvoiceDate}});
    line(t, {{1, p.HeadingAddress}, {52, "INVOICE # : " + p.InvoiceNumber}});
    line(t, {{1, p.HeadingCityStateZip}});
    line(t, {{1, p.HeadingPhone}, {54, " P.O. # : " + p.PoNumber}});
    t.text(rule());
    const CustomerBlock& c = p.Customer;
    line(t, {{1, "CUSTOMER:"}, {35, "SHIP TO:"}, {65, "DELIVERY: " + p.DeliveryMethod}});
    line(t, {{1, p.CustomerName}, {35, c.ShipName}, {65, "SALESMAN: " + p.Salesperson}});
    line(t, {{1, p.Address1}, {35, c.ShipTo[0]}});
    // ShipTo[0] has gone beside Address1, so BillTo[row] pairs with ShipTo[row + 1], and ShipTo
    // needs one more entry than BillTo.
    for (std::size_t row = 0; row < c.BillTo.size(); ++row) line(t, {{1, c.BillTo[row]}, {35, c.ShipTo[row + 1]}});
    t.text(rule());
    line(t, {{1, "TERMS: " + c.Terms}});
    t.text(rule()).text(" ").endLine();
    if (p.SkuCustomer) {
        line(t, {{1, "QUANT:"}, {10, "DESCRIPTION:"}, {40, "PRODUCT:"}, {58, "SKU"}, {75, "SSP:"}, {85, "COST:"},
                 {95, "EXTENSION:"}});
        line(t, {{1, dashes(6)}, {10, dashes(25)}, {40, dashes(15)}, {58, dashes(15)}, {75, dashes(8)},
                 {85, dashes(8)}, {95, dashes(10)}});
    } else {
        line(t, {{1, "QUANT:"}, {11, "DESCRIPTION:"}, {40, "PRODUCT:"}, {63, "SKU"}, {75, "COST:"},
                 {86, "EXTENSION:"}});
        line(t, {{1, dashes(6)}, {11, dashes(25)}, {40, dashes(15)}, {58, dashes(15)}, {75, dashes(6)},
                 {86, dashes(10)}});
    }
}

// The columns repeat those of the two headings in writeHeader, so a column moved here has to move
// there as well. Ssp is formatted as a number, while Price and Extension are formatted from text.
void writeLine(TabText& t, const InvoicePageLine& l, bool sku) {
    if (sku)
        line(t, {{1, l.Quantity}, {10, l.Description}, {40, l.Product}, {58, l.Sku},
                 {75, core::formatNumber(l.Ssp, "###.00")}, {85, core::formatText(l.Price, kAmount)},
                 {95, core::formatText(l.Extension, kAmount)}});
    else
        line(t, {{1, l.Quantity}, {10, l.Description}, {40, l.Product}, {58, l.Sku},
                 {75, core::formatText(l.Price, kAmount)}, {86, core::formatText(l.Extension, kAmount)}});
}

void writeFooter(TabText& t, const InvoicePage& p) {
    line(t, {{30, p.InvoiceNotes}});
    t.text(rule());
    line(t, {{1, " PRODUCT WEIGHT= " + core::formatNumber(p.Weight, "####.###")}, {24, "POUNDS"}});
    t.text(rule());
    const float retail = p.retailTotal();
    // Without a retail total the row is left out entirely, making the page one line shorter.
    if (retail > 0) line(t, {{61, "RETAIL= " + core::formatNumber(retail, "####.00")}});
    line(t, {{1, " "}});
    for (const TotalRow& r : totalRows(p)) line(t, {{77, r.label}, {92, r.amount}});
    line(t, {{1, "RECEIVED IN GOOD ORDER BY: " + dashes(22) + "X"},
             {77, "TOTAL NET DUE:"},
             {92, core::formatNumber(p.Totals.balance, kAmount)}});
    line(t, {{4, " "}});
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The column a value of the image is reprinted at.
int reprintColumn(std::string_view value, int totalColumn) {
    if (startsWith(value, "*****")) return 30;
    for (const char* label : {"SUBTOTAL", "SALES TAX", "TAX EXEMPT", "SHIPPING", "DISCOUNT", "AMT. TEND"})
        if (startsWith(value, label)) return totalColumn;
    return 1;
}

} // namespace

// --- TabText -------------------------------------------------------------------

TabText& TabText::tab(int column) {
    const std::size_t target = static_cast<std::size_t>(std::max(column, 1) - 1);
    if (line_.size() > target) endLine();
    line_.resize(target, ' ');
    return *this;
}

TabText& TabText::text(std::string_view s) {
    line_ += s;
    return *this;
}

TabText& TabText::endLine() {
    out_ += line_;
    out_ += "\r\n";
    line_.clear();
    return *this;
}

// --- The image -------------------------------------------------------------------

std::string invoiceImageBytes(const InvoicePage& page) {
    TabText t;
    writeHeader(t, page);
    for (const InvoicePageLine& l : page.Lines) writeLine(t, l, page.SkuCustomer);
    // Five item lines get 23 blank ones, which keeps the footer at the same height; 28 or more get
    // none, and the footer moves down. Entries are counted, not printed lines, so an item that
    // wraps also pushes the footer down.
    for (int i = static_cast<int>(page.Lines.size()); i < kBodyLines; ++i) line(t, {{1, " "}});
    writeFooter(t, page);
    return t.bytes();
}

core::fs::path invoiceImageFolder(const core::Session& s) { return s.accountFolder("invimgs"); }

// Only plans the folder and the file within the caller's step; the caller commits.
void writeInvoiceImage(core::WriteStep& step, const core::Session& s, std::string_view fileName,
                       const InvoicePage& page) {
    core::fs::path folder = invoiceImageFolder(s);
    step.makeFolder(folder);
    step.rewrite(core::resolveName(folder, fileName), invoiceImageBytes(page));
}

void writeInvoiceImage(const core::Session& s, std::string_view fileName, const InvoicePage& page) {
    core::WriteStep step(s.root(), "Save");
    writeInvoiceImage(step, s, fileName, page);
    step.commit();
}

// Splits at line ends and at every comma, with no regard to quotes, and trims blanks at both ends:
// "1  BOLT, HEX" gives "1  BOLT" and "HEX". A blank line gives one empty value, so vertical
// spacing survives, and a last line without a line feed still counts.
std::vector<std::string> imageValues(std::string_view bytes) {
    std::vector<std::string> out;
    const auto trimmed = [](std::string_view v) {
        const std::size_t from = v.find_first_not_of(' ');
        if (from == std::string_view::npos) return std::string();
        return std::string(v.substr(from, v.find_last_not_of(' ') - from + 1));
    };
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        for (std::size_t comma; (comma = line.find(',')) != std::string_view::npos; line.remove_prefix(comma + 1))
            out.push_back(trimmed(line.substr(0, comma)));
        out.push_back(trimmed(line));
    }
    return out;
}

void printInvoiceImage(plat::Printer& pr, std::string_view bytes, double fontSize, int totalColumn) {
    pr.text(" ").endLine();
    pr.fontSize = fontSize;
    pr.fontBold = false;
    pr.fontName = "courier new";
    for (const std::string& value : imageValues(bytes))
        pr.tab(reprintColumn(value, totalColumn)).text(value).endLine();
    pr.endDoc();
}

// Looks the image up under the name savedInvoiceFileName makes, so an image is found only if it
// was written under that same name. The check for existence turns a missing image into nullopt
// before any read.
std::optional<InvoiceImageFile> readInvoiceImage(const core::Session& s, std::string_view invoiceNumberText) {
    const std::string name = savedInvoiceFileName(invoiceNumberText);
    core::fs::path p = core::resolveName(invoiceImageFolder(s), name);
    if (!core::fileExists(p)) return std::nullopt;
    return InvoiceImageFile{core::readFile(p), core::messageName(p)};
}

// When there is no image, returns false before anything reaches the printer.
bool reprintInvoiceImage(const core::Session& s, plat::Printer& pr, std::string_view invoiceNumberText,
                         double fontSize, int totalColumn) {
    const std::optional<InvoiceImageFile> image = readInvoiceImage(s, invoiceNumberText);
    if (!image) return false;
    printInvoiceImage(pr, image->bytes, fontSize, totalColumn);
    return true;
}

} // namespace invoicing
