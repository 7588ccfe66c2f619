/*
 * FormD_Load reads d.FontDlgMode (a category code 0 to 14) and d.FontDlgKind ("P" for a single
 * name row). From these it builds the layout, the working font, the spacing and the item or name
 * gap in millimetres. The handlers keep FontChanged up to date. FormD_CmdOK checks the fields,
 * asks the frame scope (never for "P") and interns the font. It then applies the font to each
 * chosen frame's texts of the category and stores it in the category's CatStyle slot. FormD_Unload
 * offers to run OK when changes were left unapplied.
 */
#include "dialogs/FontSpacing.h"

#include "model/StaticTables.h"
#include "layout/CategoryFonts.h"
#include "layout/FontDialog.h"
#include "model/Scope.h"
#include "model/Select.h"
#include "model/Styles.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "render/Handles.h"

namespace {

const QString NumberMessage = QStringLiteral("数字を入力してください");
const QString CheckMessage = QStringLiteral("変更する項目をチェックしてください");
const QString ApplyQuestion = QStringLiteral("更新をﾄｰﾅﾒﾝﾄ表に反映しますか？");

const FontRec& fontAt(const Document& d, Integer f)
{
    static const FontRec none;
    // An index outside the table gives an empty FontRec.
    return f >= 0 && size_t(f) < d.FontTable.size() ? d.FontTable[size_t(f)] : none;
}

QString fontLabel(const FontRec& f)
{
    return f.Name + QStringLiteral("\nｻｲｽﾞ:") + rt::CStr(f.Size);
}

QString millimetres(Single twips)
{
    return rt::Format(double(twips) / 56.7, QStringLiteral("##0.0"));
}

int firstTicked(const FormDState& s)
{
    // Check2 places 1 to 4 match the tags NI, NN, NS and NO; 0 means none is ticked.
    for (int j = 1; j <= 4; ++j)
        if (s.Check2[size_t(j)]) return j;
    return 0;
}

bool hasWaku(const Document& d, int w)
{
    return List_Has(d.Waku, d.Counts.WakuCount, w);
}

}   // namespace

const std::array<QString, 5> Check2Captions = {
    QString(), QStringLiteral("No"), QStringLiteral("選手名"), QStringLiteral("所属"), QStringLiteral("その他")};
const std::array<QString, 5> Check2Tags = {
    QString(), QStringLiteral("NI"), QStringLiteral("NN"), QStringLiteral("NS"), QStringLiteral("NO")};

FontDlgCategory FontDlg_Category(int c)
{
    // Each row gives the category name, its text list (0 for none), its CatStyle slot, a text kind
    // and a scope. The rows for codes 2 to 4 are blank.
    static const FontDlgCategory table[15] = {
        {QStringLiteral("結果詳細"), 9, 0, "", ""},
        {QStringLiteral("名前欄"), 1, 1, "", ""},
        {QString(), 0, 2, "", ""},
        {QString(), 0, 3, "", ""},
        {QString(), 0, 4, "", ""},
        {QStringLiteral("得点"), 5, 5, "", ""},
        {QStringLiteral("試合番号"), 3, 6, "TO", ""},
        {QStringLiteral("単語"), 7, 7, "", ""},
        {QStringLiteral("ページ数"), 8, 8, "", "A"},
        {QStringLiteral("優勝者"), 2, 9, "", "W"},
        {QStringLiteral("コメント"), 6, 10, "", ""},
        {QStringLiteral("現在時刻"), 10, 8, "TM", ""},
        {QStringLiteral("試合進行予定"), 3, 6, "TY", ""},
        {QStringLiteral("分割日付"), 10, 8, "BT", ""},
        {QStringLiteral("勝上りチーム名"), 4, 14, "TK", ""},
    };
    // An out-of-range code gives an empty category with list 0, so callers find no texts.
    if (c < 0 || c > 14) return {};
    return table[c];
}

const QStringList& FontDlg_MenuCaptions()
{
    static const QStringList t = {QStringLiteral("結果詳細"), QStringLiteral("名前欄"), QString(), QString(), QString(),
        QStringLiteral("得 点"), QStringLiteral("試合番号"), QStringLiteral("単語"), QStringLiteral("ページ"),
        QStringLiteral("優勝者"), QStringLiteral("コメント"), QStringLiteral("現在時刻"),
        QStringLiteral("試合進行予定"), QStringLiteral("分割日付"), QStringLiteral("勝上りチーム名")};
    return t;
}

QString KindName_OfCode(const QString& code)
{
    const QStringList& codes = KindCode();
    const QStringList& names = KindName();
    // Codes and names pair by position; an unknown code gives an empty name.
    for (qsizetype i = 0; i < codes.size() && i < names.size(); ++i)
        if (codes[i] == code) return names[i];
    return QString();
}

void ItemGap_Enable(FormDState& s, bool on)
{
    s.Text1Enabled = on;
}

Integer CategoryFont_Current(const Document& d, const FormDState& s, int k)
{
    // Name mode uses the first ticked name part. With name texts present, the font comes from
    // those texts with the part's tag; otherwise it is the part's CatStyle slot.
    if (k == 1) {
        const int j = firstTicked(s);
        if (j == 0) return 0;
        if (d.Counts.KindCounts[1] > 0)
            return Texts_FontOfKind(d, d.NameItem, d.Counts.KindCounts[1], Check2Tags[size_t(j)]);
        return d.Counts.CatStyle[size_t(j)];
    }
    const FontDlgCategory c = FontDlg_Category(k);
    // The default font lives in the category's slot (the current time and
    // the split dates share the page numbers' slot, the schedule texts the
    // match numbers').
    Integer f = (k >= 0 && k <= 14) ? d.Counts.CatStyle[size_t(c.Slot)] : 0;
    // List 0 means the category has no text list; the cast only serves TextList.
    const std::vector<TextItem>* list = c.List ? const_cast<Document&>(d).TextList(c.List) : nullptr;
    if (!list) return f;
    const Integer count = d.Counts.KindCounts[size_t(c.List)];
    // With no texts in the list, the slot's default font stands.
    if (count <= 0) return f;
    return Texts_FontOfKind(d, *list, count, c.Kind);
}

Single CategorySpacing_Current(const Document& d, const FormDState& s, Integer& f)
{
    f = CategoryFont_Current(d, s, s.Mode);
    return fontAt(d, f).CharSpacing;
}

void FormD_Load(Document& d, FormDState& s)
{
    const int m = d.FontDlgMode;
    const int n = d.CurWaku;
    s = FormDState{};
    s.Kind = d.FontDlgKind;
    s.Mode = Integer(m);
    s.FontChanged = false;

    s.NameMode = m == 1;
    // Name mode layout: Frame1Top is 120 + 1695 + 50 = 1865 and CmdOKTop is 1865 + 975 + 50 =
    // 2890.
    if (s.NameMode) {
        s.Frame0Height = 1695;
        s.Frame1Height = 975;
        s.CmdFont0Visible = false;
        s.Frame1Top = 120 + s.Frame0Height + 50;
        s.CmdOKTop = s.Frame1Top + s.Frame1Height + 50;
        s.WindowHeight = 4440;
        ItemGap_Enable(s, true);
    } else {
        s.Frame0Height = 0;
        s.Frame1Height = 1600;
        s.Frame1Top = 120;
        s.CmdFont0Visible = true;
        // Without the name panel, CmdOKTop is 120 + 1600 + 50 = 1770.
        s.CmdOKTop = s.Frame1Top + s.Frame1Height + 50;
        s.WindowHeight = 3000;
        // Outside name mode the gap field is only for code 0 (結果詳細).
        ItemGap_Enable(s, m == 0);
    }
    // Spacing choices 0, 10, … 200: 21 items.
    for (int v = 0; v <= 200; v += 10) s.SpacingItems << QString::number(v);
    // All four name parts are ticked; place 0 is unused.
    s.Check2 = {false, true, true, true, true};

    const Single nameGap = hasWaku(d, n) ? d.Waku[size_t(n)].NameGap : 0;
    const QString frameText = QStringLiteral("第") + QString::number(n) + QStringLiteral("枠の");
    Integer f = 0;
    if (s.Kind == QLatin1String("P")) {
        const int r = d.CurElem.Row;
        // The font of a single row comes from the name text NameIndex gives for that frame and
        // row.
        const int k = d.NameIndex.Get(n, r, 2);
        s.Caption = frameText + KindName_OfCode(d.CurElem.Kind) + QStringLiteral("フォント・文字間隔");
        f = List_Has(d.NameItem, d.Counts.KindCounts[1], k) ? d.NameItem[size_t(k)].FontNo : 0;
        s.Cmb文字間 = rt::CStr(fontAt(d, f).CharSpacing);
        s.WorkFont = fontAt(d, f);
        s.Text1 = millimetres(nameGap);
    } else {
        const FontDlgCategory c = FontDlg_Category(m);
        s.Caption = frameText + c.Name + QStringLiteral("フォント・文字間隔");
        s.Cmb文字間Enabled = true;
        // Out-of-range codes get font 0, since the table lookup would otherwise index an empty
        // category.
        f = (m >= 0 && m <= 14) ? d.Counts.CatStyle[size_t(c.Slot)] : 0;
        s.WorkFont = fontAt(d, f);
        // Code 0 shows its item gap and no spacing, 1 the frame's name gap, 14 both, the rest
        // spacing only.
        if (m == 0) {
            s.Text1 = millimetres(fontAt(d, f).ItemGap);
            s.Cmb文字間Enabled = false;
        } else if (m == 1) {
            // CategorySpacing_Current also sets f to the font in use, so Label6 shows that font
            // rather than the slot's.
            s.Cmb文字間 = rt::CStr(CategorySpacing_Current(d, s, f));
            s.Text1 = millimetres(nameGap);
        } else if (m == 14) {
            s.Text1 = millimetres(fontAt(d, f).ItemGap);
            s.Cmb文字間 = rt::CStr(CategorySpacing_Current(d, s, f));
        } else {
            s.Cmb文字間 = rt::CStr(CategorySpacing_Current(d, s, f));
        }
    }
    s.Label6[0] = s.Label6[1] = fontLabel(fontAt(d, f));
}

bool FormD_CmdFont(FormDState& s, int i)
{
    if (!Font_Dialog(s.WorkFont)) return false;
    s.FontChanged = true;
    // Only labels 0 and 1 exist; other indexes change the font without a label.
    if (i == 0 || i == 1) s.Label6[size_t(i)] = fontLabel(s.WorkFont);
    return true;
}

void FormD_CmdAll(FormDState& s)
{
    s.Check2 = {false, true, true, true, true};
}
void FormD_CmdReset(FormDState& s)
{
    s.Check2 = {};
}

void FormD_Check2Click(const Document& d, FormDState& s)
{
    // With nothing ticked the fields keep what they show.
    if (firstTicked(s) == 0) return;
    const Integer f = CategoryFont_Current(d, s, s.Mode);
    s.Cmb文字間 = rt::CStr(fontAt(d, f).CharSpacing);
    s.Label6[1] = fontLabel(fontAt(d, f));
}

void FormD_Cmb文字間Click(FormDState& s)
{
    // Compares the text with the font's spacing as text; only a difference marks a change.
    if (s.Cmb文字間 != rt::CStr(s.WorkFont.CharSpacing)) s.FontChanged = true;
}

void FormD_Text1Click(FormDState& s)
{
    const auto v = rt::TryCDbl(s.Text1);
    // The gap is compared in twips, after converting from millimetres.
    if (v && Single(*v * 56.7) != s.WorkFont.ItemGap) s.FontChanged = true;
}

bool FormD_CmdOK(Document& d, FormDState& s)
{
    s.Focus = 0;
    const bool spacingNumeric = rt::IsNumeric(s.Cmb文字間);
    // The spacing is checked only while its list is enabled (not for code 0).
    if (s.Cmb文字間Enabled && !spacingNumeric) {
        UI().MsgBox(NumberMessage);
        s.Focus = 1;
        return false;
    }
    if (s.NameMode && firstTicked(s) == 0) {
        UI().MsgBox(CheckMessage);
        return false;
    }
    const auto gap = rt::TryCDbl(s.Text1);
    // A numeric gap is required for code 0 and name mode; code 14 shows a gap but neither checks
    // nor stores it.
    if ((s.Mode == 0 || s.NameMode) && !gap) {
        UI().MsgBox(NumberMessage);
        s.Focus = 2;
        return false;
    }

    // "P" changes only the current frame, without asking the scope.
    Integer first = d.CurWaku, last = d.CurWaku;
    if (s.Kind != QLatin1String("P")) {
        Integer answer = ScopeNo;
        Scope_AskWaku(d, answer, first, last, QString());
        if (answer == ScopeCancel) return false;
    }

    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    // The spacing is written only when TryCInt gives a value.
    if (s.Cmb文字間Enabled && spacingNumeric)
        if (const auto v = rt::TryCInt(s.Cmb文字間)) s.WorkFont.CharSpacing = Single(*v);
    // The item gap goes into the font only for code 0; in name mode the gap goes to the frames
    // instead.
    if (s.Text1Enabled && gap && s.Mode == 0) s.WorkFont.ItemGap = Single(*gap * 56.7);

    const Integer idx = Font_Intern(d, s.WorkFont);
    if (idx == 0) {
        // The font table is full: nothing can take the font.
        ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
        return true;
    }
    // The table entry at idx is overwritten with the working font.
    d.FontTable[size_t(idx)] = s.WorkFont;

    const Integer saved = d.CurWaku;
    const FontDlgCategory c = FontDlg_Category(s.Mode);
    for (Integer n = first; n <= last; ++n) {
        if (!hasWaku(d, n)) continue;
        // CurWaku names each frame in turn during the loop and is put back afterwards.
        d.CurWaku = n;
        if (s.NameMode) {
            // gap is present here, since name mode refused a non-number above.
            d.Waku[size_t(n)].NameGap = Single(gap.value_or(0) * 56.7);
            for (int j = 1; j <= 4; ++j) {
                if (!s.Check2[size_t(j)]) continue;
                // Each ticked name part gets the font in its own CatStyle slot, 1 to 4.
                d.Counts.CatStyle[size_t(j)] = idx;
                Font_ApplyToTexts(d, d.NameItem, d.Counts.KindCounts[1], idx, j, s.Kind, QString(), n);
            }
        } else if (std::vector<TextItem>* list = c.List ? d.TextList(c.List) : nullptr) {
            // The category's own scope ("A", "W") is used when it has one, else the dialog's kind.
            Font_ApplyToTexts(d, *list, d.Counts.KindCounts[size_t(c.List)], idx, s.Mode,
                c.Scope.isEmpty() ? s.Kind : c.Scope, c.Kind, n);
            d.Counts.CatStyle[size_t(c.Slot)] = idx;
        }
    }
    d.CurWaku = saved;
    // Cleared so FormD_Unload does not ask again.
    s.FontChanged = false;

    Sel_HideMarks(d);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("フォント・文字間変更"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return true;
}

void FormD_Unload(Document& d, FormDState& s)
{
    if (!s.FontChanged) return;
    // Yes runs OK; whether OK applies or refuses, the flag is cleared below, so the question is
    // asked only once.
    if (UI().MsgBox(ApplyQuestion, MsgButtons::YesNo) == MsgResult::Yes) FormD_CmdOK(d, s);
    s.FontChanged = false;
}
