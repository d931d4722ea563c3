#pragma once
// The printer. Its font (name, size, bold, italic) is program-wide and
// carries over from one job to the next. A job is built from items:
//  - tab(n) moves to column n of the current line, or of the next line when
//    the print position is already beyond it (column 1 is the left margin,
//    column n lies n - 1 average character widths of the current font to
//    the right of it; a tab to the very column reached stays);
//  - items without a column follow one another directly;
//  - a number prints as a blank (a minus sign when negative), its digits and
//    one trailing blank;
//  - endLine() ends the line; an empty line is still a line;
//  - a line wider than the page is cut, never wrapped.
// Pages break by themselves when full (about 70 lines of 10-point text on a
// US Letter page) or on newPage(). endDoc() ends the job, dropping a last
// page that is still empty; a job that printed nothing sends nothing.
// A job is printed across a portrait Letter sheet, or across a landscape
// one when `landscape` is set before its first item (the wide printouts of
// the payroll program): 126 columns of 10-point text in place of 96.
//
// A job goes on page by page as its pages fill (onPage, then onEnd: the
// programs' way, so that a printout of any length holds about one page),
// or whole at its end (onJob, which takes the place of onPage when set:
// for tests and receivers that look at whole jobs).
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A font's name as the runs of a job keep it: each name is kept once for
// the program, as the runs of a long job use a few.
class FontName {
public:
    FontName() : FontName(std::string_view()) {}
    FontName(std::string_view name);
    FontName(const char* name) : FontName(std::string_view(name)) {}
    FontName(const std::string& name) : FontName(std::string_view(name)) {}
    const std::string& str() const { return *name_; }
    operator const std::string&() const { return *name_; }
    friend bool operator==(const FontName& a, const FontName& b) { return a.name_ == b.name_; }
    friend bool operator==(const FontName& a, std::string_view b) { return *a.name_ == b; }
    friend bool operator==(const FontName& a, const std::string& b) { return *a.name_ == b; }
    friend bool operator==(const FontName& a, const char* b) { return *a.name_ == b; }
    friend std::ostream& operator<<(std::ostream& out, const FontName& f);

private:
    const std::string* name_;
};

struct PrintRun {
    std::string text;
    FontName font;
    double x = 0;         // points from the left margin
    double y = 0;         // points from the top margin (top of its line)
    double size = 10;
    int line = 0;         // line on its page, from 0
    bool bold = false, italic = false;
    int column() const;   // character column (from 0) in its own font
};

struct PrintPage {
    std::vector<PrintRun> runs;
    int lines = 0;
};

// What a job is apart from its pages.
struct PrintJobHeader {
    std::string title;  // the first line printed, for file names
    bool landscape = false;  // printed across a landscape sheet
};

struct PrintJob : PrintJobHeader {
    std::vector<PrintPage> pages;
    // The job as plain text: each page's lines with runs at their columns
    // (trailing blanks removed); pages after the first begin with a line
    // "<<page N>>".
    std::string text() const;
    // The text of page p (from 0) alone, as text() shows it.
    std::string pageText(std::size_t p) const;
};

class Printer {
public:
    static constexpr double kPageWidth = 576;   // printable points (8.5in less margins)
    static constexpr double kPageHeight = 756;  // printable points (11in less margins)
    // The printable area of a landscape sheet (11in by 8.5in less the same
    // margins).
    static constexpr double kLandscapeWidth = 756;
    static constexpr double kLandscapeHeight = 576;
    static double charWidth(double size) { return 0.6 * size; }
    static double lineHeight(double size) { return 1.06 * size; }
    static int linesPerPage(double size);  // lines of one size a page holds (71 of 10 points)

    // Font state, kept across jobs.
    std::string fontName = "Courier New";
    double fontSize = 10;
    bool fontBold = false, fontItalic = false;
    // The next job across a landscape sheet: set before its first item;
    // back to portrait when the job ends.
    bool landscape = false;
    // The printable width and height of the page of the open job (of the
    // next job when none is open).
    double pageWidth() const;
    double pageHeight() const;

    Printer& tab(int column);
    Printer& nextZone();                 // to the next print zone of 14 columns
    Printer& text(std::string_view s);
    Printer& number(double v);           // printed number form, Double
    Printer& number(float v);            // printed number form, Single
    Printer& number(int v);
    Printer& endLine();
    void newPage();
    void endDoc();
    // endDoc() for a caller that keeps its work until the job is printed:
    // throws core::RuntimeError(FileIo) naming the printer when the
    // receiver of the job reports it could not be printed (failed()).
    void endDocChecked();
    bool checking() const { return checking_; }
    void failed(std::string why) { failure_ = std::move(why); }
    // Ends an open job after a failure in the middle of a report.
    void abandon();

    bool jobOpen() const { return open_; }
    double position() const { return x_; }  // points from the left margin

    // Called with each page of a job as the page fills (pages hand on in
    // their order; a page left empty waits for a page after it, as the
    // last pages of a job are dropped while empty), and with the job's
    // end after its last page. The first page goes on once the job has its
    // title; a job that printed nothing calls neither.
    std::function<void(const PrintJobHeader&, PrintPage&&)> onPage;
    std::function<void(const PrintJobHeader&)> onEnd;
    // When set (in place of onPage): called with each finished job,
    // whole, which it may keep (moved, not copied).
    std::function<void(PrintJob&&)> onJob;
    // The pages of the open job not handed on yet (with onPage, the page
    // being filled and any empty ones before it).
    std::size_t heldPages() const { return job_.pages.size(); }

private:
    void begin();
    void addPage();
    void startLine();
    void breakLine();
    void handOn();
    bool streaming() const { return onPage && !onJob; }

    bool open_ = false;
    PrintJob job_;
    double x_ = 0, y_ = 0;
    double lineMax_ = 0;  // largest font size placed on the current line
    int line_ = 0;
    bool lineStarted_ = false;  // an item or an empty line has been placed on the current line
    std::size_t pageRuns_ = 0;  // the most runs a page of the job has taken
    std::size_t handed_ = 0;    // pages of the open job handed on (onPage)
    FontName runFont_;          // fontName as the last run kept it
    bool checking_ = false;     // within endDocChecked()
    std::string failure_;       // what the receiver of the job reported
};

} // namespace plat
