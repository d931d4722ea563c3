#pragma once
// The World tables of the USA list and sort screens: what the World
// customer and vendor lists show and print under other words, and the
// address member the receivables and pick screens show. The screens run as
// the USA ones on the World files; the customer record follows from the
// session's edition.
#include "masters/lists_master.h"
#include "masters/lists_sorts.h"

namespace world {

// The customer list: the second address line in the city's column
// ("ADDRESS2", label "Address2").
const masters::MasterList& worldCustomerList();
// The vendor list: the city-state-zip line under "CITY" (label "City").
const masters::MasterList& worldVendorList();

// The sorts' address choices: the first three address lines, 25 characters
// each, printed WITH ADDRESS, FOR ADDRESS2 and FOR ADDRESS3.
const masters::SortSettings& worldSortSettings();

} // namespace world
