#include "platform/printer.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <ostream>
#include <set>

#include "core/errors.h"
#include "core/numbers.h"

namespace plat {

FontName::FontName(std::string_view name) {
    // Names are never forgotten (not even at the end of the program), so
    // the one kept stays where it is.
    static std::mutex guard;
    static auto* names = new std::set<std::string, std::less<>>;
    std::lock_guard<std::mutex> lock(guard);
    auto it = names->find(name);
    if (it == names->end()) it = names->emplace(name).first;
    name_ = &*it;
}

std::ostream& operator<<(std::ostream& out, const FontName& f) { return out << f.str(); }

int PrintRun::column() const { return static_cast<int>(std::lround(x / Printer::charWidth(size))); }

std::string PrintJob::pageText(std::size_t p) const {
    std::string out;
    if (p > 0) out += "<<page " + std::to_string(p + 1) + ">>\n";
    std::vector<std::string> lines(static_cast<std::size_t>(pages.at(p).lines));
    for (const PrintRun& r : pages[p].runs) {
        if (r.line >= static_cast<int>(lines.size())) lines.resize(static_cast<std::size_t>(r.line) + 1);
        std::string& l = lines[static_cast<std::size_t>(r.line)];
        // Runs of one line stand left to right; one in a larger font
        // may reach past the next one's column, which then follows it.
        std::size_t col = std::max(static_cast<std::size_t>(std::max(0, r.column())), l.size());
        l.resize(col, ' ');
        l += r.text;
    }
    for (std::string& l : lines) {
        while (!l.empty() && l.back() == ' ') l.pop_back();
        (out += l) += '\n';
    }
    return out;
}

std::string PrintJob::text() const {
    std::string out;
    for (std::size_t p = 0; p < pages.size(); ++p) out += pageText(p);
    return out;
}

int Printer::linesPerPage(double size) {
    return static_cast<int>((kPageHeight + 0.01) / lineHeight(size));
}

namespace {

bool emptyPage(const PrintPage& p) { return p.runs.empty() && p.lines == 0; }

} // namespace

// Hands on every page held up to the last that is not empty (all of them
// are finished when this is called).
void Printer::handOn() {
    if (!streaming() || job_.title.empty()) return;
    std::size_t upTo = job_.pages.size();
    while (upTo > 0 && emptyPage(job_.pages[upTo - 1])) --upTo;
    for (std::size_t i = 0; i < upTo; ++i) onPage(job_, std::move(job_.pages[i]));
    job_.pages.erase(job_.pages.begin(), job_.pages.begin() + static_cast<std::ptrdiff_t>(upTo));
    handed_ += upTo;
}

// A new page; it keeps room for as many runs as the fullest page before it
// took, as the pages of a report are alike. The pages before it are
// finished and go on (onPage).
void Printer::addPage() {
    if (!job_.pages.empty()) pageRuns_ = std::max(pageRuns_, job_.pages.back().runs.size());
    handOn();
    job_.pages.emplace_back();
    job_.pages.back().runs.reserve(pageRuns_);
}

double Printer::pageWidth() const {
    return (open_ ? job_.landscape : landscape) ? kLandscapeWidth : kPageWidth;
}

double Printer::pageHeight() const {
    return (open_ ? job_.landscape : landscape) ? kLandscapeHeight : kPageHeight;
}

void Printer::begin() {
    if (open_) return;
    open_ = true;
    job_ = PrintJob{};
    job_.landscape = landscape;
    pageRuns_ = 0;
    handed_ = 0;
    addPage();
    x_ = y_ = lineMax_ = 0;
    line_ = 0;
    lineStarted_ = false;
}

void Printer::breakLine() {
    double h = lineHeight(lineMax_ > 0 ? lineMax_ : fontSize);
    y_ += h;
    x_ = 0;
    lineMax_ = 0;
    ++line_;
    lineStarted_ = false;
    job_.pages.back().lines = std::max(job_.pages.back().lines, line_);
}

// The first item of a line: a line that no longer fits goes to a new page,
// at the same position across.
void Printer::startLine() {
    if (lineStarted_) return;
    lineStarted_ = true;
    if (line_ > 0 && y_ + lineHeight(fontSize) > pageHeight() + 0.01) {
        double x = x_;
        addPage();
        y_ = lineMax_ = 0;
        line_ = 0;
        x_ = x;
    }
}

Printer& Printer::tab(int column) {
    begin();
    double target = std::max(0, column - 1) * charWidth(fontSize);
    if (x_ > target + 0.01) breakLine();
    x_ = target;
    return *this;
}

Printer& Printer::nextZone() {
    begin();
    double zone = 14 * charWidth(fontSize);
    double next = (std::floor(x_ / zone + 1e-9) + 1) * zone;
    x_ = next;
    return *this;
}

Printer& Printer::text(std::string_view s) {
    begin();
    startLine();
    double cw = charWidth(fontSize);
    const double width = pageWidth();
    std::size_t room = x_ >= width ? 0 : static_cast<std::size_t>((width - x_) / cw + 1e-9);
    std::string_view shown = s.substr(0, std::min(s.size(), room));
    if (!shown.empty()) {
        PrintRun& r = job_.pages.back().runs.emplace_back();
        r.line = line_;
        r.x = x_;
        r.y = y_;
        r.text.assign(shown);
        if (runFont_ != fontName) runFont_ = fontName;
        r.font = runFont_;
        r.size = fontSize;
        r.bold = fontBold;
        r.italic = fontItalic;
        if (job_.title.empty()) {
            std::string t(s);
            t.erase(0, t.find_first_not_of(' '));
            while (!t.empty() && t.back() == ' ') t.pop_back();
            job_.title = t;
        }
    }
    lineMax_ = std::max(lineMax_, fontSize);
    job_.pages.back().lines = std::max(job_.pages.back().lines, line_ + 1);
    x_ += static_cast<double>(s.size()) * cw;
    return *this;
}

Printer& Printer::number(double v) { return text(core::printedNumber(v)); }
Printer& Printer::number(float v) { return text(core::printedNumber(v)); }
Printer& Printer::number(int v) { return text(core::printedNumber(v)); }

Printer& Printer::endLine() {
    begin();
    startLine();
    lineMax_ = std::max(lineMax_, fontSize);
    job_.pages.back().lines = std::max(job_.pages.back().lines, line_ + 1);
    breakLine();
    return *this;
}

void Printer::newPage() {
    begin();
    addPage();
    x_ = y_ = lineMax_ = 0;
    line_ = 0;
    lineStarted_ = false;
}

void Printer::endDoc() {
    landscape = false;
    if (!open_) return;
    open_ = false;
    while (!job_.pages.empty() && emptyPage(job_.pages.back())) job_.pages.pop_back();
    PrintJob done = std::move(job_);
    job_ = PrintJob{};
    if (streaming()) {
        // What is held goes on, title or not (a job of blank lines has none).
        for (PrintPage& p : done.pages) onPage(done, std::move(p));
        if (handed_ + done.pages.size() > 0 && onEnd) onEnd(done);
        handed_ = 0;
        return;
    }
    // A job that placed nothing at all sends nothing.
    if (!done.pages.empty() && onJob) onJob(std::move(done));
}

void Printer::endDocChecked() {
    checking_ = true;
    failure_.clear();
    try {
        endDoc();
    } catch (...) {
        checking_ = false;
        throw;
    }
    checking_ = false;
    if (!failure_.empty()) {
        std::string why = std::move(failure_);
        failure_.clear();
        throw core::RuntimeError(core::ErrorKind::FileIo, "Printer", why);
    }
}

void Printer::abandon() { endDoc(); }

} // namespace plat
