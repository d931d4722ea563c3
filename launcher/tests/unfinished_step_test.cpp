// A program killed in the middle of a step that writes several files: the
// next start of a program on the data folder puts every file back as it was
// before the step, and says so once.
#include "launcher_fixture.h"

#include <functional>

#include "core/tests/step_fixture.h"
#include "core/write_step.h"
#include "masters/customer_files.h"
#include "masters/vendor_files.h"

namespace {

using launcher_test::LauncherTest;
namespace fs = std::filesystem;

core::CustomerRecord customer(const std::string& name) {
    core::CustomerRecord r{};
    r.Name = name;
    r.AlphaCode = name.substr(0, 1);
    r.PriceLevel = "1";
    return r;
}

// Runs `step` in a child process that is killed right after its k-th
// write. False when the step made fewer than k writes (it ended whole).
bool killedAfterWrite(const std::function<void()>& step, int k) {
    return stepfixture::killedIn(stepfixture::killAfterWrite(k), step);
}

class UnfinishedStep : public LauncherTest {
protected:
    // The data folder afresh: the program started on it once, one customer
    // and one vendor.
    void fresh() {
        program.reset();
        for (const auto& e : fs::directory_iterator(root)) fs::remove_all(e.path());
        put("NewDirs.Dat", "N\r\n");
        start();
        program.reset();
        core::Session s(root, core::Edition::Usa);
        masters::appendCustomer(s, customer("ACME TOOLS"));
        masters::appendVendor(s, {"SUPPLY ONE", "", "", "", "", "", "", "", "", "S"});
    }
};

TEST_F(UnfinishedStep, EachWriteOfAStepKilledMidwayIsPutBackAtTheNextStart) {
    struct Case {
        const char* step;  // as the start names it
        int writes;
        std::function<void(const core::Session&)> run;
        std::function<void()> prepare = {};
    };
    const Case cases[] = {
        {"Add customer", 6, [](const core::Session& s) { masters::appendCustomer(s, customer("BAKER BROS")); },
         [this] {
             fs::remove_all(root / "custhist");
             put("custwks/2.txt", "left over\r\n");
         }},
        {"Delete customer", 5, [](const core::Session& s) { masters::deleteCustomer(s, 1); },
         [this] { put("actsrec/1.mon", "01-05-2026\r\n1001\r\n"); }},
        {"Delete vendor", 3, [](const core::Session& s) { masters::deleteVendor(s, 1); }},
    };
    for (const Case& c : cases) {
        fresh();
        int killed = 0;
        for (int k = 1;; ++k) {
            SCOPED_TRACE(std::string(c.step) + ", killed after write " + std::to_string(k));
            if (c.prepare) c.prepare();
            const auto before = testsupport::snapshot(root);
            core::Session s(root, core::Edition::Usa);
            if (!killedAfterWrite([&] { c.run(s); }, k)) break;
            ++killed;
            ASSERT_TRUE(exists(core::kJournalFileName));
            program = apps::makeProgram(plat::ProgramId::Usa, root, nullptr, &backend);
            program->start();
            EXPECT_EQ(testsupport::snapshot(root), before);
            EXPECT_EQ(logOf("message"),
                      std::vector<std::string>{"File Status Query: " + std::string(c.step) +
                                               " did not finish; its files were put back as they were before it"});
            // Said once: the next start finds nothing to put back.
            start();
            EXPECT_TRUE(logOf("message").empty());
        }
        EXPECT_EQ(killed, c.writes) << c.step;
    }
}

} // namespace
