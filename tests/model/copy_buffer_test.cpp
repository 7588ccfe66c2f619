// The copy buffer and the frame clipboard across deletions: a copied text is
// forgotten when its list closes up or the text itself is deleted, a group
// copy stays; the frame clipboard follows its frame through a renumbering and
// is emptied when the frame goes or another document is loaded.
#include "FrameFixture.h"
#include "model/CopyBuffer.h"
#include "model/Purge.h"
#include "model/Rebuild.h"

#include <gtest/gtest.h>

using namespace fx;

namespace {

Document ThreeFramesWithTexts()
{
    Document d;
    for (Integer f = 1; f <= 3; ++f) {
        AddWaku(d, f, 4);
        for (int k : {3, 6, 7, 10}) AddText(d, k, k == 6 ? "CT" : k == 7 ? "CW" : k == 3 ? "TO" : "TM", f, f, 1);
    }
    return d;
}

void copy(Document& d, const char* mode, Integer idx)
{
    d.Canvas.CopyMode = QString::fromLatin1(mode);
    d.Canvas.CopyIdx = idx;
}

}   // namespace

TEST(CopyBuffer, ForgetsACopiedTextWhenItsListClosesUpOrItIsDeleted)
{
    struct Case {
        const char* what;
        const char* mode;
        Integer idx;
        std::function<void(Document&)> change;
        bool kept;
    };
    const Case cases[] = {
        {"comments of a frame removed", "CT", 3, [](Document& d) { Items_DeleteByKind(d, "CT", "1"); }, false},
        {"words removed, a comment held", "CT", 3, [](Document& d) { Items_DeleteByKind(d, "CW", "1"); }, true},
        {"nothing of the frame in the list", "CT", 1, [](Document& d) { Items_DeleteByKind(d, "CT", "9"); }, true},
        {"the elements of a frame cleared", "TM", 1, [](Document& d) { Waku_DeleteItems(d, "3", false); }, false},
        {"a frame deleted", "CW", 1, [](Document& d) { Waku_Delete(d, "3"); }, false},
        {"the deleted records purged", "TO", 1,
            [](Document& d) {
                d.ToItem[2].State = "2";
                Items_PurgeDeleted(d);
            },
            false},
        {"another element deleted", "CT", 2, [](Document& d) { CopyBuffer_ElementDeleted(d, 6, 1); }, true},
        {"the element itself deleted", "CT", 2, [](Document& d) { CopyBuffer_ElementDeleted(d, 6, 2); }, false},
        {"the same number in another list", "CT", 2, [](Document& d) { CopyBuffer_ElementDeleted(d, 7, 2); }, true},
        {"a group copy", "GC", 32767, [](Document& d) { Waku_Delete(d, "1,2"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document d = ThreeFramesWithTexts();
        copy(d, c.mode, c.idx);
        c.change(d);
        if (c.kept) {
            EXPECT_EQ(d.Canvas.CopyMode, QString::fromLatin1(c.mode));
            EXPECT_EQ(d.Canvas.CopyIdx, c.idx);
        } else {
            EXPECT_TRUE(d.Canvas.CopyMode.isEmpty());
            EXPECT_EQ(d.Canvas.CopyIdx, 0);
        }
    }
}

TEST(WakuClip, FollowsItsFrameAndEmptiesWhenTheFrameGoesOrTheDocumentIsReplaced)
{
    Document d = ThreeFramesWithTexts();
    d.Canvas.WakuClip = 3;
    Waku_Delete(d, "1");
    EXPECT_EQ(d.Canvas.WakuClip, 2);   // frame 3 is frame 2 now
    Waku_Delete(d, "1");
    EXPECT_EQ(d.Canvas.WakuClip, 1);
    Waku_Delete(d, "1");
    EXPECT_EQ(d.Canvas.WakuClip, 0);   // the frame itself went

    Document e = ThreeFramesWithTexts();
    e.Canvas.WakuClip = 2;
    Doc_RebuildAfterLoad(e);
    EXPECT_EQ(e.Canvas.WakuClip, 0);
}
