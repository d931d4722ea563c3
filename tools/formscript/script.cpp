/*
 * Plays a script of text commands against one program and writes each command, with any answer
 * printed, to a transcript. runScript makes a Runner, whose runLines cuts lines into tokens,
 * gathers the block under a command and follows includes; command then acts, and print and expect
 * get their text through answer and query. The data folder, clock, back-end and program live in
 * the Runner and carry over from line to line and into included files. A command that needs the
 * program fails until start has run, while files, shared texts and the fax device can be prepared
 * earlier. The first exception ends the script.
 */
#include "script.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "apps/programs.h"
#include "core/clock.h"
#include "core/files.h"
#include "core/recordlayouts.h"
#include "core/session.h"
#include "core/write_step.h"
#include "platform/fax.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "platform/sample_form.h"
#include "shared_texts.h"

namespace formscript {

namespace fs = std::filesystem;

namespace {

// Thrown for a script's own mistakes and for checks that do not hold. runLines catches it as
// std::exception, prints its text under the FAILED line and stops, so the text should make sense
// to the script's author.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Token {
    std::string text;
    // True also for an empty string written as "". needsBlock uses it to tell a one-line expected
    // value from a query word, and answer uses it to stop looking for filters.
    bool quoted = false;
};

// Splits at blanks and tabs: type Main.Note "a b" gives three tokens, the last one quoted. A quote
// opens a string only at the start of a token, so x"a b" becomes x"a and b". A closing quote ends
// its token even when no blank follows it.
std::vector<Token> tokenize(const std::string& line) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        Token t;
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            while (i < line.size() && line[i] != '"') {
                char c = line[i++];
                // An escaped quote is taken here together with its backslash, so the loop
                // condition never sees it and the string goes on. A backslash that is the line's
                // last character stays as it is, and the string is then reported as unterminated.
                if (c == '\\' && i < line.size()) {
                    char e = line[i++];
                    switch (e) {
                    case 'n': c = '\n'; break;
                    case 'r': c = '\r'; break;
                    case 't': c = '\t'; break;
                    case 'f': c = '\f'; break;
                    case 'b': c = '\b'; break;
                    case 'x':  // \xHH: one byte by its two hex digits
                        // Here i stands just after the x, and the size test keeps both digit reads
                        // inside the line. For \x41 the digits give byte 65 and i moves on by two;
                        // for \xZZ only an x is added and ZZ follows as ordinary text.
                        if (i + 2 <= line.size() && std::isxdigit(static_cast<unsigned char>(line[i])) &&
                            std::isxdigit(static_cast<unsigned char>(line[i + 1]))) {
                            c = static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16));
                            i += 2;
                        } else {
                            c = e;
                        }
                        break;
                    default: c = e; break;
                    }
                }
                t.text += c;
            }
            // The loop above stops at a closing quote or at the end of the line. Only the first
            // may be stepped over by the ++i below.
            if (i >= line.size()) throw Failure("unterminated string");
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') t.text += line[i++];
        }
        out.push_back(std::move(t));
    }
    return out;
}

// Turns text into one printable line that tokenize reads back to the same bytes. Form feed comes
// out as \x0c, not \f, which is still the same byte to tokenize. The loop variable is unsigned, so
// bytes from 128 up pass through unchanged; as signed values they could be negative and fall into
// the c < 32 case.
std::string escape(const std::string& s) {
    std::string o;
    for (unsigned char c : s) {
        switch (c) {
        case '\r': o += "\\r"; break;
        case '\n': o += "\\n"; break;
        case '\t': o += "\\t"; break;
        case '\\': o += "\\\\"; break;
        case '"': o += "\\\""; break;
        default:
            if (c < 32) {
                // The longest result is four characters and the terminating zero, as in \x1f.
                char b[8];
                std::snprintf(b, sizeof b, "\\x%02x", c);
                o += b;
            } else {
                o += static_cast<char>(c);
            }
        }
    }
    return o;
}

// Names are matched exactly, case included. Single letters and digits are not listed, because the
// key command works out their codes itself, and it strips prefixes such as Shift+ before it looks
// here.
const std::map<std::string, int>& keyNames() {
    static const std::map<std::string, int> k = {
        {"Enter", plat::key::Enter},   {"Tab", plat::key::Tab},       {"Backspace", plat::key::Backspace},
        {"Escape", plat::key::Escape}, {"Space", plat::key::Space},   {"Up", plat::key::Up},
        {"Down", plat::key::Down},     {"Left", plat::key::Left},     {"Right", plat::key::Right},
        {"Home", plat::key::Home},     {"End", plat::key::End},       {"Delete", plat::key::Delete},
        {"F1", plat::key::F1},         {"PageUp", plat::key::PageUp}, {"PageDown", plat::key::PageDown},
        {"Shift", plat::key::Shift},
    };
    return k;
}

// Holds everything one script run builds up. Included files run in the same Runner, so a program
// started in an include is still there for the lines after it.
class Runner {
public:
    Runner(const Options& o, std::ostream& out) : opts_(o), out_(out) {}
    // The hooks are set through free functions and not on the program, so they are taken back
    // here; otherwise a failwrite left armed could strike the next script of the same process. The
    // program goes before the back-end because it was given a plain pointer to it, and the folder
    // is removed last, when the program that worked in it is gone.
    ~Runner() {
        core::setBeforeWriteHook(nullptr);
        core::setAfterWriteHook(nullptr);
        core::setStepPointHook(nullptr);
        program_.reset();
        backend_.reset();
        // Only a folder that ensureRoot made up is deleted; one named in the options stays. The
        // error code form of remove_all is used so that a file that cannot be deleted raises no
        // exception in a destructor.
        if (tempRoot_ && !opts_.keepData) {
            std::error_code ec;
            fs::remove_all(root_, ec);
        }
    }

    int run(const std::string& script, const std::string& name);

private:
    // The main script runs at depth 0 and an include is refused at depth 16, so a chain may hold
    // 17 scripts, the main one counted. Without the limit a file that includes itself would never
    // end.
    static constexpr int kMaxIncludeDepth = 16;
    // Runs the lines of one script or included file; false when a command
    // failed (the failure is in the transcript).
    bool runLines(const std::string& script, const std::string& name, int depth);
    // Runs one command and reports failure by throwing. The block pointer is null when needsBlock
    // said no. The first token can be read without a test, because runLines skips blank lines and
    // tokenize gives at least one token for the others.
    void command(const std::vector<Token>& t, std::vector<std::string>* block);
    bool needsBlock(const std::vector<Token>& t) const;
    std::string query(const std::vector<Token>& args);
    std::string answer(const std::vector<Token>& args);
    plat::Program& prog();
    plat::Form& formRef(const std::string& name);
    plat::Control& ctrlRef(const std::string& ref);
    fs::path dataFile(const std::string& rel) const { return core::resolvePath(root_, rel); }
    void ensureRoot();

    Options opts_;
    std::ostream& out_;
    // Empty until ensureRoot has chosen the folder, and fixed from then on.
    fs::path root_;
    bool tempRoot_ = false;
    // Read only by start, so the program command leaves a running program as it is and counts from
    // the next start.
    plat::ProgramId id_ = plat::ProgramId::Usa;
    // Handed to each program at start, so all programs started in a script share this one object
    // and a later today command changes the date in the same clock.
    std::shared_ptr<core::FixedClock> clock_ = std::make_shared<core::FixedClock>(core::Date{2026, 12, 17});
    // Stays null when the options give no makeBackend, and start then passes a null pointer on to
    // the program.
    std::unique_ptr<plat::Backend> backend_;
    std::unique_ptr<plat::Program> program_;
    // Two different measures: messagesSeen_ counts entries of kind message alone, logSeen_ is a
    // position in the whole log. Reading one kind therefore does not use up the other. Start sets
    // both back to 0.
    std::size_t messagesSeen_ = 0, logSeen_ = 0;
    std::vector<std::pair<std::string, std::string>> pendingSets_;  // `set` before `start`
    std::shared_ptr<plat::FakeFaxDevice> fax_;  // `faxdevice`: installed at each start
};

// Chooses the data folder once; later calls return at the first line. Commands that prepare files
// call it for themselves, because they may come before start.
void Runner::ensureRoot() {
    if (!root_.empty()) return;
    if (!opts_.dataRoot.empty()) {
        root_ = opts_.dataRoot;
    } else {
        std::random_device rd;
        // Two random numbers in the name make it very unlikely that two runs at the same time
        // share a folder.
        root_ = fs::temp_directory_path() / ("formscript-" + std::to_string(rd()) + std::to_string(rd()));
        tempRoot_ = true;
    }
    fs::create_directories(root_);
}

// The one way to the program for commands that cannot do without it. Those that may run earlier,
// such as set and faxdevice, test program_ themselves.
plat::Program& Runner::prog() {
    if (!program_) throw Failure("the program has not been started (use: start)");
    return *program_;
}

// Finds a form by name whether or not it is loaded, which show and load depend on. Callers that
// need an open form test loaded() on the result.
plat::Form& Runner::formRef(const std::string& name) {
    plat::Program& p = prog();
    if (!p.hasForm(name)) throw Failure("no form named " + name);
    return p.form(name);
}

// Orders.Total means control Total on form Orders, and plain Total means that control on the front
// form. The first dot divides the two, so A.B.C looks for control B.C on form A. The form must be
// loaded in both cases, so a failure tells a closed form from a missing control.
plat::Control& Runner::ctrlRef(const std::string& ref) {
    plat::Program& p = prog();
    std::string formName, id = ref;
    auto dot = ref.find('.');
    plat::Form* f = nullptr;
    if (dot != std::string::npos) {
        formName = ref.substr(0, dot);
        id = ref.substr(dot + 1);
        f = &formRef(formName);
    } else {
        f = p.frontForm();
        if (!f) throw Failure("no form is open for control " + ref);
    }
    if (!f->loaded()) throw Failure("form " + f->name() + " is not open");
    plat::Control* c = f->findById(id);
    if (!c) throw Failure("form " + f->name() + " has no control " + id);
    return *c;
}

// An expect that ends in a quoted string carries its value on the line; otherwise the value is the
// lines below it, up to end. An unquoted value is thus taken as part of the query: expect ended
// yes reads a block, expect ended "yes" does not.
bool Runner::needsBlock(const std::vector<Token>& t) const {
    if (t.empty()) return false;
    if (t[0].text == "file" && t.size() == 2) return true;
    if (t[0].text == "expect") return !t.back().quoted;
    return false;
}

// A byte offset or count: digits only.
std::size_t byteCount(const std::string& t) {
    // The digit test comes first because std::stoull accepts a minus sign and wraps it round to a
    // huge number. A number too large for it throws, and the script fails on that line.
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos)
        throw Failure("a byte offset or count is a whole number: " + t);
    return static_cast<std::size_t>(std::stoull(t));
}

// Ends each line with a line feed, the last one too, as query does, so a block can be compared
// with an answer directly. An empty block gives empty text.
std::string joinLines(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

// Answers one query as text made of whole lines. Asking can change state: messages and log each
// give only what is new since they were last asked, so a second print of the same query may be
// empty.
std::string Runner::query(const std::vector<Token>& a) {
    if (a.empty()) throw Failure("nothing to print");
    const std::string& q = a[0].text;
    auto arg = [&](std::size_t i) -> const std::string& {
        if (i >= a.size()) throw Failure(q + " needs more arguments");
        return a[i].text;
    };
    std::ostringstream o;
    if (q == "messages") {
        const auto& log = prog().log();
        // Here i numbers the messages from the start of the log. With five in the log and
        // messagesSeen_ at 3, the entries numbered 3 and 4 are printed and the count becomes 5.
        std::size_t i = 0;
        for (const auto& e : log) {
            if (e.kind != "message") continue;
            if (i++ >= messagesSeen_) o << e.text << "\n";
        }
        messagesSeen_ = i;
    } else if (q == "log") {
        const auto& log = prog().log();
        // Message entries are left out of the answer but still passed over, since logSeen_ moves
        // to the end of the log. The messages query finds them by its own count.
        for (std::size_t i = logSeen_; i < log.size(); ++i)
            if (log[i].kind != "message") o << log[i].kind << (log[i].text.empty() ? "" : " " + log[i].text) << "\n";
        logSeen_ = log.size();
    } else if (q == "forms") {
        for (auto* f : prog().openForms()) o << f->name() << "\n";
    } else if (q == "focus") {
        // Without a form name the front form is used. There may be none, hence the test of f
        // before its focus is read.
        plat::Form* f = a.size() > 1 ? &formRef(a[1].text) : prog().frontForm();
        o << (f && f->focus() ? f->name() + "." + f->focus()->id() : std::string("(none)")) << "\n";
    } else if (q == "text") {
        o << escape(ctrlRef(arg(1)).text) << "\n";
    } else if (q == "caret") {
        // The text with "|" where the caret stands and the selection in
        // brackets: "[17.25]|" is a text selected whole, the caret at its end.
        auto& c = ctrlRef(arg(1));
        const std::string& t = c.text;
        const auto from = static_cast<std::size_t>(c.selectionStart());
        const auto to = from + static_cast<std::size_t>(c.selectionLength());
        const auto at = static_cast<std::size_t>(c.caret());
        std::string shown;
        // The loop runs one step past the last character so that a caret or bracket at the very
        // end is shown. The order of the tests sets how marks at one place nest: for abcd with bc
        // selected, a caret at 3 gives a[bc]|d and a caret at 1 gives a|[bc]d.
        for (std::size_t i = 0; i <= t.size(); ++i) {
            if (from != to && i == to) shown += ']';
            if (i == at) shown += '|';
            if (from != to && i == from) shown += '[';
            if (i < t.size()) shown += t[i];
        }
        o << escape(shown) << "\n";
    } else if (q == "caption") {
        o << escape(ctrlRef(arg(1)).caption) << "\n";
    } else if (q == "value") {
        o << ctrlRef(arg(1)).value << "\n";
    } else if (q == "visible") {
        o << (ctrlRef(arg(1)).shownOnScreen() ? "yes" : "no") << "\n";
    } else if (q == "list") {
        auto& c = ctrlRef(arg(1));
        for (const auto& r : c.rows) o << r << "\n";
    } else if (q == "lines") {
        // The bar marks where each line ends, so blanks at the end of a line can be seen and
        // checked.
        for (const auto& l : ctrlRef(arg(1)).displayLines()) o << l << "|\n";
    } else if (q == "tab") {
        o << ctrlRef(arg(1)).tab << "\n";
    } else if (q == "font") {
        auto& c = ctrlRef(arg(1));
        o << c.fontSize << (c.fontBold ? " bold" : "") << "\n";
    } else if (q == "ended") {
        o << (prog().ended() ? "yes" : "no") << "\n";
    } else if (q == "selected") {
        o << ctrlRef(arg(1)).listIndex << "\n";
    } else if (q == "lamp") {
        auto& c = ctrlRef(arg(1));
        // A stream of its own, because std::hex and std::uppercase stay in force on the stream
        // they are sent to. A colour of 255 prints as on &HFF.
        std::ostringstream colour;
        colour << std::uppercase << std::hex << c.lampColour;
        o << (c.lampOn ? "on &H" + colour.str() : std::string("off")) << "\n";
    } else if (q == "control") {
        auto& c = ctrlRef(arg(1));
        o << plat::kindName(c.kind()) << " " << c.id() << " text=\"" << escape(c.text) << "\" caption=\""
          << escape(c.caption) << "\" value=" << c.value << " visible=" << c.visible << " shown=" << c.shownOnScreen()
          << " enabled=" << c.enabled << " locked=" << c.locked << " font=" << c.fontSize << (c.fontBold ? "b" : "")
          << " marquee=" << c.marqueeStyle << " tab=" << c.tab << " lamp=" << c.lampOn << " picture=" << c.picture
          << "\n";
    } else if (q == "job") {
        const auto& jobs = prog().printJobs();
        if (jobs.empty()) throw Failure("no print job yet");
        o << jobs.back().text();
    } else if (q == "jobs") {
        o << prog().printJobs().size() << "\n";
    } else if (q == "file") {
        std::string b = core::readFile(dataFile(arg(1)));
        std::string line;
        // Lines ended by CR LF and by LF alone print the same, and a last line without a line end
        // is still given. A script that has to check the line ends themselves needs the bytes
        // query.
        for (char c : b) {
            if (c == '\n') {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                o << line << "\n";
                line.clear();
            } else {
                line += c;
            }
        }
        if (!line.empty()) o << line << "\n";
    } else if (q == "bytes") {
        std::string b = core::readFile(dataFile(arg(1)));
        // An offset must come with a count, or arg(3) fails. A range beyond the end is an error,
        // not a shorter answer: offset 8 and count 4 on a file of 10 bytes fails because 12 is
        // more than 10.
        if (a.size() > 2) {
            // A range: COUNT bytes from byte FROM (counted from 0).
            std::size_t from = byteCount(arg(2)), count = byteCount(arg(3));
            if (from + count > b.size())
                throw Failure(arg(1) + " holds " + std::to_string(b.size()) + " bytes, fewer than " +
                              std::to_string(from + count));
            b = b.substr(from, count);
        }
        o << escape(b) << "\n";
    } else if (q == "records") {
        fs::path p = dataFile(arg(1));
        auto lines = core::describeRecordFile(p.string(), core::readFile(p));
        if (!lines) throw Failure(arg(1) + " is not a record file");
        for (const auto& l : *lines) o << l << "\n";
    } else if (q == "record") {
        fs::path p = dataFile(arg(1));
        auto lines = core::describeRecordFields(p.string(), core::readFile(p), std::stoi(arg(2)));
        if (!lines) throw Failure(arg(1) + " has no record " + arg(2));
        for (const auto& l : *lines) o << l << "\n";
    } else if (q == "exists") {
        std::error_code ec;
        o << (fs::exists(dataFile(arg(1)), ec) ? "yes" : "no") << "\n";
    } else if (q == "folder") {
        std::error_code ec;
        // Taken relative to the data folder, so the answer does not contain the random name of a
        // temporary folder. The data folder itself prints as a single dot.
        auto rel = fs::relative(prog().session().currentFolder(), root_, ec);
        o << (rel.empty() ? "." : rel.generic_string()) << "\n";
    } else if (q == "menus") {
        // A std::function and not a plain lambda, because it calls itself by name. Each level of
        // the menu indents its captions by two more blanks.
        std::function<void(const std::vector<plat::MenuItem>&, int)> walk = [&](const auto& items, int depth) {
            for (const auto& m : items) {
                o << std::string(static_cast<std::size_t>(depth) * 2, ' ') << m.caption << "\n";
                walk(m.items, depth + 1);
            }
        };
        walk(formRef(arg(1)).menus, 0);
    } else if (q == "formcaption") {
        plat::Form& f = formRef(arg(1));
        if (!f.loaded()) throw Failure("form " + f.name() + " is not open");
        o << escape(f.caption) << "\n";
    } else if (q == "caps") {
        o << (prog().capsLock ? "on" : "off") << "\n";
    } else {
        throw Failure("unknown query " + q);
    }
    return o.str();
}

// A query's answer through the line filters that may stand before it:
// `count Q` (how many lines Q answers), `head N Q` and `tail N Q` (its
// first or last N lines), `grep "TEXT" Q` (its lines holding TEXT); they
// combine, as in `count grep "--" job`. The lines pass through the filters
// one by one: a list's rows and a job's pages are not made into one text.
std::string Runner::answer(const std::vector<Token>& a) {
    // One filter with its running state. n is the line limit of head and tail, and text is what
    // grep looks for; seen counts the lines that count, head and tail have been given.
    struct Filter {
        std::string kind, text;
        std::size_t n = 0, seen = 0;
        std::vector<std::string> last;  // tail: the last lines so far, a ring of n (line seen % n)
    };
    std::vector<Filter> filters;  // outermost first
    std::size_t at = 0;
    // Stops at the first quoted token or the first word that is no filter; the query starts there.
    // For count grep "--" job, count is taken at 0, grep takes "--" from position 2 and skips it,
    // and job at 3 ends the loop.
    for (; at < a.size() && !a[at].quoted; ++at) {
        const std::string& f = a[at].text;
        Filter x;
        x.kind = f;
        if (f == "count" || f == "unpaged") {
            filters.push_back(std::move(x));
        } else if (f == "head" || f == "tail" || f == "grep") {
            // Both the filter's argument and at least one query word must follow, so head 3 alone
            // fails here.
            if (at + 2 >= a.size()) throw Failure(f + " needs more arguments");
            x.text = a[at + 1].text;
            if (f != "grep") {
                if (x.text.empty() || x.text.find_first_not_of("0123456789") != std::string::npos)
                    throw Failure(f + " takes a number of lines");
                x.n = std::stoul(x.text);
            }
            filters.push_back(std::move(x));
            ++at;
        } else {
            break;
        }
    }
    const std::vector<Token> q(a.begin() + static_cast<std::ptrdiff_t>(at), a.end());
    if (filters.empty()) return query(q);
    if (q.empty()) throw Failure("nothing to filter");

    std::string out;
    // Line `l` enters filter i (counted from the innermost, the last one).
    std::function<void(std::size_t, std::string_view)> pass = [&](std::size_t i, std::string_view l) {
        // Past the outermost filter the line is final and joins the output.
        if (i == filters.size()) {
            (out += l) += '\n';
            return;
        }
        // Filters are stored outermost first but lines enter at the innermost, so the index is
        // turned round. With count grep "--" job, step 0 is grep at index 1, step 1 is count at
        // index 0, and step 2 writes the line out.
        Filter& f = filters[filters.size() - 1 - i];
        if (f.kind == "count") {
            // Count holds every line back; its number is passed on only after the last line has
            // come in.
            ++f.seen;
        } else if (f.kind == "unpaged") {
            // A print job's lines without the marks where its pages begin.
            if (!(l.size() > 9 && l.substr(0, 7) == "<<page " && l.substr(l.size() - 2) == ">>")) pass(i + 1, l);
        } else if (f.kind == "head") {
            if (f.seen++ < f.n) pass(i + 1, l);
        } else if (f.kind == "tail") {
            // With tail 0 nothing is kept, and the return also avoids the remainder by zero below.
            if (f.n == 0) return;
            if (f.last.size() < f.n) f.last.emplace_back(l);
            else f.last[f.seen % f.n].assign(l);  // the ring's strings keep their room
            ++f.seen;
        } else if (l.find(f.text) != std::string_view::npos) {
            pass(i + 1, l);
        }
    };
    auto lines = [&](std::string_view text) {
        // Empty lines inside the text are passed on, but a final line feed does not make one more
        // empty line. The std::min calls cover a last line without a line feed, where find returns
        // npos.
        while (!text.empty()) {
            std::size_t end = std::min(text.find('\n'), text.size());
            pass(0, text.substr(0, end));
            text.remove_prefix(std::min(end + 1, text.size()));
        }
    };
    // Rows go in whole, so a row with a line break in it counts as one line; through query it
    // would be split in two.
    if (q.size() == 2 && q[0].text == "list") {
        for (const std::string& row : ctrlRef(q[1].text).rows) pass(0, row);
    } else if (q.size() == 1 && q[0].text == "job") {
        const auto& jobs = prog().printJobs();
        if (jobs.empty()) throw Failure("no print job yet");
        for (std::size_t p = 0; p < jobs.back().pages.size(); ++p) lines(jobs.back().pageText(p));
    } else {
        lines(query(q));
    }
    // The filters that wait for the last line give theirs now, innermost first.
    for (std::size_t i = 0; i < filters.size(); ++i) {
        // The order matters because a waiting filter may feed another. In count tail 3 job, tail
        // must hand its lines to count before count gives its number; the other way round the
        // answer would be 0. Count passes its number on even when no line reached it.
        Filter& f = filters[filters.size() - 1 - i];
        if (f.kind == "count") pass(i + 1, std::to_string(f.seen));
        if (f.kind == "tail")
            for (std::size_t k = 0; k < f.last.size(); ++k) pass(i + 1, f.last[(f.seen + k) % f.last.size()]);
    }
    return out;
}

// Each branch checks its arguments with arg, which throws when one is missing. Many names are both
// a command and a query, such as bytes and record: here they write, after print or expect they
// read.
void Runner::command(const std::vector<Token>& t, std::vector<std::string>* block) {
    const std::string& c = t[0].text;
    auto arg = [&](std::size_t i) -> const std::string& {
        if (i >= t.size()) throw Failure(c + " needs more arguments");
        return t[i].text;
    };
    if (c == "program") {
        const std::string& p = arg(1);
        if (p == "usa") id_ = plat::ProgramId::Usa;
        else if (p == "world") id_ = plat::ProgramId::World;
        else if (p == "payroll") id_ = plat::ProgramId::Payroll;
        else throw Failure("program is usa, world or payroll");
    } else if (c == "today") {
        core::Date d;
        if (!core::parseDate(arg(1), d)) throw Failure("today takes MM-DD-YYYY");
        clock_->set(d);
    } else if (c == "file") {
        ensureRoot();
        fs::path p = dataFile(arg(1));
        fs::create_directories(p.parent_path());
        std::string bytes;
        for (const auto& l : *block) bytes += l + "\r\n";
        std::ofstream(p, std::ios::binary) << bytes;
    } else if (c == "set") {
        // A shared text variable: now, or at the next start.
        auto names = sharedTextNames();
        // Checked at once even if no program is running, so a misspelt name fails on its own line
        // and not later at start.
        if (std::find(names.begin(), names.end(), arg(1)) == names.end())
            throw Failure("no shared text named " + arg(1));
        // A value set while a program runs goes into that program's session alone. It is not put
        // on the waiting list, so the next start does not apply it again.
        if (program_) setSharedText(program_->session(), arg(1), arg(2));
        else pendingSets_.emplace_back(arg(1), arg(2));
    } else if (c == "faxdevice") {
        // A stand-in fax device: "faxdevice 3 5" (modems on ports 3 and 5),
        // "faxdevice fail send \"No dial tone\"", "faxdevice none".
        if (arg(1) == "none") {
            fax_.reset();
        } else if (arg(1) == "fail") {
            if (!fax_) throw Failure("faxdevice fail needs a fax device (faxdevice PORT...)");
            const auto& calls = plat::FakeFaxDevice::callNames();
            if (std::find(calls.begin(), calls.end(), arg(2)) == calls.end())
                throw Failure("faxdevice fail takes port, option, make, file, number or send");
            fax_->failOn(arg(2), t.size() > 3 ? arg(3) : "The fax device did not answer");
        } else {
            std::vector<int> ports;
            for (std::size_t i = 1; i < t.size(); ++i) {
                if (t[i].text.empty() || t[i].text.find_first_not_of("0123456789") != std::string::npos)
                    throw Failure("faxdevice takes port numbers, fail CALL [\"text\"] or none");
                ports.push_back(std::stoi(t[i].text));
            }
            // A new device takes the place of the old one, and any failure set up on the old one
            // with faxdevice fail does not carry over.
            fax_ = std::make_shared<plat::FakeFaxDevice>(ports);
        }
        // Reaches a running program at once; start does the same for programs made later. After
        // faxdevice none the pointer passed is null.
        if (program_) program_->setFaxDevice(fax_);
    } else if (c == "bytes") {
        ensureRoot();
        fs::path p = dataFile(arg(1));
        fs::create_directories(p.parent_path());
        if (t.size() > 3) {
            // "bytes PATH FROM \"text\"": the bytes written from byte FROM
            // (counted from 0) of the file as it is, which grows as needed.
            const std::size_t from = byteCount(arg(2));
            // A file that is not there counts as empty. Writing "AB" from byte 6 into a file of 4
            // bytes makes it 8 long, with zero bytes at 4 and 5; bytes after the written part are
            // kept.
            std::string b = core::readFileIfPresent(p).value_or(std::string());
            if (b.size() < from + arg(3).size()) b.resize(from + arg(3).size(), '\0');
            b.replace(from, arg(3).size(), arg(3));
            std::ofstream(p, std::ios::binary) << b;
        } else {
            // Without an offset the text becomes the whole content of the file, and no line end is
            // added to it.
            std::ofstream(p, std::ios::binary) << arg(2);
        }
    } else if (c == "record") {
        // Record N of a record file by its members, named as the `records`
        // query names them: "record Item.dat 3 ItemNumber \"KB-7\"
        // MonthSales(2) 20". Members not named are blank or 0; the file
        // grows to N records (blank ones between) and keeps what lies after
        // record N.
        ensureRoot();
        fs::path p = dataFile(arg(1));
        const std::string& number = arg(2);
        // The digit test stands first so that std::stol is called only on a plain number.
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || std::stol(number) < 1 ||
            std::stol(number) > 32767)
            throw Failure("record takes a record number from 1 to 32767: " + number);
        const std::size_t n = static_cast<std::size_t>(std::stol(number));
        // What follows the command word, the path and the number has to pair up. The subtraction
        // cannot go below zero, since arg(2) above has already made sure of three tokens.
        if ((t.size() - 3) % 2 != 0) throw Failure("record takes members and values in pairs");
        std::vector<std::pair<std::string, std::string>> members;
        for (std::size_t i = 3; i < t.size(); i += 2) members.emplace_back(t[i].text, t[i + 1].text);
        // The blank record comes from the same encoder with no members named, so the records that
        // fill a gap follow this file's own layout.
        std::optional<std::string> rec, blank;
        try {
            rec = core::encodeRecordFields(p.string(), members);
            blank = core::encodeRecordFields(p.string(), {});
        } catch (const std::invalid_argument& e) {
            throw Failure(arg(1) + ": " + e.what());
        }
        if (!rec) throw Failure(arg(1) + " is not a record file");
        const std::size_t len = rec->size();
        std::string b = core::readFileIfPresent(p).value_or(std::string());
        // With records of 10 bytes, a file of 25 and n at 4, only two whole records stand before
        // record 4 where three are needed. The 5 odd bytes are cut off, one blank record brings
        // the file to 30 bytes, the resize below makes it 40, and the new record fills bytes 30 to
        // 39.
        if (b.size() / len < n - 1) {
            b.resize(b.size() / len * len);
            while (b.size() / len < n - 1) b += *blank;
        }
        if (b.size() < n * len) b.resize(n * len);
        b.replace((n - 1) * len, len, *rec);
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << b;
    } else if (c == "failwrite") {
        // The next write a step makes to this file (or folder) fails as a
        // failing disk would: "failwrite GLTRANS.DAT", "failwrite actsrec/1.mon";
        // "failwrite none" takes it back.
        ensureRoot();
        if (arg(1) == "none") {
            core::setBeforeWriteHook(nullptr);
        } else {
            // Both paths are made absolute, normalised and lower case before they are compared, so
            // gltrans.dat and GLTRANS.DAT name the same target whichever way the program spells
            // it.
            auto key = [](const fs::path& p) {
                std::string k = fs::absolute(p).lexically_normal().generic_string();
                std::transform(k.begin(), k.end(), k.begin(), [](unsigned char ch) { return std::tolower(ch); });
                return k;
            };
            // Shared so that copies of the hook work on one flag, and held by pointer because a
            // lambda's own copies of values are constant while it runs.
            auto armed = std::make_shared<bool>(true);
            core::setBeforeWriteHook([target = key(dataFile(arg(1))), key, armed](const fs::path& p) {
                // The flag drops before the throw, so exactly one write fails and a second try at
                // the same file goes through.
                if (!*armed || key(p) != target) return;
                *armed = false;
                throw core::RuntimeError(core::ErrorKind::FileIo, core::messageName(p), "cannot be written");
            });
        }
    } else if (c == "failread") {
        // Once the next step that writes this file is done, the file cannot
        // be read: a folder stands at its path (its bytes kept beside it, in
        // PATH.kept), so every read of it fails as a read error does
        // ("1.ven: cannot be read"). "failread none" takes it back.
        ensureRoot();
        if (arg(1) == "none") {
            core::setAfterWriteHook(nullptr);
            core::setStepPointHook(nullptr);
        } else {
            // Unlike failwrite, this keeps the case of the name, so the script must spell the path
            // as the program does.
            auto key = [](const fs::path& p) { return fs::absolute(p).lexically_normal().generic_string(); };
            const fs::path target = dataFile(arg(1));
            // Links the two hooks: the first notes that the target was written, the second acts on
            // it once the step is reported finished. The file thus stays in place while the step
            // that writes it is still under way.
            auto written = std::make_shared<bool>(false);
            core::setAfterWriteHook([target, key, written](const fs::path& p) {
                if (key(p) == key(target)) *written = true;
            });
            core::setStepPointHook([target, written](core::StepPoint at) {
                // Clearing the flag keeps later steps from repeating the swap when they have not
                // written the file.
                if (at != core::StepPoint::Finished || !*written) return;
                *written = false;
                fs::path kept = target;
                kept += ".kept";
                // The file has to be moved away first, because a folder cannot be made at a path
                // where a file stands.
                fs::rename(target, kept);
                fs::create_directories(target);
            });
        }
    } else if (c == "mkdir") {
        ensureRoot();
        fs::create_directories(dataFile(arg(1)));
    } else if (c == "remove") {
        ensureRoot();
        std::error_code ec;
        fs::remove_all(dataFile(arg(1)), ec);
    } else if (c == "start") {
        ensureRoot();
        if (opts_.makeBackend) backend_ = opts_.makeBackend();
        program_.reset();
        messagesSeen_ = logSeen_ = 0;  // a new program has a log of its own
        program_ = apps::makeProgram(id_, root_, clock_, backend_.get());
        program_->keepJobs(opts_.checks);  // the checks look at the jobs printed
        // The waiting texts need the new program's session, so they come after makeProgram. They,
        // the sample form and the fax device are all in place before start() below, so the
        // program's start-up can already find them.
        for (const auto& [name, value] : pendingSets_) setSharedText(program_->session(), name, value);
        pendingSets_.clear();
        plat::registerSampleForm(*program_);  // the driver's own example form
        program_->setFaxDevice(fax_);
        // "start bare": the program without its own start-up (no form is
        // loaded at launch), for scripts that drive single forms. "start in
        // FOLDER": the program started with that current folder, as a
        // program started by another inherits the folder that one was in.
        if (t.size() > 1) {
            if (arg(1) == "bare" && t.size() == 2) {
                program_->startup = nullptr;
            } else if (arg(1) == "in" && t.size() == 3) {
                fs::path folder = dataFile(arg(2));
                // The folder has to exist by now, made by mkdir or by a file command in an earlier
                // line.
                if (!fs::is_directory(folder)) throw Failure("start in: no folder " + arg(2) + " in the data folder");
                program_->session().setCurrentFolder(folder);
            } else {
                throw Failure("start takes nothing, \"bare\" or \"in FOLDER\"");
            }
        }
        program_->start();
    } else if (c == "show") {
        prog().show(formRef(arg(1)).name());
    } else if (c == "load") {
        prog().load(formRef(arg(1)).name());
    } else if (c == "unload") {
        prog().unload(formRef(arg(1)).name());
    } else if (c == "close") {
        prog().closeBox(formRef(arg(1)));
    } else if (c == "type") {
        auto& ctl = ctrlRef(arg(1));
        // The control is tested first, so the script cannot type where a user at the screen could
        // not.
        if (!ctl.shownOnScreen() || !ctl.enabled) throw Failure(ctl.id() + " cannot be typed into: it is hidden or disabled");
        // The count returned is compared with the length asked for, because typing can break off
        // when a keystroke leaves no control with the focus.
        std::size_t typed = prog().typeText(ctl, arg(2));
        if (typed < arg(2).size())
            throw Failure("typing stopped after " + std::to_string(typed) + " characters: no control had the focus");
    } else if (c == "key") {
        auto& ctl = ctrlRef(arg(1));
        if (!ctl.shownOnScreen() || !ctl.enabled) throw Failure(ctl.id() + " cannot take keys: it is hidden or disabled");
        // All key names are worked out before the first is pressed, so a misspelt one fails
        // without the program having received part of the list.
        std::vector<std::pair<int, int>> keys;
        for (std::size_t i = 2; i < t.size(); ++i) {
            std::string k = t[i].text;
            int shift = 0;
            while (true) {
                // Prefixes may come in any order and number: Ctrl+Shift+a sets both masks and
                // leaves a. The plain key Shift has no plus sign, so it is not stripped and is
                // found in keyNames.
                if (k.rfind("Shift+", 0) == 0) { shift |= plat::key::ShiftMask; k = k.substr(6); }
                else if (k.rfind("Ctrl+", 0) == 0) { shift |= plat::key::CtrlMask; k = k.substr(5); }
                else if (k.rfind("Alt+", 0) == 0) { shift |= plat::key::AltMask; k = k.substr(4); }
                else break;
            }
            int code = 0;
            auto it = keyNames().find(k);
            // A letter's code is its capital whether or not Shift is held; a and A both give 65,
            // and the mask alone tells them apart.
            if (it != keyNames().end()) code = it->second;
            else if (k.size() == 1 && std::isalnum(static_cast<unsigned char>(k[0]))) code = std::toupper(static_cast<unsigned char>(k[0]));
            else throw Failure("unknown key " + k);
            keys.emplace_back(code, shift);
        }
        std::size_t pressed = prog().pressKeys(ctl, keys);
        if (pressed < keys.size())
            throw Failure("keys stopped after " + std::to_string(pressed) + ": no control had the focus");
    } else if (c == "click" || c == "mousedown" || c == "hover" || c == "leave" || c == "focus") {
        auto& ctl = ctrlRef(arg(1));
        if (!ctl.shownOnScreen()) throw Failure(ctl.id() + " is not on the screen");
        // The pointer may move over or off a disabled control, so hover and leave are let through;
        // clicking, pressing and focusing are not.
        if (!ctl.enabled && c != "hover" && c != "leave") throw Failure(ctl.id() + " is disabled");
        if (c == "click") prog().click(ctl);
        else if (c == "mousedown") prog().mouseDown(ctl);
        else if (c == "hover") prog().hover(ctl);
        else if (c == "leave") prog().leave(ctl);
        else ctl.form().setFocus(&ctl);
    } else if (c == "tab" || c == "select") {
        auto& ctl = ctrlRef(arg(1));
        if (!ctl.shownOnScreen() || !ctl.enabled) throw Failure(ctl.id() + " is not on the screen or disabled");
        if (c == "tab") prog().chooseTab(ctl, std::stoi(arg(2)));
        else prog().selectRow(ctl, std::stoi(arg(2)));
    } else if (c == "menu") {
        std::vector<std::string> caps;
        for (std::size_t i = 2; i < t.size(); ++i) caps.push_back(t[i].text);
        prog().chooseMenu(formRef(arg(1)), caps);
    } else if (c == "advance") {
        prog().advance(std::stoll(arg(1)));
    } else if (c == "caps") {
        // Anything other than the word on switches it off.
        prog().capsLock = arg(1) == "on";  // the keyboard's state, not the program's doing: not logged
    } else if ((c == "print" || c == "expect") && !opts_.checks) {
        // Checks skipped (--no-checks).
    } else if (c == "print") {
        std::vector<Token> q(t.begin() + 1, t.end());
        out_ << answer(q);
    } else if (c == "expect") {
        std::vector<Token> q(t.begin() + 1, t.end());
        std::string want;
        // A block is compared as it stands. A quoted value is escaped again, since the token
        // already holds the real characters: "a\tb" holds a tab, and the text query prints that
        // tab as \t. The value is then taken off the tokens so that only the query is left.
        if (block) {
            want = joinLines(*block);
        } else {
            // One-line values are compared in their escaped form, as print shows them.
            want = escape(q.back().text);
            q.pop_back();
        }
        std::string got = answer(q);
        if (!block) {
            // A one-line value: compare without the line end.
            if (!got.empty() && got.back() == '\n') got.pop_back();
        }
        // A block's text brings its own line ends, so the message adds them only for one-line
        // values.
        if (got != want) throw Failure("expected:\n" + want + (block ? "" : "\n") + "got:\n" + got + (block ? "" : "\n"));
    } else if (c == "screenshot") {
        plat::Form& f = formRef(arg(1));
        if (!prog().backend().screenshot(f, arg(2))) throw Failure("screenshots need the Qt front-end (--qt)");
    } else if (c == "render") {
        const auto& jobs = prog().printJobs();
        if (jobs.empty()) throw Failure("no print job yet");
        if (!prog().backend().renderJob(jobs.back(), arg(1), t.size() > 2 ? arg(2) : std::string()))
            throw Failure("rendering print jobs needs the Qt front-end (--qt)");
    } else if (c == "settle") {
        prog().backend().settle();
    } else {
        throw Failure("unknown command " + c);
    }
}

// All lines are read in before any runs, because a command may need the lines below it as its
// block. A carriage return at a line's end is dropped, so scripts saved with either kind of line
// end run alike.
bool Runner::runLines(const std::string& script, const std::string& name, int depth) {
    std::istringstream in(script);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::size_t first = line.find_first_not_of(" \t");
        // A # starts a comment only as the first character after blanks; further along the line it
        // is ordinary text.
        if (first == std::string::npos || line[first] == '#') continue;
        // Taken before i jumps over a block, so a failure is reported at the command's line and
        // not at the block's end.
        std::size_t lineNo = i + 1;
        try {
            auto toks = tokenize(line);
            std::vector<std::string> block;
            bool hasBlock = needsBlock(toks);
            // The block is gathered even when --no-checks makes command skip an expect; its lines
            // would otherwise be run as commands.
            if (hasBlock) {
                // The closing line must be exactly end, without blanks around it. An indented end
                // therefore counts as block text, and a block cannot hold a line that is just end.
                std::size_t j = i + 1;
                while (j < lines.size() && lines[j] != "end") block.push_back(lines[j++]);
                if (j >= lines.size()) throw Failure("block without its closing line \"end\"");
                i = j;
            }
            // Only the command line is echoed, not its block. A line that cannot be split into
            // tokens, or a block without its end, fails before this and shows up only in the
            // FAILED line.
            out_ << "> " << line << "\n";
            if (!toks.empty() && toks[0].text == "include") {
                // The included file's commands run here, as if written in
                // place; its path is taken from the including script's folder.
                if (toks.size() != 2) throw Failure("include takes one file");
                if (depth >= kMaxIncludeDepth) throw Failure("includes nested too deep (an include of itself?)");
                // An absolute path in the script replaces the folder in front of it. The joined
                // path is passed on as the included script's name, so its own includes start from
                // its own folder.
                fs::path file = fs::path(name).parent_path() / toks[1].text;
                std::ifstream f(file, std::ios::binary);
                if (!f) throw Failure("cannot read " + file.generic_string());
                std::stringstream text;
                text << f.rdbuf();
                if (!runLines(text.str(), file.generic_string(), depth + 1)) {
                    // The inner call has already printed the reason. Each including script adds
                    // only its own place, so the transcript reads from the failing line outwards.
                    out_ << "FAILED " << name << ":" << lineNo << ": " << line << "\n";
                    return false;
                }
                continue;
            }
            command(toks, hasBlock ? &block : nullptr);
        } catch (const std::exception& e) {
            out_ << "FAILED " << name << ":" << lineNo << ": " << line << "\n" << e.what() << "\n";
            return false;
        }
    }
    return true;
}

// Gives 0 when each line ran and 1 after a failure. main joins the results of several scripts with
// a bitwise or, so one failed script is enough for a nonzero exit code.
int Runner::run(const std::string& script, const std::string& name) {
    if (!runLines(script, name, 0)) return 1;
    out_ << "script " << name << ": all checks held\n";
    return 0;
}

} // namespace

int runScript(const std::string& script, const std::string& scriptName, const Options& opts, std::ostream& out) {
    // A new Runner for each script, so no program, clock date or temporary folder passes from one
    // script to the next. Its destructor cleans up on return. Scripts run with the same --data
    // folder do see each other's files.
    Runner r(opts, out);
    return r.run(script, scriptName);
}

} // namespace formscript
