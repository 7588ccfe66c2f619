// The list grid's headings: choosing columns by left clicks, the heading
// menu 見出し, the column sorts 昇順ソート/降順ソート and the column tools
// No振直し, 特定文字削除, 文字の置換え and 削 除 on the chosen columns.
#include "entries/list/PlayerList.h"

#include "entries/list/ColumnSort.h"
#include "platform/Prompts.h"

#include <algorithm>

namespace {

const QString LF = QStringLiteral("\n");

// The answer of 文字の置換え split into rep1 and rep2: at half-width commas
// when that gives two parts, else at full-width ones; nothing is trimmed.
bool splitReplace(const QString& answer, QString& rep1, QString& rep2)
{
    // The half-width comma is tried first: "a,b" gives rep1 "a" and rep2 "b", while "a,b,c" gives
    // three parts and falls through to the full-width comma. ",x" is accepted with an empty rep1.
    for (const QChar sep : {QChar(u','), QChar(u'，')}) {
        const QStringList parts = answer.split(sep);
        if (parts.size() == 2) {
            rep1 = parts[0];
            rep2 = parts[1];
            return true;
        }
    }
    return false;
}

}   // namespace

// Only a release on the heading row acts. The column is read back from NameGrid.Col after
// SetCurrentCell, so it is the cell SetCurrentCell settled on, and it must lie within RosterCols.
GridRelease PlayerList::NameGrid_MouseUp(int button, int shift, int row, int col)
{
    Q_UNUSED(shift);
    SetCurrentCell(row, col);
    if (NameGrid.Row != 0) return GridRelease::Nothing;
    col = NameGrid.Col;
    if (col < 0 || col >= RosterCols) return GridRelease::Nothing;
    // A left click toggles the column's choice. A chosen column turns plain and leaves the keys;
    // any other column turns chosen and becomes the last key.
    if (button == MouseLeft) {
        if (HeadingColor[size_t(col)] == HeadingChosen) {
            HeadingColor[size_t(col)] = HeadingPlain;
            SortKeys_Remove(Integer(col));
        } else {
            HeadingColor[size_t(col)] = HeadingChosen;
            ++SortKeyCount;
            // SortKeys is 1-based and slot 0 is unused, so its size is the count plus one. The
            // first choice gives count 1, size 2, and SortKeys[1] = col.
            SortKeys.resize(size_t(SortKeyCount) + 1);
            SortKeys[size_t(SortKeyCount)] = Integer(col);
        }
        return GridRelease::Nothing;
    }
    // Any other button prepares the heading menu. The column items need more than two rows and a
    // chosen column; No振直し needs more than two rows and the No column.
    const bool rows = NameGrid.Rows() > 2;
    const bool chosen = rows && HeadingColor[size_t(col)] == HeadingChosen;
    HeadingMenu = HeadingMenuState{};
    HeadingMenu.昇順ソート = HeadingMenu.降順ソート = HeadingMenu.特定文字削除 = HeadingMenu.文字の置換え =
        HeadingMenu.削除 = chosen;
    HeadingMenu.No振直し = rows && col == RcNo;
    return GridRelease::HeadingMenu;
}

// The keys are rebuilt in order without any copy of col, with a placeholder kept in slot 0, and
// the count is then taken from the new size.
void PlayerList::SortKeys_Remove(Integer col)
{
    std::vector<Integer> kept{0};
    for (int j = 1; j <= SortKeyCount && j < int(SortKeys.size()); ++j)
        if (SortKeys[size_t(j)] != col) kept.push_back(SortKeys[size_t(j)]);
    SortKeys = std::move(kept);
    SortKeyCount = Integer(SortKeys.size() - 1);
}

void PlayerList::SortKeys_Clear()
{
    // Column 0's heading color is left as it is.
    for (int c = 1; c < RosterCols; ++c) HeadingColor[size_t(c)] = HeadingPlain;
    SortKeyCount = 0;
    SortKeys.assign(1, 0);
}

QString PlayerList::SortKeys_Caption() const
{
    if (SortKeyCount <= 0) return QString();
    QStringList names;
    // For headings 氏名 and 所属 chosen in that order, the caption is "（氏名・所属）". It is empty when
    // nothing is chosen.
    for (int j = 1; j <= SortKeyCount && j < int(SortKeys.size()); ++j) names << NameGrid.Text(0, SortKeys[size_t(j)]);
    return QStringLiteral("（") + names.join(QStringLiteral("・")) + QStringLiteral("）");
}

void PlayerList::Grid_SortByKeys(int setting)
{
    if (SortKeyCount <= 0) return;
    Redraw = false;
    // The trailing blank row takes no part in the order.
    NameGrid.SetRows(std::max(NameGrid.FixedRows, NameGrid.Rows() - 1));
    std::vector<int> keys;
    for (int j = 1; j <= SortKeyCount && j < int(SortKeys.size()); ++j) keys.push_back(SortKeys[size_t(j)]);
    // Setting 2 sorts descending; any other setting sorts ascending.
    Grid_SortRows(NameGrid, NameGrid.FixedRows, NameGrid.Rows() - 1, keys, setting == 2);
    空白行追加();
    Redraw = true;
    // The choices are cleared after every sort, so the next sort starts with no column chosen.
    SortKeys_Clear();
}

void PlayerList::昇順ソート_Click()
{
    columnSort(1);
}
void PlayerList::降順ソート_Click()
{
    columnSort(2);
}

void PlayerList::columnSort(int setting)
{
    // CellSave runs first, so an edit still in progress reaches the grid before the prompt and
    // before GridSave.
    CellSave();
    const QString text = SortKeys_Caption()
        + (setting == 1 ? QStringLiteral("の列が昇順になるようにソートします")
                        : QStringLiteral("の列が降順になるようにソートします"));
    // A cancel returns before GridSave, so nothing is recorded under the command's name.
    if (UI().MsgBox(text, MsgButtons::OKCancel) != MsgResult::OK) return;
    Enabled = false;
    GridSave(setting == 1 ? QStringLiteral("昇順ソート") : QStringLiteral("降順ソート"));
    Grid_SortByKeys(setting);
    Enabled = true;
}

// ---- column tools ----

void PlayerList::No振直し_Click()
{
    CellSave();
    GridSave(QStringLiteral("No振直し"));
    ID_Renum();
    StatusBar_Set(0);
}

void PlayerList::特定文字削除_Click()
{
    CellSave();
    const QString prompt = SortKeys_Caption() + QStringLiteral("の不要な文字を一括で削除します") + LF
        + QStringLiteral("削除したい文字を入力して下さい");
    const auto answer = UI().InputBox(prompt, QStringLiteral("指定文字の削除"));
    // A cancelled box (nullopt) or an empty answer changes nothing.
    if (!answer || answer->isEmpty()) return;
    GridSave(QStringLiteral("不要文字削除"));
    Redraw = false;
    // Rows from 1 on, the trailing blank row included, lose every occurrence of the answer in each
    // chosen column.
    for (int r = 1; r < NameGrid.Rows(); ++r)
        for (int j = 1; j <= SortKeyCount && j < int(SortKeys.size()); ++j) {
            const int c = SortKeys[size_t(j)];
            QString t = NameGrid.Text(r, c);
            NameGrid.SetText(r, c, t.replace(*answer, QString()));
        }
    Redraw = true;
}

void PlayerList::文字の置換え_Click()
{
    CellSave();
    const QString prompt = SortKeys_Caption() + QStringLiteral("の指定文字を全て置き換えます") + LF + LF
        + QStringLiteral("rep1，rep2 の形式で入力して下さい") + LF + LF + QStringLiteral("rep1：置換えたい文字") + LF
        + QStringLiteral("rep2：置換え後の文字") + QStringLiteral("文字の置換え") + LF + LF
        + QStringLiteral("△, と入力した場合は、空白文字を削除します");
    const auto answer = UI().InputBox(prompt);
    if (!answer || answer->isEmpty()) return;
    QString rep1, rep2;
    // An answer that splits into two parts at neither comma is refused before GridSave.
    if (!splitReplace(*answer, rep1, rep2)) {
        UI().MsgBox(QStringLiteral("入力形式が違うようです"), MsgButtons::OK);
        return;
    }
    GridSave(QStringLiteral("文字の置換え"));
    Redraw = false;
    for (int r = 1; r < NameGrid.Rows(); ++r)
        for (int j = 1; j <= SortKeyCount && j < int(SortKeys.size()); ++j) {
            const int c = SortKeys[size_t(j)];
            QString t = NameGrid.Text(r, c);
            // rep1 "△" removes full-width and half-width spaces and ignores rep2. An empty rep1
            // sets every cell to rep2 (",0" makes each cell "0"); any other rep1 replaces each
            // occurrence with rep2.
            if (rep1 == QStringLiteral("△")) t.remove(QChar(u'　')).remove(QChar(u' '));
            else if (rep1.isEmpty()) t = rep2;
            else t.replace(rep1, rep2);
            NameGrid.SetText(r, c, t);
        }
    Redraw = true;
}

void PlayerList::列削除_Click()
{
    CellSave();
    // Only Yes goes on. The chosen columns are emptied in every row, but unlike a sort the choices
    // stay.
    if (UI().MsgBox(
            SortKeys_Caption() + QStringLiteral("の列データを全て削除しますが、よろしいですか？"), MsgButtons::YesNo)
        != MsgResult::Yes)
        return;
    Enabled = false;
    GridSave(QStringLiteral("削除"));
    for (int r = 1; r < NameGrid.Rows(); ++r)
        for (int j = 1; j <= SortKeyCount && j < int(SortKeys.size()); ++j)
            NameGrid.SetText(r, SortKeys[size_t(j)], QString());
    Enabled = true;
}
