#include "platform/program.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/errors.h"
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
    }
    printer_.onJob = [this](const PrintJob& job) {
        jobs_.push_back(job);
        addLog("print", job.title + " (" + std::to_string(job.pages.size()) + " page" +
                            (job.pages.size() == 1 ? "" : "s") + ")");
        backend_->printJob(job);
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
    zorder_.push_back(&f);
    f.build();
    for (auto& c : f.controls)
        if (c->kind() == Kind::Timer) c->timerStart = now_;
    // The window is made visible first, so the load can place the focus.
    backend_->formShown(f);
    run([&f] { f.Load(); });
    if (f.loaded_ && !f.focus_) {
        auto order = f.tabOrder();
        if (!order.empty()) f.setFocus(order.front());
    }
    backend_->refresh();
}

void Program::show(const std::string& name) { loadForm(form(name), true); }
void Program::load(const std::string& name) { loadForm(form(name), false); }

void Program::unload(const std::string& name) {
    auto it = registry_.find(name);
    if (it == registry_.end() || !it->second.form || !it->second.form->loaded_) return;
    Form& f = *it->second.form;
    f.loaded_ = false;
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &f), zorder_.end());
    backend_->formClosed(f);
    f.destroyControls();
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
    ps.maximized = maximized;
    addLog("start", ps.program + " in " + relativeToRoot(*session_, session_->currentFolder()));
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

void Program::run(std::function<void()> handler) {
    if (!handler) return;
    ++depth_;
    try {
        handler();
    } catch (const core::RuntimeError& e) {
        if (printer_.jobOpen()) printer_.abandon();
        addLog("error", e.message());
        const char* title = (e.kind() == core::ErrorKind::Overflow || e.kind() == core::ErrorKind::Conversion)
                                ? "Number Query"
                                : "File Status Query";
        messageBox(e.message(), title);
    } catch (const std::exception& e) {
        if (printer_.jobOpen()) printer_.abandon();
        addLog("error", e.what());
        messageBox(std::string("The step could not be completed: ") + e.what(), "Program Error Query");
    }
    --depth_;
    if (depth_ == 0) backend_->refresh();
}

void Program::reportAndContinue(const std::string& text, const std::string& title) { messageBox(text, title); }

void Program::fireTimer(Control& t) {
    if (t.Timer) run(t.Timer);
}

void Program::advance(long long ms) {
    long long target = now_ + ms;
    for (;;) {
        Control* next = nullptr;
        long long due = 0;
        for (Form* f : zorder_) {
            for (auto& c : f->controls) {
                if (c->kind() != Kind::Timer || !c->enabled || c->interval <= 0) continue;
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
        Form* owner = &next->form();
        std::string ownerName = owner->name();
        fireTimer(*next);
        (void)ownerName;
    }
    now_ = target;
}

// --- keyboard --------------------------------------------------------------

void Program::notifyFocus(Control& c) { backend_->focusChanged(c); }

void Program::raiseKeyDown(Control& c, int& keyCode, int shift) {
    if (c.KeyDown) {
        int code = keyCode;
        auto h = c.KeyDown;  // the handler may unload the form and its controls
        run([&] { h(code, shift); });
        keyCode = code;
    }
}

void Program::raiseKeyPress(Control& c, int ascii) {
    Form& f = c.form();
    std::string formName = f.name();
    if (c.KeyPress) {
        auto h = c.KeyPress;
        run([&] { h(ascii); });
    }
    if (ascii == 0 || !isLoaded(formName)) return;
    // The control may have gone with an unload and reload inside the handler.
    bool alive = false;
    for (auto& p : f.controls) alive = alive || p.get() == &c;
    if (!alive || c.kind() != Kind::TextBox || c.locked) return;
    if (ascii == key::Backspace) {
        std::size_t at = c.caret < 0 || c.caret > static_cast<int>(c.text.size()) ? c.text.size()
                                                                                  : static_cast<std::size_t>(c.caret);
        if (at > 0) {
            c.text.erase(at - 1, 1);
            if (c.caret >= 0) c.caret = static_cast<int>(at - 1);
        }
    } else if (ascii == key::Enter) {
        if (c.multiLine) c.insertAtCaret("\r\n");
    } else if (ascii >= 32 && ascii < 256) {
        if (c.maxLength > 0 && static_cast<int>(c.text.size()) >= c.maxLength) return;
        c.insertAtCaret(std::string(1, static_cast<char>(ascii)));
    } else {
        return;
    }
    if (c.Change) run(c.Change);
}

namespace {
// The key code and shift state that type a character.
void keyFor(char ch, bool caps, int& code, int& shift) {
    unsigned char u = static_cast<unsigned char>(ch);
    shift = 0;
    if (std::isalpha(u)) {
        code = std::toupper(u);
        bool upper = std::isupper(u);
        if (upper != caps) shift = key::ShiftMask;
        return;
    }
    if (std::isdigit(u)) {
        code = u;
        return;
    }
    switch (ch) {
    case ' ': code = key::Space; return;
    case '-': code = 189; return;
    case '_': code = 189; shift = key::ShiftMask; return;
    case '.': code = 190; return;
    case ',': code = 188; return;
    case '/': code = 191; return;
    case '\r':
    case '\n': code = key::Enter; return;
    case '\b': code = key::Backspace; return;
    default: code = 0; shift = std::ispunct(u) ? key::ShiftMask : 0; return;
    }
}
} // namespace

void Program::typeText(Control& c, const std::string& text) {
    for (char ch : text) {
        if (!c.form().loaded()) return;
        c.form().setFocus(&c);
        int code = 0, shift = 0;
        keyFor(ch, capsLock, code, shift);
        raiseKeyDown(c, code, shift);
        raiseKeyPress(c, static_cast<unsigned char>(ch == '\n' ? '\r' : ch));
    }
}

void Program::pressKey(Control& c, int keyCode, int shift) {
    c.form().setFocus(&c);
    if (keyCode == key::Tab) {
        moveFocus(c, (shift & key::ShiftMask) ? -1 : 1);
        backend_->refresh();
        return;
    }
    int code = keyCode;
    raiseKeyDown(c, code, shift);
    if (code == 0) return;
    int ascii = 0;
    if (code >= 'A' && code <= 'Z') {
        bool upper = capsLock != ((shift & key::ShiftMask) != 0);
        ascii = upper ? code : code + 32;
    } else if (code >= '0' && code <= '9' && !(shift & key::ShiftMask)) {
        ascii = code;
    } else if (code == key::Enter || code == key::Backspace || code == key::Space || code == key::Escape) {
        ascii = code;
    } else if (c.kind() == Kind::ListBox && (code == key::Up || code == key::Down || code == key::Home ||
                                             code == key::End)) {
        int n = c.ListCount();
        if (n == 0) return;
        int i = c.listIndex;
        if (code == key::Down) i = i < 0 ? 0 : std::min(n - 1, i + 1);
        else if (code == key::Up) i = i < 0 ? 0 : std::max(0, i - 1);
        else if (code == key::Home) i = 0;
        else i = n - 1;
        if (i != c.listIndex) {
            c.listIndex = i;
            if (c.Click) run(c.Click);
        }
        return;
    } else if (code == key::Space) {
        ascii = ' ';
    }
    if (ascii == key::Space && (c.kind() == Kind::CheckBox || c.kind() == Kind::Check3D)) {
        // The space bar changes a check box as a click does, without a mouse press.
        c.value = c.value != 0 ? 0 : 1;
        if (c.Click) run(c.Click);
        return;
    }
    if (ascii == key::Space && (c.kind() == Kind::CommandButton || c.kind() == Kind::Button3D ||
                                c.kind() == Kind::PageButton)) {
        if (c.Click) run(c.Click);
        return;
    }
    if (ascii == key::Enter && (c.kind() == Kind::CommandButton || c.kind() == Kind::Button3D ||
                                c.kind() == Kind::PageButton)) {
        if (c.Click) run(c.Click);
        return;
    }
    if (ascii) raiseKeyPress(c, ascii);
}

void Program::moveFocus(Control& c, int step) {
    Form& f = c.form();
    auto order = f.tabOrder();
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), &c);
    long i = it == order.end() ? 0 : (it - order.begin());
    long n = static_cast<long>(order.size());
    i = ((i + step) % n + n) % n;
    f.setFocus(order[static_cast<std::size_t>(i)]);
}

// --- mouse -----------------------------------------------------------------

void Program::mouseDown(Control& c) {
    if (c.canTakeFocus()) c.form().setFocus(&c);
    if (c.MouseDown) run(c.MouseDown);
}

void Program::click(Control& c) {
    Form& f = c.form();
    std::string formName = f.name();
    mouseDown(c);
    if (!isLoaded(formName)) return;
    bool alive = false;
    for (auto& p : f.controls) alive = alive || p.get() == &c;
    if (!alive || !c.enabled) return;
    switch (c.kind()) {
    case Kind::CheckBox:
        c.value = c.value != 0 ? 0 : 1;
        break;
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
    case Kind::Label:
    case Kind::Frame:
    case Kind::Lamp:
    case Kind::Balloon:
    case Kind::Shape:
    case Kind::Line:
    case Kind::Timer:
    case Kind::PictureBox:
    case Kind::Image:
        if (!c.Click) return;
        break;
    default:
        break;
    }
    if (c.Click) run(c.Click);
}

void Program::hover(Control& c) {
    if (c.MouseEnter) run(c.MouseEnter);
}

void Program::leave(Control& c) {
    if (c.MouseExit) run(c.MouseExit);
}

void Program::chooseTab(Control& c, int page) {
    if (c.tab == page) return;
    c.tab = page;
    if (c.Click) run(c.Click);
}

void Program::selectRow(Control& c, int row) {
    if (row < -1 || row >= c.ListCount()) throw std::out_of_range("no row " + std::to_string(row) + " in " + c.id());
    c.form().setFocus(&c);
    c.listIndex = row;
    if (c.Click) run(c.Click);
}

void Program::chooseMenu(Form& f, const std::vector<std::string>& captions) {
    const MenuItem* m = f.findMenu(captions);
    if (!m) throw std::out_of_range("no menu item " + (captions.empty() ? std::string() : captions.back()));
    auto click = m->Click;  // the handler may unload the form and its menus
    if (click) run(click);
}

void Program::closeBox(Form& f) { unload(f.name()); }

} // namespace plat
