#include "setup/FormJ.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

FormJ::FormJ(Document& d, bool twoSided, QWidget* parent) : ClosingDialog(parent), d_(d), twoSided_(twoSided)
{
    setObjectName(QStringLiteral("FormJ"));
    setWindowTitle(QStringLiteral("行数確認"));
    auto* top = new QVBoxLayout(this);
    MSFlexGrid1 = new QTableWidget(0, 5, this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("ﾍﾟｰｼﾞ(枠)"), QStringLiteral("ﾍﾟｱｶｳﾝﾄ"), QStringLiteral("左右"), QStringLiteral("行数")});
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setColumnHidden(0, true);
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
    const std::vector<BlockRow> rows = FormJ_Rows(d_, twoSided_);
    MSFlexGrid1->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const BlockRow& r = rows[size_t(i)];
        const QString cells[5] = {QString(), QString::number(r.Page), r.Across ? QString::number(r.Across) : QString(),
                                  r.Side, r.Count};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignCenter);
            if (c != 4) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            MSFlexGrid1->setItem(i, c, item);
        }
    }
}

std::vector<BlockRow> FormJ::GridRows() const
{
    std::vector<BlockRow> rows;
    for (int i = 0; i < MSFlexGrid1->rowCount(); ++i) {
        auto text = [&](int c) { return MSFlexGrid1->item(i, c) ? MSFlexGrid1->item(i, c)->text() : QString(); };
        rows.push_back({text(1).toInt(), text(2).toInt(), text(3), text(4)});
    }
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
    if (FormJ_OK(d_, GridRows())) accept();
}

bool FormJ::Form_Unload()
{
    commitEditor();
    // After OK the counts are those of the tables, and nothing is asked.
    FormJ_Unload(d_, GridRows());
    return true;
}
