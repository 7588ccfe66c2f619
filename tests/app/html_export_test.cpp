// The HTML export of every page: the dated folder, the page files, the
// pictures, the questions and refusals, and a page that cannot be written.
#include "tests/support/MainWindowRig.h"
#include "app/Form1.h"
#include "app/Form1Html.h"
#include "model/FrameFixture.h"
#include "platform/Codec932.h"
#include "platform/FakeMeasure.h"
#include "support/ScriptedUi.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The export date: HtmlExport_Folder names the dated folder from it, and folder() builds the same
// name, so both the expected paths and the created ones come from this one value.
const QDate Today(2026, 12, 12);

// A saved two-page document: a frame with entries on page 1, a comment on
// each page, a picture on page 1 and a background picture on page 2 sharing
// one slot, and a hidden picture.
struct Exported {
    QTemporaryDir dir;
    // Declared before d so that it outlives the document, which only holds a pointer to it through
    // MeasurePic.
    FakeMeasure measure;
    Document d;
    Exported()
    {
        d.MeasurePic = &measure;
        // The saved file's name gives the page title, which is why p1.html must show
        // <title>cup</title>; clearing it is the "unsaved" refusal below.
        d.Sv.FilePath[1] = dir.filePath("cup.tmt");
        d.Counts.Zoom = 100;
        d.Counts.FontCount = 1;
        // Font numbers start at 1, so the table needs two slots for the one font that every
        // comment uses.
        d.FontTable.resize(2);
        d.FontTable[1].Name = QStringLiteral("ＭＳ 明朝");
        d.FontTable[1].Size = 10;
        fx::AddWaku(d, 1, 2);
        d.Counts.PageCount = 2;
        // One comment per page, with different text, so each page file can be checked for holding
        // only its own page's text.
        for (int page : {1, 2}) {
            TextItem& t = fx::AddText(d, 6, "CT", 0, page);
            t.Text = page == 1 ? QStringLiteral("一") : QStringLiteral("二");
            t.X = 1500;
            t.Y = 3000;
            t.W = 1000;
            t.H = 200;
            t.FontNo = 1;
            t.Dir = "H";
            t.Placement = "0";
        }
        // An 8×4 picture kept as PNG bytes in slot 1; the export writes it out as JPEG and gives
        // the <img> tag its pixel size, width=8 height=4.
        QImage img(8, 4, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        d.View.Pic.resize(2);
        d.View.Pic[1].Image = buf.data();
        d.Counts.PicSlotCount = 1;
        // All three pictures use slot 1: the first two are live and become no1.jpg and no2.jpg;
        // the third, in state "1", is the hidden one, so there is no no3.jpg.
        addPicture("P ", 1, "0");
        addPicture("W ", 2, "0");
        addPicture("P ", 1, "1");
    }
    void addPicture(const QString& kind, int page, const QString& state)
    {
        PictureItem& p = fx::AddPicture(d, 0, page, state);
        p.Kind = kind;
        p.W = 120;
        p.H = 60;
        p.Slot = 1;
        // A name that points outside the folder; the listings in the first test show that output
        // files are named no1.jpg, no2.jpg inside img.
        p.FileName = QStringLiteral("../../escape.jpg");
    }
    QString folder() const { return dir.filePath("261212") + "/"; }
    // A missing file reads as empty bytes, so the startsWith and contains checks fail instead of
    // stopping the test.
    QByteArray read(const QString& name) const
    {
        QFile f(folder() + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString done(int count) const
    {
        return folder() + QStringLiteral("フォルダーに%1件のHTMLを出力しました").arg(count);
    }
};

}   // namespace

TEST(HtmlExport, WritesEveryPageAndTheLivePicturesIntoTheDatedFolder)
{
    Exported t;
    EXPECT_EQ(HtmlExport_Folder(t.d, Today), t.folder());
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(t.done(2), MsgResult::OK);
        EXPECT_EQ(HtmlExport(t.d, Today), 2);
        // The closing report is the last message, after any per-file reports.
        EXPECT_EQ(ui.Asked().back().Text, t.done(2));
    }
    const QByteArray p1 = t.read("p1.html"), p2 = t.read("p2.html");
    EXPECT_TRUE(p1.startsWith("<!DOCTYPE HTML PUBLIC"));
    EXPECT_TRUE(p1.contains("<title>cup</title>"));
    EXPECT_TRUE(p1.contains("<img src=img/no1.jpg width=8 height=4"));
    // The page text is compared in code page 932, the encoding the page files are written in.
    EXPECT_TRUE(p1.contains(cp932::Encode("\">一</div>\r\n")));
    EXPECT_FALSE(p1.contains(cp932::Encode("二")));
    EXPECT_TRUE(p2.contains("<body background=\"img/no2.jpg\">"));
    EXPECT_TRUE(p2.contains(cp932::Encode("\">二</div>\r\n")));
    EXPECT_TRUE(p2.endsWith("</html>\r\n\r\n"));
    for (const char* name : {"img/no1.jpg", "img/no2.jpg"})
        EXPECT_TRUE(t.read(name).startsWith("\xFF\xD8\xFF")) << name;
    EXPECT_FALSE(QFile::exists(t.folder() + "img/no3.jpg"));
    // Only the files of the export, all inside its folder.
    EXPECT_EQ(QDir(t.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList({"img", "p1.html", "p2.html"}));
    // Nothing is written beside the dated folder.
    EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"261212"}));
}

TEST(HtmlExport, RefusesWithoutEntriesWithoutAFileOrWithoutAFolder)
{
    struct Case {
        const char* name;
        void (*setUp)(Exported&);
        const char* message;
    };
    const Case cases[] = {
        {"no entries", [](Exported& t) { t.d.Waku[1].EntryCount = 0; }, "先にトーナメント表を作成してください。"},
        {"unsaved", [](Exported& t) { t.d.Sv.FilePath[1].clear(); },
            "表示中のものを、一度保存してください。\r保存名がHTMLのタイトルとなります。\r"},
        {"folder blocked by a file",
            [](Exported& t) {
                // A plain file with the folder's name, so the folder cannot be created.
                QFile f(t.dir.filePath("261212"));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            },
            "フォルダーを作成できませんでした。"},
    };
    for (const Case& c : cases) {
        // A fresh document and folder for each case, so one refusal cannot change the next.
        Exported t;
        c.setUp(t);
        ScriptedUi ui;
        ui.ExpectMsgBox(QString::fromUtf8(c.message), MsgResult::OK);
        EXPECT_EQ(HtmlExport(t.d, Today), 0) << c.name;
        EXPECT_EQ(ui.Asked().size(), 1u) << c.name;
        // A refusal comes before any page file is written.
        EXPECT_FALSE(QFile::exists(t.folder() + "p1.html")) << c.name;
    }
}

TEST(HtmlExport, AnExistingFolderIsWrittenOnlyAfterOK)
{
    Exported t;
    // An existing folder makes the export ask before writing.
    ASSERT_TRUE(QDir().mkdir(t.folder()));
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("既に同じフォルダーが存在しますが、書き換えますか？", MsgResult::Cancel);
        EXPECT_EQ(HtmlExport(t.d, Today), 0);
        EXPECT_EQ(ui.Asked().front().Buttons, MsgButtons::OKCancel);
    }
    // Cancel returns 0 and leaves the folder as it was, here empty.
    EXPECT_TRUE(QDir(t.folder()).isEmpty());
    {
        QFile old(t.folder() + "p1.html");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older export");
    }
    ScriptedUi ui;
    ui.ExpectMsgBox("既に同じフォルダーが存在しますが、書き換えますか？", MsgResult::OK);
    ui.ExpectMsgBox(t.done(2), MsgResult::OK);
    EXPECT_EQ(HtmlExport(t.d, Today), 2);
    // After OK, the older p1.html is replaced by a full page.
    EXPECT_TRUE(t.read("p1.html").startsWith("<!DOCTYPE"));
}

TEST(HtmlExport, APageThatCannotBeWrittenIsReportedAndTheOthersAreWritten)
{
    Exported t;
    // Page 3 has no items but is still written; the count of 3 pages alone decides how many files
    // are tried.
    t.d.Counts.PageCount = 3;
    ASSERT_TRUE(QDir().mkpath(t.folder() + "p2.html"));   // a folder where the page file should go
    ScriptedUi ui;
    ui.ExpectMsgBox("既に同じフォルダーが存在しますが、書き換えますか？", MsgResult::OK);
    ui.ExpectMsgBox("p2.html", MsgResult::OK);
    ui.ExpectMsgBox(t.done(2), MsgResult::OK);
    // One report names the failed page, and the count is 2 of the 3 pages.
    EXPECT_EQ(HtmlExport(t.d, Today), 2);
    EXPECT_TRUE(t.read("p1.html").startsWith("<!DOCTYPE"));
    EXPECT_TRUE(t.read("p3.html").endsWith("</html>\r\n\r\n"));
    EXPECT_TRUE(QFileInfo(t.folder() + "p2.html").isDir());
    // No temporary or half-written file is left behind.
    EXPECT_EQ(QDir(t.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList({"img", "p1.html", "p2.html", "p3.html"}));
}

TEST(HtmlExport, PicturesThatCannotBeWrittenAreReported)
{
    Exported t;
    // Bytes that do not decode: both uses of slot 1 are reported by file name, yet both pages are
    // still written and counted.
    t.d.View.Pic[1].Image = QByteArray("not an image");
    ScriptedUi ui;
    ui.ExpectMsgBox("no1.jpg", MsgResult::OK);
    ui.ExpectMsgBox("no2.jpg", MsgResult::OK);
    ui.ExpectMsgBox(t.done(2), MsgResult::OK);
    EXPECT_EQ(HtmlExport(t.d, Today), 2);
    EXPECT_FALSE(QFile::exists(t.folder() + "img/no1.jpg"));
}

TEST(HtmlExport, TheFileMenuOffersTheExport)
{
    MainWindowRig rig;
    Form1& w = *rig.w;
    ASSERT_NE(w.HTML出力, nullptr);
    EXPECT_EQ(w.HTML出力->text(), "全ﾍﾟｰｼﾞをHTMLで出力(&H)");
    EXPECT_TRUE(w.HTML出力->isEnabled());
    ScriptedUi ui;
    ui.ExpectMsgBox("先にトーナメント表を作成してください。", MsgResult::OK);
    w.HTML出力->trigger();
    // The export sets the screen scale before it refuses: 1440 twips per inch divided by the
    // window's dots per inch, e.g. 15 at 96 dpi.
    EXPECT_DOUBLE_EQ(w.d.View.TwipsPerPixelX, 1440.0 / w.logicalDpiX());
}
