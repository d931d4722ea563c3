#pragma once
// One running program: its session, its forms (found by name in a
// registry, created once, loaded and unloaded), the services the window
// system gives (message boxes, beep, printer, starting programs, help,
// sounds, Caps Lock, fax, timers on a virtual clock), and the events that a
// person or a script raises.
//
// Events. A key typed into a control raises KeyDown, then KeyPress with the
// character code (Enter 13 and Backspace 8 included; arrows and Delete give
// none); the handler may change the code or set it to 0 to swallow the key;
// then the character lands in a text box: over the selection or at the
// caret, not past MaxLength, not in a Locked box; Backspace and Delete erase
// the selection, else the character before or after the caret; Enter makes
// CR LF in a multi-line box and nothing in a single-line one. Text set by
// code is selected whole, the caret at its end (Control::caret), so typing
// replaces it; text that the handlers of the box being typed in set leaves
// the caret at its end, nothing selected, so typing goes on. Home, End and
// the arrows end the selection (with Shift they extend it); Tab selects the
// whole text of the box it reaches. Ctrl+Tab and Ctrl+PageDown show the
// next page of a tab strip, Ctrl+Shift+Tab and Ctrl+PageUp the previous one,
// as a click on the tab does. A click raises MouseDown,
// then changes the control (a check box: nonzero -> 0, 0 -> 1; an option
// button: chosen, the others of its container cleared), then Click. The
// space bar changes a focused check box without a MouseDown; Space or Enter
// on a focused button, 3-D button, ribbon, page button or 3-D check box
// presses it as the mouse does (MouseDown, the change, Click); Tab reaches
// every such control with a press handler (Form::tabOrder). Alt with a
// caption's access key acts as the keyboard does on that control. A list
// raises Click also when the keyboard moves its selection (an arrow into a
// list with nothing selected chooses row 0); picking a row with the mouse
// selects it, then MouseDown, then Click. A tab change raises Click after the
// page has changed, by a person or by setTab in code. A value set by code
// raises nothing. Hidden and disabled controls take no events.
//
// Lifecycle. show() loads a form that is not loaded (build(), then Load())
// and brings it to the front; a loaded form only comes to the front. unload()
// of a form that is not loaded does nothing; the close box unloads with no
// handler. The Form object lives as long as the Program, so its member
// variables survive an unload; its controls start from design state at the
// next load. The program has ended once its last form has closed.
//
// Errors. Every event a person or a script raises runs inside one boundary:
// a core::RuntimeError or any other failure leaves the handler (and the rest
// of that event), ends an open print job, shows a critical message naming
// the file and what failed, and the program goes on. An event that code
// raises inside a handler (setTab, or a Load run by show()) passes its
// failure on to that handler, which then stops as well. A record file whose
// last record is cut short is named by the event that first reads it
// ("File Status Query: Customer.dat: record 2 is cut short: 300 of its 425
// bytes"), once in the program's life for each such state of the file.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/session.h"
#include "platform/backend.h"
#include "platform/fax.h"
#include "platform/form.h"
#include "platform/printer.h"

namespace plat {

enum class ProgramId { Usa, World, Payroll };
const char* programName(ProgramId id);  // "Corvex8", "Corvex8I01", "Kelvarin"

struct LogEntry {
    std::string kind;  // "message", "beep", "print", "start", "help", "sound", "fax", "error"
    std::string text;
};

class Program : private TextSetListener {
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
    // The printer. Its jobs go to the front-end page by page as the pages
    // fill; the program keeps none of them once printed, unless asked to.
    Printer& printer() { return printer_; }
    // Keeping the finished jobs, for the checks of tests and the script
    // driver: on for a program made without a front-end, off for one made
    // with one (the windowed programs).
    void keepJobs(bool keep) { keepJobs_ = keep; }
    const std::vector<PrintJob>& printJobs() const { return jobs_; }
    // Tests: the next job the printer is given fails with `why`, as a
    // printer that cannot take it does.
    void failNextPrint(std::string why) { failNextPrint_ = std::move(why); }
    // Starts a program or a helper by its legacy path ("c:\Corvex8\kelvarin.exe"),
    // in a maximized or a normal window that takes the focus, without
    // waiting for it (logged "start Kelvarin maximized without waiting in .").
    // A start that fails throws core::RuntimeError (file: the program's name);
    // inside a handler the boundary shows it unless the caller catches it.
    void startProgram(const std::string& legacyPath, bool maximized = true);
    void startHelp(const std::string& commandLine);  // "hh index.htm": the page from the current folder
    void playSound(const std::string& name);          // a bare .WAV name from the current folder
    bool capsLock = false;
    void setCapsLock(bool on);  // the program switches Caps Lock (logged "caps on"/"caps off")
    // Fax (platform/fax.h): the back-end's fax device, none on the headless
    // and Qt back-ends (the modem list is empty, logged "fax no fax modem"),
    // or one installed here (the fake of tests and scripts; nullptr: none).
    Fax& fax() { return fax_; }
    void setFaxDevice(std::shared_ptr<FaxDevice> d) { fax_.setDevice(std::move(d)); }
    int faxModemCount() { return static_cast<int>(fax_.modemPorts().size()); }

    const std::vector<LogEntry>& log() const { return log_; }
    void addLog(const std::string& kind, const std::string& text);

    // The boundary around every handler: a failure inside shows its message
    // and the program goes on. Screens may use it for a step that reports
    // and goes on; the print job stays open when it is used inside a handler.
    void run(std::function<void()> handler);
    // Raises an event handler from code: inside a handler a failure passes
    // on to the caller; outside any handler it runs inside the boundary.
    void raiseEvent(const std::function<void()>& handler);
    // Reports a failure inside a report loop that goes on with its next step.
    void reportAndContinue(const std::string& text, const std::string& title = "File Status Query");
    // Runs one step of such a loop: when it fails with a core::RuntimeError,
    // shows `text` under `title` (the failure itself is logged as "error")
    // and returns false, and the loop goes on; the print job stays open.
    // Other failures pass on to the event's boundary.
    bool trapStep(const std::function<void()>& step, const std::string& text,
                  const std::string& title = "File Status Query");

    // A long step keeps its window alive: inside an event, at most every
    // 100 ms of real time, the back-end shows the forms as they stand and
    // repaints (Backend::breathe); other handlers do not run meanwhile.
    // Every text a handler sets in a box calls it, so a step's progress box
    // ("Processing Account", "Reading #") moves as the step runs.
    void breathe();
    static constexpr int kBreathMs = 100;

    // Virtual time: timers of loaded forms fire as time advances.
    long long now() const { return now_; }
    void advance(long long ms);

    // Events, as a person raises them.
    // Types into `c` (focused first), each character through KeyDown and
    // KeyPress as a person types: "\r" (or "\r\n", or "\n") is Enter, "\b"
    // Backspace, "\t" Tab. When a handler moves the focus, the following
    // characters go to the control that has it (of the front form, when a
    // handler brought another form to the front). Returns the number of
    // characters typed: fewer when no control was left to take the rest.
    std::size_t typeText(Control& c, const std::string& text);
    void pressKey(Control& c, int keyCode, int shift = 0);   // one key, into `c` (focused first)
    // Keys pressed one after another: the first into `c`, the others into
    // the control that has the focus then (as typeText). Returns the number pressed.
    std::size_t pressKeys(Control& c, const std::vector<std::pair<int, int>>& keys);  // {keyCode, shift}
    void click(Control& c);                                  // mouse press and release (left button)
    void mouseDown(Control& c);                              // a press alone (any button)
    void hover(Control& c);
    void leave(Control& c);
    void chooseTab(Control& c, int page);
    void selectRow(Control& c, int row);                    // a row picked with the mouse: select, MouseDown, Click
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
    void unloadForm(Form& f);
    void keystroke(Control& c, int keyCode, int shift, int ascii);
    void press(Control& c);
    void landKey(Control& c, int ascii);
    void defaultKeyAction(Control& c, int keyCode, int shift);
    void accessKey(Form& f, int keyCode);
    void moveFocus(Control& c, int step);
    bool pageKey(Control& c, int keyCode, int shift);
    Control* typingTarget(Form& origin, const Form* frontBefore) const;
    bool usable(const Control& c) const;
    void afterEvent();
    void textSet() override { breathe(); }

    ProgramId id_;
    std::shared_ptr<core::Session> session_;
    Backend* backend_;
    std::unique_ptr<Backend> ownBackend_;
    std::map<std::string, Entry, std::less<>> registry_;
    std::vector<Form*> zorder_;
    Printer printer_;
    std::vector<PrintJob> jobs_;
    bool keepJobs_ = false;
    // The job going to the front-end: its pages so far, what failed (the
    // front-end's answer comes at its end), and its pages when kept.
    std::size_t jobPages_ = 0;
    std::string jobFailure_;
    PrintJob keptJob_;
    std::string failNextPrint_;
    mutable std::vector<LogEntry> log_;
    Fax fax_{*this};
    long long now_ = 0;
    bool started_ = false;
    int depth_ = 0;
    std::chrono::steady_clock::time_point lastBreath_;
    std::set<std::string> recordNoticesShown_;
};

} // namespace plat
