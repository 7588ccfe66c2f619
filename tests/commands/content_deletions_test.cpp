// Content deletions over frames and pages and of single elements: what each
// range command takes and keeps, the comments detached, a frame left on every
// page, the schedule and the background, the single text, picture, name and
// winner-box deletions, the copy buffer forgotten exactly when its element
// goes, and Cancel.
#include "CommandFixture.h"
#include "../support/ScriptedUi.h"

#include "commands/ContentDeletions.h"
#include "model/Kinds.h"

namespace {

// Adds comments and pictures straight into the document's lists, and counts the live frames of a
// page so the range deletions can be checked for leaving a frame on every page.
class ContentDeletionsTest : public CommandTest {
protected:
    // The comment takes its frame's page so that, once a deletion sets its Waku to 0, the test can
    // still see which page it stays on.
    TextItem& comment(int f, const QString& text)
    {
        TextItem& t = addText(d.CtItem, 6, "CT", f, text);
        t.Page = d.Waku[size_t(f)].Page;
        return t;
    }
    // List_Append grows d.Counts.PictureCount, and the new count becomes the picture's No: the
    // first picture gets No 1 unless a test overwrites it. The background test shows that "W "
    // pictures go with the background and "P " pictures stay.
    PictureItem& picture(int page, const char* kind)
    {
        PictureItem* p = List_Append(d.PicItem, d.Counts.PictureCount);
        p->No = d.Counts.PictureCount;
        p->Kind = QString::fromLatin1(kind);
        p->Page = Integer(page);
        p->State = "0";
        return *p;
    }
    // Only frames whose State is "0" count. Frames marked "2" stay in the Waku array, so WakuCount
    // alone would overcount.
    int liveFramesOn(int page) const
    {
        int n = 0;
        for (int i = 1; i <= d.Counts.WakuCount; ++i)
            if (d.Waku[size_t(i)].Page == page && d.Waku[size_t(i)].State == "0") ++n;
        return n;
    }
};

}   // namespace

TEST_F(ContentDeletionsTest, EverythingButCommentsOnTheOnlyFrameLeavesANewEmptyFrame)
{
    const int f = block(4);
    decideAll(f);
    comment(f, QStringLiteral("note"));
    select(f);
    // Because the frame is replaced, d.CurWaku and WakuCount fall back to 1 rather than keeping
    // the old frame's number.
    コメント以外削除_Click(d, s);   // one frame: no question
    ASSERT_EQ(d.Counts.WakuCount, 1);
    EXPECT_EQ(d.CurWaku, 1);
    EXPECT_EQ(d.Waku[1].EntryCount, 0);
    EXPECT_EQ(d.Counts.PageCount, 1);
    EXPECT_EQ(d.Counts.KindCounts[1], 0);
    EXPECT_EQ(d.Counts.LineCounts[1], 0);
    EXPECT_EQ(d.Counts.KekkaCount, 0);
    // The comment is the one element kept: it is detached from its frame (Waku 0) but keeps page
    // 1, which comment() copied onto it.
    ASSERT_EQ(d.Counts.KindCounts[6], 1);
    EXPECT_EQ(d.CtItem[1].Waku, 0);
    EXPECT_EQ(d.CtItem[1].Page, 1);
    EXPECT_EQ(lastCaption(), QStringLiteral("コメント以外削除"));
}

TEST_F(ContentDeletionsTest, EverythingButCommentsOfEveryFrameKeepsAFrameOnEveryPage)
{
    block(4, 1);
    block(4, 2);
    block(4, 3);
    select(2);
    d.CurPage = 2;
    // A clipped frame and a copied comment are set up here so that the test can check that
    // deleting every frame clears both the clipboard frame and the copy index.
    d.Canvas.WakuClip = 3;
    d.Canvas.CopyMode = "CT";
    d.Canvas.CopyIdx = 1;
    {
        ScriptedUi ui;
        // The answer Yes takes the range to every frame. The test then checks that pages 1 to 3
        // each keep exactly one live, empty frame.
        ui.ExpectMsgBox(QStringLiteral("全ての枠に対して、コメント以外削除する場合は「Y」を"), MsgResult::Yes);
        コメント以外削除_Click(d, s);
    }
    EXPECT_EQ(d.Counts.PageCount, 3);
    for (int page = 1; page <= 3; ++page) EXPECT_EQ(liveFramesOn(page), 1) << page;
    for (int i = 1; i <= d.Counts.WakuCount; ++i) EXPECT_EQ(d.Waku[size_t(i)].EntryCount, 0);
    // The current frame is reselected on the page that was current (2), not on page 1.
    EXPECT_EQ(d.Waku[size_t(d.CurWaku)].Page, 2);
    EXPECT_EQ(d.Canvas.WakuClip, 0);
    EXPECT_EQ(d.Canvas.CopyIdx, 0);
    EXPECT_EQ(d.LineIndex.Get(1, int(LkStep), 1, 1), 0);
}

TEST_F(ContentDeletionsTest, EverythingButCommentsAndFramesKeepsTheFramesInPlace)
{
    const int f = block(4);
    decideAll(f);
    const int g = block(4);
    comment(f, QStringLiteral("note"));
    addText(d.TkItem, 4, "TK", f, QStringLiteral("adv"));
    // The picture is tied to frame f, so owned() must find it gone along with the frame's other
    // elements.
    picture(1, "P ").Waku = Integer(f);
    // This is a copy, not a reference: the frame's position, type and round count must survive the
    // deletion unchanged.
    const WakuRec before = d.Waku[size_t(f)];
    select(f);
    {
        ScriptedUi ui;
        // The answer No limits the deletion to the current frame, so frame g keeps its four
        // entries and names.
        ui.ExpectMsgBox(QStringLiteral("コメントと枠以外削除する"), MsgResult::No);
        枠以外削除_Click(d, s);
    }
    const WakuRec& w = d.Waku[size_t(f)];
    EXPECT_EQ(d.Counts.WakuCount, 2);
    EXPECT_EQ(w.EntryCount, 0);
    EXPECT_EQ(w.X, before.X);
    EXPECT_EQ(w.Type, before.Type);
    EXPECT_EQ(w.RoundsL, before.RoundsL);
    EXPECT_EQ(d.BlockTable.Get(f, 1, 1), 0);
    // Each list is counted only up to its own count field, because entries past the count are left
    // over and not part of the chart.
    for (auto [n, what] : {std::pair{owned(d.NameItem, d.Counts.KindCounts[1], f), "names"},
             std::pair{owned(d.LnItem, d.Counts.LineCounts[1], f), "lines"},
             std::pair{owned(d.OnItem, d.Counts.LineCounts[3], f), "name boxes"},
             std::pair{owned(d.BvItem, d.Counts.LineCounts[2], f), "winner boxes"},
             std::pair{owned(d.KekkaList, d.Counts.KekkaCount, f), "results"},
             std::pair{owned(d.TkItem, d.Counts.KindCounts[4], f), "advancing names"},
             std::pair{owned(d.PicItem, d.Counts.PictureCount, f), "pictures"}})
        EXPECT_EQ(n, 0) << what;
    ASSERT_EQ(d.Counts.KindCounts[6], 1);
    EXPECT_EQ(d.CtItem[1].Waku, 0);
    EXPECT_EQ(d.Waku[size_t(g)].EntryCount, 4);
    EXPECT_EQ(text(g, 1, ColNN), QStringLiteral("F%1-1").arg(g));
    EXPECT_EQ(lastCaption(), QStringLiteral("コメント枠以外削除"));
}

TEST_F(ContentDeletionsTest, TheScheduleIsMarkedDeletedAndACopiedScheduleTextForgottenOnlyWhenItWent)
{
    const int f = block(4);
    const int g = block(4);
    // addText returns a reference into ToItem, which the next additions may reallocate. This is
    // why the test reads items by index instead of keeping references.
    addText(d.ToItem, 3, "TY", f, QStringLiteral("9:00"));   // ToItem[1]: later additions move the list
    addText(d.ToItem, 3, "TO", f, QStringLiteral("1"));
    addText(d.ToItem, 3, "TY", g, QStringLiteral("10:00"));
    addText(d.TmItem, 10, "BT", f, QStringLiteral("5/5"));
    // A BL line of frame f sits in L5Item. The schedule deletion must mark it "2" together with
    // the BT text in TmItem.
    LineItem* bl = List_Append(d.L5Item, d.Counts.LineCounts[5]);
    bl->Kind = "BL";
    bl->Waku = Integer(f);
    select(f);
    // A copied match number of the frame: not a schedule text, it stays.
    d.Canvas.CopyMode = "TO";
    // Index 2 is the TO text added above. Since it is not a schedule time it survives, so the copy
    // stays and the paste menu stays enabled.
    d.Canvas.CopyIdx = 2;
    {
        ScriptedUi ui;
        // The answer No covers the current frame only: f's TY text (1) goes, f's TO text (2) and
        // g's TY text (3) stay.
        ui.ExpectMsgBox(QStringLiteral("進行予定を削除する"), MsgResult::No);
        試合進行予定削除_Click(d, s);
    }
    EXPECT_EQ(d.ToItem[1].State, QStringLiteral("2"));
    EXPECT_EQ(d.ToItem[2].State, QStringLiteral("0"));
    EXPECT_EQ(d.ToItem[3].State, QStringLiteral("0"));
    EXPECT_EQ(d.TmItem[1].State, QStringLiteral("2"));
    EXPECT_EQ(d.L5Item[1].State, QStringLiteral("2"));
    EXPECT_EQ(d.Canvas.CopyIdx, 2);
    EXPECT_TRUE(s.Menus.コメント貼付.Enabled);
    EXPECT_EQ(lastCaption(), QStringLiteral("進行予定削除"));

    // The copied schedule text of the other frame goes with every frame's.
    d.Canvas.CopyMode = "TY";
    // Index 3 is g's TY text. Only the every-frame answer below deletes it, so only then are the
    // copy and the paste menu cleared.
    d.Canvas.CopyIdx = 3;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("進行予定を削除する"), MsgResult::Yes);
        試合進行予定削除_Click(d, s);
    }
    EXPECT_EQ(d.Canvas.CopyIdx, 0);
    EXPECT_TRUE(d.Canvas.CopyMode.isEmpty());
    EXPECT_FALSE(s.Menus.コメント貼付.Enabled);
}

TEST_F(ContentDeletionsTest, TheBackgroundGoesFromTheChosenPages)
{
    const int f = block(4);
    // A colour of 255 on the frame and the paper is used so that the reset to 16777215 can be
    // seen.
    d.Waku[size_t(f)].BackColor = 255;
    d.View.用紙.BackColor = 255;
    picture(1, "W ");
    picture(1, "P ");
    select(f);
    // The document has a single page, so the command asks nothing. Only the "W " picture is marked
    // deleted, while the "P " picture stays.
    背景削除2_Click(d, s);   // one page: no question
    EXPECT_EQ(d.View.用紙.BackColor, 16777215);
    EXPECT_EQ(d.Waku[size_t(f)].BackColor, 16777215);
    EXPECT_EQ(d.PicItem[1].State, QStringLiteral("2"));
    EXPECT_EQ(d.PicItem[2].State, QStringLiteral("0"));
    EXPECT_EQ(lastCaption(), QStringLiteral("背景削除"));

    const int g = block(4, 2);
    d.Waku[size_t(g)].BackColor = 255;
    picture(2, "W ");
    picture(1, "W ");
    // PageCount is raised to 2 so that the next background deletion asks which pages to take.
    d.Counts.PageCount = 2;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("背景を削除する"), MsgResult::No);
        // The answer No limits the deletion to the current frame's page 1. The picture on page 2
        // and frame g's colour are kept.
        背景削除1_Click(d, s);
    }
    EXPECT_EQ(d.PicItem[3].State, QStringLiteral("0"));   // page 2 keeps its background
    EXPECT_EQ(d.PicItem[4].State, QStringLiteral("2"));
    EXPECT_EQ(d.Waku[size_t(g)].BackColor, 255);
}

TEST_F(ContentDeletionsTest, CancelOfAnyScopeQuestionChangesNothing)
{
    const int f = block(4);
    block(4, 2);
    d.Counts.PageCount = 2;
    select(f);
    // Each command is paired with a fragment of its scope question, so that every question gets
    // the answer Cancel.
    const std::vector<std::pair<void (*)(Document&, Form1State&), const char*>> commands = {
        {コメント以外削除_Click, "コメント以外削除する"},
        {枠以外削除_Click, "コメントと枠以外削除する"},
        {試合進行予定削除_Click, "進行予定を削除する"},
        {背景削除1_Click, "背景を削除する"},
    };
    // Cancel must leave no undo step, so the count recorded here must still hold after all four
    // commands.
    const Integer undo = d.Undo.UndoCount;
    for (const auto& [run, verb] : commands) {
        ScriptedUi ui;
        ui.ExpectMsgBox(QString::fromUtf8(verb), MsgResult::Cancel);
        run(d, s);
    }
    EXPECT_EQ(d.Undo.UndoCount, undo);
    EXPECT_EQ(d.Counts.WakuCount, 2);
    EXPECT_EQ(d.Waku[size_t(f)].EntryCount, 4);
}

TEST_F(ContentDeletionsTest, ASingleTextIsDeletedByItsKindAndAWinnerTextOnlyEmptied)
{
    const int f = block(4);
    select(f);
    struct Case {
        std::vector<TextItem>* list;
        int k;
        const char* kind;
        bool deleted;
    };
    const Case cases[] = {
        {&d.TmItem, 10, "TM", true},
        {&d.TmItem, 10, "BT", true},
        {&d.ToItem, 3, "TO", true},
        {&d.ToItem, 3, "TY", true},
        {&d.TpItem, 5, "TP", true},
        {&d.CtItem, 6, "CT", true},
        {&d.CwItem, 7, "CW", true},
        {&d.TdItem, 9, "TD", true},
        {&d.TkItem, 4, "TK", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // k is the list's kind index passed to addText. The hit text is set to the new item so
        // that コメント削除 acts on that item.
        TextItem& t = addText(*c.list, c.k, QString::fromLatin1(c.kind), f, QStringLiteral("x"));
        d.Canvas.HitText = t;
        // A copy of that very text (details and advancing names are never copied).
        const bool copyable = c.k != 9 && c.k != 4;
        if (copyable) {
            d.Canvas.CopyMode = QString::fromLatin1(c.kind);
            d.Canvas.CopyIdx = t.No;
        }
        // An earlier step is saved so that the caption checked below comes from this deletion.
        Undo_Save(d, QStringLiteral("before"));
        コメント削除_Click(d);
        // Advancing-team texts (TK) are the only kind kept: their State stays "0".
        EXPECT_EQ((*c.list)[size_t(t.No)].State, c.deleted ? QStringLiteral("2") : QStringLiteral("0"));
        if (copyable) EXPECT_EQ(d.Canvas.CopyIdx, 0);       // forgotten: it went
        EXPECT_EQ(lastCaption(), QStringLiteral("削除"));   // recorded even when nothing matched
    }
    // block() creates a winner text (TvItem) for the frame. Deleting it empties the text but
    // leaves it live.
    ASSERT_GT(d.Counts.KindCounts[2], 0);
    TextItem& tv = d.TvItem[1];
    tv.Text = QStringLiteral("F1-1");
    d.Canvas.HitText = tv;
    コメント削除_Click(d);
    EXPECT_EQ(tv.Text, QString());
    EXPECT_EQ(tv.State, QStringLiteral("0"));
}

TEST_F(ContentDeletionsTest, ANameRowIsEmptiedItsNoKeptAndItsBoxShown)
{
    const int f = block(4);
    // The frame hides named rows' boxes ("1"), and this row's box is hidden. After the name is
    // deleted the box must show again.
    d.Waku[size_t(f)].NameBoxHidden = "1";
    setText(f, 2, ColNI, QStringLiteral("2"));
    setText(f, 2, ColNS, QStringLiteral("S"));
    const int box = d.NameIndex.Get(f, 2, int(ColON));
    d.OnItem[size_t(box)].State = "1";
    const Single x = d.Waku[size_t(f)].X;
    select(f);
    d.Canvas.HitLine = d.OnItem[size_t(box)];
    名前削除_Click(d);
    // The row's number (ColNI) survives, while the name and affiliation are emptied. Row 1 and the
    // frame's X are untouched.
    EXPECT_EQ(text(f, 2, ColNI), QStringLiteral("2"));
    EXPECT_EQ(text(f, 2, ColNN), QString());
    EXPECT_EQ(text(f, 2, ColNS), QString());
    EXPECT_EQ(text(f, 1, ColNN), QStringLiteral("F%1-1").arg(f));
    EXPECT_EQ(d.OnItem[size_t(box)].State, QStringLiteral("0"));
    EXPECT_EQ(d.Waku[size_t(f)].X, x);
    EXPECT_EQ(lastCaption(), QStringLiteral("名前削除"));
}

TEST_F(ContentDeletionsTest, AWinnerBoxGoesWithItsTextAndAPictureByItsNumber)
{
    const int f = block(4);
    select(f);
    // A four-entry block has exactly one winner box, and that box is the hit line here.
    ASSERT_EQ(d.Counts.LineCounts[2], 1);
    d.Canvas.HitLine = d.BvItem[1];
    優勝者削除_Click(d);
    EXPECT_EQ(d.BvItem[1].State, QStringLiteral("2"));
    EXPECT_EQ(d.TvItem[1].State, QStringLiteral("2"));
    EXPECT_EQ(lastCaption(), QStringLiteral("優勝者削除"));

    picture(1, "P ").No = 7;
    picture(1, "P ").No = 7;
    // This third picture keeps No 3 (the count when it was added). Only the two pictures numbered
    // 7 match ElemNo below.
    picture(1, "P ");
    d.CurElem.ElemNo = 7;
    画像削除_Click(d);
    EXPECT_EQ(d.PicItem[1].State, QStringLiteral("2"));
    EXPECT_EQ(d.PicItem[2].State, QStringLiteral("2"));
    EXPECT_EQ(d.PicItem[3].State, QStringLiteral("0"));
    EXPECT_EQ(lastCaption(), QStringLiteral("画像削除"));
}
