// Sequential files: the reader's splitting rules, the writer's forms, the
// round trip of a text holding a comma, and damaged input.
#include "core/seqfile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"

using namespace core;
using namespace testsupport;

namespace {

// One read: 'T' a text, 'L' a whole line, 'N' a number (Double), 'S' a
// Single, 'I' an Integer.
struct Read {
    char kind;
    std::string text;  // for 'T' and 'L'
    double number;     // for the others
};
Read T(std::string s) { return {'T', std::move(s), 0}; }
Read L(std::string s) { return {'L', std::move(s), 0}; }
Read N(double v) { return {'N', {}, v}; }
Read S(double v) { return {'S', {}, v}; }
Read I(double v) { return {'I', {}, v}; }

struct ReaderCase {
    const char* name;
    Bytes data;
    std::vector<Read> reads;  // read in order; then the file must be at its end
};

// How a case is read: from bytes the reader holds, from the same after the
// reader was moved (a short file sits inside the text object itself), and
// from bytes held elsewhere with the texts as views.
enum class Held { Owned, Moved, Viewed };

void check(const ReaderCase& c, Held held) {
    SeqReader owned(c.data, "CASE.DAT");
    SeqReader moved(std::move(owned));
    SeqReader viewed = SeqReader::viewing(c.data, "CASE.DAT");
    SeqReader& r = held == Held::Owned ? owned : held == Held::Moved ? moved : viewed;
    if (held == Held::Owned) r = SeqReader(c.data, "CASE.DAT");
    for (std::size_t i = 0; i < c.reads.size(); ++i) {
        const Read& want = c.reads[i];
        SCOPED_TRACE("read " + std::to_string(i + 1));
        switch (want.kind) {
        case 'T': EXPECT_EQ(held == Held::Viewed ? std::string(r.readTextView()) : r.readText(), want.text); break;
        case 'L': EXPECT_EQ(r.readLine(), want.text); break;
        case 'N': EXPECT_DOUBLE_EQ(r.readNumber(), want.number); break;
        case 'S': EXPECT_FLOAT_EQ(r.readSingle(), static_cast<float>(want.number)); break;
        case 'I': EXPECT_EQ(r.readInteger(), static_cast<int16_t>(want.number)); break;
        }
    }
    EXPECT_TRUE(r.atEnd());
}

void check(const ReaderCase& c) {
    SCOPED_TRACE(c.name);
    for (Held held : {Held::Owned, Held::Moved, Held::Viewed}) {
        SCOPED_TRACE("held " + std::to_string(static_cast<int>(held)));
        check(c, held);
    }
}

} // namespace

TEST(SeqReader, SplitsValuesByTheSharedRules) {
    const ReaderCase cases[] = {
        {"a comma splits a line", "Smith,John\r\n", {T("Smith"), T("John")}},
        {"three values on one line", "A,B,C\r\n", {T("A"), T("B"), T("C")}},
        {"a comma at the line end leaves an empty value", "A,\r\nB\r\n", {T("A"), T(""), T("B")}},
        {"a quoted value keeps its comma", "\"Smith, John\",X\r\n", {T("Smith, John"), T("X")}},
        {"a quoted value runs to the next quote, past a line end", "\"two\r\nlines\"\r\nnext\r\n",
         {T("two\r\nlines"), T("next")}},
        {"text after the closing quote is dropped", "\"ab\"cd,ef\r\n", {T("ab"), T("ef")}},
        {"blanks before a quote are skipped", "   \"q\"\r\n", {T("q")}},
        {"blanks inside quotes are kept", "\"  a  \"\r\n", {T("  a  ")}},
        {"blanks around a text are dropped", "   Acme Ltd   \r\n", {T("Acme Ltd")}},
        {"tabs count as blanks", "\t Acme \t \r\n", {T("Acme")}},
        {"blanks around a value before a comma", "  a  ,  b  \r\n", {T("a"), T("b")}},
        {"a quote inside a text is kept", "5\" nails\r\n", {T("5\" nails")}},
        {"an empty line is an empty text", "A\r\n\r\nC\r\n", {T("A"), T(""), T("C")}},
        {"a blank line is an empty text", "   \r\nC\r\n", {T(""), T("C")}},
        {"an empty line is a zero", "\r\n 5 \r\n", {N(0), N(5)}},
        {"LF line ends", "A\nB\n 7 \n", {T("A"), T("B"), N(7)}},
        {"CR LF and LF mixed", "A\r\nB\nC\r\n", {T("A"), T("B"), T("C")}},
        {"the last line without a line end", "A\r\nB", {T("A"), T("B")}},
        {"printed numbers", " 12 \r\n .5 \r\n-3 \r\n", {N(12), N(0.5), N(-3)}},
        {"several numbers on one line", " 1  2 -3.5\r\n", {N(1), N(2), N(-3.5)}},
        {"blanks and commas both separate numbers", "1, 2 ,3\r\n4\r\n", {N(1), N(2), N(3), N(4)}},
        {"a number then a text on the next line", " 7 \r\nYes\r\n", {N(7), T("Yes")}},
        {"a number takes the leading digits", "12abc\r\n", {N(12)}},
        {"a text that is no number reads 0", "Y\r\n", {N(0)}},
        {"a quoted number", "\"42\"\r\n", {N(42)}},
        {"a number read as text keeps its digits", " 1050 \r\n", {T("1050")}},
        {"Integers round a half to even", " 2.5 \r\n 3.5 \r\n-2.5 \r\n", {I(2), I(4), I(-2)}},
        {"a Single", " 6.25 \r\n", {S(6.25)}},
        {"a line keeps its commas", "12 MAIN ST, SUITE 5\r\nB\r\n", {L("12 MAIN ST, SUITE 5"), L("B")}},
        {"a line loses the blanks around it", "  A, B  \r\n\r\nC", {L("A, B"), L(""), L("C")}},
        {"a quoted line reads as written", "\"A, B\"\r\n\"two\r\nlines\", x\r\nC\n", {L("A, B"), L("two\r\nlines"), L("C")}},
        {"lines and values mixed", "A,B\r\nC\r\n", {L("A,B"), T("C")}},
    };
    for (const ReaderCase& c : cases) check(c);
}

TEST(SeqReader, ReadingPastTheEndIsAnErrorNamingTheFile) {
    const Bytes files[] = {"", "A\r\n", "A\r\n   ", " 12 \r\n"};
    for (const Bytes& f : files) {
        SCOPED_TRACE("[" + f + "]");
        SeqReader r(f, "SYSRUN.DAT");
        if (!f.empty()) r.readText();
        RuntimeError e = errorOf([&] { r.readText(); });
        EXPECT_EQ(e.kind(), ErrorKind::ReadPastEnd);
        EXPECT_EQ(e.file(), "SYSRUN.DAT");
        EXPECT_EQ(errorOf([&] { r.readNumber(); }).kind(), ErrorKind::ReadPastEnd);
        // Told that missing values read as empty, it reads on without an error.
        r.setMissingValuesEmpty();
        EXPECT_EQ(r.readText(), "");
        EXPECT_EQ(r.readNumber(), 0);
        EXPECT_EQ(r.readSingle(), 0);
        EXPECT_EQ(r.readInteger(), 0);
    }
}

TEST(SeqReader, NumbersOutOfRangeAreOverflowsNamingTheFile) {
    struct Case {
        Bytes data;
        char kind;
    } cases[] = {
        {" 40000 \r\n", 'I'},
        {"-32769\r\n", 'I'},
        {"1E39\r\n", 'S'},
        {"1E400\r\n", 'N'},
        {"\"1E400\"\r\n", 'N'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        SeqReader r(c.data, "POSEQ.DAT");
        RuntimeError e = errorOf([&] {
            if (c.kind == 'I') r.readInteger();
            else if (c.kind == 'S') r.readSingle();
            else r.readNumber();
        });
        EXPECT_EQ(e.kind(), ErrorKind::Overflow);
        EXPECT_EQ(e.file(), "POSEQ.DAT");
    }
    // The edges still fit.
    SeqReader edges(" 32767 \r\n-32768 \r\n", "X");
    EXPECT_EQ(edges.readInteger(), 32767);
    EXPECT_EQ(edges.readInteger(), -32768);
}

TEST(SeqWriter, WritesValuesInTheirFileForms) {
    struct Case {
        const char* name;
        SeqWriter w;
        Bytes bytes;
    };
    const Case cases[] = {
        {"a whole number", SeqWriter().number(12), " 12 \r\n"},
        {"zero", SeqWriter().number(0), " 0 \r\n"},
        {"a Single fraction", SeqWriter().number(0.5f), " .5 \r\n"},
        {"a negative number", SeqWriter().number(-3), "-3 \r\n"},
        {"a negative fraction", SeqWriter().number(-0.25), "-.25 \r\n"},
        {"a Double", SeqWriter().number(1234.5), " 1234.5 \r\n"},
        {"a Single in 7 digits where they read back", SeqWriter().number(99999.99f), " 99999.99 \r\n"},
        {"a Single in the digits that read back", SeqWriter().number(1.0f / 3.0f), " .33333334 \r\n"},
        {"cents kept", SeqWriter().number(123456.78f), " 123456.78 \r\n"},
        {"a text as it stands", SeqWriter().text("Acme Ltd"), "Acme Ltd\r\n"},
        {"a padded text keeps its blanks", SeqWriter().text("AB   "), "AB   \r\n"},
        {"an empty text", SeqWriter().text(""), "\r\n"},
        {"a quote inside a text without comma", SeqWriter().text("5\" nails"), "5\" nails\r\n"},
        {"a text with a comma is quoted", SeqWriter().text("Smith, John"), "\"Smith, John\"\r\n"},
        {"inner quotes become apostrophes", SeqWriter().text("5\" nails, box"), "\"5' nails, box\"\r\n"},
        {"a text starting with a quote is quoted", SeqWriter().text("\"Best\" Co"), "\"'Best' Co\"\r\n"},
        {"a raw line as it stands", SeqWriter().line("raw, \"line\""), "raw, \"line\"\r\n"},
        {"values follow one another", SeqWriter().number(1).text("Y").text("N"), " 1 \r\nY\r\nN\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.w.bytes(), c.bytes);
    }
}

TEST(SeqWriter, TextsWithCommasReadBackWholeAndLaterValuesStayInPlace) {
    const std::string texts[] = {"Smith, John", "12 Main St., Suite 4", "5\" nails, box", ",", "a,b,c",
                                 "\"Quoted\"", "plain"};
    SeqWriter w;
    for (const std::string& t : texts) w.text(t).number(7);
    SeqReader r(w.bytes(), "HEADINGS.DAT");
    for (const std::string& t : texts) {
        std::string want = t;
        for (char& c : want)
            if (c == '"') c = '\'';
        EXPECT_EQ(r.readText(), want);
        EXPECT_EQ(r.readInteger(), 7) << "after " << t;
    }
    EXPECT_TRUE(r.atEnd());
}

// What a writer is about to write reads back: numbers are checked against
// their type by the readers' rule, texts with commas and line breaks come
// back whole.
TEST(SeqWriter, WhatIsWrittenReadsBack) {
    struct Number {
        const char* text;
        SeqNumber type;
        const char* refused;  // nullptr: it fits
    };
    const Number numbers[] = {
        {"123456789012345678901234567890123456789012345", SeqNumber::Single,
         "Overflow: 123456789012345678901234567890123456789012345 does not fit a single-precision number"},
        {"3.4E+38", SeqNumber::Single, nullptr},
        {"1E39", SeqNumber::Single, "Overflow: 1E39 does not fit a single-precision number"},
        {"9.9.00", SeqNumber::Single, nullptr},  // its leading number, 9.9
        {"40000", SeqNumber::Integer, "Overflow: 40000 does not fit a whole number"},
        {"-32768", SeqNumber::Integer, nullptr},
        {"see bill", SeqNumber::Integer, nullptr},  // no number: 0
        {"1E400", SeqNumber::Single, "Overflow: 1E400 does not fit a single-precision number"},
    };
    for (const Number& n : numbers) {
        SCOPED_TRACE(n.text);
        if (!n.refused) {
            EXPECT_NO_THROW(checkNumberValue(n.text, n.type));
            continue;
        }
        try {
            checkNumberValue(n.text, n.type);
            ADD_FAILURE() << "not refused";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Overflow);
            EXPECT_EQ(e.message(), n.refused);
        }
    }

    const std::string texts[] = {"RUSH\r\nFRAGILE", "one\ntwo", "cr\ronly", "A, B", "plain"};
    SeqWriter w;
    for (const std::string& t : texts) w.text(t).number(7);
    EXPECT_EQ(SeqWriter().text("RUSH\r\nFRAGILE").bytes(), "\"RUSH\r\nFRAGILE\"\r\n");
    SeqReader r(w.bytes(), "NOTES.DAT");
    for (const std::string& t : texts) {
        EXPECT_EQ(r.readText(), t);
        EXPECT_EQ(r.readInteger(), 7) << "after " << t;
    }
    EXPECT_TRUE(r.atEnd());
}

// A file of entries names the entry where it is damaged.
TEST(SeqReader, AnEntryCutShortOrOutOfRangeIsNamedByItsNumber) {
    struct Case {
        const char* bytes;
        const char* message;
    } cases[] = {
        {" 1 \r\nA\r\n 2 \r\nB\r\n 3 \r\n", "Expenses.Dat: entry 3 ends before its 2 values"},
        {" 1 \r\nA\r\n 99999 \r\nB\r\n", "Expenses.Dat: entry 2, value 1 is out of range"},
    };
    for (const Case& c : cases) {
        SeqReader r(c.bytes, "Expenses.Dat");
        int whole = 0;
        try {
            while (!r.atEnd()) {
                r.beginEntry(2);
                r.readInteger();
                r.readText();
                ++whole;
            }
            ADD_FAILURE() << c.bytes;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadRecord);
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_GE(whole, 1);
    }
}

// Random and cut-short bytes: every read either gives a value or throws the
// system's RuntimeError; each value takes at least one byte, so the reads
// always come to the end. Run under the address sanitizer as well.
TEST(SeqReader, RandomAndTruncatedBytesGiveErrorsNeverCrashes) {
    std::mt19937 rng(20240611);
    const std::string alphabet = std::string(",\"\" \t\r\n\r\n0123456789.-+EeD&H#aZ") + '\0' + '\xff';
    auto readAll = [](const Bytes& data, std::mt19937& g) {
        SeqReader r(data, "FUZZ.DAT");
        std::size_t reads = 0;
        for (;;) {
            try {
                switch (g() % 4) {
                case 0: r.readText(); break;
                case 1: r.readNumber(); break;
                case 2: r.readSingle(); break;
                default: r.readInteger(); break;
                }
            } catch (const RuntimeError& e) {
                ASSERT_TRUE(e.kind() == ErrorKind::ReadPastEnd || e.kind() == ErrorKind::Overflow)
                    << e.message();
                ASSERT_EQ(e.file(), "FUZZ.DAT");
                if (e.kind() == ErrorKind::ReadPastEnd) return;
            }
            ++reads;
            ASSERT_LE(reads, data.size() + 1) << "the reader makes no progress";
        }
    };
    for (int round = 0; round < 20000; ++round) {
        Bytes data(rng() % 48, ' ');
        for (char& c : data) c = round % 3 == 0 ? static_cast<char>(rng()) : alphabet[rng() % alphabet.size()];
        readAll(data, rng);
        if (HasFatalFailure()) return;
    }
    // Every cut of a well-formed file.
    SeqWriter w;
    w.text("YES").number(12.5).number(0.0).number(24).number(1.5f).number(0.0f);
    for (int i = 0; i < 4; ++i)
        w.text("ITEM-1").text("Found, yes").text("3").text(" 9.99").text("29.97").text("Widget \"L\"").number(1.25f)
            .text("SKU").text("");
    const Bytes whole = w.bytes();
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        readAll(whole.substr(0, cut), rng);
        if (HasFatalFailure()) return;
    }
}

// The one check of every append: an entry goes on after whole entries (a
// last line without its line end gets it first), never onto a cut-short
// one; what it leaves reads back in step, the new entry its last values.
TEST(SeqAppend, AnEntryStartsAfterWholeEntriesOrIsRefusedNamingTheCutOne) {
    const std::string entry = "X\r\nY\r\nZ\r\n";
    struct Case {
        const char* name;
        std::string held;
        const char* before;   // what goes before the entry; nullptr: refused
        const char* message;  // the refusal
    } cases[] = {
        {"empty", "", "", nullptr},
        {"whole entries", "a\r\nb\r\nc\r\n", "", nullptr},
        {"whole, LF ends", "a\nb\nc\n", "", nullptr},
        {"last line without its line end", "a\r\nb\r\nc", "\r\n", nullptr},
        {"last line ends in a lone CR", "a\r\nb\r\nc\r", "\n", nullptr},
        {"values on one line", "a,b,c", "\r\n", nullptr},
        {"ends after a comma", "a,b,c,", "", nullptr},
        {"a quoted value across lines", "a\r\n\"b\r\nc, d\"\r\ne\r\n", "", nullptr},
        {"empty values", "\r\n\r\n\r\n", "", nullptr},
        {"blanks after the last line end", "a\r\nb\r\n   ", nullptr, "vendors/2.ven: entry 1 ends before its 3 values"},
        {"cut in the first entry", "a\r\nb\r\n", nullptr, "vendors/2.ven: entry 1 ends before its 3 values"},
        {"cut in the second, no line end", "a\r\nb\r\nc\r\nd", nullptr,
         "vendors/2.ven: entry 2 ends before its 3 values"},
        {"a quote never closed", "a\r\nb\r\n\"c, d", nullptr, "vendors/2.ven: entry 1 ends before its 3 values"},
        {"blanks after whole entries", "a\r\nb\r\nc\r\n  ", nullptr,
         "vendors/2.ven: entry 2 ends before its 3 values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.before) {
            EXPECT_NE(cutEntry(c.held, 3), 0u);
            EXPECT_EQ(errorOf([&] { entryAppendBytes(c.held, "vendors/2.ven", 3, entry); }).message(), c.message);
            continue;
        }
        EXPECT_EQ(cutEntry(c.held, 3), 0u);
        const Bytes appended = entryAppendBytes(c.held, "vendors/2.ven", 3, entry);
        EXPECT_EQ(appended, c.before + entry);
        SeqReader r(c.held + appended, "vendors/2.ven");
        std::vector<std::string> values;
        while (!r.atEnd()) {
            r.beginEntry(3);
            for (int v = 0; v < 3; ++v) values.push_back(r.readText());
        }
        ASSERT_GE(values.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(values.end() - 3, values.end()), (std::vector<std::string>{"X", "Y", "Z"}));
    }
}

// In a step: the file as the step leaves it is checked; a refusal plans
// nothing and names the file by its path from the data root; a missing
// file is made holding the entry.
TEST(SeqAppend, AStepAppendsThroughTheCheck) {
    TempFolder folder;
    const std::filesystem::path p = folder.path() / "vendors" / "2.ven";
    {
        WriteStep step(folder.path(), "Append");
        step.makeFolder(p.parent_path());
        appendEntry(step, p, 2, "a\r\nb\r\n");
        appendEntry(step, p, 2, "c\r\nd\r\n");
        step.commit();
    }
    EXPECT_EQ(bytesOf(p), "a\r\nb\r\nc\r\nd\r\n");
    put(p, "a\r\nb\r\nc");
    {
        WriteStep step(folder.path(), "Append");
        EXPECT_EQ(errorOf([&] { appendEntry(step, p, 2, "e\r\nf\r\n"); }).message(),
                  "vendors/2.ven: entry 2 ends before its 2 values");
        EXPECT_FALSE(step.hasWrites());
    }
    EXPECT_EQ(bytesOf(p), "a\r\nb\r\nc");
    put(p, "a\r\nb");
    {
        WriteStep step(folder.path(), "Append");
        appendEntry(step, p, 2, "e\r\nf\r\n");
        step.commit();
    }
    EXPECT_EQ(bytesOf(p), "a\r\nb\r\ne\r\nf\r\n");
}

// The count the one check makes is the reader's: over random files of
// values, line ends (CR LF, LF, a lone CR), commas, quotes and blanks, the
// values and whether the last one is cut match what SeqReader::readText
// reads, on the quick path (no comma, no quote, every CR before an LF) and
// on the full one.
TEST(SeqAppend, TheCountIsTheReadersOnRandomFiles) {
    std::mt19937 gen(60);
    const std::string pieces[] = {"a", " 12 ", "\r\n", "\n", "\r", ",", "\"", "  "};
    for (int round = 0; round < 4000; ++round) {
        std::string bytes;
        const int length = static_cast<int>(gen() % 40);
        // Half the files take only the quick path's pieces.
        const int kinds = round % 2 ? 4 : 8;
        for (int k = 0; k < length; ++k) bytes += pieces[gen() % kinds];
        SeqReader r(bytes, "X.DAT");
        ValueCount read;
        while (!r.atEnd()) {
            ++read.values;
            try {
                r.readText();
            } catch (const RuntimeError&) {
                read.open = true;  // blanks alone at the end
                break;
            }
        }
        // A quote never closed runs to the end of the file.
        const std::size_t lastQuote = bytes.rfind('"');
        const ValueCount counted = countValues(bytes);
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_EQ(counted.values, read.values);
        if (!counted.open || lastQuote == std::string::npos) EXPECT_EQ(counted.open, read.open);
    }
}
