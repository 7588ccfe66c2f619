/*
 * Edits the four texts of one name row of the current frame (number, name, affiliation, other) and
 * writes them back into the document. NameRow_Load reads the row's live texts into Text and keeps
 * a copy in ResetText for cancelling. The window passes key presses and text changes in, and a
 * plain Enter moves the focus on. NameRow_Save stores the texts, lays the frame out again, redraws
 * and records an undo step. step stores the current row, then moves one row on or back, finds that
 * row's name box and reloads.
 */
#include "entries/dialogs/NameEditor.h"

#include "layout/Relayout.h"
#include "model/Indexes.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "platform/Codec932.h"
#include "platform/Prompts.h"
#include "render/Handles.h"

#include <algorithm>

namespace {

// An empty text still takes one line, so a box never gets zero height; "a\nb" counts 2.
int lineCount(const QString& t)
{
    return t.isEmpty() ? 1 : int(t.count(QLatin1Char('\n'))) + 1;
}

bool hasFrame(const Document& d, int f)
{
    return List_Has(d.Waku, d.Counts.WakuCount, f);
}

}   // namespace

TextItem* NameEditor::RowText(int i) const
{
    // NameIndex maps frame, row and column to an index into NameItem; an index outside the list or
    // an item in state "2" gives null.
    const int n = d.NameIndex.Get(d.CurWaku, CurRow, i);
    if (!List_Has(d.NameItem, d.Counts.KindCounts[1], n)) return nullptr;
    TextItem& t = d.NameItem[size_t(n)];
    return t.State == QLatin1String("2") ? nullptr : &t;
}

void NameEditor::Form_Load()
{
    // The editor opens on the row and name box of the last hit on the page.
    CurRow = d.Canvas.HitLine.Row;
    CurBox = Integer(d.Canvas.HitLine.No);
    NameRow_Load(CurRow);
    // KakkoOpt 0 means the affiliation gets its parentheses added on store (Kakko_Add), so the
    // hint says so.
    const bool kakko = hasFrame(d, d.CurWaku) && d.Waku[size_t(d.CurWaku)].KakkoOpt == 0;
    Label2 = (kakko ? QStringLiteral("所属名は自動的に括弧がつきます") : QStringLiteral("所属名に括弧はつきません"))
        + QStringLiteral("\r\n改行は Ctrl + Enter");
    if (d.Sv.Navi == 1) ShellHooks::Call(d.Hooks.Hint_Set, QStringLiteral("次の項目への移動は「Enter」キー押下"));
}

void NameEditor::Form_Unload()
{
    ShellHooks::Call(d.Hooks.Hint_Set, QString());
}

void NameEditor::NameRow_Load(Integer row)
{
    CurRow = row;
    std::array<int, 5> lines{};
    for (int i = 1; i <= 4; ++i) {
        // A column without a live text shows an empty box.
        const TextItem* t = RowText(i);
        QString text = t ? t->Text : QString();
        // The affiliation is edited without its parentheses; NameRow_Store puts them back with
        // Kakko_Add.
        if (i == 3) text = Kakko_Strip(text);
        text = Str_StripTrailingCtrl(text);
        lines[size_t(i)] = lineCount(text);
        Text[size_t(i)] = text;
    }
    layout(lines);
    // ResetText is what CmdCancel restores, and cancel stays disabled until a box changes.
    ResetText = Text;
    CmdCancelEnabled = false;
}

void NameEditor::layout(const std::array<int, 5>& lines)
{
    // Twips, from the window's top. With every box one line: tops 140, 500, 860, 1220; y becomes
    // 1580, Label2Top 1710, ButtonTop 2125, WindowHeight 3115.
    int y = 140;
    for (int i = 1; i <= 4; ++i) {
        BoxTop[size_t(i)] = y;
        BoxHeight[size_t(i)] = lines[size_t(i)] * LineHeight;
        LabelTop[size_t(i)] = y + 60;
        y += BoxHeight[size_t(i)] + 10;
    }
    y += 130;
    Label2Top = y;
    y += Label2Height + 40;
    ButtonTop = y;
    WindowHeight = y + ButtonHeight + 640;
}

void NameEditor::NameRow_Layout()
{
    std::array<int, 5> lines{};
    for (int i = 1; i <= 4; ++i) lines[size_t(i)] = lineCount(Text[size_t(i)]);
    layout(lines);
}

void NameEditor::NameRow_Reset()
{
    Text = ResetText;
    CmdCancelEnabled = false;
    KeyMode = 0;
}

void NameEditor::Text1_KeyDown(int index, int key, int shift)
{
    Q_UNUSED(index);
    // Only Enter with no modifier sets mode 13; Ctrl+Enter (shift 2) leaves 0, so its line break
    // stays in the text.
    KeyMode = key == 13 && shift == 0 ? 13 : 0;
}

int NameEditor::Text1_Change(int index, const QString& text)
{
    if (index < 1 || index > 4) return 0;
    Text[size_t(index)] = text;
    CmdCancelEnabled = true;
    // Without a plain Enter the change is only kept, and the focus stays.
    if (KeyMode != 13) return 0;
    QString t = text;
    // The Enter added a line break: CRLF becomes LF and one trailing LF is dropped. The boxes are
    // then laid out again and the focus moves to the next box, 5 after box 4.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    Text[size_t(index)] = t;
    NameRow_Layout();
    return index + 1;
}

void NameEditor::NameRow_Save()
{
    // The main form and this editor are disabled until the store, the redraw and the undo record
    // have all run. The store comes first so that both the redraw and the undo snapshot include
    // the new texts.
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    Enabled = false;
    NameRow_Store();
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("名前・所属更新"));
    Enabled = true;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
}

void NameEditor::NameRow_Store()
{
    for (int i = 1; i <= 4; ++i) {
        // A column without a live text is not stored.
        TextItem* t = RowText(i);
        if (!t) continue;
        QString text = Text[size_t(i)];
        if (i == 3) text = Kakko_Add(d, text);
        // Stored texts keep LF line breaks only.
        text.remove(QLatin1Char('\r'));
        t->Text = Str_StripTrailingCtrl(text);
    }
    // A deleted box is never shown again by a store.
    if (List_Has(d.OnItem, d.Counts.LineCounts[3], CurBox)) {
        LineItem& box = d.OnItem[size_t(CurBox)];
        // The name box is set to "1" only when the frame's NameBoxHidden is "1" and the name text
        // is not empty; otherwise it is set to "0".
        if (box.State != QLatin1String("2") && hasFrame(d, d.CurWaku))
            box.State = d.Waku[size_t(d.CurWaku)].NameBoxHidden == QLatin1String("1") && !Text[2].isEmpty()
                ? QStringLiteral("1")
                : QStringLiteral("0");
    }
    Waku_RelayoutInPlace(d, d.CurWaku);
}

void NameEditor::CmdNext_Click()
{
    step(1);
}
void NameEditor::CmdBack_Click()
{
    step(-1);
}

void NameEditor::step(int delta)
{
    KeyMode = 0;
    // The shown row is saved before moving, so edits are never lost by a step.
    NameRow_Save();
    const int count = hasFrame(d, d.CurWaku) ? d.Waku[size_t(d.CurWaku)].EntryCount : 0;
    // Forward stops at the frame's entry count (at least 1) and back stops at 1; for example, with
    // 8 entries on row 8, "→次" stays on row 8 and saves again.
    CurRow = Integer(delta > 0 ? std::min(CurRow + 1, std::max(count, 1)) : std::max(CurRow - 1, 1));
    // The outline goes over the row's live name box: the last in list order
    // for "→次 ", the first for "←前"; a row without one gets none.
    CurBox = 0;
    for (int i = 1; List_Has(d.OnItem, d.Counts.LineCounts[3], i); ++i) {
        const LineItem& b = d.OnItem[size_t(i)];
        if (b.Waku != d.CurWaku || b.Row != CurRow || b.State == QLatin1String("2")) continue;
        CurBox = Integer(i);
        // Going forward the loop runs on and keeps the last match; going back it stops at the
        // first.
        if (delta < 0) break;
    }
    if (CurBox != 0) {
        const LineItem& b = d.OnItem[size_t(CurBox)];
        // The outline shape is kept in View.Unt[0], which is created here if the list is empty.
        if (d.View.Unt.empty()) d.View.Unt.resize(1);
        Shape_SetRect(b.X, b.Y, b.dX, b.dY, d.View.Unt[0]);
    }
    NameRow_Load(CurRow);
}

void NameEditor::Text_ShowCharCodes(const QString& text)
{
    for (const QChar c : text) {
        const QByteArray b = cp932::Encode(QString(c));
        int code = 0;
        // The code page 932 bytes are joined high byte first, so the two bytes 0x82 0xA0 show as
        // 33440; a one-byte character shows its byte value.
        for (const char byte : b) code = code * 256 + uint8_t(byte);
        UI().MsgBox(QString::number(code), MsgButtons::OK);
    }
}
