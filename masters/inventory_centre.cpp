/*
 * Turns item records into list lines and into the texts of an edit row, and turns an edited row
 * back into a record that is saved or deleted in the item file. A picked record goes through
 * centreTextsOf to the boxes; on Save, centreEdited reads the boxes onto a base record and stops
 * at the first one that does not fit, before anything is written. The base is a blank record for a
 * new entry and the record freshly read from the file for a change. Record numbers count from 1
 * throughout, and 0 stands for none.
 */
#include "masters/inventory_centre.h"

#include "core/errors.h"
#include "core/files.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "masters/item_files.h"
#include "platform/report_layout.h"

namespace masters {

namespace {

constexpr std::size_t kLineWidth = 160;

// The number a box holds as the record takes it: its leading number; nullopt
// when the text reads beyond any number.
std::optional<double> boxNumber(std::string_view text) {
    // The error for a text beyond any number becomes nullopt here, so that the callers can name
    // the box at fault instead of being unwound.
    try {
        return core::val(text);
    } catch (const core::RuntimeError&) {
        return std::nullopt;
    }
}

// The plain form of the number in a box, when it fits `width` characters.
std::optional<std::string> plainFitting(std::string_view text, std::size_t width) {
    std::optional<double> v = boxNumber(text);
    if (!v) return std::nullopt;
    // The width is tested on the plain form and not on what was typed: "0012" fits two characters
    // as "12", while "100" does not.
    std::string plain = plainNumberText(*v);
    if (plain.size() > width) return std::nullopt;
    return plain;
}

// The number in a box as a Single, when a Single holds it.
std::optional<float> singleOf(std::string_view text) {
    std::optional<double> v = boxNumber(text);
    if (!v) return std::nullopt;
    try {
        // A number can be a valid double and still too large for a Single, such as 1e39, so this
        // second conversion needs its own catch.
        return core::toSingle(*v);
    } catch (const core::RuntimeError&) {
        return std::nullopt;
    }
}

// The counters of the edit row with their record members, left to right.
struct CounterBox {
    CentreBox box;
    float core::ItemRecord::*member;
};
// centreTextsOf and centreEdited both walk this table, so a counter is shown from and saved to the
// same member. Its order also decides which counter is named first when several do not fit.
constexpr CounterBox kCounters[] = {
    {CentreBox::SoldDay, &core::ItemRecord::SoldDay},
    {CentreBox::SoldWeek, &core::ItemRecord::SoldWeek},
    {CentreBox::SoldMonth, &core::ItemRecord::SoldMonth},
    {CentreBox::SoldYear, &core::ItemRecord::SoldYear},
    {CentreBox::Receipts, &core::ItemRecord::Receipts},
    {CentreBox::TransfersIn, &core::ItemRecord::TransfersIn},
    {CentreBox::TransfersOut, &core::ItemRecord::TransfersOut},
    {CentreBox::WriteOffs, &core::ItemRecord::WriteOffs},
};

} // namespace

// --- The category code list -------------------------------------------------

core::fs::path categoryCodeListPath(const core::Session& s) { return s.dataPath("Item.Txt"); }

// "7" gives "7 " and "123" gives "12". An empty value gives two blanks.
std::string categoryCode(std::string_view value) { return core::padCut(value.substr(0, 2), 2); }

std::vector<std::string> readCategoryCodes(core::Session& s) {
    std::vector<std::string> codes;
    const core::fs::path p = categoryCodeListPath(s);
    if (!core::fileExists(p)) return codes;
    core::SeqReader in(core::readFile(p), core::messageName(p));
    while (!in.atEnd()) {
        codes.push_back(categoryCode(in.readText()));
        // Set at each value, so the last one stays. When no value is read, the session keeps the
        // code it had before.
        s.ListedCategoryCode = codes.back();
    }
    return codes;
}

std::string codeListLine(std::string_view code) { return core::padCut(code, 4); }

// --- The item list ----------------------------------------------------------

std::string centreLine(const core::ItemRecord& r, int n) {
    using core::formatNumber;
    using core::formatText;
    // The description shows only its first 26 characters, while the masks fill numbers with zeros:
    // record 12 begins the line as "0012".
    return plat::screenRow(
        {formatNumber(n, "0000"), "  ", r.Category.str(), "   ", r.ItemNumber.str(), "   ",
         std::string_view(r.Description.str()).substr(0, 26), "  ", formatText(r.Cost.str(), "0000.00"), "  ",
         formatNumber(r.Price1, "0000.00"), "   ", formatText(r.OnHand.str(), "0000"), "   ",
         formatText(r.Reorder.str(), "000"), "   ", formatNumber(r.SoldDay, "0000"), "  ",
         formatNumber(r.SoldWeek, "00000"), "  ", formatNumber(r.SoldMonth, "00000"), "  ",
         formatNumber(r.SoldYear, "00000"), "  ", formatNumber(r.Receipts, "00000"), "  ",
         formatNumber(r.TransfersIn, "0000"), "  ", formatNumber(r.TransfersOut, "0000"), "  ",
         formatNumber(r.WriteOffs, "0000")},
        kLineWidth);
}

std::vector<int> recordsInOrder(std::size_t count) {
    std::vector<int> all(count);
    // Index 0 is record 1, the same shift as in recordsOfCode.
    for (std::size_t i = 0; i < count; ++i) all[i] = static_cast<int>(i) + 1;
    return all;
}

std::vector<int> recordsOfCode(const std::vector<core::ItemRecord>& items, std::string_view code) {
    // The code is brought to two characters first, so "5" finds the records whose category is
    // stored as "5 ".
    const std::string want = categoryCode(code);
    std::vector<int> out;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Category.str() == want) out.push_back(static_cast<int>(i) + 1);
    return out;
}

std::vector<int> recordsGroupedByCode(const std::vector<core::ItemRecord>& items,
                                      const std::vector<std::string>& codes) {
    std::vector<int> out;
    for (const std::string& code : codes) {
        // Every code walks all the items again, so the work grows with codes times items.
        std::vector<int> of = recordsOfCode(items, code);
        out.insert(out.end(), of.begin(), of.end());
    }
    return out;
}

// --- The edit row -----------------------------------------------------------

CentreTexts centreTextsOf(const core::ItemRecord& r, int n) {
    CentreTexts t;
    boxText(t, CentreBox::Rec) = core::formatNumber(n, "0000");
    boxText(t, CentreBox::Category) = r.Category.str();
    boxText(t, CentreBox::ItemNumber) = r.ItemNumber.str();
    boxText(t, CentreBox::Description) = r.Description.str();
    // Save stores the cost as the box shows it, so a record kept with "5" comes back as "5.00"
    // after a pick and a Save.
    boxText(t, CentreBox::Cost) = core::formatText(r.Cost.str(), "0.00");
    boxText(t, CentreBox::Price1) = core::formatNumber(r.Price1, "0.00");
    boxText(t, CentreBox::OnHand) = r.OnHand.str();
    boxText(t, CentreBox::Reorder) = r.Reorder.str();
    for (const CounterBox& c : kCounters) boxText(t, c.box) = core::generalText(r.*c.member);
    return t;
}

CentreEdit centreEdited(const core::ItemRecord& base, const CentreTexts& t) {
    // Starting from a copy of base keeps every member that has no box, such as the weight. The Rec
    // box is not read here; the working number reaches saveCentreRow on its own.
    CentreEdit e{base, std::nullopt};
    core::ItemRecord& r = e.record;
    // Returns a copy of e in which the boxes before the misfit are already set. The record is then
    // half changed, so a caller has to look at misfit before using it.
    auto misfit = [&e](CentreBox b) {
        e.misfit = b;
        return e;
    };
    std::optional<std::string> category = plainFitting(boxText(t, CentreBox::Category), decltype(r.Category)::width);
    if (!category) return misfit(CentreBox::Category);
    r.Category = *category;
    r.ItemNumber = boxText(t, CentreBox::ItemNumber);
    r.Description = boxText(t, CentreBox::Description);
    // The cost stays as typed, so only characters that change its value count as a misfit:
    // "12.500000" passes, as its first eight characters read the same.
    if (!typedNumberFits(boxText(t, CentreBox::Cost), decltype(r.Cost)::width)) return misfit(CentreBox::Cost);
    r.Cost = boxText(t, CentreBox::Cost);
    std::optional<float> price = singleOf(boxText(t, CentreBox::Price1));
    if (!price) return misfit(CentreBox::Price1);
    r.Price1 = *price;
    std::optional<std::string> onHand = plainFitting(boxText(t, CentreBox::OnHand), decltype(r.OnHand)::width);
    if (!onHand) return misfit(CentreBox::OnHand);
    r.OnHand = *onHand;
    std::optional<std::string> reorder = plainFitting(boxText(t, CentreBox::Reorder), decltype(r.Reorder)::width);
    if (!reorder) return misfit(CentreBox::Reorder);
    r.Reorder = *reorder;
    for (const CounterBox& c : kCounters) {
        std::optional<float> v = singleOf(boxText(t, c.box));
        if (!v) return misfit(c.box);
        r.*c.member = *v;
    }
    return e;
}

int workingRecordNumber(std::string_view text) {
    std::optional<double> v = boxNumber(text);
    // The bounds admit just what rounds to a 16-bit whole number: 32767.4 gives 32767, 32767.5
    // gives 0. Negative numbers pass here and are turned away by the range tests of Save and
    // Delete.
    if (!v || !(*v > -32768.5 && *v < 32767.5)) return 0;
    return core::toInteger(*v);
}

// --- Save and Delete --------------------------------------------------------

CentreSaveResult saveCentreRow(const core::Session& s, const CentreTexts& t, int working, bool newEntry) {
    // Tested before newEntry, so a new entry too needs a working number other than 0, although the
    // number itself is not used for it.
    if (working == 0) return {};
    if (newEntry) {
        CentreEdit e = centreEdited(core::ItemRecord{}, t);
        if (e.misfit) return {CentreSave::Misfit, 0, *e.misfit};
        return {CentreSave::Appended, appendItem(s, e.record)};
    }
    // itemCount is 0 for a missing file, so every number is then outside it.
    if (working < 1 || working > itemCount(s)) return {};
    // The record is read again under the step's lock and set from the boxes.
    std::optional<CentreBox> misfit;
    editItem(s, working, "Save item", [&](core::ItemRecord& r) {
        CentreEdit e = centreEdited(r, t);
        // Carried out of the lambda because editItem tells its caller only that nothing was
        // written, not which box was the cause.
        misfit = e.misfit;
        if (!misfit) r = e.record;
        return !misfit;
    });
    if (misfit) return {CentreSave::Misfit, 0, *misfit};
    return {CentreSave::Rewritten, working};
}

bool deleteCentreRecord(const core::Session& s, int working) {
    if (working < 1 || working > itemCount(s)) return false;
    editItem(s, working, "Delete item", [](core::ItemRecord& r) {
        // The slot is made from the record as read in the step, since it keeps that record's
        // category and weight. The file does not shrink, so the numbers of the other records stay
        // as they are.
        r = inventoryCentreOpenSlot(r);
        return true;
    });
    return true;
}

} // namespace masters
