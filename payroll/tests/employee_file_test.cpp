// The employee record and "Payroll.dat": every member at its offset (the
// Single at 324 right after the Integer at 322, history row 2 the
// insurance), the computed amounts of the examples, the count with a
// partial tail, the Add past 32767, the three skip tests, the OPEN slot.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/recordcodec.h"
#include "core/numbers.h"
#include "core/recordlayouts.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "payroll/employee_file.h"

namespace {

using core::EmployeeRecord;
namespace fs = std::filesystem;

enum class Type { Text, Integer, Single };
struct Member {
    std::string name;
    std::size_t offset;
    std::size_t width;
    Type type;
};

// The layout as the file holds it.
std::vector<Member> layout() {
    std::vector<Member> m = {
        {"EmployeeNumber", 0, 2, Type::Integer},
        {"Name", 2, 19, Type::Text},
        {"Address", 21, 30, Type::Text},
        {"CityStateZip", 51, 30, Type::Text},
        {"SocialSecurityNumber", 81, 11, Type::Text},
        {"Reserved", 92, 11, Type::Text},
        {"MaritalStatus", 103, 1, Type::Text},
        {"Active", 104, 1, Type::Text},
        {"DeductionKind", 105, 1, Type::Text},
        {"FedExemptions", 106, 2, Type::Integer},
        {"StateExemptions", 108, 2, Type::Integer},
        {"NonTaxDeduction", 110, 4, Type::Single},
        {"Insurance", 114, 4, Type::Single},
        {"FedAllowanceAmount", 118, 4, Type::Single},
        {"AllowanceFactor", 122, 4, Type::Single},
        {"HourlyRate", 126, 4, Type::Single},
        {"OvertimeRate", 130, 4, Type::Single},
        {"AddFedWithholding", 134, 4, Type::Single},
        {"AddStateWithholding", 138, 4, Type::Single},
    };
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 3; ++c)
            m.push_back({"PayHistory(" + std::to_string(r) + "," + std::to_string(c) + ")",
                         static_cast<std::size_t>(142 + 12 * (r - 1) + 4 * (c - 1)), 4, Type::Single});
    const std::vector<Member> current = {
        {"CurrentHours", 286, 4, Type::Single},
        {"CurrentRegularPay", 290, 4, Type::Single},
        {"CurrentOvertimeHours", 294, 4, Type::Single},
        {"CurrentOvertimePay", 298, 4, Type::Single},
        {"CurrentAdditionalIncome", 302, 4, Type::Single},
        {"CurrentWages", 306, 4, Type::Single},
        {"CurrentFica", 310, 4, Type::Single},
        {"CurrentMedicare", 314, 4, Type::Single},
        {"CurrentNonTaxDeduction", 318, 4, Type::Single},
        {"CurrentFedWithholding", 322, 2, Type::Integer},
        {"CurrentStateWithholding", 324, 4, Type::Single},
        {"CurrentOtherDeductions", 328, 4, Type::Single},
        {"CurrentNetPay", 332, 4, Type::Single},
        {"CurrentInsurance", 336, 4, Type::Single},
    };
    m.insert(m.end(), current.begin(), current.end());
    return m;
}

// Gives every member a value of its own, and keeps it by name.
struct Filler {
    std::map<std::string, std::string> text;
    std::map<std::string, double> number;
    int next = 1;
    template <std::size_t N> void operator()(const char* n, core::FixedText<N>& t) {
        std::string v = std::string(n).substr(0, N);
        t = v;
        text[n] = t.str();
    }
    void operator()(const char* n, int16_t& v) {
        v = static_cast<int16_t>(-300 + 7 * next++);
        number[n] = v;
    }
    void operator()(const char* n, float& v) {
        v = static_cast<float>(next++) + 0.25f;
        number[n] = v;
    }
};

TEST(EmployeeRecord, EveryMemberLiesAtItsOffset) {
    EmployeeRecord r;
    Filler fill;
    r.visit(fill);
    const core::Bytes b = core::encodeRecord(r);
    ASSERT_EQ(b.size(), 340u);
    ASSERT_EQ(core::packedSize<EmployeeRecord>(), 340u);
    std::size_t covered = 0;
    for (const Member& m : layout()) {
        SCOPED_TRACE(m.name);
        covered += m.width;
        switch (m.type) {
        case Type::Text:
            ASSERT_TRUE(fill.text.count(m.name));
            EXPECT_EQ(b.substr(m.offset, m.width), fill.text[m.name]);
            break;
        case Type::Integer: {
            int16_t v;
            std::memcpy(&v, b.data() + m.offset, 2);
            EXPECT_EQ(v, fill.number.at(m.name));
            break;
        }
        case Type::Single: {
            float v;
            std::memcpy(&v, b.data() + m.offset, 4);
            EXPECT_EQ(v, fill.number.at(m.name));
            break;
        }
        }
    }
    EXPECT_EQ(covered, 340u);
    EXPECT_EQ(fill.text.size() + fill.number.size(), layout().size());
    // Named rows and columns of the history: row 2 is the insurance.
    EXPECT_EQ(r.history(EmployeeRecord::InsuranceRow, EmployeeRecord::MonthToDate), fill.number.at("PayHistory(2,1)"));
    EXPECT_EQ(r.history(EmployeeRecord::NetPayRow, EmployeeRecord::YearToDate), fill.number.at("PayHistory(12,3)"));
    EXPECT_EQ(core::decodeRecord<EmployeeRecord>(b), r);
}

TEST(EmployeeRecord, ANewRecordIsBlankWithElevenZeroBytesReserved) {
    const core::Bytes b = core::encodeRecord(EmployeeRecord{});
    EXPECT_EQ(b.substr(2, 90), std::string(90, ' '));
    EXPECT_EQ(b.substr(92, 11), std::string(11, '\0'));
    EXPECT_EQ(b.substr(103, 3), "   ");
    EXPECT_EQ(b.substr(106), std::string(340 - 106, '\0'));
    EXPECT_EQ(core::packedField(&EmployeeRecord::CurrentStateWithholding).offset, 324u);
}

TEST(EmployeeRecord, TheComputedAmountsOfTheExamples) {
    // Two exemptions at a weekly allowance of 67.31: 134.62, b8 9e 06 43.
    EmployeeRecord r;
    r.FedAllowanceAmount = core::toSingle(2.0 * static_cast<double>(67.31f));
    const core::Bytes b = core::encodeRecord(r);
    EXPECT_EQ(b.substr(118, 4), std::string("\xb8\x9e\x06\x43", 4));
    // An annual allowance of 3500 over 5200, about 0.673.
    EXPECT_NEAR(3500.0f / 5200.0f, 0.673f, 0.0005f);
}

TEST(EmployeeRecord, TheDriverDecodesTheFileByItsName) {
    ASSERT_EQ(core::recordLayoutOf("Payroll.dat"), core::RecordLayout::Employee);
    EXPECT_EQ(core::recordLayoutOf("c:\\Corvex8\\PAYROLL.DAT"), core::RecordLayout::Employee);
    EXPECT_EQ(core::recordLength(core::RecordLayout::Employee), 340u);
    EmployeeRecord r;
    r.EmployeeNumber = 7;
    r.Name = "OLGA PETROVA";
    auto lines = core::describeRecordFile("Payroll.dat", core::encodeRecord(r) + "xyz");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 3u);
    EXPECT_EQ(lines->front().rfind("1: EmployeeNumber=[7] | Name=[OLGA PETROVA       ] | Address=[", 0), 0u);
    EXPECT_EQ((*lines)[1].rfind("2: EmployeeNumber=[31096] | Name=[z\\x00", 0), 0u) << (*lines)[1];
    EXPECT_EQ(lines->back(), "record 2 is cut short: 3 of its 340 bytes");
}

class EmployeeFile : public ::testing::Test {
protected:
    void TearDown() override { core::setBeforeWriteHook(nullptr); }
    EmployeeRecord employee(const std::string& name) {
        EmployeeRecord r;
        r.Name = name;
        r.Active = "Y";
        return r;
    }
    int add(const EmployeeRecord& r) {
        core::WriteStep step(root, "Add");
        int n = payroll::appendEmployee(step, session, r);
        step.commit();
        return n;
    }
    std::string bytes() const { return testsupport::bytesOf(root / "Payroll.dat"); }

    testsupport::TempFolder folder{"payroll-file"};
    const fs::path root = folder.path();
    core::Session session{root, core::Edition::Usa};
};

TEST_F(EmployeeFile, AMissingFileHoldsNoneAndTheFirstAddIsRecordOne) {
    EXPECT_EQ(payroll::employeeCount(session), 0);
    EXPECT_TRUE(payroll::readEmployees(session).empty());
    EXPECT_FALSE(fs::exists(root / "Payroll.dat"));  // a read makes nothing
    EXPECT_EQ(add(employee("HANNA VOGEL")), 1);
    EXPECT_EQ(bytes().size(), 340u);
    EXPECT_EQ(payroll::readEmployee(session, 1).Name, "HANNA VOGEL");
    EXPECT_EQ(testsupport::errorOf([&] { payroll::readEmployee(session, 2); }).file(), "Payroll.dat");
}

TEST_F(EmployeeFile, ACutShortLastRecordIsAnEmployeeAndTheNextAddGoesAfterIt) {
    add(employee("A"));
    add(employee("B"));
    const std::string cut(339, 'x');
    testsupport::put(root / "Payroll.dat", bytes() + cut);
    EXPECT_EQ(payroll::employeeCount(session), 3);
    EXPECT_EQ(payroll::readEmployees(session).size(), 3u);
    EXPECT_EQ(payroll::readEmployee(session, 3).Name, std::string(19, 'x'));
    EXPECT_EQ(add(employee("C")), 4);
    EXPECT_EQ(bytes().size(), 4u * 340u);
    EXPECT_EQ(bytes().substr(680, 340), cut + std::string(1, '\0'));  // its bytes kept
    EXPECT_EQ(payroll::readEmployee(session, 4).Name, "C");
}

TEST_F(EmployeeFile, AnAddPast32767IsRefusedAndWritesNothing) {
    // 32767 records (zero bytes: the file as sparse as the system makes it).
    testsupport::put(root / "Payroll.dat", "");
    fs::resize_file(root / "Payroll.dat", 32767u * 340u);
    EXPECT_EQ(payroll::employeeCount(session), 32767);
    core::WriteStep step(root, "Add");
    EXPECT_EQ(payroll::nextEmployeeNumber(step, session), 32768);
    core::RuntimeError e = testsupport::errorOf([&] { payroll::appendEmployee(step, session, employee("Z")); });
    EXPECT_EQ(e.kind(), core::ErrorKind::Refused);
    EXPECT_EQ(e.message(), "Payroll.dat: Employee file is full");
    EXPECT_FALSE(step.hasWrites());
    step.commit();
    EXPECT_EQ(fs::file_size(root / "Payroll.dat"), 32767u * 340u);
}

TEST_F(EmployeeFile, DeleteThreeOfFiveThenAddGivesSix) {
    for (const char* n : {"A", "B", "C", "D", "E"}) add(employee(n));
    EmployeeRecord third = payroll::readEmployee(session, 3);
    third.Reserved = std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b", 11);
    third.PayHistory[0][0] = 5;
    third.CurrentFedWithholding = 12;
    third.AllowanceFactor = 0.8f;
    {
        core::WriteStep step(root, "Change");
        payroll::writeEmployee(step, session, 3, third);
        step.commit();
    }
    {
        core::WriteStep step(root, "Delete");
        payroll::writeEmployee(step, session, 3, payroll::openSlotOf(third));
        step.commit();
    }
    EXPECT_EQ(add(employee("F")), 6);
    EmployeeRecord open = payroll::readEmployee(session, 3);
    EmployeeRecord want;  // every member blank or 0 ...
    want.Name = "OPEN";
    want.Reserved = third.Reserved.str();  // ... but Reserved, kept
    EXPECT_EQ(open, want);
    EXPECT_EQ(core::encodeRecord(open).substr(92, 11), third.Reserved.str());
    EXPECT_EQ(payroll::readEmployee(session, 6).EmployeeNumber, 0);  // the caller numbers it
}

TEST_F(EmployeeFile, AFolderWhereTheFileShouldBeIsNamedNotEmpty) {
    fs::create_directories(root / "Payroll.dat");
    EXPECT_EQ(testsupport::errorOf([&] { payroll::employeeCount(session); }).message(), "Payroll.dat: cannot be read");
    EXPECT_EQ(testsupport::errorOf([&] { payroll::readEmployees(session); }).file(), "Payroll.dat");
}

TEST(EmployeeSkips, EachReaderChoosesItsTests) {
    struct Case {
        const char* name;
        const char* active;
        payroll::EmployeeSkips tests;
        bool skipped;
    };
    const payroll::EmployeeSkips none{}, all{true, true, true}, empty{true, false, false}, open{false, true, false},
        inactive{false, false, true};
    const Case cases[] = {
        {"HANNA", "Y", all, false},    {"HANNA", "N", all, true},       {"HANNA", "n", inactive, true},
        {"HANNA", "y", inactive, false}, {"HANNA", " ", inactive, false}, {" HANNA", "Y", empty, true},
        {"", "Y", empty, true},        {"", "Y", open, false},          {"OPEN", " ", open, true},
        {"OPENSHAW", "Y", open, true}, {"OPE", "Y", open, false},       {"open", "Y", open, false},
        {"OPEN", "N", none, false},    {"", "N", none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.active);
        EmployeeRecord r;
        r.Name = c.name;
        r.Active = c.active;
        EXPECT_EQ(payroll::skipsEmployee(r, c.tests), c.skipped);
    }
}

TEST_F(EmployeeFile, EveryRecordIsARowOfItsNamePaddedTo50) {
    EmployeeRecord r;
    r.Name = "A NAME OF TWENTY-FIVE CHR";
    EXPECT_EQ(payroll::employeeListRow(r), "A NAME OF TWENTY-FI" + std::string(31, ' '));
    add(r);
    add(payroll::openSlotOf(r));
    add(employee(""));
    EXPECT_EQ(payroll::employeeListRows(session),
              (std::vector<std::string>{"A NAME OF TWENTY-FI" + std::string(31, ' '), "OPEN" + std::string(46, ' '),
                                        std::string(50, ' ')}));
}

} // namespace
