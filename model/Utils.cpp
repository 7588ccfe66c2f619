/*
 * Small helpers shared across the program: path splitting on either slash kind, queries on
 * comma-separated lists, adding and removing parentheses in ASCII or full-width form, simple text
 * tests, and text extents taken from per-frame character metrics. The path helpers share lastSep,
 * so a folder result keeps its trailing separator and a file name is whatever follows it. The
 * extent helpers go through metricsOf, which turns any frame index outside both the frame count
 * and the metrics list into a zero result.
 */
#include "model/Utils.h"
#include "model/Document.h"
#include "platform/Runtime.h"

#include <QStringList>
#include <cmath>

namespace {

bool isSep(QChar c)
{
    return c == u'\\' || c == u'/';
}

int lastSep(const QString& path)
{
    // Returns -1 when there is no separator. Callers add 1, so the folder becomes empty and the
    // whole path becomes the file name.
    for (int i = int(path.size()) - 1; i >= 0; --i)
        if (isSep(path[i])) return i;
    return -1;
}

// A comma-list item read as a number.
std::optional<double> itemNumber(const QString& item)
{
    return rt::TryCDbl(item);
}

bool isOpen(QChar c)
{
    // 0xFF08 and 0xFF09 are the full-width parentheses.
    return c == u'(' || c == QChar(0xFF08);
}
bool isClose(QChar c)
{
    return c == u')' || c == QChar(0xFF09);
}

const WakuMetrics* metricsOf(const Document& d, int w)
{
    // Both the count and the vector size are checked, so a count larger than the list never
    // indexes past its end.
    if (w < 1 || w > d.Counts.WakuCount || size_t(w) >= d.WakuMetricsList.size()) return nullptr;
    return &d.WakuMetricsList[size_t(w)];
}

}   // namespace

// ---- paths -------------------------------------------------------------------

QString Path_Join(const QString& folder, const QString& name)
{
    // No folder means the name alone, never the root of the file system.
    if (folder.isEmpty()) return name;
    // An existing trailing separator is not doubled: "a/" and "b" give "a/b".
    if (isSep(folder.back())) return folder + name;
    return folder + u'/' + name;
}

QString Path_Folder(const QString& path)
{
    // For "a/b/c.tmt" this gives "a/b/". A path with no separator gives "".
    return path.left(lastSep(path) + 1);
}

QString Path_FileName(const QString& path)
{
    return path.mid(lastSep(path) + 1);
}

QString Path_BaseName(const QString& path)
{
    const int s = lastSep(path);
    // For "a.b/c", s is 3 and dot is 1, so the result is "c". For "x/n.tmt", s is 1 and dot is 3,
    // so mid(2, 1) gives "n".
    const int dot = int(path.lastIndexOf(u'.'));
    // A dot inside a folder name is no extension: the whole file name is the base.
    if (dot < s + 1) return path.mid(s + 1);
    return path.mid(s + 1, dot - s - 1);
}

void FileDialog_Prepare(FileDialogInit& dialog, const QString& remembered, const QString& current)
{
    // With neither path given, FileName ends empty and InitDir keeps its earlier value.
    dialog.FileName.clear();
    if (!remembered.isEmpty()) {
        dialog.InitDir = Path_Folder(remembered);
        dialog.FileName = Path_BaseName(remembered);
        return;
    }
    if (!current.isEmpty()) {
        dialog.InitDir = Path_Folder(current);
        // Every remaining ".tmt" is removed: "a.tmt.tmt" has the base name "a.tmt", which becomes
        // "a".
        dialog.FileName = Path_BaseName(current).remove(QStringLiteral(".tmt"), Qt::CaseSensitive);
    }
}

// ---- comma lists ----------------------------------------------------------------

bool CsvList_Contains(const QString& list, int n)
{
    if (list.isEmpty()) return false;
    // Each item is compared as a number, not as text. Items that do not convert are skipped.
    for (const QString& item : list.split(u',')) {
        const auto v = itemNumber(item);
        if (v && *v == double(n)) return true;
    }
    return false;
}

bool CsvList_ContainsAll(const QString& list, const QString& sub)
{
    if (list.isEmpty() || sub.isEmpty()) return false;
    const QStringList items = list.split(u',');
    // Unlike CsvList_Contains this compares exact text, so "3" does not match "03".
    for (const QString& s : sub.split(u','))
        if (!items.contains(s, Qt::CaseSensitive)) return false;
    return true;
}

std::optional<Integer> CsvList_First(const QString& list)
{
    if (list.isEmpty()) return std::nullopt;
    // Plain decimal digits, the form row lists are written in, are read
    // directly; anything else goes through the general number conversion.
    const qsizetype comma = list.indexOf(u',');
    const QStringView head = QStringView(list).left(comma < 0 ? list.size() : comma);
    // Nine digits at most cannot overflow int, since 999999999 is below 2^31.
    if (!head.isEmpty() && head.size() <= 9) {
        int n = 0;
        bool digits = true;
        for (QChar ch : head) {
            if (ch < u'0' || ch > u'9') {
                digits = false;
                break;
            }
            n = n * 10 + (ch.unicode() - u'0');
        }
        // A digit-only head above 32767 is refused outright rather than passed on: "40000,1" gives
        // nullopt.
        if (digits) return n <= 32767 ? std::optional<Integer>(Integer(n)) : std::nullopt;
    }
    // Heads that are not plain digits, such as "-5", are converted by the general number
    // conversion.
    const auto v = itemNumber(list.section(u',', 0, 0));
    if (!v) return std::nullopt;
    const auto r = rt::TryCInt(*v);   // halves to even; refused when it does not fit
    if (!r) return std::nullopt;
    return Integer(*r);
}

// ---- parentheses and text checks ----------------------------------------------------

QString Kakko_Add(const Document& d, const QString& s)
{
    if (s.isEmpty()) return s;
    const int w = d.CurWaku;
    // A current frame with KakkoOpt set takes the text unchanged.
    if (w >= 1 && w <= d.Counts.WakuCount && size_t(w) < d.Waku.size() && d.Waku[size_t(w)].KakkoOpt != 0) return s;
    QString r = s;
    // Each side is checked separately: "(a" becomes "(a)".
    if (!isOpen(s.front())) r.prepend(u'(');
    if (!isClose(s.back())) r.append(u')');
    return r;
}

QString Kakko_Strip(const QString& s)
{
    if (s.isEmpty()) return s;
    const bool open = isOpen(s.front());
    const bool close = isClose(s.back());
    int from = open ? 1 : 0;
    int to = int(s.size()) - (close ? 1 : 0);
    // "(" and "()" both leave nothing between the parentheses and give "".
    if (to <= from) return QString();
    return s.mid(from, to - from);
}

QString Str_StripTrailingCtrl(const QString& s)
{
    // Only one trailing character is removed: "a\r\n" becomes "a\r".
    if (!s.isEmpty() && s.back().unicode() < 32) return s.left(s.size() - 1);
    return s;
}

bool Str_IsInteger(const QString& s)
{
    const auto v = rt::TryCDbl(s);
    if (!v || !std::isfinite(*v)) return false;
    const double f = rt::Int(*v);
    if (f < -32768.0 || f > 32767.0) return false;
    // The text must equal the canonical form of its value, so "05" is rejected because 5 prints as
    // "5".
    return QString::number(int(f)) == s;
}

bool Str_IsAlpha(const QString& s)
{
    for (QChar c : s) {
        const ushort u = c.unicode();
        // Accepts ASCII letters only. An empty string passes.
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))) return false;
    }
    return true;
}

// ---- extents --------------------------------------------------------------------

Single Text_LinesExtent(const Document& d, const TextItem& item, int w)
{
    if (item.Text.isEmpty()) return 0;
    const WakuMetrics* m = metricsOf(d, w);
    if (!m) return 0;
    const double n = double(item.Text.count(u'\n') + 1);
    // Vertical text stacks lines by character width. A horizontal text with two line breaks gives
    // 3 × CharHeight.
    return Single(n * double(item.Dir == QLatin1String("H") ? m->CharHeight : m->CharWidth));
}

Single Waku_MaxNameHeight(const Document& d, int w)
{
    const WakuMetrics* m = metricsOf(d, w);
    if (!m) return 0;
    double best = 0;
    const int count = d.Counts.KindCounts[1];
    for (int i = 1; i <= count && size_t(i) < d.NameItem.size(); ++i) {
        const TextItem& t = d.NameItem[size_t(i)];
        // Only name items with state "0" placed in frame w are measured.
        if (t.State != QLatin1String("0") || t.Waku != w || t.Text.isEmpty()) continue;
        QString s = t.Text;
        s.replace(u'\r', u'\n');
        int lines = 0;
        for (const QString& line : s.split(u'\n'))
            if (!line.isEmpty()) ++lines;
        // "A\r\nB" becomes "A\n\nB". The empty middle line is not counted, so the height is 2 ×
        // CharHeight.
        best = std::max(best, double(lines) * double(m->CharHeight));
    }
    return Single(best);
}

bool Waku_AnyEntries(const Document& d)
{
    // True as soon as any frame has a nonzero EntryCount.
    for (int i = 1; i <= d.Counts.WakuCount && size_t(i) < d.Waku.size(); ++i)
        if (d.Waku[size_t(i)].EntryCount != 0) return true;
    return false;
}
