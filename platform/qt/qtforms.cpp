/*
 * Keeps Qt windows in step with a program's forms: a FormWindow shows a form, and a View ties a
 * control to its widget. The controls hold the state. sync drops views whose control is gone,
 * makes views for new ones, then has updateView copy across what differs. User actions travel the
 * other way, through closeRequested, windowActivated and the objects registered with route. sync
 * has to run before place, because windowSize starts from the size that sync stored in designed.
 */
#include "platform/qt/qtbackend_impl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "platform/qt/qtwidgets.h"
#include "platform/qt/text1252.h"

namespace plat {

using namespace plat::qt;

namespace {

constexpr double kTwipsPerPixel = 15.0;

// Rounds to the nearest pixel: 22 twips give 1, 23 give 2. Two values rounded apart can differ by
// a pixel from their sum rounded once, so designSize adds left and width before converting.
int px(int twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
// 96 pixels to the inch, with a floor of 6: 8.25 points give 11 pixels, 10 points give 13, and 4
// points, which would come to 5, give 6.
int fontPixels(double points) { return std::max(6, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

bool isContainerKind(Kind k) { return k == Kind::Frame || k == Kind::TabStrip || k == Kind::PictureBox; }

} // namespace

FormWindow::FormWindow(QtBackend::Impl* i, Form& f) : impl(i), form(&f) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The canvas grows with the window but not below the minimum size that sync gives it; in a
    // smaller window scroll bars appear.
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
    // setWindowFlags hides a window and can make it anew, so it is called just when a flag
    // differs.
    if (flags != windowFlags()) setWindowFlags(flags);
}

// Refuses Qt's own close and hands the request to the program, which settles whether the form
// goes. Accepting the event would hide the window while its form was still open.
void FormWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (form) impl->closeRequested(form);
}

bool FormWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && form) impl->windowActivated(form);
    return QMainWindow::event(e);
}

// Looks the form up by address without reading it, so a pointer kept from earlier can be used to
// ask whether that form still has a window; nullptr means it has none.
FormWindow* QtBackend::Impl::window(const Form& f) const {
    auto it = windows.find(&f);
    return it == windows.end() ? nullptr : it->second;
}

// Sends an object's events through this filter and records the view they belong to. The view lists
// the object too, so that forget can find it. One view may register several objects, as a list
// does with its viewport beside the list itself.
void QtBackend::Impl::route(View& v, QObject* o) {
    o->installEventFilter(this);
    routes.insert(o, &v);
    v.routed.push_back(o);
}

// Undoes route for a view. The routes go first, so that the test on pressed sees whether it was
// one of them; otherwise pressed would go on pointing at an object about to be deleted.
void QtBackend::Impl::forget(View& v) {
    for (QObject* o : v.routed) routes.remove(o);
    v.routed.clear();
    if (pressed && !routes.contains(pressed)) pressed = nullptr;
}

// Makes the widget for the control's kind, still hidden; updateView later gives it its parent,
// place, font and colours. Kind and id are copied into the view so that sync can tell when a
// different control has come to lie at the same address. A Timer gets a view without a widget,
// which is why other methods test w for null.
View* QtBackend::Impl::createView(FormWindow& win, Control& c) {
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
        createTextBox(*v, parent);
        break;
    case Kind::ListBox:
        createList(*v, parent);
        break;
    case Kind::CheckBox:
    case Kind::Check3D:
    case Kind::OptionButton:
    case Kind::CommandButton:
    case Kind::Button3D:
    case Kind::PageButton:
    case Kind::Ribbon:
        createButton(*v, parent);
        break;
    case Kind::Frame:
        v->group = new QGroupBox(parent);
        v->w = v->group;
        break;
    case Kind::TabStrip:
        createTabStrip(*v, parent);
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
        // Without a focus policy neither Tab nor a click moves the focus in Qt. applyFocus places
        // it with setFocus, which works whatever the policy, so the form's own idea of the focus
        // decides.
        v->w->setFocusPolicy(Qt::NoFocus);
        for (QWidget* child : v->w->findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
        route(*v, v->w);
        v->w->hide();
    }
    View* raw = v.get();
    // A new widget lies above its siblings, so sync has to push labels and drawings down again.
    win.restack = true;
    win.byControl[&c] = raw;
    win.views.push_back(std::move(v));
    return raw;
}

// Retires a view's widget; the caller still erases the view from byControl and views. The control
// may already be destroyed, so v.c is not read here. Widgets lying on this one are moved to the
// canvas first, because Qt deletes a widget's children along with it.
void QtBackend::Impl::dropView(FormWindow& win, View& v) {
    forget(v);
    if (v.w) {
        // Controls that sat on it stay on the form.
        for (auto& other : win.views)
            if (other.get() != &v && other->w && other->w->parentWidget() == v.w) other->w->setParent(win.canvas);
        v.w->hide();
        // Deletion waits for the event loop, so a widget whose own event led here outlives that
        // event.
        v.w->deleteLater();
    }
}

// The container a control sits on (nullptr: the form itself).
View* QtBackend::Impl::holder(FormWindow& win, View& v) {
    const Control& c = *v.c;
    if (c.container.empty()) return nullptr;
    Control* k = win.form->find(c.container);
    // A container that is unknown, is the control itself or is of a kind that holds nothing counts
    // as none, and the control goes straight on the form.
    if (!k || k == &c || !isContainerKind(k->kind())) return nullptr;
    View* kv = win.view(k);
    // If the container's widget already lies inside this control's, making it the parent would
    // close a ring.
    if (!kv || !kv->w || (v.w && v.w->isAncestorOf(kv->w))) return nullptr;
    return kv;
}

// The colour under a control's text: its form's, unless it sits on a tab strip.
QColor QtBackend::Impl::ground(FormWindow& win, const Control& c) {
    const Control* k = &c;
    // The limit of eight steps ends the walk when containers name each other in a ring. Frames are
    // passed through to whatever they sit on.
    for (int depth = 0; depth < 8 && !k->container.empty(); ++depth) {
        Control* up = win.form->find(k->container);
        if (!up || up == k) break;
        // An invalid colour says that the form's colour does not show here: applyColours then
        // leaves the text to the style, and updateView draws lines and shapes in black.
        if (up->kind() == Kind::TabStrip || up->kind() == Kind::PictureBox) return {};
        k = up;
    }
    return vbColour(win.form->backColour);
}

// The text and background colours of a control: its own where it has
// them; otherwise text on the form's colour is black or white, whichever
// reads, and the rest keeps the style's look.
void QtBackend::Impl::applyColours(FormWindow& win, View& v) {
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
    // These are the resolved colours, not the control's raw ones, so a new form colour that turns
    // the text from black to white gets past this test although the control itself is unchanged.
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
    // Starting from the application's palette, not the widget's present one, lets a colour the
    // control has given up fall back to the style's.
    QPalette pal = QApplication::palette(w);
    // The Disabled group is left out, so a disabled control keeps the style's disabled text
    // colour.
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

// Brings a widget in line with its control and calls Qt mostly where something differs, since sync
// comes here for every view on each pass. The order matters: the parent comes first, because
// setParent hides the widget and geometry is relative to the parent; the font comes before
// updateList, which measures rows in it; visibility comes last, so that a widget appears finished.
void QtBackend::Impl::updateView(FormWindow& win, View& v) {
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
    // A control at left 1500 on a frame at left 600 lands at px(900), 60 pixels into the frame.
    QRect r;
    if (c.kind() == Kind::Line) {
        int x1 = px(c.rect.left - ox), y1 = px(c.rect.top - oy);
        int x2 = px(c.rect.left - ox + c.rect.width), y2 = px(c.rect.top - oy + c.rect.height);
        // Width and height may be negative, for a line running left or up. With left 300 and width
        // -150, x1 is 20 and x2 is 10, so the widget starts at 9 and is 13 wide, and the line runs
        // from 11.5 to 1.5 inside it. The extra pixels leave a level or upright line some room to
        // be drawn in.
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
    // WA_Disabled equal to enabled means that the two disagree, so this calls setEnabled just when
    // the state is wrong.
    if (v.fresh || w->testAttribute(Qt::WA_Disabled) == c.enabled) w->setEnabled(c.enabled);

    switch (c.kind()) {
    case Kind::Label:
    case Kind::CommandButton:
    case Kind::Button3D:
    case Kind::PageButton:
    case Kind::Frame:
    case Kind::Ribbon:
    case Kind::CheckBox:
    case Kind::Check3D:
    case Kind::OptionButton:
        updateButton(v);
        break;
    case Kind::TextBox:
        updateTextBox(v);
        break;
    case Kind::ListBox:
        updateList(v);
        break;
    case Kind::TabStrip:
        updateTabStrip(v);
        break;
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
    // isHidden equal to shown again means a mismatch. isVisible would not do here: it is also
    // false for a widget whose window has yet to be shown.
    if (w->isHidden() == shown) w->setVisible(shown);
    // Cleared last, because the steps above, updateList and updateTabStrip among them, read it.
    v.fresh = false;
}

// The canvas size in pixels that shows the whole form. A form 4800 by 3600 twips without menus
// gives 320 - 16 = 304 by 240 - 39 = 201; a control whose right edge is at 6000 twips widens that
// to 400 + 4 = 404. The result is at least 160 by 60.
QSize QtBackend::Impl::designSize(const Form& f) {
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

void QtBackend::Impl::sync(FormWindow& win) {
    Form& f = *win.form;
    // Controls gone or replaced.
    std::unordered_set<const Control*> live;
    for (const auto& c : f.controls) live.insert(c.get());
    for (std::size_t i = 0; i < win.views.size();) {
        View& v = *win.views[i];
        // The lookup in live must come first: v.c may point at a destroyed control, and is read
        // only once it is known to be among the form's present ones.
        bool keep = live.count(v.c) && v.c->kind() == v.kind && v.c->id() == v.id;
        if (keep) {
            ++i;
            continue;
        }
        dropView(win, v);
        win.byControl.erase(v.c);
        // The next view moves into slot i, so i stays as it is.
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
    updateMenuBar(win);
    for (const auto& c : f.controls)
        if (View* v = win.view(c.get())) updateView(win, *v);
    if (win.restack) {
        // Labels, pictures, shapes and lines lie under the other
        // controls, in the order they were made (as a form draws them
        // on itself), so that they never cover a box, list or button.
        win.restack = false;
        // lower() puts a widget beneath all its siblings, so the last one lowered ends up at the
        // bottom. Going backwards leaves the first made lowest: of labels A and B, B is lowered,
        // then A goes under it.
        for (auto it = win.views.rbegin(); it != win.views.rend(); ++it) {
            Kind k = (*it)->kind;
            if ((*it)->w && (k == Kind::Label || k == Kind::Image || k == Kind::Shape || k == Kind::Line))
                (*it)->w->lower();
        }
    }
    QSize size = designSize(f);
    if (size != win.designed) {
        // An invalid designed size marks the first pass, when place has yet to size the window.
        // Later a changed design resizes it, unless it is maximized.
        bool first = !win.designed.isValid();
        win.designed = size;
        win.canvas->setMinimumSize(size);
        if (!first && !f.maximized && !win.isMaximized()) win.resize(windowSize(win));
    }
}

QSize QtBackend::Impl::windowSize(FormWindow& win) {
    QSize s = win.designed;
    // isVisibleTo tells whether the bar will show once the window does, so its height counts
    // before the first show too.
    if (win.menuBar()->isVisibleTo(&win)) s.rheight() += win.menuBar()->sizeHint().height();
    return s;
}

void QtBackend::Impl::place(FormWindow& win) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
    if (win.form->maximized) {
        win.setGeometry(avail);
        win.showMaximized();
        return;
    }
    QSize s = windowSize(win);
    win.resize(s);
    // Centred, then 15 pixels higher. On a 1366 by 768 area a 400 by 300 window goes to 482, 218.
    // A window larger than the area is held at its left and top edges, so the title bar stays
    // within reach.
    QPoint at = avail.center() - QPoint(s.width() / 2, s.height() / 2 + 15);
    win.move(std::max(avail.left(), at.x()), std::max(avail.top(), at.y()));
    win.show();
}

// Moves Qt's focus to the control the form names. Nothing happens while the window is not visible,
// or when the control has no focus target or its target is hidden or disabled.
void QtBackend::Impl::applyFocus(const Form& f, bool activate) {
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
    // A window remembers its focus widget even while the focus is elsewhere, so in an active
    // window the application's real focus is compared as well.
    if (win->focusWidget() != target || (win->isActiveWindow() && QApplication::focusWidget() != target))
        target->setFocus(Qt::OtherFocusReason);
}

void QtBackend::Impl::closeRequested(Form* f) {
    if (!window(*f)) return;
    act([&] { f->program().closeBox(*f); });
}

// Runs when the user or the window manager brings a window forward. syncing is set around
// applyFocus so that handlers testing it do not take this focus move for the user's doing.
void QtBackend::Impl::windowActivated(Form* f) {
    if (!window(*f) || syncing) return;
    active = f;
    bool was = syncing;
    syncing = true;
    applyFocus(*f, false);
    syncing = was;
}

} // namespace plat
