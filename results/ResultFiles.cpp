#include "results/ResultFiles.h"

#include "layout/TextReposition.h"
#include "model/Indexes.h"
#include "platform/AtomicFile.h"
#include "platform/Codec932.h"
#include "platform/FileErrors.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "platform/TextDecode.h"
#include "results/ResultApply.h"
#include "results/ResultGrid.h"

#include <QFile>
#include <QFileInfo>
#include <unordered_map>
#include <unordered_set>

const QString ResultFileHeading = QStringLiteral("枠番号,回戦,No,勝,得点,ペアNO");
const QString DetailFileHeading = QStringLiteral("枠番号,回戦,No,FONT,ペアNO,詳細,ページ,表示,SNo");

namespace {

const QString CRLF = QStringLiteral("\r\n");

// A file split into its whole lines (each ended by a line feed, the carriage
// return before it dropped); a last line without its line end is not whole.
struct FileLines {
    QString Text;
    QString Why;   // why a file that stands there could not be read as text
    std::vector<QStringView> Lines;
};

enum class Load { Missing, Unreadable, Read };

Load loadBytes(const QString& path, QByteArray& bytes, QString& why)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) return Load::Missing;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        why = FileError_Reason(f.errorString(), path);
        return Load::Unreadable;
    }
    bytes = f.readAll();
    if (bytes.isNull()) bytes = QByteArray("");   // an empty file is still a file
    return Load::Read;
}

// False, with the reason, for bytes that are no text (empty, or not UTF-8 nor
// code page 932: files edited elsewhere may come back as UTF-8).
bool splitLines(const QByteArray& bytes, FileLines& out)
{
    const std::optional<QString> text = Text_FromBytes(bytes, out.Why);
    if (!text) return false;
    out.Text = *text;
    const QStringView all(out.Text);
    qsizetype start = 0;
    for (;;) {
        const qsizetype nl = all.indexOf(u'\n', start);
        if (nl < 0) break;
        QStringView line = all.mid(start, nl - start);
        if (line.endsWith(u'\r')) line.chop(1);
        out.Lines.push_back(line);
        start = nl + 1;
    }
    return true;
}

// The whole lines of a file's bytes, each with its line end (a code page 932
// character never holds the byte of a line feed).
std::vector<QByteArray> byteLines(const QByteArray& bytes)
{
    std::vector<QByteArray> out;
    qsizetype start = 0;
    for (;;) {
        const qsizetype nl = bytes.indexOf('\n', start);
        if (nl < 0) break;
        out.push_back(bytes.mid(start, nl + 1 - start));
        start = nl + 1;
    }
    return out;
}

// An Integer field: 1 with v set for a number that fits 16 bits, 0 (v = 0) for
// a text that is no number, -1 for a number outside 16 bits.
int fieldInt(QStringView s, int& v)
{
    if (Row_FromPiece(s, v)) return 1;
    v = 0;
    return rt::IsNumeric(s.toString()) ? -1 : 0;
}

// The count line: a 16-bit number, blanks around it allowed.
bool countOf(QStringView line, int& n)
{
    const auto c = rt::TryCInt(line.toString());
    if (!c) return false;
    n = *c;
    return true;
}

// The ranges every line must meet, from the document.
struct Ranges {
    int Frames = 0;   // 1..Frames
    int R = 0;        // the largest right-side round count
    int Rows = 0;     // rows and pair numbers 0..Rows
};

Ranges rangesOf(const Document& d)
{
    Ranges g;
    g.Frames = std::max<int>(0, std::min<int>(d.Counts.WakuCount, int(d.Waku.size()) - 1));
    for (int f = 1; f <= g.Frames; ++f) g.R = std::max<int>(g.R, d.Waku[size_t(f)].RoundsR);
    g.Rows = std::max<int>(d.Counts.EntryCount, Index_MaxEntries(d));
    return g;
}

// Rounds of frames that received a line, sized from the document.
struct Touched {
    int Width = 0;
    std::vector<char> Marks;
    Touched(const Ranges& g, int extra) : Width(g.R + extra + 1), Marks(size_t(g.Frames + 1) * size_t(Width), 0) {}
    void Set(int f, int r) { Marks[size_t(f) * size_t(Width) + size_t(r)] = 1; }
    bool Get(int f, int r) const
    {
        return f >= 0 && r >= 0 && r < Width && size_t(f) * size_t(Width) + size_t(r) < Marks.size()
            && Marks[size_t(f) * size_t(Width) + size_t(r)];
    }
    // Visits the touched rounds 1..right-side round count of frames 1..frames
    // in ascending order; visit returns false to leave the frame.
    template <class F> void Visit(const Document& d, int frames, F visit) const
    {
        for (int f = 1; f <= frames; ++f)
            for (int r = 1; r <= d.Waku[size_t(f)].RoundsR; ++r)
                if (Get(f, r) && !visit(f, r)) break;
    }
};

void refused(const ResultFileRead* info, const QString& path, const QString& why = QString())
{
    if (info && info->Quiet) return;
    UI().MsgBox(File_Message(QStringLiteral("ファイルが違うようです。\r処理を中止します。"), path, why));
}

// A text field as written: a comma becomes the full-width one.
QString field(const QString& s)
{
    if (!s.contains(u',')) return s;
    QString t = s;
    t.replace(u',', QChar(0xFF0C));
    return t;
}

}   // namespace

bool ResultFile_Read(Document& d, const QString& path, int mode, ResultFileRead* info)
{
    QByteArray bytes;
    QString why;
    const Load load = loadBytes(path, bytes, why);
    if (load == Load::Unreadable) {
        if (info) info->Exists = true;
        refused(info, path, why);
        return false;
    }
    return ResultFile_ReadBytes(d, path, load == Load::Read ? bytes : QByteArray(), mode, info);
}

bool ResultFile_ReadBytes(Document& d, const QString& path, const QByteArray& bytes, int mode, ResultFileRead* info)
{
    if (info) info->Exists = !bytes.isNull();
    if (bytes.isNull()) return false;
    FileLines file;
    int count = 0;
    if (!splitLines(bytes, file) || file.Lines.size() < 2 || !countOf(file.Lines[0], count)
        || file.Lines[1] != ResultFileHeading) {
        refused(info, path, file.Why);
        return false;
    }
    if (count <= 0 || count >= 32767) return true;
    if (file.Lines.size() - 2 < size_t(count)) {
        refused(info, path);
        return false;
    }

    const Ranges g = rangesOf(d);
    const int n = std::min<int>(d.Counts.KekkaCount, int(d.KekkaList.size()) - 1);
    // This PC's records by frame, round and row; the matches it keeps.
    std::unordered_map<quint64, int> local;
    const ShareKeys* keep = mode == ReadShareMerge && info ? info->Keep : nullptr;
    local.reserve(size_t(std::max(n, 0) + count));
    for (int i = 1; i <= n; ++i) {
        const KekkaRec& k = d.KekkaList[size_t(i)];
        local[ShareKey(k.Waku, k.Round, k.No)] = i;
    }
    d.Counts.KekkaCount = Integer(std::max(n, 0));
    d.KekkaList.resize(size_t(d.Counts.KekkaCount) + 1);

    Touched touched(g, 3);
    int taken = 0;
    for (int l = 0; l < count; ++l) {
        const QList<QStringView> fs = file.Lines[size_t(l) + 2].split(u',');
        if (fs.size() != 6) continue;
        int f = 0, r = 0, no = 0, pair = 0;
        if (fieldInt(fs[0], f) != 1 || f < 1 || f > g.Frames) continue;
        if (fieldInt(fs[1], r) < 0 || r < 0 || r > g.R + 3) continue;
        if (fieldInt(fs[2], no) < 0 || no < 1 || no > g.Rows) continue;
        if (fieldInt(fs[5], pair) < 0 || pair < 0 || pair > g.Rows) continue;
        if (keep && keep->count(ShareKey(f, r, pair))) continue;
        KekkaRec rec;
        rec.Waku = Integer(f);
        rec.Round = Integer(r);
        rec.No = Integer(no);
        rec.WinMark = fs[3].toString();
        rec.Score = fs[4].toString();
        rec.PairNo = Integer(pair);
        const quint64 k = ShareKey(f, r, no);
        auto it = local.find(k);
        // In share merge a line this PC already holds as it is changes nothing.
        if (keep && it != local.end() && ResultFile_Line(d.KekkaList[size_t(it->second)]) == ResultFile_Line(rec))
            continue;
        if (it != local.end()) {
            d.KekkaList[size_t(it->second)] = std::move(rec);
        } else {
            KekkaRec* added = List_Append(d.KekkaList, d.Counts.KekkaCount);
            if (!added) break;   // the list is full
            *added = std::move(rec);
            local.emplace(k, d.Counts.KekkaCount);
        }
        touched.Set(f, r);
        ++taken;
    }
    if (info) info->Taken = taken;
    if (taken > 0)
        touched.Visit(d, g.Frames, [&](int f, int r) {
            Results_ApplyRound(d, f, r);
            return true;
        });
    return true;
}

bool DetailFile_Read(Document& d, const QString& path, int mode, ResultFileRead* info)
{
    QByteArray bytes;
    QString why;
    const Load load = loadBytes(path, bytes, why);
    if (load == Load::Unreadable) {
        if (info) info->Exists = true;
        return false;
    }
    return DetailFile_ReadBytes(d, load == Load::Read ? bytes : QByteArray(), mode, info);
}

bool DetailFile_ReadBytes(Document& d, const QByteArray& bytes, int mode, ResultFileRead* info)
{
    if (info) info->Exists = !bytes.isNull();
    if (bytes.isNull()) return false;
    FileLines file;
    int count = 0;
    if (!splitLines(bytes, file) || file.Lines.size() < 2 || !countOf(file.Lines[0], count)
        || file.Lines[1] != DetailFileHeading)
        return false;
    if (count <= 0) return true;
    if (file.Lines.size() - 2 < size_t(count)) return false;

    const Ranges g = rangesOf(d);
    Integer& tdCount = d.Counts.KindCounts[9];
    const int n = std::min<int>(tdCount, int(d.TdItem.size()) - 1);
    // This PC's detail of each frame, round and row (the last one).
    std::unordered_map<quint64, int> local;
    const ShareKeys* keep = mode == ReadShareMerge && info ? info->Keep : nullptr;
    local.reserve(size_t(std::max(n, 0) + count));
    for (int i = 1; i <= n; ++i) {
        const TextItem& t = d.TdItem[size_t(i)];
        local[ShareKey(t.Waku, t.Round, t.Row)] = i;
    }
    tdCount = Integer(std::max(n, 0));
    d.TdItem.resize(size_t(tdCount) + 1);

    Touched touched(g, 5);
    int taken = 0;
    for (int l = 0; l < count; ++l) {
        const QList<QStringView> fs = file.Lines[size_t(l) + 2].split(u',');
        if (fs.size() < 8) continue;
        int f = 0, r = 0, row = 0, font = 0, pair = 0, page = 0, link = 0;
        if (fieldInt(fs[0], f) != 1 || f < 1 || f > g.Frames) continue;
        if (fieldInt(fs[1], r) < 0 || r < 0 || r > g.R + 5) continue;
        if (fieldInt(fs[2], row) < 0 || row < 1 || row > g.Rows) continue;
        if (fieldInt(fs[3], font) < 0 || font < 0 || font > d.Counts.FontCount) continue;
        if (fieldInt(fs[4], pair) < 0 || pair < 0 || pair > g.Rows) continue;
        if (fieldInt(fs[6], page) < 0 || page < 1 || page > d.Counts.PageCount) continue;
        if (fs[7] != u"0" && fs[7] != u"1") continue;
        if (fs.size() > 8 && fieldInt(fs[8], link) < 0) continue;
        const quint64 k = ShareKey(f, r, row);
        auto it = local.find(k);
        if (keep && keep->count(k)) continue;
        TextItem t;
        t.Kind = QStringLiteral("TD");
        t.Waku = Integer(f);
        t.Round = Integer(r);
        t.Row = Integer(row);
        t.FontNo = Integer(font);
        t.PairNo = Integer(pair);
        t.Text = fs[5].toString();
        t.Page = Integer(page);
        t.State = fs[7].toString();
        t.Link = Integer(link);
        if (keep && it != local.end() && DetailFile_Line(d.TdItem[size_t(it->second)]) == DetailFile_Line(t)) continue;
        if (it != local.end()) {
            TextItem& old = d.TdItem[size_t(it->second)];
            t.No = old.No;
            old = std::move(t);
        } else {
            TextItem* added = List_Append(d.TdItem, tdCount);
            if (!added) break;   // the list is full
            t.No = tdCount;
            *added = std::move(t);
            local.emplace(k, tdCount);
        }
        touched.Set(f, r);
        ++taken;
    }
    if (info) info->Taken = taken;
    // Once per frame places every detail of the frame.
    if (taken > 0)
        touched.Visit(d, g.Frames, [&](int f, int) {
            Details_Reposition(d, f);
            return false;
        });
    return true;
}

QString ResultFile_Line(const KekkaRec& k)
{
    return QString::number(k.Waku) + u',' + QString::number(k.Round) + u',' + QString::number(k.No) + u','
        + field(k.WinMark) + u',' + field(k.Score) + u',' + QString::number(k.PairNo);
}

QString DetailFile_Line(const TextItem& t)
{
    return QString::number(t.Waku) + u',' + QString::number(t.Round) + u',' + QString::number(t.Row) + u','
        + QString::number(t.FontNo) + u',' + QString::number(t.PairNo) + u',' + field(t.Text) + u','
        + QString::number(t.Page) + u',' + field(t.State) + u',' + QString::number(t.Link);
}

bool DetailFile_Writes(const TextItem& t)
{
    return !t.Text.isEmpty() && t.State != QLatin1String("2");
}

QByteArray ResultFile_Bytes(const std::vector<KekkaRec>& list, int count)
{
    const int n = std::min<int>(count, int(list.size()) - 1);
    int written = 0;
    QString body;
    body.reserve(std::max(n, 0) * 20);
    for (int i = 1; i <= n; ++i) {
        const KekkaRec& k = list[size_t(i)];
        if (k.WinMark.isEmpty() && k.Score.isEmpty()) continue;
        ++written;
        body += ResultFile_Line(k) + CRLF;
    }
    return cp932::Encode(u' ' + QString::number(written) + u' ' + CRLF + ResultFileHeading + CRLF + body);
}

QByteArray DetailFile_Bytes(const Document& d, int* written)
{
    const int n = std::min<int>(d.Counts.KindCounts[9], int(d.TdItem.size()) - 1);
    int count = 0;
    QString body;
    for (int i = 1; i <= n; ++i) {
        const TextItem& t = d.TdItem[size_t(i)];
        if (!DetailFile_Writes(t)) continue;
        ++count;
        body += DetailFile_Line(t) + CRLF;
    }
    if (written) *written = count;
    if (count == 0) return QByteArray();
    return cp932::Encode(u' ' + QString::number(count) + u' ' + CRLF + DetailFileHeading + CRLF + body);
}

namespace {

// A file's record lines as they stand with this PC's lines of the changed
// keys put in. keyOf gives a line's key (false for a line whose key fields
// do not read, which is kept as it is); drop says whether a kept key's line
// gives way to a line this PC writes.
template <class KeyOf, class Drop>
QByteArray mergedBytes(const QByteArray& file, const QString& heading, const ShareKeys& changed, const QString& mine,
    int mineCount, KeyOf keyOf, Drop drop)
{
    QByteArray body;
    int count = 0;
    const std::vector<QByteArray> lines = byteLines(file);
    int announced = 0;
    if (lines.size() >= 2 && countOf(QString::fromLatin1(lines[0]).trimmed(), announced)) {
        for (size_t l = 2; l < lines.size() && l < size_t(std::max(announced, 0)) + 2; ++l) {
            quint64 key = 0;
            if (keyOf(lines[l], key) && (changed.count(key) || drop(lines[l]))) continue;
            body += lines[l];
            if (!lines[l].endsWith("\r\n")) body.insert(body.size() - 1, '\r');
            ++count;
        }
    }
    body += cp932::Encode(mine);
    count += mineCount;
    if (count == 0) return QByteArray();
    return cp932::Encode(u' ' + QString::number(count) + u' ' + CRLF + heading + CRLF) + body;
}

// Fields 1, 2, 3 and fieldN of a record line as numbers.
bool lineKey(const QByteArray& line, int fieldN, int& f, int& r, int& row, int& x)
{
    const QString text = cp932::Decode(line).trimmed();
    const QList<QStringView> fs = QStringView(text).split(u',');
    if (fs.size() <= fieldN) return false;
    return fieldInt(fs[0], f) == 1 && fieldInt(fs[1], r) == 1 && fieldInt(fs[2], row) == 1
        && fieldInt(fs[fieldN], x) == 1;
}

}   // namespace

QByteArray ResultFile_MergedBytes(const QByteArray& file, const Document& d, const ShareKeys& changed)
{
    QString mine;
    int mineCount = 0;
    ShareKeys rows;
    const int n = std::min<int>(d.Counts.KekkaCount, int(d.KekkaList.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const KekkaRec& k = d.KekkaList[size_t(i)];
        if (!changed.count(ShareKey(k.Waku, k.Round, k.PairNo))) continue;
        rows.insert(ShareKey(k.Waku, k.Round, k.No));
        if (k.WinMark.isEmpty() && k.Score.isEmpty()) continue;
        mine += ResultFile_Line(k) + CRLF;
        ++mineCount;
    }
    QByteArray out = mergedBytes(
        file, ResultFileHeading, changed, mine, mineCount,
        [](const QByteArray& line, quint64& key) {
            int f = 0, r = 0, no = 0, pair = 0;
            if (!lineKey(line, 5, f, r, no, pair)) return false;
            key = ShareKey(f, r, pair);
            return true;
        },
        [&](const QByteArray& line) {
            int f = 0, r = 0, no = 0, pair = 0;
            return lineKey(line, 5, f, r, no, pair) && rows.count(ShareKey(f, r, no));
        });
    // A results file always stands, with a count of 0 when it holds nothing.
    if (out.isNull()) out = cp932::Encode(QStringLiteral(" 0 ") + CRLF + ResultFileHeading + CRLF);
    return out;
}

QByteArray DetailFile_MergedBytes(const QByteArray& file, const Document& d, const ShareKeys& changed)
{
    QString mine;
    int mineCount = 0;
    const int n = std::min<int>(d.Counts.KindCounts[9], int(d.TdItem.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const TextItem& t = d.TdItem[size_t(i)];
        if (!DetailFile_Writes(t) || !changed.count(ShareKey(t.Waku, t.Round, t.Row))) continue;
        mine += DetailFile_Line(t) + CRLF;
        ++mineCount;
    }
    return mergedBytes(
        file, DetailFileHeading, changed, mine, mineCount,
        [](const QByteArray& line, quint64& key) {
            int f = 0, r = 0, row = 0, font = 0;
            if (!lineKey(line, 3, f, r, row, font)) return false;
            key = ShareKey(f, r, row);
            return true;
        },
        [](const QByteArray&) { return false; });
}

void ResultFile_WriteError(const QString& path, const QString& reason)
{
    UI().MsgBox(FileError_Message(QStringLiteral("書込み中エラーが発生しました"), path, reason));
}

bool ResultFile_WriteList(const std::vector<KekkaRec>& list, int count, const QString& path)
{
    const QString error = File_WriteAtomic(path, ResultFile_Bytes(list, count));
    if (error.isEmpty()) return true;
    ResultFile_WriteError(path, error);
    return false;
}

bool ResultFile_Write(const Document& d, const QString& path)
{
    return ResultFile_WriteList(d.KekkaList, d.Counts.KekkaCount, path);
}

bool DetailFile_Write(const Document& d, const QString& path)
{
    int written = 0;
    const QByteArray bytes = DetailFile_Bytes(d, &written);
    if (written == 0) {
        QFile old(path);
        if (!QFileInfo::exists(path) || old.remove()) return true;
        ResultFile_WriteError(path, old.errorString());
        return false;
    }
    const QString error = File_WriteAtomic(path, bytes);
    if (error.isEmpty()) return true;
    ResultFile_WriteError(path, error);
    return false;
}
