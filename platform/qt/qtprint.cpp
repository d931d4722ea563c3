/*
 * Puts print jobs on paper, into a PDF or into a PNG. JobWriter does the first two: beginPdf or
 * beginSystem opens the device and the painter, page() adds one sheet at a time, and end() closes
 * everything and tells whether it worked. The first error is kept and stops later pages. writePng
 * uses no JobWriter and shows the first page only. Each way goes through paintPage, which turns
 * points into pixels by one factor, so the layout is the same.
 */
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

// The order of `wanted` decides, not that of the installed fonts. The result has the installed
// spelling and is empty when nothing matches.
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
    // Searched once and then kept, so a font installed while the program runs is not noticed.
    static const QString family = [] {
        QString f = firstInstalled({"Courier New", "Liberation Mono", "Cousine", "DejaVu Sans Mono", "Nimbus Mono PS",
                                    "Noto Sans Mono", "FreeMono"},
                                   false);
        return f.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family() : f;
    }();
    return family;
}

// The job's sheet; the margins are the same both ways round.
QPageLayout letterLayout(const PrintJobHeader& job) {
    static_assert(Printer::kLandscapeWidth == Printer::kPageHeight && Printer::kLandscapeHeight == Printer::kPageWidth);
    // Zero margins put the origin at the paper's corner; paintPage adds the margins itself.
    return QPageLayout(QPageSize(QPageSize::Letter), job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

} // namespace

QString printFamily(const std::string& fontName) {
    QString name = QString::fromStdString(fontName).trimmed();
    if (!name.isEmpty() && name.compare("Courier New", Qt::CaseInsensitive) != 0) {
        // Another font is taken only if it is installed and fixed in pitch; a proportional one
        // would not suit the character cells.
        QString own = firstInstalled({name}, true);
        if (!own.isEmpty()) return own;
    }
    return fixedFamily();
}

QFont printFont(const PrintRun& run, double pixelsPerPoint) {
    QFont f(printFamily(run.font));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    // The size is set in pixels because the factor already holds the resolution: 10 points at 1200
    // dpi are 166.67, rounded to 167. Qt does not accept a size below 1.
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
            // The whole run can go out in one call only if the face's own width is within 1
            // percent of the cell. Rounding alone can spoil that: 13.33 pixels cut to 13 are 2.5
            // percent narrow.
            fits = std::abs(fm.horizontalAdvance(QLatin1Char('M')) - cell) < 0.01 * cell;
            fontOf = &r;
        }
        double x = (kMarginLeft + r.x) * pixelsPerPoint;
        // drawText takes the baseline, so the ascent is added to the run's top.
        double y = (kMarginTop + r.y) * pixelsPerPoint + fm.ascent();
        // Each character at its own cell, so that columns hold whatever the face.
        const QString text = fromCp1252(r.text);
        if (fits) {
            p.drawText(QPointF(x, y), text);
        } else {
            // Spaces are not drawn but still count in `i`, so the characters after them keep their
            // columns.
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
    // "Invoice: A/B" becomes "Invoice A B" here. A title of dots alone ends up empty and takes the
    // fallback name below.
    t = t.simplified();
    while (t.startsWith('.')) t.remove(0, 1);
    if (t.size() > 60) t = t.left(60).trimmed();
    while (t.endsWith('.')) t.chop(1);
    t = t.trimmed();
    if (t.isEmpty()) t = "print job";
    return when.toString("yyyy-MM-dd HH-mm-ss") + " " + t + ".pdf";
}

JobWriter::JobWriter() = default;

JobWriter::~JobWriter() {
    // The painter has to end while its device still exists, so this comes before the members are
    // destroyed.
    if (painter_.isActive()) painter_.end();
}

bool JobWriter::fail(const QString& why) {
    // Later errors mostly follow from the first, so only that one is kept.
    if (error_.isEmpty()) error_ = why;
    return false;
}

bool JobWriter::beginPdf(const PrintJobHeader& job, const QString& path) {
    QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) return fail("the folder " + info.absolutePath() + " cannot be made");
    path_ = path;
    pdf_ = std::make_unique<QPdfWriter>(path);
    if (!pdf_->setPageLayout(letterLayout(job))) return fail("the page layout is not accepted");
    pdf_->setResolution(1200);
    pdf_->setTitle(fromCp1252(job.title));
    pdf_->setCreator("Corvex8");
    if (!painter_.begin(pdf_.get())) return fail("the file " + path + " cannot be written");
    device_ = pdf_.get();
    pixelsPerPoint_ = pdf_->resolution() / 72.0;
    return true;
}

bool JobWriter::beginSystem(const PrintJobHeader& job) {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return fail("No printer is set up on this computer.");
    printerName_ = info.printerName();
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer_->setPageLayout(letterLayout(job));
    // Makes the whole sheet the drawing area, so positions count from the paper's corner as in the
    // PDF.
    printer_->setFullPage(true);
    printer_->setDocName(fromCp1252(job.title));
    if (!printer_->isValid()) return fail("The printer " + printerName_ + " cannot be used.");
    if (!painter_.begin(printer_.get())) return fail("The printer " + printerName_ + " does not answer.");
    device_ = printer_.get();
    pixelsPerPoint_ = printer_->resolution() / 72.0;
    return true;
}

void JobWriter::page(const PrintPage& page) {
    if (!device_ || !error_.isEmpty()) return;
    // A new sheet between pages.
    if (pages_ > 0 && !device_->newPage()) {
        fail(printer_ ? "The printer " + printerName_ + " stopped." : "the file " + path_ + " cannot be written");
        return;
    }
    paintPage(painter_, page, pixelsPerPoint_);
    ++pages_;
}

bool JobWriter::end() {
    // The painter ends before its device is released. After a failed begin it is not active, which
    // counts as ended, so end() can be called then too.
    bool ended = !painter_.isActive() || painter_.end();
    device_ = nullptr;
    if (!ended && printer_) fail("The printer " + printerName_ + " stopped.");
    if (pdf_ && error_.isEmpty()) {
        pdf_.reset();  // the file is complete once the writer is gone
        if (!QFileInfo::exists(path_) || QFileInfo(path_).size() == 0) fail("the file " + path_ + " cannot be written");
    }
    pdf_.reset();
    printer_.reset();
    return error_.isEmpty();
}

bool writePdf(const PrintJob& job, const QString& path, QString* error) {
    JobWriter w;
    if (w.beginPdf(job, path))
        for (const PrintPage& p : job.pages) w.page(p);
    bool ok = w.end();
    if (!ok && error) *error = w.error();
    return ok;
}

bool writePng(const PrintJob& job, const QString& path, int dpi, QString* error) {
    // At 150 dpi the sheet is 1275 by 1650 pixels.
    const int shortSide = static_cast<int>(std::lround(8.5 * dpi)), longSide = 11 * dpi;
    QImage img(job.landscape ? longSide : shortSide, job.landscape ? shortSide : longSide, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    img.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    // A job with no pages still gives a blank white sheet.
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
    JobWriter w;
    if (w.beginSystem(job))
        for (const PrintPage& p : job.pages) w.page(p);
    // Called even when the begin failed: it cleans up, and the kept error makes it return false.
    bool ok = w.end();
    if (!ok && error) *error = w.error();
    return ok;
}

} // namespace plat::qt
