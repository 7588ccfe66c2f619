// The rows-per-block window: a grid of the group's blocks whose last column
// the user edits; OK writes the counts into the basic settings' work tables.
#pragma once

#include "model/Document.h"
#include "setup/RowsPerBlock.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

class FormJ : public QDialog {
public:
    FormJ(Document& d, bool twoSided, QWidget* parent = nullptr);
    void Form_Load();
    void CmdOK_Click();
    std::vector<BlockRow> GridRows() const;

    QTableWidget* MSFlexGrid1 = nullptr;
    QPushButton* CmdOK = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Document& d_;
    bool twoSided_;
    bool done_ = false;
};
