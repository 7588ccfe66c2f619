// The spreadsheet run both template exports share (match cards and match
// list): the check of the placeholder range, opening the template, finding
// the placeholder cells, writing cells, saving the new workbook into the
// dated folder beside the tournament file and ending the application. No
// widgets: the windows pass their boxes in and show the status it reports.
#pragma once

#include "model/Records.h"
#include "model/Settings.h"
#include "platform/Spreadsheet.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum class TemplateKind { Cards, List };

struct PlaceholderHit {
    Integer Row = 0;
    Integer Column = 0;
    QString Text;
    Integer CardNo = 0;   // 0: no card
};

// One entry of the match-number list (LstNo).
struct ListEntry {
    QString Text;
    bool Selected = false;
};

struct TemplateRun {
    TemplateKind Kind = TemplateKind::Cards;
    std::unique_ptr<SpreadsheetApp> XlApp;
    int XlTemplateBook = 0;
    int XlOutputBook = 0;
    int XlTemplateSheet = 0;
    int XlSheet = 0;
    QString OutFolder;   // ends in "/"
    QString OutName;
    QString OutPath;
    QStringList Placeholders;   // element 0 ""
    // [placeholder][hit]; hit 0 unused.
    std::vector<std::vector<PlaceholderHit>> PlaceholderHits;
    // Cards: [placeholder][card] the comma list of that card's hits.
    std::vector<std::vector<QString>> CardHits;
    Integer CardSuffixUsed = 0;
    int CardsPerSheet = 0;
    // The status line (Label3); the window paints it at once.
    std::function<void(const QString&)> Status;

    void SetStatus(const QString& s) const
    {
        if (Status) Status(s);
    }
};

// The placeholders of the two windows, element 0 "".
QStringList Placeholders_Cards();
QStringList Placeholders_List();

// Cards: two references of letters and a number; in decided-only mode a
// selected match number. Shows its own messages.
bool Range_CheckCards(const QString& range, bool decidedOnly, bool anySelected);
// List: the template row of two references ending in the same row number;
// nullopt (with the message, none for an empty box) otherwise.
std::optional<int> Range_CheckList(const QString& range);

struct OpenTemplateArgs {
    QString TxtPath;          // the template
    QString TournamentPath;   // FilePath(1); "" never saved
    QString MatchNo;          // cards in decided-only mode: the first selected match number
    QDate Today;
};

// Starts the application, opens the template, makes the dated output
// folder and sets OutFolder and OutName; false after its message. A failed
// opening ends the application it started.
bool Excel_OpenTemplate(TemplateRun& run, const OpenTemplateArgs& a);
// Finds the placeholder cells of `range` on the sheet (always true; a bad
// range or a sheet without placeholders finds nothing).
bool Template_Scan(TemplateRun& run, int sheet, const QString& range);
// Cards: writes the value into every cell of placeholder i on card n.
void Excel_WriteCell(TemplateRun& run, int i, int n, int sheet, const QString& value);
// Whether the list holds the number as a selected entry (the first equal one).
bool MatchNo_IsSelected(const std::vector<ListEntry>& list, const QString& number);
// Removes the sheets whose name does not begin with "枠", saves the output
// workbook as OutFolder & OutName and ends the application; the status then
// tells where it went, or why it failed. True when saved.
bool Excel_SaveOutput(TemplateRun& run);
// Ends the application; safe when none runs.
void Excel_Quit(TemplateRun& run);

// The output file name with every character that separates or climbs
// paths made "_".
QString OutName_Safe(const QString& name);
// The dated output folder: the tournament file's folder and "yymmdd/".
QString OutFolder_Dated(const QString& tournamentPath, const QDate& today);

// The browse button: the template record and the path box after a choice;
// false (nothing changed) when cancelled.
bool Template_Browse(TemplatePath& rec, QString& txtPath);

// Messages the windows share.
extern const QString ExcelMissingMessage;      // "Excel2000～が存在しません。処理を中止します"
extern const QString NothingToExportMessage;   // "出力する対戦がありません"
