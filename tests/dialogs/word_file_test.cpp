// The word file: the text of three word lists, its bytes as plain or rich
// text, the reading of lines into words and lists, and writing and reading
// files.
#include "dialogs/WordFile.h"
#include "platform/Codec932.h"
#include "word_file_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using namespace wordfile_test;

// Gives each test its own temporary folder; path() builds names inside it.
class WordFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

}   // namespace

TEST_F(WordFileTest, TheTextOfTheListsAndItsEndings)
{
    // Every word of lists 1 and 2 is followed by a newline, while those of list 3 are only
    // separated by one, so the text ends after C3 but ends with a newline when list 3 is empty.
    EXPECT_EQ(WordFile_Text({QStringList{"A", "B"}, QStringList{}, QStringList{"C"}}),
        QString("A") + Sep + "1\nB" + Sep + "1\nC" + Sep + "3");
    EXPECT_EQ(
        WordFile_Text({QStringList{"A"}, QStringList{"B"}, QStringList{}}), QString("A") + Sep + "1\nB" + Sep + "2\n");
    EXPECT_TRUE(WordFile_Text({}).isEmpty());
}

TEST_F(WordFileTest, LinesGiveWordsAndTheirLists)
{
    // Each case holds a text, the list chosen for opening, and the expected words with their list
    // numbers.
    const struct {
        QString text;
        int openCol;
        std::vector<FileWord> words;
    } cases[] = {
        {QString("w") + Sep + "0", 0, {{1, "w"}}},
        {QString("w") + Sep + "7", 0, {{1, "w"}}},
        {QString("w") + Sep + "2", 0, {{2, "w"}}},
        {QString("w") + Sep + "2a3", 0, {{1, "w"}}},
        {QString("w") + Sep + "99999999999", 0, {{1, "w"}}},
        {QString(Sep) + "2", 0, {{2, ""}}},
        {"a\r\nb\r\n", 0, {{1, "a"}, {1, "b"}}},
        {"a\n\n\nb\n", 0, {{1, "a"}, {1, "b"}}},
        {"x\ty", 0, {{1, "xy"}}},
        {"a\nb", 2, {{2, "a"}, {2, "b"}}},
        {QString("a") + Sep + "1\nb" + Sep + "2", 3, {{3, "a"}, {3, "b"}}},
        {"\n", 0, {}},
    };
    // The text is printed on a failure so that the failing case can be told apart.
    for (const auto& c : cases) EXPECT_EQ(Words_FromText(c.text, c.openCol), c.words) << c.text.toStdString();
}

TEST_F(WordFileTest, NamesChooseRichOrPlainTextAndTheRichTextKeepsTheWords)
{
    // Only a lower-case .rtf ending selects rich text.
    EXPECT_TRUE(WordFile_IsRtfName("w.rtf"));
    EXPECT_FALSE(WordFile_IsRtfName("w.RTF"));
    EXPECT_FALSE(WordFile_IsRtfName("w.txt"));
    EXPECT_FALSE(WordFile_IsRtfName("w"));

    // The Japanese word checks that text beyond ASCII comes back unchanged from the rich text.
    const QString text =
        WordFile_Text({QStringList{"A", QStringLiteral("第1コート")}, QStringList{}, QStringList{"C"}});
    const QByteArray plain = WordFile_Encode(text, false);
    // The explicit length of 4 covers A, 0x01, 1 and the newline; the literal is split so \x01
    // does not swallow the 1.
    EXPECT_TRUE(plain.startsWith(QByteArray("A\x01"
                                            "1\n",
        4)));
    EXPECT_TRUE(plain.endsWith(QByteArray("C\x01"
                                          "3",
        3)));
    const QByteArray rich = WordFile_Encode(text, true);
    EXPECT_TRUE(rich.startsWith("{\\rtf"));
    const auto back = WordFile_Decode(rich);
    ASSERT_TRUE(back);
    EXPECT_EQ(Words_FromText(*back, 0), (std::vector<FileWord>{{1, "A"}, {1, QStringLiteral("第1コート")}, {3, "C"}}));
    QString error;
    // An unclosed group is refused with an error message, the same input as bad.rtf below.
    EXPECT_FALSE(WordFile_Decode("{\\rtf1 {unclosed", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(WordFileTest, FilesAreWrittenWholeOrNotAtAllAndReadOrRefused)
{
    const QString text = QString("A") + Sep + "1\nB" + Sep + "1\nC" + Sep + "3";
    QString error;
    // A name without .rtf gets the plain bytes, and w.RTF gets exactly the same bytes as w.
    ASSERT_TRUE(WordFile_Save(path("w"), text, &error));
    EXPECT_EQ(bytesOf(path("w")),
        QByteArray("A\x01"
                   "1\nB\x01"
                   "1\nC\x01"
                   "3"));
    ASSERT_TRUE(WordFile_Save(path("w.rtf"), text, &error));
    EXPECT_TRUE(bytesOf(path("w.rtf")).startsWith("{\\rtf"));
    ASSERT_TRUE(WordFile_Save(path("w.RTF"), text, &error));
    EXPECT_EQ(bytesOf(path("w.RTF")), bytesOf(path("w")));
    // With openCol 0 the words read from the rich text keep the list numbers written in it.
    const auto rich = WordFile_Load(path("w.rtf"), 0, &error);
    ASSERT_TRUE(rich);
    EXPECT_EQ(*rich, (std::vector<FileWord>{{1, "A"}, {1, "B"}, {3, "C"}}));

    writeBytes(path("old.txt"), "kept");
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // A folder name and a path under a missing folder both fail, and the unrelated old.txt is left
    // as it was.
    EXPECT_FALSE(WordFile_Save(path("sub"), text, &error));   // a folder is no file
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(WordFile_Save(path("nofolder/w.txt"), text, &error));
    EXPECT_EQ(bytesOf(path("old.txt")), "kept");

    // Cleared so that the check below sees only the error written by the load of gone.txt.
    error.clear();
    EXPECT_FALSE(WordFile_Load(path("gone.txt"), 0, &error));
    EXPECT_FALSE(error.isEmpty());
    writeBytes(path("bad.rtf"), "{\\rtf1 {never closed");
    EXPECT_FALSE(WordFile_Load(path("bad.rtf"), 0, &error));
}

// Word files from any editor: UTF-8 with or without its mark, code page 932;
// an empty file and one that is no text are refused with their reason.
TEST_F(WordFileTest, PlainWordFilesInEachEncodingOrRefused)
{
    // The same two words are written in each encoding, and every readable case must give these
    // words back.
    const QString text = QStringLiteral("第1コート") + Sep + "1\n" + QStringLiteral("①") + Sep + "3";
    const std::vector<FileWord> words{{1, QStringLiteral("第1コート")}, {3, QStringLiteral("①")}};
    const struct {
        const char* name;
        QByteArray bytes;
        // A refusal is matched only as a prefix, so further detail may follow in the error text.
        const char* refusal;   // nullptr: read
    } cases[] = {
        {"utf8bom.txt", "\xEF\xBB\xBF" + text.toUtf8(), nullptr},
        {"utf8.txt", text.toUtf8(), nullptr},
        {"cp932.txt", cp932::Encode(text), nullptr},
        {"empty.txt", QByteArray(), "ファイルが空です。"},
        {"binary.txt", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "テキストファイルとして読めません"},
    };
    for (const auto& c : cases) {
        writeBytes(path(c.name), c.bytes);
        QString error;
        const auto got = WordFile_Load(path(c.name), 0, &error);
        if (!c.refusal) {
            ASSERT_TRUE(got) << c.name;
            EXPECT_EQ(*got, words) << c.name;
        } else {
            EXPECT_FALSE(got) << c.name;
            EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.refusal))) << c.name << error.toStdString();
        }
    }
}
