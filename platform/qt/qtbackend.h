#pragma once
// The Qt back-end: shows every loaded form of a program as a window and
// every control as a widget, generically, and turns what a person does
// with keys and mouse into the program's own events.
//
// Placement: a control's Rect is in twips (15 to a pixel) from the top-left
// corner of the form's client area, also for a control whose `container`
// names a Frame, TabStrip or PictureBox: it is drawn on that container (and
// cut at its edges), at its place on the form. A TabStrip shows the
// controls of the page chosen. The client area grows to hold every control
// but pictures, shapes and lines, which are cut at the form's edge.
//
// Looks: a control's own colours (foreColour, backColour) and font name
// win; otherwise text on a coloured form is black or white, whichever reads.
// Labels, pictures, shapes and lines lie under the other controls. A
// picture is a file of that name (in the current folder, the data folder,
// its "pictures" folder or "pictures" beside the program) or else the
// program's own drawing of that name (qtpictures.h); a button without either shows its caption alone, and a
// picture button without caption shows its picture alone. A list row wider
// than its list is reached with the horizontal scroll bar.
//
// Events: the widgets never edit themselves. Key presses go through
// Program::pressKey (named keys, letters and digits, with the program's Caps
// Lock) or Program::typeText (other characters); Tab and Shift+Tab move the
// focus through the program's tab order; a left click is Program::click,
// a press of another button Program::mouseDown; list rows, tab pages and
// menu items go through selectRow, chooseTab and chooseMenu; hover through
// hover and leave. After each event every open form is redrawn from its
// controls (refresh()), and the keyboard focus follows the form's focus.
//
// Timers run on the Qt event loop once startClock() is called (QtFrontEnd::run
// does): the program's clock advances by the real time that passed.
#include <memory>
#include <string>

#include "platform/backend.h"

class QWidget;

namespace plat {

class Program;

struct QtOptions {
    // Message boxes are recorded in the program's log and answered OK at
    // once, without a window (offscreen tests; CORVEX8_AUTO_OK=1).
    bool autoOk = false;
    // A script drives the program (formscript --qt): besides autoOk, nothing
    // is started, opened, played or beeped, and print jobs are not saved;
    // they stay in the program's list for `render`.
    bool scripted = false;
    // Where the three programs are looked for; empty: beside the running one.
    std::string programDir;
};

class QtBackend : public Backend {
public:
    explicit QtBackend(QtOptions options = {});
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    const QtOptions& options() const;
    void setOptions(const QtOptions& o);
    // The program whose forms this back-end shows (also taken from the
    // first form shown).
    void attach(Program& p);
    // Program timers on the event loop: the clock advances every 50 ms by
    // the time that passed; the event loop quits when the program ends.
    void startClock();
    void stopClock();

    void formShown(Form& f) override;
    void formClosed(Form& f) override;
    void refresh() override;
    void messageBox(const std::string& text, const std::string& title) override;
    void beep() override;
    // Each job goes to a PDF file in "printouts" of the data root (or to
    // the system's printer when CORVEX8_PRINTER is "system"), drawn page
    // by page as the pages come.
    void beginJob(const PrintJobHeader& job) override;
    void printPage(const PrintPage& page) override;
    std::string endJob() override;
    void startProgram(const ProgramStart& start) override;
    void openHelp(const std::string& pagePath) override;
    void playSound(const std::string& filePath) override;
    void focusChanged(Control& c) override;
    bool screenshot(Form& f, const std::string& pngPath) override;
    bool renderJob(const PrintJob& job, const std::string& pdfPath, const std::string& pngPath) override;
    void settle() override;
    void breathe() override;

    // The window of a loaded form and the widget of a control (nullptr when
    // none); widgets are named by the control's id ("Text1", "Option1(2)").
    QWidget* windowOf(const Form& f) const;
    QWidget* widgetOf(const Control& c) const;
    // The file the last print job was saved to ("" when none).
    std::string lastSavedJob() const;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace plat
