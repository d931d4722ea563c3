// Every kind of control on screen: what each widget shows follows its
// control, whatever changed it.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>

#include "platform/qt/qtwidgets.h"
#include "qt_test_support.h"

namespace qttest {
namespace {

using plat::Kind;
using plat::qt::Painted;

class QtControls : public QtProgramTest {
protected:
    void SetUp() override {
        QtProgramTest::SetUp();
        // A strip of two pictures, red then blue.
        QImage strip(20, 10, QImage::Format_RGB32);
        strip.fill(Qt::red);
        // The unnamed painter is destroyed at the end of this statement, which finishes the
        // drawing before the strip is saved.
        QPainter(&strip).fillRect(10, 0, 10, 10, Qt::blue);
        strip.save(QString::fromStdString((root / "strip.png").string()));

        addForm("Kinds", [this](InlineForm& f) {
            f.caption = "Kinds \xE9t\xE9";
            f.width = 9000;
            f.height = 6000;
            // Colours hold blue in the high byte and red in the low one: C00000 is blue C0, and
            // 0000FF, given to the lamp below, is red.
            f.backColour = 0xC00000;  // dark blue
            f.label("Label1", "&Name:", {120, 120, 1500, 300});
            plat::Control& lamp = f.add(Kind::Lamp, "Lamp1");
            lamp.rect = {1800, 120, 300, 300};
            plat::Control& rib = f.button(Kind::Ribbon, "Ribbon1", "Wait", {2400, 120, 1500, 450});
            rib.marqueeStyle = 3;
            rib.Click = [&f] { f.get("Lamp1").lightLamp(0x0000FF); };
            plat::Control& line = f.add(Kind::Line, "Line1");
            line.rect = {0, 900, 6000, 0};
            plat::Control& frame = f.button(Kind::Frame, "Frame1", "Group", {120, 1200, 4000, 1500});
            (void)frame;
            plat::Control& inFrame = f.label("Label2", "inside", {360, 1600, 1500, 300});
            // Being held by the frame does not change how rect is read: it still counts from the
            // form's corner.
            inFrame.container = "Frame1";
            plat::Control& pic = f.add(Kind::PictureBox, "Picture1");
            pic.rect = {4500, 1200, 1500, 1500};
            pic.picture = "strip.png";
            pic.pictureFrames = 2;
            plat::Control& hidden = f.button(Kind::CommandButton, "Command1", "Hidden", {120, 3000, 1500, 450});
            hidden.visible = false;
            plat::Control& off = f.button(Kind::CommandButton, "Command2", "Off", {1800, 3000, 1500, 450});
            off.enabled = false;
            // Leaves a trace in Label1 if a click gets through to the disabled button.
            off.Click = [&f] { f.get("Label1").caption = "clicked while disabled"; };
            plat::Control& more = f.button(Kind::CommandButton, "Command3", "More", {3600, 3000, 1500, 450});
            more.Click = [&f] {
                plat::Control& extra = f.label("Label3", "added at run time", {120, 3600, 3000, 300});
                extra.fontBold = true;
                f.get("Frame1").visible = false;
            };
            plat::Control& balloon = f.add(Kind::Balloon, "Balloon1");
            balloon.rect = {6000, 3000, 2000, 600};
            plat::Control& tmr = f.add(Kind::Timer, "Timer1");
            tmr.interval = 50;
            // The first tick replaces the caption with 1 and later ticks add one, so the caption
            // counts the ticks.
            tmr.Timer = [&f] {
                plat::Control& l = f.get("Label1");
                l.caption = l.caption == "&Name:" ? "1" : std::to_string(std::stoi(l.caption) + 1);
            };
            // Off until a test enables it, so that the other tests find Label1 with its first
            // caption.
            tmr.enabled = false;
        });
        program->start();
        program->show("Kinds");
        backend->settle();
    }
    QWidget* w(const std::string& id) { return widget("Kinds", id); }
    plat::Control& c(const std::string& id) { return ctl("Kinds", id); }
};

TEST_F(QtControls, TextsColoursAndPlaces) {
    EXPECT_EQ(window("Kinds")->windowTitle(), QString("Kinds ") + QChar(0xE9) + "t" + QChar(0xE9));
    auto* label = qobject_cast<QLabel*>(w("Label1"));
    EXPECT_EQ(label->text(), "Name:");  // the access key mark is not shown
    // Text on a dark form is light.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    QWidget* canvas = w("Label1")->parentWidget();
    // The form's colour is on the widget that holds the controls, with blue C0 moved to Qt's red,
    // green, blue order.
    EXPECT_EQ(canvas->palette().color(QPalette::Window), QColor(0, 0, 0xC0));
    // A line 6000 twips long across.
    auto* line = dynamic_cast<Painted*>(w("Line1"));
    ASSERT_NE(line, nullptr);
    // 6000 / 15 = 400 pixels for the line itself; the widget is 3 pixels wider.
    EXPECT_EQ(line->width(), 403);
    EXPECT_EQ(line->colour, QColor(Qt::white));
    // On a frame, at its place on the form.
    EXPECT_EQ(w("Label2")->parentWidget(), w("Frame1"));
    // Measured from the frame: (360 - 120) / 15 = 16 across, and (1600 - 1200) / 15 = 26.7,
    // rounded to 27, down.
    EXPECT_EQ(w("Label2")->geometry().topLeft(), QPoint(16, 27));
    EXPECT_EQ(qobject_cast<QGroupBox*>(w("Frame1"))->title(), "Group");
    EXPECT_FALSE(w("Command1")->isVisible());
    EXPECT_FALSE(w("Command2")->isEnabled());
    EXPECT_FALSE(w("Balloon1")->isVisible());  // a balloon without text stays hidden
}

TEST_F(QtControls, ClicksChangeWhatIsShown) {
    auto* lamp = dynamic_cast<Painted*>(w("Lamp1"));
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->on);
    QTest::mouseClick(w("Ribbon1"), Qt::LeftButton);
    // A pressed ribbon holds -1, unlike a ticked check box, which holds 1.
    EXPECT_EQ(c("Ribbon1").value, -1);
    EXPECT_TRUE(qobject_cast<QPushButton*>(w("Ribbon1"))->isChecked());  // a ribbon stays pressed
    EXPECT_TRUE(lamp->on);
    EXPECT_EQ(lamp->colour, QColor(Qt::red));  // &H0000FF
    // A disabled control takes no click.
    QTest::mouseClick(w("Command2"), Qt::LeftButton);
    // The unchanged caption shows that Command2's handler did not run.
    EXPECT_EQ(c("Label1").caption, "&Name:");
    // Controls made by a handler appear; a hidden frame hides what it holds.
    QTest::mouseClick(w("Command3"), Qt::LeftButton);
    ASSERT_NE(w("Label3"), nullptr);
    EXPECT_TRUE(w("Label3")->isVisible());
    EXPECT_TRUE(w("Label3")->font().bold());
    EXPECT_FALSE(w("Frame1")->isVisible());
    // The handler hid only Frame1; Label2 vanishes because its widget is a child of the frame's
    // widget.
    EXPECT_FALSE(w("Label2")->isVisible());
}

TEST_F(QtControls, PicturesAndTheirFrames) {
    auto* pic = dynamic_cast<Painted*>(w("Picture1"));
    ASSERT_NE(pic, nullptr);
    ASSERT_FALSE(pic->pixmap.isNull());
    EXPECT_EQ(pic->frames, 2);
    // Frames count from 0, so frame 1 is the right half of the strip, and (5, 5) lies in the
    // middle of that 10 by 10 picture.
    EXPECT_EQ(plat::qt::stripFrame(pic->pixmap, 2, 1).toImage().pixelColor(5, 5), QColor(Qt::blue));
    int before = pic->frame;
    c("Picture1").pictureAnimationEnabled = true;
    c("Picture1").pictureAnimationDelay = 40;
    // The fields were changed by the test and not inside a handler, so refresh is called to carry
    // them to the widget.
    backend->refresh();
    QTest::qWait(200);
    EXPECT_NE(pic->frame, before);
}

TEST_F(QtControls, MarqueeBlinksTheCaption) {
    auto* rib = qobject_cast<QPushButton*>(w("Ribbon1"));
    bool shown = false, blank = false;
    // Samples the caption every 50 ms until it has been seen both shown and blank, for at most 25
    // * 50 ms = 1.25 seconds. The conditional in the body picks which of the two flags to set.
    for (int i = 0; i < 25 && !(shown && blank); ++i) {
        (rib->text().isEmpty() ? blank : shown) = true;
        QTest::qWait(50);
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(blank);
    c("Ribbon1").marqueeStyle = 0;
    backend->refresh();
    // The blinking may be stopped while the caption is blank, so the refresh must put the text
    // back.
    EXPECT_EQ(rib->text(), "Wait");
}

TEST_F(QtControls, TimersRunOnTheEventLoop) {
    c("Timer1").enabled = true;
    backend->startClock();
    QTest::qWait(400);
    // Stopped before reading, so that no further tick comes between the caption and the label
    // compared with it.
    backend->stopClock();
    // Throws if no tick came, as the caption would still be &Name: and not a number.
    int n = std::stoi(c("Label1").caption);
    // 400 ms has room for about eight ticks of 50 ms; asking for three allows for a slow machine.
    EXPECT_GE(n, 3);
    // The test calls no refresh here: the ticks themselves must bring the label up to date.
    EXPECT_EQ(qobject_cast<QLabel*>(w("Label1"))->text(), QString::number(n));
}

} // namespace
} // namespace qttest
