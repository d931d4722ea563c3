#include "platform/sample_form.h"

#include "platform/keys.h"
#include "platform/program.h"

namespace plat {

void SampleForm::build() {
    caption = "Sample";
    width = 6000;
    height = 4200;
    label("Label1", "Type and press Enter:", {240, 240, 2400, 300});
    Control& t1 = textBox("Text1", {2700, 200, 2400, 360});
    t1.maxLength = 10;
    t1.KeyPress = [this, &t1](int& k) {
        if (k >= 'a' && k <= 'z') k -= 32;
        if (k == key::Enter) {
            k = 0;
            if (t1.text.empty()) {
                refuse("Nothing typed", "Sample Query", &t1);
                return;
            }
            program().messageBox("You typed " + t1.text, "Sample Query");
            get("List1").AddItem(t1.text);
            get("Text2").SetFocus();
        }
    };
    textBox("Text2", {2700, 700, 2400, 360});
    Control& list = listBox("List1", {240, 1200, 2400, 1500});
    list.Click = [this, &list] { get("Label2").caption = "Row " + std::to_string(list.listIndex); };
    label("Label2", "", {2700, 1200, 2400, 300});
    Control& chk = button(Kind::Check3D, "Check1", "Option", {2700, 1600, 1800, 360});
    chk.value = -1;
    chk.MouseDown = [this] { get("Label2").caption = "pressed"; };
    chk.Click = [this, &chk] { get("Label2").caption += " value " + std::to_string(chk.value); };
    Control& b = button(Kind::Button3D, "Command1", "Print", {2700, 2100, 1800, 420});
    b.fontSize = 10;
    b.MouseEnter = [&b] { b.fontSize = 12; };
    b.MouseExit = [&b] { b.fontSize = 10; };
    b.Click = [this] {
        Printer& pr = program().printer();
        pr.text("LIST OF SAMPLE ROWS").endLine();
        for (const auto& r : get("List1").rows) pr.tab(5).text(r).tab(20).number(static_cast<int>(r.size())).endLine();
        pr.endDoc();
    };
    Control& tmr = add(Kind::Timer, "Timer1");
    tmr.interval = 1000;
    tmr.Timer = [this, &tmr] {
        ++timerTicks;
        if (timerTicks >= 3) tmr.enabled = false;
    };
    MenuItem& file = addMenu("mnuFile", "&File");
    file.add("mnuExit", "E&xit", [this] { Unload(); });
}

void SampleForm::Load() {
    ++loads;
    get("Text1").SetFocus();
}

void registerSampleForm(Program& p) {
    p.registerForm("Sample", [](Program& pr) { return std::make_unique<SampleForm>(pr); });
}

} // namespace plat
