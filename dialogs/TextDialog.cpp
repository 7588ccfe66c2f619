/*
 * Drives the text insert/update dialog through FormFState without widgets. FormF_Load picks insert
 * or update from EditTarget.ElemNo, which TextDialog_RequestEdit sets for an update and
 * FormF_CmdOK clears afterwards. For an update, Load fills the controls from Canvas.HitText; for
 * an insert, it uses the CatStyle[10] font and the EditTarget point. FormF_CmdOK checks both
 * position boxes, interns the edited font and sets a CatStyle slot, then either appends a CT item
 * or rewrites the element that TextDialog_List finds. It then redraws and records an undo
 * snapshot. The comment file commands load and save the editor text and share FilePath slot 3.
 */
#include "dialogs/TextDialog.h"

#include "shell/ToolWin.h"
#include "bracket/WinnerText.h"
#include "canvas/HitTest.h"
#include "layout/CategoryFonts.h"
#include "layout/FontDialog.h"
#include "layout/TextMeasure.h"
#include "model/Indexes.h"
#include "model/Styles.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "render/Handles.h"

// Load puts one of these into CmdOKCaption, and CmdOK compares the caption with CmdOKInsert to
// choose between inserting and updating, so the caption also serves as the dialog's mode.
const QString CmdOKInsert = QStringLiteral("挿入ＯＫ");
const QString CmdOKUpdate = QStringLiteral("更新ＯＫ");

namespace {

// Twips per millimetre used by every conversion here; for example, 5670 twips is 100 mm.
constexpr double TwipsPerMm = 56.7;
constexpr Integer MatchCardWindow = 17;   // FormH's slot of the tool-window registry

// Every kind comparison goes through this trim, so a padded "CT " matches "CT" and the two-blank
// kind CmdOK writes trims to an empty kind that matches none.
QString kindOf(const QString& k)
{
    return rt::Trim(k);
}

// Falls back to one shared default-constructed record when CurWaku is outside the list, so callers
// can read X, Width or Page without their own bounds check.
const WakuRec& curWaku(const Document& d)
{
    static const WakuRec none;
    return List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) ? d.Waku[size_t(d.CurWaku)] : none;
}

// Checks the index against the vector's size, not Counts.FontCount.
bool hasFont(const Document& d, int p)
{
    return p >= 0 && size_t(p) < d.FontTable.size();
}

// Rounds to the nearest millimetre, for example 1000 twips / 56.7 = 17.64, plus 0.5 gives 18.14,
// and Int gives "18".
QString mmText(Single twips)
{
    return rt::CStr(rt::Int(double(twips) / TwipsPerMm + 0.5));
}

// One position box: a number from 0 to the paper's extent in millimetres.
bool checkPosition(const QString& text, Single paperTwips)
{
    if (!rt::IsNumeric(text)) {
        UI().MsgBox(QStringLiteral("数字を入れて下さい"), MsgButtons::OK);
        return false;
    }
    // The upper bound is the paper extent in millimetres, for example 5670 twips gives 100, and
    // the message shows it rounded; non-numeric text never reaches this line.
    const double v = rt::TryCDbl(text).value_or(0);
    const double limit = double(paperTwips) / TwipsPerMm;
    if (v < 0 || v > limit) {
        UI().MsgBox(
            QStringLiteral("0 以上") + rt::CStr(rt::CInt(limit + 0.5)) + QStringLiteral("より小さい数字を入れて下さい"),
            MsgButtons::OK);
        return false;
    }
    return true;
}

// The position OK stores: the loaded value while the box still shows its
// loaded text, else the typed millimetres in twips.
Single position(const QString& text, const QString& tag, Single loaded)
{
    // Unchanged text returns the stored twips, which avoids a rounding drift: 1000 twips shows as
    // "18", and re-reading it would give 18 × 56.7 = 1020.6.
    if (text == tag) return loaded;
    return Single(rt::TryCDbl(text).value_or(0) * TwipsPerMm);
}

// Text, placement code, size and frame alignment of an element from the dialog.
void Text_FromEditor(Document& d, const FormFState& s, const QString& text, TextItem& item)
{
    // Text_Measure runs before the alignment below because alignment needs the measured W. PosCode
    // 1, 2 and 3 align the item to the left edge, the centre or the right edge of the current Waku
    // record. For example, X 1000, Width 4000 and W 1000 centre the item at 2500. Any other code
    // keeps X as set.
    item.Text = text;
    item.Placement = QString::number(s.SoroeOpt);
    d.CurFontStyle = -1;
    Text_Measure(d, item);
    const WakuRec& f = curWaku(d);
    const QString pos = kindOf(item.PosCode);
    if (pos == QLatin1String("1")) item.X = f.X;
    else if (pos == QLatin1String("2")) item.X = Single((double(f.Width) - double(item.W)) / 2 + double(f.X));
    else if (pos == QLatin1String("3")) item.X = Single(double(f.X) + double(f.Width) - double(item.W));
}

// CmdOK computes the placement once into this struct, then copies it through setComment for CT
// items or field by field for other kinds.
struct Placed {
    Single X = 0, Y = 0;
    QString Dir;
    int WakuPos = 0;
};

// WakuPos 0 is stored as a one-blank PosCode, and 1..3 as that digit, which Text_FromEditor later
// reads back for alignment.
void setComment(TextItem& t, const Placed& p, Integer font)
{
    t.X = p.X;
    t.Y = p.Y;
    t.Dir = p.Dir;
    t.FontNo = font;
    t.PosCode = p.WakuPos == 0 ? QStringLiteral(" ") : QString::number(p.WakuPos);
    t.Relative = QStringLiteral("1");
}

}   // namespace

// Both CT and any unknown kind fall through to the comment word.
QString TextDialog_KindWord(const QString& kind)
{
    const QString k = kindOf(kind);
    if (k == QLatin1String("CW")) return QStringLiteral("場所・時間");
    if (k == QLatin1String("TO")) return QStringLiteral("試合番号");
    if (k == QLatin1String("TY")) return QStringLiteral("試合進行予定");
    if (k == QLatin1String("TM")) return QStringLiteral("現在時刻");
    if (k == QLatin1String("BT")) return QStringLiteral("分割日付");
    if (k == QLatin1String("TV")) return QStringLiteral("優勝者");
    return QStringLiteral("コメント");
}

// The slot indexes Counts.CatStyle, and TO/TY and TM/BT share one slot each. Kinds not listed,
// such as TK, give -1, so OK leaves every category font alone.
int TextDialog_FontSlot(const QString& kind)
{
    const QString k = kindOf(kind);
    if (k == QLatin1String("CT")) return 10;
    if (k == QLatin1String("CW")) return 7;
    if (k == QLatin1String("TO") || k == QLatin1String("TY")) return 6;
    if (k == QLatin1String("TM") || k == QLatin1String("BT")) return 8;
    if (k == QLatin1String("TV")) return 9;
    return -1;
}

// Unknown kinds keep list 0: count is still set from TextCountRef(0), but nullptr is returned, and
// CmdOK needs both a list and a count. TO and TY share list 3, and TM and BT share list 10.
std::vector<TextItem>* TextDialog_List(Document& d, const QString& kind, Integer*& count)
{
    const QString k = kindOf(kind);
    int list = 0;
    if (k == QLatin1String("CT")) list = 6;
    else if (k == QLatin1String("CW")) list = 7;
    else if (k == QLatin1String("TO") || k == QLatin1String("TY")) list = 3;
    else if (k == QLatin1String("TM") || k == QLatin1String("BT")) list = 10;
    else if (k == QLatin1String("TV")) list = 2;
    count = d.TextCountRef(list);
    return list ? d.TextList(list) : nullptr;
}

// Only a BV request needs a winner text under x, y; the listed text kinds are accepted as they
// are.
bool TextDialog_RequestEdit(Document& d, const QString& kind, Single x, Single y)
{
    const QString k = kindOf(kind);
    if (k == QLatin1String("BV")) {
        if (!Texts_HitTest(d, d.TvItem, d.Counts.KindCounts[2], x, y, QString())) return false;
    } else if (!QStringList{"CT", "CW", "TO", "TY", "TM", "BT", "TK"}.contains(k)) {
        return false;
    }
    // An edit needs the element: without its number the dialog would insert.
    if (d.CurElem.ElemNo == 0) return false;
    d.EditTarget = d.CurElem;
    return true;
}

void FormF_Load(Document& d, FormFState& s, RichTextBox& editor)
{
    s.SpacingItems.clear();
    // Builds the shared spacing choices, 0 to 200 in steps of 10, which makes 21 entries.
    for (int v = 0; v <= 200; v += 10) s.SpacingItems << QString::number(v);

    const QString cur = kindOf(d.CurElem.Kind);
    const bool narrow = cur == QLatin1String("CT") || cur == QLatin1String("TM") || cur == QLatin1String("TV")
        || cur == QLatin1String("BT");
    // Placement options 2 and 4 are disabled for CT, TM, TV and BT and enabled for the other
    // kinds.
    s.SoroeEnabled[2] = s.SoroeEnabled[4] = !narrow;

    // The mode depends only on EditTarget, so a RequestEdit must come before Load for an update.
    s.Update = d.EditTarget.ElemNo != 0;
    const WakuRec& frame = curWaku(d);
    if (s.Update) {
        const TextItem& hit = d.Canvas.HitText;
        const QString word = TextDialog_KindWord(cur);
        const QString code = kindOf(hit.Placement);
        // Only a single digit 0..5 replaces SoroeOpt; anything else leaves the state's earlier
        // value, which is 2 in a fresh FormFState.
        if (code.size() == 1 && code.at(0) >= u'0' && code.at(0) <= u'5') s.SoroeOpt = code.at(0).unicode() - u'0';
        s.CmdOKCaption = CmdOKUpdate;
        s.Caption = word + QStringLiteral("更新");
        // The winner placeholder text opens as an empty editor, so it is never edited as if it
        // were real text.
        editor.SetText(cur == QLatin1String("TV") && hit.Text == WinnerPlaceholder ? QString() : hit.Text);
        // A font index past the table is drawn with entry 1: edit that one.
        const Integer shown = hit.FontNo >= 0 && hit.FontNo <= d.Counts.FontCount ? hit.FontNo : Integer(1);
        s.EditFont = hasFont(d, shown) ? d.FontTable[size_t(shown)] : FontRec{};
        FormF_RtxtPreview(d, editor, shown);
        s.Cmb行間 = rt::CStr(s.EditFont.LineSpacing);
        s.Cmb文字間 = rt::CStr(s.EditFont.CharSpacing);
        FormF_Opt縦横Click(s, kindOf(hit.Dir) == QLatin1String("H") ? 1 : 2);
        // A zero EditTarget coordinate takes the current Waku record's origin instead of the hit
        // text's position.
        s.EditX = d.EditTarget.X == 0 ? frame.X : hit.X;
        s.EditY = d.EditTarget.Y == 0 ? frame.Y : hit.Y;
        const QString pos = kindOf(hit.PosCode);
        if (rt::IsNumeric(pos)) {
            const double v = rt::TryCDbl(pos).value_or(-1);
            // Only whole values 0..3 set the position option; for example, "2.5" or "4" leave it
            // unchanged.
            if (v >= 0 && v <= 3 && v == rt::Int(v)) s.Opt位置 = int(v);
        }
        const bool comment = kindOf(d.EditTarget.Kind) == QLatin1String("CT");
        // The position options are enabled only when the edited element is a CT comment.
        s.Opt位置Enabled = {comment, comment, comment, comment};
    } else {
        // An insert starts with placement 0, the comment category font, spacings of "10",
        // horizontal text, and the EditTarget point or the Waku origin.
        s.SoroeOpt = 0;
        s.CmdOKCaption = CmdOKInsert;
        s.Caption = QStringLiteral("コメント挿入");
        editor.SetText(QString());
        const Integer p = d.Counts.CatStyle[10];
        s.EditFont = hasFont(d, p) ? d.FontTable[size_t(p)] : FontRec{};
        FormF_RtxtPreview(d, editor, p);
        s.Cmb行間 = s.Cmb文字間 = QStringLiteral("10");
        FormF_Opt縦横Click(s, 1);
        s.EditX = d.EditTarget.X == 0 ? frame.X : d.EditTarget.X;
        s.EditY = d.EditTarget.Y == 0 ? frame.Y : d.EditTarget.Y;
    }
    // The tags keep the loaded texts, which position() compares against at OK time.
    s.TxtX = s.TxtXTag = mmText(s.EditX);
    s.TxtY = s.TxtYTag = mmText(s.EditY);
}

void FormF_RtxtPreview(Document& d, RichTextBox& editor, Integer p)
{
    if (!hasFont(d, p)) return;
    Font_ToRichText(d.FontTable[size_t(p)], editor);
    // Resets the selection after formatting so the caret is not left at the end of the text.
    editor.SetSelStart(0);
    editor.SetSelLength(0);
}

void FormF_Opt縦横Click(FormFState& s, int index)
{
    // Any index other than 2 means horizontal; the two spacing labels swap order with the
    // direction.
    s.Opt縦横 = index == 2 ? 2 : 1;
    if (s.Opt縦横 == 2) s.Label6 = {QStringLiteral("文字高の"), QStringLiteral("文字幅の")};
    else s.Label6 = {QStringLiteral("文字幅の"), QStringLiteral("文字高の")};
}

bool FormF_CmdFont(FormFState& s, RichTextBox& editor)
{
    // The editor changes only when the font dialog returns true.
    if (!Font_Dialog(s.EditFont)) return false;
    Font_ToRichText(s.EditFont, editor);
    return true;
}

QString TextDialog_StoredText(const QString& editorText)
{
    // For example, "a\r\nb\r\n" becomes "a\nb"; only one trailing line feed is removed.
    QString t = editorText;
    t.remove(QChar(u'\r'));
    if (t.endsWith(QChar(u'\n'))) t.chop(1);
    return t;
}

bool FormF_CmdOK(Document& d, FormFState& s, RichTextBox& editor)
{
    // Focus is reset first, so after a refused box it names only the box that failed; nothing in
    // the document changes before both checks pass.
    s.Focus = 0;
    if (!checkPosition(s.TxtX, d.PageSetup.PaperWidth)) {
        s.Focus = 1;
        return false;
    }
    if (!checkPosition(s.TxtY, d.PageSetup.PaperHeight)) {
        s.Focus = 2;
        return false;
    }
    // The form stays disabled until the end of OK. The current Waku record and its metrics entry
    // are copied into the backups before anything changes.
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    if (List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) {
        d.WakuBackup = d.Waku[size_t(d.CurWaku)];
        if (size_t(d.CurWaku) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(d.CurWaku)];
    }

    // Spacing text that cannot be parsed keeps the value already in EditFont. The spacing values
    // are set before Font_Intern, so they are part of the interned font.
    if (auto v = rt::TryCDbl(s.Cmb行間)) s.EditFont.LineSpacing = Single(*v);
    if (auto v = rt::TryCDbl(s.Cmb文字間)) s.EditFont.CharSpacing = Single(*v);
    s.EditFontNo = Font_Intern(d, s.EditFont);

    // An insert always sets the comment slot 10; an update picks the slot from HitText's kind, not
    // EditTarget's.
    const int slot = d.EditTarget.ElemNo == 0 ? 10 : TextDialog_FontSlot(d.Canvas.HitText.Kind);
    if (slot >= 0) d.Counts.CatStyle[size_t(slot)] = s.EditFontNo;

    const QString target = kindOf(d.EditTarget.Kind);
    Placed p;
    // Only a CT target carries a Waku position code; other kinds keep WakuPos 0.
    if (target == QLatin1String("CT") && s.Opt位置 >= 1 && s.Opt位置 <= 3) p.WakuPos = s.Opt位置;
    p.X = position(s.TxtX, s.TxtXTag, s.EditX);
    p.Y = position(s.TxtY, s.TxtYTag, s.EditY);
    p.Dir = s.Opt縦横 == 1 ? QStringLiteral("H") : QStringLiteral("V");
    // The editor is rewritten with the text as it will be stored.
    const QString text = TextDialog_StoredText(editor.Text());
    editor.SetText(text);

    const bool insert = s.CmdOKCaption == CmdOKInsert;
    if (insert) {
        Integer& n = d.Counts.KindCounts[6];
        // List_Append grows CtItem and its count, so the new item's No equals the new count.
        // Text_FromEditor runs last, so PosCode 1..3 then replaces the X set by setComment.
        if (TextItem* t = List_Append(d.CtItem, n)) {
            t->No = n;
            t->State = QStringLiteral("0");
            t->Kind = QStringLiteral("CT");
            t->Page = curWaku(d).Page;
            setComment(*t, p, s.EditFontNo);
            Text_FromEditor(d, s, text, *t);
        }
    } else {
        Integer* count = nullptr;
        std::vector<TextItem>* list = TextDialog_List(d, target, count);
        const int e = d.EditTarget.ElemNo;
        // An element index outside its list changes no item, but the tail below still clears
        // EditTarget, redraws and saves undo.
        if (list && count && List_Has(*list, *count, e)) {
            TextItem& t = (*list)[size_t(e)];
            if (target == QLatin1String("CT")) {
                setComment(t, p, s.EditFontNo);
            } else {
                t.X = p.X;
                t.Y = p.Y;
                t.Dir = p.Dir;
                t.FontNo = s.EditFontNo;
            }
            Text_FromEditor(d, s, text, t);
            // A new winner font is applied to every winner text in the current Waku record under
            // slot 9.
            if (target == QLatin1String("TV"))
                Font_ApplyToTexts(
                    d, d.TvItem, d.Counts.KindCounts[2], s.EditFontNo, 9, QStringLiteral("W"), QString(), d.CurWaku);
        }
    }

    // Clearing the target makes the next Load an insert; the two-blank kind trims to an empty
    // string.
    d.EditTarget.ElemNo = 0;
    d.EditTarget.Kind = QStringLiteral("  ");
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, insert ? QStringLiteral("コメント追加") : QStringLiteral("コメント更新"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    Sel_HideMarks(d);
    return true;
}

void FormF_Unload(Document& d, const ToolWinSet& w)
{
    // Only a match-number edit reaches the refresh, and only while slot 17 of the tool-window
    // registry is open.
    if (kindOf(d.CurElem.Kind) != QLatin1String("TO") || d.View.FormOpen[MatchCardWindow] == 0) return;
    ToolWin_CloseForRefresh(d, w, MatchCardWindow);
    ToolWin_Reopen(d, w, MatchCardWindow);
}

// Returns "" when CurWaku is outside the list or when HitLine.Row is 0 or less.
QString コメントへ送る_Text(const Document& d)
{
    QString out;
    const int row = d.Canvas.HitLine.Row;
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) || row <= 0) return out;
    for (int c : {ColNI, ColNN, ColNS, ColNO}) {
        // NameIndex maps (Waku, row, column) to a NameItem index, and indexes outside the list are
        // skipped. For example, "12" and "Name" give "12 Name ", with the trailing blank that
        // AppendText trims.
        const int i = d.NameIndex.Get(d.CurWaku, row, c);
        if (!List_Has(d.NameItem, d.Counts.KindCounts[1], i)) continue;
        const QString& t = d.NameItem[size_t(i)].Text;
        if (!t.isEmpty()) out += t + u' ';
    }
    return out;
}

void FormF_AppendText(Document& d, RichTextBox& editor, const QString& text)
{
    // For example, an editor holding "A" and the text "B  " becomes "A\nB", and the whole editor
    // is then shown in the comment category font.
    const QString add = rt::RTrim(text);
    const QString now = editor.Text();
    editor.SetText(now.isEmpty() ? add : now + u'\n' + add);
    FormF_RtxtPreview(d, editor, d.Counts.CatStyle[10]);
}

bool FormF_コメントを開く(Document& d, RichTextBox& editor)
{
    FileDialogRequest req;
    req.Title = QStringLiteral("コメントを開く");
    req.Filter = QStringLiteral("テキスト|*.rtf;*.txt");
    req.InitialPath = d.Sv.FilePath[3];
    const std::optional<QString> name = UI().OpenFile(req);
    // A cancelled dialog and an empty name both return false and leave FilePath[3] unchanged.
    if (!name || name->isEmpty()) return false;
    QString error;
    if (!editor.LoadFile(*name, &error)) {
        UI().MsgBox(QStringLiteral("コメントのファイルを読めませんでした。\n") + *name
                + (error.isEmpty() ? QString() : QStringLiteral("\n") + error),
            MsgButtons::OK);
        return false;
    }
    // Only a file that was read is remembered.
    d.Sv.FilePath[3] = *name;
    return true;
}

QString CommentFile_SaveName(const QString& chosen, bool* rtf)
{
    QString name = chosen;
    // ".txt" is added only when the name has no dot anywhere, folder parts included. The ".rtf"
    // check is case-sensitive, so "memo" becomes "memo.txt" as plain text and "memo.RTF" is saved
    // as plain text.
    if (!name.contains(u'.')) name += QStringLiteral(".txt");
    if (rtf) *rtf = name.right(4) == QLatin1String(".rtf");
    return name;
}

bool FormF_コメントを保存(Document& d, RichTextBox& editor)
{
    FileDialogRequest req;
    req.Title = QStringLiteral("コメントを保存");
    req.InitialPath = d.Sv.FilePath[3];
    const std::optional<QString> chosen = UI().SaveFile(req);
    if (!chosen || chosen->isEmpty()) return false;
    bool rtf = false;
    const QString name = CommentFile_SaveName(*chosen, &rtf);
    QString error;
    if (!editor.SaveFile(name, rtf, &error)) {
        UI().MsgBox(QStringLiteral("コメントを保存できませんでした。\n") + name
                + (error.isEmpty() ? QString() : QStringLiteral("\n") + error),
            MsgButtons::OK);
        return false;
    }
    // The remembered path is the name as finally saved, with any added ".txt", and it is stored
    // only after a successful write.
    d.Sv.FilePath[3] = name;
    return true;
}
