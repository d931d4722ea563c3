// The tax table files: the bracket line's print zones by a table of cases,
// each file round trip (values below 1 without a zero, negative values,
// saved unchanged byte for byte), the whole tables the steps need (a
// missing or short file refused by name) and a short file read as far as
// it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "payroll/tax_tables.h"

namespace {

namespace fs = std::filesystem;
using payroll::TaxBracket;

// Texts placed at columns (from 1), blanks between.
std::string atColumns(std::vector<std::pair<int, std::string>> items) {
    std::string line;
    for (auto& [column, text] : items) {
        line.resize(static_cast<std::size_t>(column - 1), ' ');
        line += text;
    }
    return line;
}

TEST(TaxTableZones, EachNumberFromTheFirstZoneStartAfterTheOneBefore) {
    struct Case {
        TaxBracket row;
        std::string line;
    };
    const Case cases[] = {
        // Ordinary values: columns 1, 15 and 29.
        {{200, 15, 0.15f}, atColumns({{1, " 200 "}, {15, " 15 "}, {29, " .15 "}})},
        {{40, 0, 0.1f}, atColumns({{1, " 40 "}, {15, " 0 "}, {29, " .1 "}})},
        {{1600, 169.6f, 0.22f}, atColumns({{1, " 1600 "}, {15, " 169.6 "}, {29, " .22 "}})},
        {{0, 0, 0}, atColumns({{1, " 0 "}, {15, " 0 "}, {29, " 0 "}})},
        // Negative values: a minus sign in place of the blank.
        {{-5, -0.5f, -12}, atColumns({{1, "-5 "}, {15, "-.5 "}, {29, "-12 "}})},
        // A text of 14 characters ends in column 14: the next is column 15.
        {{-1.234567e7f, 2, 3}, atColumns({{1, "-1.234567E+07 "}, {15, " 2 "}, {29, " 3 "}})},
        {{1, 1.234567e20f, 5}, atColumns({{1, " 1 "}, {15, " 1.234567E+20 "}, {29, " 5 "}})},
        {{1.234567e-7f, 9999999, -1.234567e-7f},
         atColumns({{1, " 1.234567E-07 "}, {15, " 9999999 "}, {29, "-1.234567E-07 "}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(payroll::bracketLine(c.row), c.line);
    }
    // A text of 15 characters passes column 15: the next is column 29.
    EXPECT_EQ(payroll::inPrintZones({"123456789012345", "x"}), atColumns({{1, "123456789012345"}, {29, "x"}}));
    EXPECT_EQ(payroll::inPrintZones({"12345678901234", "x"}), "12345678901234x");
    EXPECT_EQ(payroll::inPrintZones({"a", "b", "c", "d"}), atColumns({{1, "a"}, {15, "b"}, {29, "c"}, {43, "d"}}));
}

class TaxTableFiles : public ::testing::Test {
protected:
    template <class T> void save(const T& t) {
        core::WriteStep step(root, "Save");
        payroll::writeTable(step, session, t);
        step.commit();
    }
    std::string bytes(const std::string& name) const { return testsupport::bytesOf(root / name); }

    testsupport::TempFolder folder{"payroll-tables"};
    const fs::path root = folder.path();
    core::Session session{root, core::Edition::Usa};
};

payroll::FederalTaxTable fixtureFederal() {
    payroll::FederalTaxTable t;
    t.FicaRate = 0.062f;
    t.MedicareRate = 0.0145f;
    t.WeeklyAllowancePerExemption = 75;
    t.Single = {{{40, 0, 0.10f}, {250, 21, 0.12f}, {800, 87, 0.22f}, {1700, 285, 0.24f}, {3300, 669, 0.32f},
                 {7000, 1853, 0.35f}}};
    t.Married = {{{120, 0, 0.10f}, {520, 40, 0.12f}, {1600, 169.6f, 0.22f}, {3400, 565.6f, 0.24f},
                  {6500, 1309.6f, 0.32f}, {14000, 3709.6f, 0.35f}}};
    return t;
}

TEST_F(TaxTableFiles, TheFederalTableLineByLineAndBack) {
    save(fixtureFederal());
    EXPECT_EQ(bytes("FPAYTAX.DAT"),
              " .062 \r\n .0145 \r\n 75 \r\n"
              " 40            0             .1 \r\n"
              " 250           21            .12 \r\n"
              " 800           87            .22 \r\n"
              " 1700          285           .24 \r\n"
              " 3300          669           .32 \r\n"
              " 7000          1853          .35 \r\n"
              " 120           0             .1 \r\n"
              " 520           40            .12 \r\n"
              " 1600          169.6         .22 \r\n"
              " 3400          565.6         .24 \r\n"
              " 6500          1309.6        .32 \r\n"
              " 14000         3709.6        .35 \r\n");
    EXPECT_EQ(payroll::readFederalTable(session), fixtureFederal());
    // Saved unchanged, byte for byte.
    const std::string before = bytes("FPAYTAX.DAT");
    save(payroll::readFederalTable(session));
    EXPECT_EQ(bytes("FPAYTAX.DAT"), before);
}

TEST_F(TaxTableFiles, TheStateTablesRoundTripWithNegativeAndLongValues) {
    payroll::FlatStateTaxTable flat{3500, 0.039f, -67.31f};
    save(flat);
    EXPECT_EQ(bytes("PAYTAX.DAT"), " 3500 \r\n .039 \r\n-67.31 \r\n");
    EXPECT_EQ(payroll::readFlatStateTable(session), flat);

    payroll::GraduatedStateTaxTable g;
    g.WeeklyCreditPerExemption = 0.77f;
    g.WeeklyAllowancePerExemption = 31.73f;
    for (int i = 0; i < 9; ++i) {
        g.Single[static_cast<std::size_t>(i)] = {6000.0f * static_cast<float>(i), 120.5f * static_cast<float>(i), 0.02f + 0.005f * static_cast<float>(i)};
        g.Married[static_cast<std::size_t>(i)] = {-1.0f * static_cast<float>(i), 1.2345678e9f, 15};
    }
    save(g);
    const std::string saved = bytes("STATEGRADPAYTAX.DAT");
    EXPECT_EQ(saved.substr(0, 17), " .77 \r\n 31.73 \r\n ");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 20);
    // Every value is written in the digits that read back as it: the table
    // comes back as it was saved.
    payroll::GraduatedStateTaxTable back = payroll::readGraduatedTable(session);
    EXPECT_EQ(back.Married[3].Dollars, 1.2345678e9f);
    EXPECT_EQ(back, g);
    save(back);
    EXPECT_EQ(bytes("STATEGRADPAYTAX.DAT"), saved);
}

TEST_F(TaxTableFiles, AMissingOrShortTableIsRefusedByNameWhereTheWholeIsNeeded) {
    core::RuntimeError missing = testsupport::errorOf([&] { payroll::readFederalTable(session); });
    EXPECT_EQ(missing.kind(), core::ErrorKind::Refused);
    EXPECT_EQ(missing.file(), "FPAYTAX.DAT");
    EXPECT_EQ(payroll::missingTableText("FPAYTAX.DAT"), "Tax table FPAYTAX.DAT is missing or incomplete");
    testsupport::put(root / "PAYTAX.DAT", " 3500 \r\n .039 \r\n");
    EXPECT_EQ(testsupport::errorOf([&] { payroll::readFlatStateTable(session); }).kind(), core::ErrorKind::Refused);
    // One that cannot be read says so.
    fs::create_directories(root / "STATEGRADPAYTAX.DAT");
    EXPECT_EQ(testsupport::errorOf([&] { payroll::readGraduatedTable(session); }).message(),
              "STATEGRADPAYTAX.DAT: cannot be read");
}

TEST_F(TaxTableFiles, AScreenReadsAShortFileAsFarAsItGoes) {
    payroll::TableRead none = payroll::readTableValues(session, "FPAYTAX.DAT", payroll::federalShape());
    EXPECT_TRUE(none.missing);
    EXPECT_TRUE(none.values.empty());
    EXPECT_TRUE(none.problem.empty());
    // Five lines: the three values and two brackets; "15%" reads 15 and
    // text reads 0.
    testsupport::put(root / "FPAYTAX.DAT", " .062 \r\n15%\r\nabc\r\n 40 0 .1 \r\n250,21,.12\n");
    payroll::TableRead five = payroll::readTableValues(session, "FPAYTAX.DAT", payroll::federalShape());
    EXPECT_FALSE(five.missing);
    EXPECT_FALSE(five.whole(payroll::federalShape()));
    EXPECT_EQ(five.values, (std::vector<float>{0.062f, 15, 0, 40, 0, 0.1f, 250, 21, 0.12f}));
    EXPECT_EQ(five.problem, "FPAYTAX.DAT: input past end of file");
}

TEST(TaxTableShapes, LinesAndValues) {
    EXPECT_EQ(payroll::federalShape().size(), 15u);
    EXPECT_EQ(payroll::valueCount(payroll::federalShape()), 39);
    EXPECT_EQ(payroll::flatStateShape().size(), 3u);
    EXPECT_EQ(payroll::graduatedShape().size(), 20u);
    EXPECT_EQ(payroll::valueCount(payroll::graduatedShape()), 56);
    EXPECT_EQ(payroll::valuesOf(fixtureFederal()).size(), 39u);
    EXPECT_EQ(payroll::federalTableOf(payroll::valuesOf(fixtureFederal())), fixtureFederal());
}

} // namespace
