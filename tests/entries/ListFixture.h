// Test fixture: a loaded player list logic over a fresh document, filled
// with rows of texts, and readers of its columns.
#pragma once

#include "entries/list/PlayerList.h"
#include "model/DocDefaults.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

struct ListFixture : ::testing::Test {
    Document d;
    PlayerList L{d};

    ListFixture()
    {
        Doc_InitDefaults(d);
        d.Undo.UndoGrid.Resize(3, 7);   // the start-up placeholder
        L.Rnd = [] { return 0.0; };
        L.Form_Load();
    }

    // Replaces the list with rows of cells No, 選手名, 所属, ｼｰﾄﾞ, その他, 団体選手
    // (missing cells empty) and the trailing blank row, numbered.
    void fill(std::initializer_list<std::initializer_list<const char*>> rows)
    {
        L.NameGrid.SetRows(1);
        for (const auto& cells : rows) {
            L.NameGrid.AddRow();
            const int r = L.NameGrid.Rows() - 1;
            int c = RcNo;
            for (const char* t : cells) L.NameGrid.SetText(r, c++, QString::fromUtf8(t));
        }
        L.空白行追加();
        L.ReNumber();
    }
    // Rows named by their 選手名 cells: n rows "A", "B", … with No 1..n.
    void names(int n)
    {
        L.NameGrid.SetRows(1);
        for (int i = 0; i < n; ++i) {
            L.NameGrid.AddRow();
            L.NameGrid.SetText(i + 1, RcNo, QString::number(i + 1));
            L.NameGrid.SetText(i + 1, RcName, QString(QChar(u'A' + i)));
        }
        L.空白行追加();
        L.ReNumber();
    }
    // Column c of every row below the headings, the trailing blank row included.
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 1; r < L.NameGrid.Rows(); ++r) out << L.NameGrid.Text(r, c);
        return out;
    }
    void current(int row, int col = RcNo) { L.SetCurrentCell(row, col); }
};
