#pragma once
// The suggested selling price (SSP) and the seven printed price lists.
//
// The SSP of an item is a base price marked up by a whole percent, each
// step in single precision: per = percent x 0.01, sub = base x per,
// total = sub + base. Plain, it is the total in whole cents (".00", halves
// away from zero). Rounded to nine, the cents of that amount move to end in
// 9: a last cent digit of 9 stays, 5 to 8 go up to the next 9, 0 to 4 go
// down to the 9 below (13.02 and 13.00 give 12.99); an amount that is not
// negative never rounds below zero (0.00 to 0.04 give 0.00). Per customer,
// the base is the customer's exception price when it is not 0, else price 1,
// and an exception SSP that is not 0 is the SSP as it stands (never
// rounded).
//
// The order-entry screens have their own SSP rules; these are the price
// lists' alone.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"

namespace plat { class Printer; }

namespace masters {

// --- Suggested selling price -------------------------------------------------
// The markup percent typed in a box: its leading number rounded to a whole
// number, a half to the even neighbour (7.5 -> 8, 8.5 -> 8); no number is 0.
double markupPercent(std::string_view typed);
// The marked-up price in single precision.
float markedUpPrice(float base, double percent);
// The SSP not rounded, as text: the marked-up price through ".00" ("11.50", ".50").
std::string plainSsp(float total);
// The SSP rounded to nine, as decimal text ("11.49", "0").
std::string sspRoundedToNine(float total);

// What a customer's exception file says of an item: its price and SSP
// (0 for none).
struct CustomerItemException {
    float newPrice = 0, ssp = 0;
};
struct CustomerSsp {
    float base = 0;   // the price the list shows
    std::string ssp;  // as text, as the other SSPs
};
// The SSP of an item for a customer.
CustomerSsp customerSsp(float price1, const CustomerItemException& e, double percent, bool roundToNine);

// --- Price lists ---------------------------------------------------------------
enum class PriceList { Regular, Level2, Level3, Ssp, PlainSsp, CustomerPlain, CustomerRounded };

bool isCustomerList(PriceList l);

struct PriceListRequest {
    PriceList list = PriceList::Regular;
    std::string percent;  // the percent box of the list (SSP lists)
    int customer = 0;     // the customer of a per-customer list
};

// A customer number typed in a box: its leading number rounded to a whole
// number; nullopt unless it is a record of the customer file.
std::optional<int> priceListCustomer(const core::Session& s, std::string_view typed);

// The three lines the screen shows for a customer after Enter in its number
// box, 30 characters each: the first 20 characters of the name, its SSP
// percent ("###") and its round-to-nine flag.
std::vector<std::string> customerSspLines(const core::CustomerRecord& c);
std::vector<std::string> customerSspLines(const core::WorldCustomerRecord& c);

// Prints the list over categories 1 to `categories`: every item whose
// category reads as the pass's number, in record order; the SSP lists leave
// out the items whose description begins "OPEN". Everything is read and
// worked out before the job starts.
void printPriceList(core::Session& s, plat::Printer& pr, const PriceListRequest& r, int categories);

} // namespace masters
