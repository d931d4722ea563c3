#include "masters/lists_master.h"

#include "masters/lists_records.h"
#include "platform/printer.h"

namespace masters {

namespace {

ListRow rowOf(const core::CustomerRecord& c, int n) {
    return {c.Name.str(), c.Phone.str(), c.Address1.str().substr(0, 20), c.City.str(), c.AlphaCode.str(), n};
}

ListRow rowOf(const core::VendorRecord& v, int n) {
    return {v.Name.str(), v.Phone.str(), v.Address.str().substr(0, 20), v.CityStateZip.str(), v.AlphaCode.str(), n};
}

// Every record is listed, OPEN slots included. RecordNumberText is left at
// the last record read, as a walk that set it at each record would leave it.
template <class R> std::vector<ListRow> walkFile(core::Session& s, ListOrder order) {
    std::vector<ListRow> out;
    auto take = [&out](const R& r, int n) { out.push_back(rowOf(r, n)); };
    int count = order == ListOrder::Record ? forEachInRecordOrder<R>(s, take) : forEachInAlphaOrder<R>(s, take);
    if (count > 0) s.RecordNumberText = std::to_string(count);
    return out;
}

const std::vector<plat::ReportItem>& rowColumns() {
    // Name, phone, address, city, alpha, number.
    static const std::vector<plat::ReportItem> cols = {{1, ""}, {28, ""}, {42, ""}, {64, ""}, {92, ""}, {99, ""}};
    return cols;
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
    l.walk = &walkFile<core::CustomerRecord>;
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
    l.returnFlags = {&core::SharedVariables::FromVendorsFlag, &core::SharedVariables::FromPurchaseOrderFlag,
                     &core::SharedVariables::FromApPaymentsFlag};
    l.openFile = &core::Session::OpenVendorFile;
    l.walk = &walkFile<core::VendorRecord>;
    l.blanksBeforeAlpha = 5;
    l.titleText = "PRINT-OUT OF VENDORS AS OF ";
    l.titleBold = plat::HeadingBold::AfterTitle;
    l.headings = {{1, "VENDOR"}, {28, "PHONE"}, {42, "ADDRESS"}, {64, "CITY STATE ZIP"}, {90, "ALPHA"}, {97, "VENDOR#"}};
    return l;
}

} // namespace

const MasterList& customerList() {
    static const MasterList l = makeCustomerList();
    return l;
}

const MasterList& vendorList() {
    static const MasterList l = makeVendorList();
    return l;
}

std::string listScreenRow(const MasterList& l, const ListRow& r) {
    return plat::screenRow({r.name, plat::blanks(2), r.phone, plat::blanks(2), r.address, plat::blanks(1), r.city,
                      plat::blanks(static_cast<std::size_t>(l.blanksBeforeAlpha)), r.alpha, plat::blanks(6),
                      std::to_string(r.number)});
}

std::vector<plat::ReportItem> listPrintItems(const ListRow& r) {
    std::vector<plat::ReportItem> items = rowColumns();
    items[0].text = r.name;
    items[1].text = r.phone;
    items[2].text = r.address;
    items[3].text = r.city;
    items[4].text = r.alpha;
    items[5].text = std::to_string(r.number);
    return items;
}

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
    h.ruleLength = 181;
    return h;
}

std::vector<ListRow> listRows(core::Session& s, const MasterList& l, ListOrder order) {
    if (order == ListOrder::Alpha) readAlphaOrderLetters(s);
    (s.*l.openFile)();
    return l.walk(s, order);
}

std::vector<std::string> listScreenRows(core::Session& s, const MasterList& l, ListOrder order) {
    std::vector<std::string> out;
    for (const ListRow& r : listRows(s, l, order)) out.push_back(listScreenRow(l, r));
    return out;
}

void printList(core::Session& s, plat::Printer& pr, const MasterList& l, ListOrder order) {
    // The rows are gathered first, so a file that cannot be read starts no job.
    std::vector<ListRow> rows = listRows(s, l, order);
    plat::ReportHeading h = listHeading(l, s.todayText());
    plat::printReportHeading(pr, h);
    for (const ListRow& r : rows) plat::printReportRow(pr, listPrintItems(r), h.ruleLength);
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
