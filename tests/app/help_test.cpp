// The help commands: the help file beside the program (also in a folder
// with spaces and Japanese characters) and the maker's page, and the
// message when nothing can show them.
#include "app/Help.h"
#include "tests/support/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Help, OpensTheHelpFileBesideTheProgram)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("クイロクス program");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile f(folder + "/Quillox.chm");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QList<QUrl> opened;
    ScriptedUi ui;
    使用方法_Click(folder, [&](const QUrl& u) { opened << u; return true; });
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), folder + "/Quillox.chm");

    ui.ExpectMsgBox("ヘルプファイルを表示できるプログラムがありません", MsgResult::OK);
    使用方法_Click(folder, [](const QUrl&) { return false; });
}

TEST(Help, MissingFileOrBrowserIsReported)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    ui.ExpectMsgBox("ヘルプファイルが見つかりません", MsgResult::OK);
    使用方法_Click(dir.path(), [](const QUrl&) {
        ADD_FAILURE() << "nothing to open";
        return true;
    });
    QUrl page;
    作者HP_Click([&](const QUrl& u) { page = u; return true; });
    EXPECT_EQ(page.toString(), MakerHomePage);
    ui.ExpectMsgBox("ブラウザがありません", MsgResult::OK);
    作者HP_Click([](const QUrl&) { return false; });
}
