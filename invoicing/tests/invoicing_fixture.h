#pragma once
// A USA session on a fresh data folder holding the customers and items the
// invoicing tests share, with helpers to read its files back.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/records.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "invoicing/invoice_files.h"
#include "invoicing/register.h"
#include "masters/customer_files.h"
#include "masters/item_files.h"
#include "platform/program.h"

namespace invoicing_test {

namespace fs = std::filesystem;

// A screen the invoice screens open, standing in as an empty form.
class BlankForm : public plat::Form {
public:
    using plat::Form::Form;
    void build() override {}
};

// A USA program with the invoicing screens, and the screens named in
// `blanks` as empty forms.
inline std::unique_ptr<plat::Program> invoicingProgram(std::shared_ptr<core::Session> session,
                                                       std::initializer_list<const char*> blanks) {
    auto program = std::make_unique<plat::Program>(plat::ProgramId::Usa, std::move(session));
    for (const char* f : blanks)
        program->registerForm(f, [f](plat::Program& p) { return std::make_unique<BlankForm>(p, f); });
    invoicing::registerForms(*program);
    return program;
}

// The texts of the program's log entries of one kind, from entry `from` on.
inline std::vector<std::string> loggedTexts(const plat::Program& p, const std::string& kind, std::size_t from = 0) {
    std::vector<std::string> out;
    const auto& log = p.log();
    for (std::size_t i = from; i < log.size(); ++i)
        if (log[i].kind == kind) out.push_back(log[i].text);
    return out;
}

inline core::CustomerRecord customer(const std::string& name, const std::string& alpha, const std::string& company) {
    core::CustomerRecord c{};
    c.Name = name;
    c.Address1 = "1 MAIN ST";
    c.Address2 = "SUITE 5";
    c.City = "DAYTON";
    c.PriceLevel = "1";
    c.CompanyNumber = company;
    c.Terms = "NET 30";
    c.Notes = "CALL AHEAD";
    c.AlphaCode = alpha;
    c.DeliveryMethod = "UPS";
    c.SalesCode = "JD";
    c.UseSsp = "Y";
    c.ShipName = "ACME WAREHOUSE";
    c.ShipCity = "DAYTON";
    return c;
}

inline core::ItemRecord item(const std::string& number, const std::string& description, const std::string& category,
                             float price1) {
    core::ItemRecord r{};
    r.ItemNumber = number;
    r.Description = description;
    r.Category = category;
    r.Price1 = price1;
    return r;
}

// Invoice 1042 of "SMITH, JOHN": a line on each page, commas in the name,
// a description and the notes.
inline invoicing::SavedInvoice invoice1042() {
    using invoicing::SavedInvoice;
    SavedInvoice inv;
    inv.CustomerName = "SMITH, JOHN";
    inv.Address = "1 MAIN ST";
    inv.Address2 = "SUITE 5";
    inv.PoNumber = "PO-9";
    inv.InvoiceDate = "03-15-2024";
    inv.InvoiceNumber = "1042";
    inv.Salesperson = "JD";
    inv.DeliveryMethod = "UPS";
    for (int i = 1; i <= 24; ++i) inv.lines.push_back({});
    inv.lines[0] = {"W100", "WIDGET", "W100", "3", "10.00", "30.00", 13.49f};
    inv.lines[12] = {"G200", "GEAR, LARGE", "G200", "2", "4.50", "9.00", 0};
    inv.CustomerNotes = "LEAVE, AT DOOR";
    inv.SubTotal = "39.00";
    inv.Shipping = "5";
    inv.Discount = "10";
    inv.SalesTax = "2.34";
    inv.AmountTendered = "20";
    inv.BalanceDue = "16.34";
    inv.TaxExempt = "";
    inv.Weight = "7.500";
    inv.Terms = "NET 30";
    return inv;
}

class InvoicingTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = std::make_shared<core::Session>(root, core::Edition::Usa);
        fs::create_directories(root / "invoices");
    }
    core::Session& s() { return *session; }
    // Customer 1 "ACME SUPPLY", item 1 "W100" WIDGET (AB) at 10.00.
    void addAcmeAndWidget() {
        masters::appendCustomer(s(), customer("ACME SUPPLY", "A", "1"));
        masters::appendItem(s(), item("W100", "WIDGET", "AB", 10));
    }
    void put(const std::string& name, const std::string& bytes) { testsupport::put(root / name, bytes); }
    std::string bytes(const std::string& name) const { return testsupport::bytesOf(root / name); }
    // Every file and folder under the data folder, files with their bytes
    // (the data folder's lock file left out).
    std::map<std::string, std::string> snapshot() const { return testsupport::snapshot(root); }
    // The lines of a file, CR LF ends taken off.
    std::vector<std::string> lines(const std::string& name) const {
        std::vector<std::string> out;
        std::string b = bytes(name), line;
        for (char c : b) {
            if (c == '\n') {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                out.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        if (!line.empty()) out.push_back(line);
        return out;
    }

    testsupport::TempFolder folder{"invoicing"};  // goes last, after the session
    const fs::path root = folder.path();
    std::shared_ptr<core::Session> session;
};

} // namespace invoicing_test
