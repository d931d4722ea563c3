#pragma once
// Today's date from an injectable clock. The system shows dates as
// "MM-DD-YYYY"; the regional short date is M/D/YYYY.
#include <memory>
#include <string>

namespace core {

struct Date {
    int year = 2000, month = 1, day = 1;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
};

class SystemClock : public Clock {
public:
    Date today() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(Date d) : d_(d) {}
    Date today() const override { return d_; }
    void set(Date d) { d_ = d; }

private:
    Date d_;
};

std::string dateText(const Date& d);   // "MM-DD-YYYY"
std::string shortDate(const Date& d);  // "M/D/YYYY"
// Reads "MM-DD-YYYY" (also M/D/YYYY and YYYY-MM-DD); false when it is no date.
bool parseDate(const std::string& text, Date& out);

} // namespace core
