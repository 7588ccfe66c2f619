// File commands: opening with the save question, failed opens, saving with
// the shared result files, save-as and the toolbar save; undo and redo buttons.
#include "app/FileCommands.h"
#include "app/PageCommands.h"
#include "app/StartUp.h"
#include "app/UndoCommands.h"
#include "model/Document.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "model/tmt/Tmt.h"
#include "support/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A started application: a temporary folder holds the INI file and an INI-format registry, and the
// hooks are installed before Form_Load runs. dir is declared first because members are built in
// declaration order, and registry and env take their paths from it. The destructor closes the undo
// history.
struct Started {
    QTemporaryDir dir;
    QSettings registry{dir.filePath("reg.ini"), QSettings::IniFormat};
    StartUpEnv env;
    Document d;
    Form1State s;
    Started()
    {
        env.IniPath = dir.filePath("Init.ini");
        env.Registry = &registry;
        Shell_InstallHooks(d, s);
        Form_Load(d, s, env);
    }
    ~Started() { Undo_Close(d); }

    // A tournament file of two pages.
    QString twoPageFile(const QString& name)
    {
        // The file is built in a separate Started whose new document gains a second page. It is
        // written into this fixture's folder, so it outlives the other instance's temporary
        // folder.
        Started other;
        CmdNewPage_Click(other.d, other.s);
        QString path = dir.filePath(name);
        EXPECT_TRUE(Tmt_Save(other.d, path).Ok);
        return path;
    }
    QString file(const QString& name, const QByteArray& bytes)
    {
        QString path = dir.filePath(name);
        // The bytes are written exactly as given, which lets a test create a file that is not a
        // tournament file. The file is closed when f goes out of scope.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
};

}   // namespace

TEST(FileCommands, OpeningAnUnchangedDocumentAsksNothingAndStartsAFreshHistory)
{
    Started t;
    QString path = t.twoPageFile("cup.tmt");
    // Rate_Click records a zoom step. Modified is then reset to 0, so opening asks no save
    // question.
    Rate_Click(t.d, t.s, 50);
    t.d.Modified = 0;
    ScriptedUi ui;
    ui.ExpectOpenFile(path);
    // After the open the history holds the single step 開く, so undo is disabled even though a zoom
    // step was recorded earlier.
    開く_Click(t.d, t.s);
    EXPECT_EQ(t.s.Caption, "cup");
    EXPECT_EQ(t.d.Sv.FilePath[1], path);
    EXPECT_EQ(t.d.Counts.PageCount, 2);
    EXPECT_EQ(t.d.Modified, 0);
    EXPECT_EQ(t.d.Undo.UndoCount, 1);
    EXPECT_EQ(t.d.Undo.UndoCaption[1], "開く");
    EXPECT_FALSE(t.s.CmdUndo.Enabled);
    EXPECT_TRUE(t.s.Enabled);
}

// Started with a file: "開く" then "初期表示", both holding the document as
// it stands once start-up is done.
TEST(FileCommands, StartingWithAFileRecordsItTwice)
{
    Started maker;
    const QString path = maker.twoPageFile("cup.tmt");
    QTemporaryDir dir;
    StartUpEnv env;
    env.IniPath = dir.filePath("Init.ini");
    // The path is quoted the way a command line passes it.
    env.CommandLine = "\"" + path + "\"";
    Document d;
    Form1State s;
    Shell_InstallHooks(d, s);
    Form_Load(d, s, env);
    EXPECT_EQ(d.Counts.PageCount, 2);
    EXPECT_EQ(d.Modified, 0);
    ASSERT_EQ(d.Undo.UndoCount, 2);
    EXPECT_EQ(d.Undo.UndoCaption[1], "開く");
    EXPECT_EQ(d.Undo.UndoCaption[2], "初期表示");
    EXPECT_TRUE(s.CmdUndo.Enabled);
    QByteArray now;
    // Both recorded steps must hold the same bytes as a fresh snapshot of the finished document.
    // UndoSlot maps a position in the history to an index into UndoFile.
    ASSERT_TRUE(Undo_WriteSnapshot(d, now));
    for (int q = 1; q <= 2; ++q) {
        QFile f(d.Undo.UndoFile[size_t(d.Undo.UndoSlot[size_t(q)])]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), now) << q;
    }
    // Undoing the second step keeps two pages, because the first snapshot holds the same document.
    CmdUndo_Click(d, s);
    EXPECT_EQ(d.Undo.UndoCount, 1);
    EXPECT_EQ(d.Counts.PageCount, 2);
    Undo_Close(d);
}

TEST(FileCommands, TheSaveQuestionComesFirstForAModifiedDocument)
{
    {   // Cancel: nothing else happens.
        Started t;
        // Modified -1 marks the document as changed, which makes 開く ask the save question first.
        // Cancel leaves the title クイロクス, and exactly one question is asked.
        t.d.Modified = -1;
        ScriptedUi ui;
        ui.ExpectMsgBox("現在編集中のものを保存しますか?", MsgResult::Cancel);
        開く_Click(t.d, t.s);
        EXPECT_EQ(t.s.Caption, "クイロクス");
        EXPECT_EQ(ui.Asked().size(), 1u);
    }
    {   // No: the open dialog follows.
        Started t;
        QString path = t.twoPageFile("b.tmt");
        t.d.Modified = -1;
        ScriptedUi ui;
        ui.ExpectMsgBox("保存しますか", MsgResult::No);
        ui.ExpectOpenFile(path);
        開く_Click(t.d, t.s);
        EXPECT_EQ(t.s.Caption, "b");
    }
    {   // Yes leads to save-as even with a current path; its cancel abandons the open.
        Started t;
        // Although FilePath[1] is already set, Yes opens the save-as dialog. Cancelling that
        // dialog (nullopt) sets SaveCancelled to -1, keeps the document modified, and shows no
        // open dialog.
        t.d.Sv.FilePath[1] = t.dir.filePath("old.tmt");
        t.d.Modified = -1;
        ScriptedUi ui;
        ui.ExpectMsgBox("保存しますか", MsgResult::Yes);
        ui.ExpectSaveFile(std::nullopt);
        開く_Click(t.d, t.s);
        EXPECT_EQ(t.s.SaveCancelled, -1);
        EXPECT_EQ(t.d.Modified, -1);
        EXPECT_EQ(t.s.Caption, "クイロクス");
    }
    {   // Yes and a name: saved, then the open dialog.
        Started t;
        t.d.Modified = -1;
        QString saved = t.dir.filePath("saved.tmt");
        ScriptedUi ui;
        ui.ExpectMsgBox("保存しますか", MsgResult::Yes);
        ui.ExpectSaveFile(saved);
        // After a successful save-as, the open dialog is cancelled. FilePath[1] now points at the
        // saved file, and the title is unchanged.
        ui.ExpectOpenFile(std::nullopt);
        開く_Click(t.d, t.s);
        EXPECT_TRUE(QFile::exists(saved));
        EXPECT_EQ(t.d.Sv.FilePath[1], saved);
        EXPECT_EQ(t.s.Caption, "クイロクス");   // save-as keeps the title
    }
}

TEST(FileCommands, AFailedOpenKeepsEverythingAndSaysSo)
{
    // Both cases fail: a path that does not exist, and a file whose bytes are not a tournament.
    // Zoom 75, the path, the title, the history and the modified mark set by Rate_Click all stay
    // as they were.
    for (QString which : {"missing", "foreign"}) {
        Started t;
        Rate_Click(t.d, t.s, 75);
        t.d.Sv.FilePath[1] = "/keep/me.tmt";
        t.s.Caption = "me";
        const int count = t.d.Undo.UndoCount;
        QString path =
            which == "missing" ? t.dir.filePath("none.tmt") : t.file("bad.tmt", QByteArray("not a tournament"));
        ScriptedUi ui;
        ui.ExpectMsgBox("開けませんでした", MsgResult::OK);
        EXPECT_FALSE(FileOpen_Path(t.d, t.s, path));
        EXPECT_EQ(t.d.Counts.Zoom, 75);
        EXPECT_EQ(t.d.Sv.FilePath[1], "/keep/me.tmt");
        EXPECT_EQ(t.s.Caption, "me");
        EXPECT_EQ(t.d.Undo.UndoCount, count);
        EXPECT_EQ(t.d.Modified, -1);
        EXPECT_TRUE(t.s.Enabled);
        EXPECT_FALSE(QFile::exists(t.dir.filePath("none.tmt")));   // nothing created
    }
}

TEST(FileCommands, SavingWritesTheCurrentVersionAndRemovesTheSharedResultFiles)
{
    Started t;
    // Three side files exist, but only the two named by ShareResultPath and ShareDetailPath are
    // removed by the save. cup.loc stays.
    QString dat1 = t.file("cup.dat1", "r"), dat2 = t.file("cup.dat2", "d"), loc = t.file("cup.loc", "l");
    t.d.ShareResultPath = dat1;
    t.d.ShareDetailPath = dat2;
    // Whatever FileVersion the document held (441 here), the file read back reports 510.
    t.d.PageSetup.FileVersion = 441;
    t.d.Modified = -1;
    QString path = t.dir.filePath("cup.tmt");
    ASSERT_TRUE(File_Save(t.d, t.s, path));
    EXPECT_EQ(t.d.Modified, 0);
    EXPECT_FALSE(QFile::exists(dat1));
    EXPECT_FALSE(QFile::exists(dat2));
    EXPECT_TRUE(QFile::exists(loc));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    Document back;
    ASSERT_TRUE(Tmt_Read(back, f.readAll(), TmtMode::File).Ok);
    EXPECT_EQ(back.PageSetup.FileVersion, 510);
}

TEST(FileCommands, AFailedSaveKeepsTheDocumentModifiedAndThePath)
{
    Started t;
    // blocker is a plain file, so blocker + "/cup.tmt" cannot be created and the save fails. The
    // message gives the path once and a Japanese reason.
    QString blocker = t.file("x", "x");
    t.d.Modified = -1;
    t.d.Sv.FilePath[1] = "/was/here.tmt";
    ScriptedUi ui;
    ui.ExpectSaveFile(blocker + "/cup.tmt");
    ui.ExpectMsgBox("保存できませんでした", MsgResult::OK);
    名前を付けて保存_Click(t.d, t.s);
    // The path once, the reason in Japanese.
    EXPECT_EQ(ui.Asked().back().Text,
        QStringLiteral("ファイルを保存できませんでした。\n") + blocker
            + QStringLiteral("/cup.tmt\nファイルまたはフォルダが見つかりません。"));
    // A failed save counts as cancelled (-1) and leaves both the modified mark and the previous
    // path untouched.
    EXPECT_EQ(t.s.SaveCancelled, -1);
    EXPECT_EQ(t.d.Modified, -1);
    EXPECT_EQ(t.d.Sv.FilePath[1], "/was/here.tmt");
}

TEST(FileCommands, TheToolbarSaveGoesStraightToANamedFileOnly)
{
    Started t;
    QString path = t.twoPageFile("named.tmt");
    {
        ScriptedUi ui;
        // An open by path with no expectations scripted asks nothing. Rate_Click then modifies the
        // document, and the toolbar save writes straight to the named file.
        EXPECT_TRUE(FileOpen_Path(t.d, t.s, path));
    }
    Rate_Click(t.d, t.s, 200);
    {
        ScriptedUi ui;   // no dialog expected
        CmdSaveF_Click(t.d, t.s);
        EXPECT_EQ(t.d.Modified, 0);
    }
    // A never-named document (the application's title) always gets the dialog.
    Started u;
    u.d.Sv.FilePath[1] = path;
    ScriptedUi ui;
    ui.ExpectSaveFile(std::nullopt);
    CmdSaveF_Click(u.d, u.s);
    ASSERT_EQ(ui.Asked().size(), 1u);
    EXPECT_EQ(ui.Asked()[0].File.Filter, "tmt|*.tmt");
    EXPECT_TRUE(ui.Asked()[0].File.InitialPath.endsWith("named"));
}

// A name typed without an extension is the tournament file "name.tmt", which
// the open dialog (*.tmt) lists; a name with an extension of its own is kept.
TEST(FileCommands, SaveAsGivesABareNameTheTournamentExtension)
{
    // Each input is paired with the path TmtPath_WithExtension must return. Any existing extension
    // is kept as typed (.TMT, .bak), a dot in a folder name does not count for either separator,
    // and an empty string stays empty.
    struct {
        const char* in;
        const char* out;
    } names[] = {
        {"/a/春季大会", "/a/春季大会.tmt"},
        {"/a/春季大会.tmt", "/a/春季大会.tmt"},
        {"/a/春季大会.TMT", "/a/春季大会.TMT"},
        {"/a/春季大会.bak", "/a/春季大会.bak"},
        {"/a.d/cup", "/a.d/cup.tmt"},   // a dot in a folder is no extension
        {"C:\\大会.d\\cup", "C:\\大会.d\\cup.tmt"},
        {"", ""},
    };
    for (auto n : names) EXPECT_EQ(TmtPath_WithExtension(QString::fromUtf8(n.in)), QString::fromUtf8(n.out)) << n.in;

    // For each typed name, SuffixFromFilter is set on the dialog request, and the document is
    // saved to the extended path. Typing 春季大会, for example, leaves exactly one matching file,
    // 春季大会.tmt, and no bare 春季大会.
    for (const char* typed : {"春季大会", "春季大会.tmt", "春季大会.bak"}) {
        Started t;
        t.d.Modified = -1;
        ScriptedUi ui;
        ui.ExpectSaveFile(t.dir.filePath(QString::fromUtf8(typed)), "名前を付けて保存");
        名前を付けて保存_Click(t.d, t.s);
        EXPECT_TRUE(ui.Asked().front().File.SuffixFromFilter);   // the dialog adds it itself
        const QString written = TmtPath_WithExtension(t.dir.filePath(QString::fromUtf8(typed)));
        EXPECT_EQ(t.s.SaveCancelled, 0) << typed;
        EXPECT_EQ(t.d.Sv.FilePath[1], written) << typed;
        EXPECT_TRUE(QFile::exists(written)) << typed;
        EXPECT_EQ(QDir(t.dir.path()).entryList({"春季大会*"}, QDir::Files), QStringList{Path_FileName(written)});
        EXPECT_EQ(t.d.Modified, 0);
    }
}

// The replace question asks about the ".tmt" a bare name is saved as: No
// leaves the file as it was and the document unsaved.
TEST(FileCommands, ABareNameAsksBeforeReplacingItsTournamentFile)
{
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        Started t;
        // An existing 春季大会.tmt holds "old". The replace question names the .tmt file, not the bare
        // name that was typed, and offers Yes/No with No as the default.
        const QString old = t.file("春季大会.tmt", "old");
        t.d.Modified = -1;
        t.d.Sv.FilePath[1] = "/was/here.tmt";
        ScriptedUi ui;
        ui.ExpectSaveFile(t.dir.filePath("春季大会"));
        ui.ExpectMsgBox("春季大会.tmt は既に存在します。", answer);
        名前を付けて保存_Click(t.d, t.s);
        EXPECT_EQ(ui.Asked().back().Buttons, MsgButtons::YesNoDefaultNo);
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // No leaves "old" on disk and counts as cancelled, keeping the modified mark and the
        // previous path. Yes overwrites it with a readable tournament file and makes it the
        // current path. In neither case is a bare 春季大会 file created.
        if (answer == MsgResult::No) {
            EXPECT_EQ(f.readAll(), "old");
            EXPECT_EQ(t.s.SaveCancelled, -1);
            EXPECT_EQ(t.d.Modified, -1);
            EXPECT_EQ(t.d.Sv.FilePath[1], "/was/here.tmt");
        } else {
            Document back;
            EXPECT_TRUE(Tmt_Read(back, f.readAll(), TmtMode::File).Ok);
            EXPECT_EQ(t.s.SaveCancelled, 0);
            EXPECT_EQ(t.d.Sv.FilePath[1], old);
        }
        EXPECT_FALSE(QFile::exists(t.dir.filePath("春季大会")));
    }
}

// 保存 on a document opened from a file writes that file, without a dialog,
// whether it came through the open dialog or the command line (a relative
// path there is the file in the folder the program started in).
TEST(FileCommands, TheToolbarSaveWritesTheOpenedFileHoweverItWasOpened)
{
    // The starting working folder is saved here and restored before the checks. In the relative
    // case the folder is switched to maker's folder before Form_Load, so "cup.tmt" resolves there.
    for (QString way : {"dialog", "command line", "command line, relative"}) {
        Started maker;
        const QString path = maker.twoPageFile("cup.tmt");
        const QString cwd = QDir::currentPath();
        QTemporaryDir dir;
        StartUpEnv env;
        env.IniPath = dir.filePath("Init.ini");
        if (way == "command line") env.CommandLine = "\"" + path + "\"";
        if (way == "command line, relative") {
            QDir::setCurrent(maker.dir.path());
            env.CommandLine = "cup.tmt";
        }
        Document d;
        Form1State s;
        Shell_InstallHooks(d, s);
        Form_Load(d, s, env);
        // Moving the working folder after start-up means a stored relative path would no longer
        // find the file. That is why FilePath[1] must be absolute and canonically equal to path.
        QDir::setCurrent(dir.path());   // wherever the program is by then
        if (way == "dialog") {
            ScriptedUi ui;
            ui.ExpectOpenFile(path);
            開く_Click(d, s);
        }
        EXPECT_EQ(QFileInfo(d.Sv.FilePath[1]).canonicalFilePath(), QFileInfo(path).canonicalFilePath())
            << way.toStdString();
        EXPECT_TRUE(QFileInfo(d.Sv.FilePath[1]).isAbsolute()) << way.toStdString();
        EXPECT_EQ(s.Caption, "cup") << way.toStdString();
        // Adding a page makes three. The toolbar save then writes cup.tmt in place, with no dialog
        // or question and no second .tmt file beside it.
        CmdNewPage_Click(d, s);
        {
            ScriptedUi ui;   // no dialog, no question
            CmdSaveF_Click(d, s);
        }
        QDir::setCurrent(cwd);
        EXPECT_EQ(d.Modified, 0) << way.toStdString();
        Document back;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_TRUE(Tmt_Read(back, f.readAll(), TmtMode::File).Ok);
        EXPECT_EQ(back.Counts.PageCount, 3) << way.toStdString();
        EXPECT_EQ(QDir(maker.dir.path()).entryList(QDir::Files).filter(".tmt"), QStringList{"cup.tmt"});
        Undo_Close(d);
    }
}

TEST(UndoCommands, TheButtonsFollowTheHistory)
{
    Started t;
    // In a fresh history both buttons are disabled and the redo tip is the plain やり直し.
    EXPECT_FALSE(t.s.CmdUndo.Enabled);
    EXPECT_FALSE(t.s.CmdRedo.Enabled);
    EXPECT_EQ(t.s.CmdRedo.Tip, "やり直し");
    Rate_Click(t.d, t.s, 150);
    CmdNewPage_Click(t.d, t.s);
    EXPECT_TRUE(t.s.CmdUndo.Enabled);
    EXPECT_EQ(t.s.CmdUndo.Tip, "新規追加をやり直す");
    EXPECT_FALSE(t.s.CmdRedo.Enabled);
    // Undoing the new page leaves one page and the page list "1/1". The undo tip then names the
    // zoom step, and the redo tip names the undone step.
    CmdUndo_Click(t.d, t.s);
    EXPECT_EQ(t.d.Counts.PageCount, 1);
    EXPECT_EQ(t.s.CmbPageItems, QStringList{"1/1"});
    EXPECT_EQ(t.s.CmdUndo.Tip, "表示倍率をやり直す");
    EXPECT_TRUE(t.s.CmdRedo.Enabled);
    EXPECT_EQ(t.s.CmdRedo.Tip, "新規追加に戻す");
    // A second undo returns the zoom to 100 and checks RateChecked[4], the 100 % item. It also
    // disables undo, since only the first snapshot remains.
    CmdUndo_Click(t.d, t.s);
    EXPECT_EQ(t.d.Counts.Zoom, 100);
    EXPECT_TRUE(t.s.RateChecked[4]);
    EXPECT_FALSE(t.s.CmdUndo.Enabled);
    EXPECT_EQ(t.s.CmdRedo.Tip, "表示倍率に戻す");
    CmdRedo_Click(t.d, t.s);
    EXPECT_EQ(t.d.Counts.Zoom, 150);
    // Redo restores 150, while Modified stays -1 because undo and redo steps do not change the
    // mark.
    EXPECT_EQ(t.d.Modified, -1);   // steps leave the modified mark alone
}
