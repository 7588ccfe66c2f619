// Writing the tournament file and undo snapshot streams, with the text pool
// of the bracket lines' row lists and the copies of the picture files.
#include "model/tmt/Tmt.h"

#include "model/Indexes.h"
#include "model/Utils.h"
#include "model/tmt/RecordIO.h"
#include "platform/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cstddef>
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
    // The rest (n is even, below 8): the list's last eight bytes when it has
    // them, else two overlapping four-byte pieces, or its one character.
    if (n > 0) {
        quint64 v = 0;
        if (size_t(s.size()) * 2 >= 8) {
            std::memcpy(&v, p + n - 8, 8);
        } else if (n >= 4) {
            quint32 lo, hi;
            std::memcpy(&lo, p, 4);
            std::memcpy(&hi, p + n - 4, 4);
            v = lo | quint64(hi) << 32;
        } else {
            quint16 u;
            std::memcpy(&u, p, 2);
            v = u;
        }
        mix(v);
    }
    return h;
}

// The distinct row lists of a line list, in the order each first appears.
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
            if (e.Hash == h && e.Rows->size() == rows.size()
                && std::memcmp(e.Rows->constData(), rows.constData(), size_t(rows.size()) * sizeof(QChar)) == 0)
                return k - 1;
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

// The text pool of the bracket lines' row lists, gathered while the lines are
// written. Each line record goes out with an empty row list and place 0; a
// line that has a row list notes which distinct list it holds, and Finish
// builds the pool and writes each noted line's place into its record. A
// pooled line record is MinLine bytes, its place the last three Integers but
// one, so line i's place is found from the position of the first record.
class RowListPool {
public:
    explicit RowListPool(qsizetype firstLineAt) : first_(firstLineAt) {}
    qsizetype FirstAt() const { return first_; }

    void Note(int line, const QString& rows)
    {
        if (rows.isEmpty()) return;
        noted_.push_back({line, distinct_.Add(rows)});
    }

    // The pool (element 0 unused). Longer lists go first so that a shorter
    // list is found inside a longer one; among lists of one length, the one
    // whose first line comes first. Each distinct list is searched for once.
    std::vector<QString> Finish(Writer& w)
    {
        std::vector<QString> pool(1);
        auto& list = distinct_.List;
        std::vector<int> order(list.size());
        for (size_t k = 0; k < order.size(); ++k) order[k] = int(k);
        std::stable_sort(order.begin(), order.end(),
            [&](int a, int b) { return list[size_t(a)].Rows->size() > list[size_t(b)].Rows->size(); });
        // The pool only grows at its end, so a list stays where it was first found.
        for (int k : order) {
            auto& e = list[size_t(k)];
            int found = 0, at = -1;
            for (size_t j = 1; j < pool.size(); ++j) {
                at = int(pool[j].indexOf(*e.Rows));
                if (at >= 0) {
                    found = int(j);
                    break;
                }
            }
            if (!found) {
                pool.push_back(*e.Rows);
                found = int(pool.size()) - 1;
                at = 0;
            }
            e.Place = PoolPlace{Integer(found), Integer(at + 1), Integer(e.Rows->size())};
        }
        for (const Noted& n : noted_) {
            const PoolPlace& place = list[size_t(n.Which)].Place;
            char* p = w.At(first_ + qsizetype(n.Line) * MinLine - 8);
            qToLittleEndian<qint16>(place.Index, p);
            qToLittleEndian<qint16>(place.Start, p + 2);
            qToLittleEndian<qint16>(place.Length, p + 4);
        }
        return pool;
    }

private:
    struct Noted {
        int Line, Which;
    };
    qsizetype first_;
    DistinctRowLists distinct_;
    std::vector<Noted> noted_;
};

// About the bytes the stream of d takes, from its counts: the fixed parts,
// room for short texts and row lists, and some to spare for what an undo
// snapshot adds after it, so that the buffer is allocated once for the usual
// document. Room that is never written costs nothing; a longer stream grows
// the buffer once more.
qsizetype sizeEstimate(const Document& d)
{
    constexpr qsizetype TextRoom = 24, RowListRoom = 24;
    const DocCountsRec& c = d.Counts;
    qsizetype n = 65536 + qsizetype(MinWaku + MinSchedule) * std::max<int>(0, c.WakuCount);
    for (int k = 1; k <= 10; ++k) n += qsizetype(std::max<int>(0, c.KindCounts[size_t(k)])) * (MinText + TextRoom);
    for (int k = 1; k <= 5; ++k) n += qsizetype(std::max<int>(0, c.LineCounts[size_t(k)])) * (MinLine + RowListRoom);
    return n + n / 8;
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
        if (!f.open(QIODevice::ReadOnly)) {
            *why = FileError_Message(QStringLiteral("元の画像を読めません。"), h.Tag, f.errorString());
            return false;
        }
        data = f.readAll();
    } else {
        data = h.Image;
    }
    if (data.isEmpty()) {
        *why = QStringLiteral("画像がありません。");
        return false;
    }
    QSaveFile out(dest);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        *why = FileError_Reason(out.errorString(), dest);
        return false;
    }
    return true;
}

}   // namespace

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

    DocCountsRec written = c;
    written.KekkaCount = 0;
    written.EntryCount = 0;

    Writer w;
    w.Reserve(sizeEstimate(d));
    Put(w, d.PageSetup);
    const qsizetype countsAt = w.Size();
    Put(w, written);
    for (int i = 1; List_Has(d.Waku, c.WakuCount, i); ++i) Put(w, d.Waku[size_t(i)]);
    for (int k : TextListOrder) {
        const auto& list = *d.TextList(k);
        for (int i = 1; List_Has(list, c.KindCounts[size_t(k)], i); ++i) Put(w, list[size_t(i)]);
    }
    // A file keeps the row lists of the bracket lines in the text pool; the
    // counts block written above gets the pool's count.
    std::vector<QString> pool(1);
    for (int k = 1; k <= 5; ++k) {
        const auto& list = *d.LineList(k);
        if (file && k == 1) {
            RowListPool rows(w.Size());
            for (int i = 1; List_Has(list, c.LineCounts[1], i); ++i) {
                const LineItem& l = list[size_t(i)];
                Put(w, l, QString(), PoolPlace{});
                Q_ASSERT(w.Size() == rows.FirstAt() + qsizetype(i) * MinLine);
                rows.Note(i, l.RowList);
            }
            pool = rows.Finish(w);
            c.TextPoolCount = Integer(pool.size() - 1);
            qToLittleEndian<qint16>(c.TextPoolCount, w.At(countsAt + qsizetype(offsetof(DocCountsRec, TextPoolCount))));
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
                res.Findings << File_Message(QStringLiteral("画像を保存できません。"), pc.Dest, why);
        }
    }
    out = w.Take();
    res.Ok = true;
    return res;
}
