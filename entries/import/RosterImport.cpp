/*
 * Drives the import window's state. CmdOpen_Click checks and records the chosen file, then either
 * lists its sheets or tables or, for a text file, previews it at once; List1_Click previews a
 * chosen sheet or table. Import_Preview refills Preview from the source's first rows, then
 * Import_AutoAssign fills the six targets from the assignments kept in d.Sv.KmkStr, or else from
 * recognised headings. Import_Hint enables インポート開始 once 選手名 has an item. Dragging a preview column
 * onto a target (MSFlexGrid1_MouseDown, then TxtIX_DragDrop) adds a heading or an "n列目" item and
 * stores it in KmkStr at once.
 */
#include "entries/import/RosterImport.h"

#include "entries/list/PlayerList.h"
#include "model/Utils.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

const QString ImportPreviewName = QStringLiteral("MSFlexGrid1");
const QString ImportDialogTitle = QStringLiteral("選手インポート");

namespace {

const QString ColItem = QStringLiteral("列目");

// The remembered assignments of the six targets (index 1..6).
QString& kmk(Document& d, int i)
{
    // KmkStr is grown to seven entries on first use, so indices 1..6 are always valid; index 0
    // goes unused.
    if (d.Sv.KmkStr.size() < 7) d.Sv.KmkStr.resize(7);
    return d.Sv.KmkStr[size_t(i)];
}

void appendItem(QString& caption, const QString& item)
{
    // Items of one target are separated by LF, so the first item adds no separator.
    if (!caption.isEmpty()) caption += QChar(10);
    caption += item;
}

// The target a heading names, 0 for none.
int headingTarget(const QString& h)
{
    static const struct {
        const char* text;
        int target;
    } table[] = {{"No", 1}, {"NO", 1}, {"選手名", 2}, {"名前", 2}, {"氏名", 2}, {"チーム名", 2}, {"所属", 3},
        {"団体", 3}, {"団体名", 3}, {"シード", 4}, {"その他", 5}, {"団体選手", 6}};
    for (const auto& e : table)
        if (h == QString::fromUtf8(e.text)) return e.target;
    return 0;
}

// Status words for each target, indexed like TxtIX; index 0 is unused.
const char* const FoundWord[7] = {"", "No ", "選手名 ", "所属 ", "シード ", "その他 ", "団体選手 "};

}   // namespace

RosterImport::RosterImport(Document& doc, PlayerList& list) : d(doc), L(list)
{
    // The default opens the real files; open() returns null if OpenSource has been emptied.
    OpenSource = [](RosterKind k, const QString& path, QString& error) { return RosterSource_Open(k, path, error); };
}

std::unique_ptr<RosterSource> RosterImport::open(QString& error) const
{
    return OpenSource ? OpenSource(Kind, ImportPath, error) : nullptr;
}

void RosterImport::Form_Load()
{
    Frame2Visible = false;
    NextCheck = d.Sv.NextFlg != 0;
    NoImp = d.Sv.Nogyo;
    Check1 = d.Sv.ImpYes != 0;
    for (int i = 1; i <= 6; ++i) TxtIX[size_t(i)] = kmk(d, i);
}

void RosterImport::Form_Unload()
{
    d.Sv.NextFlg = NextCheck ? 1 : 0;
    d.Sv.Nogyo.clear();
    for (int i = 1; i <= 6; ++i) kmk(d, i).clear();
    d.Sv.ImpYes = 0;
    // Every kept setting is cleared first and written back only when 次回からこの設定とする is checked, so
    // unchecking it forgets the last assignments.
    if (d.Sv.NextFlg != 0) {
        d.Sv.Nogyo = NoImp;
        d.Sv.ImpYes = Check1 ? 1 : 0;
        for (int i = 1; i <= 6; ++i) kmk(d, i) = TxtIX[size_t(i)];
    }
    Visible = false;
}

bool RosterImport::CmdOpen_Click()
{
    FileDialogRequest req;
    req.Title = ImportDialogTitle;
    req.Filter = QStringLiteral("ｲﾝﾎﾟｰﾄﾌｧｲﾙ|*.mdb;*.mde;*.xls;*.txt;*.csv");
    req.InitialPath = d.Sv.FilePath[5];
    const std::optional<QString> name = UI().OpenFile(req);
    if (!name || name->isEmpty()) return false;
    d.Sv.FilePath[5] = *name;
    if (RosterKind_Of(*name) != RosterKind::None && OpenSource) {
        // A file that cannot be read (a text missing, empty or without
        // text; a workbook or database its reader refuses, or whose reading
        // the user stopped) is refused before the window lets go of what it
        // shows. The reader's answer is kept, so listing reads it no more.
        QString error;
        if (!OpenSource(RosterKind_Of(*name), *name, error)) {
            RosterError_Show(error);
            return false;
        }
    }
    ImportPath = *name;
    ImportFileName = Path_FileName(*name);

    // The previous file's list, preview rows and targets are cleared before the new kind is set;
    // Preview keeps its column count but loses its rows.
    Label3.clear();
    List1.clear();
    List1Index = -1;
    List1Enabled = false;
    List1White = false;
    Preview.Resize(0, Preview.Cols);
    for (int i = 1; i <= 6; ++i) TxtIX[size_t(i)].clear();

    Kind = RosterKind_Of(*name);
    switch (Kind) {
    case RosterKind::Access:
        // On a failed listing this returns before Visible is set, with the controls already
        // cleared.
        if (!Import_ListTables()) return false;
        Label3 = QStringLiteral("テーブルを選択して下さい");
        break;
    case RosterKind::Excel:
        if (!Import_ListTables()) return false;
        Label3 = QStringLiteral("シートを選択して下さい");
        break;
    case RosterKind::Text:
        // A text file's only entry is its own name; it is previewed at once with List1Index still
        // -1, so Start gets an empty table name.
        List1 = QStringList{ImportFileName};
        Import_Preview();
        break;
    case RosterKind::None: UI().MsgBox(QStringLiteral("ファイルの拡張子を表示させて下さい")); return false;
    }
    if (d.View.FormOpen[7] == 1) L.Label1.clear();
    Visible = true;
    return true;
}

bool RosterImport::Import_ListTables()
{
    List1Enabled = false;
    List1.clear();
    List1Index = -1;
    QString error;
    const std::unique_ptr<RosterSource> src = open(error);
    if (!src) {
        // A file the reader cannot open lists nothing and asks for no choice.
        RosterError_Show(error);
        return false;
    }
    List1 = src->Tables();
    List1Enabled = true;
    List1White = true;
    return true;
}

void RosterImport::List1_Click(int index)
{
    // Out-of-range indices are ignored; a failed preview restores the previous choice, so
    // List1Index keeps matching what Preview shows.
    if (index < 0 || index >= List1.size()) return;
    const int before = List1Index;
    List1Index = index;
    if (!Import_Preview()) List1Index = before;
}

bool RosterImport::Import_Preview()
{
    const QString table = List1Index >= 0 && List1Index < List1.size() ? List1.at(List1Index) : QString();
    QString error;
    // The source is read before the preview lets go of what it shows: a
    // reading the user stopped leaves the window as it was.
    std::unique_ptr<RosterSource> src = Kind == RosterKind::None ? nullptr : open(error);
    QStringList names;
    // Only an Access source is asked for its field names, which become the preview's row 0.
    if (src && !src->Start(table, Kind == RosterKind::Access ? &names : nullptr, error)) src.reset();
    // A stopped reading returns before anything is touched; any other failure still resets the
    // preview below and shows its message.
    if (!src && RosterError_Stopped(error)) return false;
    Enabled = false;
    // The preview restarts as 2×2 with one fixed column; setRows and setCols rebuild the grid,
    // copying the overlapping cells, and new columns get width 700.
    Preview.Resize(2, 2);
    PreviewFixedCols = 1;
    PreviewColWidth.assign(2, 700);
    auto setRows = [&](int rows) {
        StringGrid g;
        g.Resize(rows, Preview.Cols);
        for (int r = 0; r < std::min(rows, Preview.Rows); ++r)
            for (int c = 0; c < Preview.Cols; ++c) g.Set(r, c, Preview.Get(r, c));
        Preview = std::move(g);
    };
    auto setCols = [&](int cols) {
        StringGrid g;
        g.Resize(Preview.Rows, cols);
        for (int r = 0; r < Preview.Rows; ++r)
            for (int c = 0; c < std::min(cols, Preview.Cols); ++c) g.Set(r, c, Preview.Get(r, c));
        Preview = std::move(g);
        PreviewColWidth.resize(size_t(cols), 700);
    };
    SourceRow row;
    if (Kind == RosterKind::Text || Kind == RosterKind::Excel) {
        PreviewColWidth[0] = 350;
        Frame2Visible = true;
        Frame4Visible = true;
        if (!src) RosterError_Show(error);
        int r = 0;
        // Rows go in from preview row 0, with the 1-based source row number in column 0 and the
        // fields from column 1. The loop stops once the grid passes 20 rows, so at most 20 source
        // rows are shown and row 20 stays blank.
        while (src && src->Next(row)) {
            setRows(r + 1);
            if (Preview.Rows > 20) break;
            // Columns only grow, to one more than the widest row seen so far; shorter rows leave
            // their tail cells empty.
            if (Preview.Cols < int(row.size()) + 1) setCols(int(row.size()) + 1);
            Preview.Set(r, 0, QString::number(r + 1));
            for (size_t j = 0; j < row.size(); ++j) Preview.Set(r, int(j) + 1, row[j].value_or(QString()));
            ++r;
        }
    } else if (Kind == RosterKind::Access) {
        Frame2Visible = true;
        Frame4Visible = false;
        if (!src) {
            RosterError_Show(error);
        } else {
            // Field names fill row 0 from column 0 with no number column, and records start at
            // preview row 1.
            setCols(int(names.size()));
            PreviewFixedCols = 0;
            for (int j = 0; j < names.size(); ++j) Preview.Set(0, j, names.at(j));
            int r = 1;
            while (src->Next(row)) {
                setRows(r + 1);
                if (Preview.Rows > 20) break;
                for (size_t j = 0; j < row.size(); ++j) Preview.Set(r, int(j), row[j].value_or(QString()));
                ++r;
            }
        }
    }
    Label3.clear();
    StatusText = Import_AutoAssign(HeadRow);
    Import_Hint();
    Enabled = true;
    return true;
}

QString RosterImport::Import_AutoAssign(int headRow)
{
    // HeadRow 3 reads preview row 2; HeadRow 0, 1 and -1 all read row 0.
    const int h = std::max(headRow - 1, 0);
    for (int i = 1; i <= 6; ++i) TxtIX[size_t(i)].clear();
    QString status;
    bool restored = false;
    // A remembered item is kept only while it still fits: an "n列目" item needs n above 0, and a
    // heading must appear in preview row h. Any kept item skips the heading search below and gives
    // an empty status.
    for (int i = 1; i <= 6; ++i) {
        const QString kept = kmk(d, i);
        if (kept.isEmpty()) continue;
        for (const QString& item : kept.split(QChar(10))) {
            if (item.endsWith(ColItem)) {
                const QString num = item.left(item.size() - ColItem.size());
                const auto v = rt::TryCDbl(num);
                if (!v || *v <= 0) continue;
            } else {
                bool found = false;
                for (int c = 0; c < Preview.Cols && !found; ++c) found = Preview.Get(h, c) == item;
                if (!found) continue;
            }
            appendItem(TxtIX[size_t(i)], item);
            restored = true;
        }
    }
    if (restored) return status;

    status = QStringLiteral("選手名等にｲﾝﾎﾟｰﾄする列をﾄﾞﾗｯｸﾞﾄﾞﾛｯﾌﾟ");
    QString found;
    for (int c = 0; c < Preview.Cols; ++c) {
        const QString text = Preview.Get(h, c);
        const int t = headingTarget(text);
        if (!t) continue;
        // A later column naming the same target replaces the earlier one, and its word is added to
        // the status again; headings "No" and "NO" give "No No ".
        TxtIX[size_t(t)] = text;
        // The guess is stored in KmkStr too, so it is restored on a later preview if the heading
        // is still there.
        kmk(d, t) = text;
        found += QString::fromUtf8(FoundWord[t]);
    }
    if (!found.isEmpty()) status = found + QStringLiteral("は自動設定済み。　");
    return status;
}

void RosterImport::Import_Hint()
{
    if (!TxtIX[2].isEmpty()) {
        DBOKEnabled = true;
        Label3 = QStringLiteral("この設定でOKの場合は「ｲﾝﾎﾟｰﾄ開始」を押下");
    } else {
        DBOKEnabled = false;
        Label3.clear();
    }
}

bool RosterImport::MSFlexGrid1_MouseDown(int button, int col)
{
    // Column 0 (the row numbers, or a table's first field) starts no drag.
    if (button != 1 || col < 1 || col >= Preview.Cols) return false;
    DragCol = Integer(col);
    return true;
}

void RosterImport::TxtIX_DragDrop(int i, const QString& source)
{
    // Only drops from the preview onto targets 1..6 count.
    if (source != ImportPreviewName || i < 1 || i > 6) return;
    // An unset heading row is taken as source row 1, which is preview row 0.
    if (HeadRow == 0) HeadRow = 1;
    const QString head = Preview.Get(std::max(HeadRow - 1, 0), DragCol);
    // With 見出しもｲﾝﾎﾟｰﾄする unchecked and a non-empty heading, the item is the heading text; otherwise
    // it is the column number, so column 3 gives "3列目".
    const QString item = !Check1 && !head.isEmpty() ? head : QString::number(DragCol) + ColItem;
    QString& caption = TxtIX[size_t(i)];
    // No and シード take a single column, so a drop replaces their item; the other targets collect
    // one item per line.
    if (i == 1 || i == 4) caption = item;
    else appendItem(caption, item);
    kmk(d, i) = caption;
    // This enables the button without Import_Hint's 選手名 check; DBOK_Click still refuses an empty
    // 選手名.
    DBOKEnabled = true;
}

void RosterImport::CmdDel_Click(int i)
{
    if (i < 1 || i > 6) return;
    TxtIX[size_t(i)].clear();
    kmk(d, i).clear();
    // Re-checks whether 選手名 still has an item, which decides whether インポート開始 stays enabled.
    Import_Hint();
}
