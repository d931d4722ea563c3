#include "receivables/customer_pick.h"

#include "core/records.h"
#include "core/recordscan.h"
#include "masters/customer_files.h"

namespace receivables {

namespace {

template <class R> std::vector<std::string> namesOfLetter(const core::Session& s, char letter, bool skipOpen) {
    std::vector<std::string> names;
    const std::vector<int> numbers = masters::findCustomersByAlpha<R>(s, letter, skipOpen);
    if (numbers.empty()) return names;
    const core::RecordImage file(masters::customerFilePath<R>(s), R::length);
    names.reserve(numbers.size());
    for (int n : numbers) names.push_back(file.get<R>(n).Name.str());
    return names;
}

template <class R> PickedCustomer customerNamed(const core::Session& s, std::string_view name) {
    PickedCustomer c;
    c.number = masters::findCustomerByName<R>(s, name);
    if (c.number == 0) return c;
    const R r = masters::readCustomer<R>(s, c.number);
    c.name = r.Name.str();
    c.address1 = r.Address1.str();
    return c;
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

std::vector<core::CustomerOpenItem> customerItems(const core::Session& s, int customer) {
    return core::readOpenItems(s, customer);
}

} // namespace receivables
