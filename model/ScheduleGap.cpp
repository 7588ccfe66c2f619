/*
 * Packs the schedule spacing into the frame's first four reserved bytes as a little-endian Single
 * and reads it back. Both directions pass through inRange, so NaN, negative or oversized values
 * become 0.
 */
#include "model/ScheduleGap.h"

#include "model/Document.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// The largest spacing the layout window takes: 32767 mm.
constexpr double MaxGap = 32767.0 * Twip1mm;

bool inRange(double v)
{
    return std::isfinite(v) && v >= 0 && v <= MaxGap;
}

}   // namespace

Single Waku_ScheduleGap(const WakuRec& w)
{
    const auto& b = w.Reserved44;
    // Low byte first, whatever the host's byte order.
    const uint32_t bits = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    const Single v = std::bit_cast<Single>(bits);
    return inRange(v) ? v : 0;
}

void Waku_SetScheduleGap(WakuRec& w, Single twips)
{
    const uint32_t bits = std::bit_cast<uint32_t>(inRange(twips) ? twips : Single(0));
    for (int i = 0; i < 4; ++i) w.Reserved44[size_t(i)] = uint8_t(bits >> (8 * i));
}
