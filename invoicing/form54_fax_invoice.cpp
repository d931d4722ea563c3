/*
 * Builds the fax screen and runs one fax per press of Send Fax. sendFax settles the port, has the
 * invoice looked up and checked, and only then drives the program's fax device, whose messages and
 * status come back through two callbacks into showMessage and showStatus. A refusal ends the press
 * before the device is given anything.
 */
#include "invoicing/form54_fax_invoice.h"

#include <variant>
#include <vector>

#include "core/numbers.h"
#include "core/session.h"
#include "invoicing/invoice_fax.h"
#include "platform/fax.h"
#include "platform/program.h"

namespace invoicing {

namespace {
// Colours hold blue in the high byte and red in the low one: 0x800000 is half-strength blue,
// 0x00FFFF is green plus red, hence yellow.
constexpr int kDarkBlue = 0x800000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kYellow = 0x00FFFF;
// The option the fax device is given before every fax.
constexpr long kFaxOption = 1;

const char* const kNotice =
    "     For this feature to work correctly your modem has to be                                   OFF-LINE "
    "and free to dial out.";
} // namespace

void Form54FaxInvoice::build() {
    caption = "Fax Past Invoice";
    width = 6180;
    height = 5925;
    backColour = kDarkBlue;

    label("Label2", " Invoice #", {240, 360, 735, 255}, 0).foreColour = kWhite;
    textBox("Text2", {1080, 360, 735, 285});
    label("Label2", " Comm #", {2160, 120, 735, 255}, 1).foreColour = kWhite;
    textBox("Text3", {2280, 360, 495, 285});
    label("Label1", "", {3240, 240, 2655, 375}).foreColour = kYellow;
    plat::Control& messages = textBox("Text1", {240, 720, 5655, 3375});
    messages.multiLine = true;
    label("Label3", kNotice, {960, 4200, 4455, 495}).foreColour = kWhite;

    plat::Control& send = button(plat::Kind::Ribbon, "SendFaxRibbon", "Send Fax", {960, 5040, 1575, 615});
    send.tooltip = "Send Fax";
    send.fontSize = 10;
    // The handlers hold a reference to the button itself, so it must stay at the same address for
    // as long as they can fire.
    send.MouseEnter = [&send] { send.fontSize = 12; };
    send.MouseExit = [&send] { send.fontSize = 10; };
    send.MouseDown = [this] { sendFax(); };

    plat::Control& exit = button(plat::Kind::Button3D, "ExitButton", "E&xit", {3600, 4920, 1335, 855});
    exit.tooltip = "Click to Exit";
    exit.picture = "exit";
    exit.fontSize = 10;
    exit.Click = [this] {
        // The screen closes first; a fax file that cannot be removed is
        // then named.
        Unload();
        removeFaxFiles(session());
    };

    addMenu("help", "&Help").Click = [this] { openHelpPage("faxpastinv-1092.htm"); };
}

// The line break goes after the text, so a message with newLine false is continued on the same
// line by the next one. Once the screen is unloaded the text is dropped.
void Form54FaxInvoice::showMessage(const std::string& text, bool newLine) {
    if (!loaded()) return;
    get("Text1").insertAtCaret(newLine ? text + "\r\n" : text);
}

void Form54FaxInvoice::showStatus(const std::string& text) {
    if (loaded()) get("Label1").caption = text;
}

void Form54FaxInvoice::sendFax() {
    core::Session& s = session();
    plat::Fax& fax = program().fax();
    // The port box takes the first modem's port when it is empty; what
    // stands there already is the user's choice.
    const std::vector<int> ports = fax.modemPorts();
    plat::Control& portBox = get("Text3");
    if (portBox.text.empty() && !ports.empty()) portBox.insertAtCaret(core::signText(ports.front()));
    // Read back from the box, so a typed port wins over the first modem's.
    const int port = core::toInteger(core::val(portBox.text));

    std::variant<InvoiceFax, Refusal> found = findInvoiceFax(s, get("Text2").text);
    s.GoToDataFolder();
    if (const Refusal* r = std::get_if<Refusal>(&found)) return refuse(r->text, r->title, &get(r->focus));
    const InvoiceFax& f = std::get<InvoiceFax>(found);

    // Tested after the invoice checks, so a wrong number is reported even without a modem. A typed
    // port does not get past this test.
    if (ports.empty()) {
        showStatus("No Fax Modem Found");
        return refuse("No Fax Modem Found", "Fax Modem Query");
    }
    // Set before the first device call, so that messages from setPort onwards reach the screen.
    fax.Message = [this](const std::string& text, bool newLine) { showMessage(text, newLine); };
    fax.Status = [this](const std::string& text) { showStatus(text); };
    try {
        fax.setPort(port);
        fax.setOption(kFaxOption);
        // The file is made before it is handed over by name below; a FaxError at any step skips
        // the remaining ones, send included.
        fax.makeFaxFile(f.faxFile, f.image);
        fax.setFaxFile(f.faxFile);
        fax.setNumber(f.faxNumber);
        fax.send();
    } catch (const plat::FaxError& e) {
        // The device's failure is shown as its messages are; the screen
        // goes on.
        showMessage(e.what(), true);
    }
}

} // namespace invoicing
