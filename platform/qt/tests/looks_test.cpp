// How controls look: their own colours and font faces, shapes, the
// program's drawn pictures, rows wider than their list, and pictures that
// stay under the controls they overlap.
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>

#include "platform/qt/qtpictures.h"
#include "platform/qt/qtwidgets.h"
#include "qt_test_support.h"

namespace qttest {
namespace {

using plat::Kind;
using plat::qt::Painted;

// The picture of a widget as the screen shows it.
QImage grabbed(QWidget* w) { return w->grab().toImage(); }

class QtLooks : public QtProgramTest {
protected:
    void SetUp() override {
        QtProgramTest::SetUp();
        addForm("Looks", [](InlineForm& f) {
            f.caption = "Looks";
            f.width = 12000;
            f.height = 8000;
            f.backColour = 0x000000;
            f.label("Label1", "yellow", {120, 120, 1500, 300}).foreColour = 0x00FFFF;
            plat::Control& boxed = f.label("Label2", "on white", {1800, 120, 1500, 300});
            boxed.backColour = 0xFFFFFF;
            f.label("Label3", "plain", {3600, 120, 1500, 300});
            plat::Control& box = f.textBox("Text1", {120, 600, 1500, 300});
            box.foreColour = 0x008000;
            box.fontName = "Courier New";
            plat::Control& wide = f.listBox("List1", {120, 1200, 3000, 1500});
            wide.foreColour = 0xFFFFFF;
            wide.backColour = 0x000000;
            std::string row = "FIRST" + std::string(90, '.') + "LAST";
            row.resize(130, ' ');
            wide.AddItem(row);
            wide.AddItem(std::string(130, ' '));
            plat::Control& padded = f.listBox("List2", {3300, 1200, 3000, 1500});
            padded.AddItem("SHORT" + std::string(125, ' '));
            // A picture made after the list, over it: it stays under the list.
            plat::Control& under = f.add(Kind::Image, "Image1");
            under.rect = {0, 1000, 6500, 2000};
            under.picture = "star-tile";
            plat::Control& circle = f.add(Kind::Shape, "Shape1");
            circle.rect = {120, 3000, 1500, 900};
            circle.shapeStyle = 3;
            circle.borderColour = 0x0000FF;
            circle.fillStyle = 0;
            circle.fillColour = 0x00FF00;
            f.add(Kind::Line, "Line1").rect = {1800, 3000, 1500, 0};
            f.get("Line1").borderColour = 0x0000FF;
            plat::Control& ball = f.add(Kind::Ribbon, "Ribbon1");
            ball.rect = {3600, 3000, 660, 660};
            ball.picture = "ball-red";
            plat::Control& missing = f.button(Kind::Button3D, "Command1", "Go", {4500, 3000, 1200, 500});
            missing.picture = "no-such-picture";
            plat::Control& exit = f.button(Kind::Button3D, "Command2", "Exit", {6000, 3000, 1500, 600});
            exit.picture = "exit";
            plat::Control& star = f.add(Kind::Image, "Image2");
            star.rect = {120, 4200, 600, 600};
            star.picture = "star";
            star.pictureFrames = 10;
        });
        program->start();
        program->show("Looks");
        backend->settle();
    }
    QWidget* w(const std::string& id) { return widget("Looks", id); }
    plat::Control& c(const std::string& id) { return ctl("Looks", id); }
};

TEST_F(QtLooks, ColoursAndFacesOfTheirOwn) {
    EXPECT_EQ(w("Label1")->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    // A label with a background of its own paints it, and its text reads on it.
    EXPECT_TRUE(w("Label2")->autoFillBackground());
    EXPECT_EQ(w("Label2")->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(w("Label2")->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(w("Label3")->palette().color(QPalette::WindowText), QColor(Qt::white));  // on the black form
    EXPECT_FALSE(w("Label3")->autoFillBackground());
    EXPECT_EQ(w("Text1")->palette().color(QPalette::Text), QColor(0, 0x80, 0));
    EXPECT_TRUE(QFontInfo(w("Text1")->font()).fixedPitch());
    EXPECT_EQ(w("List1")->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(w("List1")->palette().color(QPalette::Base), QColor(Qt::black));

    // Changed by code, shown at the next refresh; -1 brings back the default.
    c("Label1").foreColour = 0x0000FF;
    c("Label2").backColour = -1;
    backend->refresh();
    EXPECT_EQ(w("Label1")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(w("Label2")->autoFillBackground());
    EXPECT_EQ(w("Label2")->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(QtLooks, ShapesAndLinesInTheirColours) {
    auto* shape = dynamic_cast<Painted*>(w("Shape1"));
    ASSERT_NE(shape, nullptr);
    QImage img = grabbed(shape);
    QPoint mid(img.width() / 2, img.height() / 2);
    EXPECT_EQ(img.pixelColor(mid), QColor(Qt::green));  // filled
    // The circle's top, in the outline colour.
    int reddest = 0;
    for (int y = 0; y < 3; ++y) reddest = std::max(reddest, img.pixelColor(mid.x(), y).red());
    EXPECT_GT(reddest, 120);
    EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::black));              // outside the circle: the form
    EXPECT_EQ(img.pixelColor(mid.x() - img.height() / 2 - 3, mid.y()), QColor(Qt::black));  // a circle, not the oval
    auto* line = dynamic_cast<Painted*>(w("Line1"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->colour, QColor(Qt::red));

    // Another style by code: the oval fills the whole rectangle.
    c("Shape1").shapeStyle = 2;
    backend->refresh();
    img = grabbed(shape);
    EXPECT_EQ(img.pixelColor(mid.x() - img.height() / 2 - 3, mid.y()), QColor(Qt::green));
}

TEST_F(QtLooks, DrawnPicturesStandInForMissingFiles) {
    // A picture button without a caption shows its picture alone.
    auto* ball = qobject_cast<QPushButton*>(w("Ribbon1"));
    ASSERT_NE(ball, nullptr);
    EXPECT_FALSE(ball->icon().isNull());
    EXPECT_TRUE(ball->isFlat());
    QImage img = grabbed(ball);
    QColor mid = img.pixelColor(img.width() / 2, img.height() / 2 + 4);
    EXPECT_GT(mid.red(), 120);
    EXPECT_LT(mid.green(), 80);
    // It turns green when given the other ball.
    c("Ribbon1").picture = "ball-green";
    backend->refresh();
    img = grabbed(ball);
    mid = img.pixelColor(img.width() / 2, img.height() / 2 + 4);
    EXPECT_GT(mid.green(), 120);
    EXPECT_LT(mid.red(), 80);

    // No file and no drawing: the caption alone.
    auto* go = qobject_cast<QPushButton*>(w("Command1"));
    EXPECT_TRUE(go->icon().isNull());
    EXPECT_EQ(go->text(), "Go");
    EXPECT_FALSE(go->isFlat());
    // A drawing beside a caption.
    auto* exit = qobject_cast<QPushButton*>(w("Command2"));
    EXPECT_FALSE(exit->icon().isNull());
    EXPECT_EQ(exit->text(), "Exit");
    EXPECT_FALSE(exit->isFlat());
}

TEST_F(QtLooks, TheStarStripTwinkles) {
    auto* star = dynamic_cast<Painted*>(w("Image2"));
    ASSERT_NE(star, nullptr);
    ASSERT_FALSE(star->pixmap.isNull());
    EXPECT_EQ(star->frames, 10);
    EXPECT_EQ(star->pixmap.width(), 10 * star->width());
    QImage small = plat::qt::stripFrame(star->pixmap, 10, 0).toImage();
    QImage full = plat::qt::stripFrame(star->pixmap, 10, 5).toImage();
    EXPECT_NE(small, full);
    // Still until its animation is switched on.
    QTest::qWait(120);
    EXPECT_EQ(star->frame, 0);
    c("Image2").pictureAnimationEnabled = true;
    c("Image2").pictureAnimationDelay = 30;
    backend->refresh();
    QTest::qWait(200);
    EXPECT_GT(star->frame, 1);
}

TEST_F(QtLooks, EveryDrawingDrawsAtAnySize) {
    for (const QString& name : plat::qt::drawnPictureNames()) {
        const plat::qt::DrawnPicture* d = plat::qt::drawnPicture(name.toUpper());
        ASSERT_NE(d, nullptr) << name.toStdString();
        for (QSize size : {QSize(9, 9), QSize(40, 25), d->size}) {
            QImage img = plat::qt::drawStrip(*d, size, d->frames).toImage();
            ASSERT_EQ(img.size(), QSize(size.width() * d->frames, size.height())) << name.toStdString();
            bool drawn = false;
            for (int y = 0; y < img.height() && !drawn; ++y)
                for (int x = 0; x < size.width() && !drawn; ++x) drawn = img.pixelColor(x, y).alpha() > 0;
            EXPECT_TRUE(drawn) << name.toStdString() << " at " << size.width() << "x" << size.height();
        }
    }
    EXPECT_EQ(plat::qt::drawnPicture("nothing"), nullptr);
}

TEST_F(QtLooks, ARowWiderThanTheListIsReachedByScrolling) {
    auto* list = qobject_cast<QListView*>(w("List1"));
    QScrollBar* bar = list->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // At the far right the last character of the text is in view, and the
    // blanks after it are not what the bar scrolls over.
    int text = QFontMetrics(list->font()).horizontalAdvance(QString("FIRST") + QString(90, '.') + "LAST");
    EXPECT_GE(bar->maximum() + list->viewport()->width(), text);
    EXPECT_LT(bar->maximum() + list->viewport()->width(), text + 40);
    // Blanks alone make no scroll bar.
    EXPECT_EQ(qobject_cast<QListView*>(w("List2"))->horizontalScrollBar()->maximum(), 0);
}

TEST_F(QtLooks, PicturesStayUnderTheControlsTheyOverlap) {
    QWidget* parent = w("List1")->parentWidget();
    ASSERT_EQ(w("Image1")->parentWidget(), parent);
    const QObjectList& order = parent->children();  // back to front
    EXPECT_LT(order.indexOf(w("Image1")), order.indexOf(w("List1")));
    EXPECT_LT(order.indexOf(w("Image1")), order.indexOf(w("List2")));
    // A click on the list's place reaches the list.
    QPoint at = w("List1")->mapTo(parent, QPoint(20, 8));
    EXPECT_EQ(parent->childAt(at)->parentWidget(), w("List1"));
}

TEST_F(QtLooks, ABorderlessFormOffTheTaskbarIsAFramelessToolWindow) {
    addForm("Bare", [](InlineForm& f) {
        f.caption = "Bare";
        f.borderStyle = plat::BorderStyle::None;
        f.showInTaskbar = false;
        f.textBox("Text1", {120, 120, 1500, 300});
    });
    program->show("Bare");
    backend->settle();
    QWidget* bare = window("Bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->isVisible());
    EXPECT_TRUE(bare->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(bare->windowType(), Qt::Tool);
    // Typing still reaches its box.
    ctl("Bare", "Text1").SetFocus();
    backend->settle();
    QTest::keyClicks(widget("Bare", "Text1"), "12");
    EXPECT_EQ(ctl("Bare", "Text1").text, "12");
    // Every other form keeps its framed window with a taskbar button.
    EXPECT_FALSE(window("Looks")->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window("Looks")->windowType(), Qt::Window);
}

} // namespace
} // namespace qttest
