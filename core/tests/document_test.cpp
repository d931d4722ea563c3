// The document in progress: one per data folder, held by the program and
// road that started it until it is processed, saved or exited, released by
// the system when that program ends however it ends; another road or
// program is refused with a message naming the document.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "core/session.h"
#include "core/write_step.h"
#include "core/tests/test_support.h"

namespace {

namespace fs = std::filesystem;
using core::DocumentRoad;
using testsupport::bytesOf;
using testsupport::errorOf;
using testsupport::put;
using Holder = core::DocumentInProgress::Holder;

// A step of a road: the document's lines written, the document held (or,
// with `end`, emptied and ended).
void roadStep(core::Session& s, DocumentRoad road, bool end = false) {
    core::WriteStep step(s.root(), "Road");
    if (end) s.endDocument(step, road);
    else s.holdDocument(step, road);
    step.rewrite(s.root() / "importit.dat", end ? "" : "YES\r\n");
    step.commit();
}

core::DocumentInProgress inProgress(const core::Session& s) {
    core::DataFolderLock lock(s.root());
    return s.documentInProgress();
}

std::string refusalOf(core::Session& s, DocumentRoad road) { return errorOf([&] { roadStep(s, road); }).message(); }

const std::string kInvoiceHeld = "An invoice is in progress in another window: finish or exit it first";

TEST(DocumentInProgress, IsHeldByItsRoadUntilItEndsAndRefusesEveryOtherRoadAndProgram) {
    testsupport::TempFolder dir("document");
    core::Session a(dir.path(), core::Edition::Usa), b(dir.path(), core::Edition::Usa);
    EXPECT_EQ(inProgress(a).holder, Holder::Nobody);
    roadStep(a, DocumentRoad::Invoice);
    EXPECT_TRUE(a.holdsDocument(DocumentRoad::Invoice));
    EXPECT_EQ(inProgress(a).holder, Holder::ThisProgram);
    EXPECT_EQ(inProgress(b).holder, Holder::AnotherWindow);
    const auto before = testsupport::snapshot(dir.path());
    // Another road of the same program, any road of another.
    EXPECT_EQ(refusalOf(a, DocumentRoad::CashPurchase), kInvoiceHeld);
    EXPECT_EQ(refusalOf(b, DocumentRoad::Invoice), kInvoiceHeld);
    EXPECT_EQ(refusalOf(b, DocumentRoad::PurchaseOrder), kInvoiceHeld);
    EXPECT_EQ(errorOf([&] { roadStep(b, DocumentRoad::Invoice, true); }).message(), kInvoiceHeld);
    EXPECT_EQ(errorOf([&] { b.LoadPendingItems(DocumentRoad::Invoice); }).message(), kInvoiceHeld);
    EXPECT_EQ(testsupport::snapshot(dir.path()), before);
    // Its own road goes on with it, and ends it.
    roadStep(a, DocumentRoad::Invoice);
    roadStep(a, DocumentRoad::Invoice, true);
    EXPECT_FALSE(a.holdsDocument(DocumentRoad::Invoice));
    EXPECT_EQ(inProgress(b).holder, Holder::Nobody);
    roadStep(b, DocumentRoad::CashPurchase);
    EXPECT_EQ(refusalOf(a, DocumentRoad::Invoice),
              "A cash purchase is in progress in another window: finish or exit it first");
}

TEST(DocumentInProgress, AStepThatFailsTakesNoHold) {
    testsupport::TempFolder dir("document");
    core::Session a(dir.path(), core::Edition::Usa), b(dir.path(), core::Edition::Usa);
    fs::create_directories(dir.path() / "importit.dat");  // the lines cannot be written
    EXPECT_EQ(refusalOf(a, DocumentRoad::PurchaseOrder), "importit.dat: cannot be written");
    EXPECT_FALSE(a.holdsDocument(DocumentRoad::PurchaseOrder));
    EXPECT_EQ(inProgress(b).holder, Holder::Nobody);
}

TEST(DocumentInProgress, TheHoldEndsWithItsProgramAndItsFilesWaitForItsRoad) {
    testsupport::TempFolder dir("document");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        core::Session s(dir.path(), core::Edition::Usa);
        roadStep(s, DocumentRoad::CashPurchase);
        char c = 'x';
        (void)!::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    core::Session s(dir.path(), core::Edition::Usa);
    EXPECT_EQ(inProgress(s).holder, Holder::AnotherWindow);
    EXPECT_EQ(refusalOf(s, DocumentRoad::CashPurchase),
              "A cash purchase is in progress in another window: finish or exit it first");
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // Killed: the hold is gone, the purchase's files stay for its road.
    const core::DocumentInProgress left = inProgress(s);
    EXPECT_EQ(left.holder, Holder::Ended);
    EXPECT_EQ(bytesOf(dir.path() / "importit.dat"), "YES\r\n");
    EXPECT_EQ(refusalOf(s, DocumentRoad::Invoice),
              "A cash purchase was left unfinished when its program ended: finish or exit it first");
    roadStep(s, DocumentRoad::CashPurchase);  // its road takes it up
    EXPECT_EQ(inProgress(s).holder, Holder::ThisProgram);
}

TEST(DocumentInProgress, TheHoldEndsWhenItsProgramCloses) {
    testsupport::TempFolder dir("document");
    core::Session b(dir.path(), core::Edition::Usa);
    {
        core::Session a(dir.path(), core::Edition::Usa);
        roadStep(a, DocumentRoad::PurchaseOrder);
        EXPECT_EQ(inProgress(b).holder, Holder::AnotherWindow);
    }
    EXPECT_EQ(inProgress(b).holder, Holder::Ended);
    roadStep(b, DocumentRoad::PurchaseOrder, true);
    EXPECT_EQ(inProgress(b).holder, Holder::Nobody);
}

} // namespace
