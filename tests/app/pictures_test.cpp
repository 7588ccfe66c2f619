// Pictures and backgrounds: shared slots, unique names in the picture
// folder, backgrounds on several pages, pasting, background colours.
#include "tests/support/StartedShell.h"
#include "app/PageCommands.h"
#include "app/Pictures.h"
#include "app/StartUp.h"
#include "model/Document.h"
#include "platform/FakeMeasure.h"
#include "platform/RecordingSurface.h"
#include "render/Pictures.h"
#include "tests/support/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Adds a helper that writes solid red PNG files of a chosen pixel size into subfolders of the
// temporary folder, and a short accessor for picture items by number.
struct Started : StartedShell {
    // A w × h pixel PNG file in sub/name.
    QString image(const QString& sub, const QString& name, int w = 40, int h = 20)
    {
        // The subfolder must exist before QImage::save can write into it.
        QDir(dir.path()).mkpath(sub);
        const QString path = dir.filePath(sub + "/" + name);
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        // A failed save shows up here and not later as a missing picture.
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }
    // Picture items are numbered from 1, as every test reads them.
    const PictureItem& pic(int i) const { return d.PicItem[size_t(i)]; }
};

}   // namespace

TEST(Pictures, TheSameFileTwiceSharesOneSlotAndEachTakesTheImageSize)
{
    Started t;
    const QString path = t.image("a", "logo.png");
    Integer i1 = 0, i2 = 0;
    // i1 and i2 receive the numbers of the new elements; the second call names the same file, so
    // it reuses the loaded slot.
    Picture_Add(t.d, path, 1, "P", i1, 100, 200);
    Picture_Add(t.d, path, 1, "W", i2, 0, 0);
    EXPECT_EQ(i1, 1);
    EXPECT_EQ(i2, 2);
    EXPECT_EQ(t.d.Counts.PicSlotCount, 1);
    EXPECT_EQ(t.d.Counts.PictureCount, 2);
    for (int i : {1, 2}) {
        EXPECT_EQ(t.pic(i).Slot, 1);
        EXPECT_EQ(t.pic(i).FileName, "logo.png");
        // The size is 15 units per pixel: 40 × 20 pixels gives 600 × 300.
        EXPECT_EQ(t.pic(i).W, 600);
        EXPECT_EQ(t.pic(i).H, 300);
        EXPECT_EQ(t.pic(i).Page, 1);
        EXPECT_EQ(t.pic(i).Waku, 1);
        EXPECT_EQ(t.pic(i).State, "0");
    }
    // A one-letter kind is stored padded to two characters.
    EXPECT_EQ(t.pic(1).Kind, "P ");
    EXPECT_EQ(t.pic(2).Kind, "W ");
    EXPECT_EQ(t.pic(1).X, 100);
    // The slot's Tag holds the source path the picture was loaded from.
    EXPECT_EQ(t.d.View.Pic[1].Tag, path);
}

// Two files of one name from different folders must not land on one file
// of the picture folder; a path that merely begins like another's is
// another file.
TEST(Pictures, SameNameFromOtherFoldersGetsItsOwnNameAndSlot)
{
    Started t;
    // a and b differ only in letter case, and they sit in different folders.
    const QString a = t.image("a", "logo.png"), b = t.image("b", "LOGO.png"), c = t.image("c", "logo.png.png");
    Integer i = 0;
    Picture_Add(t.d, a, 1, "P", i, 0, 0);
    // LOGO.png is treated as clashing with logo.png despite the case, so it is stored as
    // LOGO_2.png in a slot of its own.
    Picture_Add(t.d, b, 1, "P", i, 0, 0);
    // Adding the same file b a second time finds its slot again instead of making a third name.
    Picture_Add(t.d, b, 1, "P", i, 0, 0);
    // A third folder's logo.png gets the suffix _3, because _2 is already taken.
    Picture_Add(t.d, t.image("d", "logo.png"), 1, "P", i, 0, 0);
    Picture_Add(t.d, t.image("a", "logo"), 1, "P", i, 0, 0);   // ".../a/logo": a path a's begins with
    // The slots are a, b, d and a/logo, which makes four; the repeated b adds no slot.
    EXPECT_EQ(t.d.Counts.PicSlotCount, 4);
    EXPECT_EQ(t.pic(1).FileName, "logo.png");
    EXPECT_EQ(t.pic(2).FileName, "LOGO_2.png");
    EXPECT_EQ(t.pic(3).FileName, "LOGO_2.png");   // same slot, same name
    EXPECT_EQ(t.pic(3).Slot, t.pic(2).Slot);
    EXPECT_EQ(t.pic(4).FileName, "logo_3.png");
    EXPECT_NE(t.pic(5).Slot, t.pic(1).Slot);
    (void)c;
}

TEST(Pictures, BackgroundOnAllOfThreePagesSharesOneSlot)
{
    Started t;
    CmdNewPage_Click(t.d, t.s);
    CmdNewPage_Click(t.d, t.s);
    const QString path = t.image("bg", "back.png");
    {
        // The script answers the file dialog with the PNG and answers Yes to the question, which
        // places the background on every page.
        ScriptedUi ui;
        ui.ExpectOpenFile(path);
        ui.ExpectMsgBox("全ページに対して", MsgResult::Yes);
        背景画_Click(t.d);
    }
    ASSERT_EQ(t.d.Counts.PictureCount, 3);
    EXPECT_EQ(t.d.Counts.PicSlotCount, 1);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(t.pic(i).Page, i);
        EXPECT_EQ(t.pic(i).Slot, 1);
        // Backgrounds belong to a page but to no frame, so Waku is 0.
        EXPECT_EQ(t.pic(i).Waku, 0);
        EXPECT_EQ(t.pic(i).Kind, "W ");
    }
    // FilePath[2] remembers the last picture file chosen; the insert test uses it as the dialog's
    // starting folder.
    EXPECT_EQ(t.d.Sv.FilePath[2], path);
    EXPECT_TRUE(t.s.Enabled);

    // The current page only, on the answer No.
    t.d.CurPage = 2;
    {
        ScriptedUi ui;
        ui.ExpectOpenFile(path);
        ui.ExpectMsgBox("全ページに対して", MsgResult::No);
        背景画_Click(t.d);
    }
    // The No answer adds a fourth item on page 2 only, and that item still reuses slot 1 of the
    // same file.
    ASSERT_EQ(t.d.Counts.PictureCount, 4);
    EXPECT_EQ(t.pic(4).Page, 2);
    EXPECT_EQ(t.pic(4).Slot, 1);
}

TEST(Pictures, CancelledDialogsChangeNothing)
{
    Started t;
    CmdNewPage_Click(t.d, t.s);
    const int undo = t.d.Undo.UndoCount;
    const QString path = t.image("bg", "back.png");
    ScriptedUi ui;
    // std::nullopt stands for a cancelled file dialog.
    ui.ExpectOpenFile(std::nullopt);
    背景画_Click(t.d);
    ui.ExpectOpenFile(path);
    // The file is chosen, but the insert question is cancelled.
    ui.ExpectMsgBox("背景を挿入する", MsgResult::Cancel);
    背景画_Click(t.d);
    ui.ExpectColor(std::nullopt);
    背景色_Click(t.d);
    EXPECT_EQ(t.d.Counts.PictureCount, 0);
    EXPECT_EQ(t.d.Counts.PicSlotCount, 0);
    // No undo step is recorded when any of these dialogs is cancelled.
    EXPECT_EQ(t.d.Undo.UndoCount, undo);
}

TEST(Pictures, LargeBackgroundIsScaledToThePaperAtTheFirstRedraw)
{
    Started t;
    // The fresh paper is A4 portrait: 11904 × 16836.
    ASSERT_EQ(t.d.PageSetup.PaperWidth, 11904);
    ASSERT_EQ(t.d.PageSetup.PaperHeight, 16836);
    Integer i = 0;
    Picture_AddOnPage(t.d, t.image("bg", "big.png"), 0, 1, "W", i, 0, 0);
    // Forces a size larger than the paper so that drawing has to shrink it.
    t.d.PicItem[1].W = 20000;
    t.d.PicItem[1].H = 20000;
    FakeMeasure m;
    RecordingSurface surface(&m);
    // Drawing writes the new size back into the item: the square 20000 × 20000 picture comes out
    // 16836 on each side, the paper height, and stays square.
    Pictures_Draw(t.d, 1, surface);
    EXPECT_NEAR(t.pic(1).W, 16836, 0.01);
    EXPECT_NEAR(t.pic(1).H, 16836, 0.01);
}

TEST(Pictures, PastedPicturesTakeSlotsOfTheirOwnAtThePressedPoint)
{
    Started t;
    QImage img(10, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // A pasted picture is placed at the point held in CurElem.
    t.d.CurElem.X = 500;
    t.d.CurElem.Y = 700;
    図貼付_Click(t.d, img);
    // Pasting the same image twice still gives two slots, img1.bmp and img2.bmp.
    図貼付_Click(t.d, img);
    ASSERT_EQ(t.d.Counts.PictureCount, 2);
    EXPECT_EQ(t.d.Counts.PicSlotCount, 2);
    EXPECT_EQ(t.pic(1).FileName, "img1.bmp");
    EXPECT_EQ(t.pic(2).FileName, "img2.bmp");
    EXPECT_EQ(t.pic(2).Slot, 2);
    EXPECT_EQ(t.pic(1).X, 500);
    EXPECT_EQ(t.pic(1).Y, 700);
    // 10 pixels wide at 15 per pixel gives 150.
    EXPECT_EQ(t.pic(1).W, 150);
    EXPECT_EQ(t.pic(1).Waku, 0);
    // Pasted pictures have no source path; their data is kept in memory as BMP bytes, which begin
    // with the "BM" signature.
    EXPECT_TRUE(t.d.View.Pic[1].Tag.isEmpty());
    EXPECT_TRUE(t.d.View.Pic[1].Image.startsWith("BM"));
    // The paste is recorded as an undo step under its own caption.
    EXPECT_EQ(t.d.Undo.UndoCaption[size_t(t.d.Undo.UndoCount)], "画像貼付");
}

TEST(Pictures, BackgroundColourForAllPagesColoursEveryFrame)
{
    Started t;
    CmdNewPage_Click(t.d, t.s);
    t.d.Waku[1].State = "2";   // a deleted frame is coloured as well
    ScriptedUi ui;
    ui.ExpectColor(0x00FF00);
    ui.ExpectMsgBox("背景色を挿入する", MsgResult::Yes);
    背景色_Click(t.d);
    // Yes to the question colours the paper as well as every frame.
    EXPECT_EQ(t.d.View.用紙.BackColor, 0x00FF00);
    for (int i = 1; i <= t.d.Counts.WakuCount; ++i) EXPECT_EQ(t.d.Waku[size_t(i)].BackColor, 0x00FF00);
}

TEST(Pictures, InsertedPictureStandsAtThePressPointSelectedWithItsHandles)
{
    Started t;
    const QString first = t.image("pics", "one.png"), second = t.image("pics", "two.png", 20, 10);
    // The last picture path seeds the folder in which the file dialog opens.
    t.d.Sv.FilePath[2] = first;
    t.d.CurElem.X = 1500;
    t.d.CurElem.Y = 2500;
    const Integer steps = t.d.Undo.UndoCount;
    {
        ScriptedUi ui;
        ui.ExpectOpenFile(second);
        画像の挿入_Click(t.d);
        // Inserting asks nothing beyond the file dialog.
        ASSERT_EQ(ui.Asked().size(), 1u);
        EXPECT_TRUE(ui.Asked()[0].File.InitialPath.startsWith(QFileInfo(first).absolutePath()));
        EXPECT_EQ(ui.Asked()[0].File.Filter, QStringLiteral("ﾋﾟｸﾁｬｰ|*.gif;*.bmp;*.ico;*.wmf;*.jpg;*.jpeg;*.emf|"));
    }
    ASSERT_EQ(t.d.Counts.PictureCount, 1);
    EXPECT_EQ(t.pic(1).Kind, "P ");
    EXPECT_EQ(t.pic(1).X, 1500);
    EXPECT_EQ(t.pic(1).Y, 2500);
    // 20 × 10 pixels at 15 per pixel gives 300 × 150.
    EXPECT_EQ(t.pic(1).W, 300);
    EXPECT_EQ(t.pic(1).H, 150);
    // The picture goes into the current frame and onto that frame's page.
    EXPECT_EQ(t.pic(1).Waku, t.d.CurWaku);
    EXPECT_EQ(t.pic(1).Page, t.d.Waku[size_t(t.d.CurWaku)].Page);
    EXPECT_EQ(t.d.Sv.FilePath[2], second);
    // The new picture becomes the current element, with its selection frame and handles shown.
    EXPECT_EQ(t.d.CurElem.Kind, "P ");
    EXPECT_EQ(t.d.CurElem.ElemNo, 1);
    EXPECT_TRUE(t.d.View.Unt[0].Visible);
    // The frame's centre is 1500 + 300 / 2 = 1650, give or take 5.
    EXPECT_NEAR(t.d.View.Unt[0].Left + t.d.View.Unt[0].Width / 2, 1650, 5);   // around the picture
    EXPECT_TRUE(t.d.View.Handles3[1].Visible);
    EXPECT_EQ(t.d.Undo.UndoCount, steps + 1);
    EXPECT_EQ(t.d.Undo.UndoCaption[size_t(t.d.Undo.UndoCount)], "画像の挿入");
    // The same file again: a second element on the loaded picture.
    {
        ScriptedUi ui;
        ui.ExpectOpenFile(second);
        // Inserting the same file again adds a second element on the slot already loaded.
        画像の挿入_Click(t.d);
    }
    ASSERT_EQ(t.d.Counts.PictureCount, 2);
    EXPECT_EQ(t.d.Counts.PicSlotCount, 1);
    EXPECT_EQ(t.pic(2).Slot, t.pic(1).Slot);
}

TEST(Pictures, CancelOrAFileThatIsNoPictureChangesNothing)
{
    Started t;
    // Both files carry picture extensions (.jpg and .wmf) but hold plain text.
    QDir(t.dir.path()).mkpath("x");
    const QString broken = t.dir.filePath("x/broken.jpg"), meta = t.dir.filePath("x/chart.wmf");
    for (const QString& p : {broken, meta}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all");
    }
    const Integer steps = t.d.Undo.UndoCount;
    {
        ScriptedUi ui;
        ui.ExpectOpenFile(std::nullopt);
        画像の挿入_Click(t.d);
    }
    for (const QString& p : {broken, meta}) {
        ScriptedUi ui;
        ui.ExpectOpenFile(p);
        // Each unreadable file is refused with a message, and no picture, slot or undo step is
        // left behind.
        ui.ExpectMsgBox(QStringLiteral("画像ファイルを読み込めません"), MsgResult::OK);
        画像の挿入_Click(t.d);
    }
    EXPECT_EQ(t.d.Counts.PictureCount, 0);
    EXPECT_EQ(t.d.Counts.PicSlotCount, 0);
    EXPECT_EQ(t.d.Undo.UndoCount, steps);
    EXPECT_TRUE(t.s.Enabled);
    // The background command refuses it the same way.
    {
        ScriptedUi ui;
        ui.ExpectOpenFile(broken);
        ui.ExpectMsgBox(QStringLiteral("画像ファイルを読み込めません"), MsgResult::OK);
        背景画_Click(t.d);
    }
    EXPECT_EQ(t.d.Counts.PictureCount, 0);
    EXPECT_EQ(t.d.Undo.UndoCount, steps);
}
