/*
 * Describes the federal tax screen as data: design() fills in the texts, box names, step numbers,
 * file name and shape, and the constructor hands them to TaxTableScreen.
 */
#include "payroll/form60_federal_tables.h"

namespace payroll {

namespace {
TableScreenDesign design() {
    TableScreenDesign d;
    d.caption = "Change Federal Tax Tables";
    d.fileName = FederalTaxTable::fileName;
    d.shape = federalShape();
    d.help = "ChangeFederalTables.htm";
    d.singles = {
        {"Text1", "          F.I.C.A. Tax %                    Example=.062", "1"},
        {"Text27", "          Medicare Tax %                  Example=.0145", "2"},
        {"Text2", "   Weekly With-Holding Allowance                Example=67.31", "3"},
    };
    d.tablesHeading = "   Input Weekly Withholding            from IRS Circular  E";
    // The box names have to be listed because their numbers follow no single rule. In the first
    // four rows they rise by 4 across (3, 7, 11), in the last two they fall by 2 (39, 37, 35).
    d.singleRows = {{"Text3", "Text7", "Text11"},   {"Text4", "Text8", "Text12"},   {"Text5", "Text9", "Text13"},
                    {"Text6", "Text10", "Text14"},  {"Text39", "Text37", "Text35"}, {"Text38", "Text36", "Text34"}};
    d.marriedRows = {{"Text15", "Text19", "Text23"}, {"Text16", "Text20", "Text24"}, {"Text17", "Text21", "Text25"},
                     {"Text18", "Text22", "Text26"}, {"Text33", "Text31", "Text29"}, {"Text32", "Text30", "Text28"}};
    d.singleStep = "4";
    d.marriedStep = "5";
    d.saveStep = "6";
    return d;
}
} // namespace

Form60FederalTables::Form60FederalTables(plat::Program& p) : TaxTableScreen(p, "Form60", design()) {}

} // namespace payroll
