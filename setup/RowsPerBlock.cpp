/*
 * Builds the rows of the FormJ grid from GroupBlockTable, then on OK or on closing checks the
 * typed row counts and writes them back. A row maps to a table cell by page, across and side, and
 * a one-sided row lands on across 1, side 1. Both the checks and the change test read counts
 * through countOf, which drops text that is not a whole number.
 */
#include "setup/RowsPerBlock.h"

#include "model/Entries.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

namespace {

int downOf(const BlockRow& r)
{
    return r.Side.isEmpty() || r.Side == QLatin1String("L") ? 1 : 2;
}
int acrossOf(const BlockRow& r)
{
    return r.Across > 0 ? r.Across : 1;
}

std::optional<int> countOf(const BlockRow& r)
{
    if (!rt::IsNumeric(r.Count)) return std::nullopt;
    const auto v = rt::TryCInt(r.Count);
    if (!v) return std::nullopt;
    return int(*v);
}

bool anyChanged(const Document& d, const std::vector<BlockRow>& rows)
{
    for (const BlockRow& r : rows) {
        const auto c = countOf(r);
        // A row whose count does not parse is not counted as a change here; FormJ_OK refuses such
        // rows.
        if (c && *c != d.GroupBlockTable.Get(r.Page, acrossOf(r), downOf(r))) return true;
    }
    return false;
}

}   // namespace

std::vector<BlockRow> FormJ_Rows(const Document& d, bool twoSided)
{
    std::vector<BlockRow> rows;
    const BlockTableT& t = d.GroupBlockTable;
    for (int p = 1; p <= t.UBound(0); ++p) {
        if (!twoSided) {
            rows.push_back({p, 0, QString(), QString::number(t.Get(p, 1, 1))});
            continue;
        }
        for (int a = 1; a <= d.WorkWaku.BlocksAcross; ++a)
            for (int s = 1; s <= d.WorkWaku.BlocksDown; ++s)
                rows.push_back(
                    {p, a, s == 1 ? QStringLiteral("L") : QStringLiteral("R"), QString::number(t.Get(p, a, s))});
    }
    return rows;
}

bool FormJ_OK(Document& d, const std::vector<BlockRow>& rows)
{
    int total = 0;
    for (const BlockRow& r : rows) {
        // A count that is not a whole number is refused like one below two.
        const auto c = countOf(r);
        if (!c || *c <= 1) {
            UI().MsgBox(QStringLiteral("行数は2以上の数字を入力して下さい"), MsgButtons::OK);
            return false;
        }
        total += *c;
    }
    const int n = d.WorkWaku.EntryCount;
    // For example, 16 entries split as 8 and 8 pass, while 8 and 7 bring up the message with 15
    // and 16.
    if (total != n) {
        UI().MsgBox(QStringLiteral("行数を全て足した合計(%1 )がエントリー数(%2)と一致しません").arg(total).arg(n),
            MsgButtons::OK);
        return false;
    }
    // When no count differs from the table, nothing is rebuilt and the window may close.
    if (!anyChanged(d, rows)) return true;
    // The entry list restarts from one default record, and each block's entries are appended in
    // row order.
    d.GroupEntryList.assign(1, EntryRec{});
    for (const BlockRow& r : rows) {
        const int c = *countOf(r);
        d.GroupBlockTable.Set(Integer(c), r.Page, acrossOf(r), downOf(r));
        std::vector<EntryRec> block;
        Integer base = 0, byes = 0;
        if (Entries_Create(c, block, base, byes, d.WorkWaku)) Entries_Append(d.GroupEntryList, block);
    }
    return true;
}

void FormJ_Unload(Document& d, const std::vector<BlockRow>& rows)
{
    int total = 0;
    for (const BlockRow& r : rows)
        if (const auto c = countOf(r)) total += *c;
    // Counts that do not parse are left out of this sum. On Yes, FormJ_OK checks every row again
    // and may still refuse.
    if (total != d.WorkWaku.EntryCount || !anyChanged(d, rows)) return;
    if (UI().MsgBox(QStringLiteral("データが更新されています、更新しますか?"), MsgButtons::YesNo) == MsgResult::Yes)
        FormJ_OK(d, rows);
}
