/*
 * Runs the match-card window and its export into the card template. FormH_Load fills the state
 * record and, through fillList, the match-number list. The click handlers keep the two output
 * modes, the list selection and the enabled flags consistent, and they write the chosen mode back
 * to the saved settings. FormH_CmdOpen_Click validates the range and path, opens and scans the
 * template, then calls either Cards_ExportAll or Cards_ExportDecided. Both exporters write card by
 * card through CardWriter, which adds an output sheet whenever a sheet fills up.
 */
#include "excel/CardExport.h"

#include "model/Indexes.h"
#include "model/Scope.h"
#include "model/Utils.h"
#include "platform/Prompts.h"

#include <QFileInfo>
#include <algorithm>

namespace {
bool charIs(const QString& s, char c)
{
    return !s.isEmpty() && s[0] == QLatin1Char(c);
}

QString firstLine(const QString& s)
{
    const qsizetype lf = s.indexOf(u'\n');
    return lf < 0 ? s : s.left(lf);
}

bool live(const Document& d, int f)
{
    return Export_Live(d, f);
}

// The match-number texts of the current frame: round 0 all; withEmpty for
// the round filter, which lists empty texts too.
void fillList(const Document& d, FormHState& s, int round, bool withEmpty)
{
    s.LstNo.clear();
    const int n = std::min<int>(d.Counts.KindCounts[3], int(d.ToItem.size()) - 1);
    for (int j = 1; j <= n; ++j) {
        const TextItem& t = d.ToItem[size_t(j)];
        if (t.Kind != QLatin1String("TO") || t.Waku != d.CurWaku || !charIs(t.State, '0')) continue;
        if (round == 0 && t.Text.isEmpty()) continue;
        if (round != 0 && t.Round != round) continue;
        if (!withEmpty && t.Text.isEmpty()) continue;
        if (round == 0) {
            s.OptAll2Enabled = true;
            s.Label7Visible = true;
        }
        const QString no = firstLine(t.Text);
        const bool dup = std::any_of(
            s.LstNo.begin(), s.LstNo.end(), [&](const ListEntry& e) { return e.Text.trimmed() == no.trimmed(); });
        if (!dup) s.LstNo.push_back(ListEntry{no, false});
    }
}

// In all mode, group and level remember which frame group the current sheet belongs to, so a card
// from another group starts a new sheet. cardNo is the column of the card on the current sheet.
struct CardWriter {
    const Document& d;
    TemplateRun& run;
    bool allMode;
    int sheetNo = 0;
    int cardNo = 0;
    int group = 0, level = 0;

    void startSheet(int f)
    {
        ++sheetNo;
        const WakuRec& w = d.Waku[size_t(f)];
        if (allMode) {
            group = w.GroupId;
            level = w.Level;
        }
        SpreadsheetApp& app = *run.XlApp;
        // Each new sheet is a copy of the template sheet placed at position sheetNo. In all mode a
        // group of frames 3 to 5 on sheet 2 is named "枠3～5_2".
        app.CopySheet(run.XlTemplateBook, run.XlTemplateSheet, run.XlOutputBook, sheetNo);
        run.XlSheet = sheetNo;
        QString name;
        if (allMode) {
            Integer first = 0, last = 0;
            WakuGroup_Range(d, Integer(f), first, last, w.Level);
            name = QStringLiteral("枠%1～%2_%3").arg(first).arg(last).arg(sheetNo);
        } else {
            name = QStringLiteral("枠%1_%2").arg(d.CurWaku).arg(sheetNo);
        }
        app.SetSheetName(run.XlOutputBook, sheetNo, name);
        // Every placeholder of every card slot is blanked first, so slots left unused on the last
        // sheet stay empty.
        for (int n = 1; n < run.Placeholders.size(); ++n)
            for (int c = 1; c <= run.CardsPerSheet; ++c) Excel_WriteCell(run, n, c, run.XlSheet, QString());
    }

    QString nameText(int f, int row, int col) const
    {
        const int k = d.NameIndex.Get(f, row, col);
        return k >= 1 && k < int(d.NameItem.size()) ? d.NameItem[size_t(k)].Text : QString();
    }
    bool hasName(int f, int row, int col) const
    {
        const int k = d.NameIndex.Get(f, row, col);
        return k >= 1 && k < int(d.NameItem.size());
    }

    // Placeholder 2 gets the round label and placeholder 1 the match number. A description
    // starting with '-' has no sides. Otherwise "5,6" writes row 5 into placeholders 3 to 5 and
    // row 6 into 6 to 8, as number, name and affiliation without its brackets; a row of 0 or a
    // missing column is skipped.
    void writeCard(int r, int f, const QString& desc, const QString& matchNo)
    {
        Excel_WriteCell(run, 2, cardNo, run.XlSheet, QString::number(r) + QStringLiteral("回戦"));
        Excel_WriteCell(run, 1, cardNo, run.XlSheet, matchNo);
        if (desc.startsWith(u'-')) return;
        const QStringList parts = desc.split(u',');
        for (int side = 0; side < 2; ++side) {
            const int row = parts.value(side).toInt();
            if (row <= 0) continue;
            const int base = side == 0 ? 3 : 6;   // No, チーム名, 所属
            const int cols[3] = {int(ColNI), int(ColNN), int(ColNS)};
            for (int c = 0; c < 3; ++c) {
                if (!hasName(f, row, cols[c])) continue;
                QString v = nameText(f, row, cols[c]);
                if (c == 2) v = Kakko_Strip(v);
                Excel_WriteCell(run, base + c, cardNo, run.XlSheet, v);
            }
        }
    }
};

bool nothingWritten(TemplateRun& run, const CardWriter& w)
{
    // Only when no sheet was started: the spreadsheet run is closed and the message is shown
    // instead of saving.
    if (w.sheetNo > 0) return false;
    Excel_Quit(run);
    run.SetStatus(QString());
    UI().MsgBox(NothingToExportMessage, MsgButtons::OK);
    return true;
}
}   // namespace

bool FormH_Load(Document& d, FormHState& s)
{
    // Without entries in any frame the window cannot work, so it reports this and returns false.
    if (!Waku_AnyEntries(d)) {
        UI().MsgBox(QStringLiteral("先にトーナメント表を作成して、一旦保存してください。"), MsgButtons::OK,
            QStringLiteral(" "));
        return false;
    }
    const QStringList p = Placeholders_Cards();
    const QString sep = QStringLiteral("_x　");
    s.TxtRange = d.Sv.Range;
    // The three label lines list placeholders 1–2, 3–5 and 6–8, each followed by the separator.
    s.Label5 = {p[1] + sep + p[2] + sep, p[3] + sep + p[4] + sep + p[5] + sep, p[6] + sep + p[7] + sep + p[8] + sep};
    s.Label1 = QStringLiteral("　X：数字　 1ﾍﾟｰｼﾞ内に複数の対戦票がある場合は この数字を増やして下さい\r\n"
                              "尚、元となる対戦表は1ページ分を作成して下さい");
    s.TxtPath = Path_Join(d.Sv.TaisenPath.Dir, d.Sv.TaisenPath.File);
    s.Label3.clear();
    s.CmbFightItems.clear();
    s.CmbFight.clear();
    s.OptAll2Enabled = false;
    s.Label7Visible = false;
    fillList(d, s, 0, false);
    // The saved mode 2 is restored only when some match number exists; otherwise the mode is
    // forced to 1.
    if (s.OptAll2Enabled) {
        s.OptAll = d.Sv.CardMode == 2 ? 2 : 1;
        s.CmbFightItems << QString();
        // The round combo gets a blank first item and then one "N回戦" item per left-hand round of
        // the current frame.
        const int rounds = live(d, d.CurWaku) || (d.CurWaku >= 1 && d.CurWaku < int(d.Waku.size()))
            ? d.Waku[size_t(d.CurWaku)].RoundsL
            : 0;
        for (int r = 1; r <= rounds; ++r) s.CmbFightItems << QString::number(r) + QStringLiteral("回戦");
    } else {
        s.OptAll = 1;
    }
    s.CmbFightEnabled = s.LstNoEnabled = s.CmdSelectEnabled = s.OptAll2Enabled;
    return true;
}

void FormH_CmbFight_Click(const Document& d, FormHState& s)
{
    QString t = s.CmbFight;
    // "3回戦" becomes round 3, and a blank choice becomes 0, which lists all non-empty numbers.
    const int round = t.isEmpty() ? 0 : t.remove(QStringLiteral("回戦")).toInt();
    const bool opt2 = s.OptAll2Enabled, l7 = s.Label7Visible;
    fillList(d, s, round, true);
    // fillList may change these two flags when the round is 0, so the values set at load time are
    // restored.
    s.OptAll2Enabled = opt2;
    s.Label7Visible = l7;
}

void FormH_CmdSelect_Click(Document& d, FormHState& s)
{
    // The button toggles by its caption: "全て選択" selects every entry and turns into "全てﾘｾｯﾄ", and
    // the other caption clears every entry.
    const bool all = s.CmdSelectCaption == QStringLiteral("全て選択");
    for (ListEntry& e : s.LstNo) e.Selected = all;
    s.CmdSelectCaption = all ? QStringLiteral("全てﾘｾｯﾄ") : QStringLiteral("全て選択");
    // Selecting every entry chooses the decided-only mode, as a click does.
    if (all) FormH_LstNo_Click(d, s);
}

void FormH_LstNo_Click(Document& d, FormHState& s)
{
    if (std::any_of(s.LstNo.begin(), s.LstNo.end(), [](const ListEntry& e) { return e.Selected; }))
        FormH_OptAll_Click(d, s, 2);
}

void FormH_OptAll_Click(Document& d, FormHState& s, int index)
{
    s.OptAll = index;
    d.Sv.CardMode = Integer(index);
    // Mode 1 clears every selection, and the list stays usable only in mode 2 when match numbers
    // exist.
    if (index == 1) {
        for (ListEntry& e : s.LstNo) e.Selected = false;
        s.CmdSelectCaption = QStringLiteral("全て選択");
    }
    s.LstNoEnabled = index == 2 && s.OptAll2Enabled;
    s.CmdSelectEnabled = s.LstNoEnabled;
}

void FormH_CmdOpen_Click(Document& d, FormHState& s, TemplateRun& run, const QDate& today)
{
    const bool decided = s.OptAll == 2;
    const bool any = std::any_of(s.LstNo.begin(), s.LstNo.end(), [](const ListEntry& e) { return e.Selected; });
    if (!Range_CheckCards(s.TxtRange, decided, any)) return;
    if (!QFileInfo(s.TxtPath).isFile()) {
        UI().MsgBox(QStringLiteral("元となるExcelファイルが存在しません"), MsgButtons::OK);
        s.FocusBrowse = true;
        return;
    }
    d.Sv.TaisenPath.Dir = Path_Folder(s.TxtPath);
    d.Sv.TaisenPath.File = Path_FileName(s.TxtPath);
    run.Kind = TemplateKind::Cards;
    run.Placeholders = Placeholders_Cards();
    run.SetStatus(QString());
    TextKeyIndex toIndex;
    MatchNo_IndexCards(d, toIndex);
    // In decided mode, the first selected number is passed on to the template opening.
    QString first;
    if (decided)
        for (const ListEntry& e : s.LstNo)
            if (e.Selected) {
                first = e.Text;
                break;
            }
    if (!Excel_OpenTemplate(run, OpenTemplateArgs{s.TxtPath, d.Sv.FilePath[1], first, today})) return;
    Template_Scan(run, run.XlTemplateSheet, s.TxtRange);
    // The mode and range are saved only after the template opened.
    d.Sv.CardMode = decided ? 2 : 1;
    d.Sv.Range = s.TxtRange;
    if (decided) Cards_ExportDecided(d, run, toIndex, s.LstNo);
    else Cards_ExportAll(d, run, toIndex);
}

void Cards_ExportAll(const Document& d, TemplateRun& run, const TextKeyIndex& toIndex)
{
    run.SetStatus(QStringLiteral("Excel出力中。\n終了までしばらくお待ち下さい。"));
    run.XlOutputBook = run.XlApp->AddBook();
    const int R = Export_MaxRounds(d);
    const std::vector<std::vector<int>> list = Export_FrameGroups(d);

    CardWriter w{d, run, true};
    CardSlots cs;
    for (const std::vector<int>& entry : list) {
        for (int r = 1; r <= R; ++r) {
            // Starting cardNo at CardsPerSheet makes the first card of each group and round open a
            // new sheet.
            w.cardNo = run.CardsPerSheet;
            for (int f : entry) {
                if (!live(d, f) || d.Waku[size_t(f)].RoundsL < r) continue;
                Match_SlotsCards(d, toIndex, r, f, cs);
                const WakuRec& wf = d.Waku[size_t(f)];
                for (int i = 1; i < int(cs.SlotDesc.size()); ++i) {
                    // Slots whose description starts with '*' get no card.
                    if (cs.SlotDesc[size_t(i)].startsWith(u'*')) continue;
                    ++w.cardNo;
                    if (w.cardNo > run.CardsPerSheet || wf.GroupId != w.group || wf.Level != w.level
                        || w.sheetNo == 0) {
                        w.startSheet(f);
                        w.cardNo = 1;
                    }
                    w.writeCard(r, f, cs.SlotDesc[size_t(i)], cs.SlotMatchNo[size_t(i)]);
                }
            }
        }
    }
    if (nothingWritten(run, w)) return;
    Excel_SaveOutput(run);
}

void Cards_ExportDecided(
    const Document& d, TemplateRun& run, const TextKeyIndex& toIndex, const std::vector<ListEntry>& lstNo)
{
    run.SetStatus(QStringLiteral("Excel出力中。\n終了までしばらくお待ち下さい。"));
    run.XlOutputBook = run.XlApp->AddBook();
    CardWriter w{d, run, false};
    // cardNo starts past the last slot so the first card written opens a sheet; here it is
    // advanced after each card.
    w.cardNo = run.CardsPerSheet + 1;
    const int f = d.CurWaku;
    if (f >= 1 && f < int(d.Waku.size())) {
        CardSlots cs;
        for (int r = 1; r <= d.Waku[size_t(f)].RoundsR; ++r) {
            Match_SlotsCards(d, toIndex, r, f, cs);
            for (int i = 1; i < int(cs.SlotDesc.size()); ++i) {
                const QString& desc = cs.SlotDesc[size_t(i)];
                if (desc.startsWith(u'*') || desc.startsWith(u'-')) continue;
                const QStringList parts = desc.split(u',');
                // Only matches with both rows set (both numbers above 0) and a selected match
                // number are written.
                if (parts.value(0).toInt() <= 0 || parts.value(1).toInt() <= 0) continue;
                if (!MatchNo_IsSelected(lstNo, cs.SlotMatchNo[size_t(i)])) continue;
                if (w.cardNo > run.CardsPerSheet) {
                    w.startSheet(f);
                    w.cardNo = 1;
                }
                w.writeCard(r, f, desc, cs.SlotMatchNo[size_t(i)]);
                ++w.cardNo;
            }
        }
    }
    if (nothingWritten(run, w)) return;
    Excel_SaveOutput(run);
}
