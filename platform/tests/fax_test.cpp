// The program's fax service: no device on the program's own back-end, a
// back-end's device or one installed, each call logged in order and passed
// on, the device's events handed to the screen, and a failing call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tests/test_support.h"
#include "platform/fax.h"
#include "platform/program.h"

namespace {

namespace fs = std::filesystem;

// Each test drives a program over a temporary folder and compares the text of its "fax" log
// entries with an exact expected list, and in one test also the events a fake device raises.
// GoogleTest builds a new fixture for each test, so no log, folder or installed device carries
// over from one to the next. A test that needs a modem installs a device or a back-end first,
// because the calls throw without one.
class Fax : public ::testing::Test {
protected:
    std::vector<std::string> faxLog() const {
        std::vector<std::string> out;
        for (const auto& e : p.log())
            if (e.kind == "fax") out.push_back(e.text);
        return out;
    }
    // The fax of invoice 1050 in the order the fax screen makes its calls.
    void fax1050() {
        plat::Fax& f = p.fax();
        f.setPort(3);
        f.setOption(1);
        f.makeFaxFile(root / "invimgs" / "1050.fmf", root / "invimgs" / "1050.inv");
        f.setFaxFile(root / "invimgs" / "1050.fmf");
        // The trailing spaces are deliberate: the log keeps the number exactly as passed, while
        // the fake device's dialing message shows it without them.
        f.setNumber("555-1234    ");
        f.send();
    }

    // Members are built in this order and destroyed in reverse: root needs folder, session needs
    // root, and p needs session, so keep the order.
    testsupport::TempFolder folder{"fax"};
    const fs::path root = folder.path();
    std::shared_ptr<core::Session> session = std::make_shared<core::Session>(root, core::Edition::Usa);
    plat::Program p{plat::ProgramId::Usa, session};
};

TEST_F(Fax, WithoutADeviceThereIsNoModemAndACallFails) {
    EXPECT_EQ(p.faxModemCount(), 0);
    EXPECT_TRUE(p.fax().modemPorts().empty());
    EXPECT_THROW(p.fax().setPort(3), plat::FaxError);
    // The count and the port list each log "no fax modem" instead of throwing. The setPort call is
    // logged before it fails, so "port 3" comes ahead of its failure entry.
    EXPECT_EQ(faxLog(), (std::vector<std::string>{"no fax modem", "no fax modem", "port 3", "failed: No Fax Modem Found"}));
}

TEST_F(Fax, CallsAreLoggedInOrderAndTheFakeCopiesTheImageAndReports) {
    testsupport::put(root / "invimgs" / "1050.inv", "INVOICE 1050\r\n");
    p.setFaxDevice(std::make_shared<plat::FakeFaxDevice>(std::vector<int>{3, 5}));
    std::vector<std::string> events;
    p.fax().Message = [&](const std::string& t, bool nl) { events.push_back("message " + t + (nl ? " +CRLF" : "")); };
    p.fax().Status = [&](const std::string& t) { events.push_back("status " + t); };
    EXPECT_EQ(p.fax().modemPorts(), (std::vector<int>{3, 5}));
    EXPECT_EQ(p.faxModemCount(), 2);
    fax1050();
    // Paths are logged relative to the root, and asking for the ports or their count adds no entry
    // once a device is installed.
    EXPECT_EQ(faxLog(), (std::vector<std::string>{"port 3", "option 1", "make invimgs/1050.fmf invimgs/1050.inv",
                                                  "file invimgs/1050.fmf", "number 555-1234    ", "send"}));
    EXPECT_EQ(testsupport::bytesOf(root / "invimgs" / "1050.fmf"), "INVOICE 1050\r\n");
    // The page message comes without a line end, so the " ... done" that follows completes the
    // same line on the screen.
    EXPECT_EQ(events, (std::vector<std::string>{"status Port 3 ready", "message Converting invimgs/1050.inv +CRLF",
                                                "message Fax file invimgs/1050.fmf made +CRLF", "status Dialing",
                                                "message Dialing 555-1234 on port 3 +CRLF", "message Connected +CRLF",
                                                "message Sending page 1 of 1", "message  ... done +CRLF",
                                                "message Fax sent +CRLF", "status Fax sent"}));
}

TEST_F(Fax, AFailingCallThrowsItsTextAndIsLogged) {
    testsupport::put(root / "invimgs" / "1050.inv", "X");
    auto device = std::make_shared<plat::FakeFaxDevice>(std::vector<int>{3});
    p.setFaxDevice(device);
    // Only "send" is set to fail, so the earlier steps must succeed; that is why 1050.inv is
    // written first.
    device->failOn("send", "No dial tone");
    try {
        fax1050();
        FAIL() << "the send did not fail";
    } catch (const plat::FaxError& e) {
        EXPECT_STREQ(e.what(), "No dial tone");
    }
    EXPECT_EQ(faxLog().back(), "failed: No dial tone");
    // A port without a modem, and an image that is not there.
    EXPECT_THROW(p.fax().setPort(4), plat::FaxError);
    EXPECT_THROW(p.fax().makeFaxFile(root / "invimgs" / "9.fmf", root / "invimgs" / "9.inv"), plat::FaxError);
    EXPECT_FALSE(fs::exists(root / "invimgs" / "9.fmf"));
    EXPECT_EQ(faxLog().back(), "failed: invimgs/9.inv was not found");
}

TEST_F(Fax, TheBackEndsDeviceServesUnlessOneIsInstalled) {
    struct WithFax : plat::Backend {
        plat::FakeFaxDevice device{{1}};
        plat::FaxDevice* faxDevice() override { return &device; }
    } backend;
    p.setBackend(&backend);
    EXPECT_EQ(p.fax().modemPorts(), std::vector<int>{1});
    p.setFaxDevice(std::make_shared<plat::FakeFaxDevice>(std::vector<int>{7, 8}));
    EXPECT_EQ(p.fax().modemPorts(), (std::vector<int>{7, 8}));
    // Installing null removes the installed device, and the back-end's port 1 answers again.
    p.setFaxDevice(nullptr);
    EXPECT_EQ(p.fax().modemPorts(), std::vector<int>{1});
    // The back-end is a local that dies before the fixture's program does, so the program must let
    // go of the pointer here.
    p.setBackend(nullptr);
}

} // namespace
