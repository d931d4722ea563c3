#pragma once
// Print jobs on paper: each run of a job drawn at its place, in its font
// (mapped to an installed fixed-pitch face), on US Letter pages (portrait,
// or landscape for a landscape job) with the printer's margins. The same drawing makes the PDF files, the picture of a
// page and the pages sent to the system's printer.
#include <QDateTime>
#include <QFont>
#include <QPainter>
#include <QString>
#include <memory>

#include "platform/printer.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace plat::qt {

// Left and top margin in points (the printable area is Printer::kPageWidth
// by Printer::kPageHeight, centred on the 612 by 792 point sheet; a
// landscape job's is the same area turned, with the same margins).
constexpr double kMarginLeft = (612.0 - Printer::kPageWidth) / 2;
constexpr double kMarginTop = (792.0 - Printer::kPageHeight) / 2;

// The installed face a job's font name stands for (always fixed-pitch, so
// that the columns of the job line up).
QString printFamily(const std::string& fontName);
QFont printFont(const PrintRun& run, double pixelsPerPoint);

// Draws one page; the painter's device has `pixelsPerPoint` pixels to a
// point and its origin at the top-left corner of the sheet.
void paintPage(QPainter& p, const PrintPage& page, double pixelsPerPoint);

// "2026-12-17 14-05-09 LIST OF SAMPLE ROWS.pdf": the date and time, then
// the title with every character that a file name cannot hold replaced.
QString jobFileName(const std::string& title, const QDateTime& when);

// Draws a job page by page as its pages come, onto a PDF file or the
// system's default printer: begin, page() for each page, then end(). Only
// the page being drawn is held.
class JobWriter {
public:
    JobWriter();
    ~JobWriter();
    JobWriter(const JobWriter&) = delete;
    JobWriter& operator=(const JobWriter&) = delete;
    // False (with error()) when the file or the printer cannot be used.
    bool beginPdf(const PrintJobHeader& job, const QString& path);
    bool beginSystem(const PrintJobHeader& job);
    void page(const PrintPage& page);  // nothing once something failed
    // Ends the job: false when anything failed, error() saying what.
    bool end();
    const QString& error() const { return error_; }

private:
    bool fail(const QString& why);

    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPrinter> printer_;
    QPagedPaintDevice* device_ = nullptr;
    QPainter painter_;
    QString path_, printerName_, error_;
    double pixelsPerPoint_ = 1;
    int pages_ = 0;
};

bool writePdf(const PrintJob& job, const QString& path, QString* error = nullptr);
bool writePng(const PrintJob& job, const QString& path, int dpi = 150, QString* error = nullptr);
// Sends the job to the system's default printer.
bool printToSystem(const PrintJob& job, QString* error = nullptr);

} // namespace plat::qt
