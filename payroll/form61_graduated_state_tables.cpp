/*
 * Describes the graduated state tax screen as data for TaxTableScreen, with nine rows of three
 * boxes for single and nine for married employees.
 */
#include "payroll/form61_graduated_state_tables.h"

namespace payroll {

namespace {
TableScreenDesign design() {
    TableScreenDesign d;
    d.caption = "Change State Tax Tables (Graduated charts)";
    d.fileName = GraduatedStateTaxTable::fileName;
    d.shape = graduatedShape();
    d.help = "ChangeStateGradCharts.htm";
    d.singles = {
        {"Text27", " Weekly State Personal Allowance          Credits,  Example=$0.77", "1"},
        {"Text2", "   Weekly With-Holding Allowance                Example=$31.73", "2"},
    };
    d.tablesHeading = "   Input Annual Withholding              from State Charts";
    d.singleRows = {{"Text3", "Text7", "Text11"},   {"Text4", "Text8", "Text12"},   {"Text5", "Text9", "Text13"},
                    {"Text6", "Text10", "Text14"},  {"Text50", "Text46", "Text42"}, {"Text49", "Text45", "Text41"},
                    {"Text48", "Text44", "Text40"}, {"Text47", "Text43", "Text39"}, {"Text51", "Text52", "Text53"}};
    // Rows five to eight fall by 4 across, as in 38, 34, 30. By that rule the eighth row would end
    // in Text27, but that name belongs to the credit box above, so Text1 stands there.
    d.marriedRows = {{"Text15", "Text19", "Text23"}, {"Text16", "Text20", "Text24"}, {"Text17", "Text21", "Text25"},
                     {"Text18", "Text22", "Text26"}, {"Text38", "Text34", "Text30"}, {"Text37", "Text33", "Text29"},
                     {"Text36", "Text32", "Text28"}, {"Text35", "Text31", "Text1"},  {"Text54", "Text55", "Text56"}};
    d.singleStep = "3";
    d.marriedStep = "4";
    d.saveStep = "5";
    // This design sets its own save button name and tooltip, which the flat and federal designs
    // leave at their defaults.
    d.saveButton = "SaveButton2";
    d.saveTooltip = "Click to Save";
    return d;
}
} // namespace

Form61GraduatedStateTables::Form61GraduatedStateTables(plat::Program& p) : TaxTableScreen(p, "Form61", design()) {}

} // namespace payroll
