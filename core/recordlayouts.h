#pragma once
// Record files of the data folder, told apart by their names: the layout a
// file name stands for and a readable dump of such a file, one line a record.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The record files this knows, by the file's name (letter case ignored):
// "Customer.dat", "CustomerI01.dat", "VENDOR.dat", "VENDORI01.dat",
// "Item.dat", "ItemI01.dat", "Gl.dat", "GlI01.dat", "Payroll.dat", and "<digits>.txt" in a
// folder "custhist" or "custhistI01" (a customer's item history). The name may
// be a path with '/' or '\' separators; only the last two parts count.
enum class RecordLayout {
    Customer,
    WorldCustomer,
    Vendor,
    Item,
    GlAccount,
    CustomerItemHistory,
    Employee,
};

std::optional<RecordLayout> recordLayoutOf(std::string_view fileName);

// Record length on disk of a layout.
std::size_t recordLength(RecordLayout layout);

// One line a record, "<n>: Name=[value] | ..." with n counted from 1, every
// value as it stands (a damaged number shows as "nan" or "inf"). The
// records are counted as a record file counts them (core/recordfile.h): a
// cut-short last record is shown with its missing bytes as zeros, followed
// by the line "record N is cut short: K of its L bytes". A byte below 32 in
// a text member shows as "\xHH" (the zero bytes of a member never filled:
// "\x00"). nullopt when the name is no record file.
std::optional<std::vector<std::string>> describeRecordFile(std::string_view fileName,
                                                           std::string_view bytes);

// Record n (from 1) of such a file, one line a member: "Name=[value]" as
// above. nullopt when the name is no record file or n is not a record of
// it.
std::optional<std::vector<std::string>> describeRecordFields(std::string_view fileName,
                                                             std::string_view bytes, int n);

// The reverse: the bytes of one record of such a file from its members by
// name, as describeRecordFields names them ("ItemNumber", "MonthSales(2)"),
// each with its value as text: a text member is padded with blanks (a text
// longer than the member is refused), a number member takes the text read
// whole as a number ("12", "-3.5", "1E3"; refused when it is no number or
// does not fit the member). Every member not named is blank or 0. nullopt
// when the name is no record file; throws std::invalid_argument naming a
// member the layout does not have, one named twice, or a refused value.
std::optional<std::string> encodeRecordFields(std::string_view fileName,
                                              const std::vector<std::pair<std::string, std::string>>& values);

} // namespace core
