#include "PdfText.h"

#include <QFontMetricsF>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

QVector<QStringList> pdfPages(const platform::ReportDocument& doc) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    EXPECT_TRUE(platform::renderToPdf(doc, path));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    QStringList raw = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!raw.isEmpty() && raw.back().trimmed().isEmpty()) raw.removeLast();
    QVector<QStringList> pages;
    for (const QString& page : raw) {
        QStringList lines;
        for (const QString& line : page.split(u'\n'))
            if (!line.trimmed().isEmpty()) lines << line.simplified();
        pages << lines;
    }
    return pages;
}

QString pdfText(const platform::ReportDocument& doc) {
    QStringList all;
    for (const QStringList& page : pdfPages(doc)) all << page;
    return all.join(u'\n');
}

QStringList cutTexts(const platform::ReportDocument& doc) {
    QStringList cut;
    for (const platform::ReportPage& page : doc.pages)
        for (const platform::ReportItem& i : page.items)
            if (i.kind == platform::ReportItem::Kind::Text && !(i.flags & Qt::TextDontClip)) {
                const QFontMetricsF m(doc.fonts.value(i.font));
                if (m.horizontalAdvance(i.text) > i.rect.width() + 1 || m.height() > i.rect.height() + 1) cut << i.text;
            }
    return cut;
}

const platform::ReportItem* textItem(const platform::ReportDocument& doc, const QString& text) {
    if (doc.pages.isEmpty()) return nullptr;
    for (const platform::ReportItem& i : doc.pages.front().items)
        if (i.kind == platform::ReportItem::Kind::Text && i.text == text) return &i;
    return nullptr;
}
