// Text a user brings: UTF-8 or code page 932 (see TextDecode.h).
#include "platform/TextDecode.h"

#include "platform/Codec932.h"
#include "platform/FileErrors.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// The UTF-8 byte-order mark. When it is present it is cut from the body, and it settles the
// encoding before any other test.
const QByteArray Bom("\xEF\xBB\xBF");

// Returns true at the first byte at or above 0x80. Bytes that are all below it are plain ASCII and
// read the same under every encoding tried here.
bool HasHighBytes(const QByteArray& b)
{
    for (char c : b)
        if (uchar(c) >= 0x80) return true;
    return false;
}

// The text of bytes as UTF-8, or nothing when they are not valid UTF-8.
std::optional<QString> Utf8(QByteArrayView bytes)
{
    // The decoder is stateless, so each call starts fresh. hasError then reports any invalid or
    // cut-off sequence, so replacement characters are never passed on as text.
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = dec.decode(bytes);
    if (dec.hasError()) return std::nullopt;
    return text;
}

}   // namespace

DecodedText Text_Decode(const QByteArray& bytes)
{
    DecodedText out;
    const bool bom = bytes.startsWith(Bom);
    // The body is a view of the bytes after the mark. A file holding only the three mark bytes
    // gives an empty body and so is reported Empty.
    const QByteArrayView body = bom ? QByteArrayView(bytes).sliced(Bom.size()) : QByteArrayView(bytes);
    if (body.isEmpty()) {
        out.Problem = TextProblem::Empty;
        return out;
    }
    // A NUL anywhere refuses the file before any decoding is tried, even if the rest would be
    // valid UTF-8.
    if (body.contains('\0')) {
        out.Problem = TextProblem::NotText;
        return out;
    }
    // With a mark, only UTF-8 is tried. Invalid bytes give NotText rather than a fall back to code
    // page 932.
    if (bom) {
        if (auto t = Utf8(body)) {
            out.Encoding = TextEncoding::Utf8Bom;
            out.Text = *t;
        } else {
            out.Problem = TextProblem::NotText;
        }
        return out;
    }
    // This branch is reached only without a mark, so bytes and body are the same. For ASCII,
    // Latin-1 gives the same characters as UTF-8.
    if (!HasHighBytes(bytes)) {
        out.Encoding = TextEncoding::Ascii;
        out.Text = QString::fromLatin1(bytes);
        return out;
    }
    if (auto t = Utf8(body)) {
        out.Encoding = TextEncoding::Utf8;
        out.Text = *t;
        return out;
    }
    // Code page 932 is the last resort. If the decoder reports lossy, some bytes had no character,
    // and the whole file is refused rather than shown with gaps.
    bool lossy = false;
    QString t = cp932::Decode(bytes, &lossy);
    if (lossy) {
        out.Problem = TextProblem::NotText;
        return out;
    }
    out.Encoding = TextEncoding::Cp932;
    out.Text = std::move(t);
    return out;
}

QString Text_ProblemReason(TextProblem p)
{
    switch (p) {
    case TextProblem::Empty: return QStringLiteral("ファイルが空です。");
    case TextProblem::NotText:
        return QStringLiteral("テキストファイルとして読めません（UTF-8 とシフトJIS のどちらでもないか、"
                              "文字でないデータを含んでいます）。");
    case TextProblem::None: break;
    }
    // None breaks out of the switch and ends here with an empty reason.
    return QString();
}

std::optional<QString> Text_FromBytes(const QByteArray& bytes, QString& error)
{
    DecodedText t = Text_Decode(bytes);
    if (!t.Ok()) {
        error = Text_ProblemReason(t.Problem);
        return std::nullopt;
    }
    error.clear();
    return std::move(t.Text);
}

std::optional<QString> Text_ReadFile(const QString& path, QString& error)
{
    error.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = FileError_Reason(f.errorString(), path);
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    // readAll can stop partway through. error() is checked after it, so a partly read file is
    // never decoded as if it were whole.
    if (f.error() != QFileDevice::NoError) {
        error = FileError_Reason(f.errorString(), path);
        return std::nullopt;
    }
    return Text_FromBytes(bytes, error);
}
