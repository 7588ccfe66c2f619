// The schedule spacing of a frame: kept in the frame record's reserved bytes,
// through the file and back, and read only as a spacing the layout window
// could have set.
#include "TmtFixture.h"

#include "model/ScheduleGap.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace fx;

TEST(ScheduleGap, KeptThroughTheFileAndReadOnlyAsASpacing)
{
    Document d = SmallDoc();
    d.Waku[1].Reserved44 = {};
    EXPECT_EQ(Waku_ScheduleGap(d.Waku[1]), 0);   // a file that never set it
    Waku_SetScheduleGap(d.Waku[1], 567);
    EXPECT_FLOAT_EQ(Waku_ScheduleGap(d.Waku[1]), 567);
    Document r;
    ASSERT_TRUE(Tmt_Read(r, Write(d), TmtMode::File).Ok);
    EXPECT_FLOAT_EQ(Waku_ScheduleGap(r.Waku[1]), 567);

    // Bytes that hold no spacing the window takes read as none, and such a
    // value is not stored.
    for (const float bad :
        {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1.0f, 1e30f}) {
        const uint32_t bits = std::bit_cast<uint32_t>(bad);
        for (int i = 0; i < 4; ++i) r.Waku[1].Reserved44[size_t(i)] = uint8_t(bits >> (8 * i));
        EXPECT_EQ(Waku_ScheduleGap(r.Waku[1]), 0) << bad;
        Waku_SetScheduleGap(r.Waku[1], bad);
        EXPECT_EQ(Waku_ScheduleGap(r.Waku[1]), 0) << bad;
    }
}
