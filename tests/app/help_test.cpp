// The help commands: the user guide beside the program (also in a folder
// with spaces and Japanese characters) and the maker's page, and the
// message, naming the path looked at, when nothing can show them.
#include "app/Help.h"
#include "app/IniSettings.h"
#include "model/Document.h"
#include "platform/IniFile.h"
#include "tests/support/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Help, OpensTheGuideBesideTheProgram)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("クイロクス program");
    ASSERT_TRUE(QDir().mkpath(folder + "/guide"));
    QFile f(folder + "/guide/index.html");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QList<QUrl> opened;
    ScriptedUi ui;
    使用方法_Click(folder, [&](const QUrl& u) {
        opened << u;
        return true;
    });
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_EQ(opened[0].toLocalFile(), folder + "/guide/index.html");

    ui.ExpectMsgBox(
        "ヘルプファイルを表示できるプログラムがありません。\r" + folder + "/guide/index.html", MsgResult::OK);
    使用方法_Click(folder, [](const QUrl&) { return false; });
}

// The build puts the guide beside the program: 使用方法 from the build
// folder opens its first page, which links to the other pages, all present.
TEST(Help, TheBuildPlacesTheGuideBesideTheProgram)
{
    const QString folder = QStringLiteral(QX_PROGRAM_BUILD_DIR);
    QList<QUrl> opened;
    ScriptedUi ui;
    使用方法_Click(folder, [&](const QUrl& u) {
        opened << u;
        return true;
    });
    ASSERT_EQ(opened.size(), 1);
    QFile index(opened[0].toLocalFile());
    ASSERT_TRUE(index.open(QIODevice::ReadOnly)) << opened[0].toLocalFile().toStdString();
    const QString html = QString::fromUtf8(index.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("使用方法"))) << "the guide's title";
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#:]+)"));
    int links = 0;
    for (const QString& page : QDir(folder + "/guide").entryList({"*.html"})) {
        QFile f(folder + "/guide/" + page);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = link.globalMatch(text); m.hasNext(); ++links) {
            const QString target = m.next().captured(1);
            EXPECT_TRUE(QFileInfo::exists(folder + "/guide/" + target))
                << page.toStdString() << " -> " << target.toStdString();
        }
    }
    EXPECT_GT(links, 10);
}

TEST(Help, MissingFileOrBrowserIsReported)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    ui.ExpectMsgBox("ヘルプファイルが見つかりません。\r" + dir.path() + "/guide/index.html", MsgResult::OK);
    使用方法_Click(dir.path(), [](const QUrl&) {
        ADD_FAILURE() << "nothing to open";
        return true;
    });
    QUrl page;
    作者HP_Click(QString(), [&](const QUrl& u) {
        page = u;
        return true;
    });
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
    作者HP_Click(d.Sv.HomePage, [&](const QUrl& u) {
        page = u;
        return true;
    });
    EXPECT_EQ(page.toString(), "https://example.org/quillox/");

    Document none;
    Ini_Load(none, IniFile(dir.filePath("missing.ini")), dir.path());
    EXPECT_EQ(HomePage_Checked(none.Sv.HomePage), MakerHomePage);

    struct Case {
        const char* address;
        const char* opened;
    };
    for (Case c : {Case{"http://example.org", "http://example.org"},
             Case{" https://example.org/a?b=1 ", "https://example.org/a?b=1"}, Case{"file:///etc/passwd", nullptr},
             Case{"/usr/bin/xterm", nullptr}, Case{"javascript:alert(1)", nullptr}, Case{"https://", nullptr},
             Case{"ftp://example.org", nullptr}, Case{"", nullptr}})
        EXPECT_EQ(HomePage_Checked(c.address), c.opened ? QString(c.opened) : MakerHomePage) << c.address;
}
