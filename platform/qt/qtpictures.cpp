/*
 * Draws a fixed set of named pictures with QPainter, from gradients, paths and polygons.
 * drawnPicture finds a row of the table by name; drawStrip takes that row, makes a transparent
 * pixmap and calls the row's paint function once for each frame with that frame's rectangle. The
 * paint functions keep no state: they take their measures from the rectangle and, where a picture
 * moves, its phase from the frame number. Many leave pen and brush changed, so the caller has to
 * save the painter before a call and restore it after.
 */
#include "platform/qt/qtpictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace plat::qt {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The largest square that fits `r`, centred in it.
QRectF square(const QRectF& r) {
    double s = std::min(r.width(), r.height());
    return QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// --- balls --------------------------------------------------------------------

void shadedBall(QPainter& p, const QRectF& r, const QColor& base) {
    // One pixel on each side makes room for the outline, which straddles the ellipse's edge. A 42
    // pixel frame gives a ball of radius 20; a frame of 2 pixels or less draws nothing.
    QRectF s = square(r).adjusted(1, 1, -1, -1);
    if (s.width() <= 0) return;
    QPointF c = s.center();
    double rad = s.width() / 2;
    // The light is both centre and focus of the gradient. At radius 20 it lies 7 left of and 8
    // above the middle, so the far rim is 30.6 away while the gradient ends at 27. Past its end
    // the last colour goes on, which makes the dark lower right rim.
    QPointF light = c - QPointF(rad * 0.35, rad * 0.4);
    QRadialGradient g(light, rad * 1.35, light);
    g.setColorAt(0, base.lighter(190));
    g.setColorAt(0.25, base.lighter(125));
    g.setColorAt(0.65, base);
    g.setColorAt(1, base.darker(320));
    p.setPen(QPen(base.darker(400), std::max(1.0, rad / 16)));
    p.setBrush(g);
    p.drawEllipse(s);
    // The shine near the top.
    QRectF shine(c.x() - rad * 0.5, c.y() - rad * 0.78, rad * 0.75, rad * 0.45);
    QRadialGradient sg(shine.center(), shine.width() / 2);
    sg.setColorAt(0, QColor(255, 255, 255, 210));
    sg.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sg);
    p.drawEllipse(shine);
}

void redBall(QPainter& p, const QRectF& r, int) { shadedBall(p, r, QColor(205, 25, 25)); }
void greenBall(QPainter& p, const QRectF& r, int) { shadedBall(p, r, QColor(30, 185, 45)); }

// --- stars -------------------------------------------------------------------

// A sparkle that grows from a point of light to a full star and shrinks
// again over ten frames, turning a little each frame.
void sparkle(QPainter& p, const QRectF& r, int frame, const QColor& glowColour, const QColor& core) {
    // The half step makes the frames symmetrical: 0 and 9 both give 0.16, 4 and 5 both give 0.99,
    // so the size does not jump when the strip starts over.
    double grow = std::sin(kPi * (frame % 10 + 0.5) / 10.0);  // 0.16 ... 1 ... 0.16
    double full = std::min(r.width(), r.height()) / 2;
    double rad = full * (0.45 + 0.55 * grow);
    p.save();
    p.translate(r.center());
    p.setPen(Qt::NoPen);
    QRadialGradient glow(QPointF(0, 0), rad);
    glow.setColorAt(0, withAlpha(glowColour, 170));
    glow.setColorAt(1, withAlpha(glowColour, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(0, 0), rad, rad);
    // Ten steps of 9 degrees make a quarter turn, after which the star looks the same, so frame 9
    // leads smoothly back to frame 0.
    p.rotate(frame * 9.0);
    // Draws a cross of two thin diamonds; `width` is half their thickness. The angle is put back
    // at the end, so the 45 degree turn below starts from the same place.
    auto rays = [&p](double len, double width) {
        QPolygonF ray{QPointF(0, -len), QPointF(width, 0), QPointF(0, len), QPointF(-width, 0)};
        p.drawPolygon(ray);
        p.rotate(90);
        p.drawPolygon(ray);
        p.rotate(-90);
    };
    p.setBrush(core);
    rays(rad, std::max(0.8, rad * 0.16));
    // `grow` is 0.45 in frames 1 and 8 but 0.71 in frames 2 and 7, so the diagonal rays show from
    // frame 2 to frame 7.
    if (grow > 0.55) {
        p.rotate(45);
        p.setBrush(withAlpha(core, 200));
        rays(rad * 0.55 * grow, std::max(0.6, rad * 0.1));
    }
    p.setBrush(Qt::white);
    double dot = std::max(0.8, rad * 0.16);
    p.drawEllipse(QPointF(0, 0), dot, dot);
    p.restore();
}

void whiteStar(QPainter& p, const QRectF& r, int frame) {
    sparkle(p, r, frame, QColor(170, 200, 255), QColor(245, 248, 255));
}
void redStar(QPainter& p, const QRectF& r, int frame) {
    sparkle(p, r, frame, QColor(255, 40, 40), QColor(255, 120, 110));
}

// A small dark tile of the star field: a raised square with a few stars.
void starTile(QPainter& p, const QRectF& r, int) {
    p.fillRect(r, QColor(10, 12, 34));
    p.setPen(QColor(72, 78, 118));
    p.drawLine(r.topLeft(), r.topRight() - QPointF(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPointF(0, 1));
    p.setPen(QColor(0, 0, 0));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(Qt::NoPen);
    const struct {
        double x, y, size;
        int grey;
    } stars[] = {{0.28, 0.3, 1.0, 235}, {0.7, 0.58, 0.8, 180}, {0.42, 0.78, 0.6, 150}, {0.8, 0.22, 0.5, 130}};
    for (const auto& s : stars) {
        // In a 16 pixel tile the radii are 1.0, 0.8, 0.7 and 0.7; the last two would be 0.6 and
        // 0.5 without the lower bound.
        double d = std::max(0.7, r.width() / 16 * s.size);
        p.setBrush(QColor(s.grey, s.grey, 255));
        p.drawEllipse(QPointF(r.left() + r.width() * s.x, r.top() + r.height() * s.y), d, d);
    }
}

// --- the gate ring --------------------------------------------------------------

// One half of the ring-shaped gate: the ring's middle lies on the inner edge
// of the half (the right edge of the left half, the left edge of the right one).
void gateRing(QPainter& p, const QRectF& r, bool left) {
    p.save();
    // Each half draws full circles about the shared middle and the clip cuts off the other side,
    // so two halves of equal size meet without a break.
    p.setClipRect(r);
    QPointF c(left ? r.right() : r.left(), r.center().y());
    // A half is as wide as the ring's radius and as high as its diameter, so the tighter limit
    // counts. At 273 by 550 that is 273 against 275: `base` is 273 and the tube reaches from 229.3
    // to 270.3, just inside the clip.
    double base = std::min(r.width(), r.height() / 2);
    double mid = base * 0.915, half = base * 0.075;
    double inner = mid - half, outer = mid + half;

    // A faint glow inside the ring.
    QRadialGradient glow(c, inner);
    glow.setColorAt(0, QColor(10, 20, 70, 0));
    glow.setColorAt(0.75, QColor(20, 40, 120, 40));
    glow.setColorAt(1, QColor(50, 90, 200, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, inner, inner);

    // The ring itself: a steel tube, light along its middle.
    QPainterPath ring;
    // The path's default odd-even fill leaves the inner circle empty, as it is covered twice. With
    // winding fill the tube would become a full disc.
    ring.addEllipse(c, outer, outer);
    ring.addEllipse(c, inner, inner);
    QRadialGradient tube(c, outer);
    // The gradient starts at the ring's middle, so the tube is only its outer part: it begins at
    // 0.84 / 0.99 = 0.85, and the highlight falls at 0.92.
    double at = inner / outer;
    tube.setColorAt(0, QColor(25, 32, 52));
    tube.setColorAt(at, QColor(30, 40, 64));
    tube.setColorAt(at + (1 - at) * 0.45, QColor(178, 192, 222));
    tube.setColorAt(1, QColor(28, 36, 58));
    p.setBrush(tube);
    p.drawPath(ring);
    p.setPen(QPen(QColor(120, 140, 190), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, outer, outer);
    p.drawEllipse(c, inner, inner);

    // Cross bars and small lights halfway between the balls' places.
    for (int k = 0; k < 9; ++k) {
        // The angle runs clockwise from the top, as y grows downwards. The nine places are 20, 60,
        // 100 and so on to 340 degrees. The one at 180 lies on the seam, so each half shows one
        // side of it.
        double a = (20.0 + 40.0 * k) * kPi / 180.0;
        QPointF dir(std::sin(a), -std::cos(a));
        p.setPen(QPen(QColor(20, 26, 44), std::max(1.0, half * 0.25)));
        p.drawLine(c + dir * inner, c + dir * outer);
        QPointF light = c + dir * mid;
        QRadialGradient lg(light, half * 0.7);
        lg.setColorAt(0, QColor(150, 230, 255));
        lg.setColorAt(1, QColor(40, 120, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(lg);
        p.drawEllipse(light, half * 0.7, half * 0.7);
    }
    p.restore();
}

void gateRingLeft(QPainter& p, const QRectF& r, int) { gateRing(p, r, true); }
void gateRingRight(QPainter& p, const QRectF& r, int) { gateRing(p, r, false); }

// --- the two large pictures of the gate --------------------------------------

void smallStars(QPainter& p, const QRectF& s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 235, 255));
    const double at[][2] = {{0.08, 0.12}, {0.9, 0.1}, {0.15, 0.88}, {0.86, 0.84}, {0.5, 0.06}, {0.06, 0.5}};
    for (const auto& a : at) p.drawEllipse(QPointF(s.left() + s.width() * a[0], s.top() + s.height() * a[1]), 1.0, 1.0);
}

// A ringed planet.
void ringedPlanet(QPainter& p, const QRectF& r, int) {
    QRectF s = square(r);
    QPointF c = s.center();
    // The ring is 1.9 times as wide as the planet, so it reaches 0.26 * 1.9 = 0.494 of the square
    // to each side, just under half.
    double rad = s.width() * 0.26;
    smallStars(p, s);
    p.save();
    p.translate(c);
    p.rotate(-18);
    QRectF ringBox(-rad * 1.9, -rad * 0.5, rad * 3.8, rad * 1.0);
    QPen ringPen(QColor(210, 190, 140), std::max(1.5, rad * 0.12));
    // The ring's far side, then the planet, then the near side over it.
    p.setPen(ringPen);
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, counterclockwise from three o'clock, so this is
    // the upper half. The planet has to be painted between the two arcs to hide this one and lie
    // behind the other.
    p.drawArc(ringBox, 0, 180 * 16);
    QRadialGradient g(QPointF(-rad * 0.35, -rad * 0.4), rad * 1.4);
    g.setColorAt(0, QColor(250, 205, 120));
    g.setColorAt(0.6, QColor(215, 130, 55));
    g.setColorAt(1, QColor(90, 40, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rad, rad);
    p.setPen(QPen(QColor(160, 90, 40, 120), std::max(1.0, rad * 0.08)));
    p.drawLine(QPointF(-rad * 0.9, rad * 0.3), QPointF(rad * 0.9, rad * 0.3));
    p.setPen(ringPen);
    p.setBrush(Qt::NoBrush);
    p.drawArc(ringBox, 180 * 16, 180 * 16);
    p.restore();
}

// A crescent moon and a comet.
void moonAndComet(QPainter& p, const QRectF& r, int) {
    QRectF s = square(r);
    smallStars(p, s);
    double rad = s.width() * 0.22;
    QPointF mc(s.left() + s.width() * 0.62, s.top() + s.height() * 0.36);
    QPainterPath moon;
    moon.addEllipse(mc, rad, rad);
    QPainterPath bite;
    // The bite's middle is about 0.51 radius up and to the right, so its circle passes the moon's
    // edge there and leaves a crescent about 0.61 radius thick at the lower left.
    bite.addEllipse(mc + QPointF(rad * 0.45, -rad * 0.25), rad * 0.9, rad * 0.9);
    QRadialGradient g(mc - QPointF(rad * 0.4, 0), rad * 1.2);
    g.setColorAt(0, QColor(255, 250, 215));
    g.setColorAt(1, QColor(215, 200, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(moon.subtracted(bite));

    QPointF head(s.left() + s.width() * 0.3, s.top() + s.height() * 0.72);
    QPointF tailEnd(s.left() + s.width() * 0.02, s.top() + s.height() * 0.98);
    QPointF dir = head - tailEnd;
    double len = std::hypot(dir.x(), dir.y());
    // A unit vector at right angles to the tail, for the two corners at the head. `len` is zero
    // only for an empty square, which drawStrip turns away.
    QPointF across(-dir.y() / len, dir.x() / len);
    double w = s.width() * 0.05;
    QPolygonF tail{head + across * w, head - across * w, tailEnd};
    QLinearGradient tg(head, tailEnd);
    tg.setColorAt(0, QColor(160, 220, 255, 220));
    tg.setColorAt(1, QColor(60, 120, 255, 0));
    p.setBrush(tg);
    p.drawPolygon(tail);
    QRadialGradient hg(head, w * 1.6);
    hg.setColorAt(0, Qt::white);
    hg.setColorAt(1, QColor(120, 190, 255, 0));
    p.setBrush(hg);
    p.drawEllipse(head, w * 1.6, w * 1.6);
}

// --- button pictures ------------------------------------------------------------

// A door with an arrow leading out of it.
void exitPicture(QPainter& p, const QRectF& r, int) {
    QRectF s = square(r).adjusted(1, 1, -1, -1);
    // This picture and the ones below it are laid out on a grid of 16 by 16 units, and `u` is one
    // unit: 30 / 16 = 1.875 pixels in a 32 pixel frame. Pen widths scale with it but stay at 1
    // pixel or more.
    double u = s.width() / 16;
    QRectF frame(s.left() + u * 2, s.top() + u, u * 8, u * 14);
    p.setPen(QPen(QColor(70, 45, 20), std::max(1.0, u * 0.6)));
    p.setBrush(QColor(120, 78, 38));
    p.drawRect(frame);
    QLinearGradient dg(frame.topLeft(), frame.topRight());
    dg.setColorAt(0, QColor(196, 140, 80));
    dg.setColorAt(1, QColor(150, 98, 48));
    p.setBrush(dg);
    // The open door hangs on the frame's left edge. Its free edge is 5 units across and 1.5 lower
    // at the top, which makes it look swung open.
    p.drawPolygon(QPolygonF{frame.topLeft(), QPointF(frame.left() + u * 5, frame.top() + u * 1.5),
                            QPointF(frame.left() + u * 5, frame.bottom() + u * 0.5), frame.bottomLeft()});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 210, 90));
    p.drawEllipse(QPointF(frame.left() + u * 4, frame.center().y()), u * 0.6, u * 0.6);
    p.setBrush(QColor(30, 150, 50));
    double y = frame.center().y();
    // The shaft starts at unit 8, one past the door's free edge at 2 + 5 = 7, and the point ends
    // on the square's right edge.
    p.drawPolygon(QPolygonF{QPointF(s.left() + u * 8, y - u), QPointF(s.left() + u * 12, y - u),
                            QPointF(s.left() + u * 12, y - u * 3), QPointF(s.right(), y),
                            QPointF(s.left() + u * 12, y + u * 3), QPointF(s.left() + u * 12, y + u),
                            QPointF(s.left() + u * 8, y + u)});
}

// A diskette.
void savePicture(QPainter& p, const QRectF& r, int) {
    QRectF s = square(r).adjusted(1, 1, -1, -1);
    double u = s.width() / 16;
    QPolygonF body{s.topLeft(), QPointF(s.right() - u * 2.5, s.top()), QPointF(s.right(), s.top() + u * 2.5),
                   s.bottomRight(), s.bottomLeft()};
    p.setPen(QPen(QColor(15, 25, 70), std::max(1.0, u * 0.5)));
    p.setBrush(QColor(40, 70, 160));
    p.drawPolygon(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(s.left() + u * 4, s.top(), u * 7, u * 5));
    // The slot is painted in the body's blue to look like a hole, so a new body colour has to be
    // set here too.
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(QRectF(s.left() + u * 8, s.top() + u * 1, u * 2, u * 3));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(s.left() + u * 2.5, s.top() + u * 8, u * 11, u * 7));
    p.setPen(QPen(QColor(170, 170, 190), std::max(1.0, u * 0.4)));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(s.left() + u * 4, s.top() + u * (10 + i * 1.8)),
                   QPointF(s.left() + u * 12, s.top() + u * (10 + i * 1.8)));
}

// A bell.
void alertsPicture(QPainter& p, const QRectF& r, int) {
    QRectF s = square(r).adjusted(1, 1, -1, -1);
    double u = s.width() / 16;
    double cx = s.center().x();
    QPainterPath bell;
    bell.moveTo(cx, s.top() + u * 1.5);
    // The last curve is this one mirrored at `cx` and walked back up, so both have to change
    // together to keep the bell even.
    bell.cubicTo(cx + u * 5, s.top() + u * 1.5, cx + u * 4.5, s.top() + u * 9, cx + u * 7, s.top() + u * 12.5);
    bell.lineTo(cx - u * 7, s.top() + u * 12.5);
    bell.cubicTo(cx - u * 4.5, s.top() + u * 9, cx - u * 5, s.top() + u * 1.5, cx, s.top() + u * 1.5);
    QLinearGradient g(QPointF(cx - u * 6, 0), QPointF(cx + u * 6, 0));
    g.setColorAt(0, QColor(255, 232, 120));
    g.setColorAt(1, QColor(205, 150, 20));
    p.setPen(QPen(QColor(120, 80, 0), std::max(1.0, u * 0.5)));
    p.setBrush(g);
    p.drawPath(bell);
    p.setBrush(QColor(150, 100, 10));
    p.drawEllipse(QPointF(cx, s.top() + u * 13.8), u * 1.5, u * 1.5);
    p.drawEllipse(QPointF(cx, s.top() + u * 1.2), u * 0.8, u * 0.8);
}

// --- title pages -------------------------------------------------------------

// A file box of index cards.
void cardFile(QPainter& p, const QRectF& r, int) {
    QRectF s = square(r).adjusted(1, 1, -1, -1);
    double u = s.width() / 16;
    // The cards go from back to front, each 0.6 units further right and 1.3 lower, covering part
    // of the one before. The box comes last to hide their lower ends.
    for (int i = 0; i < 4; ++i) {
        QRectF card(s.left() + u * (2.5 + i * 0.6), s.top() + u * (2 + i * 1.3), u * 10, u * 7);
        p.setPen(QPen(QColor(150, 150, 160), std::max(1.0, u * 0.25)));
        p.setBrush(QColor(252, 252, 246));
        p.drawRect(card);
        // With the card's own shift the tabs start at units 3.5, 6.1, 8.7 and 11.3: steps of 2.6
        // for a width of 2.5, so they do not overlap.
        p.drawRect(QRectF(card.left() + u * (1 + i * 2), card.top() - u, u * 2.5, u));
        p.setPen(QPen(QColor(70, 110, 200), std::max(1.0, u * 0.25)));
        p.drawLine(QPointF(card.left() + u, card.top() + u * 1.2), QPointF(card.right() - u, card.top() + u * 1.2));
    }
    QPolygonF box{QPointF(s.left() + u, s.top() + u * 8.5), QPointF(s.right() - u, s.top() + u * 8.5),
                  QPointF(s.right() - u * 2, s.bottom() - u * 0.5), QPointF(s.left() + u * 2, s.bottom() - u * 0.5)};
    QLinearGradient g(box[0], box[3]);
    g.setColorAt(0, QColor(200, 150, 90));
    g.setColorAt(1, QColor(140, 95, 50));
    p.setPen(QPen(QColor(90, 60, 30), std::max(1.0, u * 0.4)));
    p.setBrush(g);
    p.drawPolygon(box);
    p.setBrush(QColor(230, 225, 210));
    p.drawRect(QRectF(s.center().x() - u * 2, s.top() + u * 10.5, u * 4, u * 2));
}

// Two people side by side.
void people(QPainter& p, const QRectF& r, int) {
    QRectF s = square(r).adjusted(1, 1, -1, -1);
    double u = s.width() / 16;
    const struct {
        double x, scale;
        QColor colour;
    } who[] = {{5.5, 1.0, QColor(60, 110, 200)}, {10.5, 0.9, QColor(40, 160, 90)}};
    for (const auto& w : who) {
        // A smaller scale also lowers the head, from 4.5 to 5.1 units at 0.9. The body is measured
        // from the head and follows it.
        QPointF head(s.left() + u * w.x, s.top() + u * (4.5 + (1 - w.scale) * 6));
        double hr = u * 2.2 * w.scale;
        QRectF body(head.x() - u * 4 * w.scale, head.y() + hr + u * 0.5, u * 8 * w.scale, u * 8 * w.scale);
        QPainterPath shoulders;
        shoulders.addRoundedRect(body, u * 3 * w.scale, u * 3 * w.scale);
        p.setPen(QPen(w.colour.darker(160), std::max(1.0, u * 0.3)));
        p.setBrush(w.colour);
        p.drawPath(shoulders.intersected([&] {
            QPainterPath clip;
            clip.addRect(QRectF(s.left(), body.top(), s.width(), s.bottom() - body.top()));
            return clip;
        }()));
        QRadialGradient g(head - QPointF(hr * 0.3, hr * 0.3), hr * 1.3);
        g.setColorAt(0, QColor(255, 225, 195));
        g.setColorAt(1, QColor(215, 160, 120));
        p.setBrush(g);
        p.drawEllipse(head, hr, hr);
    }
}

// A delivery truck.
void truck(QPainter& p, const QRectF& r, int) {
    QRectF s = square(r).adjusted(1, 1, -1, -1);
    double u = s.width() / 16;
    double pen = std::max(1.0, u * 0.3);
    p.setPen(QPen(QColor(60, 60, 70), pen));
    p.setBrush(QColor(245, 245, 240));
    p.drawRect(QRectF(s.left() + u * 0.5, s.top() + u * 4, u * 10, u * 7.5));
    p.setBrush(QColor(200, 40, 40));
    p.drawPolygon(QPolygonF{QPointF(s.left() + u * 10.5, s.top() + u * 6), QPointF(s.left() + u * 13.5, s.top() + u * 6),
                            QPointF(s.right() - u * 0.3, s.top() + u * 8.5), QPointF(s.right() - u * 0.3, s.top() + u * 11.5),
                            QPointF(s.left() + u * 10.5, s.top() + u * 11.5)});
    p.setBrush(QColor(170, 210, 240));
    p.drawPolygon(QPolygonF{QPointF(s.left() + u * 11.3, s.top() + u * 6.8), QPointF(s.left() + u * 13.2, s.top() + u * 6.8),
                            QPointF(s.left() + u * 14.8, s.top() + u * 8.6), QPointF(s.left() + u * 11.3, s.top() + u * 8.6)});
    p.setPen(QPen(QColor(70, 110, 200), std::max(1.0, u * 0.6)));
    p.drawLine(QPointF(s.left() + u * 2, s.top() + u * 7.5), QPointF(s.left() + u * 9, s.top() + u * 7.5));
    p.setPen(QPen(QColor(20, 20, 20), pen));
    // The wheels come last to cover the truck's lower edge at unit 11.5: they reach from 10.2 to
    // 13.8.
    for (double x : {3.0, 12.5}) {
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QPointF(s.left() + u * x, s.top() + u * 12), u * 1.8, u * 1.8);
        p.setBrush(QColor(180, 180, 185));
        p.drawEllipse(QPointF(s.left() + u * x, s.top() + u * 12), u * 0.7, u * 0.7);
    }
}

// A bound account book.
void ledgerBook(QPainter& p, const QRectF& r, int) {
    QRectF s = square(r).adjusted(1, 1, -1, -1);
    double u = s.width() / 16;
    QRectF pages(s.left() + u * 3.5, s.top() + u * 2, u * 10, u * 12.5);
    p.setPen(QPen(QColor(150, 140, 120), std::max(1.0, u * 0.25)));
    p.setBrush(QColor(250, 246, 232));
    // The shifted pages end at unit 14.1 across and 15.1 down, while the cover painted over them
    // ends at 12.5 and 14. The difference stays visible as the edge of the paper.
    p.drawRect(pages.translated(u * 0.6, u * 0.6));
    QRectF cover(s.left() + u * 2.5, s.top() + u * 1.5, u * 10, u * 12.5);
    QLinearGradient g(cover.topLeft(), cover.bottomRight());
    g.setColorAt(0, QColor(40, 130, 80));
    g.setColorAt(1, QColor(15, 70, 40));
    p.setPen(QPen(QColor(10, 50, 25), std::max(1.0, u * 0.4)));
    p.setBrush(g);
    p.drawRoundedRect(cover, u * 0.6, u * 0.6);
    p.setBrush(QColor(10, 55, 30));
    p.drawRect(QRectF(cover.left(), cover.top(), u * 1.6, cover.height()));
    p.setPen(QPen(QColor(170, 140, 60), std::max(1.0, u * 0.3)));
    p.setBrush(QColor(235, 205, 110));
    p.drawRect(QRectF(cover.left() + u * 3.5, cover.top() + u * 3, u * 5, u * 2.5));
}

// A printer with a sheet coming out of it.
void printerPicture(QPainter& p, const QRectF& r, int) {
    QRectF s = square(r).adjusted(1, 1, -1, -1);
    double u = s.width() / 16;
    p.setPen(QPen(QColor(150, 150, 160), std::max(1.0, u * 0.4)));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(s.left() + u * 4, s.top() + u * 0.5, u * 8, u * 6));
    p.setPen(QPen(QColor(40, 40, 50), std::max(1.0, u * 0.5)));
    p.setBrush(QColor(120, 125, 135));
    p.drawRoundedRect(QRectF(s.left() + u * 0.5, s.top() + u * 5.5, u * 15, u * 6.5), u * 1.2, u * 1.2);
    p.setBrush(QColor(60, 200, 90));
    p.drawEllipse(QRectF(s.left() + u * 12, s.top() + u * 7, u * 1.6, u * 1.6));
    p.setPen(QPen(QColor(150, 150, 160), std::max(1.0, u * 0.4)));
    p.setBrush(QColor(250, 250, 245));
    // Painted after the housing and starting 2 units above its lower edge, so the sheet appears to
    // come out at the front.
    p.drawRect(QRectF(s.left() + u * 3.5, s.top() + u * 10, u * 9, u * 5.5));
    p.setPen(QPen(QColor(110, 110, 125), std::max(1.0, u * 0.4)));
    for (int i = 0; i < 2; ++i)
        p.drawLine(QPointF(s.left() + u * 5, s.top() + u * (12 + i * 1.8)),
                   QPointF(s.left() + u * 11, s.top() + u * (12 + i * 1.8)));
}

// The two star rows have 10 frames because sparkle repeats after 10. Names have to differ by more
// than case, since the search stops at the first match. The two ring halves need the same size to
// fit together.
const DrawnPicture kPictures[] = {
    {"ball-red", 1, {42, 42}, redBall},
    {"ball-green", 1, {42, 42}, greenBall},
    {"star", 10, {11, 11}, whiteStar},
    {"star-red", 10, {11, 11}, redStar},
    {"star-tile", 1, {16, 16}, starTile},
    {"gate-ring-left", 1, {273, 550}, gateRingLeft},
    {"gate-ring-right", 1, {273, 550}, gateRingRight},
    {"gate-art-1", 1, {120, 120}, ringedPlanet},
    {"gate-art-2", 1, {120, 120}, moonAndComet},
    {"exit", 1, {32, 32}, exitPicture},
    {"save", 1, {32, 32}, savePicture},
    {"alerts", 1, {32, 32}, alertsPicture},
    {"printer", 1, {32, 32}, printerPicture},
    {"card-file", 1, {96, 96}, cardFile},
    {"people", 1, {96, 96}, people},
    {"truck", 1, {96, 96}, truck},
    {"ledger-book", 1, {96, 96}, ledgerBook},
};

} // namespace

const DrawnPicture* drawnPicture(const QString& name) {
    // The result points into the table, which lives as long as the program; the caller does not
    // own it.
    for (const DrawnPicture& d : kPictures)
        if (name.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0) return &d;
    return nullptr;
}

QStringList drawnPictureNames() {
    QStringList out;
    for (const DrawnPicture& d : kPictures) out << QString::fromLatin1(d.name);
    return out;
}

QPixmap drawStrip(const DrawnPicture& d, QSize frame, int frames) {
    // A count below 1 is taken as 1, and an empty frame size gives a null pixmap.
    frames = std::max(1, frames);
    if (frame.width() <= 0 || frame.height() <= 0) return {};
    QPixmap strip(frame.width() * frames, frame.height());
    // A new pixmap holds undefined pixels until it is filled, so the parts no picture covers
    // depend on this.
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < frames; ++i) {
        QRectF r(frame.width() * i, 0, frame.width(), frame.height());
        p.save();
        // The clip keeps glows and soft edges out of the neighbouring frames. The restore takes
        // back the clip and any pen, brush or transform that the paint function leaves behind.
        p.setClipRect(r);
        // Twelve frames of a 10 frame star end with frames 0 and 1 again. The lower bound avoids a
        // division by zero.
        d.paint(p, r, i % std::max(1, d.frames));
        p.restore();
    }
    return strip;
}

} // namespace plat::qt
