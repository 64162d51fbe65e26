#pragma once
// A workbook the reports wrote, read back from its file.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace sheetcells {

// One entry of the workbook's zip archive.
inline QString unzipEntry(const QString& path, const QString& entry) {
    QProcess p;
    p.start("unzip", {"-p", path, entry});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each filled cell of the first sheet as "A1=text", numbers as written: a text cell's text, a
// number cell's exact value.
inline QStringList cells(const QString& path) {
    QStringList shared;
    const QString strings = unzipEntry(path, "xl/sharedStrings.xml");
    static const QRegularExpression si("<si>(.*?)</si>");
    static const QRegularExpression tag("<[^>]*>");
    for (auto m = si.globalMatch(strings); m.hasNext();) shared << m.next().captured(1).remove(tag);
    QStringList out;
    const QString sheet = unzipEntry(path, "xl/worksheets/sheet1.xml");
    static const QRegularExpression cellRx("<c r=\"([A-Z]+[0-9]+)\"([^>]*)>(?:<f>[^<]*</f>)?<v>([^<]*)</v></c>");
    for (auto m = cellRx.globalMatch(sheet); m.hasNext();) {
        const auto c = m.next();
        const bool text = c.captured(2).contains("t=\"s\"");
        out << c.captured(1) + "=" + (text ? shared.value(c.captured(3).toInt()) : c.captured(3));
    }
    return out;
}

// The values of the sheet's number cells, as written.
inline QStringList numbers(const QString& path) {
    QStringList out;
    const QString sheet = unzipEntry(path, "xl/worksheets/sheet1.xml");
    static const QRegularExpression cellRx("<c r=\"[A-Z]+[0-9]+\"([^>]*)>(?:<f>[^<]*</f>)?<v>([^<]*)</v></c>");
    for (auto m = cellRx.globalMatch(sheet); m.hasNext();) {
        const auto c = m.next();
        if (!c.captured(1).contains("t=\"")) out << c.captured(2);
    }
    return out;
}

}  // namespace sheetcells
