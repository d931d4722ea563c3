#pragma once
// Pictures drawn by the program itself. A control names its picture
// (Control::picture); when no file of that name is found, the Qt back-end
// looks the name up here and draws the picture at the size it is shown, so
// the drawings stay sharp on any control. Each drawing is a painter
// function in one table, keyed by name (case does not matter).
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace plat::qt {

struct DrawnPicture {
    const char* name;
    int frames;   // pictures in its strip (1: a still picture); frame 0 is the still one
    QSize size;   // size of one frame when it has room of its own, in pixels
    // Paints frame `frame` (0 to frames - 1) into `r`, keeping its own shape
    // inside (a round picture in a long rectangle stays round, centred).
    void (*paint)(QPainter& p, const QRectF& r, int frame);
};

// The drawing of that name, or nullptr when there is none.
const DrawnPicture* drawnPicture(const QString& name);
// The names of every drawing, in table order.
QStringList drawnPictureNames();
// A strip of `frames` frames side by side, each `frame` pixels in size;
// frame i of the strip is frame i of the drawing (counted round when the
// strip has more frames than the drawing). Transparent where nothing is drawn.
QPixmap drawStrip(const DrawnPicture& d, QSize frame, int frames);

} // namespace plat::qt
