#pragma once
#include "platform/ReportEngine.h"

#include <QString>
#include <QSizeF>
#include <QStringList>
#include <QVector>

// The text of a laid-out report as pdftotext reads it from its PDF: pages
// apart, blank lines dropped and every run of blanks within a line made one.
QVector<QStringList> pdfPages(const platform::ReportDocument& doc);
// All pages, one line of text per printed line.
QString pdfText(const platform::ReportDocument& doc);

// The texts of the report wider or taller than the cell they print in, so cut at its edges (the
// lines of a wrapped text are never cut).
QStringList cutTexts(const platform::ReportDocument& doc);

// The first text item of the first page that reads so, where and how it prints
// (its cell in twips from the sheet's top left, its alignment); null when none does.
const platform::ReportItem* textItem(const platform::ReportDocument& doc, const QString& text);

// A word of the report's PDF as pdftotext -bbox reads it: its page (from 0), its text and its box
// in points from the page's top left.
struct PdfWord {
    int page = 0;
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    // The line it stands on, from the box that the font's ascent and descent make round it.
    double baseline() const;
};
QVector<PdfWord> pdfWords(const platform::ReportDocument& doc);
// The size of each page of the report's PDF, in points.
QVector<QSizeF> pdfPageSizes(const platform::ReportDocument& doc);
// The words of the report's PDF that come nearer than `gap` points to a side of the cell of the
// text they print in (or stand in no cell of a text that holds them), or to a side of a box
// drawn round them, each as "word (page n)".
QStringList crowdedWords(const platform::ReportDocument& doc, double gap = 1.0);
// The texts of the report whose cells run past a side of the box drawn round their middle.
QStringList cellsPastTheirBoxes(const platform::ReportDocument& doc);
// The texts of the report's PDF words, in order.
QStringList pdfWordTexts(const platform::ReportDocument& doc);
// Every word or text of the report that is crowded, cut or past its box (the three lists above,
// each entry after the name of its fault): empty when every word prints inside its box.
QStringList misplacedTexts(const platform::ReportDocument& doc);
// The words of the first printed line that reads `line` (words apart by single blanks), in order;
// empty when no line reads so.
QVector<PdfWord> pdfLineWords(const QVector<PdfWord>& words, const QString& line);
