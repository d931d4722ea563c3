#pragma once
// The program-wide variables through which screens hand work to one another.
// One set per running program (a member of its Session); each starts cleared
// and keeps its value until a screen or procedure overwrites it. Arrays are
// indexed from 1, as the screens count them. New areas add their variables
// here as they are built.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/fixedtext.h"
#include "core/records.h"

namespace core {

template <class T, std::size_t N> using Slots1 = std::array<T, N + 1>;  // [1..N] used

struct OpenItemValues {
    FixedText<10> InvoiceDate;
    std::string InvoiceNumber;
    float CheckNumber1 = 0, CheckNumber2 = 0;
    double BalanceDue = 0;
    float OriginalAmount = 0;
    FixedText<10> LastPaymentDate;
    float PaymentsToDate = 0;
    FixedText<25> StatementNote;
    float PoNumber = 0;
    std::string ReservedText1, EntryKind, ReservedText2, ReservedText3, ReservedText4, ReservedText5, DueDate;
};

struct GlEntryValues {
    FixedText<7> JournalCode;
    FixedText<11> TransactionDate;
    FixedText<25> Description;
    Slots1<FixedText<1>, 6> DebitCredit{};
    Slots1<float, 6> Account{};
    Slots1<float, 6> Amount{};
};

struct SharedVariables {
    // Record buffers.
    CustomerRecord CustRec{}, CurrentCustomer{};
    WorldCustomerRecord WorldCustRec{}, WorldCurrentCustomer{};
    ItemRecord ItemRec{}, CurrentItem{};
    CustomerItemHistoryRecord CurrentHistory{};
    VendorRecord CurrentVendor{};
    GlAccountRecord CurrentAccount{}, GlRec{};

    // Record numbers, keys and counters.
    int16_t CurrentRecordNumber = 0, SecondRecordNumber = 0;
    std::string RecordNumberText;
    FixedText<25> CustomerKey;
    int16_t CustomerKeyRecord = 0;
    FixedText<25> CustomerName;
    FixedText<25> VendorKey;
    FixedText<15> ItemKey;
    FixedText<30> ItemDescriptionKey;
    FixedText<15> ScanItemNumber;
    int16_t KeyLength = 0;
    FixedText<6> ScanOnHand;
    int16_t RecordCounter = 0, WorkIndex = 0, AlphaPass = 0, RowCounter = 0, HistoryCounter = 0;

    // Alpha code.
    int16_t AlphaKeyCode = 0;
    FixedText<1> AlphaLetter;
    FixedText<1> RecordAlphaCode;
    Slots1<FixedText<1>, 26> AlphaOrderLetters{};

    // Run options and company headings.
    int16_t CategoriesInUse = 0;
    std::string InvoiceNumberingSetting;
    FixedText<1> GateStartFlag;
    std::string PoNumberingSetting;
    std::string HeadingName, HeadingAddress, HeadingCityStateZip, HeadingPhone;

    // The document in progress.
    FixedText<3> ItemsEnteredFlag;
    double Page1Subtotal = 0, Page2Subtotal = 0;
    int16_t LineCount = 0;
    float Page1Sum = 0, Page2Sum = 0;
    int16_t LineIndex = 0;
    std::vector<FixedText<15>> LineItemNumber = std::vector<FixedText<15>>(1001);
    std::vector<FixedText<15>> LineSku = std::vector<FixedText<15>>(1001);
    std::vector<float> LineWeight = std::vector<float>(1001);
    std::vector<std::string> LineFoundItem = std::vector<std::string>(1001);
    std::vector<std::string> LineQuantity = std::vector<std::string>(1001);
    std::vector<std::string> LinePrice = std::vector<std::string>(1001);
    std::vector<std::string> LineExtension = std::vector<std::string>(1001);
    std::vector<std::string> LineDescription = std::vector<std::string>(1001);
    std::vector<std::string> LineStock = std::vector<std::string>(1001);
    std::vector<float> LineCartons = std::vector<float>(1001);
    std::vector<float> LineReceived = std::vector<float>(1001);
    std::vector<FixedText<6>> LineUnitWeight = std::vector<FixedText<6>>(1001);
    std::vector<FixedText<30>> SavedLineProduct = std::vector<FixedText<30>>(1001);
    std::vector<std::string> SavedLineItemNumber = std::vector<std::string>(1001);  // a saved order's rows as read
    std::vector<FixedText<6>> SavedLineQuantity = std::vector<FixedText<6>>(1001);
    std::vector<FixedText<10>> SavedLinePrice = std::vector<FixedText<10>>(1001);
    std::vector<FixedText<10>> SavedLineExtension = std::vector<FixedText<10>>(1001);
    std::vector<float> LineSsp = std::vector<float>(1001);  // suggested selling price of each line
    // The purchase worksheet's rows (1 to 24 used): what each row's look-up
    // found and the order entered, kept while the pages close and open.
    std::vector<std::string> WorksheetItemNumber = std::vector<std::string>(1001);
    std::vector<std::string> WorksheetDescription = std::vector<std::string>(1001);
    std::vector<std::string> WorksheetOnHand = std::vector<std::string>(1001);
    std::vector<std::string> WorksheetSoldMonth1 = std::vector<std::string>(1001);
    std::vector<std::string> WorksheetSoldMonth2 = std::vector<std::string>(1001);
    std::vector<std::string> WorksheetSoldMonth3 = std::vector<std::string>(1001);
    std::vector<std::string> WorksheetOrderQuantity = std::vector<std::string>(1001);
    float SavedInvoiceWeight = 0;   // the weight read from a saved-invoice file
    // The World invoice's tax state (lines 1 to 24): each line's net amount and tax, the tax of the page
    // shown and of the whole invoice. Kept in memory only; `clearWorldTaxState()` zeroes it.
    std::vector<double> LineNetAmount = std::vector<double>(25);
    std::vector<float> LineTax = std::vector<float>(25);
    float PageTaxTotal = 0, InvoiceLineTaxTotal = 0;
    void clearWorldTaxState() {
        std::fill(LineNetAmount.begin(), LineNetAmount.end(), 0.0);
        std::fill(LineTax.begin(), LineTax.end(), 0.0f);
        PageTaxTotal = 0;
        InvoiceLineTaxTotal = 0;
    }
    double PageTwoExtensionSum = 0; // extensions of lines 13 to 24 of the saved invoices loaded
    double DocumentTotal = 0;
    float SalesTaxAmount = 0, PoDeposit = 0;
    double PendingBalance = 0;      // the balance due of a pending purchase order
    std::string InvoiceNumberText, SavedInvoiceFileName, SavedPoFileName;

    // The open item being read or written.
    OpenItemValues OpenItem;
    FixedText<10> OpenItemDate;
    float InvoiceNumberValue = 0;
    std::string SelectedMonth, SelectedYear;
    double LedgerTotal = 0, LedgerTotal2 = 0, LedgerTotal3 = 0, LedgerTotal4 = 0, LedgerTotal5 = 0, LedgerTotal6 = 0;
    float ApDepositTotal = 0;

    // Price-exception values.
    int16_t ExceptionItemRecord = 0;
    float ExceptionRegularPrice = 0, ExceptionPrice = 0, SspValue = 0;

    // Hand-over and return flags ("Y" / "YES" mean yes).
    FixedText<1> NewPoFlag;
    FixedText<3> InvoiceHandOverFlag;
    FixedText<1> NewInvoiceFlag, ProcessedInvoiceShown, SavedInvoiceOpened, CompletingSavedInvoice,
        FromSavedInvoices, ReprintFromCustomerAr, ReprintFromRecall;
    FixedText<3> PageTwoVisitedFlag, PageTwoHasLinesFlag, ReloadItemsFlag, SecondPageFlag;
    FixedText<1> ItemsReviewedFlag, ReviewSavedPoFlag, SavedPoShownFlag, FromUnprocessedPosFlag,
        FromOpenItemSearchFlag, FromPriceListFlag, FromCustomerSortsFlag, FromVendorsFlag,
        FromPurchaseOrderFlag, FromApPaymentsFlag, FromInventoryCentreFlag;
    FixedText<3> CustomerFoundFlag, VendorFoundFlag;
    // Declared by the customer and item screens.
    FixedText<3> ItemQueryFlag;  // "YES" after the item query found the item
    std::string NewEntryFlag, ListedCategoryCode, PickedCategoryCode;

    // The journal transaction being posted.
    GlEntryValues GlEntry;
};

} // namespace core
