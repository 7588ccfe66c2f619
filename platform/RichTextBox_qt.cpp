/*
 * Backs a rich text box with a Qt text edit, covering plain text, a selection held in start_ and
 * length_, and character formats merged into the selection. It also loads and saves RTF or plain
 * text. Formats pass between QTextCharFormat and RtfRun through formatOf and runOf: saving goes
 * through runsOf to Rtf_Write, and loading goes through Rtf_Read and formatOf. Methods that reach
 * the editor do nothing without edit_, and the file methods then fail with an empty message.
 */
#include "platform/RichTextBox_qt.h"

#include "platform/Codec932.h"
#include "platform/FileErrors.h"
#include "platform/FontMap.h"
#include "platform/QtPrompts_qt.h"
#include "platform/Rtf.h"
#include "platform/TextDecode.h"

#include <QFile>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// 16 MB; shifting by 20 shows it as 16 in the message.
constexpr qint64 MaxCommentFile = 16 * 1024 * 1024;

QTextCharFormat formatOf(const RtfRun& r)
{
    QTextCharFormat f;
    // Qt falls back to the second family, the mapped one, when the first is not installed.
    if (!r.Font.isEmpty()) f.setFontFamilies(QStringList{r.Font, MapFontFamily(r.Font)});
    if (r.Size > 0) f.setFontPointSize(double(r.Size));
    f.setFontWeight(r.Bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.Italic);
    f.setFontUnderline(r.Underline);
    f.setFontStrikeOut(r.Strike);
    f.setForeground(ColorFromBgr(r.Color));
    return f;
}

RtfRun runOf(const QTextCharFormat& f, const QString& text)
{
    RtfRun r;
    r.Text = text;
    const QStringList families = f.fontFamilies().toStringList();
    // The first family is the name formatOf or SetSelFontName put first; the font's own family
    // serves when no list was set.
    r.Font = families.isEmpty() ? f.font().family() : families.first();
    // A format without its own point size takes the font's size.
    r.Size = Single(f.fontPointSize() > 0 ? f.fontPointSize() : f.font().pointSizeF());
    r.Bold = f.fontWeight() >= QFont::Bold;
    r.Italic = f.fontItalic();
    r.Underline = f.fontUnderline();
    r.Strike = f.fontStrikeOut();
    // No brush means no colour was set, which is written as 0.
    r.Color = f.foreground().style() == Qt::NoBrush ? 0 : BgrFromColor(f.foreground().color());
    return r;
}

std::vector<RtfRun> runsOf(const QTextDocument& doc)
{
    std::vector<RtfRun> runs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Each block after the first adds a newline to the last run. If no run exists yet, as when
        // the document begins with an empty line, an empty run in the block's format carries it.
        if (b != doc.begin()) {
            if (runs.empty()) runs.push_back(runOf(b.charFormat(), QString()));
            runs.back().Text += u'\n';
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            QString t = frag.text();
            // Line separators inside a block become newlines as well.
            t.replace(QChar::LineSeparator, u'\n');
            runs.push_back(runOf(frag.charFormat(), t));
        }
    }
    return runs;
}

bool fail(QString* error, const QString& m)
{
    if (error) *error = m;
    return false;
}

}   // namespace

QString QtRichTextBox::Text() const
{
    return edit_ ? edit_->toPlainText() : QString();
}

void QtRichTextBox::SetText(const QString& text)
{
    if (!edit_) return;
    edit_->setPlainText(text);
    start_ = length_ = 0;
}

void QtRichTextBox::SetSelStart(int start)
{
    if (!edit_) return;
    const int end = int(Text().size());
    // The start is clamped into the text, so 50 in a 10-character text becomes 10, and the length
    // resets to 0.
    start_ = std::clamp(start, 0, end);
    length_ = 0;
    QTextCursor c = edit_->textCursor();
    c.setPosition(start_);
    edit_->setTextCursor(c);
}

void QtRichTextBox::SetSelLength(int length)
{
    if (!edit_) return;
    const int end = int(Text().size());
    // Clamped so start plus length stays within the text: with start 8 in 10 characters, 5 becomes
    // 2.
    length_ = std::clamp(length, 0, end - start_);
    QTextCursor c = edit_->textCursor();
    c.setPosition(start_);
    c.setPosition(start_ + length_, QTextCursor::KeepAnchor);
    edit_->setTextCursor(c);
}

void QtRichTextBox::merge(const QTextCharFormat& f)
{
    if (!edit_) return;
    QTextCursor c = edit_->textCursor();
    // Applies the format to the selected characters.
    c.mergeCharFormat(f);
    // An empty block takes the font too, so that what is typed there shows in it.
    c.mergeBlockCharFormat(f);
    edit_->setTextCursor(c);
    // Also sets the format used for text typed next at the cursor.
    edit_->mergeCurrentCharFormat(f);
}

void QtRichTextBox::SetSelFontName(const QString& name)
{
    if (name.isEmpty()) return;
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name, MapFontFamily(name)});
    merge(f);
}

void QtRichTextBox::SetSelFontSize(Single points)
{
    // The negated test also turns away zero and NaN.
    if (!(points > 0)) return;
    QTextCharFormat f;
    f.setFontPointSize(double(points));
    merge(f);
}

void QtRichTextBox::SetSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    merge(f);
}

void QtRichTextBox::SetSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    merge(f);
}

void QtRichTextBox::SetSelStrikeThru(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    merge(f);
}

void QtRichTextBox::SetSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    merge(f);
}

void QtRichTextBox::SetSelColor(Long bgr)
{
    QTextCharFormat f;
    f.setForeground(ColorFromBgr(bgr));
    merge(f);
}

bool QtRichTextBox::LoadFile(const QString& path, QString* error)
{
    if (!edit_) return fail(error, QString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(error, FileError_Reason(file.errorString(), path));
    // Size is checked before reading, and the read is capped one byte past the limit.
    if (file.size() > MaxCommentFile)
        return fail(error, QStringLiteral("ファイルが大きすぎます（%1 MB まで）。").arg(MaxCommentFile >> 20));
    const QByteArray data = file.read(MaxCommentFile + 1);
    if (file.error() != QFileDevice::NoError) return fail(error, FileError_Reason(file.errorString(), path));

    // RTF is recognized from the bytes, not from the file name; anything else is decoded as text.
    if (Rtf_Is(data)) {
        QString why;
        const auto runs = Rtf_Read(data, &why);
        if (!runs) return fail(error, why);
        QTextDocument* doc = edit_->document();
        // The document is rebuilt run by run, each run inserted with its own format.
        doc->clear();
        QTextCursor c(doc);
        for (const RtfRun& r : *runs) c.insertText(r.Text, formatOf(r));
        // A cursor at the start replaces the insertion cursor, in keeping with start_ and length_
        // set to 0.
        edit_->setTextCursor(QTextCursor(doc));
        start_ = length_ = 0;
        return true;
    }
    QString why;
    std::optional<QString> text = Text_FromBytes(data, why);
    if (!text) return fail(error, why);
    // Carriage returns are removed, so CRLF files come in with plain newlines.
    text->remove(u'\r');
    SetText(*text);
    return true;
}

bool QtRichTextBox::SaveFile(const QString& path, bool rtf, QString* error)
{
    if (!edit_) return fail(error, QString());
    QByteArray bytes;
    if (rtf) {
        bytes = Rtf_Write(runsOf(*edit_->document()));
    } else {
        QString text = Text();
        // Removing CR first keeps an existing CRLF from becoming CR CR LF when newlines are
        // expanded.
        text.remove(u'\r');
        text.replace(u'\n', QStringLiteral("\r\n"));
        // Plain text is saved with CRLF line ends in code page 932.
        bytes = cp932::EncodeFile(text);
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(error, FileError_Reason(file.errorString(), path));
    if (file.write(bytes) != bytes.size()) {
        // Discards the temporary file so the target is not replaced.
        file.cancelWriting();
        return fail(error, FileError_Reason(file.errorString(), path));
    }
    if (!file.commit()) return fail(error, FileError_Reason(file.errorString(), path));
    return true;
}
