/*
 * Keeps the word palette's state in FormLState. Each list 1..3 (index 0..2) has a QStringList of
 * words, a parallel vector of selection flags and a current row. FormL_Load rebuilds the state
 * from the document's WordList, and FormL_StoreWords writes it back when the palette unloads.
 * Every editing call keeps Selected[k] the same length as Words[k]. Those that change the
 * selection or the words end with DragButton_Refresh, so the drag button is enabled exactly when a
 * word is selected.
 */
#include "dialogs/WordLists.h"

#include "layout/FontDialog.h"
#include "model/Styles.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

#include <algorithm>

const QString WordPaletteStatus = QStringLiteral("単語を選択し「Drag」を押しながらで表にドロップ");

namespace {

bool validList(int k)
{
    return k >= 1 && k <= 3;
}

// A check box's setting: one character, "1" ticked.
bool ticked(const QString& flag)
{
    // For example, "1" counts as ticked, while "0" and "" do not.
    return rt::Val(flag) != 0;
}

void removeAt(FormLState& s, int k, int row)
{
    QStringList& words = FormL_Words(s, k);
    std::vector<bool>& sel = FormL_Selected(s, k);
    if (row < 0 || row >= words.size()) return;
    words.removeAt(row);
    if (size_t(row) < sel.size()) sel.erase(sel.begin() + row);
    int& cur = s.Current[size_t(k - 1)];
    // Keeps Current on the same word: it moves up one when an earlier row goes and becomes -1 when
    // its own row goes.
    if (cur == row) cur = -1;
    else if (cur > row) --cur;
}

}   // namespace

QStringList& FormL_Words(FormLState& s, int k)
{
    // Clamping maps any k outside 1..3 to list 1 or list 3, so the reference is always valid.
    return s.P.Words[size_t(std::clamp(k, 1, 3) - 1)];
}
std::vector<bool>& FormL_Selected(FormLState& s, int k)
{
    return s.P.Selected[size_t(std::clamp(k, 1, 3) - 1)];
}

void FormL_Append(FormLState& s, int k, const QString& word)
{
    if (!validList(k)) return;
    FormL_Words(s, k).append(word);
    // New words start unselected, which keeps the flags parallel to the words.
    FormL_Selected(s, k).resize(size_t(FormL_Words(s, k).size()), false);
}

void FormL_Load(Document& d, FormLState& s)
{
    // Starts from a fresh state. WordList entries 1..wdcnt are read (index 0 is never used), and
    // entries whose Col is not 1..3 are dropped.
    s = FormLState{};
    for (int n = 1; n <= d.Sv.wdcnt && size_t(n) < d.Sv.WordList.size(); ++n) {
        const WordRec& w = d.Sv.WordList[size_t(n)];
        if (validList(w.Col)) FormL_Append(s, w.Col, w.Txt);
    }
    const Integer font = d.Counts.CatStyle[7];
    // The palette font changes only when CatStyle[7] is a valid font index; otherwise the fresh
    // state's font stays.
    if (List_Has(d.FontTable, d.Counts.FontCount, font)) s.TangoFont = d.FontTable[size_t(font)];
    // Without a current frame the placement stays "内側揃え".
    const bool centred =
        List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) && d.Waku[size_t(d.CurWaku)].Type == QLatin1String("1");
    // Option 1 applies only when a current Waku record exists and its Type is "1".
    s.P.Option = centred ? 1 : 2;
    s.ChkExclusive = ticked(d.Sv.Exclusive);
    s.ChkNoLf = ticked(d.Sv.NoLf);
    s.Status = WordPaletteStatus;
    s.OpenCol = 0;
    s.OpenState = false;
    s.CmdDragEnabled = false;
}

void FormL_StoreWords(Document& d, const FormLState& s)
{
    // Entry 0 is kept as an empty placeholder so that words fill 1..wdcnt; storing stops at the
    // first append List_Append refuses.
    d.Sv.WordList.assign(1, WordRec{});
    d.Sv.wdcnt = 0;
    for (int k = 1; k <= 3; ++k)
        for (const QString& w : s.P.Words[size_t(k - 1)]) {
            WordRec* r = List_Append(d.Sv.WordList, d.Sv.wdcnt);
            if (!r) return;
            r->Col = Integer(k);
            r->Txt = w;
        }
}

void FormL_Unload(Document& d, const FormLState& s)
{
    FormL_StoreWords(d, s);
    // The palette's drag hints go with it: the main window's hint line is left empty.
    ShellHooks::Call(d.Hooks.Hint_Set, QString());
}

void DragButton_Refresh(FormLState& s)
{
    s.CmdDragEnabled = FormL_SelectedCount(s) > 0;
}

WordPalette FormL_Choice(const Document& d, const FormLState& s)
{
    // Returns a copy of the palette with NoLf taken from the document's setting, not from the
    // check box state.
    WordPalette p = s.P;
    p.NoLf = d.Sv.NoLf;
    return p;
}

void FormL_ListClick(FormLState& s, int k, int row)
{
    if (!validList(k) || row < 0 || row >= FormL_Words(s, k).size()) return;
    std::vector<bool>& sel = FormL_Selected(s, k);
    // A click toggles the row's selection, and the row becomes current even when it was just
    // deselected.
    sel[size_t(row)] = !sel[size_t(row)];
    s.Current[size_t(k - 1)] = row;
}

void FormL_CmdAdd(FormLState& s, int k, const QString& text)
{
    if (text.isEmpty()) return;
    FormL_Append(s, k, text);
    DragButton_Refresh(s);
}

int FormL_SelectedCount(const FormLState& s)
{
    int n = 0;
    for (const auto& sel : s.P.Selected) n += int(std::count(sel.begin(), sel.end(), true));
    return n;
}

bool FormL_CmdDel(FormLState& s)
{
    const int n = FormL_SelectedCount(s);
    if (n == 0) return false;
    const QString q =
        QStringLiteral("現在選択中の") + rt::CStr(n) + QStringLiteral("件を削除しますが、よろしいですか？");
    if (UI().MsgBox(q, MsgButtons::YesNoDefaultNo) != MsgResult::Yes) return false;
    for (int k = 1; k <= 3; ++k)
        for (int row = int(FormL_Words(s, k).size()) - 1; row >= 0; --row)
            if (FormL_Selected(s, k)[size_t(row)]) removeAt(s, k, row);
    DragButton_Refresh(s);
    return true;
}

void FormL_CmdSelect(FormLState& s)
{
    for (auto& sel : s.P.Selected) std::fill(sel.begin(), sel.end(), true);
    DragButton_Refresh(s);
}

void FormL_CmdRelease(FormLState& s)
{
    for (auto& sel : s.P.Selected) std::fill(sel.begin(), sel.end(), false);
    DragButton_Refresh(s);
}

void FormL_ChkExclusiveClick(Document& d, FormLState& s, bool on)
{
    s.ChkExclusive = on;
    d.Sv.Exclusive = on ? QStringLiteral("1") : QStringLiteral("0");
}

void FormL_ChkNoLfClick(Document& d, FormLState& s, bool on)
{
    s.ChkNoLf = on;
    d.Sv.NoLf = on ? QStringLiteral("1") : QStringLiteral("0");
}

ListPress FormL_ListMouseDown(FormLState& s, int k, int button, int shift)
{
    if (!validList(k)) return ListPress::None;
    s.PopupCol = k;
    // An empty list offers only the paste menu on button 2. A drag starts only when the current
    // row is selected.
    if (FormL_Words(s, k).isEmpty()) return button == 2 ? ListPress::MenuPasteOnly : ListPress::None;
    if (button == 2) return ListPress::Menu;
    if (button == 1 && shift == 4) {
        const int cur = s.Current[size_t(k - 1)];
        if (cur >= 0 && size_t(cur) < FormL_Selected(s, k).size() && FormL_Selected(s, k)[size_t(cur)])
            return ListPress::Drag;
    }
    return ListPress::None;
}

void FormL_ListMouseUp(FormLState& s, int k)
{
    if (!validList(k)) return;
    s.PopupCol = k;
    // In exclusive mode at most the current row stays selected after a click, and only if it was
    // already selected.
    if (s.ChkExclusive) {
        std::vector<bool>& sel = FormL_Selected(s, k);
        const int cur = s.Current[size_t(k - 1)];
        const bool keep = cur >= 0 && size_t(cur) < sel.size() && sel[size_t(cur)];
        std::fill(sel.begin(), sel.end(), false);
        if (keep) sel[size_t(cur)] = true;
    }
    DragButton_Refresh(s);
}

bool FormL_MoveWord(FormLState& s, int from, int to)
{
    if (!validList(from) || !validList(to) || from == to) return false;
    const int cur = s.Current[size_t(from - 1)];
    if (cur < 0 || cur >= FormL_Words(s, from).size()) return false;
    const QString word = FormL_Words(s, from).at(cur);
    // The word is appended to the end of the target before it is removed from the source. removeAt
    // then moves the source's Current, while the target's Current is not changed.
    FormL_Append(s, to, word);
    removeAt(s, from, cur);
    DragButton_Refresh(s);
    return true;
}

std::optional<QString> FormL_TakeWord(FormLState& s, int from)
{
    if (!validList(from)) return std::nullopt;
    const int cur = s.Current[size_t(from - 1)];
    if (cur < 0 || cur >= FormL_Words(s, from).size()) return std::nullopt;
    const QString word = FormL_Words(s, from).at(cur);
    removeAt(s, from, cur);
    DragButton_Refresh(s);
    return word;
}

void FormL_Sort(FormLState& s, int k, bool ascending)
{
    if (!validList(k)) return;
    QStringList& words = FormL_Words(s, k);
    // Exchange sort by character codes: equal words keep their order.
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            const int c = QString::compare(words[i], words[j], Qt::CaseSensitive);
            if (ascending ? c > 0 : c < 0) words.swapItemsAt(i, j);
        }
    // Rows have moved, so every selection is cleared and Current is reset.
    FormL_Selected(s, k).assign(size_t(words.size()), false);
    s.Current[size_t(k - 1)] = -1;
    DragButton_Refresh(s);
}

void FormL_Paste(FormLState& s, int k, const QString& text)
{
    // Unlike CmdAdd, an empty text is appended here too.
    FormL_Append(s, k, text);
    DragButton_Refresh(s);
}

bool FormL_CmdFont(Document& d, FormLState& s)
{
    FontRec f = s.TangoFont;
    if (!Font_Dialog(f)) return false;
    s.TangoFont = f;
    const Integer n = Font_Intern(d, f);
    // The palette keeps the new font either way, but CatStyle[7] changes only when the interned
    // index is not 0.
    if (n != 0) d.Counts.CatStyle[7] = n;
    return true;
}
