#include "masters/form14_customer_label.h"

#include "core/session.h"
#include "platform/program.h"

namespace masters {

std::string labelText(const std::string& bytes, const std::string& fileName) {
    core::SeqReader r(bytes, fileName);
    std::string text;
    for (int read = 0; read < 25 && !r.atEnd(); ++read) {
        std::string v = r.readText();
        if (v.size() < 35) v.append(35 - v.size(), ' ');
        if (read < 19) text += v;
    }
    return text;
}

void Form14CustomerLabel::build() {
    caption = "Print Labels";
    width = 5280;
    height = 6390;
    backColour = 0x00C000;
    plat::Control& t = textBox("Text1", {480, 360, 4335, 4695});
    t.multiLine = true;
    t.monospace = true;
    t.fontSize = 9.75;
    t.fontName = "Courier";
    t.wrapColumns = 35;
    plat::Control& exit = button(plat::Kind::Button3D, "ExitButton", "E&xit", {2160, 5280, 1335, 735});
    exit.tooltip = "Click to Exit";
    exit.picture = "exit";
    exit.fontSize = 10;
    exit.Click = [this] { Unload(); };
}

void Form14CustomerLabel::Load() {
    core::Session& s = session();
    int n = handedOver_ > 0 ? handedOver_ : s.CurrentRecordNumber;
    handedOver_ = 0;
    s.RecordNumberText = std::to_string(n);
    s.setCurrentFolder(s.accountFolder("custtxt"));
    // Back in the data folder however the read ends (a block that cannot be
    // read is named in a message).
    struct Back {
        core::Session& s;
        ~Back() { s.GoToDataFolder(); }
    } back{s};
    // A customer without a block file (or no customer at all) shows an empty label.
    auto file = s.inCurrentFolder(core::accountFileName(n, ".txt"));
    if (n > 0 && core::fileExists(file)) get("Text1").text = labelText(core::readFile(file), core::messageName(file));
}

void Form14CustomerLabel::showFor(plat::Program& p, int customer) {
    auto& view = p.formAs<Form14CustomerLabel>("Form14");
    if (!view.loaded()) view.handedOver_ = customer;
    p.show("Form14");
}

} // namespace masters
