#pragma once
// Controls of a form: one class for every kind, holding the properties the
// screens read and write and the events they handle. Handlers are plain
// std::function members; the Program raises them (KeyDown before KeyPress,
// MouseDown before Click) inside its error boundary.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace plat {

class Form;

// Told each time code sets a box's text whole: the program whose event is
// running listens (Program::breathe), so that a long step's progress boxes
// reach the window while it runs. Nobody listens between events.
class TextSetListener {
public:
    virtual void textSet() = 0;

protected:
    ~TextSetListener() = default;
};
extern TextSetListener* textSetListener;

// The text of a text box: a string that counts the times code sets it
// whole, so that the box selects a text set by code whole (Control::caret),
// the same text set again included. The platform's own typing edits it in
// place and is not counted.
class BoxText : public std::string {
public:
    using std::string::string;
    BoxText() = default;
    BoxText(const BoxText&) = default;
    BoxText(const std::string& s) : std::string(s) {}
    BoxText(std::string&& s) : std::string(std::move(s)) {}
    BoxText& operator=(const BoxText& s) {
        std::string::operator=(s);
        counted();
        return *this;
    }
    template <class T> BoxText& operator=(T&& v) {
        std::string::operator=(std::forward<T>(v));
        counted();
        return *this;
    }
    unsigned sets() const { return sets_; }

private:
    void counted() {
        ++sets_;
        if (textSetListener) textSetListener->textSet();
    }
    unsigned sets_ = 0;
};

// The rows of a list box: a vector of strings that counts every use that
// can change it (assigning, adding, erasing, clearing, and any access that
// hands out a row or an iterator that can write), so that a window looks at
// a list's rows again only after such a use. Reading through a const
// reference is not counted.
class ListRows {
    using Base = std::vector<std::string>;

public:
    using const_iterator = Base::const_iterator;
    using const_reference = Base::const_reference;
    using iterator = Base::iterator;
    using reference = Base::reference;
    using size_type = Base::size_type;
    using value_type = Base::value_type;

    ListRows() = default;
    ListRows(std::initializer_list<std::string> rows) : rows_(rows) {}
    ListRows(const Base& rows) : rows_(rows) {}
    ListRows(Base&& rows) : rows_(std::move(rows)) {}
    ListRows(const ListRows& o) : rows_(o.rows_) {}
    ListRows(ListRows&& o) noexcept : rows_(std::move(o.changed().rows_)) {}
    ListRows& operator=(const ListRows& o) { return assigned(o.rows_); }
    ListRows& operator=(ListRows&& o) { return assigned(std::move(o.changed().rows_)); }
    ListRows& operator=(const Base& rows) { return assigned(rows); }
    ListRows& operator=(Base&& rows) { return assigned(std::move(rows)); }
    ListRows& operator=(std::initializer_list<std::string> rows) { return assigned(Base(rows)); }

    // Reading.
    const Base& vector() const { return rows_; }
    operator const Base&() const { return rows_; }
    size_type size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    size_type capacity() const { return rows_.capacity(); }
    const_iterator begin() const { return rows_.begin(); }
    const_iterator end() const { return rows_.end(); }
    const_iterator cbegin() const { return rows_.cbegin(); }
    const_iterator cend() const { return rows_.cend(); }
    const std::string& operator[](size_type i) const { return rows_[i]; }
    const std::string& at(size_type i) const { return rows_.at(i); }
    const std::string& front() const { return rows_.front(); }
    const std::string& back() const { return rows_.back(); }
    friend bool operator==(const ListRows& a, const ListRows& b) { return a.rows_ == b.rows_; }
    friend bool operator==(const ListRows& a, const Base& b) { return a.rows_ == b; }

    // Changing (counted).
    iterator begin() { return changed().rows_.begin(); }
    iterator end() { return changed().rows_.end(); }
    std::string& operator[](size_type i) { return changed().rows_[i]; }
    std::string& at(size_type i) { return changed().rows_.at(i); }
    std::string& front() { return changed().rows_.front(); }
    std::string& back() { return changed().rows_.back(); }
    void reserve(size_type n) { rows_.reserve(n); }
    void push_back(const std::string& row) { changed().rows_.push_back(row); }
    void push_back(std::string&& row) { changed().rows_.push_back(std::move(row)); }
    template <class... A> std::string& emplace_back(A&&... a) {
        return changed().rows_.emplace_back(std::forward<A>(a)...);
    }
    template <class... A> iterator insert(const_iterator at, A&&... a) {
        return changed().rows_.insert(at, std::forward<A>(a)...);
    }
    iterator erase(const_iterator at) { return changed().rows_.erase(at); }
    iterator erase(const_iterator from, const_iterator to) { return changed().rows_.erase(from, to); }
    void pop_back() { changed().rows_.pop_back(); }
    void clear() { changed().rows_.clear(); }
    void resize(size_type n) { changed().rows_.resize(n); }
    template <class... A> void assign(A&&... a) { changed().rows_.assign(std::forward<A>(a)...); }
    void swap(Base& other) { changed().rows_.swap(other); }

    // The number of uses that could have changed the rows.
    unsigned changes() const { return changes_; }

private:
    ListRows& changed() {
        ++changes_;
        return *this;
    }
    template <class V> ListRows& assigned(V&& rows) {
        rows_ = std::forward<V>(rows);
        return changed();
    }
    Base rows_;
    unsigned changes_ = 0;
};

enum class Kind {
    Label,
    TextBox,
    ListBox,
    CheckBox,      // standard check box: Value 0/1, Click after the change
    OptionButton,  // one of a group (same container) chosen
    CommandButton,
    Button3D,      // 3-D command button: hover font changes, MouseDown, Click
    Ribbon,        // 3-D ribbon: Value, picture, marquee, PlaySoundFile
    Check3D,       // 3-D check box: Value -1/0/1/2; MouseDown, toggle, Click
    Frame,         // container only
    TabStrip,      // tabbed pages: Tab from 0, Click after the change
    PageButton,    // page buttons of item pages (Click)
    Lamp,          // lit by code, no events
    Balloon,       // inert
    PictureBox,
    Image,
    Shape,
    Line,
    Timer,
};

const char* kindName(Kind k);

// Position and size in twips (15 twips a pixel at 96 dpi).
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

class Control {
public:
    Control(Form& form, Kind kind, std::string name, int index = -1);

    Form& form() const { return *form_; }
    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // control-array index, -1 for none
    std::string id() const;               // "Text1" or "ribTravelVia(3)"

    // Design.
    // The place is in the form's twips also for a control that sits on a
    // Frame, TabStrip or PictureBox: the container is drawn over the same
    // place, and the control is shown on it (cut at its edges).
    Rect rect;
    std::string container;  // name of the Frame, TabStrip or PictureBox it sits on ("" = the form)
    int page = -1;          // tab page it sits on, when its container is a TabStrip
    std::string tooltip;
    bool monospace = false; // fixed-pitch font (lists and boxes whose columns line up)
    int tabIndex = 0;       // tab order (set at creation; lower first)

    // Properties.
    BoxText text;           // text boxes; the selected row's text is listText()
    std::string caption;    // labels, buttons, ribbons, check boxes, frames, form-like controls
    bool visible = true;
    bool enabled = true;
    bool locked = false;    // read-only text box
    bool tabStop = true;
    int maxLength = 0;      // 0: no limit
    bool multiLine = false;
    int wrapColumns = 0;    // a fixed-pitch multi-line box wraps at this many characters
    int value = 0;          // check boxes, 3-D check boxes (-1 True), ribbons, option buttons
    double fontSize = 8.25;
    bool fontBold = false;
    // Font face ("Arial", "Courier New"); empty: the form's usual face, or
    // the fixed-pitch one when `monospace` is set (a named face wins).
    std::string fontName;
    // Colours as &HBBGGRR; -1 is the default look. The text colour of
    // labels, buttons, check boxes, boxes and lists, and their background
    // (a label without one shows what lies under it).
    int foreColour = -1;
    int backColour = -1;
    int marqueeStyle = 0;   // 0 still, 3 blinking
    std::string picture;    // name of the picture shown
    int pictureFrames = 1;
    int pictureAnimationDelay = 0;
    bool pictureAnimationEnabled = false;
    ListRows rows;                  // list box rows, in order added
    int listIndex = -1;             // selected row, -1 none
    int tab = 0;                    // TabStrip: page shown
    std::vector<std::string> tabCaptions;
    int interval = 0;               // Timer, milliseconds
    bool lampOn = false;
    int lampColour = 0;             // colour as &HBBGGRR
    // Shapes (Kind::Shape): 0 rectangle, 1 square, 2 oval, 3 circle,
    // 4 rounded rectangle, 5 rounded square; a square or circle is the
    // largest that fits the rectangle, centred. The inside is filled with
    // `fillColour` when `fillStyle` is 0 (solid) and left clear when it is
    // 1 (transparent, the default). `borderColour` draws the outline of a
    // shape and a Line (-1: black, or white on a dark form).
    int shapeStyle = 0;
    int fillColour = 0;
    int fillStyle = 1;
    int borderColour = -1;

    // Events.
    std::function<void()> Click, MouseDown, MouseEnter, MouseExit, Change, Timer;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int& keyCode, int shift)> KeyDown;

    // Methods.
    void SetFocus();
    void AddItem(const std::string& row) { rows.push_back(row); }
    void AddItem(std::string&& row) { rows.push_back(std::move(row)); }
    void Clear() { rows.clear(); listIndex = -1; }
    int ListCount() const { return static_cast<int>(rows.size()); }
    std::string listText() const;  // text of the selected row, "" when none
    void PlaySoundFile(const std::string& name);
    // The caret and the selection of a text box. The caret is where typing
    // goes in, from 0 (before the first character) to the text's length; the
    // selection runs from its anchor to the caret (none when they meet), and
    // what is typed, Backspace or Delete replace it. Text that code sets is
    // selected whole with the caret at its end, so the next character typed
    // replaces it: the box finds its text changed by code the next time the
    // caret is asked for. Typing, the keys that move the caret, Tab (which
    // selects the whole text of the box it reaches), a click (Qt) and
    // setCaret / setSelection place them; a focus change by code leaves them
    // as they were.
    int caret() const;
    int selectionStart() const;   // the lower end of the selection
    int selectionLength() const;  // 0: nothing selected
    std::string selectedText() const;
    void setCaret(int at);  // clamped to the text; nothing selected
    void setSelection(int anchor, int caretAt);  // clamped to the text
    void selectAll() { setSelection(0, static_cast<int>(text.size())); }
    // The text changed since the platform last placed the caret (set by code).
    bool textSetByCode() const { return text.sets() != caretSets_ || text != caretText_; }
    // Replaces the selection (or inserts at the caret) and puts the caret
    // after what went in, nothing selected.
    void insertAtCaret(const std::string& s);
    void setTab(int n);            // sets the page and raises Click, as a choice by code does
    // The rows a text box shows: a multi-line box breaks at CR LF and, with
    // wrapColumns set, wraps each line at that many characters (at the last
    // blank of the row when a word would be cut, else in the word). Blanks
    // are kept, so a value padded to the width takes exactly one row and a
    // row of blanks stays a row. A single-line box shows its text as one
    // row; an empty box shows none.
    std::vector<std::string> displayLines() const;
    void lightLamp(int colour = 0x8000) { lampOn = true; lampColour = colour; }

    // Visible on screen: itself, its containers, and its tab page chosen.
    bool shownOnScreen() const;
    // Enabled and shown; a ribbon without a press handler (a blinking
    // title) takes no focus.
    bool canTakeFocus() const;
    // A button, 3-D button, ribbon, page button or 3-D check box with a
    // press handler (MouseDown or Click): it takes the focus by Tab, after
    // the controls of the tab order when it is not one of them, and Space
    // or Enter presses it with the mouse's events.
    bool pressable() const;

    // Timers: when the count started (virtual milliseconds). The count
    // starts again when the timer is switched on or its interval changes.
    long long timerStart = 0;
    bool timerCounting = false;     // enabled when last looked at (the Program keeps it)
    int timerInterval = 0;          // interval when last looked at

private:
    Form* form_;
    Kind kind_;
    std::string name_;
    int index_;
    int caret_ = 0;
    int anchor_ = 0;
    std::string caretText_;  // the text when the caret was last placed,
    unsigned caretSets_ = 0; // and its count of sets by code then
};

} // namespace plat
