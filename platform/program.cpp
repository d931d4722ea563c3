#include "platform/program.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/errors.h"
#include "core/recordfile.h"
#include "core/write_step.h"
#include "platform/keys.h"

namespace plat {

const char* programName(ProgramId id) {
    switch (id) {
    case ProgramId::Usa: return "Corvex8";
    case ProgramId::World: return "Corvex8I01";
    case ProgramId::Payroll: return "Kelvarin";
    }
    return "?";
}

Program::Program(ProgramId id, std::shared_ptr<core::Session> session, Backend* backend)
    : id_(id), session_(std::move(session)), backend_(backend) {
    if (!backend_) {
        ownBackend_ = std::make_unique<Backend>();
        backend_ = ownBackend_.get();
        keepJobs_ = true;
    }
    printer_.onPage = [this](const PrintJobHeader& job, PrintPage&& page) {
        if (jobPages_++ == 0) {
            jobFailure_.clear();
            if (!failNextPrint_.empty()) {
                jobFailure_ = std::move(failNextPrint_);
                failNextPrint_.clear();
            } else {
                backend_->beginJob(job);
            }
            keptJob_ = PrintJob{};
            static_cast<PrintJobHeader&>(keptJob_) = job;
        }
        if (jobFailure_.empty()) backend_->printPage(page);
        if (keepJobs_) keptJob_.pages.push_back(std::move(page));
    };
    printer_.onEnd = [this](const PrintJobHeader& job) {
        const std::size_t pages = jobPages_;
        jobPages_ = 0;
        std::string failed = std::move(jobFailure_);
        jobFailure_.clear();
        if (failed.empty()) failed = backend_->endJob();
        PrintJob kept = std::move(keptJob_);
        keptJob_ = PrintJob{};
        // A job the printer did not take is the caller's to report when it
        // asked for that (Printer::endDocChecked); otherwise it is said here.
        if (!failed.empty() && printer_.checking()) {
            printer_.failed(failed);
            return;
        }
        if (keepJobs_) jobs_.push_back(std::move(kept));
        addLog("print", job.title + " (" + std::to_string(pages) + " page" + (pages == 1 ? "" : "s") + ")");
        if (!failed.empty()) messageBox(failed, "Printer Query");
    };
}

Program::~Program() = default;

void Program::setBackend(Backend* b) {
    backend_ = b ? b : ownBackend_.get();
    if (!backend_) {
        ownBackend_ = std::make_unique<Backend>();
        backend_ = ownBackend_.get();
    }
}

void Program::registerForm(const std::string& name, Factory factory) {
    registry_[name].factory = std::move(factory);
}

bool Program::hasForm(const std::string& name) const { return registry_.count(name) != 0; }

std::vector<std::string> Program::formNames() const {
    std::vector<std::string> out;
    for (const auto& [n, e] : registry_) out.push_back(n);
    return out;
}

Form& Program::form(const std::string& name) {
    auto it = registry_.find(name);
    if (it == registry_.end()) throw std::out_of_range("no form named " + name);
    if (!it->second.form) it->second.form = it->second.factory(*this);
    return *it->second.form;
}

// --- lifecycle -----------------------------------------------------------

void Program::loadForm(Form& f, bool showIt) {
    if (f.loaded_) {
        if (showIt) {
            zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &f), zorder_.end());
            zorder_.push_back(&f);
            backend_->formShown(f);
        }
        return;
    }
    f.destroyControls();
    f.loaded_ = true;
    ++f.generation_;
    int gen = f.generation_;
    zorder_.push_back(&f);
    f.build();
    for (auto& c : f.controls) {
        if (c->kind() != Kind::Timer) continue;
        c->timerStart = now_;  // timers count from the form's creation
        c->timerCounting = c->enabled;
        c->timerInterval = c->interval;
    }
    // The window is made visible first, so the load can place the focus.
    backend_->formShown(f);
    f.Load();
    if (f.loaded_ && f.generation_ == gen && !f.focus_) {
        auto order = f.tabOrder();
        if (!order.empty()) f.setFocus(order.front());
    }
    backend_->refresh();
}

void Program::show(const std::string& name) {
    raiseEvent([this, name] { loadForm(form(name), true); });
}

void Program::load(const std::string& name) {
    raiseEvent([this, name] { loadForm(form(name), false); });
}

void Program::unloadForm(Form& f) {
    if (!f.loaded_) return;
    f.loaded_ = false;
    ++f.generation_;
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &f), zorder_.end());
    backend_->formClosed(f);
    f.destroyControls();
}

void Program::unload(const std::string& name) {
    auto it = registry_.find(name);
    if (it == registry_.end() || !it->second.form) return;
    unloadForm(*it->second.form);
    if (depth_ == 0) afterEvent();
}

bool Program::isLoaded(const std::string& name) const {
    auto it = registry_.find(name);
    return it != registry_.end() && it->second.form && it->second.form->loaded_;
}

std::vector<Form*> Program::openForms() const { return zorder_; }
Form* Program::frontForm() const { return zorder_.empty() ? nullptr : zorder_.back(); }

void Program::start() {
    started_ = true;
    if (startup) run([this] { startup(*this); });
}

// --- services --------------------------------------------------------------

void Program::addLog(const std::string& kind, const std::string& text) { log_.push_back({kind, text}); }

void Program::messageBox(const std::string& text, const std::string& title) {
    addLog("message", title + ": " + text);
    backend_->refresh();
    backend_->messageBox(text, title);
}

void Program::beep() {
    addLog("beep", "");
    backend_->beep();
}

void Program::setCapsLock(bool on) {
    capsLock = on;
    addLog("caps", on ? "on" : "off");
}

namespace {
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string relativeToRoot(const core::Session& s, const std::filesystem::path& p) {
    std::error_code ec;
    auto rel = std::filesystem::relative(p, s.root(), ec);
    if (ec || rel.empty() || rel == ".") return ".";
    return rel.generic_string();
}
} // namespace

void Program::startProgram(const std::string& legacyPath, bool maximized) {
    std::string file = legacyPath.substr(legacyPath.find_last_of("\\/") + 1);
    std::string key = lower(file);
    ProgramStart ps;
    if (key == "corvex8.exe") ps.program = "Corvex8";
    else if (key == "corvex8i01.exe") ps.program = "Corvex8I01";
    else if (key == "kelvarin.exe") ps.program = "Kelvarin";
    else ps.program = file;
    ps.currentFolder = session_->currentFolder().string();
    ps.dataRoot = session_->root().string();
    ps.maximized = maximized;
    // Every start takes the focus and is not waited for.
    addLog("start", ps.program + (maximized ? " maximized" : " normal") + " without waiting in " +
                        relativeToRoot(*session_, session_->currentFolder()));
    backend_->startProgram(ps);
}

void Program::startHelp(const std::string& commandLine) {
    std::string page = commandLine;
    if (lower(page.substr(0, 3)) == "hh ") page = page.substr(3);
    auto path = session_->inCurrentFolder(page);
    addLog("help", page + " in " + relativeToRoot(*session_, session_->currentFolder()));
    backend_->openHelp(path.string());
}

void Program::playSound(const std::string& name) {
    addLog("sound", name);
    backend_->playSound(session_->inCurrentFolder(name).string());
}

// --- the error boundary ----------------------------------------------------

namespace {
struct Depth {
    int& d;
    explicit Depth(int& x) : d(x) { ++d; }
    ~Depth() { --d; }
};
} // namespace

void Program::run(std::function<void()> handler) {
    if (!handler) return;
    bool outermost = depth_ == 0;
    std::string text, title;
    TextSetListener* listener = textSetListener;
    if (outermost) {
        textSetListener = this;
        lastBreath_ = std::chrono::steady_clock::now();
    }
    {
        Depth guard(depth_);
        // A step that finds an unfinished one put back says so in the
        // program whose handler runs it.
        std::function<void(const std::string&)> notice, recordNotice;
        if (outermost) {
            notice = core::setRecoveryNotice([this](const std::string& t) { messageBox(t, "File Status Query"); });
            // A cut-short record is named once for each state of its file.
            recordNotice = core::setRecordNotice([this](const std::string& t) {
                if (recordNoticesShown_.insert(t).second) messageBox(t, "File Status Query");
            });
        }
        struct Restore {
            bool on;
            std::function<void(const std::string&)>& old;
            std::function<void(const std::string&)>& oldRecord;
            ~Restore() {
                if (!on) return;
                core::setRecoveryNotice(std::move(old));
                core::setRecordNotice(std::move(oldRecord));
            }
        } restore{outermost, notice, recordNotice};
        try {
            handler();
        } catch (const core::RuntimeError& e) {
            text = e.message();
            title = (e.kind() == core::ErrorKind::Overflow || e.kind() == core::ErrorKind::Conversion ||
                     e.kind() == core::ErrorKind::Unbalanced)
                        ? "Number Query"
                        : "File Status Query";
        } catch (const std::exception& e) {
            text = std::string("The step could not be completed: ") + e.what();
            title = "Program Error Query";
        } catch (...) {
            text = "The step could not be completed.";
            title = "Program Error Query";
        }
        if (!title.empty()) {
            // A report cut short by the failure ends with what it printed.
            if (outermost && printer_.jobOpen()) printer_.abandon();
            addLog("error", text);
            messageBox(text, title);
        }
    }
    if (outermost) {
        textSetListener = listener;
        afterEvent();
    }
}

void Program::breathe() {
    if (depth_ == 0) return;
    auto now = std::chrono::steady_clock::now();
    if (now - lastBreath_ < std::chrono::milliseconds(kBreathMs)) return;
    backend_->breathe();
    // The step gets its 100 ms however long the window took.
    lastBreath_ = std::chrono::steady_clock::now();
}

void Program::raiseEvent(const std::function<void()>& handler) {
    if (!handler) return;
    if (depth_ > 0) {
        auto h = handler;  // the handler may unload the control that holds it
        h();
    } else {
        run(handler);
    }
}

void Program::afterEvent() {
    // A job still open when the program ends is sent as it stands.
    if (ended() && printer_.jobOpen()) printer_.endDoc();
    backend_->refresh();
}

void Program::reportAndContinue(const std::string& text, const std::string& title) { messageBox(text, title); }

bool Program::trapStep(const std::function<void()>& step, const std::string& text, const std::string& title) {
    try {
        if (step) step();
        return true;
    } catch (const core::RuntimeError& e) {
        addLog("error", e.message());
        reportAndContinue(text, title);
        return false;
    }
}

// --- virtual time ------------------------------------------------------------

void Program::advance(long long ms) {
    long long target = now_ + ms;
    for (;;) {
        Control* next = nullptr;
        long long due = 0;
        for (Form* f : zorder_) {
            for (auto& c : f->controls) {
                if (c->kind() != Kind::Timer) continue;
                bool on = c->enabled && c->interval > 0;
                // Switched on again, or a new interval: the count starts now.
                if (on && (!c->timerCounting || c->timerInterval != c->interval)) c->timerStart = now_;
                c->timerCounting = on;
                c->timerInterval = c->interval;
                if (!on) continue;
                long long d = c->timerStart + c->interval;
                if (d <= target && (!next || d < due)) {
                    next = c.get();
                    due = d;
                }
            }
        }
        if (!next) break;
        now_ = std::max(now_, due);
        next->timerStart = due;  // the next tick counts from this one
        run(next->Timer);
    }
    now_ = target;
}

// --- keyboard --------------------------------------------------------------

void Program::notifyFocus(Control& c) { backend_->focusChanged(c); }

bool Program::usable(const Control& c) const {
    return c.form().loaded_ && c.enabled && c.shownOnScreen();
}

namespace {
// The key code and shift state that type a character on a US keyboard.
void keyFor(char ch, bool caps, int& code, int& shift) {
    unsigned char u = static_cast<unsigned char>(ch);
    shift = 0;
    code = 0;
    if (u < 128 && std::isalpha(u)) {
        code = std::toupper(u);
        bool upper = std::isupper(u);
        if (upper != caps) shift = key::ShiftMask;
        return;
    }
    if (u < 128 && std::isdigit(u)) {
        code = u;
        return;
    }
    static const std::string shiftedDigits = ")!@#$%^&*(";
    if (auto p = shiftedDigits.find(ch); p != std::string::npos && ch != '\0') {
        code = '0' + static_cast<int>(p);
        shift = key::ShiftMask;
        return;
    }
    static const struct {
        char plain, shifted;
        int code;
    } oem[] = {{';', ':', 186}, {'=', '+', 187}, {',', '<', 188}, {'-', '_', 189}, {'.', '>', 190},
               {'/', '?', 191}, {'`', '~', 192}, {'[', '{', 219}, {'\\', '|', 220}, {']', '}', 221},
               {'\'', '"', 222}};
    for (const auto& k : oem) {
        if (ch == k.plain) { code = k.code; return; }
        if (ch == k.shifted) { code = k.code; shift = key::ShiftMask; return; }
    }
    switch (ch) {
    case ' ': code = key::Space; return;
    case '\r':
    case '\n': code = key::Enter; return;
    case '\b': code = key::Backspace; return;
    case '\t': code = key::Tab; return;
    case 27: code = key::Escape; return;
    default: return;  // a character of no key of its own: KeyDown sees code 0
    }
}

// The character code a key gives, 0 for none.
int asciiFor(int code, int shift, bool caps) {
    bool ctrl = (shift & key::CtrlMask) != 0;
    if (code >= 'A' && code <= 'Z') {
        if (ctrl) return code - 64;
        bool upper = caps != ((shift & key::ShiftMask) != 0);
        return upper ? code : code + 32;
    }
    if (ctrl) return 0;
    if (code >= '0' && code <= '9') {
        if (shift & key::ShiftMask) return static_cast<unsigned char>(std::string(")!@#$%^&*(")[static_cast<std::size_t>(code - '0')]);
        return code;
    }
    switch (code) {
    case key::Enter:
    case key::Backspace:
    case key::Space:
    case key::Escape:
        return code;
    default:
        break;
    }
    static const struct {
        int code;
        char plain, shifted;
    } oem[] = {{186, ';', ':'}, {187, '=', '+'}, {188, ',', '<'}, {189, '-', '_'}, {190, '.', '>'},
               {191, '/', '?'}, {192, '`', '~'}, {219, '[', '{'}, {220, '\\', '|'}, {221, ']', '}'},
               {222, '\'', '"'}};
    for (const auto& k : oem)
        if (k.code == code) return (shift & key::ShiftMask) ? k.shifted : k.plain;
    return 0;
}

bool isButton(Kind k) { return k == Kind::CommandButton || k == Kind::Button3D || k == Kind::PageButton || k == Kind::Ribbon; }

// The access key of a caption: the character after a single "&".
int accessKeyOf(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return std::toupper(static_cast<unsigned char>(caption[i + 1]));
    }
    return 0;
}
} // namespace

namespace {
// A CR LF starts at `at` in `t`.
bool lineBreakAt(const std::string& t, int at) {
    return at >= 0 && static_cast<std::size_t>(at) + 1 < t.size() && t[static_cast<std::size_t>(at)] == '\r' &&
           t[static_cast<std::size_t>(at) + 1] == '\n';
}
// The start and the end (before its CR LF) of the line that holds `at`.
int lineStart(const std::string& t, int at) {
    if (at <= 0) return 0;
    std::size_t nl = t.rfind('\n', static_cast<std::size_t>(at) - 1);
    return nl == std::string::npos ? 0 : static_cast<int>(nl) + 1;
}
int lineEnd(const std::string& t, int at) {
    std::size_t nl = t.find('\n', static_cast<std::size_t>(std::max(0, at)));
    if (nl == std::string::npos) return static_cast<int>(t.size());
    if (nl > 0 && t[nl - 1] == '\r' && static_cast<int>(nl) - 1 >= at) return static_cast<int>(nl) - 1;
    return static_cast<int>(nl);
}
} // namespace

// The character lands in a text box (the KeyPress handler has had its say):
// it replaces the selection, or goes in at the caret.
void Program::landKey(Control& c, int ascii) {
    if (c.kind() != Kind::TextBox || c.locked) return;
    const int size = static_cast<int>(c.text.size());
    const int selected = c.selectionLength();
    if (ascii == key::Backspace) {
        if (selected > 0) {
            c.insertAtCaret({});
        } else {
            int at = c.caret();
            if (at == 0) return;
            int n = c.multiLine && lineBreakAt(c.text, at - 2) ? 2 : 1;  // a line break goes whole
            c.text.erase(static_cast<std::size_t>(at - n), static_cast<std::size_t>(n));
            c.setCaret(at - n);
        }
    } else if (ascii == key::Enter) {
        if (!c.multiLine) return;
        if (c.maxLength > 0 && size - selected + 2 > c.maxLength) return;
        c.insertAtCaret("\r\n");
    } else if (ascii >= 32 && ascii < 256) {
        if (c.maxLength > 0 && size - selected >= c.maxLength) return;
        c.insertAtCaret(std::string(1, static_cast<char>(ascii)));
    } else {
        return;
    }
    raiseEvent(c.Change);
}

// What a key does to the focused control beyond its events: moving a
// list's selection, a text box's caret, a tab strip's page; the space bar
// on check boxes, option buttons and buttons; Enter on a button.
void Program::defaultKeyAction(Control& c, int keyCode, int shift) {
    Form& f = c.form();
    switch (c.kind()) {
    case Kind::ListBox: {
        int n = c.ListCount();
        if (n == 0) return;
        int i = c.listIndex;
        if (keyCode == key::Down) i = i < 0 ? 0 : std::min(n - 1, i + 1);
        else if (keyCode == key::Up) i = i < 0 ? 0 : std::max(0, i - 1);
        else if (keyCode == key::Home) i = 0;
        else if (keyCode == key::End) i = n - 1;
        else return;
        if (i != c.listIndex) {
            c.listIndex = i;
            raiseEvent(c.Click);
        }
        return;
    }
    case Kind::TextBox: {
        int size = static_cast<int>(c.text.size());
        int at = c.caret();
        const int selStart = c.selectionStart(), selEnd = selStart + c.selectionLength();
        const bool selected = selEnd > selStart;
        // Shift with a key that moves the caret extends the selection; the
        // key alone ends it (Left and Right at its ends).
        const bool extend = (shift & key::ShiftMask) != 0;
        // In a multi-line box Home and End keep to the line of the caret,
        // and the arrows and Delete take a CR LF as one step.
        bool lines = c.multiLine;
        // (with Ctrl, to the start or the end of the whole text).
        bool line = lines && !(shift & key::CtrlMask);
        if (keyCode == key::Home) at = line ? lineStart(c.text, at) : 0;
        else if (keyCode == key::End) at = line ? lineEnd(c.text, at) : size;
        else if (keyCode == key::Left)
            at = selected && !extend ? selStart : std::max(0, at - (lines && lineBreakAt(c.text, at - 2) ? 2 : 1));
        else if (keyCode == key::Right)
            at = selected && !extend ? selEnd : std::min(size, at + (lines && lineBreakAt(c.text, at) ? 2 : 1));
        else if (keyCode == key::Delete) {
            if (c.locked) return;
            if (selected) {
                c.insertAtCaret({});
            } else if (at < size) {
                c.text.erase(static_cast<std::size_t>(at), lines && lineBreakAt(c.text, at) ? 2 : 1);
                c.setCaret(at);
            } else {
                return;
            }
            raiseEvent(c.Change);
            return;
        } else return;
        if (extend) {
            int anchor = c.caret() == selStart ? selEnd : selStart;
            c.setSelection(anchor, at);
        } else {
            c.setCaret(at);
        }
        return;
    }
    case Kind::TabStrip: {
        int pages = std::max(1, static_cast<int>(c.tabCaptions.size()));
        if (keyCode == key::Left && c.tab > 0) c.setTab(c.tab - 1);
        else if (keyCode == key::Right && c.tab + 1 < pages) c.setTab(c.tab + 1);
        return;
    }
    case Kind::CheckBox:
        if (keyCode != key::Space) return;
        c.value = c.value != 0 ? 0 : 1;
        raiseEvent(c.Click);
        return;
    case Kind::OptionButton:
        if (keyCode != key::Space) return;
        for (auto& o : f.controls)
            if (o->kind() == Kind::OptionButton && o->container == c.container) o->value = 0;
        c.value = -1;
        raiseEvent(c.Click);
        return;
    default:
        if ((isButton(c.kind()) || c.kind() == Kind::Check3D) && (keyCode == key::Space || keyCode == key::Enter) &&
            !(shift & key::AltMask))
            press(c);
        return;
    }
}

// A button, ribbon or 3-D check box pressed, by the mouse or the keyboard:
// MouseDown, the change (a 3-D check box: nonzero -> 0, 0 -> 1; a ribbon:
// nonzero -> 0, 0 -> -1), then Click, while the form and the control last.
void Program::press(Control& c) {
    Form& f = c.form();
    int gen = f.generation_;
    raiseEvent(c.MouseDown);
    if (!f.loaded_ || f.generation_ != gen || !c.enabled) return;
    switch (c.kind()) {
    case Kind::CheckBox:
    case Kind::Check3D:
        c.value = c.value != 0 ? 0 : 1;
        break;
    case Kind::Ribbon:
        c.value = c.value != 0 ? 0 : -1;
        break;
    case Kind::OptionButton:
        for (auto& o : f.controls)
            if (o->kind() == Kind::OptionButton && o->container == c.container) o->value = 0;
        c.value = -1;
        break;
    default:
        break;
    }
    raiseEvent(c.Click);
}

// Alt with a letter: the control whose caption has that access key acts as
// the keyboard makes it act; a label or frame passes the focus to the next
// control in the tab order.
void Program::accessKey(Form& f, int keyCode) {
    int want = std::toupper(keyCode);
    for (std::size_t i = 0; i < f.controls.size(); ++i) {
        Control& c = *f.controls[i];
        if (accessKeyOf(c.caption) != want || !c.enabled || !c.shownOnScreen()) continue;
        if (c.kind() == Kind::Label || c.kind() == Kind::Frame) {
            for (Control* n : f.tabOrder())
                if (n->tabIndex > c.tabIndex) {
                    f.setFocus(n);
                    return;
                }
            return;
        }
        if (c.canTakeFocus()) f.setFocus(&c);
        defaultKeyAction(c, key::Space, 0);
        return;
    }
}

// One key into `c`: KeyDown, then (for a key that gives a character)
// KeyPress and the landing, then what the key does to the control. Text
// that the box's own handlers set while it is typed in leaves its caret at
// the end of the new text, nothing selected, so typing goes on.
void Program::keystroke(Control& c, int keyCode, int shift, int ascii) {
    Form& f = c.form();
    int gen = f.generation_;
    auto alive = [&] { return f.loaded_ && f.generation_ == gen; };
    const bool box = c.kind() == Kind::TextBox;
    if (box && c.textSetByCode()) c.selectAll();  // what code set: selected whole, now held as typed
    auto typingGoesOn = [&] {
        if (box && c.textSetByCode()) c.setCaret(static_cast<int>(c.text.size()));
    };
    int code = keyCode;
    if (c.KeyDown) {
        auto h = c.KeyDown;  // the handler may unload the form and its controls
        h(code, shift);
    }
    if (!alive()) return;
    typingGoesOn();
    if (shift & key::AltMask) {
        accessKey(f, keyCode);
        return;
    }
    if (ascii != 0) {
        int a = ascii;
        if (c.KeyPress) {
            auto h = c.KeyPress;  // the handler may unload the form and its controls
            h(a);
            if (!alive()) return;
            typingGoesOn();
        }
        if (a == 0) return;  // swallowed
        if (box) {
            landKey(c, a);
            if (alive()) typingGoesOn();
            return;
        }
        if (a != key::Space && a != key::Enter) return;
    }
    defaultKeyAction(c, keyCode, shift);
    if (alive()) typingGoesOn();
}

Control* Program::typingTarget(Form& origin, const Form* frontBefore) const {
    Form* front = frontForm();
    if (front && front != frontBefore) return front->focus_;
    return origin.loaded_ ? origin.focus_ : nullptr;
}

std::size_t Program::typeText(Control& c, const std::string& text) {
    Control* target = &c;
    if (!usable(c)) return 0;
    c.form().setFocus(&c);
    std::size_t typed = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '\n' && i > 0 && text[i - 1] == '\r') {
            ++typed;
            continue;
        }
        if (!target || !usable(*target)) return typed;
        Form& origin = target->form();
        const Form* frontBefore = frontForm();
        int code = 0, shift = 0;
        keyFor(ch, capsLock, code, shift);
        if (code == key::Tab) {
            moveFocus(*target, 1);
        } else {
            int ascii = static_cast<unsigned char>(ch == '\n' ? '\r' : ch);
            run([&] { keystroke(*target, code, shift, ascii); });
        }
        ++typed;
        target = typingTarget(origin, frontBefore);
    }
    return typed;
}

void Program::pressKey(Control& c, int keyCode, int shift) {
    if (!usable(c)) return;
    c.form().setFocus(&c);
    if (keyCode == key::Tab && !(shift & (key::CtrlMask | key::AltMask))) {
        moveFocus(c, (shift & key::ShiftMask) ? -1 : 1);
        backend_->refresh();
        return;
    }
    if (pageKey(c, keyCode, shift)) return;
    int ascii = (shift & key::AltMask) ? 0 : asciiFor(keyCode, shift, capsLock);
    run([&] { keystroke(c, keyCode, shift, ascii); });
}

std::size_t Program::pressKeys(Control& c, const std::vector<std::pair<int, int>>& keys) {
    Control* target = &c;
    std::size_t pressed = 0;
    for (const auto& [code, shift] : keys) {
        if (!target || !usable(*target)) return pressed;
        Form& origin = target->form();
        const Form* frontBefore = frontForm();
        pressKey(*target, code, shift);
        ++pressed;
        target = typingTarget(origin, frontBefore);
    }
    return pressed;
}

void Program::moveFocus(Control& c, int step) {
    Form& f = c.form();
    auto order = f.tabOrder();
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), &c);
    long i = it == order.end() ? (step > 0 ? -1 : 0) : (it - order.begin());
    long n = static_cast<long>(order.size());
    i = ((i + step) % n + n) % n;
    Control* to = order[static_cast<std::size_t>(i)];
    f.setFocus(to);
    if (to->kind() == Kind::TextBox && f.focus() == to) to->selectAll();  // a box reached by Tab: its text selected
}

// Ctrl+Tab or Ctrl+PageDown shows the next page of the tab strip that holds
// `c` (or of the one tab strip the form shows), Ctrl+Shift+Tab or
// Ctrl+PageUp the previous one, going round; the page is chosen as a click
// on its tab chooses it.
bool Program::pageKey(Control& c, int keyCode, int shift) {
    const int mods = shift & (key::CtrlMask | key::AltMask);
    if (mods != key::CtrlMask) return false;
    int step = 0;
    if (keyCode == key::Tab) step = (shift & key::ShiftMask) ? -1 : 1;
    else if (keyCode == key::PageDown && !(shift & key::ShiftMask)) step = 1;
    else if (keyCode == key::PageUp && !(shift & key::ShiftMask)) step = -1;
    if (step == 0) return false;
    Form& f = c.form();
    Control* strip = nullptr;
    for (Control* k = &c; k && !strip; k = k->container.empty() ? nullptr : f.find(k->container))
        if (k->kind() == Kind::TabStrip) strip = k;
    if (!strip) {
        for (auto& o : f.controls) {
            if (o->kind() != Kind::TabStrip || !o->shownOnScreen() || !o->enabled) continue;
            if (strip) return false;  // more than one: none is meant
            strip = o.get();
        }
    }
    if (!strip) return false;
    const int pages = std::max(1, static_cast<int>(strip->tabCaptions.size()));
    if (pages < 2) return true;
    chooseTab(*strip, ((strip->tab + step) % pages + pages) % pages);
    return true;
}

// --- mouse -----------------------------------------------------------------

void Program::mouseDown(Control& c) {
    if (!usable(c)) return;
    run([&] {
        if (c.canTakeFocus()) c.form().setFocus(&c);
        raiseEvent(c.MouseDown);
    });
}

void Program::click(Control& c) {
    if (!usable(c)) return;
    Form& f = c.form();
    run([&] {
        if (c.canTakeFocus()) f.setFocus(&c);
        if (c.kind() != Kind::TabStrip) return press(c);
        raiseEvent(c.MouseDown);  // a page is chosen by its tab (chooseTab)
    });
}

void Program::hover(Control& c) {
    if (!usable(c)) return;
    run(c.MouseEnter);
}

void Program::leave(Control& c) {
    if (!usable(c)) return;
    run(c.MouseExit);
}

void Program::chooseTab(Control& c, int page) {
    if (!usable(c) || c.tab == page) return;
    run([&] {
        c.form().setFocus(&c);
        c.setTab(page);
    });
}

void Program::selectRow(Control& c, int row) {
    if (row < -1 || row >= c.ListCount()) throw std::out_of_range("no row " + std::to_string(row) + " in " + c.id());
    if (!usable(c)) return;
    Form& f = c.form();
    int gen = f.generation_;
    run([&] {
        f.setFocus(&c);
        c.listIndex = row;
        raiseEvent(c.MouseDown);
        if (f.loaded_ && f.generation_ == gen) raiseEvent(c.Click);
    });
}

void Program::chooseMenu(Form& f, const std::vector<std::string>& captions) {
    const MenuItem* m = f.findMenu(captions);
    if (!m) throw std::out_of_range("no menu item " + (captions.empty() ? std::string() : captions.back()));
    auto click = m->Click;  // the handler may unload the form and its menus
    run(click);
}

void Program::closeBox(Form& f) { unload(f.name()); }

} // namespace plat
