#include "ledger/form66_transaction_register.h"

#include <memory>

#include "core/files.h"
#include "core/numbers.h"
#include "core/session.h"
#include "ledger/report_screen.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/report_layout.h"

namespace ledger {

namespace {

constexpr int kRuleLength = 86;
constexpr const char* kAmountMask = "000000.00";
constexpr const char* kTitle = "                  GENERAL LEDGER TRANSACTION REGISTER FOR ";
constexpr const char* kHeadings =
    " DATE              DESCRIPTION                 ACCOUNT #      DEBIT         CREDIT";
constexpr int kWhite = 0xFFFFFF;
constexpr int kYellow = 0x00FFFF;
constexpr int kOrange = 0x0080FF;

std::string slotLine(const GlTransaction& t, int slot, RegisterCopy copy) {
    const std::size_t extra = copy == RegisterCopy::Screen ? 1 : 0;
    std::string line;
    line.reserve(kRuleLength);
    if (slot == 1) {
        line += t.TransactionDate.str();
        line.append(6, ' ');
        line += t.Description.str();
        line.append(7 + extra, ' ');
    } else {
        line.append(49 + extra, ' ');
    }
    line += core::formatNumber(t.Account[slot], "##000");
    line.append(isDebit(t, slot) ? 8 : 22, ' ');
    line += core::formatNumber(t.Amount[slot], kAmountMask);
    return line;
}

// The listing is made whole before anything is listed or printed.
const core::NamedResult kDebitTotal{"the total of the debits", "nothing was listed or printed"};
const core::NamedResult kCreditTotal{"the total of the credits", "nothing was listed or printed"};

// The transactions of the file; the last one read stays in GlEntry.
std::vector<GlTransaction> readForListing(core::Session& s) {
    std::vector<GlTransaction> all = readTransactions(s);
    if (!all.empty()) s.GlEntry = all.back();
    return all;
}

void blankLine(plat::Printer& pr) { pr.text(" ").endLine(); }

} // namespace

namespace {

// A transaction's lines and its amounts in the totals.
void addToListing(RegisterListing& out, const GlTransaction& t, RegisterCopy copy) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (!isPosting(t, slot)) continue;
        out.lines.push_back(slotLine(t, slot, copy));
        if (isDebit(t, slot)) out.debitTotal = core::addSingle(out.debitTotal, t.Amount[slot], kDebitTotal);
        else out.creditTotal = core::addSingle(out.creditTotal, t.Amount[slot], kCreditTotal);
    }
    out.lines.push_back(std::string(kRuleLength, '-'));
}

} // namespace

RegisterListing registerListing(const std::vector<GlTransaction>& transactions, RegisterCopy copy) {
    RegisterListing out;
    std::size_t lines = transactions.size();
    for (const GlTransaction& t : transactions)
        for (int slot = 1; slot <= kSlots; ++slot) lines += isPosting(t, slot) ? 1 : 0;
    out.lines.reserve(lines + 1);
    for (const GlTransaction& t : transactions) addToListing(out, t, copy);
    return out;
}

void printRegister(core::Session& s, plat::Printer& pr) {
    // The file is read before the job starts.
    std::vector<GlTransaction> transactions = readForListing(s);
    RegisterListing listing = registerListing(transactions, RegisterCopy::Printed);
    pr.fontName = "courier new";
    pr.fontSize = 10;
    blankLine(pr);
    pr.fontBold = true;
    plat::printReportLine(pr, {{1, kTitle + s.todayText()}});
    pr.fontBold = false;
    blankLine(pr);
    plat::printReportLine(pr, {{1, kHeadings}});
    plat::printReportRule(pr, kRuleLength);
    if (!transactions.empty()) {
        for (const std::string& line : listing.lines) plat::printReportLine(pr, {{1, line}});
        plat::printReportLine(pr, {{61, core::formatNumber(listing.debitTotal, kAmountMask)},
                                   {75, core::formatNumber(listing.creditTotal, kAmountMask)}});
    }
    pr.endDoc();
}

std::vector<std::string> registerScreenRows(core::Session& s, std::string* damage) {
    // The file is listed as it is read, no transaction kept but the last
    // (in GlEntry): a year of them lists without holding them all.
    RegisterListing listing;
    // Room for as many lines as the file could hold (a posting takes at
    // least nine bytes), so the list of lines is never moved as it grows.
    listing.lines.reserve(static_cast<std::size_t>(core::fileLength(transactionFilePath(s)) / 9) + 1);
    bool any = false;
    forEachTransaction(
        s,
        [&](const GlTransaction& t) {
            addToListing(listing, t, RegisterCopy::Screen);
            any = true;
            s.GlEntry = t;
        },
        damage);
    if (!any) return {};
    listing.lines.push_back(plat::blanks(61) + core::formatNumber(listing.debitTotal, kAmountMask) + plat::blanks(4) +
                            core::formatNumber(listing.creditTotal, kAmountMask));
    return std::move(listing.lines);  // a member of a local is copied unless moved
}

void Form66TransactionRegister::build() {
    caption = "G/L Monthly Transaction Journal";
    width = 11520;
    height = 7800;
    backColour = 0x000000;

    // The list shows the transactions before any damage; the damage is
    // named once they are listed.
    auto damage = std::make_shared<std::string>();
    buildReportScreen(*this, {9240, 10695, 5355}, [this] { printRegister(session(), program().printer()); },
                      [this, damage] { return registerScreenRows(session(), damage.get()); });
    plat::Control& screen = get("cmdScreen");
    screen.Click = [this, damage, list = std::move(screen.Click)] {
        damage->clear();
        list();
        if (!damage->empty()) refuse(*damage, "File Status Query");
    };

    addColumnHeads(*this, {
                              {"Label1", "    Date", 0, kWhite},
                              {"Label7", "  Description", 16, kWhite},
                              {"Label2", "   Account #", 47, kWhite},
                              {"Label8", "  Debit", 60, kYellow},
                              {"Label5", "   Credit", 73, kOrange},
                          });

    addMenu("help", "&Help").Click = [this] { openHelpPage("montransjournal-1057.htm"); };
}

} // namespace ledger
