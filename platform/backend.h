#pragma once
// What a front-end does with the program's forms and services. The
// headless back-end (the default) shows nothing and answers every message
// box with OK; the Qt back-end shows windows.
#include <string>

namespace plat {

class Form;
class Control;
class FaxDevice;
struct PrintJobHeader;
struct PrintPage;
struct PrintJob;

struct ProgramStart {
    std::string program;  // "Corvex8", "Corvex8I01", "Kelvarin", or a helper's file name
    std::string currentFolder;
    std::string dataRoot;  // the running program's data root, passed on
    bool maximized = true;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual void formShown(Form&) {}    // loaded or brought to the front
    virtual void formClosed(Form&) {}
    virtual void refresh() {}           // after each event: show what handlers changed
    virtual void messageBox(const std::string& /*text*/, const std::string& /*title*/) {}  // modal, OK
    virtual void beep() {}
    // A print job, handed on as its pages fill: beginJob with its title and
    // sheet, printPage for each page in order, then endJob, which returns
    // what failed ("The report could not be saved: ..."), empty when the
    // printer took the job. The front-end keeps no page it was handed.
    virtual void beginJob(const PrintJobHeader&) {}
    virtual void printPage(const PrintPage&) {}
    virtual std::string endJob() { return {}; }
    // A program that cannot be started (not found, or the start fails)
    // throws core::RuntimeError naming the program (FileNotFound or FileIo).
    virtual void startProgram(const ProgramStart&) {}
    virtual void openHelp(const std::string& /*pagePath*/) {}
    virtual void playSound(const std::string& /*filePath*/) {}
    // The machine's fax device; none on these back-ends (platform/fax.h).
    virtual FaxDevice* faxDevice() { return nullptr; }
    virtual void focusChanged(Control&) {}
    // Review aids (Qt only): a picture of a form, a print job as PDF and PNG.
    virtual bool screenshot(Form&, const std::string& /*pngPath*/) { return false; }
    virtual bool renderJob(const PrintJob&, const std::string& /*pdfPath*/, const std::string& /*pngPath*/) {
        return false;
    }
    // Lets the front-end show pending changes (Qt runs its event loop a while).
    virtual void settle() {}
    // In the middle of a long step (Program::breathe): shows the forms as
    // they stand and lets the window repaint, without running any other
    // handler; input waits until the step is over.
    virtual void breathe() {}
};

} // namespace plat
