/*
 * Builds the main window's starting state and tears it down. Form_Load reads the settings file
 * into the Document, repairs it, merges the registry marks and resets the document to its
 * defaults, keeping the stored page setup and preview flags. It then picks the printer, makes page
 * 1 with a frame, opens a command-line file and takes the first undo snapshot. Shell_InstallHooks
 * wires the document's callbacks to Form1State, each calling the optional sync afterwards.
 * Form_Unload asks to save, writes the settings and selects again the printer captured at
 * start-up.
 */
#include "app/StartUp.h"

#include "app/IniSettings.h"
#include "app/FileCommands.h"
#include "shell/MenuState.h"
#include "app/UndoCommands.h"
#include "model/Undo.h"
#include "app/StatusBar.h"
#include "model/DocDefaults.h"
#include "model/Document.h"
#include "model/Printer.h"
#include "model/WakuNew.h"
#include "output/Paper.h"
#include "render/ViewSize.h"
#include "platform/IniFile.h"
#include "platform/Printers.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

const QString StartHint = QStringLiteral("先ず「基本設定」からスタート。　用紙ｻｲｽﾞの変更は「ﾌｧｲﾙ」「用紙設定」で");

bool PageSetup_IsValid(const PageSetupRec& p)
{
    // Orientation must be 1 or 2 and every size and code positive. A zeroed record fails, and
    // Form_Load then uses PageSetup_Default.
    return p.PaperWidth > 0 && p.PaperCode > 0 && p.PaperHeight > 0 && (p.Orientation == 1 || p.Orientation == 2);
}

void Settings_Repair(Document& d)
{
    SvSettings& sv = d.Sv;
    if (sv.Range.isEmpty()) sv.Range = QStringLiteral("A1:Z200");
    if (sv.Range2.isEmpty()) sv.Range2 = QStringLiteral("A3:K3");

    // A spacing stays only strictly inside its range.
    struct Rule {
        Single* v;
        Single upper;
        Single repl;
    };
    const Rule rules[] = {
        {&sv.DName1, 567.0f, 170.1f},
        {&sv.DName3, 567.0f, 56.7f},
        {&sv.DTango, 283.5f, 39.69f},
        {&sv.DShiai, 283.5f, 56.7f},
        {&sv.DTokuten, 283.5f, 28.35f},
        {&sv.DSyozoku, 283.5f, 28.35f},
    };
    for (const Rule& r : rules)
        if (!(*r.v > 0 && *r.v < r.upper)) *r.v = r.repl;

    // The strings compare as text, so "12" lies between "1" and "4" and is cut to "1". Likewise
    // "3x" becomes "3", while "5" or "0" becomes "2".
    if (sv.Tnmtype.isEmpty() || sv.Tnmtype < QStringLiteral("1") || sv.Tnmtype > QStringLiteral("4"))
        sv.Tnmtype = QStringLiteral("2");
    else sv.Tnmtype = sv.Tnmtype.left(1);
}

void RegistryMarks_Merge(Document& d, QSettings* registry)
{
    SvSettings& sv = d.Sv;
    // Marks already in the settings file win; the registry is read only when the file gave none.
    if (sv.markcnt != 0) return;
    QStringList marks;
    bool ok = false;
    int n = registry ? registry->value(QStringLiteral("kekka/markcnt")).toString().trimmed().toInt(&ok) : 0;
    // A missing registry, or a count that is not a number, counts as 0, which adds the single
    // default mark. A negative count adds none.
    if (!ok) n = 0;
    if (n > 0) {
        for (int i = 1; i <= n && i <= 32767; ++i)
            marks << registry->value(QStringLiteral("kekka/mark%1").arg(i)).toString();
    } else if (n == 0) {
        marks << QStringLiteral("ｷ");
    }
    // MarkList is 1-based: entry 0 stays unused, and each new mark grows the list to markcnt + 1.
    if (sv.MarkList.empty()) sv.MarkList.resize(1);
    for (const QString& m : marks) {
        bool found = false;
        for (int i = 1; i <= sv.markcnt && size_t(i) < sv.MarkList.size(); ++i)
            if (sv.MarkList[size_t(i)] == m) {
                found = true;
                break;
            }
        // A mark already listed is skipped, so duplicates in the registry enter once, and markcnt
        // stops at 32767.
        if (found || sv.markcnt >= 32767) continue;
        ++sv.markcnt;
        sv.MarkList.resize(size_t(sv.markcnt) + 1);
        sv.MarkList[size_t(sv.markcnt)] = m;
    }
}

void ToolWindowGeometry_Defaults(Document& d)
{
    SvSettings& sv = d.Sv;
    // Fewer than 9 entries cannot hold indexes 7 and 8, so the list is grown to 38.
    if (sv.FormGeometry.size() < 9) sv.FormGeometry.resize(38);
    FormGeometryRec& g7 = sv.FormGeometry[7];
    if (sv.GridColWidth7[1] <= 0 || g7.Width <= 0 || g7.Height <= 0) {
        g7.Height = 7665;
        g7.Width = 3660;
        const Single w[] = {400, 1400, 700, 400, 700, 1400};
        for (int i = 0; i < 6; ++i) sv.GridColWidth7[size_t(i + 1)] = w[i];
    }
    FormGeometryRec& g8 = sv.FormGeometry[8];
    if (g8.Height <= 0 || g8.Width <= 0 || sv.GridColWidth8[1] <= 0) {
        g8.Height = 7740;
        g8.Width = 5850;
        sv.GridColWidth8[1] = 1550;
        sv.GridColWidth8[2] = 420;
    }
}

namespace {

// True when the current printer answers for its paper.
bool PrinterInfo_Get()
{
    PrinterSystem& p = Printer();
    if (p.Printers().isEmpty()) return false;
    // A paper code of 0 or a width or height that is not positive counts as no printer.
    return p.PaperSize() != 0 && p.Height() > 0 && p.Width() > 0;
}

}   // namespace

void 初期フォーム設定(Document& d, Form1State& s)
{
    RateMenu_Set(s, d.Counts.Zoom);
    s.ページ表示.Checked = d.Counts.PagePrv != 0;
    s.余白枠を表示.Checked = d.Counts.YohakuPrv != 0;
    d.View.Shape1.Visible = d.Counts.YohakuPrv != 0;
    s.ヘルプナビを表示.Checked = d.Sv.Navi == 1;
    s.チーム名にカッコをつける.Checked = d.Counts.KTKakko != 0;
    s.シードの場合表示する.Checked = d.Counts.KTSheed != 0;
    ShellHooks::Call(d.Hooks.Form_Change_by_Waku);
    CommandButton_Enabled_Set(d, s);
    CmbPageListSet(s, d.Counts.PageCount, d.CurPage);
    CmbMoveEnabledSet(d, s, d.CurPage);
}

void Shell_InstallHooks(Document& d, Form1State& s, std::function<void()> sync)
{
    // sync may be empty, so each hook calls it only when it is set. The hooks keep references to d
    // and s, which must outlive them.
    auto done = [sync] {
        if (sync) sync();
    };
    d.Hooks.初期フォーム設定 = [&d, &s, done] {
        初期フォーム設定(d, s);
        done();
    };
    d.Hooks.ZoomChecks_Set = [&d, &s, done] {
        RateMenu_Set(s, d.Counts.Zoom);
        done();
    };
    // A frame became current: the frame buttons follow it.
    d.Hooks.Form_Change_by_Waku = [&d, &s, done] {
        Form_Change_by_Waku(d, s);
        CommandButton_Enabled_Set(d, s);
        done();
    };
    d.Hooks.試合進行と順番EnabledSet = [&d, &s, done](int w) {
        試合進行と順番EnabledSet(d, s, w);
        done();
    };
    // New strike-out lines are shown while 棄権者の字消 is ticked.
    d.Hooks.棄権者の字消_Checked = [&s] { return s.棄権者の字消.Checked; };
    d.Hooks.ToolWins_Refresh = [&d, &s, done](const QString& code) {
        if (code != QLatin1String("W")) return;
        CommandButton_Enabled_Set(d, s);
        done();
    };
    // A number selects a status kind; any other text is shown as it is.
    d.Hooks.StatusBar_Set = [&d, &s, done](const QString& kind) {
        bool isKind = false;
        const int k = kind.toInt(&isKind);
        if (isKind) StatusBar_Set(d, s, k);
        else s.StatusText = kind;
        done();
    };
    d.Hooks.Page_Redraw = [&s] { ++s.RepaintCount; };
    d.Hooks.UndoButtons_Changed = [&d, &s, done] {
        UndoButtons_Sync(d, s);
        done();
    };
    // The bracket-line commands disable the window while they run and put
    // their hint on the hint label.
    d.Hooks.Form_SetEnabled = [&s, done](bool on) {
        s.Enabled = on;
        done();
    };
    d.Hooks.Hint_Set = [&s, done](const QString& text) {
        s.座標Text = text;
        done();
    };
}

void Form_Load(Document& d, Form1State& s, const StartUpEnv& env)
{
    s.Enabled = false;
    s.Caption = AppTitle;
    PaperTable_Init();

    // The settings file, then the fresh document built over what it gave.
    IniFile ini(env.IniPath);
    Ini_Load(d, ini, env.ProgramFolder);
    // These values are saved here and written back after Doc_InitDefaults and Undo_Init, so what
    // the settings file gave survives that reset.
    const PageSetupRec stored = d.PageSetup;
    const Integer pagePrv = d.Counts.PagePrv, yohakuPrv = d.Counts.YohakuPrv;
    Settings_Repair(d);
    d.Sv.CardMode = 1;
    d.Sv.LeagueSpread = 1;
    RegistryMarks_Merge(d, env.Registry);

    // Counts, font table and the default styles interned.
    Doc_InitDefaults(d);
    // Snapshot folders of copies that were killed go before this one makes its own.
    Undo_RemoveStale(QDir::tempPath());
    Undo_Init(d);
    d.PageSetup = PageSetup_IsValid(stored) ? stored : PageSetup_Default();
    d.PageSetup.FileVersion = ProgramFileVersion;
    d.Counts.PagePrv = pagePrv;
    d.Counts.YohakuPrv = yohakuPrv;
    d.ShareSettings.ShareResults = -1;

    // HasPrinter is -1 with a printer and 0 without one. Only with a printer is the device name
    // stored and its state captured into PrinterSave, which Form_Unload selects again.
    d.HasPrinter = PrinterInfo_Get() ? -1 : 0;
    if (d.HasPrinter) {
        d.PageSetup.PrinterName = Printer().DeviceName();
        Printer_Capture(d, d.PrinterSave);
    }

    Printer_SelectByName(d, d.PageSetup);
    d.PrintRangeOpt = 2;
    d.PrintCopies = 1;
    d.PrintColorOpt = 2;

    ToolWindowGeometry_Defaults(d);
    d.CurPage = 1;
    d.PrevPage = 1;
    View_SetSize(d);
    d.CurWaku = 0;
    Waku_New(d, d.CurPage);
    d.View.Shape1.Visible = true;

    初期フォーム設定(d, s);
    ShellHooks::Call(d.Hooks.Page_Redraw);

    bool opened = false;
    if (!env.CommandLine.isEmpty()) {
        QString path = env.CommandLine;
        // Quotes around a path containing spaces are removed wherever they stand in the text.
        path.remove(u'"');
        // A relative path is taken from the folder the program started in,
        // once: later saves go to that file wherever the program then is.
        if (!path.isEmpty()) path = QFileInfo(path).absoluteFilePath();
        opened = FileOpen_Path(d, s, path);
    } else if (d.Sv.Navi == 1) {
        s.座標Text = StartHint;
    }
    StatusBar_Set(d, s, 1);
    // An opened file was just recorded as "開く"; the status bar changes
    // nothing in the document, so the first position's snapshot serves again.
    if (opened) Undo_SaveUnchanged(d, QStringLiteral("初期表示"));
    else Undo_Save(d, QStringLiteral("初期表示"));
    // The start-up steps leave the document marked unmodified.
    d.Modified = 0;
    s.Enabled = true;
}

bool Form_Unload(Document& d, Form1State& s, const StartUpEnv& env)
{
    // A result of -1 from SaveCheck is the cancel: the settings file stays unwritten and false
    // keeps the window open.
    if (SaveCheck(d, s) == -1) return false;
    IniFile ini(env.IniPath);
    Ini_Save(d, ini);
    ini.Save();
    Undo_Close(d);
    // The printer captured at start-up is selected again last.
    Printer_SelectByName(d, d.PrinterSave);
    return true;
}
