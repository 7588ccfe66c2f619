// The rows-per-block window: a grid of the group's blocks whose last column
// the user edits; OK writes the counts into the basic settings' work tables.
#pragma once

#include "model/Document.h"
#include "platform/ClosingDialog_qt.h"
#include "setup/RowsPerBlock.h"

class QPushButton;
class QTableView;

class FormJ : public ClosingDialog {
public:
    FormJ(Document& d, bool twoSided, QWidget* parent = nullptr);
    void Form_Load();
    void CmdOK_Click();
    std::vector<BlockRow> GridRows() const;

    QTableView* MSFlexGrid1 = nullptr;   // over the platform grid; the user edits the last column
    QPushButton* CmdOK = nullptr;

protected:
    // Changed counts that add up: the question whether to apply them.
    bool Form_Unload() override;

private:
    // A count still in the cell editor counts as typed.
    void commitEditor();
    Document& d_;
    bool twoSided_;
};
