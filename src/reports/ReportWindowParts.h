#pragma once
// What the report window's files (ReportWindow*.cpp) build their controls
// with; for those files only.

#include "reports/ReportConfig.h"
#include "reports/ReportForm.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QLineEdit;
class QTableView;
class QWidget;

namespace reports::windowparts {

// A line box of that name.
QLineEdit* namedBox(const QString& name, QWidget* parent);

// The grid's columns of a column table: those with a caption.
QVector<GridColumn> gridColumns(const QVector<ReportColumn>& columns);

// Widths in twips; a hidden column stays in the grid, out of sight.
void sizeColumns(QTableView* grid, const QVector<ReportColumn>& columns, const QStringList& hidden = {});

}  // namespace reports::windowparts
