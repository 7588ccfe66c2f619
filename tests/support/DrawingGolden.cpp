/*
 * Turns recorded drawing operations into one text line each and compares those lines with golden
 * files in the test data. Chart_ScreenLines draws each page on its own recording surface with fake
 * text measures, and Chart_PrintLines prints all pages to a recording printer; both pass the
 * operations through DrawOps_Lines and DrawOp_Line. Golden_Check puts a title line first and then
 * rewrites the golden file when QX_UPDATE_GOLDEN is 1. Otherwise it compares, and on a difference
 * it reports the first differing line and the lines only one side has, and writes the drawn lines
 * under the temporary folder for a diff.
 */
#include "DrawingGolden.h"

#include "TestData.h"

#include "platform/FakeMeasure.h"
#include "render/Redraw.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// A number with at most `decimals` decimals, trailing zeros dropped, never "-0".
QString num(double v, int decimals = 2)
{
    QString s = QString::number(v, 'f', decimals);
    // Trimming is only done after a decimal point: without this test, "100" written with 0
    // decimals would lose its zeros and become "1".
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    // -0.001 rounds to "-0.00", is trimmed to "-0" and is then written as "0", so rounding noise
    // around zero never changes a golden line.
    return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}

QString point(double x, double y)
{
    return num(x) + u',' + num(y);
}

QString colour(int32_t c)
{
    // Only the low 24 bits are kept, as six hex digits, e.g. 255 is written as c0000ff.
    return QStringLiteral("c%1").arg(uint32_t(c) & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

QString pen(const DrawOp& o)
{
    return QStringLiteral("w%1 s%2 ").arg(o.width).arg(o.style) + colour(o.color);
}

QString fill(const DrawOp& o)
{
    // Fill style 1 is written as unfilled; any other style gets its number and the fill colour.
    return o.fillStyle == 1 ? QStringLiteral("unfilled")
                            : QStringLiteral("fill%1 ").arg(o.fillStyle) + colour(o.fillColor);
}

QString font(const FontSpec& f)
{
    QString flags;
    if (f.Bold) flags += u'B';
    if (f.Italic) flags += u'I';
    if (f.Underline) flags += u'U';
    if (f.Strike) flags += u'S';
    // An empty face name is written as (no face) so the field is never blank, e.g. a bold italic
    // 10.5 face reads "<name> 10.5 BI".
    return (f.Name.isEmpty() ? QStringLiteral("(no face)") : f.Name) + u' ' + num(f.Size)
        + (flags.isEmpty() ? QString() : u' ' + flags);
}

// A text in double quotes, its quotation marks, backslashes and control
// characters escaped so that each operation stays one line.
QString quoted(const QString& s)
{
    QString q = QStringLiteral("\"");
    for (QChar c : s) {
        if (c == u'"' || c == u'\\') q += u'\\';
        // A quote or backslash keeps its character after the added backslash; a character below
        // 0x20 is replaced by \x and two hex digits, so a newline becomes \x0a.
        if (c.unicode() < 0x20) q += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else q += c;
    }
    return q + u'"';
}

QString actualFolder()
{
    // Drawn lines of a failing check are written here under the golden file's relative path.
    return QDir::temp().filePath(QStringLiteral("quillox-golden-actual"));
}

bool writeLines(const QString& path, const QStringList& lines)
{
    // Creates any missing parent folders first; returns false only when the file cannot be opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Every line, the last included, ends with a newline.
    f.write((lines.join(u'\n') + u'\n').toUtf8());
    return true;
}

}   // namespace

QString DrawOp_Line(const DrawOp& o)
{
    switch (o.kind) {
    case DrawOp::Cls: return QStringLiteral("cls");
    case DrawOp::Line: return QStringLiteral("line ") + point(o.x1, o.y1) + u' ' + point(o.x2, o.y2) + u' ' + pen(o);
    case DrawOp::Box:
        return QStringLiteral("box ") + point(o.x1, o.y1) + u' ' + point(o.x2, o.y2) + u' ' + pen(o) + u' ' + fill(o);
    case DrawOp::FilledBox:
        return QStringLiteral("filledbox ") + point(o.x1, o.y1) + u' ' + point(o.x2, o.y2) + u' ' + colour(o.color);
    case DrawOp::Circle:
        return QStringLiteral("circle ") + point(o.x1, o.y1) + QStringLiteral(" r") + num(o.r) + QStringLiteral(" a")
            + num(o.aspect, 4) + u' ' + pen(o) + u' ' + fill(o);
    case DrawOp::Arc:
        return QStringLiteral("arc ") + point(o.x1, o.y1) + QStringLiteral(" r") + num(o.r) + u' ' + num(o.start, 4)
            + u' ' + num(o.end, 4) + u' ' + pen(o);
    case DrawOp::Text:
        return QStringLiteral("text ") + point(o.x1, o.y1) + u' ' + quoted(o.text) + u' ' + font(o.font) + u' '
            + colour(o.color);
    case DrawOp::Picture:
        return QStringLiteral("picture %1 ").arg(o.slot) + point(o.x1, o.y1) + u' ' + point(o.x2, o.y2);
    case DrawOp::NewPage: return QStringLiteral("newpage");
    case DrawOp::EndDoc: return QStringLiteral("enddoc");
    }
    // Only reached by a kind value outside the enumerators handled above.
    return QStringLiteral("?");
}

QStringList DrawOps_Lines(const std::vector<DrawOp>& ops)
{
    QStringList lines;
    lines.reserve(qsizetype(ops.size()));
    for (const DrawOp& o : ops) lines << DrawOp_Line(o);
    return lines;
}

QStringList Chart_ScreenLines(Document& d)
{
    QStringList lines;
    // Pages run from 1, each with a fresh measure and surface, so operations never carry into the
    // next page; a "page n" line separates them.
    for (int p = 1; p <= d.Counts.PageCount; ++p) {
        FakeMeasure measure;
        RecordingSurface page(&measure);
        page.FontTransparent = true;
        Page_DrawElements(d, page, p, p, QStringLiteral("1"), false);
        lines << QStringLiteral("page %1").arg(p) << DrawOps_Lines(page.Ops);
    }
    return lines;
}

QStringList Chart_PrintLines(Document& d, double twipsPerPixel)
{
    FakeMeasure measure;
    RecordingSurface printer(&measure);
    printer.Printer = true;
    printer.PrinterTwipsPerPixel = twipsPerPixel;
    const int printed = Pages_Print(d, printer);
    // The header gives the count Pages_Print returned and the pixel size to four decimals, e.g.
    // "pages 3, 15 twips a printer pixel".
    return QStringList{QStringLiteral("pages %1, %2 twips a printer pixel").arg(printed).arg(num(twipsPerPixel, 4))}
    + DrawOps_Lines(printer.Ops);
}

bool Golden_Updating()
{
    return qEnvironmentVariable("QX_UPDATE_GOLDEN") == QStringLiteral("1");
}

void Golden_Check(const QString& title, const QString& relative, const QStringList& lines)
{
    const QString path = TestData(relative);
    const QStringList actual = QStringList{QStringLiteral("# ") + title} + lines;
    // In update mode the file is written and nothing is compared, so the check fails only if the
    // write fails.
    if (Golden_Updating()) {
        EXPECT_TRUE(writeLines(path, actual)) << "cannot write " << path.toStdString();
        return;
    }
    QFile f(path);
    const QString update = QStringLiteral(
        "when the change is meant, run this test again with QX_UPDATE_GOLDEN=1 in the environment to write the "
        "golden files anew, and read their diff (docs/DEVELOPING.md, golden files)");
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "step \"" << title.toStdString() << "\": no golden file " << path.toStdString() << "; "
                      << update.toStdString();
        return;
    }
    QStringList expected = QString::fromUtf8(f.readAll()).split(u'\n');
    // writeLines ends the file with a newline, which split leaves as an empty last element;
    // dropping it lets a freshly written file compare equal.
    if (!expected.isEmpty() && expected.back().isEmpty()) expected.removeLast();
    if (expected == actual) return;

    // first ends at the first differing index; when one list is a prefix of the other, it equals
    // the shorter length, and value() below then shows (end of file) or (end of drawing).
    qsizetype first = 0;
    while (first < expected.size() && first < actual.size() && expected[first] == actual[first]) ++first;
    // What only one side has, counted as multisets: a moved element shows as
    // one line gone and one line new, a shifted list as nothing more.
    QStringList gone = expected, added = actual;
    std::sort(gone.begin(), gone.end());
    std::sort(added.begin(), added.end());
    QStringList onlyGolden, onlyDrawn;
    // Both lists are sorted, so duplicates count: a line twice in the golden file and once in the
    // drawing appears once in onlyGolden.
    std::set_difference(gone.begin(), gone.end(), added.begin(), added.end(), std::back_inserter(onlyGolden));
    std::set_difference(added.begin(), added.end(), gone.begin(), gone.end(), std::back_inserter(onlyDrawn));
    // The first few of each, to tell at a glance what went and what came.
    auto firstOf = [](const QStringList& l, const char* sign) {
        std::string out;
        // At most five lines per side, then an ellipsis line when there are more.
        for (qsizetype i = 0; i < std::min<qsizetype>(l.size(), 5); ++i)
            out += "\n  " + std::string(sign) + l[i].toStdString();
        if (l.size() > 5) out += "\n  …";
        return out;
    };
    const QString copy = QDir(actualFolder()).filePath(relative);
    // The drawn lines are written out before the failure is reported, so the message can point at
    // both files for a diff.
    writeLines(copy, actual);
    ADD_FAILURE() << "step \"" << title.toStdString() << "\" draws otherwise than " << relative.toStdString()
                  << ", line " << first + 1
                  << ":\n  golden: " << expected.value(first, QStringLiteral("(end of file)")).toStdString()
                  << "\n  drawn:  " << actual.value(first, QStringLiteral("(end of drawing)")).toStdString() << "\n"
                  << onlyGolden.size() << " golden lines not drawn, " << onlyDrawn.size()
                  << " drawn lines not in the golden file (golden " << expected.size() << " lines, drawn "
                  << actual.size() << ")" << firstOf(onlyGolden, "- ") << firstOf(onlyDrawn, "+ ")
                  << "\nThe drawing is in " << copy.toStdString() << " (diff -u " << path.toStdString() << " "
                  << copy.toStdString() << "); " << update.toStdString();
}
