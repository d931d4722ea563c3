// A program started while another program is in a step: the installation
// defaults wait for the lock as a step does and name only what is missing;
// a start finds a journal the power cut left unwritten, removes it with one
// notice and goes on; and a start removes what killed steps left behind.
#include "launcher_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include "core/tests/lock_holder.h"
#include "core/write_step.h"

namespace {

using launcher_test::LauncherTest;
namespace fs = std::filesystem;

class StartBesideAStep : public LauncherTest {
protected:
    // Another program's step holds the lock while `run` runs here.
    void whileAnotherProgramWrites(const std::function<void()>& run) {
        testsupport::AnotherProgramHoldsTheLock held(root);
        run();
    }
};

TEST_F(StartBesideAStep, NothingMissingSaysNothingAndSomethingMissingIsNamedAlone) {
    start();  // the installation's files laid down
    program.reset();
    whileAnotherProgramWrites([&] {
        start();
        EXPECT_EQ(logOf("message"), std::vector<std::string>{});
    });
    program.reset();
    fs::remove(root / "Gl.dat");
    fs::remove(root / "POSEQ.DAT");
    whileAnotherProgramWrites([&] {
        start();
        EXPECT_EQ(logOf("message"),
                  std::vector<std::string>{"File Status Query: Settings files missing that cannot be laid down now: "
                                           "POSEQ.DAT, Gl.dat (another program is writing the data folder; the "
                                           "next start lays them down). The screens that read them will say so."});
    });
    EXPECT_FALSE(exists("Gl.dat"));
    // The next start, the lock free, lays them down.
    program.reset();
    start();
    EXPECT_EQ(logOf("message"), std::vector<std::string>{});
    EXPECT_TRUE(exists("Gl.dat"));
    EXPECT_TRUE(exists("POSEQ.DAT"));
}

TEST_F(StartBesideAStep, AJournalThePowerCutLeftUnwrittenIsRemovedWithOneNoticeAndLeftoversGo) {
    // What an earlier version left, and a journal torn before it was whole.
    put("NewDirs.Dat", "N\r\n");
    put("Customer.dat", "");
    put("Corvex8.jnl", "CORVEX8 JOURNAL 2\n00000000000000");
    put("Corvex8.jnl.d/0", "old");
    put("Corvex8.jnl.steptmp", "CORVEX8");
    put("actsrec/1.mon.steptmp", "half");
    put("actsrec/1.mon", "kept");
    start();
    EXPECT_EQ(logOf("message"), std::vector<std::string>{"File Status Query: " +
                                                         std::string(core::kIncompleteJournalText)});
    for (const char* gone : {"Corvex8.jnl", "Corvex8.jnl.d", "Corvex8.jnl.steptmp", "actsrec/1.mon.steptmp"})
        EXPECT_FALSE(exists(gone)) << gone;
    EXPECT_EQ(bytes("actsrec/1.mon"), "kept");
    program.reset();
    start();
    EXPECT_EQ(logOf("message"), std::vector<std::string>{});
}

} // namespace
