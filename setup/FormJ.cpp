/*
 * Shows the group's blocks in a grid whose row 0 holds headings and whose row i+1 holds block i,
 * with only the 行数 column editable. Form_Load fills the grid from FormJ_Rows. GridRows reads the
 * cells back into BlockRow values for FormJ_OK and FormJ_Unload, and both OK and unload first
 * commit any open cell editor.
 */
#include "setup/FormJ.h"

#include "platform/GridView_qt.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The blocks as the grid's cells under its headings.
StringGrid gridOf(const std::vector<BlockRow>& rows)
{
    StringGrid g;
    // One heading row plus one row per block. Column 0 stays empty and is hidden.
    g.Resize(int(rows.size()) + 1, 5);
    const QString headings[5] = {QString(), QStringLiteral("ﾍﾟｰｼﾞ(枠)"), QStringLiteral("ﾍﾟｱｶｳﾝﾄ"),
        QStringLiteral("左右"), QStringLiteral("行数")};
    for (int c = 0; c < 5; ++c) g.Set(0, c, headings[c]);
    for (int i = 0; i < int(rows.size()); ++i) {
        const BlockRow& r = rows[size_t(i)];
        const QString cells[5] = {
            QString(), QString::number(r.Page), r.Across ? QString::number(r.Across) : QString(), r.Side, r.Count};
        for (int c = 0; c < 5; ++c) g.Set(i + 1, c, cells[c]);
    }
    return g;
}

}   // namespace

FormJ::FormJ(Document& d, bool twoSided, QWidget* parent) : ClosingDialog(parent), d_(d), twoSided_(twoSided)
{
    setObjectName(QStringLiteral("FormJ"));
    setWindowTitle(QStringLiteral("行数確認"));
    auto* top = new QVBoxLayout(this);
    MSFlexGrid1 = GridView_New(this, QStringLiteral("MSFlexGrid1"));
    GridModel* m = GridView_Model(MSFlexGrid1);
    for (int c = 0; c < 5; ++c) m->SetAlignment(c, Qt::AlignCenter);
    m->SetEditable(4, true);
    // Until Form_Load runs, the grid holds only the heading row.
    m->Show(gridOf({}));
    MSFlexGrid1->setColumnHidden(0, true);
    // The pair-count and side columns appear only for a two-sided group.
    MSFlexGrid1->setColumnHidden(2, !twoSided);
    MSFlexGrid1->setColumnHidden(3, !twoSided);
    top->addWidget(MSFlexGrid1);
    CmdOK = new QPushButton(QStringLiteral("更新OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    top->addWidget(CmdOK);
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

void FormJ::Form_Load()
{
    GridView_Model(MSFlexGrid1)->Show(gridOf(FormJ_Rows(d_, twoSided_)));
}

std::vector<BlockRow> FormJ::GridRows() const
{
    std::vector<BlockRow> rows;
    const StringGrid& g = GridView_Model(MSFlexGrid1)->Cells();
    // Starting at 1 skips the heading row, and column 0 is never read back.
    for (int r = 1; r < g.Rows; ++r)
        rows.push_back({g.Get(r, 1).toInt(), g.Get(r, 2).toInt(), g.Get(r, 3), g.Get(r, 4)});
    return rows;
}

void FormJ::commitEditor()
{
    // Moving off the cell writes the editor's text into it.
    MSFlexGrid1->setCurrentIndex(QModelIndex());
}

void FormJ::CmdOK_Click()
{
    commitEditor();
    // The window stays open when FormJ_OK refuses the rows.
    if (FormJ_OK(d_, GridRows())) accept();
}

bool FormJ::Form_Unload()
{
    commitEditor();
    // After OK the counts are those of the tables, and nothing is asked.
    FormJ_Unload(d_, GridRows());
    return true;
}
