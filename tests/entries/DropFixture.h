// Test fixture: a player list logic over a document with laid-out frames of
// empty name rows, list rows to fill it with, and readers of names on both sides.
#pragma once

#include "entries/list/PlayerList.h"
#include "layout/LayoutFixture.h"
#include "layout/Roster.h"
#include "model/Indexes.h"

class DropTest : public LayoutTest {
protected:
    PlayerList L{d};
    int redraws = 0;

    DropTest()
    {
        d.Undo.UndoGrid.Resize(3, 7);
        L.InstallHooks();
        L.Form_Load();
        d.View.FormOpen[7] = 1;
        d.Hooks.Page_Redraw = [this] { ++redraws; };
    }

    // Frames with empty name rows (numbered 1.. through the group).
    void frames(std::initializer_list<int> entries)
    {
        int first = 1;
        for (int n : entries) {
            addFrame({.h = Single(500 * n), .entries = Integer(n), .firstEntry = Integer(first)});
            first += n;
        }
        Roster_Redim(d, first - 1);
        Roster_ToWaku(d, 1, 1, d.Counts.WakuCount);
        d.CurWaku = 1;
    }
    // List rows: name, affiliation, seed.
    void list(std::initializer_list<std::tuple<QString, QString, QString>> rows)
    {
        L.NameGrid.SetRows(int(rows.size()) + 2);
        int r = 0;
        for (const auto& [name, syozoku, seed] : rows) {
            ++r;
            L.NameGrid.SetText(r, RcName, name);
            L.NameGrid.SetText(r, RcSyozoku, syozoku);
            L.NameGrid.SetText(r, RcSeed, seed);
        }
        L.ReNumber();
    }
    void players(int n)
    {
        L.NameGrid.SetRows(n + 2);
        for (int r = 1; r <= n; ++r) L.NameGrid.SetText(r, RcName, QStringLiteral("P%1").arg(r));
        L.ReNumber();
    }
    TextItem& text(int f, int row, int col) { return d.NameItem[size_t(d.NameIndex.Get(f, row, col))]; }
    QString name(int f, int row) { return text(f, row, ColNN).Text; }
    QStringList names(int f)
    {
        QStringList out;
        for (int r = 1; r <= d.Waku[size_t(f)].EntryCount; ++r) out << name(f, r);
        return out;
    }
    QStringList listNames()
    {
        QStringList out;
        for (int r = 1; r <= L.NameGrid.Rows() - 2; ++r) out << L.NameGrid.Text(r, RcName);
        return out;
    }
};
