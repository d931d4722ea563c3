/*
 * Supplies the single table that lays out the run options screen and chains its boxes for Enter.
 * Each row names its box, its label with caption, its top and width, and the box Enter goes to
 * next. The chain skips Text8 and Text11, which have no row here, and ends at Text16 with an empty
 * next name. The closing list names the rate boxes in rate order, and each name there needs a row
 * above it.
 */
#include "world/run_options_layout.h"

namespace world {

// Tops run from 0 to 3840 in steps of 480, then leave a gap of 720 before the first rate at 4560,
// and go on by 480 to 6480.
const launcher::RunOptionsLayout& worldRunOptionsLayout() {
    // Enter walks on through the rate boxes to Text16, where it is an
    // ordinary key. The rate labels are Arial 9.75, two blanks after "Item tax%".
    static const launcher::RunOptionsLayout layout{
        {
            {"Text1", "Label1", "   Use Automatic Invoice Numbers (Y/N)", 0, 615, true, "Text2"},
            {"Text2", "Label2", "  Invoice Number Sequence Set At:", 480, 1335, false, "Text3"},
            {"Text3", "Label3", "  Total Categories in use:", 960, 1335, false, "Text4"},
            {"Text4", "Label4", " Company Name:", 1440, 4800, true, "Text5"},
            {"Text5", "Label5", " Company Address:", 1920, 4800, true, "Text6"},
            {"Text6", "Label6", "  Company City:", 2400, 4800, true, "Text7"},
            {"Text7", "Label7", " Company Phone:", 2880, 2415, false, "Text9"},
            {"Text9", "Label8", "   Use Automatic PO Numbers (Y/N)", 3360, 615, true, "Text10"},
            {"Text10", "Label9", "  PO Number Sequence Set At:", 3840, 1335, false, "Text12"},
            {"Text12", "Label12", "Item tax%  1 Example 0", 4560, 615, false, "Text13", "Arial", 9.75},
            {"Text13", "Label15", "Item tax%  2 Example 5", 5040, 615, false, "Text14", "Arial", 9.75},
            {"Text14", "Label16", "Item tax%  3 Example 10", 5520, 615, false, "Text15", "Arial", 9.75},
            {"Text15", "Label17", "Item tax%  4 Example 15", 6000, 615, false, "Text16", "Arial", 9.75},
            {"Text16", "Label18", "Item tax%  5 Example 20", 6480, 615, false, "", "Arial", 9.75},
        },
        {"Text12", "Text13", "Text14", "Text15", "Text16"},
    };
    return layout;
}

} // namespace world
