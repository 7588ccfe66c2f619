// The undo history: positions, captions and buttons, one file per position,
// the player list copy and the result window, and snapshots that fail.
#include "tmt/TmtFixture.h"

#include "model/Rebuild.h"
#include "model/Undo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

#include <sys/wait.h>
#include <unistd.h>

using namespace fx;

namespace {

// The stored state of a document as a load leaves it (derived tables rebuilt).
QByteArray State(Document d)
{
    QByteArray out;
    Tmt_Write(d, out, TmtMode::Snapshot);
    EXPECT_TRUE(Tmt_Read(d, out, TmtMode::Snapshot).Ok);
    d.CurWaku = 0;   // selecting the frame copies its fonts into CatStyle
    Doc_RebuildAfterLoad(d);
    Tmt_Write(d, out, TmtMode::Snapshot);
    return out;
}

// An edit: the comment's text changes.
void Edit(Document& d, const QString& caption)
{
    d.CtItem[1].Text = caption;
    Undo_Save(d, caption);
}

struct UndoTest : ::testing::Test {
    Document d = SmallDoc();
    void SetUp() override { ASSERT_TRUE(Undo_Init(d)); }
    void TearDown() override { Undo_Close(d); }
};

}   // namespace

TEST_F(UndoTest, StepsBackAndForthWithCaptionsAndButtons)
{
    int changed = 0;
    d.Hooks.UndoButtons_Changed = [&] { ++changed; };
    Edit(d, "初期表示");
    EXPECT_FALSE(d.Undo.UndoEnabled);
    EXPECT_FALSE(d.Undo.RedoEnabled);
    const QByteArray initial = State(d);
    Edit(d, "A");
    const QByteArray a = State(d);
    Edit(d, "B");
    const QByteArray b = State(d);
    Edit(d, "C");
    EXPECT_EQ(d.Undo.UndoCount, 4);
    EXPECT_EQ(d.Undo.UndoTip, "Cをやり直す");
    EXPECT_EQ(d.Modified, -1);

    d.Modified = 0;
    ASSERT_TRUE(Undo_Undo(d));
    EXPECT_EQ(State(d), b);
    ASSERT_TRUE(Undo_Undo(d));
    EXPECT_EQ(State(d), a);
    EXPECT_EQ(d.Undo.UndoCount, 2);
    EXPECT_TRUE(d.Undo.UndoEnabled);
    EXPECT_EQ(d.Undo.UndoTip, "Aをやり直す");
    EXPECT_TRUE(d.Undo.RedoEnabled);
    EXPECT_EQ(d.Undo.RedoTip, "Bに戻す");
    EXPECT_EQ(d.Modified, 0);   // stepping does not mark the document

    ASSERT_TRUE(Undo_Undo(d));
    EXPECT_EQ(State(d), initial);
    EXPECT_FALSE(d.Undo.UndoEnabled);
    ASSERT_TRUE(Undo_Undo(d));   // stays at position 1 and reloads it
    EXPECT_EQ(d.Undo.UndoCount, 1);
    EXPECT_EQ(State(d), initial);

    ASSERT_TRUE(Undo_Redo(d));
    EXPECT_EQ(State(d), a);
    EXPECT_GT(changed, 0);

    // A new edit after undoing drops what could be redone.
    Edit(d, "D");
    EXPECT_EQ(d.Undo.UndoCount, 3);
    EXPECT_FALSE(d.Undo.RedoEnabled);
    EXPECT_EQ(d.Undo.UndoSlot[4], 0);
    ASSERT_TRUE(Undo_Undo(d));
    EXPECT_EQ(State(d), a);
}

TEST_F(UndoTest, EightPositionsEachWithItsOwnFile)
{
    std::vector<QByteArray> states;
    for (int i = 0; i < 10; ++i) {
        Edit(d, QString("E%1").arg(i));
        states.push_back(State(d));
    }
    EXPECT_EQ(d.Undo.UndoCount, 8);
    EXPECT_EQ(d.Undo.UndoCaption[1], "E2");
    EXPECT_EQ(d.Undo.UndoCaption[8], "E9");
    for (int i = 1; i <= 8; ++i)
        for (int j = i + 1; j <= 8; ++j) EXPECT_NE(d.Undo.UndoSlot[size_t(i)], d.Undo.UndoSlot[size_t(j)]);

    // Back to the oldest position, then a new edit: the new snapshot must not
    // take the file of the position it follows.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(Undo_Undo(d));
    EXPECT_EQ(State(d), states[2]);
    Edit(d, "new");
    ASSERT_TRUE(Undo_Undo(d));
    EXPECT_EQ(State(d), states[2]);
    ASSERT_TRUE(Undo_Redo(d));
    EXPECT_EQ(d.CtItem[1].Text, "new");
    EXPECT_FALSE(Undo_Redo(d));   // nothing beyond the newest position
    EXPECT_EQ(d.Undo.UndoCount, 2);
}

// Recording an unchanged document again names the current snapshot file a
// second time: the history ends as two saves leave it, with the same bytes,
// and a later snapshot replacing the first file leaves the second intact.
TEST_F(UndoTest, AnUnchangedDocumentRecordedAgainKeepsItsOwnSnapshot)
{
    auto bytesAt = [](const Document& doc, int q) {
        QFile f(doc.Undo.UndoFile[size_t(doc.Undo.UndoSlot[size_t(q)])]);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    Document twice = SmallDoc();
    ASSERT_TRUE(Undo_Init(twice));
    for (Document* doc : {&d, &twice}) {
        Edit(*doc, "開く");
        doc->Modified = 0;
    }
    ASSERT_TRUE(Undo_SaveUnchanged(d, "初期表示"));
    ASSERT_TRUE(Undo_Save(twice, "初期表示"));
    EXPECT_EQ(d.Modified, -1);
    EXPECT_EQ(d.Undo.UndoCount, twice.Undo.UndoCount);
    EXPECT_EQ(d.Undo.UndoRing, twice.Undo.UndoRing);
    EXPECT_EQ(d.Undo.UndoSlot, twice.Undo.UndoSlot);
    EXPECT_EQ(d.Undo.UndoCaption, twice.Undo.UndoCaption);
    EXPECT_EQ(d.Undo.UndoEnabled, twice.Undo.UndoEnabled);
    EXPECT_EQ(d.Undo.UndoTip, twice.Undo.UndoTip);
    for (int q = 1; q <= 2; ++q) EXPECT_EQ(bytesAt(d, q), bytesAt(twice, q)) << q;
    Undo_Close(twice);

    // Seven edits more: the oldest position ("開く") and its file go.
    const QByteArray shown = State(d);
    for (int i = 1; i <= 7; ++i) Edit(d, QStringLiteral("E%1").arg(i));
    EXPECT_EQ(d.Undo.UndoCaption[1], "初期表示");
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(Undo_Undo(d));
    EXPECT_EQ(State(d), shown);
    // The one file no position uses is still the second name of 初期表示's:
    // the next snapshot replaces it instead of writing over the shared bytes.
    Edit(d, "F");
    ASSERT_TRUE(Undo_Undo(d));
    EXPECT_EQ(State(d), shown);

    // With no position yet there is no file to name: it records as Undo_Save does.
    Document fresh = SmallDoc();
    ASSERT_TRUE(Undo_Init(fresh));
    ASSERT_TRUE(Undo_SaveUnchanged(fresh, "初期表示"));
    EXPECT_EQ(fresh.Undo.UndoCount, 1);
    EXPECT_EQ(bytesAt(fresh, 1), [&] {
        QByteArray b;
        Undo_WriteSnapshot(fresh, b);
        return b;
    }());
    Undo_Close(fresh);
}

TEST_F(UndoTest, SnapshotsOfAnOldFileUseTheCurrentLayout)
{
    // A document opened from a 430 file keeps its version until it is saved;
    // its snapshots are still read in the layout they were written in.
    d.PageSetup.FileVersion = 430;
    d.ShareSettings.ReservedStrings[2] = "共有設定";
    d.WakuSchedule[1].Switch = 0;
    Edit(d, "初期表示");
    const QByteArray initial = State(d);
    d.ShareSettings.ReservedStrings[2] = "";
    Edit(d, "A");
    ASSERT_TRUE(Undo_Undo(d));
    EXPECT_EQ(State(d), initial);
    EXPECT_EQ(d.ShareSettings.ReservedStrings[2], "共有設定");
    EXPECT_EQ(d.WakuSchedule[1].Switch, 0);
    EXPECT_EQ(d.PageSetup.FileVersion, 430);
}

TEST_F(UndoTest, PrivateFolderRemovedAtClose)
{
    Edit(d, "初期表示");
    const QString folder = QFileInfo(d.Undo.UndoFile[1]).absolutePath();
    const auto perms = QFileInfo(folder).permissions();
    EXPECT_TRUE(perms.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(perms
        & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
            | QFileDevice::WriteOther | QFileDevice::ExeOther));
    for (int s = 1; s <= 8; ++s) EXPECT_TRUE(QFileInfo::exists(d.Undo.UndoFile[size_t(s)])) << s;
    Undo_Close(d);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// Folders left by a killed program go at the next start; those of programs
// still running stay.
TEST(UndoStale, FoldersOfProgramsThatNoLongerRunAreRemoved)
{
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);   // its process id now names no process

    QTemporaryDir tmp;
    QDir dir(tmp.path());
    const QString dead = QStringLiteral("tnn-%1-AbC123").arg(gone);
    const QString mine = QStringLiteral("tnn-%1-XyZ789").arg(QCoreApplication::applicationPid());
    const QString running = QStringLiteral("tnn-%1-Running").arg(getppid());
    for (const QString& name : {dead, mine, running, QStringLiteral("tnn-abc-def"), QStringLiteral("other-1-2")})
        ASSERT_TRUE(dir.mkpath(name + "/inner"));
    QFile f(dir.filePath(dead + "/tnn1.tmp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    EXPECT_EQ(Undo_RemoveStale(tmp.path()), 1);
    QStringList left = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList kept = {"other-1-2", running, "tnn-abc-def", mine};
    left.sort();
    kept.sort();
    EXPECT_EQ(left, kept);
}

TEST_F(UndoTest, FolderNamesItsProcess)
{
    Edit(d, "初期表示");
    const QString name = QFileInfo(QFileInfo(d.Undo.UndoFile[1]).path()).fileName();
    EXPECT_TRUE(name.startsWith(QStringLiteral("tnn-%1-").arg(QCoreApplication::applicationPid())))
        << name.toStdString();
}

TEST_F(UndoTest, SnapshotThatCannotBeWrittenIsNotRecorded)
{
    Edit(d, "初期表示");
    Edit(d, "A");
    const auto before = d.Undo;
    // The file the next snapshot would take cannot be written.
    const int next = d.Undo.UndoRing % 8 + 1;
    const QString file = d.Undo.UndoFile[size_t(next)];
    QFile::remove(file);
    QDir().mkdir(file);
    d.Modified = 0;
    d.CtItem[1].Text = "B";
    EXPECT_FALSE(Undo_Save(d, "B"));
    EXPECT_EQ(d.Modified, -1);
    EXPECT_EQ(d.Undo.UndoCount, before.UndoCount);
    EXPECT_EQ(d.Undo.UndoSlot, before.UndoSlot);
    EXPECT_EQ(d.Undo.UndoCaption, before.UndoCaption);
    QDir().rmdir(file);
}

TEST_F(UndoTest, AFailedWriteLeavesTheSnapshotThatWasThere)
{
    // A full history: the next snapshot goes to the one file no position
    // refers to, and drops the oldest position only once it is written.
    for (int i = 1; i <= 8; ++i) Edit(d, QStringLiteral("E%1").arg(i));
    std::map<int, QByteArray> kept;
    int free = 0;
    for (int s = 1; s <= UndoHistory::Slots; ++s) {
        bool used = false;
        for (int q = 1; q <= 8; ++q) used |= d.Undo.UndoSlot[size_t(q)] == s;
        QFile f(d.Undo.UndoFile[size_t(s)]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        if (used) kept[s] = f.readAll();
        else free = s;
    }
    ASSERT_NE(free, 0);
    const QString file = d.Undo.UndoFile[size_t(free)];
    QFile::remove(file);
    QDir().mkdir(file);   // neither written over nor replaced
    d.CtItem[1].Text = "B";
    EXPECT_FALSE(Undo_Save(d, "B"));
    QDir().rmdir(file);
    for (const auto& [s, bytes] : kept) {
        QFile f(d.Undo.UndoFile[size_t(s)]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes) << s;
    }
    // Every position still steps back to its own state.
    for (int i = 7; i >= 1; --i) {
        ASSERT_TRUE(Undo_Undo(d));
        EXPECT_EQ(d.CtItem[1].Text, QStringLiteral("E%1").arg(i));
    }
    // A snapshot that can be written leaves no partial file beside it.
    Edit(d, "C");
    EXPECT_TRUE(QDir(QFileInfo(file).absolutePath()).entryList({"*.part"}).isEmpty());
}

TEST_F(UndoTest, DamagedSnapshotLeavesTheDocument)
{
    Edit(d, "初期表示");
    Edit(d, "A");
    QFile f(d.Undo.UndoFile[size_t(d.Undo.UndoSlot[1])]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    // Cut in the element lists, and after them (the player list part).
    for (const qsizetype keep : {whole.size() / 2, whole.size() - 1}) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(whole.left(keep));
        f.close();
        const QByteArray now = State(d);
        EXPECT_FALSE(Undo_Undo(d)) << keep;
        EXPECT_EQ(State(d), now) << keep;
        d.Undo.UndoCount = 2;
        Undo_SetButtons(d);
    }
}

TEST_F(UndoTest, PlayerListTravelsWithTheSnapshot)
{
    StringGrid list;
    list.Resize(10, 7);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 7; ++c) list.Set(r, c, QString("%1-%2").arg(r).arg(c));
    std::vector<StringGrid> restored;
    std::vector<int> status;
    int shown = 0, unloaded = 0, f8shown = 0, f8unloaded = 0;
    d.Hooks.Form7_GridTexts = [&] { return list; };
    d.Hooks.Form7_GridRestore = [&](const StringGrid& g) { restored.push_back(g); };
    d.Hooks.Form7_StatusBar_Set = [&](int n) { status.push_back(n); };
    d.Hooks.Form7_Show = [&] {
        ++shown;
        d.View.FormOpen[7] = 1;
    };
    d.Hooks.Form7_Unload = [&] {
        ++unloaded;
        d.View.FormOpen[7] = 0;
    };
    d.Hooks.Form8_Show = [&] { ++f8shown; };
    d.Hooks.Form8_Unload = [&] { ++f8unloaded; };

    Edit(d, "初期表示");   // list window closed
    d.View.FormOpen[7] = 1;
    Edit(d, "A");   // list window open: its grid is copied
    EXPECT_EQ(d.Undo.UndoGrid, list);
    list.Set(3, 1, "changed");
    Edit(d, "B");

    d.View.FormOpen[8] = 1;
    ASSERT_TRUE(Undo_Undo(d));   // to A, list open: refilled from A's copy
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0].Get(3, 1), "3-1");
    EXPECT_EQ(status, std::vector<int>{3});
    EXPECT_EQ(f8unloaded, 1);
    EXPECT_EQ(f8shown, 1);

    ASSERT_TRUE(Undo_Undo(d));   // to the start: the list was closed then
    EXPECT_EQ(unloaded, 1);
    ASSERT_TRUE(Undo_Redo(d));   // to A again: the list window opens
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(d.Undo.UndoGrid.Get(3, 1), "3-1");
}
