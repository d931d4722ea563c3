/*
 * Reads the customer or the vendor master file and turns each record into a row for the screen,
 * the printer or a caller. A MasterList holds what differs between the two lists; walkList picks
 * the record type from it, opens the file and walks it in record or alpha order. Each record
 * passes through a RowView, which only points into the bytes being read, so the `make` function
 * given to the walk has to copy what it returns. The walk also sets the session's
 * RecordNumberText, and listExit resets session state when a list is left.
 */
#include "masters/lists_master.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "masters/lists_records.h"
#include "platform/printer.h"

namespace masters {

namespace {

// A row's six values looked at where they stand (in the record being read,
// a ListRow or a PackedRow): name, phone, address (20), city, alpha.
struct RowView {
    // The order is a contract: screenRowOf, PackedRow::kWidths and rowColumns all take these texts
    // by position.
    std::array<std::string_view, 5> texts;
    int number = 0;
};

// The row of a record, from its bytes: name, phone, the first 20
// characters of the first address line, the city (the vendor's city, state
// and zip; the World customer's second address line), the alpha code.
template <class R> RowView viewOf(std::string_view bytes, int n) {
    // A static of the template, so each record type has its own table, made on the first call and
    // reused for later records. The five entries must follow the order of RowView::texts.
    static const std::array<core::PackedField, 5> fields = [] {
        if constexpr (std::is_same_v<R, core::VendorRecord>)
            return std::array{core::packedField(&R::Name), core::packedField(&R::Phone), core::packedField(&R::Address),
                              core::packedField(&R::CityStateZip), core::packedField(&R::AlphaCode)};
        else if constexpr (std::is_same_v<R, core::WorldCustomerRecord>)
            return std::array{core::packedField(&R::Name), core::packedField(&R::Phone),
                              core::packedField(&R::Address1), core::packedField(&R::Address2),
                              core::packedField(&R::AlphaCode)};
        else
            return std::array{core::packedField(&R::Name), core::packedField(&R::Phone),
                              core::packedField(&R::Address1), core::packedField(&R::City),
                              core::packedField(&R::AlphaCode)};
    }();
    RowView v;
    for (std::size_t i = 0; i < fields.size(); ++i) v.texts[i] = core::fieldOf(bytes, fields[i]);
    v.texts[2] = v.texts[2].substr(0, 20);
    v.number = n;
    return v;
}

// The view points into the strings of `r`, so it must not outlive the row it was made from.
RowView viewOf(const ListRow& r) { return {{r.name, r.phone, r.address, r.city, r.alpha}, r.number}; }

ListRow rowOf(const RowView& v) {
    return {std::string(v.texts[0]), std::string(v.texts[1]), std::string(v.texts[2]), std::string(v.texts[3]),
            std::string(v.texts[4]), v.number};
}

// Every record is listed, OPEN slots included, as make(row) gives it.
// RecordNumberText is left at the last record read, as a walk that set it
// at each record would leave it.
template <class R, class T, class Make> std::vector<T> walkFile(core::Session& s, ListOrder order, Make& make) {
    std::vector<T> out;
    int count = 0;
    if (order == ListOrder::Record) {
        count = forEachRecordInOrder<R>(
            s, [&](std::string_view b, int n) { out.push_back(make(viewOf<R>(b, n))); },
            [&out](int records) { out.reserve(static_cast<std::size_t>(records)); });
    } else {
        // The callback adds to the vector it is handed, not to `out`, which receives the finished
        // result; the count comes back through the pointer.
        out = collectInAlphaOrder<T, R>(
            s, [&](std::string_view b, int n, std::vector<T>& made) { made.push_back(make(viewOf<R>(b, n))); },
            &count);
    }
    // An empty file leaves RecordNumberText as it was.
    if (count > 0) s.RecordNumberText = std::to_string(count);
    return out;
}

// The rows of the list in the order asked, each as make(row) gives it.
template <class T, class Make>
std::vector<T> walkList(core::Session& s, const MasterList& l, ListOrder order, Make make) {
    // An exception here stops the list before the master file is created or opened.
    if (order == ListOrder::Alpha) readAlphaOrderLetters(s);
    // The opener makes a missing file; that is a write, made as a step. The
    // customer record is the session's edition's.
    auto walk = [&]<class R>(std::type_identity<R>) {
        // Made first, so the opener below finds the file present and has nothing to create.
        createMasterFileIfMissing(masterFilePath<R>(s));
        (s.*l.openFile)();
        return walkFile<R, T>(s, order, make);
    };
    // The type_identity argument carries only a type: vendors have one record layout, while
    // withCustomerRecord calls the walk with the customer layout of the session's edition.
    if (l.vendorFile) return walk(std::type_identity<core::VendorRecord>{});
    return withCustomerRecord(s, walk);
}

// A row kept while a printed list gathers its rows: its texts side by side
// at their stored widths, so that many rows take little more room than
// their text.
class PackedRow {
public:
    explicit PackedRow(const RowView& r) : number_(r.number) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < kWidths.size(); ++i) {
            std::string_view v = r.texts[i].substr(0, kWidths[i]);
            auto from = text_.begin() + static_cast<std::ptrdiff_t>(at);
            // Cutting to the width keeps the copy inside its field, and the fill pads from where
            // the copy stopped: a phone of 8 characters goes in at offsets 25 to 32 and blanks
            // fill 33 to 36.
            std::fill(std::copy(v.begin(), v.end(), from), from + static_cast<std::ptrdiff_t>(kWidths[i]), ' ');
            at += kWidths[i];
        }
    }
    // The view points into this object, so it is good only while the PackedRow lives and stays
    // where it is; a row moved by a growing vector would leave it dangling.
    RowView view() const {
        RowView r;
        std::size_t at = 0;
        for (std::size_t i = 0; i < kWidths.size(); ++i) {
            r.texts[i] = std::string_view(text_.data() + at, kWidths[i]);
            at += kWidths[i];
        }
        r.number = number_;
        return r;
    }

private:
    static constexpr std::array<std::size_t, 5> kWidths = {25, 12, 20, 25, 1};
    // The size must be the sum of kWidths, 83 here: the fields start at 0, 25, 37, 57 and 82, and
    // view() finds them by the same running sum.
    std::array<char, 25 + 12 + 20 + 25 + 1> text_{};
    int number_ = 0;
};

std::string screenRowOf(const MasterList& l, const RowView& r) {
    const auto& [name, phone, address, city, alpha] = r.texts;
    return plat::screenRow({name, plat::blanks(2), phone, plat::blanks(2), address, plat::blanks(1), city,
                            plat::blanks(static_cast<std::size_t>(l.blanksBeforeAlpha)), alpha, plat::blanks(6),
                            std::to_string(r.number)});
}

// Each start leaves room for the stored width before it: the phone, 12 wide at column 28, ends at
// 39 and the address begins at 42.
const std::vector<plat::ReportItem>& rowColumns() {
    // Name, phone, address, city, alpha, number.
    static const std::vector<plat::ReportItem> cols = {{1, ""}, {28, ""}, {42, ""}, {64, ""}, {92, ""}, {99, ""}};
    return cols;
}

std::vector<plat::ReportItem> printItemsOf(const RowView& r) {
    std::vector<plat::ReportItem> items = rowColumns();
    for (std::size_t i = 0; i < r.texts.size(); ++i) items[i].text = r.texts[i];
    items[5].text = std::to_string(r.number);
    return items;
}


MasterList makeCustomerList() {
    MasterList l;
    l.formName = "Form85";
    l.caption = "Customer Lists ";
    l.formHeight = 7155;
    l.labels = {{"Label1", "Customer", 240, 1200},  {"Label3", "Phone", 3240, 1000},
                {"Label7", " Address", 4800, 1200}, {"Label8", "City", 6960, 1000, 9.75},
                {"Label5", "Alpha", 9600, 700},     {"Label2", "Cust. #", 10560, 900}};
    l.screenNoAlpha = {240, 240, 2730, 765};
    l.screenAlpha = {240, 1245, 2760, 765};
    l.printNoAlpha = {8880, 240, 2385, 765};
    l.printAlpha = {8880, 1230, 2385, 765};
    l.exitButton = {5400, 720, 1335, 855};
    l.databaseMenuName = "customerdatabase";
    l.databaseMenuCaption = "&Customer data base";
    l.databaseForm = "Form75";
    l.helpPage = "custquicklist-1108.htm";
    l.rowClickGoesToDataFolder = false;
    l.exit = ListExit::ResetCounters;
    l.openFile = &core::Session::OpenCustomerFile;
    l.blanksBeforeAlpha = 4;
    l.titleText = "PRINT-OUT OF CUSTOMERS AS OF ";
    l.titleBold = plat::HeadingBold::FromTitle;
    l.headings = {{1, "CUSTOMER"}, {28, "PHONE"}, {42, "ADDRESS"}, {64, "CITY"}, {90, "ALPHA"}, {97, "CUSTOMER#"}};
    return l;
}

MasterList makeVendorList() {
    MasterList l;
    l.formName = "Form11";
    l.caption = "Vendor Lists ";
    l.formHeight = 7095;
    l.labels = {{"Label1", "Vendor", 240, 1200},
                {"Label3", "Phone", 3120, 1000},
                {"Label7", " Address", 4800, 1200},
                {"Label8", "City  State  Zip", 7080, 1335},
                {"Label5", "Alpha", 9600, 700},
                {"Label2", "Vendor #", 10560, 900}};
    l.screenNoAlpha = {240, 225, 2730, 765};
    l.screenAlpha = {240, 1275, 2760, 765};
    l.printNoAlpha = {8880, 120, 2385, 765};
    l.printAlpha = {8880, 1080, 2385, 765};
    l.exitButton = {5520, 840, 1335, 855};
    l.databaseMenuName = "vendors";
    l.databaseMenuCaption = "&Vendor data base";
    l.databaseForm = "Form77";
    l.helpPage = "vendorlists-1081.htm";
    l.rowClickGoesToDataFolder = true;
    l.exit = ListExit::ClearFirstReturnFlag;
    // listExit tries these in order and clears only the first that is set, so their order matters.
    l.returnFlags = {&core::SharedVariables::FromVendorsFlag, &core::SharedVariables::FromPurchaseOrderFlag,
                     &core::SharedVariables::FromApPaymentsFlag};
    l.openFile = &core::Session::OpenVendorFile;
    // Must agree with openFile: it decides the record type the walk reads and the path of the file
    // it creates.
    l.vendorFile = true;
    l.blanksBeforeAlpha = 5;
    l.titleText = "PRINT-OUT OF VENDORS AS OF ";
    l.titleBold = plat::HeadingBold::AfterTitle;
    l.headings = {{1, "VENDOR"}, {28, "PHONE"}, {42, "ADDRESS"}, {64, "CITY STATE ZIP"}, {90, "ALPHA"}, {97, "VENDOR#"}};
    return l;
}

} // namespace

const MasterList& customerList() {
    // Built on the first call and shared from then on, so the reference stays good until the
    // program ends.
    static const MasterList l = makeCustomerList();
    return l;
}

const MasterList& vendorList() {
    static const MasterList l = makeVendorList();
    return l;
}

// Goes through the same function as listScreenRows, so a row made singly matches its line in the
// list.
std::string listScreenRow(const MasterList& l, const ListRow& r) { return screenRowOf(l, viewOf(r)); }

std::vector<plat::ReportItem> listPrintItems(const ListRow& r) { return printItemsOf(viewOf(r)); }

plat::ReportHeading listHeading(const MasterList& l, const std::string& date) {
    plat::ReportHeading h;
    h.blankLinesBeforeFont = 1;
    h.fontName = "courier new";
    h.fontSize = 9;
    h.blankLinesAfterFont = 1;
    h.titleColumn = 35;
    h.title = l.titleText + date;
    h.bold = l.titleBold;
    h.headings = l.headings;
    // printList also passes this length for each row.
    h.ruleLength = 181;
    return h;
}

std::vector<ListRow> listRows(core::Session& s, const MasterList& l, ListOrder order) {
    return walkList<ListRow>(s, l, order, [](const RowView& r) { return rowOf(r); });
}

std::vector<std::string> listScreenRows(core::Session& s, const MasterList& l, ListOrder order) {
    return walkList<std::string>(s, l, order, [&l](const RowView& r) { return screenRowOf(l, r); });
}

void printList(core::Session& s, plat::Printer& pr, const MasterList& l, ListOrder order) {
    // The rows are gathered first, so a file that cannot be read starts no job.
    std::vector<PackedRow> rows = walkList<PackedRow>(s, l, order, [](const RowView& r) { return PackedRow(r); });
    plat::ReportHeading h = listHeading(l, s.todayText());
    plat::printReportHeading(pr, h);
    // With no rows the job still holds the heading and is ended normally.
    for (const PackedRow& r : rows) plat::printReportRow(pr, printItemsOf(r.view()), h.ruleLength);
    pr.endDoc();
}

void listExit(core::Session& s, const MasterList& l) {
    s.GoToDataFolder();
    switch (l.exit) {
    case ListExit::ResetCounters:
        s.AlphaPass = 1;
        s.CurrentRecordNumber = 1;
        break;
    case ListExit::ClearFirstReturnFlag:
        // With the second and third flags both "Y", the second becomes a blank and the third stays
        // "Y". The inner break leaves only this loop; when no flag is set, nothing changes.
        for (ReturnFlag f : l.returnFlags) {
            if ((s.*f).str()[0] == 'Y') {
                s.*f = " ";
                break;
            }
        }
        break;
    }
}

} // namespace masters
