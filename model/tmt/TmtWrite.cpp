// Writing the tournament file and undo snapshot streams, with the text pool
// of the bracket lines' row lists and the copies of the picture files.
#include "model/tmt/Tmt.h"

#include "model/Indexes.h"
#include "model/Utils.h"
#include "model/tmt/RecordIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <map>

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

// Replaces the row lists of `lines` (1..count) by references into a pool of
// Strings, longest lists first so that a shorter list is found inside a
// longer one. Returns the pool (element 0 unused).
std::vector<QString> TextPool_Build(std::vector<LineItem>& lines, int count)
{
    std::vector<QString> pool(1);
    std::map<int, std::vector<int>, std::greater<int>> byLength;
    for (int i = 1; i <= count && size_t(i) < lines.size(); ++i) {
        LineItem& l = lines[size_t(i)];
        if (l.RowList.isEmpty()) {
            l.PoolIndex = l.PoolStart = l.PoolLength = 0;
            continue;
        }
        byLength[int(l.RowList.size())].push_back(i);
    }
    // The pool only grows at its end, so the first place a row list was found
    // stays its first place: equal row lists share one search.
    QHash<QString, std::pair<int, int>> seen;
    for (auto& [len, idx] : byLength) {
        for (int i : idx) {
            LineItem& l = lines[size_t(i)];
            int found = 0, at = -1;
            if (auto hit = seen.constFind(l.RowList); hit != seen.cend()) {
                found = hit->first;
                at = hit->second;
            } else {
                for (size_t j = 1; j < pool.size(); ++j) {
                    at = int(pool[j].indexOf(l.RowList));
                    if (at >= 0) { found = int(j); break; }
                }
                if (!found) {
                    pool.push_back(l.RowList);
                    found = int(pool.size()) - 1;
                    at = 0;
                }
                seen.insert(l.RowList, {found, at});
            }
            l.PoolIndex = Integer(found);
            l.PoolStart = Integer(at + 1);
            l.PoolLength = Integer(len);
            l.RowList.clear();
        }
    }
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

    std::vector<LineItem> pooled;
    std::vector<QString> pool(1);
    if (file) {
        pooled = d.LnItem;
        pool = TextPool_Build(pooled, c.LineCounts[1]);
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
        const auto& list = (file && k == 1) ? pooled : *d.LineList(k);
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
