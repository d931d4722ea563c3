#include "ledger/form66_transaction_register.h"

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
    std::string lead = slot == 1 ? t.TransactionDate.str() + plat::blanks(6) + t.Description.str() + plat::blanks(7 + extra)
                                 : plat::blanks(49 + extra);
    return lead + core::formatNumber(t.Account[slot], "##000") + plat::blanks(isDebit(t, slot) ? 8 : 22) +
           core::formatNumber(t.Amount[slot], kAmountMask);
}

float addSingle(float total, float amount) { return core::toSingle(static_cast<double>(total) + amount); }

// The transactions of the file; the last one read stays in GlEntry.
std::vector<GlTransaction> readForListing(core::Session& s) {
    std::vector<GlTransaction> all = readTransactions(s);
    if (!all.empty()) s.GlEntry = all.back();
    return all;
}

void blankLine(plat::Printer& pr) { pr.text(" ").endLine(); }

} // namespace

RegisterListing registerListing(const std::vector<GlTransaction>& transactions, RegisterCopy copy) {
    RegisterListing out;
    for (const GlTransaction& t : transactions) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            if (!isPosting(t, slot)) continue;
            out.lines.push_back(slotLine(t, slot, copy));
            float& total = isDebit(t, slot) ? out.debitTotal : out.creditTotal;
            total = addSingle(total, t.Amount[slot]);
        }
        out.lines.push_back(std::string(kRuleLength, '-'));
    }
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

std::vector<std::string> registerScreenRows(core::Session& s) {
    std::vector<GlTransaction> transactions = readForListing(s);
    if (transactions.empty()) return {};
    RegisterListing listing = registerListing(transactions, RegisterCopy::Screen);
    listing.lines.push_back(plat::blanks(61) + core::formatNumber(listing.debitTotal, kAmountMask) + plat::blanks(4) +
                            core::formatNumber(listing.creditTotal, kAmountMask));
    return listing.lines;
}

void Form66TransactionRegister::build() {
    caption = "G/L Monthly Transaction Journal";
    width = 11520;
    height = 7800;
    backColour = 0x000000;

    buildReportScreen(*this, {9240, 10695, 5355}, [this] { printRegister(session(), program().printer()); },
                      [this] { return registerScreenRows(session()); });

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
