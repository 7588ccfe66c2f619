// インポート開始: validating the assignment and the rows not to import,
// reading the wanted rows of the whole source and appending them to the
// player list, with the list's and the chart's undo steps.
#include "entries/import/RosterImport.h"

#include "entries/list/PlayerList.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <QRegularExpression>

namespace {

const QString ColItem = QStringLiteral("列目");
constexpr int MaxSourceRow = 32767;

// A piece of the rows-not-to-import text: a whole number 0..32767 with
// blanks around it, nullopt otherwise.
std::optional<int> rowNumber(const QString& piece)
{
    const QString t = rt::Trim(piece);
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok || v > MaxSourceRow) return std::nullopt;
    return v;
}

// The elements of the rows-not-to-import text that say something.
QStringList elements(const QString& text)
{
    QStringList out;
    for (const QString& e : text.split(QLatin1Char(',')))
        if (!rt::IsBlank(e)) out << e;
    return out;
}

QStringList lines(const QString& caption)
{
    return caption.isEmpty() ? QStringList{} : caption.split(QChar(10));
}

// The number before "列目" of a column item, when it is a whole number.
std::optional<int> columnNumber(const QString& line)
{
    const auto v = rt::TryCDbl(line.left(line.indexOf(ColItem)));
    if (!v || *v != rt::Int(*v) || *v < -1e9 || *v > 1e9) return std::nullopt;
    return int(*v);
}

void appendValue(QString& cell, const SourceValue& v)
{
    if (!v) return;   // a database null adds nothing
    if (!cell.isEmpty()) cell += QChar(10);
    cell += *v;
}

}   // namespace

int RosterImport::headingRow() const
{
    if ((Kind == RosterKind::Text || Kind == RosterKind::Excel) && HeadRow >= 1) return HeadRow - 1;
    return 0;
}

void RosterImport::SkipRows_Parse(const QString& text)
{
    SkipRows.clear();
    skip_.assign(size_t(MaxSourceRow) + 1, 0);
    if (text.isEmpty()) {
        HeadRow = 1;
        return;
    }
    bool anyNumber = false;
    for (const QString& e : elements(text)) {
        const QStringList pieces = e.split(QLatin1Char('-'));
        const auto first = rowNumber(pieces.first()), last = rowNumber(pieces.last());
        if (!first || !last) continue;
        anyNumber = true;
        for (int v = *first; v <= *last; ++v) {
            SkipRows.push_back(Integer(v));
            skip_[size_t(v)] = 1;
        }
    }
    if (!anyNumber) {
        HeadRow = -1;   // only commas: no heading row
        return;
    }
    if (Kind == RosterKind::Access) {
        HeadRow = 0;
        return;
    }
    HeadRow = 1;
    for (int j = 1; j <= 500; ++j)
        if (!skip_[size_t(j)]) {
            HeadRow = Integer(j);
            break;
        }
}

bool RosterImport::Import_RowWanted(int j) const
{
    if (j == HeadRow) return Check1;
    return j < 0 || size_t(j) >= skip_.size() || !skip_[size_t(j)];
}

std::array<std::vector<int>, 7> RosterImport::Import_ColumnLists() const
{
    std::array<std::vector<int>, 7> cols;
    const int h = headingRow();
    for (int i = 1; i <= 6; ++i)
        for (const QString& line : lines(TxtIX[size_t(i)])) {
            if (line.contains(ColItem)) {
                if (const auto n = columnNumber(line)) cols[size_t(i)].push_back(*n);
                continue;
            }
            for (int c = 1; c < Preview.Cols; ++c)
                if (Preview.Get(h, c) == line) {
                    cols[size_t(i)].push_back(c);
                    break;
                }
        }
    return cols;
}

bool RosterImport::Import_Read(std::vector<ImportRow>& rows, QString& error)
{
    rows.clear();
    const QString table = List1Index >= 0 && List1Index < List1.size() ? List1.at(List1Index) : QString();
    std::unique_ptr<RosterSource> src = open(error);
    if (!src || !src->Start(table, nullptr, error)) {
        if (error.isEmpty()) error = RosterOpenFailedMessage;
        return false;
    }
    const std::array<std::vector<int>, 7> cols = Import_ColumnLists();
    // Text and sheet columns count from 1, a table's fields from 0.
    const int base = Kind == RosterKind::Access ? 0 : 1;
    rows.reserve(std::min(src->RowCountHint(), size_t(ListRowLimit)));
    SourceRow row;
    int j = 0;
    while (src->Next(row)) {
        ++j;
        if (Kind != RosterKind::Access && !Import_RowWanted(j)) continue;
        if (rows.size() >= size_t(ListRowLimit)) {
            error = QStringLiteral("一覧に入る行数（%1行）を超えるため、インポートできません").arg(ListRowLimit);
            return false;
        }
        ImportRow out;
        for (int i = 1; i <= 6; ++i)
            for (int n : cols[size_t(i)]) {
                const int f = n - base;
                if (n < base || f >= int(row.size())) continue;
                appendValue(out[size_t(i)], row[size_t(f)]);
            }
        rows.push_back(std::move(out));
    }
    return true;
}

void RosterImport::Import_Transfer(std::vector<ImportRow>& rows)
{
    Enabled = false;
    L.Redraw = false;
    FlexGrid& g = L.NameGrid;
    int r = g.Rows() - 1;   // the trailing blank row goes; new rows start there
    // Room for the trailing blank row added after the import too, so the
    // grid's texts are not moved again for it.
    g.Cells.Cells.reserve((size_t(r) + rows.size() + 1) * size_t(g.Cols()));
    g.SetRows(r + int(rows.size()));
    // The texts move into the grid; rows is left with empty texts.
    for (ImportRow& row : rows) {
        for (int i = 1; i <= 6; ++i)
            if (g.Cells.Has(r, i)) g.Cells.Cells[size_t(r) * size_t(g.Cols()) + size_t(i)] = std::move(row[size_t(i)]);
        ++r;
    }
    L.Redraw = true;
    L.空白行追加();
    Enabled = true;
}

void RosterImport::DBOK_Click()
{
    auto refuse = [](const QString& text) { UI().MsgBox(text); };
    NoImpFocus = false;
    if (TxtIX[2].isEmpty()) {
        refuse(QStringLiteral(" 選手名の入力がありません"));
        return;
    }
    for (const QString& e : elements(NoImp))
        for (const QString& piece : e.split(QLatin1Char('-'))) {
            const auto v = rowNumber(piece);
            if (!v || *v == 1) {
                refuse(v ? QStringLiteral("1行目は見出しのため、\nｲﾝﾎﾟｰﾄしない行に、指定できません。")
                         : QStringLiteral("ｲﾝﾎﾟｰﾄしない行の指定が正しくありません"));
                NoImpFocus = true;
                return;
            }
        }
    SkipRows_Parse(NoImp);
    const int h = headingRow();
    for (int i = 1; i <= 6; ++i)
        for (const QString& line : lines(TxtIX[size_t(i)])) {
            if (line.contains(ColItem)) {
                const auto n = columnNumber(line);
                if (!n || *n < 0 || *n > Preview.Cols - 1) {
                    refuse(line.left(line.indexOf(ColItem)) + QStringLiteral("列目が存在しません"));
                    return;
                }
                continue;
            }
            bool found = false;
            for (int c = 1; c < Preview.Cols && !found; ++c) found = Preview.Get(h, c) == line;
            if (!found) {
                refuse(line + QStringLiteral("の見出しが存在しません"));
                return;
            }
        }

    // The whole source is read before the list changes.
    std::vector<ImportRow> rows;
    QString error;
    if (!Import_Read(rows, error)) {
        RosterError_Show(error);
        return;
    }
    if (L.DataRows() + int(rows.size()) > ListRowLimit) {
        refuse(QStringLiteral("一覧に入る行数（%1行）を超えるため、インポートできません").arg(ListRowLimit));
        return;
    }
    L.GridSave(QStringLiteral("インポート"));
    Import_Transfer(rows);

    L.ReNumber();
    L.StatusBar_Set(L.NameGrid.Rows() > 2 ? 2 : 1);
    if (TxtIX[1].isEmpty() && List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) {
        // Without a No column the frame's number texts show its entry numbers.
        const WakuRec& w = d.Waku[size_t(d.CurWaku)];
        for (int k = 1; k <= d.Counts.KindCounts[1] && size_t(k) < d.NameItem.size(); ++k) {
            TextItem& t = d.NameItem[size_t(k)];
            if (t.Waku != d.CurWaku || t.Kind != QLatin1String("NI") || t.State == QLatin1String("2")) continue;
            t.State = w.NumbersShown != 0 ? QStringLiteral("0") : QStringLiteral("1");
            t.Text = QString::number(std::max<int>(w.FirstEntry, 1) + t.Row - 1);
        }
    }
    L.NoFlg = L.No有無();
    Undo_Save(d, QStringLiteral("データインポート"));
    Visible = false;
}
