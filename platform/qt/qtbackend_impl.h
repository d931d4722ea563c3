#pragma once
// Inside the Qt back-end (qtbackend.h), for its own .cpp files only: the
// window of a form, the widget of each control, and the back-end's state.
//   qtbackend.cpp  the QtBackend's services, act, refreshAll, the event filter
//   qtforms.cpp    form windows; views made, dropped, placed, coloured; focus
//   qtboxes.cpp    text boxes and the keyboard
//   qtlists.cpp    lists
//   qtbuttons.cpp  buttons, ribbons, check and option buttons, pictures, captions
//   qtmenus.cpp    menu bars and the pages of tab strips
#include <QColor>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/program.h"
#include "platform/qt/qtbackend.h"
#include "platform/qt/qtprint.h"

class QAbstractButton;
class QCloseEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;
class QMouseEvent;
class QPlainTextEdit;
class QScrollArea;

namespace plat {

namespace qt {
class Painted;
class RowsModel;
class TabStrip;
struct DrawnPicture;

// The program's key code of a Qt key (0: a key the program has no code for).
int vbKeyCode(int k);
} // namespace qt

class FormWindow;

// One control on screen: its widget and what the widget shows now.
struct View {
    Control* c = nullptr;
    Kind kind{};
    std::string id;
    FormWindow* win = nullptr;
    QWidget* w = nullptr;            // the control's widget (none for timers)
    QWidget* focusTarget = nullptr;  // takes the keyboard focus
    QLabel* label = nullptr;
    QLineEdit* line = nullptr;
    QPlainTextEdit* edit = nullptr;
    QListView* list = nullptr;
    qt::RowsModel* rows = nullptr;   // the list's model: its control's rows, read where they are
    QAbstractButton* button = nullptr;
    QGroupBox* group = nullptr;
    qt::TabStrip* tabs = nullptr;
    qt::Painted* painted = nullptr;
    std::vector<QObject*> routed;  // objects whose events come to the back-end

    // Shown now.
    bool fresh = true;
    QString text;
    // The rows a list shows: the control's count of changes to them when
    // last looked at, and their count and a digest of their text then (to
    // tell a change from a use that could have changed them); invalid after
    // a font change, when the rows' widths change.
    unsigned rowChanges = 0;
    std::size_t rowCount = 0;
    std::uint64_t rowDigest = 0;
    bool rowsValid = false;
    int listIndex = -2;
    double fontSize = -1;
    bool bold = false, mono = false;
    std::string fontName;
    std::string tooltip;
    std::vector<std::string> tabCaptions;
    int tab = -1;
    QColor ink, paper;          // text and background colours applied (invalid: the style's)
    std::string picture;
    QPixmap pixmap;             // from a file
    const qt::DrawnPicture* art = nullptr;  // drawn by the program when no file is found
    QSize artSize;              // frame size and frames the drawing was made for
    int artFrames = 0;
    bool flat = false;          // a picture button without caption: the picture alone
    int frame = 0;
    QTimer* blink = nullptr;
    bool blinkOn = true;
    QTimer* animation = nullptr;

    ~View() {
        delete blink;
        delete animation;
    }
};

class FormWindow : public QMainWindow {
public:
    FormWindow(QtBackend::Impl* impl, Form& f);

    QtBackend::Impl* impl;
    Form* form;
    QScrollArea* scroll;
    QWidget* canvas;
    std::vector<std::unique_ptr<View>> views;
    std::unordered_map<const Control*, View*> byControl;
    std::string menuSignature = "?";
    QSize designed;
    int backColour = -2;
    bool restack = true;  // a control came or changed its container: lightweight ones go under again

    View* view(const Control* c) const {
        auto it = byControl.find(c);
        return it == byControl.end() ? nullptr : it->second;
    }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
};

// A mouse button pressed or let go on a control's widget, as onMouse hands
// it to the part of a list, a tab strip or a text box.
struct MouseButtonEvent {
    QWidget* target;  // the widget (or its viewport) the event came to
    QEvent::Type t;
    bool left, press, release;
    QPoint pos;  // in that widget
};

struct QtBackend::Impl : public QObject {
    QtOptions opts;
    Program* program = nullptr;
    std::map<const Form*, FormWindow*> windows;
    QHash<QObject*, View*> routes;
    bool syncing = false;
    bool inRefresh = false;
    // In QtBackend::breathe, in the middle of a step: the window repaints,
    // and input or a close that reaches the back-end is refused.
    bool breathing = false;
    int modal = 0;
    const Form* active = nullptr;
    bool activatePending = false;
    QObject* pressed = nullptr;
    QTimer* clock = nullptr;
    QElapsedTimer elapsed;
    bool running = false;
    std::string lastSaved;
    // The print job being drawn (none when scripted) and its file.
    std::unique_ptr<qt::JobWriter> writer;
    bool toSystem = false;
    QString writing;

    // --- windows and views (qtforms.cpp) ------------------------------------

    FormWindow* window(const Form& f) const;
    void route(View& v, QObject* o);
    void forget(View& v);
    View* createView(FormWindow& win, Control& c);
    void dropView(FormWindow& win, View& v);
    View* holder(FormWindow& win, View& v);
    QColor ground(FormWindow& win, const Control& c);
    void applyColours(FormWindow& win, View& v);
    void updateView(FormWindow& win, View& v);
    QSize designSize(const Form& f);
    void sync(FormWindow& win);
    QSize windowSize(FormWindow& win);
    void place(FormWindow& win);
    void applyFocus(const Form& f, bool activate);
    void closeRequested(Form* f);
    void windowActivated(Form* f);

    // --- text boxes and keys (qtboxes.cpp) -----------------------------------

    void createTextBox(View& v, QWidget* parent);
    void updateTextBox(View& v);
    void typeChars(Control* c, const QString& t);
    void afterKey(QObject* obj, Control* c, int code);
    bool onKey(QObject* obj, View& v, QKeyEvent* k);
    bool onTextBoxMouse(View& v, const MouseButtonEvent& m);

    // --- lists (qtlists.cpp) -------------------------------------------------

    void createList(View& v, QWidget* parent);
    void updateList(View& v);
    void pageList(View& v, int code);
    bool onListMouse(View& v, const MouseButtonEvent& m);

    // --- buttons, ribbons, pictures and captions (qtbuttons.cpp) -------------

    void createButton(View& v, QWidget* parent);
    void updateButton(View& v);
    QString findPicture(const std::string& name);
    QString captionShown(View& v);
    void updatePicture(View& v);
    void updateFlat(View& v);
    QSize pictureRoom(const View& v);
    void drawArt(View& v);
    void showPicture(View& v);
    void updateBlink(View& v);
    void setText(View& v, const QString& t);

    // --- menus and pages (qtmenus.cpp) ---------------------------------------

    static std::string menuKey(const std::vector<MenuItem>& items);
    void addMenuItems(FormWindow& win, QWidget* into, const std::vector<MenuItem>& items,
                      const std::vector<std::string>& path);
    void updateMenuBar(FormWindow& win);
    void createTabStrip(View& v, QWidget* parent);
    void updateTabStrip(View& v);
    bool onTabStripMouse(View& v, const MouseButtonEvent& m);

    // --- the program's events (qtbackend.cpp) --------------------------------

    template <class F>
    void act(F&& f) {
        if (breathing) return;  // a step is running: no other handler
        try {
            f();
        } catch (const std::exception& e) {
            if (program) program->addLog("error", e.what());
        } catch (...) {
        }
        refreshAll();
        checkEnded();
    }

    void refreshAll();
    void checkEnded();
    bool onMouse(QObject* obj, View& v, QMouseEvent* m);
    bool eventFilter(QObject* obj, QEvent* e) override;
    void message(const std::string& text, const std::string& title, QtBackend& self);
};

} // namespace plat
