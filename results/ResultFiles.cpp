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
    int Fonts = 0;    // font indexes 0..Fonts
    int Pages = 0;    // pages 1..Pages
};

Ranges rangesOf(const Document& d)
{
    Ranges g;
    g.Frames = std::max<int>(0, std::min<int>(d.Counts.WakuCount, int(d.Waku.size()) - 1));
    for (int f = 1; f <= g.Frames; ++f) g.R = std::max<int>(g.R, d.Waku[size_t(f)].RoundsR);
    g.Rows = std::max<int>(d.Counts.EntryCount, Index_MaxEntries(d));
    g.Fonts = d.Counts.FontCount;
    g.Pages = d.Counts.PageCount;
    return g;
}

// A result line's numbers, when the reader takes the line in this document:
// six fields, each number within the document's ranges (a text that is no
// number counts as 0).
bool resultFields(const QList<QStringView>& fs, const Ranges& g, int& f, int& r, int& no, int& pair)
{
    return fs.size() == 6 && fieldInt(fs[0], f) == 1 && f >= 1 && f <= g.Frames && fieldInt(fs[1], r) >= 0 && r >= 0
        && r <= g.R + 3 && fieldInt(fs[2], no) >= 0 && no >= 1 && no <= g.Rows && fieldInt(fs[5], pair) >= 0
        && pair >= 0 && pair <= g.Rows;
}

// The same for a detail line.
struct DetailFields {
    int F = 0, R = 0, Row = 0, Font = 0, Pair = 0, Page = 0, Link = 0;
};

bool detailFields(const QList<QStringView>& fs, const Ranges& g, DetailFields& x)
{
    return fs.size() >= 8 && fieldInt(fs[0], x.F) == 1 && x.F >= 1 && x.F <= g.Frames && fieldInt(fs[1], x.R) >= 0
        && x.R >= 0 && x.R <= g.R + 5 && fieldInt(fs[2], x.Row) >= 0 && x.Row >= 1 && x.Row <= g.Rows
        && fieldInt(fs[3], x.Font) >= 0 && x.Font >= 0 && x.Font <= g.Fonts && fieldInt(fs[4], x.Pair) >= 0
        && x.Pair >= 0 && x.Pair <= g.Rows && fieldInt(fs[6], x.Page) >= 0 && x.Page >= 1 && x.Page <= g.Pages
        && (fs[7] == u"0" || fs[7] == u"1") && (fs.size() <= 8 || fieldInt(fs[8], x.Link) >= 0);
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

// Whether a text of this PC's is written as a file's field reads (which holds no comma).
bool sameText(const QString& mine, QStringView read)
{
    return mine.contains(u',') ? field(mine) == read : mine == read;
}

// Whether a record or detail this PC holds is written as a line read from a file gives it.
bool sameResult(const KekkaRec& mine, const KekkaRec& read)
{
    return mine.Waku == read.Waku && mine.Round == read.Round && mine.No == read.No && mine.PairNo == read.PairNo
        && sameText(mine.WinMark, read.WinMark) && sameText(mine.Score, read.Score);
}

bool sameDetail(const TextItem& mine, const TextItem& read)
{
    return mine.Waku == read.Waku && mine.Round == read.Round && mine.Row == read.Row && mine.FontNo == read.FontNo
        && mine.PairNo == read.PairNo && mine.Page == read.Page && mine.Link == read.Link
        && sameText(mine.Text, read.Text) && sameText(mine.State, read.State);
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
    // Share merge: the matches the file gives and their rows.
    ShareKeys fileMatches, fileRows;
    for (int l = 0; l < count; ++l) {
        const QList<QStringView> fs = file.Lines[size_t(l) + 2].split(u',');
        int f = 0, r = 0, no = 0, pair = 0;
        if (!resultFields(fs, g, f, r, no, pair)) continue;
        if (keep && keep->count(ShareKey(f, r, pair))) continue;
        if (keep) {
            fileMatches.insert(ShareKey(f, r, pair));
            fileRows.insert(ShareKey(f, r, no));
        }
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
        if (keep && it != local.end() && sameResult(d.KekkaList[size_t(it->second)], rec)) continue;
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
        if (info) info->TakenKeys.push_back(ShareKey(f, r, pair));
    }
    // A match comes whole from the PC that wrote it, which writes only its
    // rows with a result: a row of it this PC decided and the file does not
    // hold has no result any more (the other PC gave the match to the other
    // entrant).
    for (int i = 1; keep && i <= d.Counts.KekkaCount; ++i) {
        KekkaRec& k = d.KekkaList[size_t(i)];
        if ((k.WinMark.isEmpty() && k.Score.isEmpty()) || !fileMatches.count(ShareKey(k.Waku, k.Round, k.PairNo))
            || fileRows.count(ShareKey(k.Waku, k.Round, k.No)))
            continue;
        k.WinMark.clear();
        k.Score.clear();
        touched.Set(k.Waku, k.Round);
        ++taken;
        if (info) info->TakenKeys.push_back(ShareKey(k.Waku, k.Round, k.PairNo));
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
        DetailFields x;
        if (!detailFields(fs, g, x)) continue;
        const int f = x.F, r = x.R, row = x.Row, font = x.Font, pair = x.Pair, page = x.Page, link = x.Link;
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
        if (keep && it != local.end() && sameDetail(d.TdItem[size_t(it->second)], t)) continue;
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
        if (info) info->TakenKeys.push_back(k);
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

// One record line of a shared file as a merged write keeps it: its text and,
// when its key fields read, its keys (the match it belongs to and the row,
// of which the file holds one line).
struct MergeLine {
    QStringView Text;
    bool Keyed = false;
    quint64 Match = 0, Row = 0;
};

// What this PC puts into a merged file: its lines (one per row, the last one
// kept) and every row whose file lines give way to them.
struct MineLines {
    std::vector<QString> Lines;
    std::vector<quint64> LineRows;
    ShareKeys Rows;
    std::unordered_map<quint64, size_t> At;   // row -> index in Lines
    void Add(quint64 row, QString line)
    {
        Rows.insert(row);
        const auto [it, added] = At.emplace(row, Lines.size());
        if (!added) {
            Lines[it->second] = std::move(line);
            return;
        }
        Lines.push_back(std::move(line));
        LineRows.push_back(row);
    }
};

// A shared file's record lines with this PC's put in, the whole file in code
// page 932 whatever the file's encoding was. The file's lines stay as they
// stand (one per row, the last one winning) except those of the changed
// keys and of the rows this PC writes; mine gives this PC's lines from the
// matches the file holds (null: there is no file).
template <class KeyOf, class Mine>
QByteArray mergedBytes(const QByteArray& file, const QString& heading, const ShareKeys& changed, KeyOf keyOf, Mine mine)
{
    FileLines text;
    std::vector<MergeLine> lines;
    int announced = 0;
    if (!file.isNull() && splitLines(file, text) && text.Lines.size() >= 2 && countOf(text.Lines[0], announced)) {
        const size_t end = std::min(text.Lines.size(), size_t(std::max(announced, 0)) + 2);
        lines.reserve(end - std::min<size_t>(end, 2));
        for (size_t l = 2; l < end; ++l) {
            MergeLine m;
            m.Text = text.Lines[l];
            m.Keyed = keyOf(m.Text, m.Match, m.Row);
            lines.push_back(m);
        }
    }
    ShareKeys held;
    held.reserve(lines.size());
    std::unordered_map<quint64, size_t> lastOfRow;
    lastOfRow.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Keyed) {
            held.insert(lines[i].Match);
            lastOfRow[lines[i].Row] = i;
        }
    const MineLines own = mine(file.isNull() ? nullptr : &held);

    QString body;
    body.reserve(qsizetype(lines.size() + own.Lines.size()) * 24);
    int count = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const MergeLine& l = lines[i];
        if (l.Keyed && (changed.count(l.Match) || own.Rows.count(l.Row) || lastOfRow[l.Row] != i)) continue;
        body += l.Text;
        body += CRLF;
        ++count;
    }
    for (const QString& line : own.Lines) {
        body += line;
        body += CRLF;
        ++count;
    }
    if (count == 0) return QByteArray();
    return cp932::Encode(u' ' + QString::number(count) + u' ' + CRLF + heading + CRLF + body);
}

// Whether this PC puts in its lines of a key it did not change: the file
// does not hold the key (or there is no file), and this PC does not hold it
// as it took it over from the file (another PC took it out there since).
class Lacking {
public:
    // linesOf(keys) gives this PC's lines of those keys.
    template <class LinesOf>
    Lacking(const ShareLines& taken, const ShareKeys* held, const ShareKeys& changed, LinesOf linesOf)
        : taken_(taken), held_(held)
    {
        if (!held) return;
        for (const auto& [key, lines] : taken)
            if (!held->count(key) && !changed.count(key)) missing_.insert(key);
        if (!missing_.empty()) now_ = linesOf(missing_);
    }
    bool operator()(quint64 key) const
    {
        if (held_ && held_->count(key)) return false;
        if (!missing_.count(key)) return true;
        const auto t = taken_.find(key);
        const auto n = now_.find(key);
        return n == now_.end() ? !t->second.isEmpty() : n->second != t->second;
    }

private:
    const ShareLines& taken_;
    const ShareKeys* held_;
    ShareKeys missing_;   // taken keys the file lacks, not changed here
    ShareLines now_;      // their lines as this PC holds them
};

// Visits every detail the detail file writes with its key (frame, round, row).
template <class F> void forWrittenDetails(const Document& d, F visit)
{
    const int n = std::min<int>(d.Counts.KindCounts[9], int(d.TdItem.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const TextItem& t = d.TdItem[size_t(i)];
        if (DetailFile_Writes(t)) visit(t, ShareKey(t.Waku, t.Round, t.Row));
    }
}

}   // namespace

ShareLines ResultFile_MatchLines(const Document& d, const ShareKeys* only)
{
    std::unordered_map<quint64, QStringList> lists;
    const int n = std::min<int>(d.Counts.KekkaCount, int(d.KekkaList.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const KekkaRec& k = d.KekkaList[size_t(i)];
        if (k.WinMark.isEmpty() && k.Score.isEmpty()) continue;
        const quint64 key = ShareKey(k.Waku, k.Round, k.PairNo);
        if (only && !only->count(key)) continue;
        lists[key] << ResultFile_Line(k);
    }
    ShareLines out;
    for (auto& [key, l] : lists) {
        l.sort();
        out[key] = l.join(u'\n');
    }
    return out;
}

ShareLines DetailFile_Lines(const Document& d, const ShareKeys* only)
{
    ShareLines out;
    forWrittenDetails(d, [&](const TextItem& t, quint64 key) {
        if (!only || only->count(key)) out[key] += DetailFile_Line(t) + u'\n';
    });
    return out;
}

QByteArray ResultFile_MergedBytes(
    const QByteArray& file, const Document& d, const ShareKeys& changed, const ShareLines& taken)
{
    const Ranges g = rangesOf(d);
    QByteArray out = mergedBytes(
        file, ResultFileHeading, changed,
        [&](QStringView line, quint64& match, quint64& row) {
            int f = 0, r = 0, no = 0, pair = 0;
            if (!resultFields(line.split(u','), g, f, r, no, pair)) return false;
            match = ShareKey(f, r, pair);
            row = ShareKey(f, r, no);
            return true;
        },
        [&](const ShareKeys* held) {
            const Lacking lacking(
                taken, held, changed, [&](const ShareKeys& keys) { return ResultFile_MatchLines(d, &keys); });
            MineLines mine;
            const int n = std::min<int>(d.Counts.KekkaCount, int(d.KekkaList.size()) - 1);
            for (int i = 1; i <= n; ++i) {
                const KekkaRec& k = d.KekkaList[size_t(i)];
                const quint64 match = ShareKey(k.Waku, k.Round, k.PairNo), row = ShareKey(k.Waku, k.Round, k.No);
                const bool decided = !k.WinMark.isEmpty() || !k.Score.isEmpty();
                if (changed.count(match)) {
                    // A changed match's rows give way even where it holds no result any more.
                    if (decided) mine.Add(row, ResultFile_Line(k));
                    else mine.Rows.insert(row);
                } else if (decided && lacking(match)) {
                    mine.Add(row, ResultFile_Line(k));
                }
            }
            return mine;
        });
    // A results file always stands, with a count of 0 when it holds nothing.
    if (out.isNull()) out = cp932::Encode(QStringLiteral(" 0 ") + CRLF + ResultFileHeading + CRLF);
    return out;
}

QByteArray DetailFile_MergedBytes(
    const QByteArray& file, const Document& d, const ShareKeys& changed, const ShareLines& taken)
{
    const Ranges g = rangesOf(d);
    return mergedBytes(
        file, DetailFileHeading, changed,
        [&](QStringView line, quint64& match, quint64& row) {
            DetailFields x;
            if (!detailFields(line.split(u','), g, x)) return false;
            match = row = ShareKey(x.F, x.R, x.Row);
            return true;
        },
        [&](const ShareKeys* held) {
            const Lacking lacking(
                taken, held, changed, [&](const ShareKeys& keys) { return DetailFile_Lines(d, &keys); });
            MineLines mine;
            forWrittenDetails(d, [&](const TextItem& t, quint64 key) {
                if (changed.count(key) || lacking(key)) mine.Add(key, DetailFile_Line(t));
            });
            return mine;
        });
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
