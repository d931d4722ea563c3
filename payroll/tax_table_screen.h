#pragma once
// What the three tax table screens share: one box per value of the table
// file, the single values in rows with their labels and step digits, then
// (federal and graduated) a single and a married table of brackets side by
// side; the Enter key walks the boxes in file order (the last box keeps
// the focus); Load shows the file, Save writes it whole and closes, the
// exit button closes without writing.
//
// A missing file opens with every box 0 and no message (Save creates it);
// a short file, or one that cannot be read, shows what could be read, 0
// for the rest, and one message naming the file. Save reads every box as
// a typed number (an empty box 0, "15%" 15) and checks nothing, except that
// a number beyond the range of a Single is refused in its box.
#include <string>
#include <vector>

#include "payroll/tax_tables.h"
#include "platform/form.h"

namespace payroll {

struct TableScreenDesign {
    struct SingleValue {
        const char* box;
        const char* label;
        const char* step;  // the large step digit beside it
    };
    // A bracket row: its Over, Dollars and % boxes.
    struct Row {
        const char* over;
        const char* dollars;
        const char* percent;
    };
    std::string caption;
    std::string fileName;
    TableShape shape;
    std::string help;  // the help page
    std::vector<SingleValue> singles;
    std::string tablesHeading;        // between the two tables
    std::vector<Row> singleRows, marriedRows;
    const char* singleStep = "";     // under the single table
    const char* marriedStep = "";    // under the married table
    const char* saveStep = "";       // beside Save
    std::string saveButton = "SaveButton";
    std::string saveTooltip = "Click to save";
};

class TaxTableScreen : public plat::Form {
public:
    TaxTableScreen(plat::Program& p, std::string name, TableScreenDesign design)
        : Form(p, std::move(name)), design_(std::move(design)) {}
    void build() override;
    void Load() override;

    // The boxes in file order.
    std::vector<std::string> boxesInFileOrder() const;

private:
    void save();

    TableScreenDesign design_;
};

} // namespace payroll
