/*
 * Holds the World customer screen as data: a list of boxes for each of the Add, Change and Delete
 * pages, each row tying a box name to its caption and to the record member it stands for. Add and
 * Change list the same 31 members in the same order under different boxes, while Delete lists a
 * subset without the contact, the email or the ship-to lines. Nothing is worked out here, so a
 * change to a row reaches every user of the layout.
 */
#include "world/customer_layout.h"

namespace world {

// Box numbers do not follow the order of the members: Address2 and Address3 are Text4 and Text3 on
// the Add page, Text19 and Text18 on the Change page, Text34 and Text33 on the Delete page. Go by
// the member name when changing a row. No box name occurs twice across the three page lists,
// though their numbers interleave: Text8 and Text10 are Change boxes, Text15 a Delete box.
const masters::CustomerScreenLayout& worldCustomerLayout() {
    // Rows are filled by position, so a value dropped from the middle shifts those after it; the
    // Change page's TaxId row writes a 0 length to keep the flag behind it in place. Lengths
    // belong to the page, not the member: Phone has 12 on Add and none given on Change. The pairs
    // near the end join each ship-to box of the Add page to its name or address box, as Text70
    // (ShipAddress3) to Text3 (Address3), so renaming an Add box may mean changing a pair too.
    static const masters::CustomerScreenLayout layout{
        // Add page. Every address and ship-to line takes its 25 characters;
        // Address3 and Address4 carry no required-field mark.
        {
            {"Text1", "Name:", "Name", 25, false, "", true},
            {"Text14", "Alpha Code:", "AlphaCode", 1, true, "( 1 Letter Per Field )", true},
            {"Text2", "Address1:", "Address1", 25, false, "", true},
            {"Text4", "Address2:", "Address2", 25},
            {"Text3", "Address3:", "Address3", 25},
            {"Text53", "Address4:", "Address4", 25, true},
            {"Text54", "Address5:", "Address5", 25},
            {"Text55", "Contact name:", "ContactName"},
            {"Text56", "Email address:", "Email"},
            {"Text7", "Phone number:", "Phone", 12},
            {"Text5", "Fax number:", "Fax", 12},
            {"Text9", "Price level:", "PriceLevel", 1, false, "( 1 to 9 )", true},
            {"Text6", "Company #:", "CompanyNumber", 1, false, "( 1 to 5 )", true},
            {"Text11", " Terms:", "Terms"},
            {"Text12", " Notes:", "Notes"},
            {"Text13", " Tax ID:", "TaxId", 25, true},
            {"Text82", "Use SSP's (Y/N) ", "UseSsp", 1, true},
            {"Text26", "Round SSP's to Nine (Y/N)", "RoundToNine", 1, true},
            {"Text52", "SSP Percent", "SspPercent", 3},
            {"Text36", " Delivery Method:", "DeliveryMethod"},
            {"Text50", " % Comm.", "CommissionPercent"},
            {"Text51", "Sales Code", "SalesCode", 2, true, "( 2 Letters Max )"},
            {"Text61", " Buy Codes:", "BuyCode1", 1, false, "( 1 Number Per Field )"},
            {"Text62", "", "BuyCode2", 1},
            {"Text63", "", "BuyCode3", 1},
            {"Text67", "Ship to Name:", "ShipName", 25},
            {"Text68", "Ship to Address1:", "ShipAddress1", 25},
            {"Text69", "Ship to Address2:", "ShipAddress2", 25},
            {"Text70", "Ship to Address3:", "ShipAddress3", 25},
            {"Text71", "Ship to Address4:", "ShipAddress4", 25, true},
            {"Text72", "Ship to Address5:", "ShipAddress5", 25},
        },
        13,
        // Change page: the USA page's boxes on the World members, the
        // address lines at 25 characters, the SSP percent without a limit
        // and the sales code at 3.
        {
            {"Text16", "Name:", "Name", 25, false, "", true},
            {"Text29", "Alpha Code:", "AlphaCode", 2, true, "( 1 Letter Per Field )", true},
            {"Text17", "Address1:", "Address1", 25, false, "", true},
            {"Text19", "Address2:", "Address2", 25},
            {"Text18", "Address3:", "Address3", 25},
            {"Text57", "Address4:", "Address4", 25, true},
            {"Text58", "Address5:", "Address5", 25},
            {"Text59", "Contact:", "ContactName"},
            {"Text60", "Email Add", "Email"},
            {"Text22", "Phone #:", "Phone"},
            {"Text8", "Fax Num:", "Fax"},
            {"Text24", "Price level:", "PriceLevel", 2, false, "( 1 to 9 )", true},
            {"Text10", "Company #:", "CompanyNumber", 2, false, "( 1 to 5 )", true},
            {"Text23", " Terms:", "Terms"},
            {"Text28", " Notes:", "Notes"},
            {"Text27", " Tax ID:  ", "TaxId", 0, true},
            {"Text81", "Use SSP's (Y/N) ", "UseSsp", 2, true},
            {"Text35", "Round SSP's to Nine (Y/N)", "RoundToNine", 2, true},
            {"Text47", "SSP Percent", "SspPercent"},
            {"Text38", " Delivery:", "DeliveryMethod"},
            {"Text49", " % Comm.", "CommissionPercent"},
            {"Text48", "Sales Code", "SalesCode", 3, true, "( 2 Letters Max )"},
            {"Text64", " Buy Codes:", "BuyCode1", 2, false, "( 1 Number Per Field )"},
            {"Text65", "", "BuyCode2", 2},
            {"Text66", "", "BuyCode3", 2},
            {"Text73", "Ship to Name:", "ShipName", 25},
            {"Text74", "Ship to Address1:", "ShipAddress1", 25},
            {"Text75", "Ship to Address2:", "ShipAddress2", 25},
            {"Text76", "Ship to Address3:", "ShipAddress3", 25},
            {"Text77", "Ship to Address4:", "ShipAddress4", 25, true},
            {"Text78", "Ship to Address5:", "ShipAddress5", 25},
        },
        13,
        // Delete page: the customer picked, Address3 where the USA page
        // shows the city.
        {
            {"Text31", "Name:", "Name"},
            {"Text32", "Address1:", "Address1"},
            {"Text34", "Address2:", "Address2"},
            {"Text33", "Address3:", "Address3"},
            {"Text37", "Phone number:", "Phone"},
            {"Text20", "Fax number:", "Fax"},
            {"Text39", "Price level:", "PriceLevel"},
            {"Text21", "Company #:", "CompanyNumber"},
            {"Text41", " Terms:", "Terms"},
            {"Text43", " Notes:", "Notes"},
            {"Text42", " Tax ID: ", "TaxId"},
            {"Text15", "Round SSP's to Nine (Y/N)", "RoundToNine"},
            {"Text44", "Alpha Code:", "AlphaCode"},
        },
        {{"Text67", "Text1"}, {"Text68", "Text2"}, {"Text69", "Text4"}, {"Text70", "Text3"}, {"Text71", "Text53"},
         {"Text72", "Text54"}},
        25,
    };
    // The layout is a function static, built once on the first call, so this reference stays good
    // until the program's statics are destroyed.
    return layout;
}

} // namespace world
