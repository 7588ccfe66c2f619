// League import (File > ﾘｰｸﾞ戦読込, window FormZ "リーグ戦読込"): the sheet whose
// name begins with "Sheet3" of a league workbook (.xls read through
// the reader program; an .xlsx is first converted to .xls by the spreadsheet
// application in a private temporary folder) is read into the roster grid,
// put into bracket order by Roster_Arrange and built as a whole bracket in
// the current frame in one undo step "リーグ戦自動取込".
#pragma once

#include "entries/arrange/RosterGrid.h"
#include "model/Document.h"

#include <QString>
#include <functional>

extern const QString LeagueHasEntriesMessage;
extern const QString LeagueOpenFailedMessage;
extern const QString LeagueNoSheet3Message;
extern const QString LeagueNoNameMessage;
extern const QString LeagueTooManyMessage;
extern const QString LeagueTooFewMessage;
extern const QString LeagueNoCalculatorMessage;
extern const QString LeagueHint;
// The four explanations of the window (Label1).
extern const QString LeagueLabels[4];

// The window's state: the roster grid, the arrangement's work grid and the
// tick of 所属が分散するように並び替える.
struct FormZState {
    FlexGrid NameGrid, Work;
    int ChkSort = 1;
    // The window's busy state (hourglass, window disabled) from the chosen
    // file to the end of the import.
    std::function<void(bool)> Busy;
};

void FormZ_Load(const Document& d, FormZState& s);

// ReaderFailed: the reader program crashed, ran out of time or memory
// (error then holds the message naming the file). BlankRows: rows below the
// headings, none with a value the workbook reader sees (formulas, whose
// values it does not read). NoCalculator: the spreadsheet application that
// would compute them cannot be started. Stopped: the user stopped the
// reading in the progress window.
enum class LeagueRead { Ok, OpenFailed, NoSheet3, NoName, ReaderFailed, BlankRows, NoCalculator, Stopped };
// Reads the first sheet whose name begins with "Sheet3" of the .xls at path
// (through the reader program, platform/ReaderProcess.h) into grid rows 1..n
// (columns by the headings of the first row, a blank row at the end); rows
// after the last one with a value are no entries. The grid keeps its
// headings row; on a refusal n is 0.
LeagueRead League_ReadSheet(const QString& path, FlexGrid& grid, int& n, QString* error = nullptr);
// The same from the values the spreadsheet application computes (formulas
// included); never BlankRows.
LeagueRead League_ReadSheetValues(const QString& path, FlexGrid& grid, int& n);
// An .xlsx (by its suffix) converted to BIFF8 at xlsPath through the
// spreadsheet application; false when it cannot be converted.
bool League_ConvertXlsx(const QString& path, const QString& xlsPath);

// Grid rows 1..n into the roster buffer; column 6 into MemberList.
void LeagueGrid_ToRoster(Document& d, const FlexGrid& grid, int n);
// Entry count and pages of WorkWaku.
void League_SetPages(Document& d, int n);
// Rounds of WorkWaku.
void League_SetRounds(Document& d, int n);

// Builds the bracket of the arranged grid rows 1..n in the current frame;
// a failing step puts the document back and tells the user (false).
bool League_Build(Document& d, const FlexGrid& grid, int n);

// The button リーグ戦読込: true when the bracket was built (the window then
// closes). Every refusal shows its message and leaves the document as it was.
bool FormZ_CmdLeague_Click(Document& d, FormZState& s);
