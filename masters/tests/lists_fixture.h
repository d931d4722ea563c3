/*
 * Gives the list and sort tests a data folder of their own and a session whose clock stands still,
 * so that printed dates are known beforehand. SetUp writes the letter file that alphabetical
 * listings read and has finished print jobs collected in jobs. A test builds records with
 * customer() or vendor(), appends them to the data files, runs a listing on the session and splits
 * a printed job with lines() to compare it. Record numbers follow the order of appending, from 1.
 */
#pragma once
// A data folder in a temporary directory with a session over it, and the
// customers and vendors the list and sort tests share.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/recordfile.h"
#include "core/records.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/tests/test_support.h"
#include "masters/customer_files.h"
#include "masters/vendor_files.h"
#include "platform/printer.h"

namespace liststest {

namespace fs = std::filesystem;

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        session = std::make_unique<core::Session>(root, core::Edition::Usa,
                                                  std::make_shared<core::FixedClock>(core::Date{2026, 12, 17}));
        core::writeAlphaOrder(*session);
        printer.onJob = [this](const plat::PrintJob& j) { jobs.push_back(j); };
    }

    void addCustomers(const std::vector<core::CustomerRecord>& rs) {
        core::RecordFile f(root / "Customer.dat", core::CustomerRecord::length);
        for (const auto& r : rs) f.append(r);
    }
    void addVendors(const std::vector<core::VendorRecord>& rs) {
        core::RecordFile f(root / "VENDOR.dat", core::VendorRecord::length);
        for (const auto& r : rs) f.append(r);
    }
    // Replaces the whole letter file, one value to a line ended by CR LF.
    void writeLetters(const std::string& bytes) { core::writeFileAtomic(root / "SortAlphaDat.Dat", bytes); }

    testsupport::TempFolder folder{"lists"};  // goes last, after the session
    const fs::path root = folder.path();
    std::unique_ptr<core::Session> session;
    plat::Printer printer;
    std::vector<plat::PrintJob> jobs;
};

// Callers name just the fields they need, and designated initialisers must keep the order declared
// here. A customer given no alpha code falls in group A.
struct Cust {
    std::string name{}, alpha = "A", phone{}, fax{}, address{}, city{}, state{}, zip{}, taxId{}, level = "1", buy1{},
        buy2{}, buy3{};
};

inline core::CustomerRecord customer(const Cust& c) {
    core::CustomerRecord r{};
    r.Name = c.name;
    r.AlphaCode = c.alpha;
    r.Phone = c.phone;
    r.Fax = c.fax;
    r.Address1 = c.address;
    r.City = c.city;
    r.State = c.state;
    r.Zip = c.zip;
    r.StateTaxId = c.taxId;
    r.PriceLevel = c.level;
    r.BuyCode1 = c.buy1;
    r.BuyCode2 = c.buy2;
    r.BuyCode3 = c.buy3;
    r.ShipName = c.name;
    return r;
}

inline core::VendorRecord vendor(const std::string& name, const std::string& alpha, const std::string& phone = "",
                                 const std::string& address = "", const std::string& csz = "") {
    core::VendorRecord r{};
    r.Name = name;
    r.AlphaCode = alpha;
    r.Phone = phone;
    r.Address = address;
    r.CityStateZip = csz;
    return r;
}

// The lines of a job's text.
inline std::vector<std::string> lines(const plat::PrintJob& j) {
    // A line counts once its newline is met, so text after the last newline is dropped: "a\n\nb"
    // gives "a" and an empty line.
    std::vector<std::string> out;
    std::string t = j.text(), l;
    for (char c : t) {
        if (c == '\n') {
            out.push_back(l);
            l.clear();
        } else {
            l += c;
        }
    }
    return out;
}

} // namespace liststest
