#pragma once
// A workbook the reports wrote, read back from its file.
#include <QHash>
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

// A filled cell of the first sheet: its text or the exact value of its number, and the number
// format it is shown in ("General" for the sheet's default).
struct Cell {
    QString value;
    bool text = false;
    QString format;
};

// The number formats of the workbook's cell styles, by style index.
inline QStringList styleFormats(const QString& path) {
    const QString styles = unzipEntry(path, "xl/styles.xml");
    const auto unescape = [](QString t) {
        return t.replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
    };
    QHash<int, QString> codes{{0, "General"}};
    static const QRegularExpression numFmt("<numFmt numFmtId=\"(\\d+)\" formatCode=\"([^\"]*)\"");
    for (auto m = numFmt.globalMatch(styles); m.hasNext();) {
        const auto f = m.next();
        codes.insert(f.captured(1).toInt(), unescape(f.captured(2)));
    }
    static const QRegularExpression cellXfs("<cellXfs[^>]*>(.*?)</cellXfs>", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression xf("<xf\\b([^>]*)>");
    static const QRegularExpression id("numFmtId=\"(\\d+)\"");
    QStringList out;
    for (auto m = xf.globalMatch(cellXfs.match(styles).captured(1)); m.hasNext();) {
        const int n = id.match(m.next().captured(1)).captured(1).toInt();
        out << codes.value(n, QString("built-in %1").arg(n));
    }
    return out;
}

// Every filled cell of the first sheet by its address ("A1").
inline QHash<QString, Cell> sheet(const QString& path) {
    QStringList shared;
    static const QRegularExpression si("<si>(.*?)</si>");
    static const QRegularExpression tag("<[^>]*>");
    for (auto m = si.globalMatch(unzipEntry(path, "xl/sharedStrings.xml")); m.hasNext();) shared << m.next().captured(1).remove(tag);
    const QStringList formats = styleFormats(path);
    QHash<QString, Cell> out;
    static const QRegularExpression cellRx("<c r=\"([A-Z]+[0-9]+)\"([^>]*)>(?:<f>[^<]*</f>)?<v>([^<]*)</v></c>");
    static const QRegularExpression style("s=\"(\\d+)\"");
    for (auto m = cellRx.globalMatch(unzipEntry(path, "xl/worksheets/sheet1.xml")); m.hasNext();) {
        const auto c = m.next();
        Cell cell;
        cell.text = c.captured(2).contains("t=\"s\"");
        cell.value = cell.text ? shared.value(c.captured(3).toInt()) : c.captured(3);
        const auto s = style.match(c.captured(2));
        cell.format = s.hasMatch() ? formats.value(s.captured(1).toInt()) : QString("General");
        out.insert(c.captured(1), cell);
    }
    return out;
}

// The address of a cell: column (from 0) and row (from 1), "A1".
inline QString address(int column, int row) {
    QString letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26) letters.prepend(QChar('A' + (c - 1) % 26));
    return letters + QString::number(row);
}

}  // namespace sheetcells
