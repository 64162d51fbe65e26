// ReportWindow: the optional filters and their lists.

#include "reports/ReportWindow.h"

#include "reports/ReportWindowParts.h"

#include "db/DbError.h"
#include "documents/lists/AccountPickList.h"
#include "platform/MessageBox.h"
#include "reports/ItemCodeBox.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace reports {

// Builds the optional filters, each a tick box with a picker, and loads the lists the pickers
// offer. buildFilters() goes through the specs in order, makes a coded pair of boxes for items and
// parties and a combo box for the other kinds, and hands each to filters_, which query() later
// walks. The entries come from the spec's own loader or else from filterEntries(). Filters that
// depend on one another are linked only after the loop.
QVector<ListEntry> filterEntries(FilterKind kind, const QSqlDatabase& db, int partyType) {
    switch (kind) {
        case FilterKind::Category: return categoryEntries(db);
        case FilterKind::Brand: return brandEntries(db);
        case FilterKind::PartyType: return partyTypeEntries(db, partyType);
        case FilterKind::MainRegion: return mainRegionEntries(db);
        case FilterKind::Sector: return sectorEntries(db);
        case FilterKind::Department: return departmentEntries(db);
        case FilterKind::Employee: return employeeEntries(db);
        case FilterKind::Location: return locationEntries(db);
        // No list of their own here: party and item are typed as codes, and the sub lists are
        // linked to their main filter at the end of buildFilters(). A spec of another kind can
        // still bring its own loader.
        case FilterKind::SubCategory:
        case FilterKind::SubRegion:
        case FilterKind::Party:
        case FilterKind::Order:
        case FilterKind::Item: return {};
    }
    return {};
}

using windowparts::namedBox;

void ReportWindow::buildFilters(QWidget* host) {
    const session::LoginState& s = session::loginState();
    QSqlDatabase db = s.Veskconn;
    int next = 0;
    for (const ReportFilterSpec& spec : config_.filters) {
        // A spec without an index takes the one after the previous spec's: indexes -1, 4, -1 give
        // 0, 4 and 5.
        const int index = spec.index >= 0 ? spec.index : next;
        next = index + 1;
        auto* box = new QCheckBox(spec.caption, host);
        box->setObjectName(spec.boxName.isEmpty() ? QStringLiteral("SelectionOpt_%1").arg(index) : spec.boxName);
        // Only boxes with a numbered name are found by selectionOpt(); one with its own name is
        // left out, though it still uses up its index.
        if (spec.boxName.isEmpty()) selection_.insert(index, box);
        const FilterMessage view = spec.view.isEmpty() ? commonFilterMessage(spec.kind, spec.partyType) : spec.view;
        // A print message of its own comes first, then the view message reworded for printing if
        // the spec asks for it, and otherwise the view message as it is.
        const FilterMessage print = !spec.print.isEmpty() ? spec.print : spec.printSaysPrint ? printWording(view) : view;
        QWidget* pickerWidget = nullptr;
        QLayout* pickerLayout = nullptr;
        ListFilter* f = nullptr;
        if (spec.kind == FilterKind::Item) {
            QLineEdit* code = namedBox(spec.pickerName, host);
            // The spec's code length applies if it is above zero, otherwise 25 characters.
            code->setMaxLength(spec.codeLength > 0 ? spec.codeLength : 25);
            code->setFixedWidth(120);
            QLineEdit* name = namedBox(spec.nameName, host);
            name->setReadOnly(true);
            f = filters_->addCoded(FilterKind::Item, box, code, name, view, print);
            itemFilters_ << new ItemCodeBox(code, name, db, this);
            auto* row = new QHBoxLayout;
            row->addWidget(code);
            row->addWidget(name, 1);
            pickerLayout = row;
        } else if (spec.kind == FilterKind::Party) {
            QLineEdit* code = namedBox(spec.pickerName, host);
            code->setMaxLength(spec.codeLength > 0 ? spec.codeLength : 8);
            code->setFixedWidth(100);
            QLineEdit* name = namedBox(spec.nameName, host);
            name->setReadOnly(true);
            f = filters_->addParty(box, code, name, view, print);
            // Every report names the party list's hide timer AListTimer.
            auto* picker = new documents::AccountPickList(
                this, documents::PickListParams{spec.partyType, 200},
                documents::PickListNames{QStringLiteral("AccCodeList"), QStringLiteral("AccCodeTxt"),
                                         QStringLiteral("AListTimer")});
            documents::PickBox pb;
            pb.box = code;
            pb.fills = {{QStringLiteral("AccName"), [name](const QString& n) { name->setText(n); }}};
            pb.next = name;
            picker->attachBox(pb);
            partyPickers_ << picker;
            // The first party picker stands in as the window's account picker only where none is
            // set yet, so an account subject's picker is kept.
            if (!accountPicker_) accountPicker_ = picker;
            auto* row = new QHBoxLayout;
            row->addWidget(code);
            row->addWidget(name, 1);
            pickerLayout = row;
        } else {
            auto* picker = new QComboBox(host);
            picker->setObjectName(spec.pickerName);
            picker->setMinimumWidth(150);
            f = filters_->add(spec.kind, box, picker, view, print);
            // Each list is read under its own try, so one failing read is reported and leaves that
            // filter without new entries while the rest are still built.
            try {
                f->setEntries(spec.entries ? spec.entries(db) : filterEntries(spec.kind, db, spec.partyType));
            } catch (const db::DbError& e) {
                platform::inform(this, e.message(), windowTitle());
            }
            pickerWidget = picker;
        }
        // query() reads this property back to know which column the condition is on.
        f->setProperty("column", spec.column);
        f->setCheck(spec.check);
        if (spec.inSubjectRow) {
            subjectRow_->addWidget(box);
            if (pickerWidget) subjectRow_->addWidget(pickerWidget);
            if (pickerLayout) subjectRow_->addLayout(pickerLayout);
        } else {
            // Each filter takes two grid columns, box then picker: with three filter columns,
            // index 4 gives row 1, the box in column 2 and the picker in column 3.
            const int row = index / config_.filterColumns;
            const int col = (index % config_.filterColumns) * 2;
            filterGrid_->addWidget(box, row, col);
            if (pickerWidget) filterGrid_->addWidget(pickerWidget, row, col + 1);
            if (pickerLayout) filterGrid_->addLayout(pickerLayout, row, col + 1);
        }
    }
    // Linked after the loop because both filters must exist, in whichever order the specs name
    // them; with either one absent nothing is linked.
    if (ListFilter* main = filters_->find(FilterKind::MainRegion))
        if (ListFilter* sub = filters_->find(FilterKind::SubRegion)) filters_->linkRegions(main, sub, db);
    if (ListFilter* cat = filters_->find(FilterKind::Category))
        if (ListFilter* sub = filters_->find(FilterKind::SubCategory)) linkSubCategories(cat->picker(), sub->picker(), db);
}

// Gives null for an index no box was registered under, so callers must test the result.
QCheckBox* ReportWindow::selectionOpt(int index) const { return selection_.value(index); }

}  // namespace reports
