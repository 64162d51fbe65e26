#pragma once
#include "platform/ReportLayout.h"

#include <QRectF>
#include <QSizeF>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace platform {

// One thing to paint on a page, in twips from the top left corner of the sheet.
struct ReportItem {
    enum class Kind : quint8 { Text, Line, Rect, Image };
    Kind kind = Kind::Text;
    bool pageTemplate = false;  // text still holding %p, %P or %d
    int flags = 0;              // Qt::Alignment and Qt::TextFlag for text
    int font = -1;              // into ReportDocument::fonts
    int image = -1;             // into ReportDocument::images
    QRectF rect;                // a line runs from topLeft to bottomRight
    QString text;
    QColor color;  // text, line, outline; invalid: no outline
    QColor fill;   // invalid: none
    qreal penWidth = 0;
};

struct ReportPage {
    QVector<ReportItem> items;
};

// A laid-out report: every page as a list of things to paint.
struct ReportDocument {
    QString title;     // the preview window's caption
    QString fileName;  // the name a print to PDF offers, without ".pdf"; empty: the title
    PageSetup page;
    QSizeF pageSize;       // twips
    QVector<QFont> fonts;  // pixel sizes in twips
    QVector<QImage> images;
    QVector<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
};

// Where the words of a text item are set: its cell less the inner margin (kTextMargin) on either
// side, the margin narrowed for a cell too slight to keep it whole.
QRectF textArea(const QRectF& cell);

// The size a text takes on one line in a layout's font, in twips: its width, and
// the height of one line (what a wrapped text advances by).
QSizeF textSize(const QFont& font, const QString& text);

// Paginates the bands over the rows. There is always at least one page.
ReportDocument layoutReport(const ReportLayout& layout, const ReportData& data);

// Paints one page scaled into target (device coordinates), keeping its shape.
void renderPage(const ReportDocument& doc, int page, QPainter& painter, const QRectF& target);
// Paints every page, one sheet each, filling the device's page. False when
// painting could not start.
bool renderDocument(const ReportDocument& doc, QPagedPaintDevice& device);

bool renderToPdf(const ReportDocument& doc, const QString& path);
bool renderToPdf(const ReportLayout& layout, const ReportData& data, const QString& path);

// The file a print of the report to PDF offers: its file name (its title when it has none), with
// the characters a file name cannot hold put as "-", and ".pdf" ("Sale Invoice 1.pdf"; "Report.pdf"
// for a report without either).
QString printFileName(const ReportDocument& doc);

// Lays the report out and shows it in a modal print preview, from which the user
// prints (to PDF under printFileName). With a preview handler installed the handler gets the document instead.
// A parent window closed while the preview is open takes the preview with it.
void showPreview(const ReportLayout& layout, const ReportData& data, QWidget* parent = nullptr);

using PreviewHandler = std::function<void(const ReportDocument&)>;
void setPreviewHandler(PreviewHandler handler);
void clearPreviewHandler();

}  // namespace platform
