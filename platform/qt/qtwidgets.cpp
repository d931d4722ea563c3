/*
 * Picks installed fonts, converts colours and paints by hand the controls and tab frame that Qt
 * has no widget for. The font functions match names against the installed families and fall back
 * to a system font, remembering each answer for the life of the process. The painted widget holds
 * no drawing logic outside its paint handler, which reads the public fields afresh each time, so
 * whoever changes a field must also call update(). The tab strip lays its bar along the top and
 * draws the panel's frame below it.
 */
#include "platform/qt/qtwidgets.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace plat::qt {

namespace {
// The order of `wanted` decides, not that of the installed list; the result has the spelling of
// the installed family.
QString firstInstalled(const QStringList& wanted, QFontDatabase::SystemFont fallback) {
    const QStringList families = QFontDatabase::families();
    for (const QString& w : wanted)
        for (const QString& f : families)
            if (f.compare(w, Qt::CaseInsensitive) == 0) return f;
    return QFontDatabase::systemFont(fallback).family();
}
} // namespace

QString sansFamily() {
    // Looked up once, at the first call, which must come after the application object exists
    // because the font database needs it.
    static const QString f =
        firstInstalled({"MS Sans Serif", "Arial", "Liberation Sans", "Arimo", "DejaVu Sans"}, QFontDatabase::GeneralFont);
    return f;
}

QString monoFamily() {
    static const QString f = firstInstalled(
        {"Courier New", "Liberation Mono", "Cousine", "DejaVu Sans Mono", "Noto Sans Mono"}, QFontDatabase::FixedFont);
    return f;
}

QString familyFor(const std::string& fontName) {
    QString want = QString::fromStdString(fontName).trimmed();
    if (want.isEmpty()) return sansFamily();
    static QHash<QString, QString> known;
    auto it = known.constFind(want.toLower());
    if (it != known.constEnd()) return *it;
    QString found;
    const QStringList families = QFontDatabase::families();
    for (const QString& f : families)
        if (f.compare(want, Qt::CaseInsensitive) == 0) found = f;
    // With neither installed, "Courier" gives the fixed-pitch face and "Tahoma" the sans one.
    if (found.isEmpty()) found = want.startsWith(QLatin1String("courier"), Qt::CaseInsensitive) ? monoFamily() : sansFamily();
    known.insert(want.toLower(), found);
    return found;
}

bool isFixedPitch(const QString& family) {
    // The first test counts the chosen fixed-pitch face even if the database does not report it as
    // such.
    return family == monoFamily() || QFontDatabase::isFixedPitch(family);
}

QColor vbColour(int bgr) {
    if (bgr < 0 || bgr > 0xFFFFFF) return {};
    // Red is the low byte: 0x00FFFF gives red 255, green 255, blue 0, which is yellow.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QColor readableOn(const QColor& background) {
    // Weighted by how bright the eye finds each colour: pure green gives about 150, so black text;
    // pure red about 76, so white.
    double lum = 0.299 * background.red() + 0.587 * background.green() + 0.114 * background.blue();
    return lum < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

QPixmap stripFrame(const QPixmap& strip, int frames, int frame) {
    if (strip.isNull() || frames <= 1) return strip;
    int w = strip.width() / frames;
    if (w <= 0) return strip;
    // The frame number wraps, so a running counter will do: frame 12 of 10 shows picture 2.
    return strip.copy(w * (frame % frames), 0, w, strip.height());
}

Painted::Painted(Mode m, QWidget* parent) : QWidget(parent), mode(m) {}

void Painted::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so that a one-pixel pen runs along pixel centres and is not
    // cut off at the edges.
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (mode) {
    case Mode::Lamp: {
        double d = std::max(4.0, std::min(r.width(), r.height()) - 2);
        QRectF c(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
        QColor fill = on ? (colour.isValid() ? colour : QColor(0, 128, 0)) : QColor(64, 64, 64);
        QRadialGradient g(c.center() - QPointF(d / 6, d / 6), d / 1.5);
        g.setColorAt(0, fill.lighter(on ? 160 : 130));
        g.setColorAt(1, fill);
        p.setBrush(g);
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.drawEllipse(c);
        break;
    }
    case Mode::Shape: {
        // Square and circle: the largest that fits, centred.
        QRectF s = r;
        // Odd styles are the equal-sided ones: in a 100 by 60 widget the side is 59, the inset
        // height.
        if (shapeStyle == 1 || shapeStyle == 3 || shapeStyle == 5) {
            double side = std::min(r.width(), r.height());
            s = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.setPen(QPen(colour.isValid() ? colour : QColor(Qt::black), 1));
        switch (shapeStyle) {
        case 2:
        case 3:
            p.drawEllipse(s);
            break;
        case 4:
        case 5: {
            double round = std::min(s.width(), s.height()) / 6;
            p.drawRoundedRect(s, round, round);
            break;
        }
        default:
            p.drawRect(s);
            break;
        }
        break;
    }
    case Mode::Line:
        p.setPen(QPen(colour.isValid() ? colour : QColor(Qt::black), 1));
        p.drawLine(from, to);
        break;
    case Mode::Picture: {
        if (border) {
            p.setPen(QColor(128, 128, 128));
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(QColor(255, 255, 255));
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        }
        QPixmap pic = stripFrame(pixmap, frames, frame);
        if (!pic.isNull()) {
            QRect area = rect().adjusted(border ? 2 : 0, border ? 2 : 0, border ? -2 : 0, border ? -2 : 0);
            QSize s = pic.size();
            // Only shrinks: a 200 by 100 picture in a 100 by 100 area becomes 100 by 50, while a
            // smaller one keeps its size at the top left.
            if (s.width() > area.width() || s.height() > area.height()) s.scale(area.size(), Qt::KeepAspectRatio);
            p.drawPixmap(QRect(area.topLeft(), s), pic);
        }
        break;
    }
    case Mode::Balloon:
        p.setBrush(QColor(255, 255, 225));
        p.setPen(QColor(90, 90, 90));
        p.drawRoundedRect(r, 6, 6);
        p.setPen(Qt::black);
        p.drawText(rect().adjusted(6, 3, -6, -3), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
        break;
    }
}

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setExpanding(true);
    bar_->setDrawBase(false);
    bar_->setUsesScrollButtons(false);
    bar_->setElideMode(Qt::ElideRight);
}

void TabStrip::resizeEvent(QResizeEvent*) {
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

void TabStrip::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    int top = bar_->sizeHint().height();
    // Starts one pixel up, under the bar's last row, so that tabs and panel join without a gap:
    // with a 24-pixel bar the frame begins at 23.
    opt.rect = QRect(0, top - 1, width(), height() - top + 1);
    opt.shape = QTabBar::RoundedNorth;
    opt.tabBarSize = bar_->sizeHint();
    opt.lineWidth = 1;
    p.drawPrimitive(QStyle::PE_FrameTabWidget, opt);
}

} // namespace plat::qt
