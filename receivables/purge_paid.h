#pragma once
// The purge of paid invoices: the paid items of one month (of any year), of
// one year, or all of them, dropped from every customer's open-item file.
// No confirmation, no ledger posting, no log: the rewritten files are the
// only trace.
//
// Every customer number from 1 to the count of the customer file is
// walked, OPEN slots included, under the data folder's lock. Each
// customer's file is a write step of its own (core/write_step.h): read
// whole and written back whole through a temporary file renamed over it,
// the kept items in their order and as read (value 2 a printed number from
// then on). A missing file is left missing; a file that cannot be read (a
// folder in its place), that ends inside an item, or whose rewrite fails,
// stays as it was, and the walk goes on with the next customer.
#include <functional>
#include <string>
#include <vector>

#include "core/open_items.h"
#include "core/session.h"

namespace receivables {

enum class PurgeKind { Month, Year, All };

struct PurgeRule {
    PurgeKind kind = PurgeKind::All;
    double month = 0;  // Month: the month's number (13 matches nothing)
    std::string year;  // Year: compared as text with the last four characters of the date ("98" matches nothing)
};

// Paid: a balance due of 0, or one that rounds to 0 at four decimals
// (0.00004 is paid, 0.0001 and -0.01 are not).
bool isPaid(double balanceDue);

// Whether the purge drops the item: always when it has no invoice number
// (value 2 not above 0), whatever its balance; otherwise when it is paid
// and of the rule's month or year (the month is the leading number of the
// date's first two characters, the year its characters 7 to 10).
bool purgeDrops(const core::CustomerOpenItem& item, const PurgeRule& rule);

// Customer n's file purged, planned into `step`. Returns false, planning
// nothing, when the file is missing. Throws core::RuntimeError naming the
// file when it cannot be read, ends inside an item or may not be written;
// nothing is then planned for it.
bool planCustomerPurge(core::WriteStep& step, const core::Session& s, int customer, const PurgeRule& rule);
// The same as a write step of its own.
bool purgeCustomerItems(const core::Session& s, int customer, const PurgeRule& rule);

// The walk over the edition's customers, 1 to the count of its customer
// file, as one write step: each customer's purge is planned through
// step(n, purge) (the screen runs `purge` in its trap, which reports a
// failure, leaves that customer out and goes on, and shows n); the files
// are rewritten at the end, all of them or, should a write fail, none (the
// failure thrown, naming the file). Leaves the shared open-item line
// cleared and the data folder current. Throws core::RuntimeError (Refused)
// before the first customer when another program holds the data folder's
// lock.
void purgePaidInvoices(core::Session& s, const PurgeRule& rule,
                       const std::function<void(int customer, const std::function<void()>& purge)>& step);

} // namespace receivables
