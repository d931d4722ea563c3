// The sample form through the Qt back-end: real key and mouse events on its
// widgets reach the form's handlers the platform's way, and what the
// handlers change shows in the widgets.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <cctype>

#include "platform/keys.h"
#include "platform/sample_form.h"
#include "platform/tests/box_typing_cases.h"
#include "qt_test_support.h"

namespace qttest {
namespace {

class QtSampleWindow : public QtProgramTest {
protected:
    void SetUp() override {
        QtProgramTest::SetUp();
        plat::registerSampleForm(*program);
        program->start();
        program->show("Sample");
        backend->settle();
    }
    QWidget* w(const std::string& id) { return widget("Sample", id); }
    plat::Control& c(const std::string& id) { return ctl("Sample", id); }
    QString labelText(const std::string& id) { return widgetAs<QLabel>("Sample", id)->text(); }
    // Keys as a keyboard gives them: a capital letter with Shift, as the
    // program's Caps Lock is off.
    static void typeKeys(QWidget* to, const std::string& text) {
        for (char ch : text)
            QTest::keyClick(to, ch, std::isupper(static_cast<unsigned char>(ch)) ? Qt::ShiftModifier : Qt::NoModifier);
    }
};

TEST_F(QtSampleWindow, ShowsEveryControlAtItsPlace) {
    QWidget* win = window("Sample");
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->windowTitle(), "Sample");
    // 15 twips a pixel.
    EXPECT_EQ(w("Text1")->geometry(), QRect(180, 13, 160, 24));
    EXPECT_EQ(w("List1")->geometry(), QRect(16, 80, 160, 100));
    EXPECT_TRUE(qobject_cast<QListView*>(w("List1"))->font().fixedPitch());
    EXPECT_EQ(w("Timer1"), nullptr);  // timers have no widget
    // Controls of a tab page sit on the tab strip, at their place on the form.
    EXPECT_EQ(w("Text3")->parentWidget(), w("SSTab1"));
    EXPECT_EQ(w("Text3")->geometry().topLeft(), QPoint(16, 33));
    EXPECT_EQ(w("Option1")->parentWidget(), w("Frame1"));
    // The title page is chosen: the boxes of the other pages are hidden.
    EXPECT_FALSE(w("Text3")->isVisible());
    EXPECT_FALSE(w("Text4")->isVisible());
    // Menus with their access keys.
    auto* bar = static_cast<QMainWindow*>(win)->menuBar();
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
}

TEST_F(QtSampleWindow, TypingAndEnterRunTheHandlers) {
    QWidget* text1 = w("Text1");
    EXPECT_EQ(static_cast<QMainWindow*>(window("Sample"))->focusWidget(), text1);  // Load put the focus there
    QTest::keyClicks(text1, "abc");
    EXPECT_EQ(c("Text1").text, "ABC");  // KeyPress folded the letters
    EXPECT_EQ(qobject_cast<QLineEdit*>(text1)->text(), "ABC");
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(messages(), "Sample Query: You typed ABC\n");
    ASSERT_EQ(c("List1").rows, std::vector<std::string>{"ABC"});
    auto* list = qobject_cast<QListView*>(w("List1"));
    ASSERT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "ABC");
    // The handler moved the focus; the keyboard follows.
    EXPECT_EQ(program->form("Sample").focus(), &c("Text2"));
    EXPECT_EQ(static_cast<QMainWindow*>(window("Sample"))->focusWidget(), w("Text2"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(text1)->text(), "ABC");  // Enter landed nowhere
}

TEST_F(QtSampleWindow, KeysFollowThePlatformRules) {
    QWidget* text1 = w("Text1");
    QTest::keyClicks(text1, "abcdefghijkl");
    EXPECT_EQ(c("Text1").text, "ABCDEFGHIJ");  // MaxLength 10
    QTest::keyClick(text1, Qt::Key_Backspace);
    QTest::keyClick(text1, Qt::Key_Left);
    QTest::keyClick(text1, Qt::Key_Left);
    QTest::keyClick(text1, Qt::Key_Z);
    EXPECT_EQ(c("Text1").text, "ABCDEFGZHI");  // at the caret
    EXPECT_EQ(qobject_cast<QLineEdit*>(text1)->cursorPosition(), 8);
    QTest::keyClick(text1, Qt::Key_Delete);
    EXPECT_EQ(qobject_cast<QLineEdit*>(text1)->text(), "ABCDEFGZI");
    // Ctrl with a letter types no letter.
    QTest::keyClick(text1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(c("Text1").text, "ABCDEFGZI");
    // Caps Lock is the program's: letters follow it, Shift inverts it.
    program->capsLock = true;
    QWidget* text2 = w("Text2");
    QTest::keyClick(text2, Qt::Key_Q);
    QTest::keyClick(text2, Qt::Key_Q, Qt::ShiftModifier);
    EXPECT_EQ(c("Text2").text, "Qq");
    EXPECT_EQ(labelText("Label3"), "down 81 shift 1");  // Text2's KeyDown
    // Characters of no letter key, and Windows-1252 beyond ASCII.
    QTest::keyClicks(text2, "-1,5%");
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)));
    QApplication::sendEvent(text2, &e);
    EXPECT_EQ(c("Text2").text, "Qq-1,5%\xE9");
    EXPECT_EQ(qobject_cast<QLineEdit*>(text2)->text(), QString("Qq-1,5%") + QChar(0xE9));
}

TEST_F(QtSampleWindow, ACharacterWindows1252CannotHoldIsRefusedWithABeep) {
    QWidget* text2 = w("Text2");
    auto beeps = [this] {
        int n = 0;
        for (const auto& e : program->log()) n += e.kind == "beep";
        return n;
    };
    // Typed: the Polish l with stroke has no Windows-1252 byte; the euro sign has one.
    QKeyEvent stroke(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0142)));
    QTest::keyClicks(text2, "ab");
    QApplication::sendEvent(text2, &stroke);
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)));
    QApplication::sendEvent(text2, &euro);
    EXPECT_EQ(c("Text2").text, "ab\x80");
    EXPECT_EQ(beeps(), 1);
    // Pasted: each such character is refused, the others land in order.
    QGuiApplication::clipboard()->setText(QString("c") + QChar(0x0394) + "d" + QString::fromUcs4(U"\U0001F600") + "e");
    QTest::keyClick(text2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c("Text2").text, "ab\x80" "cde");
    EXPECT_EQ(beeps(), 3);
    EXPECT_EQ(qobject_cast<QLineEdit*>(text2)->text(), QString("ab") + QChar(0x20AC) + "cde");
}

TEST_F(QtSampleWindow, TabAndShiftTabMoveThroughTheTabOrder) {
    QTest::keyClick(w("Text1"), Qt::Key_Tab);
    EXPECT_EQ(program->form("Sample").focus(), &c("Text2"));
    EXPECT_EQ(static_cast<QMainWindow*>(window("Sample"))->focusWidget(), w("Text2"));
    QTest::keyClick(w("Text2"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(program->form("Sample").focus(), &c("Text1"));
    EXPECT_EQ(c("Text2").text, "");  // Tab typed nothing
}

TEST_F(QtSampleWindow, EnterOnAnEmptyBoxIsRefusedWithTheFocusBack) {
    QTest::keyClick(w("Text2"), Qt::Key_Tab);
    QTest::keyClick(w("Text1"), Qt::Key_Return);
    EXPECT_EQ(messages(), "Sample Query: Nothing typed\n");
    EXPECT_EQ(program->form("Sample").focus(), &c("Text1"));
}

TEST_F(QtSampleWindow, MouseClicksAndPressesReachTheControls) {
    // The 3-D check box: MouseDown, the change, then Click.
    QTest::mouseClick(w("Check1"), Qt::LeftButton);
    EXPECT_EQ(labelText("Label2"), "pressed value 0");
    EXPECT_EQ(qobject_cast<QCheckBox*>(w("Check1"))->checkState(), Qt::Unchecked);
    // Another button presses without a click.
    QTest::mouseClick(w("Check1"), Qt::RightButton);
    EXPECT_EQ(labelText("Label2"), "pressed");
    EXPECT_EQ(c("Check1").value, 0);
    // A press released off the control is no click.
    QTest::mousePress(w("Check2"), Qt::LeftButton);
    QTest::mouseRelease(w("Check2"), Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(c("Check2").value, 0);
    QTest::mouseClick(w("Check2"), Qt::LeftButton);
    EXPECT_EQ(labelText("Label2"), "print 1");
    EXPECT_EQ(qobject_cast<QCheckBox*>(w("Check2"))->checkState(), Qt::Checked);
    // Option buttons of one frame.
    QTest::mouseClick(w("Option2"), Qt::LeftButton);
    EXPECT_EQ(labelText("Label2"), "option 2");
    EXPECT_TRUE(qobject_cast<QRadioButton*>(w("Option2"))->isChecked());
    QTest::mouseClick(w("Option1"), Qt::LeftButton);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(w("Option1"))->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(w("Option2"))->isChecked());
}

TEST_F(QtSampleWindow, ListRowsByMouseAndKeyboard) {
    for (const char* t : {"abc", "def", "ghi"}) {
        QTest::keyClicks(w("Text1"), t);
        QTest::keyClick(w("Text1"), Qt::Key_Return);
    }
    auto* list = qobject_cast<QListView*>(w("List1"));
    ASSERT_EQ(list->model()->rowCount(), 3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_EQ(c("List1").listIndex, 1);
    EXPECT_EQ(labelText("Label2"), "Row 1");
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_EQ(program->form("Sample").focus(), &c("List1"));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(labelText("Label2"), "Row 2");
    EXPECT_EQ(list->currentIndex().row(), 2);
    QTest::keyClick(list, Qt::Key_PageUp);
    EXPECT_EQ(c("List1").listIndex, 0);
    EXPECT_EQ(labelText("Label2"), "Row 0");
}

TEST_F(QtSampleWindow, TabPagesShowTheirControls) {
    auto* bar = w("SSTab1")->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 3);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(c("SSTab1").tab, 1);
    EXPECT_EQ(labelText("Label2"), "page 1");
    EXPECT_TRUE(w("Text3")->isVisible());
    EXPECT_FALSE(w("Text4")->isVisible());
    EXPECT_EQ(static_cast<QMainWindow*>(window("Sample"))->focusWidget(), w("Text3"));
    // Text3 takes digits only and beeps at anything else.
    QTest::keyClicks(w("Text3"), "4x2");
    EXPECT_EQ(c("Text3").text, "42");
    EXPECT_TRUE(logged("beep", ""));
    // The page chosen by the handler's code shows too.
    program->run([&] { c("SSTab1").setTab(2); });
    EXPECT_EQ(bar->currentIndex(), 2);
    EXPECT_FALSE(w("Text3")->isVisible());
    EXPECT_TRUE(w("Text4")->isVisible());
}

// The clerk's keys on a box the screen filled, as real key events: the
// widget shows the text selected whole, and what is typed replaces it.
TEST_F(QtSampleWindow, TypingOverABoxTheScreenFilledGivesWhatTheClerkMeant) {
    auto* line = qobject_cast<QLineEdit*>(w("Text2"));
    for (const auto& k : plat::testing::boxTypingCases()) {
        program->run([&] {
            c("Text2").text = k.filled;
            c("Text2").SetFocus();
        });
        backend->refresh();
        EXPECT_EQ(line->selectedText(), QString::fromStdString(k.filled)) << k.what;
        EXPECT_EQ(line->cursorPosition(), static_cast<int>(k.filled.size())) << k.what;
        for (int i = 0; i < k.backspaces; ++i) QTest::keyClick(line, Qt::Key_Backspace);
        typeKeys(line, k.typed);
        EXPECT_EQ(c("Text2").text, k.meant) << k.what;
        EXPECT_EQ(line->text(), QString::fromStdString(k.meant)) << k.what;
        EXPECT_FALSE(line->hasSelectedText()) << k.what;
    }
}

TEST_F(QtSampleWindow, TabSelectsTheBoxAndAClickPutsTheCaretWhereClicked) {
    auto* line = qobject_cast<QLineEdit*>(w("Text2"));
    typeKeys(w("Text2"), "ABCDEF");
    QTest::keyClick(w("Text2"), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(w("Text1"), Qt::Key_Tab);
    EXPECT_EQ(c("Text2").selectionLength(), 6);
    EXPECT_EQ(line->selectedText(), "ABCDEF");
    // A click inside the text: the caret there, nothing selected.
    const QRect caretRect = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();  // cursorRect() is protected
    const int x =
        caretRect.width() / 2 + QFontMetrics(line->font()).horizontalAdvance("ABC") + line->textMargins().left() + 3;
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x, line->height() / 2));
    EXPECT_EQ(c("Text2").selectionLength(), 0);
    EXPECT_EQ(c("Text2").caret(), line->cursorPosition());
    EXPECT_GT(c("Text2").caret(), 0);
    EXPECT_LT(c("Text2").caret(), 6);
    QTest::keyClicks(line, "z");
    EXPECT_EQ(c("Text2").text.size(), 7u);
    EXPECT_NE(c("Text2").text.find('z'), std::string::npos);
    EXPECT_EQ(c("Text2").text.back(), 'F');
}

TEST_F(QtSampleWindow, CtrlTabAndCtrlPageKeysTurnThePagesFromABox) {
    auto* bar = w("SSTab1")->findChild<QTabBar*>();
    QTest::keyClick(w("Text1"), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(c("SSTab1").tab, 1);
    EXPECT_EQ(bar->currentIndex(), 1);
    EXPECT_EQ(labelText("Label2"), "page 1");  // the page's Click, as the mouse gives it
    EXPECT_EQ(static_cast<QMainWindow*>(window("Sample"))->focusWidget(), w("Text3"));
    QTest::keyClick(w("Text3"), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(c("SSTab1").tab, 2);
    EXPECT_EQ(static_cast<QMainWindow*>(window("Sample"))->focusWidget(), w("Text4"));
    QTest::keyClick(w("Text4"), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(c("SSTab1").tab, 1);
    QTest::keyClick(w("Text3"), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(c("SSTab1").tab, 0);
    EXPECT_EQ(labelText("Label2"), "page 0");
    QTest::keyClick(bar, Qt::Key_PageUp, Qt::ControlModifier);  // round to the last page
    EXPECT_EQ(c("SSTab1").tab, 2);
    EXPECT_EQ(c("Text4").text, "");  // no key typed anything
}

TEST_F(QtSampleWindow, HoverChangesTheButtonFont) {
    QWidget* b = w("Command1");
    EXPECT_EQ(b->font().pixelSize(), 13);  // 10 points
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(b, &enter);
    EXPECT_EQ(c("Command1").fontSize, 12);
    EXPECT_EQ(b->font().pixelSize(), 16);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b, &leave);
    EXPECT_EQ(b->font().pixelSize(), 13);
}

TEST_F(QtSampleWindow, MultiLineBoxShowsItsRows) {
    QWidget* t5 = w("Text5");
    auto* edit = qobject_cast<QPlainTextEdit*>(t5);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(t5, "one two three four");
    EXPECT_EQ(edit->toPlainText(), "one two \nthree four");  // wrapped at 12 characters
    QTest::keyClick(t5, Qt::Key_Return);
    QTest::keyClicks(t5, "five");
    EXPECT_EQ(c("Text5").text, "one two three four\r\nfive");
    EXPECT_EQ(edit->toPlainText(), "one two \nthree four\nfive");
    // Up moves the caret a row, to the same place across: typing lands there.
    QTest::keyClick(t5, Qt::Key_Up);
    QTest::keyClick(t5, Qt::Key_X, Qt::ShiftModifier);
    EXPECT_EQ(c("Text5").text, "one two threXe four\r\nfive");
}

TEST_F(QtSampleWindow, MenuItemsRunTheirHandlers) {
    auto* bar = static_cast<QMainWindow*>(window("Sample"))->menuBar();
    QMenu* file = bar->actions()[0]->menu();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().size(), 1);
    EXPECT_EQ(file->actions()[0]->text(), "E&xit");
    file->actions()[0]->trigger();
    EXPECT_FALSE(program->isLoaded("Sample"));
    EXPECT_EQ(backend->windowOf(program->form("Sample")), nullptr);
    EXPECT_TRUE(program->ended());
}

TEST_F(QtSampleWindow, TheCloseBoxUnloadsTheForm) {
    window("Sample")->close();
    EXPECT_FALSE(program->isLoaded("Sample"));
    // Loaded again, the form starts from its design.
    program->show("Sample");
    backend->settle();
    EXPECT_TRUE(window("Sample")->isVisible());
    EXPECT_EQ(c("Text1").text, "");
}

TEST_F(QtSampleWindow, AccessKeysActThroughTheProgram) {
    // "&Print" on the check box: Alt+P changes it as the space bar does.
    QTest::keyClick(w("Text1"), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(c("Check2").value, 1);
    EXPECT_EQ(c("Text1").text, "");
}

TEST_F(QtSampleWindow, ABoxPressedByKeysTakesSpaceAndEnterThroughTheProgram) {
    w("Check1")->setFocus();
    QTest::keyClick(w("Check1"), Qt::Key_Space);
    EXPECT_EQ(labelText("Label2"), "pressed value 0");
    QTest::keyClick(w("Check1"), Qt::Key_Return);
    EXPECT_EQ(labelText("Label2"), "pressed value 1");
    EXPECT_EQ(qobject_cast<QCheckBox*>(w("Check1"))->checkState(), Qt::Checked);
}

TEST_F(QtSampleWindow, MessageBoxesAreModalCriticalBoxesWithOk) {
    plat::QtOptions o = backend->options();
    o.autoOk = false;
    backend->setOptions(o);
    bool seen = false;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->windowTitle(), "Sample Query");
        EXPECT_EQ(box->text(), "Nothing typed");
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        box->button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(w("Text1"), Qt::Key_Return);
    EXPECT_TRUE(seen);
    EXPECT_EQ(program->form("Sample").focus(), &c("Text1"));
}

TEST_F(QtSampleWindow, ScreenshotIsAPictureOfTheWindow) {
    auto png = root / "shots" / "sample.png";
    ASSERT_TRUE(backend->screenshot(program->form("Sample"), png.string()));
    QImage img(QString::fromStdString(png.string()));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), window("Sample")->size());
    EXPECT_GE(img.width(), 380);
}

} // namespace
} // namespace qttest
