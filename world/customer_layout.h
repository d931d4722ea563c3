#pragma once
// The boxes of the World customer screen (Form75 on "CustomerI01.dat"): five
// address lines and five ship-to lines of 25 characters where the USA screen
// has city, state and zip, and a plain tax ID.
#include "masters/form75_customers.h"

namespace world {

// The counterpart of masters::usaCustomerLayout(): every box names a member
// of core::WorldCustomerRecord.
const masters::CustomerScreenLayout& worldCustomerLayout();

} // namespace world
