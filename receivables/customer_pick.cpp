#include "receivables/customer_pick.h"

#include "core/records.h"
#include "core/recordscan.h"
#include "masters/master_files.h"
#include "masters/customer_files.h"

namespace receivables {

namespace {

// One walk of the file: the customers of the letter, each decoded, so a
// record of the list holding a value no writer stores is named.
template <class R> std::vector<std::string> namesOfLetter(const core::Session& s, char letter, bool skipOpen) {
    static const core::PackedField name = core::packedField(&R::Name);
    static const core::PackedField alpha = core::packedField(&R::AlphaCode);
    std::vector<std::string> names;
    core::RecordStream in(masters::customerFilePath<R>(s), R::length);
    for (std::string_view b; in.next(b);) {
        if (core::fieldOf(b, alpha)[0] != letter) continue;
        if (skipOpen && masters::isOpenSlot(core::fieldOf(b, name))) continue;
        names.push_back(in.decode<R>(b).Name.str());
    }
    return names;
}

template <class R> PickedCustomer customerOf(const R& r, int number) {
    PickedCustomer c;
    c.number = number;
    c.name = r.Name.str();
    c.address1 = r.Address1.str();
    return c;
}

template <class R> PickedCustomer customerNamed(const core::Session& s, std::string_view name) {
    const int number = masters::findCustomerByName<R>(s, name);
    if (number == 0) return {};
    return customerOf(masters::readCustomer<R>(s, number), number);
}

// Record `number` alone, while its stored name is `name`.
template <class R> PickedCustomer customerStillNamed(const core::Session& s, std::string_view name, int number) {
    if (number < 1 || number > masters::customerCount<R>(s)) return {};
    const R r = masters::readCustomer<R>(s, number);
    if (r.Name != name) return {};
    return customerOf(r, number);
}

} // namespace

std::vector<std::string> customersOfAlphaKey(core::Session& s, int keyCode, bool skipOpen) {
    s.AlphaKeyCode = static_cast<int16_t>(keyCode);
    s.KeyCodeToLetter();
    const char letter = s.AlphaLetter.str()[0];
    return masters::withCustomerRecord(
        s, [&]<class R>(std::type_identity<R>) { return namesOfLetter<R>(s, letter, skipOpen); });
}

PickedCustomer customerOfRow(core::Session& s, std::string_view row) {
    s.CustomerKey = row.substr(0, 25);
    PickedCustomer c = masters::withCustomerRecord(
        s, [&]<class R>(std::type_identity<R>) { return customerNamed<R>(s, s.CustomerKey.str()); });
    if (c) s.CurrentRecordNumber = static_cast<int16_t>(c.number);
    return c;
}

PickedCustomer customerPicked(core::Session& s, std::string_view row, int number) {
    s.CustomerKey = row.substr(0, 25);
    PickedCustomer c = masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        return customerStillNamed<R>(s, s.CustomerKey.str(), number);
    });
    if (!c) return customerOfRow(s, row);
    s.CurrentRecordNumber = static_cast<int16_t>(c.number);
    return c;
}

std::vector<core::CustomerOpenItem> customerItems(const core::Session& s, int customer) {
    return core::readOpenItems(s, customer);
}

} // namespace receivables
