#pragma once
// The customer and vendor lists: every record of the master file, in record
// order or alpha order, as rows of a list box or as a printed list. One
// description (MasterList) holds what differs between the two; the walking,
// the rows and the printing are shared.
#include <string>
#include <vector>

#include "core/fixedtext.h"
#include "core/session.h"
#include "platform/control.h"
#include "platform/report_layout.h"

namespace plat { class Printer; }

namespace masters {

// The six values of a list row, as stored (the address already cut to 20).
struct ListRow {
    std::string name;     // 25
    std::string phone;    // 12
    std::string address;  // the first 20 characters of the first address line
    std::string city;     // 25: the city, or the vendor's city-state-zip
    std::string alpha;    // 1
    int number = 0;       // the record number
};

enum class ListOrder { Record, Alpha };

// What the list's Exit does besides going to the data folder and closing.
enum class ListExit {
    ResetCounters,        // AlphaPass and CurrentRecordNumber back to 1
    ClearFirstReturnFlag, // the first of returnFlags that holds "Y" becomes a blank
};

using ReturnFlag = core::FixedText<1> core::SharedVariables::*;

struct ListLabel {
    std::string name, caption;
    int left = 0, width = 0;
    double fontSize = 8.25;
};

struct MasterList {
    // The screen.
    std::string formName, caption;
    int formHeight = 0;
    std::vector<ListLabel> labels;                 // column headings over the list
    plat::Rect screenNoAlpha, screenAlpha, printNoAlpha, printAlpha, exitButton;
    std::string databaseMenuName, databaseMenuCaption, databaseForm;
    std::string helpPage;
    bool rowClickGoesToDataFolder = false;
    ListExit exit = ListExit::ResetCounters;
    std::vector<ReturnFlag> returnFlags;           // tested in this order

    // The records: the file's opener and which master file it is.
    void (core::Session::*openFile)() = nullptr;
    bool vendorFile = false;

    // The screen row: blanks between the city and the alpha code.
    int blanksBeforeAlpha = 4;

    // The printed list.
    std::string titleText;                         // the date follows at once
    plat::HeadingBold titleBold = plat::HeadingBold::FromTitle;
    std::vector<plat::ReportItem> headings;
};

const MasterList& customerList();
const MasterList& vendorList();

// The record's row of the screen list, 130 characters.
std::string listScreenRow(const MasterList& l, const ListRow& r);
// The record's items of the printed list (columns 1, 28, 42, 64, 92, 99).
std::vector<plat::ReportItem> listPrintItems(const ListRow& r);
// The heading block of the printed list for the given date text.
plat::ReportHeading listHeading(const MasterList& l, const std::string& date);

// The rows of the list in the order asked, walked on the shared counters
// (CurrentRecordNumber, AlphaPass; RecordNumberText holds each record's
// number). The alpha order reads the letters first. Slot 1 stays open on
// the master file.
std::vector<ListRow> listRows(core::Session& s, const MasterList& l, ListOrder order);
// The screen rows, as the list box takes them.
std::vector<std::string> listScreenRows(core::Session& s, const MasterList& l, ListOrder order);
// The printed list as one print job.
void printList(core::Session& s, plat::Printer& pr, const MasterList& l, ListOrder order);
// The Exit's work on the shared variables (the caller closes the screen).
void listExit(core::Session& s, const MasterList& l);

} // namespace masters
