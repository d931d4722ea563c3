#pragma once
// A program on a data root that is never touched, and forms whose design
// and load work each test writes inline.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/session.h"
#include "platform/program.h"

namespace plattest {

class TestForm : public plat::Form {
public:
    using Step = std::function<void(TestForm&)>;
    TestForm(plat::Program& p, std::string name, Step design, Step load)
        : Form(p, std::move(name)), design_(std::move(design)), load_(std::move(load)) {}
    void build() override {
        if (design_) design_(*this);
    }
    void Load() override {
        ++loads;
        if (load_) load_(*this);
    }
    int loads = 0;  // a screen's own variable: survives unloads

private:
    Step design_, load_;
};

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest()
        : session(std::make_shared<core::Session>("/nonexistent/plattests", core::Edition::Usa,
                                                  std::make_shared<core::FixedClock>(core::Date{2026, 12, 17}))),
          p(plat::ProgramId::Usa, session) {}

    TestForm& form(const std::string& name, TestForm::Step design, TestForm::Step load = {}) {
        p.registerForm(name, [name, design, load](plat::Program& pr) {
            return std::make_unique<TestForm>(pr, name, design, load);
        });
        return p.formAs<TestForm>(name);
    }

    // The log entries of one kind, in order.
    std::vector<std::string> logged(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& e : p.log())
            if (e.kind == kind) out.push_back(e.text);
        return out;
    }

    std::shared_ptr<core::Session> session;
    plat::Program p;
    std::vector<std::string> trace;  // what handlers did, in order
};

} // namespace plattest
