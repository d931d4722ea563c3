/*
 * Each of the three tables is built once, on the first call, and handed out by const reference.
 * The two lists start as copies of the masters lists.
 */
#include "world/list_tables.h"

namespace world {

namespace {

// Replaces the fourth column's label and printed heading.
masters::MasterList withFourthColumn(masters::MasterList l, masters::ListLabel label, std::string heading) {
    // Labels are matched by name, while the heading is found by position, so the list passed in
    // needs at least four headings. Working on a by-value copy keeps the masters list unchanged.
    for (masters::ListLabel& each : l.labels)
        if (each.name == label.name) each = std::move(label);
    l.headings[3].text = std::move(heading);
    return l;
}

} // namespace

const masters::MasterList& worldCustomerList() {
    static const masters::MasterList l =
        withFourthColumn(masters::customerList(), {"Label8", "Address2", 6960, 855, 8.25}, "ADDRESS2");
    return l;
}

const masters::MasterList& worldVendorList() {
    static const masters::MasterList l =
        withFourthColumn(masters::vendorList(), {"Label8", "City", 7080, 495, 8.25}, "CITY");
    return l;
}

const masters::SortSettings& worldSortSettings() {
    static const masters::SortSettings e = {{25, 25, 25}, {"WITH ADDRESS", "FOR ADDRESS2", "FOR ADDRESS3"}};
    return e;
}

} // namespace world
