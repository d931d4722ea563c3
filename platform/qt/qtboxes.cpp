#include "platform/qt/qtbackend_impl.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <utility>

#include "platform/keys.h"
#include "platform/qt/text1252.h"

namespace plat {

using namespace plat::qt;

namespace {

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

// The caret and the selection a text box's widget shows: the box's own
// (Control::caret, selectionStart) while it has the form's focus; a box
// without the focus shows its caret alone (the start of a text selected
// whole), as the widget loses its selection with the focus.
std::pair<int, int> widgetSelection(const View& v) {  // anchor, caret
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
void takeSelection(View& v) {
    Layout l = layoutOf(*v.c);
    auto [anchor, at] = widgetSelection(v);
    v.c->setSelection(l.textIndex(anchor), l.textIndex(at));
}

} // namespace

int qt::vbKeyCode(int k) {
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

void QtBackend::Impl::createTextBox(View& v, QWidget* parent) {
    const Control& c = *v.c;
    if (c.multiLine) {
        v.edit = new QPlainTextEdit(parent);
        v.edit->setUndoRedoEnabled(false);
        v.edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A box one line high has no room for a scroll bar.
        v.edit->setVerticalScrollBarPolicy(c.rect.height < 480 ? Qt::ScrollBarAlwaysOff
                                                                : Qt::ScrollBarAsNeeded);
        v.edit->setContextMenuPolicy(Qt::NoContextMenu);
        v.edit->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
        v.edit->setAcceptDrops(false);
        v.edit->viewport()->setAcceptDrops(false);
        v.edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        v.edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        v.w = v.edit;
        route(v, v.edit->viewport());
    } else {
        v.line = new QLineEdit(parent);
        v.line->setContextMenuPolicy(Qt::NoContextMenu);
        v.line->setAcceptDrops(false);
        v.line->setDragEnabled(false);
        v.w = v.line;
    }
    v.w->setAttribute(Qt::WA_InputMethodEnabled, false);
    v.focusTarget = v.w;
}

void QtBackend::Impl::updateTextBox(View& v) {
    const Control& c = *v.c;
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
}

// Characters typed (or pasted) go through Program::typeText, in order. A
// character that Windows-1252 cannot hold is refused with a beep, as a
// full box refuses a key: nothing else is stored in its place.
void QtBackend::Impl::typeChars(Control* c, const QString& t) {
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
void QtBackend::Impl::afterKey(QObject* obj, Control* c, int code) {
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
        pageList(*v, code);
    }
}

bool QtBackend::Impl::onKey(QObject* obj, View& v, QKeyEvent* k) {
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

// The press and release of a mouse button in a text box: the widget places
// the caret and selects (also with a drag), and the box takes what it left.
bool QtBackend::Impl::onTextBoxMouse(View& v, const MouseButtonEvent& m) {
    Control* c = v.c;
    Program& p = c->form().program();
    if (m.press && m.left) {
        pressed = m.target;
        return false;  // the widget places the caret
    }
    if (m.press) {
        act([&] { p.mouseDown(*c); });
        return true;
    }
    if (m.release && m.left) {
        bool inside = pressed == m.target && m.target->rect().contains(m.pos);
        pressed = nullptr;
        takeSelection(v);
        if (inside) act([&] { p.click(*c); });
        else act([&] { p.mouseDown(*c); });
        return false;
    }
    return true;
}

} // namespace plat
