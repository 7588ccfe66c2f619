// Reading the tournament file and undo snapshot streams.
#include "model/tmt/Tmt.h"
#include "model/tmt/TmtInternal.h"

#include "model/Entries.h"
#include "model/Kinds.h"
#include "model/Utils.h"
#include "model/tmt/RecordIO.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstdint>

using namespace tmt;

namespace {

// The text lists in the order the stream holds them.
constexpr int TextListOrder[10] = {1, 2, 3, 4, 8, 5, 6, 7, 9, 10};

// The longest printer name a page header of a tournament file holds.
constexpr qsizetype MaxPrinterNameBytes = 1024;

// Largest picture file the reader loads.
constexpr qint64 MaxPictureBytes = qint64(64) << 20;

void Counts_FromLegacy(DocCountsRec& c, const LegacyCounts& l)
{
    c.Zoom = l[1];
    c.WakuCount = l[2];
    c.EntryCount = l[3];
    c.KekkaCount = l[4];
    for (int i = 0; i <= 10; ++i) {
        c.KindCounts[size_t(i)] = l[size_t(5 + i)];
        c.LineCounts[size_t(i)] = l[size_t(16 + i)];
        c.CatStyle[size_t(i)] = l[size_t(27 + i)];
    }
    Integer* twelve[12] = {&c.PictureCount, &c.PicSlotCount, &c.FontCount, &c.LineStyleCount, &c.BoxStyleCount,
        &c.PageCount, &c.PagePrv, &c.YohakuPrv, &c.FormatMark, &c.Rec28KCount, &c.TextPoolCount, &c.MemberCount};
    for (int i = 0; i < 12; ++i) *twelve[i] = l[size_t(38 + i)];
    c.ScheduleCount = l[51];
}

template <class T> bool readList(Reader& in, std::vector<T>& list, int count, int minSize, const char* what)
{
    if (!in.CheckCount(count, minSize, what)) return false;
    // Each record is made and read in one pass over its memory.
    list.clear();
    list.reserve(size_t(count) + 1);
    list.emplace_back();
    for (int i = 1; i <= count && in.Ok(); ++i) Get(in, list.emplace_back());
    list.resize(size_t(count) + 1);
    return in.Ok();
}

// A text or line list left for later (ReadListsInto): its place noted and
// its records checked whole. One that is not whole is read at once, so that
// the read fails where and as it always did.
template <class T>
void noteList(
    Reader& in, std::vector<T>& list, int count, int minSize, const char* what, qsizetype& place, int head, int tail)
{
    if (!in.CheckCount(count, minSize, what)) return;
    place = in.Pos();
    if (!in.SkipRecords(count, head, tail)) readList(in, list, count, minSize, what);
}

// Reads count records at `at` over the records list holds (ReadListsInto).
template <class T> void readOver(const QByteArray& bytes, qsizetype at, int count, std::vector<T>& list)
{
    list.resize(size_t(std::max(count, 0)) + 1);
    list[0] = T{};
    Reader in(bytes, at);
    for (int i = 1; i <= count; ++i) Get(in, list[size_t(i)]);
}

// A frame whose entry count or rounds lie beyond what the program can make
// (2048 entries, 20 rounds a side): the tables sized from them after the load
// would not fit in memory.
bool Waku_SizeReadable(const WakuRec& w)
{
    auto within = [](int v, int hi) { return v >= 0 && v <= hi; };
    return within(w.EntryCount, MaxBracketEntries) && within(w.RoundsL, MaxBracketRounds)
        && within(w.RoundsR, MaxBracketRounds);
}

// Lines that list the same rows name the same place in the text pool: the
// text of each place is made once and shared by its lines.
class PoolTexts {
public:
    const QString& Get(const QString& pool, int index, int start, int length)
    {
        const uint64_t key = (uint64_t(uint16_t(index)) << 32 | uint64_t(uint16_t(start)) << 16 | uint16_t(length)) + 1;
        if (2 * (texts_.size() + 1) > keys_.size()) grow();
        size_t h = slot(key);
        while (keys_[h].first != 0) {
            if (keys_[h].first == key) return texts_[keys_[h].second];
            h = (h + 1) & (keys_.size() - 1);
        }
        keys_[h] = {key, texts_.size()};
        texts_.push_back(pool.mid(start - 1, length));
        return texts_.back();
    }

private:
    size_t slot(uint64_t key) const { return size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & (keys_.size() - 1); }
    void grow()
    {
        std::vector<std::pair<uint64_t, size_t>> old(std::max<size_t>(keys_.size() * 2, 256));
        old.swap(keys_);
        for (const auto& e : old) {
            if (e.first == 0) continue;
            size_t h = slot(e.first);
            while (keys_[h].first != 0) h = (h + 1) & (keys_.size() - 1);
            keys_[h] = e;
        }
    }
    std::vector<std::pair<uint64_t, size_t>> keys_;   // 0: free slot
    std::vector<QString> texts_;
};

bool loadPicture(const QString& path, QByteArray& out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    if (f.size() > MaxPictureBytes || f.size() <= 0) return false;
    out = f.readAll();
    return out.size() == f.size();
}

// Reads the whole stream into d (which may be left half-filled on failure).
TmtResult readInto(Document& d, const QByteArray& bytes, TmtMode mode, qsizetype* end, ListPlaces* later)
{
    TmtResult res;
    Reader in(bytes);
    const bool file = mode == TmtMode::File;

    Get(in, d.PageSetup);
    const int v = d.PageSetup.FileVersion;
    // A page header that no program writes (a printer name of more than
    // 1024 bytes, a version outside 100..9999) says the file is something
    // else: a text, a picture, random bytes. Refused for another reason, such
    // a file is reported as what it is rather than by the detail that failed.
    const bool tmtHeader = in.Ok() && in.Pos() - MinPageSetup <= MaxPrinterNameBytes && v >= 100 && v <= 9999;
    if (in.Ok() && file && v < 100) in.Fail(QStringLiteral("トーナメントファイルではありません（版 %1）。").arg(v));

    // Counts block: files older than 510 have the 104-byte legacy block. The
    // bound is that layout's own version, not the version this program writes,
    // so writing a newer version leaves every present file on its own path.
    if (file && v < FirstCountsBlockVersion) {
        LegacyCounts l{};
        Get(in, l);
        Counts_FromLegacy(d.Counts, l);
    } else {
        Get(in, d.Counts);
    }
    DocCountsRec& c = d.Counts;

    readList(in, d.Waku, c.WakuCount, MinWaku, "枠");
    for (int i = 1; i <= c.WakuCount && in.Ok(); ++i) {
        const WakuRec& w = d.Waku[size_t(i)];
        if (!Waku_SizeReadable(w))
            in.Fail(QStringLiteral("ファイルの形式が正しくありません（枠 %1 のエントリー数 %2、回戦数 %3 / %4）。")
                        .arg(i)
                        .arg(w.EntryCount)
                        .arg(w.RoundsL)
                        .arg(w.RoundsR));
    }
    if (in.Ok()) d.WakuColumnsList.assign(size_t(c.WakuCount) + 1, WakuColumns{});
    readList(in, d.KekkaList, c.KekkaCount, MinKekka, "試合結果");
    readList(in, d.LegacyEntry, c.EntryCount, MinKekka, "エントリー");

    for (int k : TextListOrder) {
        if (later)
            noteList(in, *d.TextList(k), c.KindCounts[size_t(k)], MinText, "テキスト", later->Text[size_t(k)],
                TextHeadBytes, TextTailBytes);
        else readList(in, *d.TextList(k), c.KindCounts[size_t(k)], MinText, "テキスト");
    }
    for (int k = 1; k <= 5; ++k) {
        // A file's text pool below gives the bracket lines their row lists.
        if (later && !(file && k == 1))
            noteList(in, *d.LineList(k), c.LineCounts[size_t(k)], MinLine, "罫線", later->Line[size_t(k)],
                LineHeadBytes, LineTailBytes);
        else readList(in, *d.LineList(k), c.LineCounts[size_t(k)], MinLine, "罫線");
    }

    // Fonts 1..FontCount now, element 0 after the legacy table.
    if (in.CheckCount(c.FontCount, MinFont, "フォント")) {
        FontRec keep0 = d.FontTable.empty() ? FontRec{} : d.FontTable[0];
        d.FontTable.assign(size_t(c.FontCount) + 1, FontRec{});
        d.FontTable[0] = keep0;
        for (int i = 1; i <= c.FontCount && in.Ok(); ++i) Get(in, d.FontTable[size_t(i)]);
    }
    readList(in, d.LineStyles, c.LineStyleCount, MinLineStyle, "線種");
    readList(in, d.BoxStyles, c.BoxStyleCount, MinBoxStyle, "ボックス");

    // Pictures: the records, and in File mode their files into the holders.
    if (in.Ok() && c.PicSlotCount < 0)
        in.Fail(QStringLiteral("ファイルの形式が正しくありません（画像枠の数 %1）。").arg(c.PicSlotCount));
    readList(in, d.PicItem, c.PictureCount, MinPicture, "画像");
    if (in.Ok()) {
        if (file) {
            d.View.Pic.resize(1);
            d.View.Pic.resize(size_t(c.PicSlotCount) + 1);
        }
        const QString folder = Tmt_PictureFolder(d.Sv.FilePath[1]);
        for (int i = 1; i <= c.PictureCount && in.Ok(); ++i) {
            PictureItem& p = d.PicItem[size_t(i)];
            p.FileName = Picture_PlainName(p.FileName);
            if (!file) continue;
            if (p.Slot < 0 || p.Slot > c.PicSlotCount) {
                in.Fail(QStringLiteral("ファイルの形式が正しくありません（画像 %1 の画像枠 %2）。").arg(i).arg(p.Slot));
                break;
            }
            if (p.Slot == 0) continue;
            const QString path = p.FileName.isEmpty() ? QString() : Path_Join(folder, p.FileName);
            auto& holder = d.View.Pic[size_t(p.Slot)];
            if (!path.isEmpty() && loadPicture(path, holder.Image)) {
                holder.Tag = path;
            } else {
                holder = {};
                p.State = "2";
                res.Findings << QStringLiteral("画像ファイルが読めません: %1").arg(path.isEmpty() ? p.FileName : path);
            }
        }
    }

    readList(in, d.LegacyRec28List, c.Rec28KCount, MinRec28, "旧テーブル");
    if (in.Ok()) {
        if (d.FontTable.empty()) d.FontTable.resize(1);
        Get(in, d.FontTable[0]);
    }

    // The text pool and the row lists of line list 1.
    if (file && in.CheckCount(c.TextPoolCount, MinString, "文字列プール")) {
        std::vector<QString> pool(size_t(c.TextPoolCount) + 1);
        for (int i = 1; i <= c.TextPoolCount && in.Ok(); ++i) pool[size_t(i)] = in.Str();
        PoolTexts texts;
        for (int i = 1; i <= c.LineCounts[1] && in.Ok(); ++i) {
            LineItem& l = d.LnItem[size_t(i)];
            if (CharIs(l.State, '2') || l.PoolIndex == 0) continue;
            if (l.PoolIndex < 1 || l.PoolIndex > c.TextPoolCount || l.PoolStart < 1 || l.PoolLength < 0
                || l.PoolStart - 1 + l.PoolLength > pool[size_t(l.PoolIndex)].size()) {
                in.Fail(QStringLiteral("ファイルの形式が正しくありません（罫線 %1 の文字列プール参照）。").arg(i));
                break;
            }
            l.RowList = texts.Get(pool[size_t(l.PoolIndex)], l.PoolIndex, l.PoolStart, l.PoolLength);
        }
    }

    if (in.CheckCount(c.MemberCount, MinString, "団体選手")) {
        d.MemberList.assign(size_t(c.MemberCount) + 1, QString());
        for (int i = 1; i <= c.MemberCount && in.Ok(); ++i) d.MemberList[size_t(i)] = in.Str();
    }
    Get(in, d.Rec58);

    if (readList(in, d.WakuSchedule, c.WakuCount, MinSchedule, "日程") && file) {
        for (int i = 1; i <= c.WakuCount; ++i) {
            ScheduleRec& s = d.WakuSchedule[size_t(i)];
            if (v < 400) s.PlacesShown = s.TimesShown = s.DateLinesShown = 1;
            if (v <= 400) s.Switch = 1;
        }
    }

    if (!file || v >= 500) Get(in, d.ShareSettings);

    if (in.Ok() && file && in.Remaining() != 0)
        in.Fail(QStringLiteral("ファイルの終わりに余分なデータがあります（%1 バイト）。").arg(in.Remaining()));

    if (end) *end = in.Pos();
    res.Ok = in.Ok();
    if (!res.Ok) {
        res.Error = file && !tmtHeader ? NotTmtMessage : in.Error();
        res.Findings.clear();
    }
    return res;
}

}   // namespace

const QString NotTmtMessage = QStringLiteral("トーナメントファイル（.tmt）ではありません。");

QString Picture_PlainName(const QString& name)
{
    QString n = Path_FileName(name);
    if (n == "." || n == "..") return QString();
    return n;
}

QString Tmt_PictureFolder(const QString& tmtPath)
{
    if (tmtPath.isEmpty()) return QString();
    // Only the extension ".tmt" is cut: "docs/ab" keeps its whole name, so
    // the folder never leaves the file's own folder.
    QString base = tmtPath;
    if (base.endsWith(QLatin1String(".tmt"), Qt::CaseInsensitive)) base.chop(4);
    return base + "img";
}

namespace {

// The tables a document derives from its lists (indexes, metrics, the entry
// list), by member, for a Document or a Derived.
template <class A, class B, class F> void eachDerived(A& a, B& b, F f)
{
    f(a.EntryList, b.EntryList);
    f(a.ScheduleTable, b.ScheduleTable);
    f(a.WakuMetricsList, b.WakuMetricsList);
    f(a.BlockRows, b.BlockRows);
    f(a.BlockTable, b.BlockTable);
    f(a.BracketCoords, b.BracketCoords);
    f(a.NameIndex, b.NameIndex);
    f(a.LineIndex, b.LineIndex);
    f(a.LineIndexWaku, b.LineIndexWaku);
    f(a.JoinedLinesMore, b.JoinedLinesMore);
    f(a.WakuEntryList, b.WakuEntryList);
}

struct Derived {
    std::vector<EntryRec> EntryList;
    std::vector<ScheduleSlot> ScheduleTable;
    std::vector<WakuMetrics> WakuMetricsList;
    std::vector<Integer> BlockRows;
    Table<Integer, 3> BlockTable;
    Table<Single, 4> BracketCoords;
    Table<Integer, 3> NameIndex;
    Table<Long, 4> LineIndex;
    Table<Long, 3> LineIndexWaku;
    std::vector<std::pair<int64_t, Long>> JoinedLinesMore;
    std::vector<EntryRec> WakuEntryList;
};

}   // namespace

Document tmt::CopyToReadInto(Document& d)
{
    // The lists are lent out while d is copied and given back at once. The
    // derived tables are not copied either: Replace moves them over.
    struct Lists {
        std::vector<WakuRec> Waku;
        std::vector<KekkaRec> Kekka;
        std::vector<LegacyEntryRec> Entry;
        std::array<std::vector<TextItem>, 11> Texts;
        std::array<std::vector<LineItem>, 6> Lines;
        std::vector<LineStyle> LineStyles;
        std::vector<BoxStyle> BoxStyles;
        std::vector<PictureItem> Pics;
        std::vector<LegacyRec28> Rec28;
        std::vector<QString> Members;
        std::vector<ScheduleRec> Schedule;
        std::vector<WakuColumns> Columns;
    } lent;
    Derived derived;
    auto swapAll = [&] {
        std::swap(lent.Waku, d.Waku);
        std::swap(lent.Kekka, d.KekkaList);
        std::swap(lent.Entry, d.LegacyEntry);
        for (int k = 1; k <= 10; ++k) std::swap(lent.Texts[size_t(k)], *d.TextList(k));
        for (int k = 1; k <= 5; ++k) std::swap(lent.Lines[size_t(k)], *d.LineList(k));
        std::swap(lent.LineStyles, d.LineStyles);
        std::swap(lent.BoxStyles, d.BoxStyles);
        std::swap(lent.Pics, d.PicItem);
        std::swap(lent.Rec28, d.LegacyRec28List);
        std::swap(lent.Members, d.MemberList);
        std::swap(lent.Schedule, d.WakuSchedule);
        std::swap(lent.Columns, d.WakuColumnsList);
        eachDerived(derived, d, [](auto& a, auto& b) { std::swap(a, b); });
    };
    swapAll();
    Document copy = d;
    swapAll();
    return copy;
}

void tmt::Replace(Document& d, Document&& next)
{
    // next takes d's derived tables as they are, as a copy would have given them.
    eachDerived(next, d, [](auto& a, auto& b) { std::swap(a, b); });
    d = std::move(next);
}

TmtResult tmt::ReadInto(Document& d, const QByteArray& bytes, TmtMode mode, qsizetype* end, ListPlaces* later)
{
    return readInto(d, bytes, mode, end, later);
}

void tmt::ReadListsInto(Document& next, const QByteArray& bytes, const ListPlaces& at, Document& from)
{
    for (int k = 1; k <= 10; ++k) {
        if (at.Text[size_t(k)] < 0) continue;
        std::swap(*next.TextList(k), *from.TextList(k));
        readOver(bytes, at.Text[size_t(k)], next.Counts.KindCounts[size_t(k)], *next.TextList(k));
    }
    for (int k = 1; k <= 5; ++k) {
        if (at.Line[size_t(k)] < 0) continue;
        std::swap(*next.LineList(k), *from.LineList(k));
        readOver(bytes, at.Line[size_t(k)], next.Counts.LineCounts[size_t(k)], *next.LineList(k));
    }
}

TmtResult Tmt_Read(Document& d, const QByteArray& bytes, TmtMode mode, qsizetype* end)
{
    Document next = CopyToReadInto(d);
    qsizetype pos = 0;
    TmtResult res = readInto(next, bytes, mode, &pos, nullptr);
    if (res.Ok) {
        Replace(d, std::move(next));
        if (end) *end = pos;
    }
    return res;
}
