#pragma once
// How the receivables screens that work on one customer's open items find
// the customer: by the letter of its alpha code into a list of names, then
// by the name of the row picked, then its open items loaded for the list
// of invoices. The payment screen, the statement on screen and the
// correction of open items all go through here; the screens differ only in
// whether the alpha list leaves out the free (OPEN) slots.
//
// Each function reads the edition's customer file once at most: the alpha
// list in one walk, the pick by name up to the first customer of that name,
// and the step after a pick the one record the pick found
// (masters/customer_files.h); the open items through core/open_items.h.
// The one thing kept between calls: the alpha list's walk of a file that
// has settled (core::settledStamp) notes where the first customer of each
// name it listed stands, so a pick of a listed row reads that record alone
// while the file keeps the stamp it had (a file written since is walked
// as before). The rows and items a screen shows are its own.
#include <string>
#include <string_view>
#include <vector>

#include "core/open_items.h"
#include "core/session.h"

namespace receivables {

// The alpha pick: the key code goes to AlphaKeyCode and KeyCodeToLetter
// turns it into AlphaLetter (a key other than A to Z keeps the letter last
// used on any screen). Returns the 25-character names of the customers
// whose alpha code is that letter, in record order; OPEN slots are left
// out when `skipOpen`.
std::vector<std::string> customersOfAlphaKey(core::Session& s, int keyCode, bool skipOpen);

// The customer of a picked row: the first customer whose stored 25-character
// name equals the row's first 25 characters (case and blanks counting), so
// of two customers of one name the first is always taken. CustomerKey gets
// the name looked up and, when one is found, CurrentRecordNumber its number.
struct PickedCustomer {
    int number = 0;  // 0: no customer has that name
    std::string name;
    std::string address1;
    explicit operator bool() const { return number > 0; }
};
PickedCustomer customerOfRow(core::Session& s, std::string_view row);
// The customer a pick found (customerOfRow gave `number`), for the step
// that follows it: record `number` is read alone and taken while its
// stored name still equals the row's first 25 characters; otherwise the
// customer is looked up by the row's name again (customerOfRow). The
// session's CustomerKey and CurrentRecordNumber are set as customerOfRow
// sets them.
PickedCustomer customerPicked(core::Session& s, std::string_view row, int number);

// The picked customer's open items, as the list screens read them: value 2
// as text, no length test; none for a missing or empty file. A file that
// ends inside an item throws core::RuntimeError naming it.
std::vector<core::CustomerOpenItem> customerItems(const core::Session& s, int customer);

} // namespace receivables
