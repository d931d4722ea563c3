// What the Qt back-end does for the program besides windows: print jobs as
// PDF files and pictures, other programs started, help pages, and the run
// of a program on the event loop.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdlib>
#include <fstream>

#include "core/errors.h"
#include "platform/qt/qtprint.h"
#include "qt_test_support.h"

namespace qttest {
namespace {

// The text of a PDF as pdftotext lays it out; empty when it cannot be read.
QString pdfText(const QString& pdf) {
    QProcess p;
    // The final "-" sends the text to standard output, and -layout keeps the columns that the
    // tests measure.
    p.start("pdftotext", {"-layout", pdf, "-"});
    // False also when the tool could not be started, so that case and a run over 20 seconds both
    // give an empty text.
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

bool havePdfToText() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

plat::PrintJob sampleJob(plat::Program& p) {
    p.keepJobs(true);
    plat::Printer& pr = p.printer();
    pr.text("LIST OF CUSTOMERS AS OF 12-17-2026").endLine();
    pr.text("------------------------------------").endLine();
    pr.tab(5).text("ACME TOOLS").tab(40).number(1250.5).endLine();
    // The byte C9 is a capital E with acute in Windows-1252; the PDF must give it back as the
    // Unicode character of the same number.
    pr.tab(5).text("CAF\xC9 DU NORD").tab(40).number(-3).endLine();
    pr.fontBold = true;
    pr.tab(5).text("TOTAL").tab(40).number(1247.5).endLine();
    pr.fontBold = false;
    pr.endDoc();
    return p.printJobs().back();
}

class QtServices : public QtProgramTest {};

TEST_F(QtServices, PrintJobsAreSavedAsPdfInPrintouts) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
    sampleJob(*program);
    QString saved = QString::fromStdString(backend->lastSavedJob());
    ASSERT_FALSE(saved.isEmpty());
    QFileInfo info(saved);
    EXPECT_EQ(info.absolutePath(), QDir(QString::fromStdString((root / "printouts").string())).absolutePath());
    // Only the shape of the date and time is checked, not their values. The rest of the name is
    // the first line printed, as the job is given no title of its own.
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d-\d\d-\d\d LIST OF CUSTOMERS AS OF 12-17-2026\.pdf$)")
                    .match(info.fileName())
                    .hasMatch())
        << info.fileName().toStdString();
    QString text = pdfText(saved);
    EXPECT_TRUE(text.contains("LIST OF CUSTOMERS AS OF 12-17-2026")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString("CAF") + QChar(0xC9) + " DU NORD")) << text.toStdString();
    EXPECT_TRUE(text.contains("TOTAL")) << text.toStdString();
    // A second job of the same title a moment later gets a file of its own.
    sampleJob(*program);
    // The stamp in the name stops at seconds, so two jobs within one second would share a name
    // unless the back-end tells them apart.
    EXPECT_NE(QString::fromStdString(backend->lastSavedJob()), saved);
    EXPECT_EQ(QDir(QString::fromStdString((root / "printouts").string())).entryList(QDir::Files).size(), 2);
}

TEST_F(QtServices, RenderedJobKeepsItsColumns) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
    plat::PrintJob job = sampleJob(*program);
    auto pdf = root / "job.pdf", png = root / "job.png";
    ASSERT_TRUE(backend->renderJob(job, pdf.string(), png.string()));
    QStringList lines = pdfText(QString::fromStdString(pdf.string())).split('\n');
    ASSERT_GE(lines.size(), 5);
    // The amounts stand in one column, as the job placed them.
    int a = static_cast<int>(lines[2].indexOf("1250.5")), b = static_cast<int>(lines[4].indexOf("1247.5"));
    // Being beyond 30 also rules out -1, which indexOf gives for both amounts if neither is found
    // and which would pass the equality below.
    EXPECT_GT(a, 30);
    EXPECT_EQ(a, b);
    EXPECT_EQ(lines[2].indexOf("ACME"), lines[4].indexOf("TOTAL"));
    QImage img(QString::fromStdString(png.string()));
    ASSERT_FALSE(img.isNull());
    // 8.5 by 11 inches: 8.5 * 150 = 1275 and 11 * 150 = 1650.
    EXPECT_EQ(img.size(), QSize(1275, 1650));  // US Letter at 150 dpi
    // Something is drawn in the top left corner, where the first line stands.
    bool ink = false;
    // Looks for one pixel darker than middle grey; both loops stop as soon as it is found.
    for (int y = 30; y < 60 && !ink; ++y)
        for (int x = 30; x < 400 && !ink; ++x) ink = qGray(img.pixel(x, y)) < 128;
    EXPECT_TRUE(ink);
}

TEST_F(QtServices, JobFileNamesHoldOnlySafeCharacters) {
    QDateTime when(QDate(2026, 12, 17), QTime(14, 5, 9));
    // Characters unfit for a file name become spaces, and a run of them leaves one: A/R: "OPEN"
    // turns into A R OPEN. A blank title falls back to "print job", and the 100 letters of the
    // last case are cut to 60.
    struct Case {
        std::string title;
        QString name;
    } cases[] = {
        {"LIST OF CUSTOMERS AS OF 12-17-2026", "2026-12-17 14-05-09 LIST OF CUSTOMERS AS OF 12-17-2026.pdf"},
        {"PRINT-OUT OF A/R: \"OPEN\" ITEMS", "2026-12-17 14-05-09 PRINT-OUT OF A R OPEN ITEMS.pdf"},
        {"  ", "2026-12-17 14-05-09 print job.pdf"},
        {"..\\..\\etc/passwd", "2026-12-17 14-05-09 .. etc passwd.pdf"},
        {"CAF\xC9", QString("2026-12-17 14-05-09 CAF") + QChar(0xC9) + ".pdf"},
        {std::string(100, 'X'), "2026-12-17 14-05-09 " + QString(60, 'X') + ".pdf"},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::qt::jobFileName(c.title, when), c.name) << c.title;
}

TEST_F(QtServices, SystemPrinterMissingIsAMessage) {
    // With a real default printer the job would go to paper and no message would come.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    setenv("CORVEX8_PRINTER", "system", 1);
    sampleJob(*program);
    // The environment belongs to the whole process, so the setting is removed before later tests
    // print.
    unsetenv("CORVEX8_PRINTER");
    EXPECT_EQ(messages(), "Printer Query: The report could not be printed. No printer is set up on this computer.\n");
    // A job meant for the system printer is not saved as a PDF instead when printing fails.
    EXPECT_EQ(backend->lastSavedJob(), "");
}

TEST_F(QtServices, ProgramsStartBesideWithRootAndFolder) {
    auto bin = root / "bin";
    std::filesystem::create_directories(bin);
    {
        std::ofstream s(bin / "Kelvarin");
        // A shell script plays the program: it writes the two variables it was started with to a
        // file in the data folder, where the test can read them.
        s << "#!/bin/sh\nprintf '%s|%s' \"$CORVEX8_DATA\" \"$CORVEX8_CWD\" > \"$CORVEX8_DATA/started.txt\"\n";
    }
    // Without the execute permission the script could not be started.
    std::filesystem::permissions(bin / "Kelvarin", std::filesystem::perms::owner_all);
    plat::QtOptions o = backend->options();
    o.programDir = bin.string();
    backend->setOptions(o);
    std::filesystem::create_directories(root / "actsrec");
    // Set before the start, as this folder is what the script must find in CORVEX8_CWD.
    session->setCurrentFolder(root / "actsrec");

    // The folder and .exe of the old path are dropped, and kelvarin finds the file Kelvarin in
    // programDir despite the capital.
    program->startProgram("c:\\Corvex8\\kelvarin.exe");
    auto out = root / "started.txt";
    // The script runs as a process of its own, so its file is awaited, for at most 100 * 50 ms = 5
    // seconds.
    for (int i = 0; i < 100 && !std::filesystem::exists(out); ++i) QTest::qWait(50);
    // The shell creates the file before printf fills it, so existing does not yet mean complete.
    QTest::qWait(50);
    std::ifstream in(out);
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, root.string() + "|" + (root / "actsrec").string());

    // Helpers of the old system are not run.
    program->startProgram("c:\\Corvex8\\FIXFAX.COM");
    // No FIXFAX is in the folder, yet the call neither throws nor leaves a message.
    EXPECT_EQ(messages(), "");
}

TEST_F(QtServices, AProgramThatCannotStartIsThrownToTheCaller) {
    auto bin = root / "bin";
    std::filesystem::create_directories(bin);
    plat::QtOptions o = backend->options();
    o.programDir = bin.string();
    backend->setOptions(o);

    // Not there: the caller hears of it, and the back-end shows nothing itself.
    try {
        program->startProgram("c:\\Corvex8\\Corvex8I01.exe");
        // Reached only when nothing was thrown; without it a start that wrongly succeeds would
        // pass unnoticed.
        ADD_FAILURE() << "no failure";
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.kind(), core::ErrorKind::FileNotFound);
        EXPECT_EQ(e.file(), "Corvex8I01");
    }
    EXPECT_EQ(messages(), "");

    // Inside a handler that does not catch it, the boundary shows it.
    program->run([&] { program->startProgram("c:\\Corvex8\\kelvarin.exe"); });
    // run turns the uncaught error into a message, which names the program as Kelvarin though the
    // handler asked for kelvarin.
    EXPECT_EQ(messages(), "File Status Query: Kelvarin: the program was not found in " + bin.string() + "\n");

    // There but not a program that can run: the start itself fails.
    {
        std::ofstream s(bin / "Corvex8");
        // Executable by its permissions but neither a script with an interpreter line nor a
        // binary, so the file is found and the error is FileIo, not FileNotFound.
        s << "not a program\n";
    }
    std::filesystem::permissions(bin / "Corvex8", std::filesystem::perms::owner_all);
    try {
        program->startProgram("c:\\Corvex8\\Corvex8.exe");
        ADD_FAILURE() << "no failure";
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.kind(), core::ErrorKind::FileIo);
        EXPECT_EQ(e.file(), "Corvex8");
    }
}

TEST_F(QtServices, MissingHelpPageIsAMessageMissingSoundIsNothing) {
    program->startHelp("hh nothere.htm");
    EXPECT_EQ(messages(), "Help Query: The help page nothere.htm was not found.\n");
    program->playSound("nothere.wav");
    // messages() gathers the whole log, so the same text as before means the sound added nothing.
    EXPECT_EQ(messages(), "Help Query: The help page nothere.htm was not found.\n");
}

TEST_F(QtServices, ScriptedRunsStartOpenAndSaveNothing) {
    plat::QtOptions o;
    o.scripted = true;
    backend->setOptions(o);
    // The test sets only scripted; autoOk must be on as well, so that no message box waits for a
    // click.
    EXPECT_TRUE(backend->options().autoOk);
    program->startHelp("hh nothere.htm");
    // Outside scripted mode a program that is not there throws; here the call must return quietly.
    program->startProgram("c:\\Corvex8\\Corvex8I01.exe");
    sampleJob(*program);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(backend->lastSavedJob(), "");
    EXPECT_FALSE(std::filesystem::exists(root / "printouts"));
}

TEST_F(QtServices, RunEndsWhenTheLastFormCloses) {
    // A form that closes itself from its timer, after a few ticks of real time.
    int ticks = 0;
    addForm("Short", [&ticks](InlineForm& f) {
        f.caption = "Short";
        f.label("Label1", "closing soon", {120, 120, 3000, 300});
        plat::Control& t = f.add(plat::Kind::Timer, "Timer1");
        t.interval = 60;
        t.Timer = [&f, &ticks] {
            // Unloading the only form on the third tick is what lets run return.
            if (++ticks == 3) f.Unload();
        };
    });
    // The form is shown from startup, so that it opens within run and not before it.
    program->startup = [](plat::Program& p) { p.show("Short"); };
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(frontEnd().run(*program), 0);
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(ticks, 3);
    // Three ticks of 60 ms take about 180 ms; 150 leaves room for timer inaccuracy while still
    // proving that real time passed.
    EXPECT_GE(took.elapsed(), 150);
    EXPECT_LT(took.elapsed(), 10000);
}

TEST_F(QtServices, RunOfAProgramThatShowsNothingEndsAtOnce) {
    // No startup is set and no form is shown, so run has nothing to wait for and must return 0 by
    // itself.
    EXPECT_EQ(frontEnd().run(*program), 0);
    EXPECT_TRUE(program->ended());
}

} // namespace
} // namespace qttest
