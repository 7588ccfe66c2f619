// The import window over an open player list on a laid-out document: the
// shared set-up of the roster import tests (text files, workbooks and
// databases), with the file chosen through the window's open dialog and the
// preview and list read back as texts.
#pragma once

#include "entries/import/RosterImport.h"
#include "entries/list/PlayerList.h"

#include "layout/LayoutFixture.h"
#include "support/ScriptedUi.h"

#include <QStringList>
#include <QTemporaryDir>

class ImportFixture : public LayoutTest {
protected:
    QTemporaryDir dir;
    PlayerList L{d};
    RosterImport R{d, L};

    ImportFixture()
    {
        d.Undo.UndoGrid.Resize(3, 7);
        d.Sv.KmkStr.assign(7, QString());
        L.Rnd = [] { return 0.0; };
        L.Form_Load();
        d.View.FormOpen[7] = 1;
        R.Form_Load();
    }
    // Chooses the file through the window's open dialog.
    bool choose(const QString& path)
    {
        ScriptedUi ui;
        ui.ExpectOpenFile(path);
        return R.CmdOpen_Click();
    }
    QStringList previewRow(int r) const
    {
        QStringList out;
        for (int c = 0; c < R.Preview.Cols; ++c) out << R.Preview.Get(r, c);
        return out;
    }
    QStringList listColumn(int c) const
    {
        QStringList out;
        for (int r = 1; r <= L.NameGrid.Rows() - 2; ++r) out << L.NameGrid.Text(r, c);
        return out;
    }
};
