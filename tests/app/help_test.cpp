// The help commands: the user guide beside the program shown in the
// program's own help window (links, pictures, back and forward, the page's
// title as the caption, the page handed to the browser on request), the
// maker's page, and the message, naming the path looked at, when nothing can
// show them.
#include "app/Help.h"
#include "app/IniSettings.h"
#include "dialogs/HelpWindow.h"
#include "model/Document.h"
#include "platform/IniFile.h"
#include "tests/support/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// The pictures of the page shown, as the window loads them: name and size
// (a null size for one that does not load).
QList<QPair<QString, QSize>> pictures(QTextBrowser* b)
{
    QList<QPair<QString, QSize>> found;
    for (QTextBlock block = b->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QString name = f.toImageFormat().name();
            const QVariant v = b->document()->resource(QTextDocument::ImageResource, QUrl(name));
            QImage image;
            if (v.userType() == QMetaType::QImage) image = v.value<QImage>();
            else if (v.userType() == QMetaType::QPixmap) image = v.value<QPixmap>().toImage();
            else if (v.userType() == QMetaType::QByteArray) image = QImage::fromData(v.toByteArray());
            found << qMakePair(name, image.size());
        }
    return found;
}

// Clicks the first link to target on the page shown, where it is drawn.
bool clickLink(QTextBrowser* b, const QString& target)
{
    for (QTextBlock block = b->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (frag.charFormat().anchorHref() != target) continue;
            QTextCursor c(b->document());
            c.setPosition(frag.position() + 1);
            b->setTextCursor(c);
            b->ensureCursorVisible();
            const QPoint at = b->cursorRect(c).center() - QPoint(2, 0);
            QTest::mouseClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            return true;
        }
    return false;
}

}   // namespace

// The guide the build places beside the program opens in the help window
// with no browser: the first page with its title and picture, a link to
// another page and back and forward between them; ブラウザで開く hands the
// page shown to the system's browser.
TEST(Help, TheShippedGuideOpensInTheHelpWindow)
{
    const QString folder = QStringLiteral(QX_PROGRAM_BUILD_DIR);
    QWidget main;
    ScriptedUi ui;
    QList<QUrl> opened;
    QPointer<HelpWindow> h = 使用方法_Click(&main, folder, [&](const QUrl& u) {
        opened << u;
        return true;
    });
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(opened.isEmpty()) << "no browser is needed";
    EXPECT_EQ(h->windowTitle(), "はじめに - クイロクス 使用方法");
    EXPECT_EQ(h->Browser->source().toLocalFile(), folder + "/guide/index.html");
    EXPECT_EQ(pictures(h->Browser), (QList<QPair<QString, QSize>>{{"img/main.png", QSize(750, 525)}}));
    EXPECT_FALSE(h->CmdBack->isEnabled());

    h->resize(900, 680);
    h->Browser->verticalScrollBar()->setValue(0);
    ASSERT_TRUE(clickLink(h->Browser, "kekka.html"));
    EXPECT_EQ(h->Browser->source().toLocalFile(), folder + "/guide/kekka.html");
    EXPECT_EQ(h->windowTitle(), "試合結果と共有 - クイロクス 使用方法");
    EXPECT_EQ(pictures(h->Browser), (QList<QPair<QString, QSize>>{{"img/kekka.png", QSize(453, 500)}}));
    // The guide's style sheet is applied: a button's name on its tint.
    bool tinted = false;
    for (QTextBlock block = h->Browser->document()->begin(); block.isValid() && !tinted; block = block.next())
        for (auto it = block.begin(); !it.atEnd() && !tinted; ++it)
            tinted = it.fragment().text() == QStringLiteral("更新OK")
                && it.fragment().charFormat().background().color() == QColor(0xee, 0xf3, 0xf8);
    EXPECT_TRUE(tinted);

    ASSERT_TRUE(h->CmdBack->isEnabled());
    QTest::mouseClick(h->CmdBack, Qt::LeftButton);
    EXPECT_EQ(h->windowTitle(), "はじめに - クイロクス 使用方法");
    EXPECT_FALSE(h->CmdBack->isEnabled());
    ASSERT_TRUE(h->CmdForward->isEnabled());
    QTest::mouseClick(h->CmdForward, Qt::LeftButton);
    EXPECT_EQ(h->windowTitle(), "試合結果と共有 - クイロクス 使用方法");
    EXPECT_FALSE(h->CmdForward->isEnabled());

    QTest::mouseClick(h->CmdBrowser, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), folder + "/guide/kekka.html");

    // The menu again: the same window, at the first page.
    EXPECT_EQ(使用方法_Click(&main, folder), h.data());
    EXPECT_EQ(main.findChildren<QDialog*>("HelpWindow").size(), 1);
    EXPECT_EQ(h->windowTitle(), "はじめに - クイロクス 使用方法");
    QTest::mouseClick(h->CmdClose, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(h);
}

// Links that lead out of the guide: a page that is missing is reported with
// its path and the page shown stays; a web address goes to the browser and
// never loads into the window; without a browser both the address and
// ブラウザで開く are reported.
TEST(Help, LinksOutOfTheGuide)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("クイロクス program");
    ASSERT_TRUE(QDir().mkpath(folder + "/guide"));
    writeFile(folder + "/guide/index.html",
        "<html><head><title>目次</title></head><body><p><a href=\"gone.html\">gone</a> "
        "<a href=\"https://example.org/a\">web</a></p></body></html>");
    QWidget main;
    ScriptedUi ui;
    QList<QUrl> opened;
    bool browser = true;
    HelpWindow* h = 使用方法_Click(&main, folder, [&](const QUrl& u) {
        opened << u;
        return browser;
    });
    ASSERT_TRUE(h);
    EXPECT_EQ(h->windowTitle(), "目次");

    ui.ExpectMsgBox("ヘルプファイルが見つかりません。\r" + folder + "/guide/gone.html", MsgResult::OK);
    ASSERT_TRUE(clickLink(h->Browser, "gone.html"));
    EXPECT_EQ(h->Browser->source().toLocalFile(), folder + "/guide/index.html");
    ASSERT_TRUE(clickLink(h->Browser, "https://example.org/a"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), "https://example.org/a");
    EXPECT_EQ(h->windowTitle(), "目次");

    browser = false;
    ui.ExpectMsgBox("ページを表示できるブラウザがありません。\rhttps://example.org/a", MsgResult::OK);
    h->FollowLink(QUrl("https://example.org/a"));
    ui.ExpectMsgBox(
        "ヘルプファイルを表示できるプログラムがありません。\r" + folder + "/guide/index.html", MsgResult::OK);
    h->CmdBrowser_Click();
    EXPECT_EQ(h->Browser->source().toLocalFile(), folder + "/guide/index.html");
}

// Every page of the guide the build placed beside the program is there, with
// what it links to and shows.
TEST(Help, TheBuildPlacesTheGuideBesideTheProgram)
{
    const QString folder = QStringLiteral(QX_PROGRAM_BUILD_DIR);
    QFile index(Help_FilePath(folder));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly)) << Help_FilePath(folder).toStdString();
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
    QWidget main;
    EXPECT_EQ(使用方法_Click(&main, dir.path(),
                  [](const QUrl&) {
                      ADD_FAILURE() << "nothing to open";
                      return true;
                  }),
        nullptr);
    EXPECT_TRUE(main.findChildren<QDialog*>("HelpWindow").isEmpty());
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
