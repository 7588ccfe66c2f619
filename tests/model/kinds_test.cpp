/*
 * Tests the kind-code tables. These map categories 0..13 to two-letter codes and back, and give
 * each kind its text list (1..10) or line list (1..5), with 0 for none.
 */
#include "model/Kinds.h"
#include <gtest/gtest.h>

TEST(Kinds, CategoryConversions)
{
    const char* kinds[] = {"TD", "NI", "NN", "NS", "NO", "TP", "TO", "CW", "TG", "TV", "CT", "TM", "TY", "BT"};
    for (int n = 0; n <= 13; ++n) EXPECT_EQ(KindOfCat(n), QString::fromLatin1(kinds[n])) << n;
    // A category outside 0..13 gives an empty QString.
    EXPECT_EQ(KindOfCat(14), QString());
    EXPECT_EQ(KindOfCat(-1), QString());

    // Round trip for every category but the winner (selected through its box).
    for (int n = 0; n <= 13; ++n)
        if (n != 9) EXPECT_EQ(CatOfKind(KindOfCat(n)), n) << n;
    // BV maps to category 9, so TV maps back to 0.
    EXPECT_EQ(CatOfKind("BV"), 9);
    EXPECT_EQ(CatOfKind("TV"), 0);
    EXPECT_EQ(CatOfKind("TK"), 0);
    // Lowercase codes do not match.
    EXPECT_EQ(CatOfKind("nn"), 0);
    EXPECT_EQ(CatOfKind(""), 0);
}

TEST(Kinds, ListOfKind)
{
    struct C {
        const char* kind;
        int text, line;
    };
    // Kinds can share a list: TO and TY share 3, TM and BT share 10, L1–L3 share line list 1, and
    // L5 and BL share 5. An unknown code or an empty string gives 0 for both.
    const C cases[] = {
        {"NI", 1, 0},
        {"NO", 1, 0},
        {"TV", 2, 0},
        {"TO", 3, 0},
        {"TY", 3, 0},
        {"TK", 4, 0},
        {"TP", 5, 0},
        {"CT", 6, 0},
        {"CW", 7, 0},
        {"TG", 8, 0},
        {"TD", 9, 0},
        {"TM", 10, 0},
        {"BT", 10, 0},
        {"L1", 0, 1},
        {"L2", 0, 1},
        {"L3", 0, 1},
        {"BV", 0, 2},
        {"ON", 0, 3},
        {"LJ", 0, 4},
        {"L5", 0, 5},
        {"BL", 0, 5},
        {"P ", 0, 0},
        {"", 0, 0},
    };
    for (const C& c : cases) {
        EXPECT_EQ(TextListOfKind(c.kind), c.text) << c.kind;
        EXPECT_EQ(LineListOfKind(c.kind), c.line) << c.kind;
    }
}
