#include "platform/qt/qtprint.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "platform/qt/text1252.h"

namespace plat::qt {

namespace {

QString firstInstalled(const QStringList& wanted, bool fixedOnly) {
    const QStringList families = QFontDatabase::families();
    for (const QString& w : wanted) {
        for (const QString& f : families) {
            if (f.compare(w, Qt::CaseInsensitive) != 0) continue;
            if (fixedOnly && !QFontDatabase::isFixedPitch(f)) continue;
            return f;
        }
    }
    return {};
}

QString fixedFamily() {
    static const QString family = [] {
        QString f = firstInstalled({"Courier New", "Liberation Mono", "Cousine", "DejaVu Sans Mono", "Nimbus Mono PS",
                                    "Noto Sans Mono", "FreeMono"},
                                   false);
        return f.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family() : f;
    }();
    return family;
}

// The job's sheet; the margins are the same both ways round.
QPageLayout letterLayout(const PrintJob& job) {
    static_assert(Printer::kLandscapeWidth == Printer::kPageHeight && Printer::kLandscapeHeight == Printer::kPageWidth);
    return QPageLayout(QPageSize(QPageSize::Letter), job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// Draws every page, starting a new sheet between pages.
template <class Device>
void paintJob(Device& device, const PrintJob& job) {
    QPainter p(&device);
    double ppp = device.resolution() / 72.0;
    for (std::size_t i = 0; i < job.pages.size(); ++i) {
        if (i > 0) device.newPage();
        paintPage(p, job.pages[i], ppp);
    }
    p.end();
}

} // namespace

QString printFamily(const std::string& fontName) {
    QString name = QString::fromStdString(fontName).trimmed();
    if (!name.isEmpty() && name.compare("Courier New", Qt::CaseInsensitive) != 0) {
        QString own = firstInstalled({name}, true);
        if (!own.isEmpty()) return own;
    }
    return fixedFamily();
}

QFont printFont(const PrintRun& run, double pixelsPerPoint) {
    QFont f(printFamily(run.font));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(run.size * pixelsPerPoint))));
    f.setBold(run.bold);
    f.setItalic(run.italic);
    f.setKerning(false);
    return f;
}

void paintPage(QPainter& p, const PrintPage& page, double pixelsPerPoint) {
    p.setPen(Qt::black);
    // The font of the run before, kept while the runs keep to it.
    const PrintRun* fontOf = nullptr;
    QFontMetricsF fm(p.font(), p.device());
    bool fits = false;
    for (const PrintRun& r : page.runs) {
        double cell = Printer::charWidth(r.size) * pixelsPerPoint;
        if (!fontOf || r.font != fontOf->font || r.size != fontOf->size || r.bold != fontOf->bold ||
            r.italic != fontOf->italic) {
            QFont f = printFont(r, pixelsPerPoint);
            p.setFont(f);
            fm = QFontMetricsF(f, p.device());
            fits = std::abs(fm.horizontalAdvance(QLatin1Char('M')) - cell) < 0.01 * cell;
            fontOf = &r;
        }
        double x = (kMarginLeft + r.x) * pixelsPerPoint;
        double y = (kMarginTop + r.y) * pixelsPerPoint + fm.ascent();
        // Each character at its own cell, so that columns hold whatever the face.
        const QString text = fromCp1252(r.text);
        if (fits) {
            p.drawText(QPointF(x, y), text);
        } else {
            for (qsizetype i = 0; i < text.size(); ++i)
                if (!text[i].isSpace()) p.drawText(QPointF(x + static_cast<double>(i) * cell, y), QString(text[i]));
        }
    }
}

QString jobFileName(const std::string& title, const QDateTime& when) {
    QString t;
    for (QChar ch : fromCp1252(title)) {
        if (ch.isLetterOrNumber() || ch == ' ' || ch == '-' || ch == '_' || ch == '.' || ch == '(' || ch == ')')
            t += ch;
        else
            t += ' ';
    }
    t = t.simplified();
    while (t.startsWith('.')) t.remove(0, 1);
    if (t.size() > 60) t = t.left(60).trimmed();
    while (t.endsWith('.')) t.chop(1);
    t = t.trimmed();
    if (t.isEmpty()) t = "print job";
    return when.toString("yyyy-MM-dd HH-mm-ss") + " " + t + ".pdf";
}

bool writePdf(const PrintJob& job, const QString& path, QString* error) {
    QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error) *error = "the folder " + info.absolutePath() + " cannot be made";
        return false;
    }
    QPdfWriter pdf(path);
    if (!pdf.setPageLayout(letterLayout(job))) {
        if (error) *error = "the page layout is not accepted";
        return false;
    }
    pdf.setResolution(1200);
    pdf.setTitle(fromCp1252(job.title));
    pdf.setCreator("Corvex8");
    paintJob(pdf, job);
    if (!QFileInfo::exists(path) || QFileInfo(path).size() == 0) {
        if (error) *error = "the file " + path + " cannot be written";
        return false;
    }
    return true;
}

bool writePng(const PrintJob& job, const QString& path, int dpi, QString* error) {
    const int shortSide = static_cast<int>(std::lround(8.5 * dpi)), longSide = 11 * dpi;
    QImage img(job.landscape ? longSide : shortSide, job.landscape ? shortSide : longSide, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    img.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    if (!job.pages.empty()) {
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing);
        paintPage(p, job.pages.front(), dpi / 72.0);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, "PNG")) {
        if (error) *error = "the file " + path + " cannot be written";
        return false;
    }
    return true;
}

bool printToSystem(const PrintJob& job, QString* error) {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        if (error) *error = "No printer is set up on this computer.";
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageLayout(letterLayout(job));
    printer.setFullPage(true);
    printer.setDocName(fromCp1252(job.title));
    if (!printer.isValid()) {
        if (error) *error = "The printer " + info.printerName() + " cannot be used.";
        return false;
    }
    QPainter p;
    if (!p.begin(&printer)) {
        if (error) *error = "The printer " + info.printerName() + " does not answer.";
        return false;
    }
    double ppp = printer.resolution() / 72.0;
    for (std::size_t i = 0; i < job.pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            if (error) *error = "The printer " + info.printerName() + " stopped.";
            p.end();
            return false;
        }
        paintPage(p, job.pages[i], ppp);
    }
    return p.end();
}

} // namespace plat::qt
