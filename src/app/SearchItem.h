#pragma once
#include <QDialog>
#include <QTableWidget>

namespace app {

// The item search: every item whose code, name, category, sub-category or
// brand holds the search text, with its selling price and quantity in hand.
class SearchItem : public QDialog {
    Q_OBJECT
public:
    SearchItem(const QString& searchText, QWidget* parent = nullptr);

    QTableWidget* ItemGrid;
};

// The search text the next SearchItem opens with (the dashboard hands over
// its search box here before it opens the window through the registry).
void setSearchItemText(const QString& text);
QString takeSearchItemText();

}  // namespace app
