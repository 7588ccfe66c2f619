// The roster import window's logic without its controls (選手インポート):
// choosing a roster file, listing its sheets or tables, the preview of its
// first rows, the assignment of source columns to the player list's six
// columns (by heading, as remembered, or by dragging), and the transfer of
// the wanted rows into the player list with one undo step in each history.
// The window (FormR) shows this state and passes its events in.
#pragma once

#include "entries/import/RosterSource.h"
#include "model/Document.h"
#include "model/StringGrid.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class PlayerList;

// The preview's drag source name: only a drag from the preview lands on a target.
extern const QString ImportPreviewName;   // "MSFlexGrid1"
extern const QString ImportDialogTitle;   // "選手インポート", the title of its open dialog

// One row for the player list: the texts of its columns 1..6.
using ImportRow = std::array<QString, 7>;

class RosterImport {
public:
    RosterImport(Document& d, PlayerList& list);

    Document& d;
    PlayerList& L;

    // ---- the controls ----
    QString Label3;      // hint beside ﾌｧｲﾙの選択
    QStringList List1;   // sheets or tables; the file name of a text file
    int List1Index = -1;
    bool List1Enabled = false;
    bool List1White = false;      // white when it lists a database, light grey otherwise
    QString StatusText;           // panel 1 of the status bar
    bool Frame2Visible = false;   // the preview and everything below it
    bool Frame4Visible = true;    // the rows-not-to-import box
    StringGrid Preview;           // row 0 fixed
    int PreviewFixedCols = 1;
    std::vector<int> PreviewColWidth;   // twips
    std::array<QString, 7> TxtIX;       // targets 1..6: one assignment item per line
    bool Check1 = false;                // 見出しもｲﾝﾎﾟｰﾄする
    QString NoImp;                      // rows not to import, "2-5,7"
    bool NextCheck = false;             // 次回からこの設定とする
    bool DBOKEnabled = false;           // インポート開始
    bool Visible = false;
    bool Enabled = true;
    bool NoImpFocus = false;   // the rows box was given the focus

    // ---- the window's state ----
    QString ImportPath, ImportFileName;
    RosterKind Kind = RosterKind::None;
    Integer DragCol = 0;
    Integer HeadRow = 0;             // source row of the headings (from 1); 0 unset, -1 none
    std::vector<Integer> SkipRows;   // rows not to import, as listed

    // Opens a source (the real files by default; tests put in their own).
    std::function<std::unique_ptr<RosterSource>(RosterKind, const QString&, QString&)> OpenSource;

    void Form_Load();     // the remembered settings onto the controls
    void Form_Unload();   // the settings kept for the next import (and run)

    // Chooses a file; true when the window is to be shown.
    bool CmdOpen_Click();
    // Lists the sheets or tables; false, after a message, when the file
    // cannot be opened.
    bool Import_ListTables();
    // Previews the chosen sheet or table; a reading the user stopped keeps
    // the choice and the preview as they were.
    void List1_Click(int index);
    // Fills the preview from the source; false, with nothing changed, when
    // the user stopped the reading.
    bool Import_Preview();
    // Rebuilds the targets from the remembered assignments or the headings;
    // returns the status text.
    QString Import_AutoAssign(int headRow);
    void Import_Hint();

    // A press on the preview's column col; true when a column drag begins.
    bool MSFlexGrid1_MouseDown(int button, int col);
    // A drop on target i (1..6) from the control named source.
    void TxtIX_DragDrop(int i, const QString& source);
    void CmdDel_Click(int i);

    // インポート開始: validation, reading the source, the list's snapshot,
    // the new rows, the chart's snapshot; the window hides.
    void DBOK_Click();
    void SkipRows_Parse(const QString& text);
    bool Import_RowWanted(int j) const;
    // The preview columns of each target (phase one of the transfer).
    std::array<std::vector<int>, 7> Import_ColumnLists() const;
    // Reads every wanted row of the whole source; false with error set when
    // the source cannot be read (nothing has changed then).
    bool Import_Read(std::vector<ImportRow>& rows, QString& error);
    // Appends the rows to the player list (phase two); their texts move into
    // the list.
    void Import_Transfer(std::vector<ImportRow>& rows);

private:
    std::unique_ptr<RosterSource> open(QString& error) const;
    int headingRow() const;
    std::vector<char> skip_;   // by source row, the rows of SkipRows
};

// The largest number of rows the player list holds (the heading and the
// trailing blank row not counted).
constexpr int ListRowLimit = 32766;
