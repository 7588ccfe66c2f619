// The roster arrangement: seed positions, spread affiliations with extra
// seeds for the largest ones, the plain order without spreading, the clash
// repair and the clash report.
#include "entries/arrange/RosterArrange.h"

#include "bracket/SeedOrder.h"
#include "model/DocDefaults.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Row {
    const char* name;
    const char* syozoku;
    const char* seed = "";
};

struct ArrangeTest : ::testing::Test {
    Document d;
    FlexGrid grid, work;
    QString log;

    ArrangeTest()
    {
        Doc_InitDefaults(d);
        WakuRec* w = List_Append(d.Waku, d.Counts.WakuCount);
        w->State = "0";
        w->Priority = "0";
        w->EntryCount = 8;
        d.CurWaku = 1;
    }
    // A roster grid with its headings, the rows and the trailing blank row.
    void fill(const std::vector<Row>& rows)
    {
        RosterGrid_Init(d, grid);
        grid.SetRows(int(rows.size()) + 2);
        for (size_t i = 0; i < rows.size(); ++i) {
            const int r = int(i) + 1;
            grid.SetText(r, RcRowNo, QString::number(r));
            grid.SetText(r, RcNo, QString::number(r));
            grid.SetText(r, RcName, QString::fromUtf8(rows[i].name));
            grid.SetText(r, RcSyozoku, QString::fromUtf8(rows[i].syozoku));
            grid.SetText(r, RcSeed, QString::fromUtf8(rows[i].seed));
        }
    }
    // n rows named 1..n with the given affiliations.
    void fillAffiliations(const std::vector<QString>& affs)
    {
        RosterGrid_Init(d, grid);
        grid.SetRows(int(affs.size()) + 2);
        for (size_t i = 0; i < affs.size(); ++i) {
            grid.SetText(int(i) + 1, RcName, QString::number(i + 1));
            grid.SetText(int(i) + 1, RcSyozoku, affs[i]);
        }
    }
    QStringList column(int c, int n) const
    {
        QStringList out;
        for (int r = 1; r <= n; ++r) out << grid.Text(r, c);
        return out;
    }
    // Every name 1..n stands exactly once in rows 1..n.
    void expectPermutation(int n) const
    {
        std::set<QString> names;
        for (int r = 1; r <= n; ++r) names.insert(grid.Text(r, RcName));
        EXPECT_EQ(int(names.size()), n);
        EXPECT_EQ(grid.Rows(), n + 1);
    }
    int seedPos(int n, int s) const
    {
        std::vector<Integer> order;
        Sheed_Order(n, order, d.Waku[1].Priority);
        return order[size_t(s)];
    }
};

}   // namespace

TEST_F(ArrangeTest, SectionsCutByWeightAndListedInDealingOrder)
{
    std::vector<Integer> order;
    Sheed_Order(8, order, "0");
    const std::vector<int> w = Roster_Weights(8, order);
    auto ranges = [](const std::vector<PosRange>& v) {
        std::vector<std::pair<int, int>> out;
        for (const PosRange& r : v) out.emplace_back(r.First, r.Last);
        return out;
    };
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ(ranges(Roster_Sections(8, 4, w, "0")), (V{{1, 2}, {7, 8}, {5, 6}, {3, 4}}));
    EXPECT_EQ(ranges(Roster_Sections(8, 3, w, "0")), (V{{1, 2}, {7, 8}, {5, 6}, {3, 4}}));
    EXPECT_EQ(ranges(Roster_Sections(8, 1, w, "0")), (V{{1, 8}}));
    EXPECT_TRUE(Roster_Sections(0, 2, w, "0").empty());
    EXPECT_TRUE(Roster_Sections(8, 0, w, "0").empty());

    // 12 entries: the four byes weigh 2, so a section of weight 4 holds two
    // or three positions.
    Sheed_Order(12, order, "0");
    const std::vector<int> w12 = Roster_Weights(12, order);
    int total = 0;
    for (int p = 1; p <= 12; ++p) total += w12[size_t(p)];
    EXPECT_EQ(total, 16);
    int covered = 0;
    for (const PosRange& r : Roster_Sections(12, 4, w12, "0")) {
        int weight = 0;
        for (int p = r.First; p <= r.Last; ++p) weight += w12[size_t(p)];
        EXPECT_EQ(weight, 4);
        covered += r.Last - r.First + 1;
    }
    EXPECT_EQ(covered, 12);

    // A weight-2 position while a section weighs 1: one section takes all.
    Sheed_Order(6, order, "0");
    EXPECT_EQ(ranges(Roster_Sections(6, 5, Roster_Weights(6, order), "0")), (V{{1, 6}}));
}

TEST_F(ArrangeTest, TwoSchoolsOfFourMeetOnlyInTheSecondRound)
{
    fillAffiliations({"東高", "東高", "東高", "東高", "西高", "西高", "西高", "西高"});
    ASSERT_TRUE(Roster_Arrange(d, grid, work, 1, log));
    expectPermutation(8);
    EXPECT_EQ(grid.Cols(), 7);
    for (int p = 1; p <= 7; p += 2) EXPECT_NE(grid.Text(p, RcSyozoku), grid.Text(p + 1, RcSyozoku)) << p;
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(ArrangeTest, SpareByesSeedTheLargestAffiliationUpToTheLimit)
{
    // 12 entries, 4 byes, groups of 5, 4 and 3: the limit is 12 / 8 = 1.
    std::vector<QString> affs;
    for (const char* a : {"C", "B", "A", "C", "B", "A", "C", "B", "A", "C", "B", "C"}) affs.push_back(a);
    fillAffiliations(affs);
    ASSERT_TRUE(Roster_Arrange(d, grid, work, 1, log));
    expectPermutation(12);
    QStringList extra;
    for (int i = 1; i <= 12; ++i)
        if (!work.Text(i, RcSeed).isEmpty()) extra << work.Text(i, 0) + "=" + work.Text(i, RcSeed);
    EXPECT_EQ(extra, QStringList{"1=1"});   // the first of the five C in work order is row 1
    EXPECT_EQ(grid.Text(seedPos(12, 1), RcName), "1");
    EXPECT_EQ(column(RcSeed, 12), QStringList(12, QString()));   // the list keeps what was typed
}

TEST_F(ArrangeTest, AllDifferentAffiliationsFillSeedsThenExtraSeedsThenTheRest)
{
    // 6 entries, 2 byes; seed 1 typed on row 4: the first unseeded row in
    // work order (by affiliation text) gets seed 2.
    fill({{"a", "F"}, {"b", "E"}, {"c", "D"}, {"d", "C", "1"}, {"e", "B"}, {"f", "A"}});
    ASSERT_TRUE(Roster_Arrange(d, grid, work, 1, log));
    expectPermutation(6);
    EXPECT_EQ(grid.Text(seedPos(6, 1), RcName), "d");
    EXPECT_EQ(grid.Text(seedPos(6, 2), RcName), "f");
    // The rest fill the free positions from 1 upward in work order: e, c, b, a.
    QStringList rest;
    for (int p = 1; p <= 6; ++p)
        if (p != seedPos(6, 1) && p != seedPos(6, 2)) rest << grid.Text(p, RcName);
    EXPECT_EQ(rest, (QStringList{"e", "c", "b", "a"}));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(ArrangeTest, WithoutSpreadingPositionsStayInColumnSeven)
{
    fill({{"A", "x"}, {"B", "x"}, {"C", "x"}, {"D", "x", "1"}, {"E", "x", "2"}});
    log = "kept";
    ASSERT_TRUE(Roster_Arrange(d, grid, work, 0, log));
    EXPECT_EQ(grid.Rows(), 6);
    EXPECT_EQ(grid.Cols(), 8);
    EXPECT_EQ(column(7, 5), (QStringList{"0001", "0002", "0003", "0004", "0005"}));
    // Seeds at positions 1 and 5, the others in list order into 2, 3, 4.
    EXPECT_EQ(column(RcName, 5), (QStringList{"D", "A", "B", "C", "E"}));
    EXPECT_EQ(log, "kept");
}

TEST_F(ArrangeTest, SeedCellsThatAreNoUsableSeedAreArrangedAsUnseeded)
{
    struct Case {
        const char* what;
        std::vector<Row> rows;
        const char* atSeed1;
    };
    const std::vector<Case> cases = {
        {"text", {{"a", "A", "補欠"}, {"b", "A"}, {"c", "B", "1"}, {"d", "B"}, {"e", "C"}, {"f", "C"}}, "c"},
        {"repeat", {{"a", "A", "1"}, {"b", "A"}, {"c", "B", "1"}, {"d", "B"}, {"e", "C"}, {"f", "C"}}, "a"},
        {"range", {{"a", "A", "0"}, {"b", "A", "99"}, {"c", "B", "-3"}, {"d", "B", "1"}, {"e", "C"}, {"f", "C"}}, "d"},
    };
    for (const Case& c : cases) {
        fill(c.rows);
        log.clear();
        ASSERT_TRUE(Roster_Arrange(d, grid, work, 1, log)) << c.what;
        expectPermutation(6);
        EXPECT_EQ(grid.Text(seedPos(6, 1), RcName), c.atSeed1) << c.what;
        for (int r = 1; r <= 6; ++r)   // the cells keep their texts
            if (grid.Text(r, RcName) == "a" && QString(c.rows[0].seed) != "")
                EXPECT_EQ(grid.Text(r, RcSeed), c.rows[0].seed) << c.what;
    }
}

TEST_F(ArrangeTest, AGroupDealtOverFewerSectionsThanItsSizeAsksStillPlacesEveryone)
{
    fillAffiliations({"東", "東", "東", "東", "東", "西"});
    ASSERT_TRUE(Roster_Arrange(d, grid, work, 1, log));
    expectPermutation(6);
    EXPECT_FALSE(log.isEmpty());   // five of one school in one bracket of six clash
}

TEST_F(ArrangeTest, NothingChangesWithoutRowsOrCurrentFrame)
{
    RosterGrid_Init(d, grid);
    EXPECT_FALSE(Roster_Arrange(d, grid, work, 1, log));
    EXPECT_EQ(grid.Rows(), 2);
    fill({{"a", "A"}, {"b", "B"}});
    d.CurWaku = 0;
    const StringGrid before = grid.Cells;
    EXPECT_FALSE(Roster_Arrange(d, grid, work, 1, log));
    EXPECT_EQ(grid.Cells, before);
}

TEST_F(ArrangeTest, OneEntryStaysAndLosesTheBlankRow)
{
    fill({{"a", "A"}});
    QString err = "old report";
    ASSERT_TRUE(Roster_Arrange(d, grid, work, 1, log, &err));
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 7);
    EXPECT_EQ(grid.Text(1, RcName), "a");
    EXPECT_TRUE(err.isEmpty());   // the player list's error log is emptied
}

// ---- repair and report on an arranged grid of 8 (sections 1-4 and 5-8) ----

TEST_F(ArrangeTest, ReportListsEveryRemainingClashJoinedByCarriageReturns)
{
    std::vector<Integer> order;
    Sheed_Order(16, order, "0");
    const std::vector<int> w = Roster_Weights(16, order);
    std::vector<QString> affs(16);
    for (int i = 0; i < 16; ++i) affs[size_t(i)] = QString::number(i);
    affs[2] = affs[6] = "東";     // positions 3 and 7, first section
    affs[11] = affs[14] = "西";   // positions 12 and 15, second section
    fillAffiliations(affs);
    EXPECT_FALSE(Roster_ReportDup(16, 2, w, log, grid, "0"));
    EXPECT_EQ(log, "3 ：7 重複\r12 ：15 重複");

    affs = std::vector<QString>(16, QString());
    affs[0] = affs[1] = affs[4] = "東";
    fillAffiliations(affs);
    log.clear();
    Roster_ReportDup(16, 2, w, log, grid, "0");
    EXPECT_EQ(log, "1 ：2 重複\r1 ：5 重複\r2 ：5 重複");   // the empty affiliation never clashes
}

TEST_F(ArrangeTest, RepairExchangesOneClashPerSectionWithAnUnseededPartner)
{
    std::vector<Integer> order;
    Sheed_Order(8, order, "0");
    const std::vector<int> w = Roster_Weights(8, order);
    struct Case {
        const char* what;
        std::vector<Row> rows;
        QStringList after;
        const char* report;
    };
    const std::vector<Case> cases = {
        {"seeded later entry moves",
            {{"1", "A"}, {"2", "B"}, {"3", "C"}, {"4", "A", "2"}, {"5", "D"}, {"6", "E"}, {"7", "F"}, {"8", "G"}},
            {"1", "2", "3", "5", "4", "6", "7", "8"}, ""},
        {"every other section holds one",
            {{"1", "A"}, {"2", "B"}, {"3", "C"}, {"4", "A"}, {"5", "A"}, {"6", "E"}, {"7", "F"}, {"8", "G"}},
            {"1", "2", "3", "4", "5", "6", "7", "8"}, "1 ：4 重複"},
        {"one of two clashes",
            {{"1", "A"}, {"2", "A"}, {"3", "B"}, {"4", "B"}, {"5", "C"}, {"6", "D"}, {"7", "E"}, {"8", "F"}},
            {"1", "5", "3", "4", "2", "6", "7", "8"}, "3 ：4 重複"},
        {"partner seeded or of S's affiliations",
            {{"1", "A"}, {"2", "B"}, {"3", "A"}, {"4", "C"}, {"5", "B"}, {"6", "X", "1"}, {"7", "C"}, {"8", "D"}},
            {"1", "2", "8", "4", "5", "6", "7", "3"}, ""},
    };
    for (const Case& c : cases) {
        fill(c.rows);
        grid.RemoveRow(grid.Rows() - 1);
        Roster_FixDup(8, 2, w, grid, "0");
        EXPECT_EQ(column(RcName, 8), c.after) << c.what;
        EXPECT_EQ(column(RcRowNo, 8), c.after) << c.what;   // whole rows move, column 0 with them
        log.clear();
        EXPECT_EQ(Roster_ReportDup(8, 2, w, log, grid, "0"), QString(c.report).isEmpty()) << c.what;
        EXPECT_EQ(log, c.report) << c.what;
    }
}
