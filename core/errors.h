#pragma once
// The typed run-time error of the system. File, number and printer calls
// throw it; the platform's event boundary catches it, shows a critical
// message naming the file and what failed, and the program goes on.
#include <stdexcept>
#include <string>

namespace core {

enum class ErrorKind {
    FileNotFound,   // a file or folder that must exist does not
    FileIo,         // open, read, write or rename failed
    ReadPastEnd,    // a sequential reader ran out of values
    BadRecord,      // a record file or record number is damaged or out of range
    Overflow,       // a whole number does not fit 16 bits
    Conversion,     // a text that must be a number is not one
    Unbalanced,     // a posting whose debits do not equal its credits
    Refused,        // an operation the system refuses (message already chosen)
};

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorKind kind, std::string file, const std::string& what)
        : std::runtime_error(what), kind_(kind), file_(std::move(file)) {}
    ErrorKind kind() const { return kind_; }
    const std::string& file() const { return file_; }
    // The text shown to the user: the file (if any) and what failed.
    std::string message() const {
        return file_.empty() ? std::string(what()) : file_ + ": " + what();
    }

private:
    ErrorKind kind_;
    std::string file_;
};

} // namespace core
