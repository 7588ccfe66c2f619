// Writing the tournament file and undo snapshot streams, with the text pool
// of the bracket lines' row lists and the copies of the picture files.
#include "model/tmt/Tmt.h"

#include "model/Indexes.h"
#include "model/Utils.h"
#include "model/tmt/RecordIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

using namespace tmt;

namespace {

constexpr int TextListOrder[10] = {1, 2, 3, 4, 8, 5, 6, 7, 9, 10};

// Each entry's line steps go into the link field of its NI text.
void Entries_StepsToNames(Document& d)
{
    for (int i = 1; List_Has(d.EntryList, d.Counts.EntryCount, i); ++i) {
        const EntryRec& e = d.EntryList[size_t(i)];
        int t = d.NameIndex.Get(e.Waku, e.Row, int(ColNI));
        if (List_Has(d.NameItem, d.Counts.KindCounts[1], t)) d.NameItem[size_t(t)].Link = e.LineSteps;
    }
}

// A row list's hash, from its UTF-16 units eight bytes at a time.
quint64 rowListHash(const QString& s)
{
    const char* p = reinterpret_cast<const char*>(s.constData());
    size_t n = size_t(s.size()) * 2;
    quint64 h = 0x9E3779B97F4A7C15ull ^ n;
    auto mix = [&h](quint64 v) {
        h = (h ^ v) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    };
    for (; n >= 8; p += 8, n -= 8) {
        quint64 v;
        std::memcpy(&v, p, 8);
        mix(v);
    }
    if (n > 0) {
        quint64 v = 0;
        std::memcpy(&v, p, n);
        mix(v);
    }
    return h;
}

// The distinct row lists of a line list, in the order each first appears,
// and for each line the one it holds.
class DistinctRowLists {
public:
    struct Entry {
        const QString* Rows;
        quint64 Hash;
        PoolPlace Place;
    };
    std::vector<Entry> List;

    // The number of the distinct row list equal to rows, added when new.
    int Add(const QString& rows)
    {
        const quint64 h = rowListHash(rows);
        if (2 * (List.size() + 1) > slots_.size()) rehash(std::max<size_t>(256, 2 * slots_.size()));
        const size_t mask = slots_.size() - 1;
        for (size_t at = size_t(h) & mask;; at = (at + 1) & mask) {
            const int k = slots_[at];
            if (k == 0) {
                List.push_back({&rows, h, {}});
                slots_[at] = int(List.size());
                return int(List.size()) - 1;
            }
            const Entry& e = List[size_t(k - 1)];
            if (e.Hash == h && *e.Rows == rows) return k - 1;
        }
    }

private:
    void rehash(size_t size)
    {
        slots_.assign(size, 0);
        for (size_t k = 0; k < List.size(); ++k) {
            size_t at = size_t(List[k].Hash) & (size - 1);
            while (slots_[at] != 0) at = (at + 1) & (size - 1);
            slots_[at] = int(k) + 1;
        }
    }
    std::vector<int> slots_;   // 0 empty, else 1 + a number in List
};

// The text pool of the row lists of `lines` (1..count): each list's place in
// a pool of Strings. Longer lists go first so that a shorter list is found
// inside a longer one; among lists of one length, the one whose first line
// comes first. Each distinct list is searched for once. The lines themselves
// are not changed: places[i] is where line i's row list stands (all 0 for an
// empty list). Returns the pool (element 0 unused).
std::vector<QString> TextPool_Build(const std::vector<LineItem>& lines, int count, std::vector<PoolPlace>& places)
{
    std::vector<QString> pool(1);
    const int n = std::min<int>(std::max(count, 0), int(lines.size()) - 1);
    places.assign(size_t(std::max(count, 0)) + 1, PoolPlace{});
    if (n < 1) return pool;

    DistinctRowLists distinct;
    std::vector<int> which(size_t(n) + 1, -1);
    for (int i = 1; i <= n; ++i) {
        const QString& rows = lines[size_t(i)].RowList;
        if (!rows.isEmpty()) which[size_t(i)] = distinct.Add(rows);
    }

    std::vector<int> order(distinct.List.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = int(k);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return distinct.List[size_t(a)].Rows->size() > distinct.List[size_t(b)].Rows->size();
    });
    // The pool only grows at its end, so a list stays where it was first found.
    for (int k : order) {
        auto& e = distinct.List[size_t(k)];
        int found = 0, at = -1;
        for (size_t j = 1; j < pool.size(); ++j) {
            at = int(pool[j].indexOf(*e.Rows));
            if (at >= 0) { found = int(j); break; }
        }
        if (!found) {
            pool.push_back(*e.Rows);
            found = int(pool.size()) - 1;
            at = 0;
        }
        e.Place = PoolPlace{Integer(found), Integer(at + 1), Integer(e.Rows->size())};
    }
    for (int i = 1; i <= n; ++i)
        if (which[size_t(i)] >= 0) places[size_t(i)] = distinct.List[size_t(which[size_t(i)])].Place;
    return pool;
}

// About the bytes the stream of d takes (its fixed parts and its texts, at
// most two bytes a character) with some room to spare for what an undo
// snapshot adds after it, so that the buffer is allocated once.
qsizetype sizeEstimate(const Document& d, const std::vector<QString>& pool, bool file)
{
    qsizetype n = 65536 + qsizetype(MinWaku + MinSchedule) * std::max<int>(0, d.Counts.WakuCount);
    for (int k = 1; k <= 10; ++k) {
        const auto& list = *const_cast<Document&>(d).TextList(k);
        for (int i = 1; List_Has(list, d.Counts.KindCounts[size_t(k)], i); ++i)
            n += MinText + 2 * list[size_t(i)].Text.size();
    }
    for (int k = 1; k <= 5; ++k) {
        const auto& list = *const_cast<Document&>(d).LineList(k);
        for (int i = 1; List_Has(list, d.Counts.LineCounts[size_t(k)], i); ++i)
            n += MinLine + ((file && k == 1) ? 0 : list[size_t(i)].RowList.size());
    }
    for (const QString& s : pool) n += MinString + s.size();
    return n + n / 16;
}

struct PictureCopy {
    int Slot;
    QString Dest;
};

// Copies one picture into the picture folder: the file its holder was loaded
// from, or else the holder's image. The copy goes through a temporary file, so
// a failed copy leaves an existing picture whole.
bool copyPicture(const ViewState::PictureHolder& h, const QString& dest, QString* why)
{
    QByteArray data;
    if (!h.Tag.isEmpty()) {
        QFileInfo src(h.Tag), dst(dest);
        if (dst.exists() && src.exists() && src.canonicalFilePath() == dst.canonicalFilePath()) return true;
        QFile f(h.Tag);
        if (!f.open(QIODevice::ReadOnly)) { *why = f.errorString(); return false; }
        data = f.readAll();
    } else {
        data = h.Image;
    }
    if (data.isEmpty()) { *why = QStringLiteral("画像がありません"); return false; }
    QSaveFile out(dest);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        *why = out.errorString();
        return false;
    }
    return true;
}

} // namespace

void PictureFolder(Document& d, const QString& folder)
{
    if (folder.isEmpty() || d.Counts.PicSlotCount < 1) return;
    if (QFileInfo(folder).isDir()) return;
    QDir().mkpath(folder);
}

TmtResult Tmt_Write(Document& d, QByteArray& out, TmtMode mode, const QString& pictureFolder)
{
    TmtResult res;
    const bool file = mode == TmtMode::File;
    DocCountsRec& c = d.Counts;

    Entries_StepsToNames(d);
    c.Rec28KCount = 0;
    c.FormatMark = 1;

    // A file keeps the row lists of the bracket lines in the text pool.
    std::vector<PoolPlace> places;
    std::vector<QString> pool(1);
    if (file) {
        pool = TextPool_Build(d.LnItem, c.LineCounts[1], places);
        c.TextPoolCount = Integer(pool.size() - 1);
    }

    DocCountsRec written = c;
    written.KekkaCount = 0;
    written.EntryCount = 0;

    Writer w;
    w.Reserve(sizeEstimate(d, pool, file));
    Put(w, d.PageSetup);
    Put(w, written);
    for (int i = 1; List_Has(d.Waku, c.WakuCount, i); ++i) Put(w, d.Waku[size_t(i)]);
    for (int k : TextListOrder) {
        const auto& list = *d.TextList(k);
        for (int i = 1; List_Has(list, c.KindCounts[size_t(k)], i); ++i) Put(w, list[size_t(i)]);
    }
    for (int k = 1; k <= 5; ++k) {
        const auto& list = *d.LineList(k);
        if (file && k == 1) {
            for (int i = 1; List_Has(list, c.LineCounts[1], i); ++i) Put(w, list[size_t(i)], QString(), places[size_t(i)]);
            continue;
        }
        for (int i = 1; List_Has(list, c.LineCounts[size_t(k)], i); ++i) Put(w, list[size_t(i)]);
    }
    for (int i = 1; List_Has(d.FontTable, c.FontCount, i); ++i) Put(w, d.FontTable[size_t(i)]);
    for (int i = 1; List_Has(d.LineStyles, c.LineStyleCount, i); ++i) Put(w, d.LineStyles[size_t(i)]);
    for (int i = 1; List_Has(d.BoxStyles, c.BoxStyleCount, i); ++i) Put(w, d.BoxStyles[size_t(i)]);

    std::vector<PictureCopy> copies;
    for (int i = 1; List_Has(d.PicItem, c.PictureCount, i); ++i) {
        PictureItem p = d.PicItem[size_t(i)];
        p.FileName = Picture_PlainName(p.FileName);
        Put(w, p);
        if (file && !pictureFolder.isEmpty() && p.State == "0" && p.Slot > 0 && !p.FileName.isEmpty())
            copies.push_back({p.Slot, Path_Join(pictureFolder, p.FileName)});
    }
    Put(w, d.FontTable.empty() ? FontRec{} : d.FontTable[0]);
    if (file)
        for (size_t j = 1; j < pool.size(); ++j) w.Str(pool[j]);
    for (int i = 1; List_Has(d.MemberList, c.MemberCount, i); ++i) w.Str(d.MemberList[size_t(i)]);
    Put(w, d.Rec58);
    for (int i = 1; i <= c.WakuCount; ++i)
        Put(w, size_t(i) < d.WakuSchedule.size() ? d.WakuSchedule[size_t(i)] : ScheduleRec{});
    Put(w, d.ShareSettings);

    // A list shorter than its count would leave the counts block wrong.
    auto short_ = [&](size_t have, int count) { return count > 0 && have < size_t(count) + 1; };
    bool mismatch = short_(d.Waku.size(), c.WakuCount) || short_(d.FontTable.size(), c.FontCount)
        || short_(d.LineStyles.size(), c.LineStyleCount) || short_(d.BoxStyles.size(), c.BoxStyleCount)
        || short_(d.PicItem.size(), c.PictureCount) || short_(d.MemberList.size(), c.MemberCount);
    for (int k = 1; k <= 10; ++k) mismatch |= short_(d.TextList(k)->size(), c.KindCounts[size_t(k)]);
    for (int k = 1; k <= 5; ++k) mismatch |= short_(d.LineList(k)->size(), c.LineCounts[size_t(k)]);

    if (!w.Ok()) {
        res.Error = w.Error;
        return res;
    }
    if (mismatch) {
        res.Error = QStringLiteral("文書の件数とリストが一致しないため保存できません。");
        return res;
    }

    if (file && !pictureFolder.isEmpty()) {
        PictureFolder(d, pictureFolder);
        for (const PictureCopy& pc : copies) {
            QString why;
            if (size_t(pc.Slot) >= d.View.Pic.size()) continue;
            if (!copyPicture(d.View.Pic[size_t(pc.Slot)], pc.Dest, &why))
                res.Findings << QStringLiteral("画像を保存できません: %1（%2）").arg(pc.Dest, why);
        }
    }
    out = w.Take();
    res.Ok = true;
    return res;
}
