#pragma once
// Widgets of the Qt back-end that Qt itself has no match for: painted
// controls (lamps, shapes, lines, pictures, balloons) and the tab strip.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <string>

class QTabBar;

namespace plat::qt {

// A control drawn by hand from the state kept here.
class Painted : public QWidget {
public:
    enum class Mode { Lamp, Shape, Line, Picture, Balloon };
    Painted(Mode mode, QWidget* parent);

    Mode mode;
    QColor colour;        // lamp when lit, outline of shapes and lines
    QColor fill;          // inside of a shape (invalid: clear)
    int shapeStyle = 0;   // Control::shapeStyle
    bool on = false;      // lamp lit
    QPointF from, to;     // line ends, in the widget
    QPixmap pixmap;       // picture (a strip of `frames` pictures side by side)
    int frames = 1, frame = 0;
    bool border = false;  // picture box: a sunken frame
    QString text;         // balloon

protected:
    void paintEvent(QPaintEvent*) override;
};

// Tabbed pages: the tabs along the top and a panel below; the controls of
// its pages are children placed from its top-left corner.
class TabStrip : public QWidget {
public:
    explicit TabStrip(QWidget* parent);
    QTabBar* bar() const { return bar_; }

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    QTabBar* bar_;
};

// The installed faces standing for the forms' fonts.
QString sansFamily();
QString monoFamily();
// The installed face for a font name of a form: the name itself when it is
// installed; else the fixed-pitch face for the Courier faces, the usual one
// for every other name.
QString familyFor(const std::string& fontName);
bool isFixedPitch(const QString& family);
// The colour of &HBBGGRR; invalid for system colours and -1.
QColor vbColour(int bgr);
// Black or white, whichever reads on `background`.
QColor readableOn(const QColor& background);
// Picture `frame` (from 0) of a strip of `frames` pictures side by side.
QPixmap stripFrame(const QPixmap& strip, int frames, int frame);

} // namespace plat::qt
