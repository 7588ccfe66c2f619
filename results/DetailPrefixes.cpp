/*
 * Edits the up to ten two-character bout labels in d.Sv.Siaijyun and the dantai flag. Detail_Label
 * gives each row's label. Details_ApplyPrefixes puts the labels into the eleventh field of every
 * drawn detail text and remeasures it. Details_PrefixCommand shows the dialog and then, after
 * confirmation, applies the labels, records an undo snapshot and redraws.
 */
#include "results/DetailPrefixes.h"

#include "layout/TextMeasure.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "render/Details.h"
#include "results/DetailGrid.h"
#include "results/TextChecks.h"

void FormG_Load(const Document& d, FormGState& g)
{
    g.Text.clear();
    // Empty slots are skipped, so the text lists only the labels that are set, one per line.
    for (int i = 1; i <= 10; ++i)
        if (!d.Sv.Siaijyun[size_t(i)].isEmpty()) g.Text += d.Sv.Siaijyun[size_t(i)] + u'\n';
    g.Checked = d.Sv.dantai == QLatin1String("1");
}

void FormG_Chk付加_Click(Document& d, bool checked)
{
    d.Sv.dantai = checked ? QStringLiteral("1") : QStringLiteral("0");
}

bool FormG_CmdOK(Document& d, const QString& text)
{
    QString t = text;
    // CRLF becomes LF and doubled newlines collapse; any empty lines left over are skipped by the
    // loop.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    int n = 0;
    for (const QString& line : t.split(u'\n')) {
        if (line.isEmpty()) continue;
        const int len = rt::Len(line);
        // Each non-empty line must be exactly 2 characters long. The first line that fails stops
        // with a message, and lines before it have already been stored.
        if (len != 2) {
            UI().MsgBox(line + QStringLiteral("は") + QString::number(len)
                + QStringLiteral("文字になっています。2文字で入力して下さい"));
            return false;
        }
        if (!Text_Acceptable(line, DetailSeparators())) return false;
        // Lines after the tenth are checked but not stored.
        if (++n <= 10) d.Sv.Siaijyun[size_t(n)] = line;
    }
    return true;
}

QString Detail_Label(const Document& d, int r)
{
    if (d.Sv.dantai != QLatin1String("1")) return QString();
    // When dantai is off, the label is empty. Rows 1 to 10 take their stored label and later rows
    // their number, so row 12 gives "12".
    return r >= 1 && r <= 10 ? d.Sv.Siaijyun[size_t(r)] : QString::number(r);
}

int Details_ApplyPrefixes(Document& d)
{
    int n = 0;
    for (int i = 1; List_Has(d.TdItem, d.Counts.KindCounts[9], i); ++i) {
        TextItem& t = d.TdItem[size_t(i)];
        if (t.State != QLatin1String("0") || t.Text.isEmpty()) continue;
        QString text;
        const QStringList pieces = t.Text.split(QStringLiteral("#%"));
        // Whatever follows the last closed row stays as it was.
        const QString tail = pieces.last();
        int r = 0;
        for (const QString& row : pieces.mid(0, pieces.size() - 1)) {
            ++r;
            QStringList f = Detail_Cells(row);
            // Eleven fields and the empty piece after the last separator.
            if (f.size() != 12 || !f.last().isEmpty()) {
                text += row + QStringLiteral("#%");
                continue;
            }
            // The first ten fields are kept, and the eleventh becomes the label for the row's
            // position r.
            f = f.mid(0, 10);
            f << Detail_Label(d, r);
            text += DetailText_Row(f);
        }
        t.Text = text + tail;
        Detail_Measure(d, t);
        ++n;
    }
    return n;
}

void Details_PrefixCommand(Document& d, const std::function<void()>& showDialog)
{
    if (showDialog) showDialog();
    // The dialog is always shown. Drawn texts change only when some exist and the user answers OK.
    if (d.Counts.KindCounts[9] == 0) return;
    if (UI().MsgBox(QStringLiteral("既に描画済みの結果詳細も変更しますか？"), MsgButtons::OKCancel) != MsgResult::OK)
        return;
    Details_ApplyPrefixes(d);
    Undo_Save(d, QStringLiteral("詳細付加文字変更"));
    ShellHooks::Call(d.Hooks.Page_Redraw);
}
