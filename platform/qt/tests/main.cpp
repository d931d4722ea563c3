// The Qt front-end's tests share one application.
#include <gtest/gtest.h>

#include <cstdlib>

#include "qt_test_support.h"

namespace qttest {
namespace {
plat::QtFrontEnd* theFrontEnd = nullptr;
}
plat::QtFrontEnd& frontEnd() { return *theFrontEnd; }
} // namespace qttest

int main(int argc, char** argv) {
    // The tests draw offscreen, also when the test list is read at build time.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    plat::QtFrontEnd fe(argc, argv);
    qttest::theFrontEnd = &fe;
    return RUN_ALL_TESTS();
}
