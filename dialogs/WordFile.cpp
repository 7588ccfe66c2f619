/*
 * Moves the word palette's three lists to and from a file. WordFile_Text flattens the lists into
 * lines of word, separator and list number; WordFile_Encode turns that into code page 932 or RTF
 * bytes; WordFile_Save commits them through QSaveFile. Loading reads the bytes and WordFile_Decode
 * detects RTF from the content, not the name. Words_FromText then splits the text into lines, and
 * Word_AddLine turns each line into a FileWord with its list. Saving picks the format from the
 * file name, while loading picks it from the bytes.
 */
#include "dialogs/WordFile.h"

#include "platform/Codec932.h"
#include "platform/FileErrors.h"
#include "platform/Rtf.h"
#include "platform/TextDecode.h"

#include <QFile>
#include <QSaveFile>

// For example, lists {"a"}, {} and {"b"} give "a", separator, "1", line feed, "b", separator, "3".
QString WordFile_Text(const std::array<QStringList, 3>& lists)
{
    QString text;
    for (int k = 0; k < 3; ++k)
        for (qsizetype i = 0; i < lists[size_t(k)].size(); ++i) {
            text += lists[size_t(k)][i];
            text += QChar(WordSeparator);
            text += QString::number(k + 1);
            // The last word of list 3 ends the text.
            if (!(k == 2 && i == lists[2].size() - 1)) text += u'\n';
        }
    return text;
}

QByteArray WordFile_Encode(const QString& text, bool rtf)
{
    if (!rtf) return cp932::EncodeFile(text);
    // Rich text is written as one run holding the whole text.
    RtfRun run;
    run.Text = text;
    return Rtf_Write({run});
}

std::optional<QString> WordFile_Decode(const QByteArray& bytes, QString* error)
{
    // A plain-text decode failure copies its reason into error only when the caller passed one.
    if (!Rtf_Is(bytes)) {
        QString why;
        auto text = Text_FromBytes(bytes, why);
        if (!text && error) *error = why;
        return text;
    }
    const auto runs = Rtf_Read(bytes, error);
    if (!runs) return std::nullopt;
    QString text;
    for (const RtfRun& r : *runs) text += r.Text;
    return text;
}

std::optional<FileWord> Word_AddLine(const QString& line, int openCol)
{
    // For example, "w", separator, "x2y" collects "2" and gives list 2; a separator with "7" gives
    // list 1. A line without a separator keeps the default list 1. More than five digits skip
    // toInt and fall to list 1.
    if (line.isEmpty()) return std::nullopt;
    FileWord w;
    w.Txt = line;
    const qsizetype p = line.indexOf(QChar(WordSeparator));
    if (p >= 0) {
        w.Txt = line.left(p);
        QString digits;
        for (qsizetype i = p + 1; i < line.size(); ++i)
            if (line.at(i) >= u'0' && line.at(i) <= u'9') digits += line.at(i);
        if (!digits.isEmpty()) {
            // A number beyond 1..3 (or beyond 16 bits) names list 1.
            bool ok = false;
            const int n = digits.size() <= 5 ? digits.toInt(&ok) : 0;
            w.Col = ok && n >= 1 && n <= 3 ? n : 1;
        }
    }
    if (openCol >= 1 && openCol <= 3) w.Col = openCol;
    return w;
}

std::vector<FileWord> Words_FromText(const QString& text, int openCol)
{
    std::vector<FileWord> out;
    QString line;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        // A line feed at the very last position does not flush, so the trailing line is added once
        // by the call after the loop. Empty lines between line feeds are dropped by Word_AddLine.
        if (c == u'\n') {
            if (i < n - 1) {
                if (auto w = Word_AddLine(line, openCol)) out.push_back(*w);
                line.clear();
            }
        } else if (c == 0 || (c >= 2 && c <= 31)) {
            continue;
        } else {
            line += QChar(c);
        }
    }
    if (auto w = Word_AddLine(line, openCol)) out.push_back(*w);
    return out;
}

bool WordFile_IsRtfName(const QString& name)
{
    return name.endsWith(QLatin1String(".rtf"), Qt::CaseSensitive);
}

std::optional<std::vector<FileWord>> WordFile_Load(const QString& name, int openCol, QString* error)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = FileError_Reason(file.errorString(), name);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // A read error after a successful open is reported the same way as a failed open.
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = FileError_Reason(file.errorString(), name);
        return std::nullopt;
    }
    const auto text = WordFile_Decode(bytes, error);
    if (!text) return std::nullopt;
    return Words_FromText(*text, openCol);
}

bool WordFile_Save(const QString& name, const QString& text, QString* error)
{
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = FileError_Reason(file.errorString(), name);
        return false;
    }
    file.write(WordFile_Encode(text, WordFile_IsRtfName(name)));
    // Nothing replaces the target until commit succeeds.
    if (!file.commit()) {
        if (error) *error = FileError_Reason(file.errorString(), name);
        return false;
    }
    return true;
}
