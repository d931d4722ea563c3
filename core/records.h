#pragma once
// The master records of the data folder: customers (both editions), vendors,
// items, ledger accounts, the customers' item history and the payroll
// program's employees. Each lists its members in file order through
// visit(), so core/recordcodec.h packs, unpacks and describes it; `length`
// is the record length on disk.
//
// Blocks of twelve monthly Singles are std::array<float, 12>, element 0 for
// January; they are visited element by element under the names
// "Member(1)" to "Member(12)".
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/fixedtext.h"

// Names "n(1)" to "n(12)" of a block of twelve, for visit().
#define CORE_TWELVE_NAMES(n)                                                      \
    {                                                                             \
        n "(1)", n "(2)", n "(3)", n "(4)", n "(5)", n "(6)", n "(7)", n "(8)",   \
            n "(9)", n "(10)", n "(11)", n "(12)"                                 \
    }

namespace core {

using MonthSingles = std::array<float, 12>;

namespace detail {

template <class V>
void visitMonths(V& v, const std::array<const char*, 12>& names, MonthSingles& values) {
    for (std::size_t i = 0; i < 12; ++i) v(names[i], values[i]);
}

} // namespace detail

// Customer master of the USA edition: "Customer.dat", 425 bytes a record.
// The record number is the customer number; a deleted customer is an OPEN
// slot (Name and ShipName "OPEN", AlphaCode "O", all else blank or 0).
struct CustomerRecord {
    static constexpr std::size_t length = 425;
    static constexpr const char* fileName = "Customer.dat";

    FixedText<25> Name;
    FixedText<25> Address1;
    FixedText<25> Address2;
    FixedText<25> City;
    FixedText<12> Phone;
    FixedText<12> Fax;
    FixedText<1> PriceLevel;
    FixedText<1> CompanyNumber;
    FixedText<25> Terms;
    FixedText<25> Notes;
    FixedText<25> StateTaxId;
    FixedText<1> RoundToNine;
    FixedText<1> AlphaCode;
    float SspPercent = 0;  // at the odd offset 203, no alignment gap
    FixedText<20> DeliveryMethod;
    FixedText<3> CommissionPercent;  // text as typed, not a number
    FixedText<2> SalesCode;
    FixedText<1> UseSsp;
    FixedText<25> ContactName;
    FixedText<2> State;
    FixedText<10> Zip;
    FixedText<40> Email;
    FixedText<1> BuyCode1;
    FixedText<1> BuyCode2;
    FixedText<1> BuyCode3;
    FixedText<25> ShipName;
    FixedText<25> ShipAddress1;
    FixedText<25> ShipAddress2;
    FixedText<25> ShipCity;
    FixedText<2> ShipState;
    FixedText<10> ShipZip;

    template <class V> void visit(V& v) {
        v("Name", Name);
        v("Address1", Address1);
        v("Address2", Address2);
        v("City", City);
        v("Phone", Phone);
        v("Fax", Fax);
        v("PriceLevel", PriceLevel);
        v("CompanyNumber", CompanyNumber);
        v("Terms", Terms);
        v("Notes", Notes);
        v("StateTaxId", StateTaxId);
        v("RoundToNine", RoundToNine);
        v("AlphaCode", AlphaCode);
        v("SspPercent", SspPercent);
        v("DeliveryMethod", DeliveryMethod);
        v("CommissionPercent", CommissionPercent);
        v("SalesCode", SalesCode);
        v("UseSsp", UseSsp);
        v("ContactName", ContactName);
        v("State", State);
        v("Zip", Zip);
        v("Email", Email);
        v("BuyCode1", BuyCode1);
        v("BuyCode2", BuyCode2);
        v("BuyCode3", BuyCode3);
        v("ShipName", ShipName);
        v("ShipAddress1", ShipAddress1);
        v("ShipAddress2", ShipAddress2);
        v("ShipCity", ShipCity);
        v("ShipState", ShipState);
        v("ShipZip", ShipZip);
    }
    bool operator==(const CustomerRecord&) const = default;
};

// Customer master of the World edition: "CustomerI01.dat", 501 bytes a
// record. Five free address lines (bill-to and ship-to) stand where the USA
// record has city, state and zip, and TaxId where it has StateTaxId.
struct WorldCustomerRecord {
    static constexpr std::size_t length = 501;
    static constexpr const char* fileName = "CustomerI01.dat";

    FixedText<25> Name;
    FixedText<25> Address1;
    FixedText<25> Address2;
    FixedText<25> Address3;
    FixedText<25> Address4;
    FixedText<25> Address5;
    FixedText<12> Phone;
    FixedText<12> Fax;
    FixedText<1> PriceLevel;
    FixedText<1> CompanyNumber;
    FixedText<25> Terms;
    FixedText<25> Notes;
    FixedText<25> TaxId;
    FixedText<1> RoundToNine;
    FixedText<1> AlphaCode;
    float SspPercent = 0;  // at the odd offset 253
    FixedText<20> DeliveryMethod;
    FixedText<3> CommissionPercent;
    FixedText<2> SalesCode;
    FixedText<1> UseSsp;
    FixedText<25> ContactName;
    FixedText<40> Email;
    FixedText<1> BuyCode1;
    FixedText<1> BuyCode2;
    FixedText<1> BuyCode3;
    FixedText<25> ShipName;
    FixedText<25> ShipAddress1;
    FixedText<25> ShipAddress2;
    FixedText<25> ShipAddress3;
    FixedText<25> ShipAddress4;
    FixedText<25> ShipAddress5;

    template <class V> void visit(V& v) {
        v("Name", Name);
        v("Address1", Address1);
        v("Address2", Address2);
        v("Address3", Address3);
        v("Address4", Address4);
        v("Address5", Address5);
        v("Phone", Phone);
        v("Fax", Fax);
        v("PriceLevel", PriceLevel);
        v("CompanyNumber", CompanyNumber);
        v("Terms", Terms);
        v("Notes", Notes);
        v("TaxId", TaxId);
        v("RoundToNine", RoundToNine);
        v("AlphaCode", AlphaCode);
        v("SspPercent", SspPercent);
        v("DeliveryMethod", DeliveryMethod);
        v("CommissionPercent", CommissionPercent);
        v("SalesCode", SalesCode);
        v("UseSsp", UseSsp);
        v("ContactName", ContactName);
        v("Email", Email);
        v("BuyCode1", BuyCode1);
        v("BuyCode2", BuyCode2);
        v("BuyCode3", BuyCode3);
        v("ShipName", ShipName);
        v("ShipAddress1", ShipAddress1);
        v("ShipAddress2", ShipAddress2);
        v("ShipAddress3", ShipAddress3);
        v("ShipAddress4", ShipAddress4);
        v("ShipAddress5", ShipAddress5);
    }
    bool operator==(const WorldCustomerRecord&) const = default;
};

// Vendor master: "VENDOR.dat" (World "VENDORI01.dat"), 272 bytes a record.
struct VendorRecord {
    static constexpr std::size_t length = 272;
    static constexpr const char* fileName = "VENDOR.dat";
    static constexpr const char* worldFileName = "VENDORI01.dat";

    FixedText<25> Name;
    FixedText<25> Address;
    FixedText<25> Address2;
    FixedText<25> CityStateZip;
    FixedText<12> Phone;
    FixedText<12> Fax;
    FixedText<1> CompanyNumber;
    FixedText<25> Terms;
    FixedText<25> Notes;
    FixedText<1> AlphaCode;
    MonthSingles PurchasesThisYear{};  // January first
    MonthSingles PurchasesLastYear{};

    template <class V> void visit(V& v) {
        static constexpr std::array<const char*, 12> thisYear =
            CORE_TWELVE_NAMES("PurchasesThisYear");
        static constexpr std::array<const char*, 12> lastYear =
            CORE_TWELVE_NAMES("PurchasesLastYear");
        v("Name", Name);
        v("Address", Address);
        v("Address2", Address2);
        v("CityStateZip", CityStateZip);
        v("Phone", Phone);
        v("Fax", Fax);
        v("CompanyNumber", CompanyNumber);
        v("Terms", Terms);
        v("Notes", Notes);
        v("AlphaCode", AlphaCode);
        detail::visitMonths(v, thisYear, PurchasesThisYear);
        detail::visitMonths(v, lastYear, PurchasesLastYear);
    }
    bool operator==(const VendorRecord&) const = default;
};

// Item master: "Item.dat" (World "ItemI01.dat"), 260 bytes a record. Cost,
// OnHand, Reorder and Weight are numbers kept as text (each read by its
// leading number, which must fit a Single).
struct ItemRecord {
    static constexpr std::size_t length = 260;
    static constexpr const char* fileName = "Item.dat";
    static constexpr const char* worldFileName = "ItemI01.dat";

    FixedText<15> ItemNumber;
    FixedText<30> Description;
    FixedText<2> Category;
    FixedText<8> Cost;
    FixedText<15> SKU;
    FixedText<6> OnHand;
    FixedText<6> Reorder;
    FixedText<6> Weight;
    float Price1 = 0;
    float Price2 = 0;
    float Price3 = 0;
    float Price4 = 0;
    float Price5 = 0;
    float Price6 = 0;
    float Price7 = 0;
    float Price8 = 0;
    float Price9 = 0;
    float BeginInventory = 0;
    float Receipts = 0;
    float WriteOffs = 0;
    float TransfersOut = 0;
    float TransfersIn = 0;
    float SoldDay = 0;
    float SoldWeek = 0;
    float SoldMonth = 0;
    float SoldYear = 0;
    MonthSingles MonthSales{};  // January first
    MonthSingles LastYearMonthSales{};
    float Reserved = 0;  // carried over unchanged by every rewrite

    // The numbers kept as text: v(name, member).
    template <class V> void numberTexts(V&& v) const {
        v("Cost", Cost);
        v("OnHand", OnHand);
        v("Reorder", Reorder);
        v("Weight", Weight);
    }

    // The price of a price level "1" to "9" (Price1 to Price9); throws
    // std::out_of_range for any other level.
    float& price(int level);
    float price(int level) const;

    template <class V> void visit(V& v) {
        static constexpr std::array<const char*, 12> thisYear = CORE_TWELVE_NAMES("MonthSales");
        static constexpr std::array<const char*, 12> lastYear =
            CORE_TWELVE_NAMES("LastYearMonthSales");
        v("ItemNumber", ItemNumber);
        v("Description", Description);
        v("Category", Category);
        v("Cost", Cost);
        v("SKU", SKU);
        v("OnHand", OnHand);
        v("Reorder", Reorder);
        v("Weight", Weight);
        v("Price1", Price1);
        v("Price2", Price2);
        v("Price3", Price3);
        v("Price4", Price4);
        v("Price5", Price5);
        v("Price6", Price6);
        v("Price7", Price7);
        v("Price8", Price8);
        v("Price9", Price9);
        v("BeginInventory", BeginInventory);
        v("Receipts", Receipts);
        v("WriteOffs", WriteOffs);
        v("TransfersOut", TransfersOut);
        v("TransfersIn", TransfersIn);
        v("SoldDay", SoldDay);
        v("SoldWeek", SoldWeek);
        v("SoldMonth", SoldMonth);
        v("SoldYear", SoldYear);
        detail::visitMonths(v, thisYear, MonthSales);
        detail::visitMonths(v, lastYear, LastYearMonthSales);
        v("Reserved", Reserved);
    }
    bool operator==(const ItemRecord&) const = default;
};

// Ledger account: "Gl.dat" (World "GlI01.dat"), 40 bytes a record.
struct GlAccountRecord {
    static constexpr std::size_t length = 40;
    static constexpr const char* fileName = "Gl.dat";
    static constexpr const char* worldFileName = "GlI01.dat";

    FixedText<5> AccountNumber;  // only the first three characters identify it
    FixedText<25> Description;
    FixedText<1> AccountType;    // "A", "L", "P", "I" or "X"
    float MonthBalance = 0;
    float YearBalance = 0;
    FixedText<1> SpecialFlag;    // "C", "R", "E" or blank

    template <class V> void visit(V& v) {
        v("AccountNumber", AccountNumber);
        v("Description", Description);
        v("AccountType", AccountType);
        v("MonthBalance", MonthBalance);
        v("YearBalance", YearBalance);
        v("SpecialFlag", SpecialFlag);
    }
    bool operator==(const GlAccountRecord&) const = default;
};

// One item's sales history for one customer, 239 bytes a record, in the
// customer's file "<n>.txt" of the folder "custhist" (World "custhistI01").
struct CustomerItemHistoryRecord {
    static constexpr std::size_t length = 239;
    static constexpr const char* folderName = "custhist";
    static constexpr const char* worldFolderName = "custhistI01";
    static constexpr const char* extension = ".txt";

    FixedText<15> ItemNumber;
    FixedText<2> Category;
    FixedText<30> Description;
    MonthSingles SalesCount{};          // quantity by month of this year
    MonthSingles SalesCountSpare{};     // nothing reads or changes it
    MonthSingles SalesMoney{};          // money by month of this year
    MonthSingles SalesMoneyLastYear{};  // money by month of last year

    template <class V> void visit(V& v) {
        static constexpr std::array<const char*, 12> count = CORE_TWELVE_NAMES("SalesCount");
        static constexpr std::array<const char*, 12> spare =
            CORE_TWELVE_NAMES("SalesCountSpare");
        static constexpr std::array<const char*, 12> money = CORE_TWELVE_NAMES("SalesMoney");
        static constexpr std::array<const char*, 12> lastYear =
            CORE_TWELVE_NAMES("SalesMoneyLastYear");
        v("ItemNumber", ItemNumber);
        v("Category", Category);
        v("Description", Description);
        detail::visitMonths(v, count, SalesCount);
        detail::visitMonths(v, spare, SalesCountSpare);
        detail::visitMonths(v, money, SalesMoney);
        detail::visitMonths(v, lastYear, SalesMoneyLastYear);
    }
    bool operator==(const CustomerItemHistoryRecord&) const = default;
};

// Employee of the payroll program: "Payroll.dat", 340 bytes a record. The
// record number is the employee number; a deleted employee is an OPEN slot
// (EmployeeNumber 0, Name "OPEN", the other texts blank, every number 0,
// Reserved as it was). Reserved is 11 zero bytes when the employee is
// added and is never touched after. The Single at 324 follows the Integer
// at 322 with no gap.
//
// PayHistory holds twelve rows of three Singles (month, quarter and year to
// date); row r (from 1) begins at offset 142 + 12 (r - 1). Element
// [r - 1][c - 1] is row r, column c, visited as "PayHistory(r,c)".
struct EmployeeRecord {
    static constexpr std::size_t length = 340;
    static constexpr const char* fileName = "Payroll.dat";

    // The rows of PayHistory, from 1, each filled from the current pay block.
    enum HistoryRow {
        RegularPayRow = 1,
        InsuranceRow = 2,
        OvertimePayRow = 3,
        AdditionalIncomeRow = 4,
        WagesRow = 5,
        FicaRow = 6,
        MedicareRow = 7,
        NonTaxDeductionRow = 8,
        FedWithholdingRow = 9,
        StateWithholdingRow = 10,
        OtherDeductionsRow = 11,
        NetPayRow = 12,
    };
    // Its columns, from 1.
    enum HistoryColumn { MonthToDate = 1, QuarterToDate = 2, YearToDate = 3 };
    using History = std::array<std::array<float, 3>, 12>;

    int16_t EmployeeNumber = 0;
    FixedText<19> Name;
    FixedText<30> Address;
    FixedText<30> CityStateZip;
    FixedText<11> SocialSecurityNumber;
    FixedText<11> Reserved{std::string(11, '\0')};
    FixedText<1> MaritalStatus;   // "S" single, "M" married, "E" exempt, as typed
    FixedText<1> Active;          // "N" or "n": inactive
    FixedText<1> DeductionKind;   // "%", "$" or blank
    int16_t FedExemptions = 0;
    int16_t StateExemptions = 0;
    float NonTaxDeduction = 0;
    float Insurance = 0;
    float FedAllowanceAmount = 0;
    float AllowanceFactor = 0;    // set when added; nothing reads it
    float HourlyRate = 0;
    float OvertimeRate = 0;
    float AddFedWithholding = 0;
    float AddStateWithholding = 0;
    History PayHistory{};
    // The current pay period.
    float CurrentHours = 0;
    float CurrentRegularPay = 0;
    float CurrentOvertimeHours = 0;
    float CurrentOvertimePay = 0;
    float CurrentAdditionalIncome = 0;
    float CurrentWages = 0;
    float CurrentFica = 0;
    float CurrentMedicare = 0;
    float CurrentNonTaxDeduction = 0;
    int16_t CurrentFedWithholding = 0;  // whole dollars
    float CurrentStateWithholding = 0;  // at the odd offset 324
    float CurrentOtherDeductions = 0;
    float CurrentNetPay = 0;
    float CurrentInsurance = 0;

    float& history(int row, int column) {
        return PayHistory[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    }
    float history(int row, int column) const {
        return PayHistory[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    }

    template <class V> void visit(V& v) {
        static constexpr std::array<const char*, 36> historyNames = {
            "PayHistory(1,1)",  "PayHistory(1,2)",  "PayHistory(1,3)",  "PayHistory(2,1)",  "PayHistory(2,2)",
            "PayHistory(2,3)",  "PayHistory(3,1)",  "PayHistory(3,2)",  "PayHistory(3,3)",  "PayHistory(4,1)",
            "PayHistory(4,2)",  "PayHistory(4,3)",  "PayHistory(5,1)",  "PayHistory(5,2)",  "PayHistory(5,3)",
            "PayHistory(6,1)",  "PayHistory(6,2)",  "PayHistory(6,3)",  "PayHistory(7,1)",  "PayHistory(7,2)",
            "PayHistory(7,3)",  "PayHistory(8,1)",  "PayHistory(8,2)",  "PayHistory(8,3)",  "PayHistory(9,1)",
            "PayHistory(9,2)",  "PayHistory(9,3)",  "PayHistory(10,1)", "PayHistory(10,2)", "PayHistory(10,3)",
            "PayHistory(11,1)", "PayHistory(11,2)", "PayHistory(11,3)", "PayHistory(12,1)", "PayHistory(12,2)",
            "PayHistory(12,3)"};
        v("EmployeeNumber", EmployeeNumber);
        v("Name", Name);
        v("Address", Address);
        v("CityStateZip", CityStateZip);
        v("SocialSecurityNumber", SocialSecurityNumber);
        v("Reserved", Reserved);
        v("MaritalStatus", MaritalStatus);
        v("Active", Active);
        v("DeductionKind", DeductionKind);
        v("FedExemptions", FedExemptions);
        v("StateExemptions", StateExemptions);
        v("NonTaxDeduction", NonTaxDeduction);
        v("Insurance", Insurance);
        v("FedAllowanceAmount", FedAllowanceAmount);
        v("AllowanceFactor", AllowanceFactor);
        v("HourlyRate", HourlyRate);
        v("OvertimeRate", OvertimeRate);
        v("AddFedWithholding", AddFedWithholding);
        v("AddStateWithholding", AddStateWithholding);
        for (std::size_t r = 0; r < 12; ++r)
            for (std::size_t c = 0; c < 3; ++c) v(historyNames[r * 3 + c], PayHistory[r][c]);
        v("CurrentHours", CurrentHours);
        v("CurrentRegularPay", CurrentRegularPay);
        v("CurrentOvertimeHours", CurrentOvertimeHours);
        v("CurrentOvertimePay", CurrentOvertimePay);
        v("CurrentAdditionalIncome", CurrentAdditionalIncome);
        v("CurrentWages", CurrentWages);
        v("CurrentFica", CurrentFica);
        v("CurrentMedicare", CurrentMedicare);
        v("CurrentNonTaxDeduction", CurrentNonTaxDeduction);
        v("CurrentFedWithholding", CurrentFedWithholding);
        v("CurrentStateWithholding", CurrentStateWithholding);
        v("CurrentOtherDeductions", CurrentOtherDeductions);
        v("CurrentNetPay", CurrentNetPay);
        v("CurrentInsurance", CurrentInsurance);
    }
    bool operator==(const EmployeeRecord&) const = default;
};

#undef CORE_TWELVE_NAMES

} // namespace core
