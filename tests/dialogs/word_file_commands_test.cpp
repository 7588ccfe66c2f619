// The palette's word-file commands: save and open with their dialogs,
// messages, destination and remembered path.
#include "../support/ScriptedUi.h"

#include "dialogs/WordFileCommands.h"
#include "word_file_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using namespace wordfile_test;

// Each test starts from a fresh Document loaded into the palette; FormLFlag is cleared because it
// is global state, so the hint expected in the open test does not depend on which test ran
// earlier.
class WordFileCommandsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Document d;
    FormLState s;

    void SetUp() override
    {
        FormL_Load(d, s);
        FormLFlag = false;
    }
    // Replaces the whole palette state and then appends words by list number 1 to 3, while
    // s.P.Words is indexed from 0, so list 2 is Words[1].
    void lists(const QStringList& a, const QStringList& b, const QStringList& c)
    {
        s = FormLState{};
        for (const QString& w : a) FormL_Append(s, 1, w);
        for (const QString& w : b) FormL_Append(s, 2, w);
        for (const QString& w : c) FormL_Append(s, 3, w);
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

}   // namespace

TEST_F(WordFileCommandsTest, SaveWritesTheBytesUnderTheChosenName)
{
    ScriptedUi ui;
    lists({}, {}, {});
    // With all three lists empty the save stops before any dialog; ScriptedUi holds no expectation
    // here, so a dialog would not be met.
    EXPECT_FALSE(FormL_CmdSave(d, s));   // no words: no dialog
    lists({"A", "B"}, {}, {"C"});
    d.Sv.FilePath[3] = "/old/words.txt";
    // A cancelled dialog returns false and leaves the remembered path in FilePath[3] untouched.
    ui.ExpectSaveFile(std::nullopt);
    EXPECT_FALSE(FormL_CmdSave(d, s));
    EXPECT_EQ(d.Sv.FilePath[3], "/old/words.txt");

    ui.ExpectSaveFile(path("w"));
    ASSERT_TRUE(FormL_CmdSave(d, s));
    // The dialog starts from the remembered path, so the path from the previous step must still be
    // in place.
    EXPECT_EQ(ui.Asked().back().File.InitialPath, "/old/words.txt");
    EXPECT_EQ(ui.Asked().back().File.Filter, QStringLiteral("テキスト|*.txt;*.rtf"));
    // Each literal is split after \x01 so the hex escape does not take the following digit; list 1
    // holds A and B, list 2 is empty and gives no line, list 3 holds C.
    EXPECT_EQ(bytesOf(path("w")),
        QByteArray("A\x01"
                   "1\nB\x01"
                   "1\nC\x01"
                   "3"));
    EXPECT_EQ(d.Sv.FilePath[3], path("w"));

    // The rich-text choice hangs on a lower-case .rtf ending, so w.RTF is written as plain text.
    ui.ExpectSaveFile(path("w.rtf"));
    ASSERT_TRUE(FormL_CmdSave(d, s));
    EXPECT_TRUE(bytesOf(path("w.rtf")).startsWith("{\\rtf"));
    ui.ExpectSaveFile(path("w.RTF"));
    ASSERT_TRUE(FormL_CmdSave(d, s));
    EXPECT_FALSE(bytesOf(path("w.RTF")).startsWith("{\\rtf"));

    // Round trip through the rich text into an empty palette.
    FormLState fresh;
    // A second state loaded from the same document reads the rich text back; with OpenCol at 0
    // each word goes to the list named in the file, so the lists match those of s.
    FormL_Load(d, fresh);
    ui.ExpectOpenFile(path("w.rtf"));
    ASSERT_TRUE(FormL_CmdFileOpen(d, fresh));
    EXPECT_EQ(fresh.P.Words, s.P.Words);
}

TEST_F(WordFileCommandsTest, AFailedWriteIsToldKeepsTheOldFileAndRemembersNothing)
{
    ScriptedUi ui;
    lists({"A"}, {}, {});
    writeBytes(path("old.txt"), "kept");
    d.Sv.FilePath[3] = path("old.txt");
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // Each failed write shows one message box answered OK, returns false and keeps the path
    // remembered before.
    ui.ExpectSaveFile(path("sub"));   // a folder cannot be written as a file
    ui.ExpectMsgBox(path("sub"), MsgResult::OK);
    EXPECT_FALSE(FormL_CmdSave(d, s));
    EXPECT_EQ(d.Sv.FilePath[3], path("old.txt"));
    ui.ExpectSaveFile(path("nofolder/w.txt"));
    ui.ExpectMsgBox(QStringLiteral("単語を保存できませんでした。"), MsgResult::OK);
    EXPECT_FALSE(FormL_CmdSave(d, s));
    // Neither failed save wrote over the previously remembered file.
    EXPECT_EQ(bytesOf(path("old.txt")), "kept");
}

TEST_F(WordFileCommandsTest, OpeningAddsToTheChosenListAndRefusesWhatItCannotRead)
{
    ScriptedUi ui;
    writeBytes(path("plain.txt"), "a\r\nb\r\n");
    lists({"x"}, {}, {});
    d.Sv.FilePath[3] = "/old/words.txt";

    // The first Open shows the hint and waits for the open button; Cancel clears that wait, and
    // the second Open meets no expected message box.
    ui.ExpectMsgBox(QStringLiteral("「ファイルを開く」を押してください"), MsgResult::OK);
    FormL_CmdOpen(s);
    EXPECT_TRUE(s.OpenState);
    FormL_CmdCancel(s);
    EXPECT_FALSE(s.OpenState);
    FormL_CmdOpen(s);   // the hint once a run
    // Choosing list 2 sends the words of a file without list numbers there, so the lines of
    // plain.txt land in Words[1].
    FormL_OptionClick(s, 2);
    ui.ExpectOpenFile(path("plain.txt"));
    ASSERT_TRUE(FormL_CmdFileOpen(d, s));
    EXPECT_FALSE(s.OpenState);
    EXPECT_EQ(s.OpenCol, 2);   // kept until the palette closes
    EXPECT_EQ(s.P.Words[1], (QStringList{"a", "b"}));
    EXPECT_EQ(d.Sv.FilePath[3], path("plain.txt"));
    ui.ExpectOpenFile(path("plain.txt"));
    // Opening the same file again appends its words; nothing is replaced or merged.
    ASSERT_TRUE(FormL_CmdFileOpen(d, s));
    EXPECT_EQ(s.P.Words[1], (QStringList{"a", "b", "a", "b"}));

    const auto before = s.P.Words;
    // A cancel, a missing file and a malformed rich text each return false, leave the words as
    // they were and keep plain.txt as the remembered path.
    ui.ExpectOpenFile(std::nullopt);
    EXPECT_FALSE(FormL_CmdFileOpen(d, s));
    EXPECT_EQ(d.Sv.FilePath[3], path("plain.txt"));
    ui.ExpectOpenFile(path("gone.txt"));
    ui.ExpectMsgBox(path("gone.txt"), MsgResult::OK);
    EXPECT_FALSE(FormL_CmdFileOpen(d, s));
    writeBytes(path("bad.rtf"), "{\\rtf1 {never closed");
    ui.ExpectOpenFile(path("bad.rtf"));
    ui.ExpectMsgBox(path("bad.rtf"), MsgResult::OK);
    EXPECT_FALSE(FormL_CmdFileOpen(d, s));
    EXPECT_EQ(s.P.Words, before);
    EXPECT_EQ(d.Sv.FilePath[3], path("plain.txt"));
}

TEST_F(WordFileCommandsTest, AFileThatWouldPassTheWordLimitIsRefusedWhole)
{
    ScriptedUi ui;
    QByteArray many;
    // The first open fills an empty list 1 with 20000 words; opening the same file again is
    // refused, and the count staying at 20000 shows none of the second file was added.
    for (int i = 0; i < 20000; ++i) many += "w\n";
    writeBytes(path("many.txt"), many);
    lists({}, {}, {});
    ui.ExpectOpenFile(path("many.txt"));
    ASSERT_TRUE(FormL_CmdFileOpen(d, s));
    ui.ExpectOpenFile(path("many.txt"));
    ui.ExpectMsgBox(path("many.txt"), MsgResult::OK);
    EXPECT_FALSE(FormL_CmdFileOpen(d, s));
    EXPECT_EQ(s.P.Words[0].size(), 20000);
}
