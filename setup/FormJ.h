// The rows-per-block window: a grid of the group's blocks whose last column
// the user edits; OK writes the counts into the basic settings' work tables.
#pragma once

#include "model/Document.h"
#include "platform/ClosingDialog_qt.h"
#include "setup/RowsPerBlock.h"

class QPushButton;
class QTableWidget;

class FormJ : public ClosingDialog {
public:
    FormJ(Document& d, bool twoSided, QWidget* parent = nullptr);
    void Form_Load();
    void CmdOK_Click();
    std::vector<BlockRow> GridRows() const;

    QTableWidget* MSFlexGrid1 = nullptr;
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
