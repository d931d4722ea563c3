#include "platform/qt/qtbackend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QStandardPaths>
#include <QTabBar>
#include <QTextBlock>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "core/errors.h"
#include "core/files.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/qt/qtpictures.h"
#include "platform/qt/qtprint.h"
#include "platform/qt/qtwidgets.h"
#include "platform/qt/text1252.h"

namespace plat {

using namespace plat::qt;

namespace {

constexpr double kTwipsPerPixel = 15.0;
// The client area of a maximized window on a 1366 by 768 display, for
// pictures of launchers.
constexpr int kReviewWidth = 1366, kReviewHeight = 705;

int px(int twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
int fontPixels(double points) { return std::max(6, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

// A digest of a list's rows, to tell whether they changed since shown.
std::uint64_t digestOf(const std::vector<std::string>& rows) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const std::string& row : rows) {
        h = (h ^ std::hash<std::string>{}(row)) * 0x100000001B3ull;
        h ^= row.size();
    }
    return h;
}

// A caption as a label shows it: "&&" is "&", a single "&" marks an access key.
QString withoutAccessKeys(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&') out += s[++i];
            continue;
        }
        out += s[i];
    }
    return out;
}

// What a text box shows: a single-line box its text; a multi-line box the
// rows of Control::displayLines() (CR LF ends a row; wrapColumns wraps).
// `at[i]` is the place on screen of the caret before character i of the text.
struct Layout {
    QString text;
    std::vector<int> at;
    int textIndex(int shown) const {  // the caret in the text for a place on screen
        for (std::size_t i = 0; i < at.size(); ++i)
            if (at[i] >= shown) return static_cast<int>(i);
        return static_cast<int>(at.size()) - 1;
    }
};

Layout layoutOf(const Control& c) {
    Layout l;
    const std::string& t = c.text;
    l.at.assign(t.size() + 1, 0);
    if (!c.multiLine) {
        l.text = fromCp1252(t);
        for (std::size_t i = 0; i <= t.size(); ++i) l.at[i] = static_cast<int>(i);
        return l;
    }
    std::string shown;
    std::size_t pos = 0;
    std::vector<std::string> rows = c.displayLines();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) {
            if (pos + 1 < t.size() && t[pos] == '\r' && t[pos + 1] == '\n') {
                l.at[pos] = l.at[pos + 1] = static_cast<int>(shown.size());
                pos += 2;
            } else if (pos < t.size() && t[pos] == '\n') {
                l.at[pos++] = static_cast<int>(shown.size());
            }
            shown += '\n';
        }
        for (std::size_t k = 0; k < rows[r].size() && pos < t.size(); ++k) {
            l.at[pos++] = static_cast<int>(shown.size());
            shown += rows[r][k];
        }
    }
    for (; pos <= t.size(); ++pos) l.at[pos] = static_cast<int>(shown.size());
    l.text = fromCp1252(shown);
    return l;
}

int vbKeyCode(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return key::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Enter;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Backspace: return key::Backspace;
    case Qt::Key_Space: return key::Space;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return key::Tab;
    case Qt::Key_PageUp: return key::PageUp;
    case Qt::Key_PageDown: return key::PageDown;
    case Qt::Key_End: return key::End;
    case Qt::Key_Home: return key::Home;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return key::Delete;
    case Qt::Key_Shift: return key::Shift;
    case Qt::Key_Control: return key::Control;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: return 0;
    }
}

bool isContainerKind(Kind k) { return k == Kind::Frame || k == Kind::TabStrip || k == Kind::PictureBox; }

} // namespace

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
    QListWidget* list = nullptr;
    QAbstractButton* button = nullptr;
    QGroupBox* group = nullptr;
    TabStrip* tabs = nullptr;
    Painted* painted = nullptr;
    std::vector<QObject*> routed;  // objects whose events come to the back-end

    // Shown now.
    bool fresh = true;
    QString text;
    // The rows a list shows: their count and a digest of their text (a
    // list of thousands of rows is not kept twice); invalid after a font
    // change, when the rows' widths change.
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
    const DrawnPicture* art = nullptr;  // drawn by the program when no file is found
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

struct QtBackend::Impl : public QObject {
    QtOptions opts;
    Program* program = nullptr;
    std::map<const Form*, FormWindow*> windows;
    QHash<QObject*, View*> routes;
    bool syncing = false;
    bool inRefresh = false;
    int modal = 0;
    const Form* active = nullptr;
    bool activatePending = false;
    QObject* pressed = nullptr;
    QTimer* clock = nullptr;
    QElapsedTimer elapsed;
    bool running = false;
    std::string lastSaved;

    // --- windows and views ------------------------------------------------

    FormWindow* window(const Form& f) const {
        auto it = windows.find(&f);
        return it == windows.end() ? nullptr : it->second;
    }

    void route(View& v, QObject* o) {
        o->installEventFilter(this);
        routes.insert(o, &v);
        v.routed.push_back(o);
    }

    void forget(View& v) {
        for (QObject* o : v.routed) routes.remove(o);
        v.routed.clear();
        if (pressed && !routes.contains(pressed)) pressed = nullptr;
    }

    View* createView(FormWindow& win, Control& c) {
        auto v = std::make_unique<View>();
        v->c = &c;
        v->kind = c.kind();
        v->id = c.id();
        v->win = &win;
        QWidget* parent = win.canvas;
        switch (c.kind()) {
        case Kind::Label: {
            v->label = new QLabel(parent);
            v->label->setTextFormat(Qt::PlainText);
            v->label->setWordWrap(true);
            v->label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            v->w = v->label;
            break;
        }
        case Kind::TextBox:
            if (c.multiLine) {
                v->edit = new QPlainTextEdit(parent);
                v->edit->setUndoRedoEnabled(false);
                v->edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                // A box one line high has no room for a scroll bar.
                v->edit->setVerticalScrollBarPolicy(c.rect.height < 480 ? Qt::ScrollBarAlwaysOff
                                                                         : Qt::ScrollBarAsNeeded);
                v->edit->setContextMenuPolicy(Qt::NoContextMenu);
                v->edit->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
                v->edit->setAcceptDrops(false);
                v->edit->viewport()->setAcceptDrops(false);
                v->edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                v->edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                v->w = v->edit;
                route(*v, v->edit->viewport());
            } else {
                v->line = new QLineEdit(parent);
                v->line->setContextMenuPolicy(Qt::NoContextMenu);
                v->line->setAcceptDrops(false);
                v->line->setDragEnabled(false);
                v->w = v->line;
            }
            v->w->setAttribute(Qt::WA_InputMethodEnabled, false);
            v->focusTarget = v->w;
            break;
        case Kind::ListBox:
            v->list = new QListWidget(parent);
            v->list->setSelectionMode(QAbstractItemView::SingleSelection);
            v->list->setEditTriggers(QAbstractItemView::NoEditTriggers);
            // A row wider than the list is reached by the horizontal scroll bar.
            v->list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            v->list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
            v->list->setUniformItemSizes(true);
            v->list->setTextElideMode(Qt::ElideNone);
            v->list->setContextMenuPolicy(Qt::NoContextMenu);
            v->list->setDragEnabled(false);
            v->list->setAcceptDrops(false);
            v->w = v->focusTarget = v->list;
            route(*v, v->list->viewport());
            break;
        case Kind::CheckBox:
        case Kind::Check3D: {
            auto* b = new QCheckBox(parent);
            b->setTristate(true);
            v->button = b;
            v->w = v->focusTarget = b;
            break;
        }
        case Kind::OptionButton: {
            auto* b = new QRadioButton(parent);
            b->setAutoExclusive(false);
            v->button = b;
            v->w = v->focusTarget = b;
            break;
        }
        case Kind::CommandButton:
        case Kind::Button3D:
        case Kind::PageButton:
        case Kind::Ribbon: {
            auto* b = new QPushButton(parent);
            b->setAutoDefault(false);
            b->setDefault(false);
            b->setCheckable(c.kind() == Kind::Ribbon);
            v->button = b;
            v->w = v->focusTarget = b;
            break;
        }
        case Kind::Frame:
            v->group = new QGroupBox(parent);
            v->w = v->group;
            break;
        case Kind::TabStrip:
            v->tabs = new TabStrip(parent);
            v->w = v->tabs;
            v->focusTarget = v->tabs->bar();
            route(*v, v->tabs->bar());
            connect(v->tabs->bar(), &QTabBar::currentChanged, this, [this, bar = v->tabs->bar()](int i) {
                if (syncing || i < 0) return;
                View* tv = routes.value(bar);
                if (!tv) return;
                Control* ctl = tv->c;
                if (ctl->tab == i) return;
                act([&] {
                    ctl->form().setFocus(ctl);
                    ctl->form().program().chooseTab(*ctl, i);
                });
            });
            break;
        case Kind::Lamp:
            v->painted = new Painted(Painted::Mode::Lamp, parent);
            break;
        case Kind::Shape:
            v->painted = new Painted(Painted::Mode::Shape, parent);
            break;
        case Kind::Line:
            v->painted = new Painted(Painted::Mode::Line, parent);
            break;
        case Kind::Image:
        case Kind::PictureBox:
            v->painted = new Painted(Painted::Mode::Picture, parent);
            v->painted->border = c.kind() == Kind::PictureBox;
            break;
        case Kind::Balloon:
            v->painted = new Painted(Painted::Mode::Balloon, parent);
            break;
        case Kind::Timer:
            break;
        }
        if (v->painted) v->w = v->painted;
        if (v->w) {
            v->w->setObjectName(QString::fromStdString(c.id()));
            v->w->setFocusPolicy(Qt::NoFocus);
            for (QWidget* child : v->w->findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
            route(*v, v->w);
            v->w->hide();
        }
        View* raw = v.get();
        win.restack = true;
        win.byControl[&c] = raw;
        win.views.push_back(std::move(v));
        return raw;
    }

    void dropView(FormWindow& win, View& v) {
        forget(v);
        if (v.w) {
            // Controls that sat on it stay on the form.
            for (auto& other : win.views)
                if (other.get() != &v && other->w && other->w->parentWidget() == v.w) other->w->setParent(win.canvas);
            v.w->hide();
            v.w->deleteLater();
        }
    }

    // The container a control sits on (nullptr: the form itself).
    View* holder(FormWindow& win, View& v) {
        const Control& c = *v.c;
        if (c.container.empty()) return nullptr;
        Control* k = win.form->find(c.container);
        if (!k || k == &c || !isContainerKind(k->kind())) return nullptr;
        View* kv = win.view(k);
        if (!kv || !kv->w || (v.w && v.w->isAncestorOf(kv->w))) return nullptr;
        return kv;
    }

    // The colour under a control's text: its form's, unless it sits on a tab strip.
    QColor ground(FormWindow& win, const Control& c) {
        const Control* k = &c;
        for (int depth = 0; depth < 8 && !k->container.empty(); ++depth) {
            Control* up = win.form->find(k->container);
            if (!up || up == k) break;
            if (up->kind() == Kind::TabStrip || up->kind() == Kind::PictureBox) return {};
            k = up;
        }
        return vbColour(win.form->backColour);
    }

    // The text and background colours of a control: its own where it has
    // them; otherwise text on the form's colour is black or white, whichever
    // reads, and the rest keeps the style's look.
    void applyColours(FormWindow& win, View& v) {
        const Control& c = *v.c;
        QWidget* w = v.w;
        if (!w || v.painted || v.tabs) return;
        bool onGround = v.label || v.group ||
                        (v.button && (c.kind() == Kind::CheckBox || c.kind() == Kind::Check3D ||
                                      c.kind() == Kind::OptionButton));
        QColor paper = vbColour(c.backColour);
        QColor ink = vbColour(c.foreColour);
        if (!ink.isValid() && onGround) {
            QColor g = paper.isValid() ? paper : ground(win, c);
            if (g.isValid()) ink = readableOn(g);
        }
        if (!v.fresh && ink == v.ink && paper == v.paper) return;
        v.ink = ink;
        v.paper = paper;
        QPalette::ColorRole text = QPalette::WindowText, back = QPalette::Window;
        if (v.line || v.edit || v.list) {
            text = QPalette::Text;
            back = QPalette::Base;
        } else if (v.button && !onGround) {
            text = QPalette::ButtonText;
            back = QPalette::Button;
        }
        QPalette pal = QApplication::palette(w);
        if (ink.isValid())
            for (auto group : {QPalette::Active, QPalette::Inactive}) pal.setColor(group, text, ink);
        if (paper.isValid())
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) pal.setColor(group, back, paper);
        if (back == QPalette::Base && paper.isValid() && readableOn(paper) == QColor(Qt::white)) {
            // A dark box or list gets dark scroll bars.
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                pal.setColor(group, QPalette::Window, QColor(34, 34, 38));
                pal.setColor(group, QPalette::Button, QColor(78, 78, 86));
                pal.setColor(group, QPalette::ButtonText, QColor(220, 220, 225));
                pal.setColor(group, QPalette::WindowText, QColor(220, 220, 225));
            }
        }
        w->setPalette(pal);
        // A label, frame or check box with a colour of its own fills its place.
        if (back == QPalette::Window) w->setAutoFillBackground(paper.isValid());
    }

    QString findPicture(const std::string& name) {
        if (name.empty()) return {};
        std::vector<QString> names{QString::fromStdString(name)};
        if (QFileInfo(names[0]).suffix().isEmpty())
            for (const char* ext : {".bmp", ".png", ".jpg", ".gif", ".ico"}) names.push_back(names[0] + ext);
        std::vector<std::filesystem::path> dirs;
        if (program) {
            dirs.push_back(program->session().currentFolder());
            dirs.push_back(program->session().root());
            dirs.push_back(core::resolveName(program->session().root(), "pictures"));
        }
        dirs.push_back(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "pictures");
        for (const QString& n : names) {
            if (QFileInfo(n).isAbsolute()) {
                if (QFileInfo::exists(n)) return n;
                continue;
            }
            for (const auto& d : dirs) {
                auto p = core::resolvePath(d, n.toStdString());
                if (core::fileExists(p)) return QString::fromStdString(p.string());
            }
        }
        return {};
    }

    QString captionShown(View& v) {
        if (v.c->marqueeStyle == 3 && !v.blinkOn) return {};
        return fromCp1252(v.c->caption);
    }

    void updatePicture(View& v) {
        const Control& c = *v.c;
        if (c.picture != v.picture) {
            v.picture = c.picture;
            QString file = findPicture(c.picture);
            v.pixmap = file.isEmpty() ? QPixmap() : QPixmap(file);
            v.art = v.pixmap.isNull() && !c.picture.empty() ? drawnPicture(QString::fromStdString(c.picture)) : nullptr;
            v.artFrames = 0;
            v.frame = 0;
        }
        if (v.button) updateFlat(v);
        bool animate = c.pictureAnimationEnabled && c.pictureFrames > 1 && (!v.pixmap.isNull() || v.art);
        if (animate) {
            if (!v.animation) {
                v.animation = new QTimer;
                View* vp = &v;
                connect(v.animation, &QTimer::timeout, this, [this, vp] {
                    ++vp->frame;
                    showPicture(*vp);
                });
            }
            int delay = std::max(30, c.pictureAnimationDelay > 0 ? c.pictureAnimationDelay : 100);
            if (!v.animation->isActive() || v.animation->interval() != delay) v.animation->start(delay);
        } else if (v.animation) {
            v.animation->stop();
        }
        showPicture(v);
    }

    // A picture button without a caption shows its picture alone, on what
    // lies under it; with a caption, the picture stands beside the caption.
    void updateFlat(View& v) {
        bool flat = v.c->caption.empty() && (!v.pixmap.isNull() || v.art);
        if (flat == v.flat && !v.fresh) return;
        v.flat = flat;
        auto* b = qobject_cast<QPushButton*>(v.button);
        if (!b) return;
        b->setFlat(flat);
        b->setStyleSheet(flat ? QStringLiteral("QPushButton { border: none; background: transparent; padding: 0; }")
                              : QString());
    }

    // The room a picture has on its control, in pixels.
    QSize pictureRoom(const View& v) {
        if (v.painted) {
            int b = v.painted->border ? 2 : 0;
            return v.painted->size() - QSize(2 * b, 2 * b);
        }
        if (!v.button) return {};
        if (v.flat) return v.button->size();
        // Beside a caption: a square icon as tall as the button allows.
        int side = std::clamp(v.button->height() - 12, 8, 32);
        return QSize(side, side);
    }

    // The drawn picture made for the room it has and the frames asked for.
    void drawArt(View& v) {
        if (!v.art) return;
        int frames = std::max(1, v.c->pictureFrames);
        QSize room = pictureRoom(v);
        if (room.width() <= 0 || room.height() <= 0) return;
        if (v.artFrames == frames && v.artSize == room) return;
        v.artFrames = frames;
        v.artSize = room;
        v.pixmap = drawStrip(*v.art, room, frames);
    }

    void showPicture(View& v) {
        const Control& c = *v.c;
        int frames = std::max(1, c.pictureFrames);
        drawArt(v);
        if (v.painted && v.painted->mode == Painted::Mode::Picture) {
            if (v.painted->pixmap.cacheKey() != v.pixmap.cacheKey() || v.painted->frame != v.frame ||
                v.painted->frames != frames) {
                v.painted->pixmap = v.pixmap;
                v.painted->frames = frames;
                v.painted->frame = v.frame;
                v.painted->update();
            }
        } else if (v.button) {
            if (v.pixmap.isNull()) {
                if (!v.button->icon().isNull()) v.button->setIcon(QIcon());
            } else {
                QPixmap pic = stripFrame(v.pixmap, frames, v.frame);
                v.button->setIcon(QIcon(pic));
                QSize room = v.flat ? v.button->size() : v.button->size() - QSize(8, 8);
                QSize s = pic.size();
                if (s.width() > room.width() || s.height() > room.height()) s.scale(room, Qt::KeepAspectRatio);
                v.button->setIconSize(s);
            }
        }
    }

    void updateBlink(View& v) {
        if (v.c->marqueeStyle == 3) {
            if (!v.blink) {
                v.blink = new QTimer;
                View* vp = &v;
                connect(v.blink, &QTimer::timeout, this, [this, vp] {
                    vp->blinkOn = !vp->blinkOn;
                    bool was = syncing;
                    syncing = true;
                    updateView(*vp->win, *vp);
                    syncing = was;
                });
            }
            if (!v.blink->isActive()) v.blink->start(450);
        } else {
            if (v.blink) v.blink->stop();
            v.blinkOn = true;
        }
    }

    void setText(View& v, const QString& t) {
        if (!v.fresh && t == v.text) return;
        v.text = t;
        if (v.label) v.label->setText(withoutAccessKeys(t));
        else if (v.button) v.button->setText(t);
        else if (v.group) v.group->setTitle(t);
        else if (v.painted) {
            v.painted->text = withoutAccessKeys(t);
            v.painted->update();
        }
    }

    // The caret and the selection a text box's widget shows: the box's own
    // (Control::caret, selectionStart) while it has the form's focus; a box
    // without the focus shows its caret alone (the start of a text selected
    // whole), as the widget loses its selection with the focus.
    static std::pair<int, int> widgetSelection(const View& v) {  // anchor, caret
        if (v.line) {
            int at = v.line->cursorPosition();
            if (!v.line->hasSelectedText()) return {at, at};
            int from = v.line->selectionStart(), to = v.line->selectionEnd();
            return {at == from ? to : from, at};
        }
        QTextCursor cur = v.edit->textCursor();
        return {cur.anchor(), cur.position()};
    }

    void showSelection(View& v, const Layout& l) {
        const Control& c = *v.c;
        const int caret = c.caret(), from = c.selectionStart(), length = c.selectionLength();
        int anchor = length == 0 ? caret : (caret == from ? from + length : from);
        int at = caret;
        if (c.form().focus() != &c) at = anchor = length == 0 ? caret : from;
        const int shownAnchor = l.at[static_cast<std::size_t>(anchor)], shownAt = l.at[static_cast<std::size_t>(at)];
        if (widgetSelection(v) == std::pair(shownAnchor, shownAt)) return;
        if (v.line) {
            if (shownAnchor == shownAt) v.line->setCursorPosition(shownAt);
            else v.line->setSelection(shownAnchor, shownAt - shownAnchor);
        } else {
            const int end = static_cast<int>(l.text.size());
            QTextCursor cur = v.edit->textCursor();
            cur.setPosition(std::min(shownAnchor, end));
            cur.setPosition(std::min(shownAt, end), QTextCursor::KeepAnchor);
            v.edit->setTextCursor(cur);
        }
    }

    // What a click or a drag of the mouse left in a text box's widget: the
    // box's caret and selection.
    static void takeSelection(View& v) {
        Layout l = layoutOf(*v.c);
        auto [anchor, at] = widgetSelection(v);
        v.c->setSelection(l.textIndex(anchor), l.textIndex(at));
    }

    void updateView(FormWindow& win, View& v) {
        if (!v.w) return;
        Control& c = *v.c;
        QWidget* w = v.w;

        View* on = holder(win, v);
        QWidget* parent = on ? on->w : win.canvas;
        if (w->parentWidget() != parent) {
            w->setParent(parent);
            win.restack = true;
        }

        // Place: places are in the form's twips, also on a container.
        int ox = on ? on->c->rect.left : 0, oy = on ? on->c->rect.top : 0;
        QRect r;
        if (c.kind() == Kind::Line) {
            int x1 = px(c.rect.left - ox), y1 = px(c.rect.top - oy);
            int x2 = px(c.rect.left - ox + c.rect.width), y2 = px(c.rect.top - oy + c.rect.height);
            r = QRect(std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::abs(x2 - x1) + 3, std::abs(y2 - y1) + 3);
            v.painted->from = QPointF(x1 - r.x() + 0.5, y1 - r.y() + 0.5);
            v.painted->to = QPointF(x2 - r.x() + 0.5, y2 - r.y() + 0.5);
        } else {
            r = QRect(px(c.rect.left - ox), px(c.rect.top - oy), std::max(1, px(c.rect.width)), std::max(1, px(c.rect.height)));
        }
        if (w->geometry() != r) w->setGeometry(r);

        // Font.
        if (v.fresh || v.fontSize != c.fontSize || v.bold != c.fontBold || v.mono != c.monospace ||
            v.fontName != c.fontName) {
            v.fontSize = c.fontSize;
            v.bold = c.fontBold;
            v.mono = c.monospace;
            v.fontName = c.fontName;
            QString family = !c.fontName.empty() ? familyFor(c.fontName) : c.monospace ? monoFamily() : sansFamily();
            QFont f(family);
            if (isFixedPitch(family)) {
                f.setStyleHint(QFont::TypeWriter);
                f.setFixedPitch(true);
                // Whole-pixel characters, as the forms' columns were laid
                // out for: headings over a list stand over their columns.
                f.setHintingPreference(QFont::PreferFullHinting);
            }
            f.setPixelSize(fontPixels(c.fontSize));
            f.setBold(c.fontBold);
            w->setFont(f);
            v.rowsValid = false;  // the rows' widths go with the font
        }

        applyColours(win, v);
        if (v.painted && (c.kind() == Kind::Line || c.kind() == Kind::Shape)) {
            QColor ink = vbColour(c.borderColour);
            if (!ink.isValid()) {
                QColor g = ground(win, c);
                ink = g.isValid() ? readableOn(g) : QColor(Qt::black);
            }
            QColor fill = c.kind() == Kind::Shape && c.fillStyle == 0 ? vbColour(c.fillColour) : QColor();
            if (ink != v.painted->colour || fill != v.painted->fill || c.shapeStyle != v.painted->shapeStyle) {
                v.painted->colour = ink;
                v.painted->fill = fill;
                v.painted->shapeStyle = c.shapeStyle;
                v.painted->update();
            }
        }

        if (v.fresh || c.tooltip != v.tooltip) {
            v.tooltip = c.tooltip;
            w->setToolTip(fromCp1252(c.tooltip));
        }
        if (v.fresh || w->testAttribute(Qt::WA_Disabled) == c.enabled) w->setEnabled(c.enabled);

        switch (c.kind()) {
        case Kind::Label:
        case Kind::CommandButton:
        case Kind::Button3D:
        case Kind::PageButton:
        case Kind::Frame:
            updateBlink(v);
            setText(v, captionShown(v));
            if (v.button) updatePicture(v);
            break;
        case Kind::Ribbon:
            updateBlink(v);
            setText(v, captionShown(v));
            if (v.button->isChecked() != (c.value != 0)) v.button->setChecked(c.value != 0);
            updatePicture(v);
            break;
        case Kind::CheckBox:
        case Kind::Check3D: {
            updateBlink(v);
            setText(v, captionShown(v));
            Qt::CheckState s = c.value == 0 ? Qt::Unchecked : c.value == 2 ? Qt::PartiallyChecked : Qt::Checked;
            auto* b = static_cast<QCheckBox*>(v.button);
            if (b->checkState() != s) b->setCheckState(s);
            break;
        }
        case Kind::OptionButton:
            updateBlink(v);
            setText(v, captionShown(v));
            if (v.button->isChecked() != (c.value != 0)) v.button->setChecked(c.value != 0);
            break;
        case Kind::TextBox: {
            Layout l = layoutOf(c);
            bool changed = v.fresh || l.text != v.text;
            if (v.line) {
                if (changed) v.line->setText(l.text);
                if (v.line->isReadOnly() != c.locked) v.line->setReadOnly(c.locked);
            } else {
                auto mode = c.wrapColumns > 0 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth;
                if (v.edit->lineWrapMode() != mode) v.edit->setLineWrapMode(mode);
                if (changed) v.edit->setPlainText(l.text);
                if (v.edit->isReadOnly() != c.locked) v.edit->setReadOnly(c.locked);
            }
            showSelection(v, l);
            v.text = l.text;
            break;
        }
        case Kind::ListBox: {
            const std::uint64_t digest = digestOf(c.rows);
            if (v.fresh || !v.rowsValid || v.rowCount != c.rows.size() || v.rowDigest != digest) {
                v.list->clear();
                // Every row as wide as the widest text (blanks at the end
                // left out), so that the scroll bar reaches the last
                // character. In a fixed-pitch font the longest text is the
                // widest and alone is measured.
                QFontMetrics fm(v.list->font());
                const bool fixedPitch = QFontInfo(v.list->font()).fixedPitch();
                int wide = 0;
                std::size_t longest = 0;
                QStringList texts;
                texts.reserve(static_cast<qsizetype>(c.rows.size()));
                for (const auto& row : c.rows) {
                    texts << fromCp1252(row);
                    std::size_t end = row.find_last_not_of(' ');
                    std::size_t used = end == std::string::npos ? 0 : end + 1;
                    if (fixedPitch && used <= longest) continue;
                    longest = std::max(longest, used);
                    wide = std::max(wide, fm.horizontalAdvance(texts.back().left(static_cast<qsizetype>(used))));
                }
                QSize hint(wide + 8, fm.height() + 2);
                v.list->setUpdatesEnabled(false);
                for (const QString& t : texts) {
                    auto* item = new QListWidgetItem(t);
                    item->setSizeHint(hint);
                    v.list->addItem(item);
                }
                v.list->setUpdatesEnabled(true);
                v.rowCount = c.rows.size();
                v.rowDigest = digest;
                v.rowsValid = true;
                v.listIndex = -2;
            }
            int idx = c.listIndex >= 0 && c.listIndex < static_cast<int>(c.rows.size()) ? c.listIndex : -1;
            if (idx != v.listIndex || v.list->currentRow() != idx) {
                if (idx < 0) {
                    v.list->clearSelection();
                    v.list->setCurrentRow(-1);
                } else {
                    v.list->setCurrentRow(idx);
                    v.list->scrollToItem(v.list->item(idx));
                }
                v.listIndex = idx;
            }
            break;
        }
        case Kind::TabStrip: {
            QTabBar* bar = v.tabs->bar();
            if (v.fresh || v.tabCaptions != c.tabCaptions) {
                while (bar->count() > static_cast<int>(c.tabCaptions.size())) bar->removeTab(bar->count() - 1);
                for (std::size_t i = 0; i < c.tabCaptions.size(); ++i) {
                    QString cap = fromCp1252(c.tabCaptions[i]);
                    if (static_cast<int>(i) < bar->count()) bar->setTabText(static_cast<int>(i), cap);
                    else bar->addTab(cap);
                }
                v.tabCaptions = c.tabCaptions;
                bar->setGeometry(0, 0, v.tabs->width(), bar->sizeHint().height());
                v.tabs->update();
            }
            if (c.tab >= 0 && c.tab < bar->count() && bar->currentIndex() != c.tab) bar->setCurrentIndex(c.tab);
            break;
        }
        case Kind::Lamp:
            if (v.painted->on != c.lampOn || v.painted->colour != vbColour(c.lampColour)) {
                v.painted->on = c.lampOn;
                v.painted->colour = vbColour(c.lampColour);
                v.painted->update();
            }
            break;
        case Kind::Balloon:
            setText(v, fromCp1252(c.caption));
            break;
        case Kind::Image:
        case Kind::PictureBox:
            updatePicture(v);
            break;
        case Kind::Shape:
        case Kind::Line:
        case Kind::Timer:
            break;
        }

        bool shown = c.shownOnScreen() && !(c.kind() == Kind::Balloon && c.caption.empty());
        if (w->isHidden() == shown) w->setVisible(shown);
        v.fresh = false;
    }

    static std::string menuKey(const std::vector<MenuItem>& items) {
        std::string s;
        for (const auto& m : items) s += m.name + "\x1f" + m.caption + "\x1e" + menuKey(m.items) + "\x1d";
        return s;
    }

    void addMenuItems(FormWindow& win, QWidget* into, const std::vector<MenuItem>& items,
                      const std::vector<std::string>& path) {
        for (const MenuItem& m : items) {
            std::vector<std::string> here = path;
            here.push_back(m.name.empty() ? m.caption : m.name);
            QString cap = fromCp1252(m.caption);
            auto* bar = qobject_cast<QMenuBar*>(into);
            auto* menu = qobject_cast<QMenu*>(into);
            if (m.caption == "-") {
                if (menu) menu->addSeparator();
                continue;
            }
            if (!m.items.empty()) {
                QMenu* sub = bar ? bar->addMenu(cap) : menu->addMenu(cap);
                addMenuItems(win, sub, m.items, here);
                continue;
            }
            QAction* a = bar ? bar->addAction(cap) : menu->addAction(cap);
            const Form* f = win.form;
            connect(a, &QAction::triggered, this, [this, f, here] {
                if (syncing || !window(*f)) return;
                Form& form = const_cast<Form&>(*f);
                act([&] { form.program().chooseMenu(form, here); });
            });
        }
    }

    QSize designSize(const Form& f) {
        int w = px(f.width) - 16, h = px(f.height) - 39;
        if (!f.menus.empty()) h -= 20;
        for (const auto& c : f.controls) {
            // Controls on containers lie inside them; hidden ones take no room
            // until shown; pictures, shapes and lines past the form's edge
            // are cut there, as on a screen too small for them.
            Kind k = c->kind();
            if (k == Kind::Timer || k == Kind::Image || k == Kind::Shape || k == Kind::Line || !c->container.empty() ||
                !c->shownOnScreen())
                continue;
            w = std::max(w, px(c->rect.left + std::max(0, c->rect.width)) + 4);
            h = std::max(h, px(c->rect.top + std::max(0, c->rect.height)) + 4);
        }
        return QSize(std::max(w, 160), std::max(h, 60));
    }

    void sync(FormWindow& win) {
        Form& f = *win.form;
        // Controls gone or replaced.
        std::unordered_set<const Control*> live;
        for (const auto& c : f.controls) live.insert(c.get());
        for (std::size_t i = 0; i < win.views.size();) {
            View& v = *win.views[i];
            bool keep = live.count(v.c) && v.c->kind() == v.kind && v.c->id() == v.id;
            if (keep) {
                ++i;
                continue;
            }
            dropView(win, v);
            win.byControl.erase(v.c);
            win.views.erase(win.views.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // New controls.
        for (const auto& c : f.controls)
            if (!win.view(c.get())) createView(win, *c);

        // The window.
        QString title = fromCp1252(f.caption);
        if (win.windowTitle() != title) win.setWindowTitle(title);
        if (win.backColour != f.backColour) {
            win.backColour = f.backColour;
            QColor bg = vbColour(f.backColour);
            QPalette pal = win.canvas->palette();
            pal.setColor(QPalette::Window, bg.isValid() ? bg : QApplication::palette().color(QPalette::Window));
            win.canvas->setPalette(pal);
        }
        std::string mk = menuKey(f.menus);
        if (mk != win.menuSignature) {
            win.menuSignature = mk;
            QMenuBar* bar = win.menuBar();
            bar->clear();
            addMenuItems(win, bar, f.menus, {});
            bar->setVisible(!f.menus.empty());
        }
        for (const auto& c : f.controls)
            if (View* v = win.view(c.get())) updateView(win, *v);
        if (win.restack) {
            // Labels, pictures, shapes and lines lie under the other
            // controls, in the order they were made (as a form draws them
            // on itself), so that they never cover a box, list or button.
            win.restack = false;
            for (auto it = win.views.rbegin(); it != win.views.rend(); ++it) {
                Kind k = (*it)->kind;
                if ((*it)->w && (k == Kind::Label || k == Kind::Image || k == Kind::Shape || k == Kind::Line))
                    (*it)->w->lower();
            }
        }
        QSize size = designSize(f);
        if (size != win.designed) {
            bool first = !win.designed.isValid();
            win.designed = size;
            win.canvas->setMinimumSize(size);
            if (!first && !f.maximized && !win.isMaximized()) win.resize(windowSize(win));
        }
    }

    QSize windowSize(FormWindow& win) {
        QSize s = win.designed;
        if (win.menuBar()->isVisibleTo(&win)) s.rheight() += win.menuBar()->sizeHint().height();
        return s;
    }

    void place(FormWindow& win) {
        QScreen* screen = QGuiApplication::primaryScreen();
        QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
        if (win.form->maximized) {
            win.setGeometry(avail);
            win.showMaximized();
            return;
        }
        QSize s = windowSize(win);
        win.resize(s);
        QPoint at = avail.center() - QPoint(s.width() / 2, s.height() / 2 + 15);
        win.move(std::max(avail.left(), at.x()), std::max(avail.top(), at.y()));
        win.show();
    }

    // --- focus ---------------------------------------------------------------

    void applyFocus(const Form& f, bool activate) {
        FormWindow* win = window(f);
        if (!win || !win->isVisible()) return;
        if (activate) {
            win->raise();
            win->activateWindow();
        }
        Control* fc = f.focus();
        View* v = fc ? win->view(fc) : nullptr;
        QWidget* target = v ? v->focusTarget : nullptr;
        if (!target || !target->isVisible() || !target->isEnabled()) return;
        if (win->focusWidget() != target || (win->isActiveWindow() && QApplication::focusWidget() != target))
            target->setFocus(Qt::OtherFocusReason);
    }

    // --- the program's events --------------------------------------------------

    template <class F>
    void act(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            if (program) program->addLog("error", e.what());
        } catch (...) {
        }
        refreshAll();
        checkEnded();
    }

    void refreshAll() {
        if (inRefresh) return;
        inRefresh = true;
        bool was = syncing;
        syncing = true;
        for (auto& [f, win] : windows) sync(*win);
        for (auto& [f, win] : windows) applyFocus(*f, false);
        const Form* front = active && window(*active) ? active : (program ? program->frontForm() : nullptr);
        if (activatePending && front) {
            activatePending = false;
            applyFocus(*front, true);
        }
        syncing = was;
        inRefresh = false;
    }

    void checkEnded() {
        if (!running || !program) return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (running && program && program->ended() && modal == 0) QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }

    // Characters typed (or pasted) go through Program::typeText, in order. A
    // character that Windows-1252 cannot hold is refused with a beep, as a
    // full box refuses a key: nothing else is stored in its place.
    void typeChars(Control* c, const QString& t) {
        Program& p = c->form().program();
        std::string bytes;
        Control* into = c;  // after a part is typed, the rest goes where the focus went
        auto flush = [&] {
            if (!bytes.empty() && into) act([&] { p.typeText(*into, bytes); });
            bytes.clear();
            Form* front = p.frontForm();
            into = front ? front->focus() : nullptr;
        };
        for (QChar ch : t) {
            if (ch.isLowSurrogate()) continue;  // the second half of a character refused below
            int b = cp1252Byte(ch);
            if (b < 0) {
                flush();
                p.beep();
                continue;
            }
            if (b == 127 || (b < 32 && b != '\t' && b != '\n')) continue;
            bytes += static_cast<char>(b);
        }
        flush();
    }

    // What the platform leaves to the screen's geometry: Up and Down move the
    // caret of a multi-line box a row; Page Up and Page Down move a list's
    // selection a page, as the arrows move it a row.
    void afterKey(QObject* obj, Control* c, int code) {
        View* v = routes.value(obj);
        if (!v || v->c != c) return;  // the control went with the key
        Control& ctl = *c;
        if (v->edit && (code == key::Up || code == key::Down)) {
            Layout l = layoutOf(ctl);
            QTextCursor cur = v->edit->textCursor();
            cur.setPosition(std::min(l.at[static_cast<std::size_t>(ctl.caret())], static_cast<int>(l.text.size())));
            cur.movePosition(code == key::Up ? QTextCursor::Up : QTextCursor::Down);
            ctl.setCaret(l.textIndex(cur.position()));  // the selection ends, as with Left and Right
            refreshAll();
        } else if (v->list && (code == key::PageUp || code == key::PageDown)) {
            int n = ctl.ListCount();
            if (n == 0) return;
            int rowHeight = std::max(1, v->list->sizeHintForRow(0));
            int page = std::max(1, v->list->viewport()->height() / rowHeight - 1);
            int i = ctl.listIndex < 0 ? 0 : ctl.listIndex + (code == key::PageDown ? page : -page);
            i = std::clamp(i, 0, n - 1);
            if (i == ctl.listIndex) return;
            Program& p = ctl.form().program();
            act([&] {
                p.run([&] {
                    ctl.listIndex = i;
                    p.raiseEvent(ctl.Click);
                });
            });
        }
    }

    bool onKey(QObject* obj, View& v, QKeyEvent* k) {
        Control* c = v.c;
        Program& p = c->form().program();
        bool box = v.kind == Kind::TextBox;
        if (box && k->matches(QKeySequence::Copy)) return false;  // the widget copies what is selected
        if (box && k->matches(QKeySequence::Paste)) {
            QString t = QGuiApplication::clipboard()->text();
            t.remove(QLatin1Char('\r'));
            if (!c->multiLine) t = t.section(QLatin1Char('\n'), 0, 0);
            typeChars(c, t);
            return true;
        }
        Qt::KeyboardModifiers mods = k->modifiers();
        int shift = (mods & Qt::ShiftModifier ? key::ShiftMask : 0) | (mods & Qt::ControlModifier ? key::CtrlMask : 0) |
                    (mods & Qt::AltModifier ? key::AltMask : 0);
        bool ctrlAlt = (shift & (key::CtrlMask | key::AltMask)) != 0;
        int qk = k->key();
        int code = vbKeyCode(qk);
        if (qk == Qt::Key_Backtab) shift |= key::ShiftMask;
        if (qk == Qt::Key_CapsLock) p.setCapsLock(!p.capsLock);
        bool letter = code >= 'A' && code <= 'Z', digit = code >= '0' && code <= '9';
        // Letters follow the program's Caps Lock; digits and other characters
        // are typed as the keyboard gives them; named keys and combinations
        // with Ctrl or Alt are pressed.
        if (!letter && !ctrlAlt && (digit || code == 0)) {
            QString t = k->text();
            if (!t.isEmpty() && t[0].unicode() >= 32) typeChars(c, t);
            else if (code != 0) act([&] { p.pressKey(*c, code, shift); });
            return true;
        }
        if (code == 0) return true;
        act([&] { p.pressKey(*c, code, shift); });
        if (!(shift & key::CtrlMask)) afterKey(obj, c, code);  // Ctrl+PageUp and Ctrl+PageDown turn pages
        return true;
    }

    bool onMouse(QObject* obj, View& v, QMouseEvent* m) {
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

        if (v.list && obj == v.list->viewport()) {
            // A second press of a double click does not pick the row again.
            if (!press || t == QEvent::MouseButtonDblClick) return true;
            int row = left ? v.list->indexAt(pos).row() : -1;
            if (row >= 0) act([&] { p.selectRow(*c, row); });
            else act([&] { p.mouseDown(*c); });
            return true;
        }
        if (v.tabs && obj == v.tabs->bar()) {
            if (!press) return true;
            int i = left ? v.tabs->bar()->tabAt(pos) : -1;
            if (i >= 0 && i != c->tab) {
                act([&] { p.chooseTab(*c, i); });
            } else {
                act([&] { p.mouseDown(*c); });
            }
            return true;
        }
        if (v.kind == Kind::TextBox) {
            if (press && left) {
                pressed = obj;
                return false;  // the widget places the caret
            }
            if (press) {
                act([&] { p.mouseDown(*c); });
                return true;
            }
            if (release && left) {
                bool inside = pressed == obj && target->rect().contains(pos);
                pressed = nullptr;
                takeSelection(v);
                if (inside) act([&] { p.click(*c); });
                else act([&] { p.mouseDown(*c); });
                return false;
            }
            return true;
        }
        if (press) {
            if (left) {
                pressed = obj;
                if (v.button) v.button->setDown(true);
            } else {
                act([&] { p.mouseDown(*c); });
            }
            return true;
        }
        if (release && left) {
            if (pressed != obj) return true;
            pressed = nullptr;
            if (v.button) v.button->setDown(false);
            if (target->rect().contains(pos)) act([&] { p.click(*c); });
            else act([&] { p.mouseDown(*c); });
        }
        return true;
    }

    bool eventFilter(QObject* obj, QEvent* e) override {
        if (syncing) return false;
        auto it = routes.constFind(obj);
        if (it == routes.constEnd()) return false;
        View& v = **it;
        try {
            switch (e->type()) {
            case QEvent::KeyPress:
                return onKey(obj, v, static_cast<QKeyEvent*>(e));
            case QEvent::KeyRelease:
                return !(v.kind == Kind::TextBox && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
                return onMouse(obj, v, static_cast<QMouseEvent*>(e));
            case QEvent::Enter:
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
                int code = ks.isEmpty() ? 0 : vbKeyCode(ks[0].key());
                if (code == 0) return true;
                Form& f = v.c->form();
                Control* into = f.focus() ? f.focus() : v.c;
                act([&] { f.program().pressKey(*into, code, key::AltMask); });
                return true;
            }
            case QEvent::InputMethod: {
                auto* im = static_cast<QInputMethodEvent*>(e);
                typeChars(v.c, im->commitString());
                return true;
            }
            case QEvent::Wheel:
                return v.tabs != nullptr && obj == v.tabs->bar();
            case QEvent::ContextMenu:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                return true;
            default:
                return false;
            }
        } catch (...) {
            return true;
        }
    }

    void closeRequested(Form* f) {
        if (!window(*f)) return;
        act([&] { f->program().closeBox(*f); });
    }

    void windowActivated(Form* f) {
        if (!window(*f) || syncing) return;
        active = f;
        bool was = syncing;
        syncing = true;
        applyFocus(*f, false);
        syncing = was;
    }

    void message(const std::string& text, const std::string& title, QtBackend& self) {
        if (program) program->messageBox(text, title);
        else self.messageBox(text, title);
    }
};

FormWindow::FormWindow(QtBackend::Impl* i, Form& f) : impl(i), form(&f) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    canvas = new QWidget;
    canvas->setAutoFillBackground(true);
    canvas->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(canvas);
    setCentralWidget(scroll);
    setObjectName(QString::fromStdString(f.name()));
    // A form without a border gets a frameless window; one kept off the
    // taskbar a tool window, which the window manager lists nowhere.
    Qt::WindowFlags flags = windowFlags();
    if (f.borderStyle == BorderStyle::None) flags |= Qt::FramelessWindowHint;
    if (!f.showInTaskbar) flags = (flags & ~Qt::WindowType_Mask) | Qt::Tool;
    if (flags != windowFlags()) setWindowFlags(flags);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (form) impl->closeRequested(form);
}

bool FormWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && form) impl->windowActivated(form);
    return QMainWindow::event(e);
}

// --- QtBackend -------------------------------------------------------------------

QtBackend::QtBackend(QtOptions options) : d(std::make_unique<Impl>()) {
    d->opts = std::move(options);
    if (d->opts.scripted) d->opts.autoOk = true;
}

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

void QtBackend::attach(Program& p) { d->program = &p; }

void QtBackend::startClock() {
    d->running = true;
    if (!d->clock) {
        d->clock = new QTimer(d.get());
        QObject::connect(d->clock, &QTimer::timeout, d.get(), [this] {
            Impl& i = *d;
            if (!i.program || i.modal > 0 || i.inRefresh) {
                i.elapsed.restart();
                return;
            }
            // Time spent in a long handler is not made up in a burst.
            long long ms = std::min<long long>(i.elapsed.restart(), 500);
            if (ms > 0) i.act([&] { i.program->advance(ms); });
        });
    }
    d->elapsed.start();
    d->clock->start(50);
    d->checkEnded();
}

void QtBackend::stopClock() {
    d->running = false;
    if (d->clock) d->clock->stop();
}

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
    d->windows.erase(it);
    for (auto& v : win->views) d->forget(*v);
    win->views.clear();
    win->byControl.clear();
    win->form = nullptr;
    bool was = d->syncing;
    d->syncing = true;
    win->hide();
    d->syncing = was;
    win->deleteLater();
    if (d->active == &f) d->active = nullptr;
    d->activatePending = true;
    d->checkEnded();
}

void QtBackend::refresh() { d->refreshAll(); }

void QtBackend::messageBox(const std::string& text, const std::string& title) {
    if (d->opts.autoOk) return;
    QWidget* parent = nullptr;
    if (d->active)
        if (FormWindow* w = d->window(*d->active); w && w->isVisible()) parent = w;
    QMessageBox box(QMessageBox::Critical, fromCp1252(title), fromCp1252(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    ++d->modal;
    box.exec();
    --d->modal;
    d->elapsed.restart();
    d->activatePending = true;
    d->refreshAll();
    d->checkEnded();
}

void QtBackend::beep() {
    if (!d->opts.scripted) QApplication::beep();
}

std::string QtBackend::printJob(const PrintJob& job) {
    if (d->opts.scripted) return {};
    QString error;
    const char* where = std::getenv("CORVEX8_PRINTER");
    if (where && QString::fromLatin1(where).compare("system", Qt::CaseInsensitive) == 0) {
        if (!printToSystem(job, &error)) return "The report could not be printed. " + error.toStdString();
        return {};
    }
    std::filesystem::path root = d->program ? d->program->session().root() : core::defaultDataRoot();
    QDir dir(QString::fromStdString(core::resolveName(root, "printouts").string()));
    QString name = jobFileName(job.title, QDateTime::currentDateTime());
    QString path = dir.filePath(name);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(name.chopped(4) + QString(" (%1).pdf").arg(n));
    if (!writePdf(job, path, &error)) return "The report could not be saved: " + error.toStdString();
    d->lastSaved = path.toStdString();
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
    std::string root = !start.dataRoot.empty() ? start.dataRoot
                       : d->program          ? d->program->session().root().string()
                                             : std::string();
    if (!root.empty()) env.insert("CORVEX8_DATA", QString::fromStdString(root));
    env.insert("CORVEX8_CWD", QString::fromStdString(start.currentFolder));
    proc.setProcessEnvironment(env);
    proc.setWorkingDirectory(QString::fromStdString(start.currentFolder));
    if (!proc.startDetached())
        throw core::RuntimeError(core::ErrorKind::FileIo, start.program,
                                 "the program could not be started: " + proc.errorString().toStdString());
}

void QtBackend::openHelp(const std::string& pagePath) {
    if (d->opts.scripted) return;
    QString file = QString::fromStdString(pagePath);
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
    if (!win) return;
    if (d->active != &c.form()) {
        d->active = &c.form();
        if (!win->isActiveWindow()) d->activatePending = true;
    }
    bool was = d->syncing;
    d->syncing = true;
    d->applyFocus(c.form(), false);
    d->syncing = was;
}

bool QtBackend::screenshot(Form& f, const std::string& pngPath) {
    FormWindow* win = d->window(f);
    if (!win) return false;
    d->refreshAll();
    if (f.maximized) {
        win->showNormal();
        win->setGeometry(0, 0, kReviewWidth, kReviewHeight);
    } else if (!win->isVisible()) {
        win->show();
    }
    settle();
    d->refreshAll();
    settle();
    QPixmap pic = win->grab();
    QString path = QString::fromStdString(pngPath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return !pic.isNull() && pic.save(path, "PNG");
}

bool QtBackend::renderJob(const PrintJob& job, const std::string& pdfPath, const std::string& pngPath) {
    bool ok = true;
    if (!pdfPath.empty()) ok = writePdf(job, QString::fromStdString(pdfPath)) && ok;
    if (!pngPath.empty()) ok = writePng(job, QString::fromStdString(pngPath)) && ok;
    return ok;
}

void QtBackend::settle() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

QWidget* QtBackend::windowOf(const Form& f) const { return d->window(f); }

QWidget* QtBackend::widgetOf(const Control& c) const {
    FormWindow* win = d->window(c.form());
    View* v = win ? win->view(&c) : nullptr;
    return v ? v->w : nullptr;
}

std::string QtBackend::lastSavedJob() const { return d->lastSaved; }

} // namespace plat
