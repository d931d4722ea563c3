/*
 * Shows the program's forms as Qt windows and turns Qt input back into program events. The two
 * directions meet in the event filter: an input event is looked up by its object in the routes,
 * becomes a call such as click or pressKey on the Program, and refreshAll later writes the state
 * of the forms into the widgets. The flags syncing, inRefresh, breathing and modal keep these
 * directions apart, so that a change made by code is not taken for input and no tick or quit comes
 * at a bad moment. Printing runs as beginJob, printPage for each page, then endJob, which reports
 * any failure.
 */
#include "platform/qt/qtbackend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QShortcutEvent>
#include <QStandardPaths>
#include <QTabBar>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/errors.h"
#include "core/files.h"
#include "platform/keys.h"
#include "platform/qt/qtbackend_impl.h"
#include "platform/qt/qtprint.h"
#include "platform/qt/qtwidgets.h"
#include "platform/qt/text1252.h"

namespace plat {

using namespace plat::qt;

namespace {

// The client area of a maximized window on a 1366 by 768 display, for
// pictures of launchers.
constexpr int kReviewWidth = 1366, kReviewHeight = 705;

// What a person does with keys and mouse to a control.
bool isInput(QEvent::Type t) {
    // The event filter returns this answer as it stands: true keeps the event from the widget,
    // while painting, layout and focus events fall to false and go through.
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

// Syncs all windows before it applies focus in any of them. The inRefresh flag stops a nested
// call, and syncing makes the event filter stand aside while the widgets are written; its old
// value is put back because a caller may already have set it.
void QtBackend::Impl::refreshAll() {
    if (inRefresh) return;
    inRefresh = true;
    bool was = syncing;
    syncing = true;
    for (auto& [f, win] : windows) sync(*win);
    for (auto& [f, win] : windows) applyFocus(*f, false);
    // The active form counts only while it still has a window; otherwise the program's front form
    // is taken. With neither, activatePending stays set for a later refresh.
    const Form* front = active && window(*active) ? active : (program ? program->frontForm() : nullptr);
    if (activatePending && front) {
        activatePending = false;
        applyFocus(*front, true);
    }
    syncing = was;
    inRefresh = false;
}

// The test is queued, so it runs from the event loop after the present handler has returned. The
// conditions are checked again there, since a form may have opened or the clock stopped meanwhile.
// Nothing quits while a message box is open; messageBox asks again when it closes.
void QtBackend::Impl::checkEnded() {
    if (!running || !program) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (running && program && program->ended() && modal == 0) QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

// Returning true keeps the event from the widget. A left press on an ordinary control is only
// remembered and drawn; the program hears of it at the release, because Program::click raises
// MouseDown itself and would otherwise raise it twice.
bool QtBackend::Impl::onMouse(QObject* obj, View& v, QMouseEvent* m) {
    Control* c = v.c;
    Program& p = c->form().program();
    auto* target = static_cast<QWidget*>(obj);
    if (!target->isEnabled()) return true;
    QEvent::Type t = m->type();
    bool left = m->button() == Qt::LeftButton;
    bool press = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick;
    bool release = t == QEvent::MouseButtonRelease;
    QPoint pos = m->position().toPoint();
    if (!press && !release) return false;  // moves: selections in text boxes

    const MouseButtonEvent button{target, t, left, press, release, pos};
    // Lists and tab strips are recognised by their inner viewport or bar, which receives the mouse
    // in place of the outer widget.
    if (v.list && obj == v.list->viewport()) return onListMouse(v, button);
    if (v.tabs && obj == v.tabs->bar()) return onTabStripMouse(v, button);
    if (v.kind == Kind::TextBox) return onTextBoxMouse(v, button);
    if (press) {
        if (left) {
            pressed = obj;
            if (v.button) v.button->setDown(true);
        } else {
            // Other buttons raise MouseDown at once, and their release does nothing.
            act([&] { p.mouseDown(*c); });
        }
        return true;
    }
    if (release && left) {
        // A release counts only on the object that took the press.
        if (pressed != obj) return true;
        pressed = nullptr;
        // The button is drawn up before the handler runs, since the handler may close the form and
        // formClosed clears its views.
        if (v.button) v.button->setDown(false);
        // Released inside, the press becomes a whole click; dragged off and released outside, it
        // leaves only a MouseDown.
        if (target->rect().contains(pos)) act([&] { p.click(*c); });
        else act([&] { p.mouseDown(*c); });
    }
    return true;
}

// True stops an event here, false hands it to the widget. The syncing test must come first, so
// that events caused by writing the widgets raise nothing in the program.
bool QtBackend::Impl::eventFilter(QObject* obj, QEvent* e) {
    if (syncing) return false;
    auto it = routes.constFind(obj);
    if (it == routes.constEnd()) return false;
    if (breathing) return isInput(e->type());
    View& v = **it;
    try {
        switch (e->type()) {
        case QEvent::KeyPress:
            return onKey(obj, v, static_cast<QKeyEvent*>(e));
        case QEvent::KeyRelease:
            // Releases are swallowed except that of the copy key in a text box, which Qt gets.
            return !(v.kind == Kind::TextBox && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return onMouse(obj, v, static_cast<QMouseEvent*>(e));
        case QEvent::Enter:
            // Only the control's main widget counts, so crossing into an inner part such as a
            // list's viewport does not raise a hover of its own.
            if (obj == v.w) {
                Control* c = v.c;
                act([&] { c->form().program().hover(*c); });
            }
            return false;
        case QEvent::Leave:
            if (obj == v.w) {
                Control* c = v.c;
                act([&] { c->form().program().leave(*c); });
            }
            return false;
        case QEvent::Shortcut: {
            // A caption's access key (Alt and a letter): pressed into the
            // focused control, so that the program finds whose key it is.
            if (v.tabs) return false;  // the tab bar chooses the page; currentChanged follows
            QKeySequence ks = static_cast<QShortcutEvent*>(e)->key();
            // An empty sequence or a key without a code gives 0, and the shortcut is then
            // swallowed.
            int code = ks.isEmpty() ? 0 : vbKeyCode(ks[0].key());
            if (code == 0) return true;
            Form& f = v.c->form();
            Control* into = f.focus() ? f.focus() : v.c;
            act([&] { f.program().pressKey(*into, code, key::AltMask); });
            return true;
        }
        case QEvent::InputMethod: {
            // Only committed text is typed; text still being composed is dropped.
            auto* im = static_cast<QInputMethodEvent*>(e);
            typeChars(v.c, im->commitString());
            return true;
        }
        case QEvent::Wheel:
            // Refused over the tab bar, where Qt would change the page; elsewhere the wheel goes
            // on to the widget and can scroll a list.
            return v.tabs != nullptr && obj == v.tabs->bar();
        default:
            return isInput(e->type());  // context menus and drops: refused
        }
    } catch (...) {
        // An exception must not travel through Qt's event loop, so it ends here and the event
        // counts as handled.
        return true;
    }
}

void QtBackend::Impl::message(const std::string& text, const std::string& title, QtBackend& self) {
    if (program) program->messageBox(text, title);
    else self.messageBox(text, title);
}

// --- QtBackend -------------------------------------------------------------------

QtBackend::QtBackend(QtOptions options) : d(std::make_unique<Impl>()) {
    d->opts = std::move(options);
    // Nobody answers a box in a scripted run, so autoOk is forced and messageBox returns at once.
    // setOptions keeps the same rule.
    if (d->opts.scripted) d->opts.autoOk = true;
}

// Each window is cut off from its views and form before it is deleted, so events sent during its
// destruction find no route to them.
QtBackend::~QtBackend() {
    stopClock();
    for (auto& [f, win] : d->windows) {
        for (auto& v : win->views) d->forget(*v);
        win->views.clear();
        win->byControl.clear();
        win->form = nullptr;
        delete win;
    }
    d->windows.clear();
}

const QtOptions& QtBackend::options() const { return d->opts; }
void QtBackend::setOptions(const QtOptions& o) {
    d->opts = o;
    if (d->opts.scripted) d->opts.autoOk = true;
}

// The program is kept as a plain pointer and not owned. Without this call, formShown or
// focusChanged takes it from the first form they are given.
void QtBackend::attach(Program& p) { d->program = &p; }

// May be called again after stopClock: the timer is made once, with Impl as its parent, and
// reused. A tick advances virtual time by the real time elapsed, not by a fixed 50 ms.
void QtBackend::startClock() {
    d->running = true;
    if (!d->clock) {
        d->clock = new QTimer(d.get());
        QObject::connect(d->clock, &QTimer::timeout, d.get(), [this] {
            Impl& i = *d;
            if (!i.program || i.modal > 0 || i.inRefresh || i.breathing) {
                // Restarting here makes virtual time stand still during a message box, a refresh
                // or a breath, instead of catching up afterwards.
                i.elapsed.restart();
                return;
            }
            // Time spent in a long handler is not made up in a burst.
            long long ms = std::min<long long>(i.elapsed.restart(), 500);
            // After a handler of 3000 ms the next tick advances 500; an ordinary one advances
            // about 50.
            if (ms > 0) i.act([&] { i.program->advance(ms); });
        });
    }
    d->elapsed.start();
    d->clock->start(50);
    // Covers a program that has already ended before the event loop starts.
    d->checkEnded();
}

void QtBackend::stopClock() {
    // A quit check still in the queue sees this and does nothing.
    d->running = false;
    if (d->clock) d->clock->stop();
}

// Builds the window the first time and restores it if minimized. Bringing it to the front is only
// requested through activatePending; the next refreshAll does it.
void QtBackend::formShown(Form& f) {
    if (!d->program) d->program = &f.program();
    FormWindow* win = d->window(f);
    bool was = d->syncing;
    d->syncing = true;
    if (!win) {
        win = new FormWindow(d.get(), f);
        d->windows[&f] = win;
        d->sync(*win);
        d->place(*win);
    } else if (win->isMinimized()) {
        win->showNormal();
    }
    d->syncing = was;
    d->active = &f;
    d->activatePending = true;
}

void QtBackend::formClosed(Form& f) {
    auto it = d->windows.find(&f);
    if (it == d->windows.end()) return;
    FormWindow* win = it->second;
    // Taken out of the map first, so that a refresh from here on no longer syncs this window.
    d->windows.erase(it);
    for (auto& v : win->views) d->forget(*v);
    win->views.clear();
    win->byControl.clear();
    win->form = nullptr;
    bool was = d->syncing;
    d->syncing = true;
    win->hide();
    d->syncing = was;
    // The close may come from an event of this very window, whose widgets are still in use up the
    // call stack; deletion therefore waits for the event loop.
    win->deleteLater();
    if (d->active == &f) d->active = nullptr;
    d->activatePending = true;
    d->checkEnded();
}

void QtBackend::refresh() { d->refreshAll(); }

void QtBackend::messageBox(const std::string& text, const std::string& title) {
    // Counts as OK pressed.
    if (d->opts.autoOk) return;
    QWidget* parent = nullptr;
    if (d->active)
        if (FormWindow* w = d->window(*d->active); w && w->isVisible()) parent = w;
    QMessageBox box(QMessageBox::Critical, fromCp1252(title), fromCp1252(text), QMessageBox::Ok, parent);
    // Keeps Qt from reading a text with angle brackets as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    // exec() runs its own event loop. While modal is above 0 the clock advances nothing, breathe()
    // returns at once and the program does not quit.
    ++d->modal;
    box.exec();
    --d->modal;
    // The time the box stood open is not charged to the program's timers.
    d->elapsed.restart();
    d->activatePending = true;
    d->refreshAll();
    d->checkEnded();
}

void QtBackend::beep() {
    if (!d->opts.scripted) QApplication::beep();
}

void QtBackend::beginJob(const PrintJobHeader& job) {
    // Drops a job left unfinished. In a scripted run no writer follows, so printPage does nothing
    // and endJob reports success.
    d->writer.reset();
    if (d->opts.scripted) return;
    d->writer = std::make_unique<qt::JobWriter>();
    const char* where = std::getenv("CORVEX8_PRINTER");
    d->toSystem = where && QString::fromLatin1(where).compare("system", Qt::CaseInsensitive) == 0;
    if (d->toSystem) {
        d->writer->beginSystem(job);
        return;
    }
    std::filesystem::path root = d->program ? d->program->session().root() : core::defaultDataRoot();
    QDir dir(QString::fromStdString(core::resolveName(root, "printouts").string()));
    QString name = jobFileName(job.title, QDateTime::currentDateTime());
    QString path = dir.filePath(name);
    // A file already there is kept: if "A.pdf" exists the job goes to "A (2).pdf", then "A
    // (3).pdf". Chopping 4 characters relies on the name ending in ".pdf".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(name.chopped(4) + QString(" (%1).pdf").arg(n));
    d->writing = path;
    d->writer->beginPdf(job, path);
}

void QtBackend::printPage(const PrintPage& page) {
    if (d->writer) d->writer->page(page);
}

std::string QtBackend::endJob() {
    if (!d->writer) return {};
    // Moved out first, so the job is over whether or not its end succeeds. An empty answer means
    // success.
    std::unique_ptr<qt::JobWriter> writer = std::move(d->writer);
    if (!writer->end())
        return (d->toSystem ? "The report could not be printed. " : "The report could not be saved: ") +
               writer->error().toStdString();
    // Set only for a PDF that was written; a failed or system job leaves the earlier path.
    if (!d->toSystem) d->lastSaved = d->writing.toStdString();
    return {};
}

void QtBackend::startProgram(const ProgramStart& start) {
    if (d->opts.scripted) return;
    static const char* const ours[] = {"Corvex8", "Corvex8I01", "Kelvarin"};
    if (std::find_if(std::begin(ours), std::end(ours), [&](const char* n) { return start.program == n; }) ==
        std::end(ours))
        return;  // helpers of the old system (fax set-up and clean-up) have no part here
    QString dir = d->opts.programDir.empty() ? QCoreApplication::applicationDirPath()
                                             : QString::fromStdString(d->opts.programDir);
    QString exe = QDir(dir).filePath(QString::fromStdString(start.program));
    // A start that fails is the caller's to report (the edition switch
    // writes its switch back and the running program goes on).
    if (!QFileInfo(exe).isExecutable())
        throw core::RuntimeError(core::ErrorKind::FileNotFound, start.program,
                                 "the program was not found in " + QDir::toNativeSeparators(dir).toStdString());
    QProcess proc;
    proc.setProgram(exe);
    proc.setArguments({});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The caller's data root wins, then that of the running session. If both are empty, the
    // variable is left as inherited.
    std::string root = !start.dataRoot.empty() ? start.dataRoot
                       : d->program          ? d->program->session().root().string()
                                             : std::string();
    if (!root.empty()) env.insert("CORVEX8_DATA", QString::fromStdString(root));
    env.insert("CORVEX8_CWD", QString::fromStdString(start.currentFolder));
    proc.setProcessEnvironment(env);
    proc.setWorkingDirectory(QString::fromStdString(start.currentFolder));
    // Detached, so the new program outlives both this local QProcess and the running program.
    if (!proc.startDetached())
        throw core::RuntimeError(core::ErrorKind::FileIo, start.program,
                                 "the program could not be started: " + proc.errorString().toStdString());
}

void QtBackend::openHelp(const std::string& pagePath) {
    if (d->opts.scripted) return;
    QString file = QString::fromStdString(pagePath);
    // Unlike startProgram, a failure here is shown as a message and not thrown.
    if (!QFileInfo(file).isFile()) {
        d->message("The help page " + QFileInfo(file).fileName().toStdString() + " was not found.", "Help Query", *this);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath())))
        d->message("No viewer could open the help page " + QFileInfo(file).fileName().toStdString() + ".", "Help Query", *this);
}

void QtBackend::playSound(const std::string& filePath) {
    if (d->opts.scripted) return;
    QString file = QString::fromStdString(filePath);
    if (!QFileInfo(file).isFile()) return;
    // The first player found gets the file and runs detached, so the program does not wait for the
    // sound. A missing file or player is passed over in silence.
    for (const char* player : {"paplay", "aplay"}) {
        QString exe = QStandardPaths::findExecutable(player);
        if (exe.isEmpty()) continue;
        QStringList args;
        if (QString(player) == "aplay") args << "-q";
        args << file;
        QProcess::startDetached(exe, args);
        return;
    }
}

void QtBackend::focusChanged(Control& c) {
    if (!d->program) d->program = &c.form().program();
    FormWindow* win = d->window(c.form());
    // A form may set its focus before it has a window; there is nothing to update yet.
    if (!win) return;
    if (d->active != &c.form()) {
        d->active = &c.form();
        if (!win->isActiveWindow()) d->activatePending = true;
    }
    bool was = d->syncing;
    // Keeps the focus move made here from coming back through the event filter.
    d->syncing = true;
    d->applyFocus(c.form(), false);
    d->syncing = was;
}

bool QtBackend::screenshot(Form& f, const std::string& pngPath) {
    FormWindow* win = d->window(f);
    if (!win) return false;
    d->refreshAll();
    // A fixed size makes the picture independent of the display it is taken on.
    if (f.maximized) {
        win->showNormal();
        win->setGeometry(0, 0, kReviewWidth, kReviewHeight);
    } else if (!win->isVisible()) {
        win->show();
    }
    settle();
    // Refreshed again once the resize has been handled, then settled so that the picture shows the
    // result.
    d->refreshAll();
    settle();
    QPixmap pic = win->grab();
    QString path = QString::fromStdString(pngPath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return !pic.isNull() && pic.save(path, "PNG");
}

bool QtBackend::renderJob(const PrintJob& job, const std::string& pdfPath, const std::string& pngPath) {
    bool ok = true;
    // An empty path skips that format. The write stands before "&& ok", so the PNG is still
    // attempted after the PDF has failed.
    if (!pdfPath.empty()) ok = writePdf(job, QString::fromStdString(pdfPath)) && ok;
    if (!pngPath.empty()) ok = writePng(job, QString::fromStdString(pngPath)) && ok;
    return ok;
}

void QtBackend::settle() {
    // Handling one event may post others, such as a layout followed by a repaint, hence several
    // rounds.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The window system's input waits in its queue until the step is over
// (as it does for a step that never lets the window breathe); input that
// reaches a control meanwhile anyway (posted by Qt itself) is refused.
void QtBackend::breathe() {
    Impl& i = *d;
    if (i.breathing || i.inRefresh || i.modal > 0) return;
    // Stays set while events are processed, so a clock tick delivered then advances nothing and no
    // timer handler runs inside the step.
    i.breathing = true;
    i.refreshAll();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    i.breathing = false;
}

QWidget* QtBackend::windowOf(const Form& f) const { return d->window(f); }

QWidget* QtBackend::widgetOf(const Control& c) const {
    FormWindow* win = d->window(c.form());
    // Null when the form has no window or the control no view in it.
    View* v = win ? win->view(&c) : nullptr;
    return v ? v->w : nullptr;
}

std::string QtBackend::lastSavedJob() const { return d->lastSaved; }

} // namespace plat
