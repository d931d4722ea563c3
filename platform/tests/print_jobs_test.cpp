// A program's print jobs: handed to the front-end page by page as they
// fill, kept by no program that has a front-end, kept for the checks of
// tests and the script driver when asked.
#include "platform/backend.h"
#include "platform/printer.h"
#include "test_forms.h"

namespace plattest {
namespace {

// A front-end that draws each page as it comes and keeps none: what it
// was given, and what the printer held at each page.
struct PageCounter : plat::Backend {
    plat::Program* program = nullptr;
    std::vector<std::string> jobs;  // "TITLE: N pages"
    int pages = 0;
    std::size_t mostHeld = 0;
    std::string failWith;
    void beginJob(const plat::PrintJobHeader& job) override {
        jobs.push_back(job.title);
        pages = 0;
    }
    void printPage(const plat::PrintPage&) override {
        ++pages;
        mostHeld = std::max(mostHeld, program->printer().heldPages());
    }
    std::string endJob() override {
        jobs.back() += ": " + std::to_string(pages) + " pages";
        return failWith;
    }
};

class PrintJobs : public ::testing::Test {
protected:
    PrintJobs() : program(plat::ProgramId::Usa, session, &front) { front.program = &program; }

    void printReport(int pages) {
        plat::Printer& pr = program.printer();
        pr.text("REPORT OF EVERY CUSTOMER").endLine();
        for (int i = 1; i < pages * plat::Printer::linesPerPage(10); ++i)
            pr.tab(5).text("CUSTOMER").tab(40).number(i).endLine();
        pr.endDoc();
    }
    std::vector<std::string> logged(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& e : program.log())
            if (e.kind == kind) out.push_back(e.text);
        return out;
    }

    std::shared_ptr<core::Session> session = std::make_shared<core::Session>(
        "/nonexistent/plattests", core::Edition::Usa, std::make_shared<core::FixedClock>(core::Date{2026, 12, 17}));
    PageCounter front;
    plat::Program program;
};

TEST_F(PrintJobs, ALargeReportPrintedTwiceIsHandedOnByPagesAndNotKept) {
    printReport(300);
    printReport(300);
    EXPECT_EQ(front.jobs, (std::vector<std::string>{"REPORT OF EVERY CUSTOMER: 300 pages",
                                                    "REPORT OF EVERY CUSTOMER: 300 pages"}));
    EXPECT_EQ(front.mostHeld, 1u);  // the page being filled, no more
    EXPECT_TRUE(program.printJobs().empty());
    EXPECT_EQ(program.printer().heldPages(), 0u);
    EXPECT_EQ(logged("print"), (std::vector<std::string>{"REPORT OF EVERY CUSTOMER (300 pages)",
                                                         "REPORT OF EVERY CUSTOMER (300 pages)"}));
}

TEST_F(PrintJobs, KeptWhenAskedWithEveryPage) {
    program.keepJobs(true);
    printReport(3);
    ASSERT_EQ(program.printJobs().size(), 1u);
    const plat::PrintJob& job = program.printJobs()[0];
    EXPECT_EQ(job.title, "REPORT OF EVERY CUSTOMER");
    ASSERT_EQ(job.pages.size(), 3u);
    EXPECT_EQ(job.pageText(2).substr(0, 11), "<<page 3>>\n");
    // A program made without a front-end keeps its jobs (tests, the driver).
    plat::Program headless(plat::ProgramId::Usa, session);
    headless.printer().text("X").endLine();
    headless.printer().endDoc();
    EXPECT_EQ(headless.printJobs().size(), 1u);
}

TEST_F(PrintJobs, TheFrontEndsFailureAtTheEndIsShownOrHandedToTheCaller) {
    front.failWith = "The report could not be saved: the disk is full";
    printReport(2);
    EXPECT_EQ(logged("message"), (std::vector<std::string>{
                                      "Printer Query: The report could not be saved: the disk is full"}));
    // A caller that keeps its work until the job is printed gets it.
    program.printer().text("INVOICE").endLine();
    EXPECT_THROW(program.printer().endDocChecked(), core::RuntimeError);
    EXPECT_EQ(logged("print").size(), 1u);
    // A job the test makes fail reaches no front-end.
    front.failWith.clear();
    program.failNextPrint("no paper");
    printReport(1);
    EXPECT_EQ(front.jobs.size(), 2u);
    EXPECT_EQ(logged("message").back(), "Printer Query: no paper");
}

} // namespace
} // namespace plattest
