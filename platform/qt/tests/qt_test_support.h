/*
 * Gives each test a session on a temporary folder of its own, with a fixed date, and a program
 * joined to a Qt back-end. SetUp builds these in the order they depend on each other, and TearDown
 * releases the program before the back-end. A test registers forms through addForm, shows them
 * through the program, and then finds controls, widgets and windows by form name and id. Outcomes
 * are read from the widgets or from the program's log.
 */
#pragma once
// A program on a fresh data folder shown through the Qt back-end on the
// offscreen platform, and helpers that act on its widgets with real Qt
// events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "core/clock.h"
#include "core/session.h"
#include "platform/program.h"
#include "platform/qt/qtbackend.h"
#include "platform/qt/qtfrontend.h"

namespace qttest {

plat::QtFrontEnd& frontEnd();  // made once, in main

// A form whose design and load work a test writes inline.
class InlineForm : public plat::Form {
public:
    using Step = std::function<void(InlineForm&)>;
    InlineForm(plat::Program& p, std::string name, Step design, Step load = {})
        : Form(p, std::move(name)), design_(std::move(design)), load_(std::move(load)) {}
    void build() override {
        if (design_) design_(*this);
    }
    void Load() override {
        if (load_) load_(*this);
    }

private:
    Step design_, load_;
};

class QtProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // The random number keeps test runs on one machine out of each other's folders.
        root = std::filesystem::temp_directory_path() / ("corvex-qt-" + std::to_string(rd()));
        std::filesystem::create_directories(root);
        session = std::make_shared<core::Session>(root, core::Edition::Usa,
                                                  std::make_shared<core::FixedClock>(core::Date{2026, 12, 17}));
        plat::QtOptions o;
        o.autoOk = true;
        backend = std::make_unique<plat::QtBackend>(o);
        program = std::make_unique<plat::Program>(plat::ProgramId::Usa, session, backend.get());
        backend->attach(*program);
    }
    void TearDown() override {
        // The program was given a raw pointer to the back-end, so it must go first.
        program.reset();
        backend.reset();
        // Objects released with deleteLater wait for an event loop; delivering those events here
        // keeps them from lasting into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // The steps are copied into the maker, but what they capture by reference must still exist
    // whenever a form is made or loaded.
    void addForm(const std::string& name, InlineForm::Step design, InlineForm::Step load = {}) {
        program->registerForm(name, [name, design, load](plat::Program& p) {
            return std::make_unique<InlineForm>(p, name, design, load);
        });
    }

    // The id must exist, as the result is dereferenced unchecked; widget() gives null instead.
    plat::Control& ctl(const std::string& form, const std::string& id) {
        return *program->form(form).findById(id);
    }
    QWidget* widget(const std::string& form, const std::string& id) {
        plat::Control* c = program->form(form).findById(id);
        return c ? backend->widgetOf(*c) : nullptr;
    }
    template <class W>
    W* widgetAs(const std::string& form, const std::string& id) {
        return qobject_cast<W*>(widget(form, id));
    }
    QWidget* window(const std::string& form) { return backend->windowOf(program->form(form)); }

    bool logged(const std::string& kind, const std::string& text) const {
        for (const auto& e : program->log())
            if (e.kind == kind && e.text == text) return true;
        return false;
    }
    std::string messages() const {
        std::string out;
        for (const auto& e : program->log())
            if (e.kind == "message") out += e.text + "\n";
        return out;
    }

    std::filesystem::path root;
    std::shared_ptr<core::Session> session;
    std::unique_ptr<plat::QtBackend> backend;
    std::unique_ptr<plat::Program> program;
};

} // namespace qttest
