/*
 * Carries each step of a fax to the current device, and supplies a fake device that acts a fax
 * out. The setters, makeFaxFile() and send() of the service all run through call(), which has
 * use() log the step, pick the device and connect its events before the step itself runs. The fake
 * remembers port, file and number between calls, and its send() refuses to dial until a port and a
 * file have been set.
 */
#include "platform/fax.h"

#include <algorithm>

#include "core/errors.h"
#include "core/files.h"
#include "platform/program.h"

namespace plat {

// --- the program's fax service ---------------------------------------------

FaxDevice* Fax::device() const { return installed_ ? installed_.get() : program_.backend().faxDevice(); }

std::string Fax::shown(const std::filesystem::path& p) const {
    std::error_code ec;
    auto rel = std::filesystem::relative(p, program_.session().root(), ec);
    // With a root of /data, /data/invimgs/1050.inv is logged as invimgs/1050.inv. An error or an
    // empty result, as between different drives, falls back to the full path, so logging a step
    // does not fail over its path.
    return ec || rel.empty() ? p.generic_string() : rel.generic_string();
}

// Goes round call(): having no device is an ordinary answer here, not a FaxError, and whatever the
// device throws reaches the caller unchanged.
std::vector<int> Fax::modemPorts() {
    FaxDevice* d = device();
    if (!d) {
        program_.addLog("fax", "no fax modem");
        return {};
    }
    return d->modemPorts();
}

FaxDevice& Fax::use(const std::string& logText) {
    // Logged before the device is looked up, so a step tried without one still shows in the log,
    // followed by its failure.
    program_.addLog("fax", logText);
    FaxDevice* d = device();
    if (!d) throw FaxError("No Fax Modem Found");
    // Connected afresh on every call because the device can change between steps. Message and
    // Status are read when the event is raised, so a screen may set or clear them at any time.
    d->onMessage = [this](const std::string& text, bool newLine) {
        if (Message) Message(text, newLine);
    };
    d->onStatus = [this](const std::string& text) {
        if (Status) Status(text);
    };
    return *d;
}

void Fax::call(const std::string& logText, const std::function<void(FaxDevice&)>& step) {
    std::string failure;
    try {
        step(use(logText));
        return;
    } catch (const FaxError& e) {
        failure = e.what();
    } catch (const core::RuntimeError& e) {
        failure = e.message();
    }
    // Both kinds of failure meet here to be logged once and leave as FaxError; other exception
    // types pass through unlogged.
    program_.addLog("fax", "failed: " + failure);
    throw FaxError(failure);
}

void Fax::setPort(int port) {
    call("port " + std::to_string(port), [port](FaxDevice& d) { d.setPort(port); });
}

void Fax::setOption(long value) {
    call("option " + std::to_string(value), [value](FaxDevice& d) { d.setOption(value); });
}

void Fax::makeFaxFile(const std::filesystem::path& faxFile, const std::filesystem::path& image) {
    call("make " + shown(faxFile) + " " + shown(image), [&](FaxDevice& d) { d.makeFaxFile(faxFile, image); });
}

void Fax::setFaxFile(const std::filesystem::path& faxFile) {
    call("file " + shown(faxFile), [&](FaxDevice& d) { d.setFaxFile(faxFile); });
}

void Fax::setNumber(const std::string& number) {
    call("number " + number, [&](FaxDevice& d) { d.setNumber(number); });
}

void Fax::send() {
    call("send", [](FaxDevice& d) { d.send(); });
}

// --- the stand-in device -------------------------------------------------------

const std::vector<std::string>& FakeFaxDevice::callNames() {
    static const std::vector<std::string> names = {"port", "option", "make", "file", "number", "send"};
    return names;
}

void FakeFaxDevice::failOn(const std::string& call, const std::string& text) { failures_[call] = text; }

void FakeFaxDevice::check(const std::string& call) const {
    auto it = failures_.find(call);
    if (it != failures_.end()) throw FaxError(it->second);
}

void FakeFaxDevice::setPort(int port) {
    check("port");
    // Both checks come before the assignment, so a refused port leaves the earlier one in force.
    if (std::find(ports_.begin(), ports_.end(), port) == ports_.end())
        throw FaxError("No fax modem on port " + std::to_string(port));
    port_ = port;
    status("Port " + std::to_string(port) + " ready");
}

void FakeFaxDevice::setOption(long) { check("option"); }

// Making a file does not select it for sending; setFaxFile() must still be called.
void FakeFaxDevice::makeFaxFile(const std::filesystem::path& faxFile, const std::filesystem::path& image) {
    check("make");
    message("Converting " + core::messageName(image), true);
    if (!core::fileExists(image)) throw FaxError(core::messageName(image) + " was not found");
    core::writeFileAtomic(faxFile, core::readFile(image));
    message("Fax file " + core::messageName(faxFile) + " made", true);
}

void FakeFaxDevice::setFaxFile(const std::filesystem::path& faxFile) {
    check("file");
    if (!core::fileExists(faxFile)) throw FaxError(core::messageName(faxFile) + " was not found");
    faxFile_ = faxFile;
}

void FakeFaxDevice::setNumber(const std::string& number) {
    check("number");
    number_ = number;
}

void FakeFaxDevice::send() {
    check("send");
    if (port_ == 0) throw FaxError("No port chosen");
    if (faxFile_.empty()) throw FaxError("No fax file to send");
    // "555-1234" with four trailing blanks has its last non-blank at 7, so 8 characters are kept.
    // For an empty or all-blank number npos + 1 wraps to 0 and nothing is kept.
    std::string dialled = number_.substr(0, number_.find_last_not_of(' ') + 1);
    status("Dialing");
    message("Dialing " + dialled + " on port " + std::to_string(port_), true);
    message("Connected", true);
    // No new line follows, so the next message completes it as "Sending page 1 of 1 ... done".
    message("Sending page 1 of 1", false);
    message(" ... done", true);
    message("Fax sent", true);
    status("Fax sent");
}

} // namespace plat
