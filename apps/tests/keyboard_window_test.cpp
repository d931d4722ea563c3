// The customer screen in the window front-end from the keyboard alone: every
// key goes to the widget that has the focus, as a person's keys do.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "apps/programs.h"
#include "core/clock.h"
#include "core/recordfile.h"
#include "core/records.h"
#include "platform/qt/tests/qt_test_support.h"

namespace {

std::string messagesOf(const plat::Program& p) {
    std::string out;
    for (const auto& e : p.log())
        if (e.kind == "message") out += e.text + "\n";
    return out;
}

class KeyboardWindow : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("corvex-keys-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root);
        plat::QtOptions o;
        o.autoOk = true;
        backend = std::make_unique<plat::QtBackend>(o);
        program = apps::makeProgram(plat::ProgramId::Usa, root,
                                    std::make_shared<core::FixedClock>(core::Date{2026, 12, 17}), backend.get());
        backend->attach(*program);
        apps::startUp(*program);
        backend->settle();
    }
    void TearDown() override {
        program.reset();
        backend.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // The widget that has the keyboard focus in the front window.
    QWidget* focused() {
        plat::Form* f = program->frontForm();
        QWidget* w = f ? backend->windowOf(*f) : nullptr;
        return w ? w->focusWidget() : nullptr;
    }
    void keys(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QWidget* w = focused();
            ASSERT_NE(w, nullptr);
            QTest::keyClick(w, k, m);
        }
    }
    void typed(const QString& text) {
        for (QChar ch : text) {
            QWidget* w = focused();
            ASSERT_NE(w, nullptr);
            QTest::keyClicks(w, QString(ch));
        }
    }
    std::string focusId() {
        plat::Form* f = program->frontForm();
        return f && f->focus() ? f->name() + "." + f->focus()->id() : std::string("(none)");
    }
    core::CustomerRecord customer(int n) {
        return core::RecordFile(root / "Customer.dat", core::CustomerRecord::length, false).get<core::CustomerRecord>(n);
    }

    std::filesystem::path root;
    std::unique_ptr<plat::QtBackend> backend;
    std::unique_ptr<plat::Program> program;
};

TEST_F(KeyboardWindow, ACustomerIsAddedChangedAndDeletedFromTheKeyboardAlone) {
    program->chooseMenu(program->form("Form1"), {"&Databases", "Customers"});
    backend->settle();
    ASSERT_EQ(focusId(), "Form75.SSTab1");

    // Add: Ctrl+Tab to the page, the Enter chain, Tab to the price level, Alt+S.
    keys(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(program->form("Form75").findById("SSTab1")->tab, 1);
    EXPECT_EQ(focusId(), "Form75.Text1");
    typed("Keyboard Co\r");
    typed("k\r");
    typed("1 Main St\r");
    keys(Qt::Key_Tab, Qt::NoModifier, 8);
    EXPECT_EQ(focusId(), "Form75.Text9");
    typed("3");
    keys(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(messagesOf(*program), "");
    EXPECT_EQ(customer(1).Name.trimmed(), "KEYBOARD CO");

    // Change: Ctrl+PageDown, the alpha letter, Down picks the row, the name
    // the screen filled (shown selected) typed over, Alt+S.
    keys(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(focusId(), "Form75.Text25");
    typed("k");
    EXPECT_EQ(focusId(), "Form75.List1");
    keys(Qt::Key_Down);
    EXPECT_EQ(focusId(), "Form75.Text16");
    auto* name = qobject_cast<QLineEdit*>(focused());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->selectedText().trimmed(), "KEYBOARD CO");  // the program keeps Caps Lock on
    typed("Keys Inc\r");
    keys(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(messagesOf(*program), "");
    EXPECT_EQ(customer(1).Name.trimmed(), "KEYS INC");

    // Delete: Ctrl+Tab, the letter, Down picks the row and goes to Delete Entry, Enter.
    keys(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(program->form("Form75").findById("SSTab1")->tab, 3);
    typed("k");
    EXPECT_EQ(focusId(), "Form75.List2");
    keys(Qt::Key_Down);
    EXPECT_EQ(focusId(), "Form75.DeleteEntry");
    keys(Qt::Key_Return);
    EXPECT_EQ(customer(1).Name.trimmed().substr(0, 4), "OPEN");
}

} // namespace
