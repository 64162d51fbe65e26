#pragma once
#include "documents/lists/FindForm.h"
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

class QComboBox;
class QDateEdit;
class QPushButton;

namespace documents {

// The find list of the customer follow-ups of the company's year: a period
// and four filters that apply together, the follow-ups in date and serial
// order, the chosen one opened in the follow-up window, and the list printed.
class FindEvents : public FindForm {
    Q_OBJECT
public:
    explicit FindEvents(QWidget* parent = nullptr);

    QComboBox* CustomerList;
    QComboBox* EventList;
    QComboBox* EmpList;
    QComboBox* JobList;
    QDateEdit* BalDt[2];
    QPushButton* PrintBill;

    void print();

protected:
    void onFind() override;
};

FindListParams findEventsList();

// The rows of the list as the print reads them.
platform::ReportData eventReportData(const FindRows& rows);
// "Customer Follow Ups List", landscape.
platform::ReportLayout EventReport(const QString& bizName, const QString& userName);

}  // namespace documents
