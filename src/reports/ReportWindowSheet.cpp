// ReportWindow: the export to a spreadsheet file (Excel).

#include "reports/ReportWindow.h"

#include "platform/MessageBox.h"
#include "reports/SheetExport.h"

#include <QTimer>

namespace reports {

namespace {

// A column's figures are written as its grid shows them: known by the grid's cell form.
SheetFigure sheetFigure(const ReportColumn& c) {
    using CellForm = QString (*)(const QVariant&);
    // target gives a pointer only when the column's std::function holds a plain function of this
    // exact signature; an empty one, or a lambda, gives null and the figures go out as held.
    const CellForm* form = c.format.target<CellForm>();
    if (!form) return SheetFigure::AsHeld;
    if (*form == &moneyCell || *form == &groupedMoneyCell) return SheetFigure::Amount;
    if (*form == &quantityCell) return SheetFigure::Quantity;
    if (*form == &groupedQuantityCell) return SheetFigure::GroupedQuantity;
    return SheetFigure::AsHeld;
}

}  // namespace

QString ReportWindow::exportToExcel() {
    if (!validate(FilterPath::Sheet)) return {};
    if (config_.deferral) {
        // Set before the deferral starts: runWaiting looks at it after a good load and writes the
        // sheet then, so the path returned here is empty though a file may follow.
        exportPending_ = true;
        defer(false, 0);
        return {};
    }
    if (!run()) return {};
    return writeSheet();
}

QString ReportWindow::writeSheet() {
    if (runTimer_) runTimer_->stop();
    exportPending_ = false;
    if (!config_.sheet) return {};
    const int chosen = shownLayout();
    // Layout 0 is the main grid and layout n is kept at n - 1, so layout 2 reads layoutRows_[1].
    // The rows are null after clearReport, and then nothing is written.
    const std::shared_ptr<platform::ReportRows> rows = chosen == 0 ? rows_ : layoutRows_[std::size_t(chosen - 1)];
    if (!rows) return {};
    SheetLayout sheet = config_.sheet(*this);
    sheet.columns.clear();
    for (const ReportColumn& c : chosen == 0 ? config_.columns : config_.layouts[chosen - 1].columns) {
        if (c.sheetHeading.isEmpty()) continue;
        SheetColumn col;
        col.width = c.sheetWidth;
        col.heading = c.sheetHeading;
        col.field = c.field;
        // Read from the box as it stands, so the run must have filled the totals before the sheet
        // is written.
        col.total = c.sheetTotal.isEmpty() ? QString() : text(c.sheetTotal);
        col.lead = c.sheetLead.isEmpty() ? QString() : text(c.sheetLead);
        col.figure = sheetFigure(c);
        sheet.columns << col;
    }
    const QString path = ExcelExport(sheet, *rows, wait_);
    if (path.isEmpty()) platform::inform(this, config_.sheetFailure, QStringLiteral("Excel"));
    return path;
}

}  // namespace reports
