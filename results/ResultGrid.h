// The result entry window's state without its widgets: the grid of one
// round's matches (row 0 the headings), the window's public variables, the
// cell editor and the round box; finding a round's matches in the bracket
// lines and setting up and filling the grid from them and the result records.
#pragma once

#include "model/Document.h"
#include "model/StringGrid.h"

#include <QStringList>
#include <QStringView>
#include <functional>
#include <vector>

class PlayerList;

// Heading colours of the grid (0x00BBGGRR).
constexpr Long ResultHeadStandard = 0x00E0E0E0;   // RGB (224, 224, 224)
constexpr Long ResultHeadBlue = 0x00FFC0C0;       // RGB (192, 192, 255)
constexpr Long ResultHeadGreen = 0x00C0FFC0;      // RGB (192, 255, 192)
// Height of every grid row (twips).
constexpr int ResultRowHeight = 270;

// The grid as data: texts, column widths (twips, 0 hides a column), centred
// columns, heading colours and the current cell.
struct ResultGridCells {
    StringGrid Cells;
    std::vector<Single> ColWidth;
    std::vector<bool> Centred;
    std::vector<Long> HeadColor;
    int Row = 0, Col = 0;

    int Rows() const { return Cells.Rows; }
    int Cols() const { return Cells.Cols; }
    QString Text(int r, int c) const { return Cells.Get(r, c); }
    void SetText(int r, int c, const QString& s) { Cells.Set(r, c, s); }
    // Sets the row count, keeping the texts of the rows that stay.
    void SetRows(int n);
    // Sets the column count; every column gets its standard look again.
    void SetCols(int n);
};

// Calls of the result window into the widgets and the main window; each is
// empty in tests that do not need it.
struct Form8Calls {
    std::function<void(bool)> SetEnabled;          // the result window and the main window, while a command runs
    std::function<void()> DoEvents;                // let pending window events run
    std::function<void()> MainToFront;             // show the main window, which activates it
    std::function<void()> OpenDetail;              // the detail window for the current row (modal)
    std::function<void()> OpenMarks;               // the score marks window (modeless)
    std::function<PlayerList*()> PlayerListOpen;   // the player list, its window shown (opened when closed)
    std::function<void(int)> LockRetry;            // between tests of the shared lock file (tests act there)
    std::function<void(int)> ShareStep;            // stages of writing the shared files (tests stop there)
    std::function<void(int)> ExportStep;           // stages of writing an export's pair (tests stop there)
};

// A window grid with the cell editor (Text2) laid over its current cell.
struct GridEditState {
    ResultGridCells Grid;
    bool EditOpen = false;
    QString EditText;
    int EditCaret = 0;
};

struct Form8State : GridEditState {
    // Public variables other windows read and set.
    Integer MinP = 2;       // most entrants of one match of the round shown
    bool updtF = false;     // the grid holds changes not committed
    Integer NowFight = 1;   // the round shown, 1 the first
    // Form variables.
    Integer RoundCut = 0;                   // -1: the round list is one shorter
    std::vector<QString> MatchEntrants;     // by match key: the entrants' rows, "5,6"
    std::vector<Integer> RowEntrantCount;   // by grid row: entrants written into it
    std::vector<QString> ScoreByRow;        // by frame row: score of the round shown
    std::vector<QString> MarkByRow;         // by frame row: win mark of the round shown
    // Controls.
    QString Caption = QStringLiteral("試合結果入力");
    QString StatusText;
    QStringList RoundItems;   // the round box ListFight
    int RoundIndex = -1;      // its selected entry
    bool GridVisible = true;
    bool ShareChecked = false;     // 設定 > 結果を共有する
    bool cmdUpdtVisible = false;   // 他の試合結果更新
    Form8Calls Calls;
};

// A row of a comma row list ("12" of "12,13,") as a number; false for a
// piece that is not one.
bool Row_FromPiece(QStringView piece, int& r);

// The text of row r's name element of column col (NameColumn) in frame f,
// "" when the row has none.
QString NameRow_Text(const Document& d, int f, int r, int col);

// Caption and round box texts.
QString Form8_RoundText(int round);

// The matches of round R of frame f by key (the first row of the match line):
// list is sized 0..entry count with "" entries and receives "5,6" per match;
// largest the most entrants of one match, 0 when none.
void MatchEntrants_Build(const Document& d, int f, int R, std::vector<QString>& list, int& largest);

// scores(row) and marks(row) of frame f's result records of round R, the
// later record of a row winning; rows past the arrays are ignored.
void Kekka_RoundByRow(const Document& d, int f, int R, std::vector<QString>& scores, std::vector<QString>& marks);

// Finds the round's matches, clears the pending flag and lays the grid out
// for the two-entrant or the multi-entrant layout (headings only).
void ResultGrid_Setup(const Document& d, Form8State& s, int f, int R);
// Writes one row per match, the caption and the status text.
void ResultGrid_Fill(const Document& d, Form8State& s, int f, int R);
// Remembers the widths of the 選手 and 得点 columns for later grids.
void ColWidths_Save(Document& d, const Form8State& s);
