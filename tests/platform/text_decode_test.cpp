// Text a user brings: UTF-8 with or without its mark, code page 932, and the
// refusals of empty files and files that are no text.
#include "platform/Codec932.h"
#include "platform/TextDecode.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// These characters have two-byte forms in code page 932, so the same text gives different bytes in
// UTF-8 and in Cp932.
const QString Japanese = QStringLiteral("山田太郎,東京①～");

QByteArray Cp932(const QString& s)
{
    return cp932::Encode(s);
}

}   // namespace

TEST(TextDecode, TellsTheEncodingOrTheProblem)
{
    // Each case gives the expected problem and text. The encoding is checked only when decoding
    // succeeds.
    struct Case {
        const char* what;
        QByteArray bytes;
        TextProblem problem;
        TextEncoding encoding;
        QString text;
    };
    // A leading UTF-8 mark is stripped and decoding commits to UTF-8. So the mark alone is Empty,
    // and a mark before non-UTF-8 bytes is NotText instead of falling back to 932. A NUL byte or a
    // UTF-16 mark also makes the input NotText.
    const Case cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + Japanese.toUtf8(), TextProblem::None, TextEncoding::Utf8Bom, Japanese},
        {"UTF-8 without a mark", Japanese.toUtf8(), TextProblem::None, TextEncoding::Utf8, Japanese},
        {"code page 932", Cp932(Japanese), TextProblem::None, TextEncoding::Cp932, Japanese},
        {"half-width kana in code page 932", Cp932(QStringLiteral("ﾔﾏﾀﾞ")), TextProblem::None, TextEncoding::Cp932,
            QStringLiteral("ﾔﾏﾀﾞ")},
        {"plain ASCII", "No,Name\r\n1,a\\b~", TextProblem::None, TextEncoding::Ascii,
            QStringLiteral("No,Name\r\n1,a\\b~")},
        {"empty", QByteArray(), TextProblem::Empty, TextEncoding::Ascii, QString()},
        {"the mark alone", "\xEF\xBB\xBF", TextProblem::Empty, TextEncoding::Ascii, QString()},
        {"a NUL byte in ASCII", QByteArray("a,b\0c", 5), TextProblem::NotText, TextEncoding::Ascii, QString()},
        {"UTF-16 with its mark",
            QByteArray("\xFF\xFE"
                       "a\0b\0",
                6),
            TextProblem::NotText, TextEncoding::Ascii, QString()},
        {"a mark before bytes that are no UTF-8", "\xEF\xBB\xBF" + Cp932(Japanese), TextProblem::NotText,
            TextEncoding::Ascii, QString()},
        {"bytes of neither", QByteArray::fromHex("8541a0fdfe80"), TextProblem::NotText, TextEncoding::Ascii, QString()},
    };
    for (const Case& c : cases) {
        const DecodedText t = Text_Decode(c.bytes);
        EXPECT_EQ(t.Problem, c.problem) << c.what;
        // Ok() must be true exactly when Problem is None.
        EXPECT_EQ(t.Ok(), c.problem == TextProblem::None) << c.what;
        EXPECT_EQ(t.Text, c.text) << c.what;
        if (t.Ok()) EXPECT_EQ(t.Encoding, c.encoding) << c.what;
    }
}

// The leading bytes of binary formats must give NotText rather than a guessed encoding.
TEST(TextDecode, BinaryFilesAreNoText)
{
    // A picture and a zipped workbook renamed to a text name.
    const QByteArray jpeg = QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffdb0043");
    const QByteArray zip = QByteArray::fromHex("504b0304140006000800000021006a");
    EXPECT_EQ(Text_Decode(jpeg).Problem, TextProblem::NotText);
    EXPECT_EQ(Text_Decode(zip).Problem, TextProblem::NotText);
}

TEST(TextDecode, ReadingAFileGivesTheReasonOfEveryRefusal)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Writes each file inside the temporary directory and returns its full path. QTemporaryDir
    // removes the files when dir is destroyed.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    QString error;
    const QString utf8 = write(QStringLiteral("u.csv"), Japanese.toUtf8());
    // On success the decoded text comes back and error stays empty. Each refusal returns a false
    // value and puts its reason in error.
    EXPECT_EQ(Text_ReadFile(utf8, error), Japanese);
    EXPECT_TRUE(error.isEmpty());

    const QString empty = write(QStringLiteral("empty.csv"), QByteArray());
    EXPECT_FALSE(Text_ReadFile(empty, error));
    EXPECT_EQ(error, QStringLiteral("ファイルが空です。"));

    const QString binary = write(QStringLiteral("b.csv"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    EXPECT_FALSE(Text_ReadFile(binary, error));
    // Only the start of this message is fixed.
    EXPECT_TRUE(error.startsWith(QStringLiteral("テキストファイルとして読めません"))) << error.toStdString();

    const QString missing = dir.filePath(QStringLiteral("gone.csv"));
    // The file was never written, so the refusal comes from opening it, not from decoding.
    EXPECT_FALSE(Text_ReadFile(missing, error));
    EXPECT_EQ(error, QStringLiteral("ファイルまたはフォルダが見つかりません。"));
}
