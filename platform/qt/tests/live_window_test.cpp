// The window stays alive: a long step's progress box is painted while the
// step runs, and nothing else runs meanwhile; a list of the size of the
// largest register (235,860 rows) costs little to fill and nothing to keep
// shown.
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <chrono>
#include <cstdio>
#include <thread>

#include "qt_test_support.h"

namespace qttest {
namespace {

// --- a long step ---------------------------------------------------------------

// Records what a widget showed each time it was painted.
class PaintLog : public QObject {
public:
    explicit PaintLog(QPlainTextEdit* box) : box_(box) { box->viewport()->installEventFilter(this); }
    std::vector<std::string> shown;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) shown.push_back(box_->toPlainText().toStdString());
        return false;
    }

private:
    QPlainTextEdit* box_;
};

class QtLongStep : public QtProgramTest {
protected:
    static constexpr int kAccounts = 60;  // 6 ms each: about 360 ms in all

    void SetUp() override {
        QtProgramTest::SetUp();
        addForm("Purge", [this](InlineForm& f) {
            f.width = 6000;
            f.height = 4000;
            f.label("Label5", "Processing Account", {360, 300, 1800, 255});
            plat::Control& shown = f.textBox("Text2", {360, 570, 1800, 600});
            shown.multiLine = true;
            shown.locked = true;
            plat::Control& go = f.button(plat::Kind::CommandButton, "Go", "Process All", {360, 1500, 1800, 450});
            go.Click = [this, &shown] {
                for (int n = 1; n <= kAccounts; ++n) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(6));
                    shown.text = std::to_string(n);
                    if (n == kAccounts / 3) pokeOther();
                }
                otherClicksInStep = otherClicks;
                ticksInStep = ticks;
                closedInStep = !program->isLoaded("Other");
            };
        });
        addForm("Other", [this](InlineForm& f) {
            f.width = 4000;
            f.height = 2000;
            plat::Control& b = f.button(plat::Kind::CommandButton, "Command1", "Other", {120, 120, 1800, 450});
            b.Click = [this] { ++otherClicks; };
            plat::Control& t = f.add(plat::Kind::Timer, "Timer1");
            t.interval = 10;
            t.Timer = [this] { ++ticks; };
        });
        program->start();
        program->show("Other");
        program->show("Purge");
        backend->settle();
    }

    // Input for the other window, posted as the window system would hand
    // it on, and a close of that window.
    void pokeOther() {
        QWidget* b = widget("Other", "Command1");
        QPointF at(b->width() / 2.0, b->height() / 2.0);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(b, new QMouseEvent(t, at, b->mapToGlobal(at), Qt::LeftButton,
                                                           t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                           Qt::NoModifier));
        QCoreApplication::postEvent(window("Other"), new QCloseEvent);
    }

    int otherClicks = 0, otherClicksInStep = -1;
    int ticks = 0, ticksInStep = -1;
    bool closedInStep = true;
};

TEST_F(QtLongStep, TheProgressBoxIsPaintedAsTheStepRuns) {
    auto* box = widgetAs<QPlainTextEdit>("Purge", "Text2");
    ASSERT_NE(box, nullptr);
    PaintLog paints(box);
    backend->startClock();
    QElapsedTimer t;
    t.start();
    program->click(ctl("Purge", "Go"));
    const qint64 ms = t.elapsed();
    backend->stopClock();

    // Painted with the numbers of accounts in the middle of the walk, about
    // every 100 ms: not once a number, not only at the end.
    std::vector<std::string> during;
    for (const std::string& s : paints.shown)
        if (!s.empty() && s != std::to_string(kAccounts) && (during.empty() || during.back() != s)) during.push_back(s);
    EXPECT_GE(during.size(), 2u) << ms << " ms";
    EXPECT_LE(during.size(), static_cast<std::size_t>(ms / 100 + 1));
    for (const std::string& s : during) EXPECT_LT(std::stoi(s), kAccounts);
    EXPECT_EQ(box->toPlainText(), QString::number(kAccounts));

    // Meanwhile no other handler ran: the click on the other window, its
    // timer and its close box were refused.
    EXPECT_EQ(otherClicksInStep, 0);
    EXPECT_EQ(ticksInStep, 0);
    EXPECT_FALSE(closedInStep);
    backend->settle();
    EXPECT_EQ(otherClicks, 0);
    EXPECT_TRUE(program->isLoaded("Other"));
    EXPECT_EQ(plat::textSetListener, nullptr);  // between events nobody listens
}

// --- a register-sized list -----------------------------------------------------

constexpr int kRegisterRows = 235'860;

std::vector<std::string> registerRows() {
    std::vector<std::string> rows;
    rows.reserve(kRegisterRows);
    for (int i = 0; i < kRegisterRows; ++i) {
        std::string row = "12-17-2026  " + std::to_string(100000 + i) + "  SALES TO CUSTOMER " + std::to_string(i % 977);
        row.resize(110, ' ');
        rows.push_back(std::move(row));
    }
    return rows;
}

// The register's screen: a fixed-pitch list and a button whose click
// counts in a label.
void registerForm(plat::Form& f) {
    f.width = 12000;
    f.height = 8000;
    plat::Control& count = f.label("Label1", "0", {2600, 240, 1200, 255});
    f.button(plat::Kind::CommandButton, "cmdCount", "Count", {360, 240, 2055, 615}).Click = [&count] {
        count.caption = std::to_string(std::stoi(count.caption) + 1);
    };
    plat::Control& list = f.listBox("List1", {360, 1560, 11000, 5000});
    list.fontName = "Courier New";
}

// Milliseconds to fill the list in one event (the rows handed over, not
// copied), and an event's after it.
struct Figures {
    double fill = 0, event = 0;
};

Figures measure(plat::Program& p, const std::vector<std::string>& rows, int events) {
    plat::Form& f = p.form("Register");
    Figures out;
    std::vector<std::string> filled = rows;  // made before: the fill alone is timed
    QElapsedTimer t;
    t.start();
    p.run([&] { f.get("List1").rows = std::move(filled); });
    out.fill = static_cast<double>(t.nsecsElapsed()) / 1e6;
    plat::Control& b = f.get("cmdCount");
    t.restart();
    for (int i = 0; i < events; ++i) p.click(b);
    out.event = static_cast<double>(t.nsecsElapsed()) / 1e6 / events;
    return out;
}

class QtRegisterList : public QtProgramTest {};

TEST_F(QtRegisterList, FillsAtTheCostOfItsRowsAndStaysStill) {
    const std::vector<std::string> rows = registerRows();
    auto design = [](InlineForm& f) { registerForm(f); };

    plat::Program headless(plat::ProgramId::Usa, session);
    headless.registerForm("Register", [design](plat::Program& p) {
        return std::make_unique<InlineForm>(p, "Register", design);
    });
    headless.start();
    headless.show("Register");
    const Figures h = measure(headless, rows, 200);

    addForm("Register", design);
    program->start();
    program->show("Register");
    backend->settle();
    auto* view = qobject_cast<QAbstractItemView*>(widget("Register", "List1"));
    ASSERT_NE(view, nullptr);
    int reloads = 0;
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, [&reloads] { ++reloads; });
    const Figures q = measure(*program, rows, 200);
    std::printf("list of %d rows: filled in %.1f ms headless, %.1f ms in the window (%+.1f ms); "
                "an event %.3f ms headless, %.3f ms in the window\n",
                kRegisterRows, h.fill, q.fill, q.fill - h.fill, h.event, q.event);

    // Every row is there, read from the control's own rows; the 200 events
    // that left the rows alone did not reload them.
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(widgetAs<QLabel>("Register", "Label1")->text(), "200");
    EXPECT_EQ(view->model()->rowCount(), kRegisterRows);
    EXPECT_EQ(view->model()->index(kRegisterRows - 1, 0).data().toString().toStdString(), rows.back());

    // A use that could change the rows looks at them again and reloads only
    // when they did change.
    plat::Control& list = ctl("Register", "List1");
    program->run([&] { list.rows[5] += ""; });
    EXPECT_EQ(reloads, 1);
    program->run([&] { list.rows[5] = "CHANGED"; });
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(view->model()->index(5, 0).data().toString(), "CHANGED");
    program->run([&] { list.Clear(); });
    EXPECT_EQ(view->model()->rowCount(), 0);
}

} // namespace
} // namespace qttest
