/*
 * Reads a customer's price exceptions from disk into entries of seven text values, and turns
 * entries back into bytes. A read goes from the customer number to a path, to the file's bytes,
 * then through a decoder that tests the number values before it keeps an entry, so the accessors
 * can convert from text on demand. The look-ups are maps of indexes into the entries, not copies.
 * Encoding yields one entry while writing replaces the whole file, so a caller changing one entry
 * must pass the bytes of all of them.
 */
#include "masters/price_exceptions.h"

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "masters/master_files.h"

namespace masters {

namespace {

constexpr int kValues = 7;

int wholeOf(const std::string& text) { return core::toInteger(core::val(text)); }
float singleOf(const std::string& text) { return core::toSingle(core::val(text)); }

// The numbers of entry n just read (values 1, 4, 5 and 6), checked so that
// its accessors cannot fail.
void checkNumbers(const CustomerPriceException& e, const std::string& fileName, int n) {
    const std::pair<int, const std::string*> numbers[] = {{1, &e.ItemRecordNumber}, {4, &e.Price}, {5, &e.NewPrice}, {6, &e.SSP}};
    for (const auto& [value, text] : numbers) {
        try {
            // The results are dropped: the conversion runs for the error it raises when a number
            // is beyond its type.
            if (value == 1) wholeOf(*text);
            else singleOf(*text);
        } catch (const core::RuntimeError&) {
            throw core::entryValueOutOfRange(fileName, n, value);
        }
    }
}

} // namespace

int CustomerPriceException::itemRecord() const { return wholeOf(ItemRecordNumber); }
float CustomerPriceException::price() const { return singleOf(Price); }
float CustomerPriceException::newPrice() const { return singleOf(NewPrice); }
float CustomerPriceException::ssp() const { return singleOf(SSP); }

core::fs::path priceExceptionFolder(const core::Session& s) { return s.accountFolder("custwks"); }

core::fs::path priceExceptionPath(const core::Session& s, int customer) {
    return core::resolveName(priceExceptionFolder(s), core::accountFileName(customer, ".txt"));
}

std::vector<CustomerPriceException> decodePriceExceptions(std::string_view bytes, const std::string& fileName,
                                                          std::string* damage) {
    core::SeqReader r{std::string(bytes), fileName};
    std::vector<CustomerPriceException> out;
    try {
        while (!r.atEnd()) {
            CustomerPriceException e;
            // The order here is the order of the lines in the file; encodePriceException must
            // write the values in the same order.
            std::string* values[kValues] = {&e.ItemRecordNumber, &e.ItemNumber, &e.Description, &e.Price,
                                            &e.NewPrice,         &e.SSP,        &e.SKU};
            const int n = r.beginEntry(kValues);
            for (std::string* v : values) *v = r.readText();
            checkNumbers(e, fileName, n);
            // Kept only once its seven values are read and checked, so a damaged entry never
            // reaches the result.
            out.push_back(std::move(e));
        }
    } catch (const core::RuntimeError& err) {
        // Damage is kept only for a caller that asked for it; other errors still pass through.
        // With a value of entry 3 out of range, `out` holds entries 1 and 2, and reading stops
        // even if more entries follow.
        if (!damage || err.kind() != core::ErrorKind::BadRecord) throw;
        *damage = err.message();
    }
    return out;
}

std::string priceExceptionFileName(const core::Session& s, int customer) {
    return core::messageName(priceExceptionPath(s, customer));
}

PriceExceptionFile readPriceExceptions(const core::Session& s, int customer, bool keepDamage) {
    PriceExceptionFile f;
    core::fs::path p = priceExceptionPath(s, customer);
    if (!core::fileExists(p)) return f;
    core::Bytes bytes = core::readFile(p);
    f.length = bytes.size();
    // The length counts the whole file, so with damage in entry 1 it is above 0 while `entries` is
    // empty.
    f.entries = decodePriceExceptions(bytes, priceExceptionFileName(s, customer), keepDamage ? &f.damage : nullptr);
    return f;
}

std::unordered_map<int, std::size_t> firstExceptionByRecord(const std::vector<CustomerPriceException>& entries) {
    std::unordered_map<int, std::size_t> out;
    // emplace leaves a key that is already there alone, so the first entry wins: records 7, 9, 7
    // give 7 -> 0 and 9 -> 1.
    for (std::size_t i = 0; i < entries.size(); ++i) out.emplace(entries[i].itemRecord(), i);
    return out;
}

std::string exceptionItemKey(std::string_view itemNumber) { return core::padCut(itemNumber, 15); }

std::unordered_map<std::string, std::size_t> firstExceptionByItemNumber(
    const std::vector<CustomerPriceException>& entries) {
    std::unordered_map<std::string, std::size_t> out;
    for (std::size_t i = 0; i < entries.size(); ++i) out.emplace(exceptionItemKey(entries[i].ItemNumber), i);
    return out;
}

std::string encodePriceException(const CustomerPriceException& e, ExceptionForm form) {
    // What the readers read as numbers must read back.
    core::checkNumberValue(e.ItemRecordNumber, core::SeqNumber::Integer);
    // Checked before the form is chosen, so an entry written as held is refused for such a number
    // too.
    for (const std::string* v : {&e.Price, &e.NewPrice, &e.SSP}) core::checkNumberValue(*v, core::SeqNumber::Single);
    core::SeqWriter w;
    if (form == ExceptionForm::AsHeld) {
        for (const std::string* v : {&e.ItemRecordNumber, &e.ItemNumber, &e.Description, &e.Price, &e.NewPrice,
                                     &e.SSP, &e.SKU})
            w.text(*v);
        return w.bytes();
    }
    w.number(wholeOf(e.ItemRecordNumber));
    w.text(e.ItemNumber).text(e.Description);
    for (const std::string* v : {&e.Price, &e.NewPrice, &e.SSP}) w.text(core::formatText(*v, "0000.00"));
    w.text(core::padCut(e.SKU, 15));
    return w.bytes();
}

void writePriceExceptions(core::WriteStep& step, const core::Session& s, int customer, std::string_view bytes) {
    step.makeFolder(priceExceptionFolder(s));
    step.rewrite(priceExceptionPath(s, customer), std::string(bytes));
}

void writePriceExceptions(const core::Session& s, int customer, std::string_view bytes) {
    inOwnStep(s.root(), "Save price exceptions",
              [&](core::WriteStep& step) { writePriceExceptions(step, s, customer, bytes); });
}

} // namespace masters
