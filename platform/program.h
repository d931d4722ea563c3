#pragma once
// One running program: its session, its forms (found by name in a
// registry, created once, loaded and unloaded), the services the window
// system gives (message boxes, beep, printer, starting programs, help,
// sounds, Caps Lock, fax, timers on a virtual clock), and the events that a
// person or a script raises. Every event handler runs inside one boundary:
// a core::RuntimeError or any other failure leaves the handler and shows a
// critical message; the program goes on.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/session.h"
#include "platform/backend.h"
#include "platform/form.h"
#include "platform/printer.h"

namespace plat {

enum class ProgramId { Usa, World, Payroll };
const char* programName(ProgramId id);  // "Corvex8", "Corvex8I01", "Kelvarin"

struct LogEntry {
    std::string kind;  // "message", "beep", "print", "start", "help", "sound", "fax", "error"
    std::string text;
};

class Program {
public:
    using Factory = std::function<std::unique_ptr<Form>(Program&)>;

    Program(ProgramId id, std::shared_ptr<core::Session> session, Backend* backend = nullptr);
    ~Program();

    ProgramId id() const { return id_; }
    core::Session& session() const { return *session_; }
    Backend& backend() const { return *backend_; }
    void setBackend(Backend* b);

    // Form registry.
    void registerForm(const std::string& name, Factory factory);
    bool hasForm(const std::string& name) const;
    std::vector<std::string> formNames() const;
    Form& form(const std::string& name);  // created on first use; throws when unknown
    template <class F> F& formAs(const std::string& name) { return dynamic_cast<F&>(form(name)); }

    // Lifecycle.
    void show(const std::string& name);   // load if needed, make visible, bring to front
    void load(const std::string& name);   // load without showing (its Load may show it)
    void unload(const std::string& name); // nothing when not loaded
    bool isLoaded(const std::string& name) const;
    std::vector<Form*> openForms() const; // loaded forms, back to front
    Form* frontForm() const;
    bool ended() const { return started_ && openForms().empty(); }

    // Start: runs `startup` (the program's own start, e.g. load Form1).
    std::function<void(Program&)> startup;
    void start();

    // Services.
    void messageBox(const std::string& text, const std::string& title);
    void beep();
    Printer& printer() { return printer_; }
    const std::vector<PrintJob>& printJobs() const { return jobs_; }
    // Starts a program or a helper by its legacy path ("c:\Corvex8\kelvarin.exe").
    void startProgram(const std::string& legacyPath, bool maximized = true);
    void startHelp(const std::string& commandLine);  // "hh index.htm": the page from the current folder
    void playSound(const std::string& name);          // a bare .WAV name from the current folder
    bool capsLock = false;
    void setCapsLock(bool on) { capsLock = on; }
    // Fax: this system has no fax modem service; the fax screen asks here.
    int faxModemCount() const { return 0; }

    const std::vector<LogEntry>& log() const { return log_; }
    void addLog(const std::string& kind, const std::string& text);

    // The boundary around every handler.
    void run(std::function<void()> handler);
    // Reports a failure inside a report loop that goes on with its next step.
    void reportAndContinue(const std::string& text, const std::string& title = "File Status Query");

    // Virtual time: timers of loaded forms fire as time advances.
    long long now() const { return now_; }
    void advance(long long ms);

    // Events, as a person raises them.
    void typeText(Control& c, const std::string& text);      // each character through KeyDown and KeyPress
    void pressKey(Control& c, int keyCode, int shift = 0);   // one key
    void click(Control& c);                                  // mouse press and release (left button)
    void mouseDown(Control& c);                              // a press alone (any button)
    void hover(Control& c);
    void leave(Control& c);
    void chooseTab(Control& c, int page);
    void selectRow(Control& c, int row);
    void chooseMenu(Form& f, const std::vector<std::string>& captions);
    void closeBox(Form& f);  // the window's close box: unload, no handler

    // Called by Form.
    void notifyFocus(Control& c);

private:
    struct Entry {
        Factory factory;
        std::unique_ptr<Form> form;
    };
    void loadForm(Form& f, bool show);
    void raiseKeyDown(Control& c, int& keyCode, int shift);
    void raiseKeyPress(Control& c, int ascii);
    void moveFocus(Control& c, int step);
    void fireTimer(Control& t);

    ProgramId id_;
    std::shared_ptr<core::Session> session_;
    Backend* backend_;
    std::unique_ptr<Backend> ownBackend_;
    std::map<std::string, Entry, std::less<>> registry_;
    std::vector<Form*> zorder_;
    Printer printer_;
    std::vector<PrintJob> jobs_;
    std::vector<LogEntry> log_;
    long long now_ = 0;
    bool started_ = false;
    int depth_ = 0;
};

} // namespace plat
