#pragma once
// Faxing. A fax device stands for the machine's fax modems and the sender
// that turns a text image into a fax file and sends it. The program's fax
// service (`Program::fax()`) makes the calls of a fax in this order, each
// logged ("fax port 3", "fax option 1", "fax make invimgs/1050.fmf
// invimgs/1050.inv", "fax file invimgs/1050.fmf", "fax number 555-1234    ",
// "fax send"; paths relative to the data root):
//   set the comm port; set the fax option (1 before every fax); make the fax
//   file from the image (the fax-file path first, then the image path); set
//   the fax file to send; set the number (12 characters, trailing blanks
//   kept); send.
// While it works the device reports through two events: Message (a text and
// whether a new line follows it) and Status (a text), raised on the
// program's thread.
//
// The headless and Qt back-ends have no fax device: the list of modems is
// empty (logged "fax no fax modem"). Tests and scripts install the fake
// device below (`Program::setFaxDevice`).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

class Program;

// A call into the fax device that failed; what() says what went wrong.
struct FaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FaxDevice {
public:
    virtual ~FaxDevice() = default;
    virtual std::vector<int> modemPorts() = 0;  // the comm port of each fax modem
    virtual void setPort(int port) = 0;
    virtual void setOption(long value) = 0;
    virtual void makeFaxFile(const std::filesystem::path& faxFile, const std::filesystem::path& image) = 0;
    virtual void setFaxFile(const std::filesystem::path& faxFile) = 0;
    virtual void setNumber(const std::string& number) = 0;
    virtual void send() = 0;

    // Where the device reports; set by the program's fax service.
    std::function<void(const std::string& text, bool newLine)> onMessage;
    std::function<void(const std::string& text)> onStatus;

protected:
    void message(const std::string& text, bool newLine) const {
        if (onMessage) onMessage(text, newLine);
    }
    void status(const std::string& text) const {
        if (onStatus) onStatus(text);
    }
};

// The program's fax service: finds the device (the one installed, else the
// back-end's), logs each call and passes it on. A device failure comes out
// as FaxError, logged "fax failed: TEXT".
class Fax {
public:
    explicit Fax(Program& p) : program_(p) {}

    void setDevice(std::shared_ptr<FaxDevice> d) { installed_ = std::move(d); }
    FaxDevice* device() const;

    // The modems' comm ports; none (logged "fax no fax modem") without a device.
    std::vector<int> modemPorts();
    void setPort(int port);
    void setOption(long value);
    void makeFaxFile(const std::filesystem::path& faxFile, const std::filesystem::path& image);
    void setFaxFile(const std::filesystem::path& faxFile);
    void setNumber(const std::string& number);
    void send();

    // The device's events, for the screen that faxes.
    std::function<void(const std::string& text, bool newLine)> Message;
    std::function<void(const std::string& text)> Status;

private:
    FaxDevice& use(const std::string& logText);
    void call(const std::string& logText, const std::function<void(FaxDevice&)>& step);
    std::string shown(const std::filesystem::path& p) const;

    Program& program_;
    std::shared_ptr<FaxDevice> installed_;
};

// A stand-in fax device for tests and scripts: modems on the ports given;
// the fax file is a copy of the image; the messages and the status of a
// dial-out without a line. A call can be made to fail with a text.
class FakeFaxDevice : public FaxDevice {
public:
    explicit FakeFaxDevice(std::vector<int> ports) : ports_(std::move(ports)) {}

    // Makes the call named ("port", "option", "make", "file", "number",
    // "send") fail with `text` from now on.
    void failOn(const std::string& call, const std::string& text);
    static const std::vector<std::string>& callNames();

    std::vector<int> modemPorts() override { return ports_; }
    void setPort(int port) override;
    void setOption(long value) override;
    void makeFaxFile(const std::filesystem::path& faxFile, const std::filesystem::path& image) override;
    void setFaxFile(const std::filesystem::path& faxFile) override;
    void setNumber(const std::string& number) override;
    void send() override;

private:
    void check(const std::string& call) const;

    std::vector<int> ports_;
    std::map<std::string, std::string> failures_;
    int port_ = 0;
    std::filesystem::path faxFile_;
    std::string number_;
};

} // namespace plat
