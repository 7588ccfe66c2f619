// The help commands: the help file beside the program (also in a folder
// with spaces and Japanese characters) and the maker's page, and the
// message when nothing can show them.
#include "app/Help.h"
#include "app/IniSettings.h"
#include "model/Document.h"
#include "platform/IniFile.h"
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
    作者HP_Click(QString(), [&](const QUrl& u) { page = u; return true; });
    EXPECT_EQ(page.toString(), MakerHomePage);
    ui.ExpectMsgBox("ブラウザがありません", MsgResult::OK);
    作者HP_Click(QString(), [](const QUrl&) { return false; });
}

// The maker's page comes from the settings file; only a web address is
// handed to the browser, anything else gives the built-in page.
TEST(Help, MakersPageFromTheSettingsFileIsAWebAddress)
{
    QTemporaryDir dir;
    {
        QFile ini(dir.filePath("Init.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Help]\r\nHomePage=https://example.org/quillox/\r\n");
    }
    Document d;
    Ini_Load(d, IniFile(dir.filePath("Init.ini")), dir.path());
    QUrl page;
    作者HP_Click(d.Sv.HomePage, [&](const QUrl& u) { page = u; return true; });
    EXPECT_EQ(page.toString(), "https://example.org/quillox/");

    Document none;
    Ini_Load(none, IniFile(dir.filePath("missing.ini")), dir.path());
    EXPECT_EQ(HomePage_Checked(none.Sv.HomePage), MakerHomePage);

    struct Case { const char* address; const char* opened; };
    for (Case c : {Case{"http://example.org", "http://example.org"},
                   Case{" https://example.org/a?b=1 ", "https://example.org/a?b=1"},
                   Case{"file:///etc/passwd", nullptr}, Case{"/usr/bin/xterm", nullptr},
                   Case{"javascript:alert(1)", nullptr}, Case{"https://", nullptr},
                   Case{"ftp://example.org", nullptr}, Case{"", nullptr}})
        EXPECT_EQ(HomePage_Checked(c.address), c.opened ? QString(c.opened) : MakerHomePage) << c.address;
}
