#include "attributes/genericAttributes/timing.h"

#include <algorithm>
#include <array>

namespace nVDWBAI100 {
namespace {

/// Both ends belong to it.
struct tIDRange {
    uint16_t first;
    uint16_t last = first;
};

// clang-format off
constexpr tIDRange kTriggerAttributes[] = {
    {0x0584, 0x0585}, {0x0587},         {0x0590, 0x0592}, {0x1350},         {0x1360},         {0x1362},
    {0x1365, 0x1366}, {0x1368, 0x1369}, {0x1370, 0x1371}, {0x1373, 0x1376}, {0x1379},         {0x1380, 0x1381},
    {0x1384},         {0x1386},         {0x1388},         {0x1392, 0x1393}, {0x1395, 0x1398}, {0x1400, 0x1404},
    {0x1407},         {0x1410, 0x1411}, {0x1414, 0x1415}, {0x1417},         {0x1419},         {0x1421, 0x1424},
    {0x1426, 0x1429}, {0x1430},         {0x1434},         {0x1437, 0x1438}, {0x1445},         {0x1448, 0x1449},
    {0x1451},         {0x1483, 0x1484}, {0x1603},         {0x1615, 0x1616}, {0x1645, 0x1648}, {0x174E},
    {0x1855, 0x185B}, {0x18C8},         {0x18FA},         {0x18FC},         {0x1900},         {0x190F},
    {0x1939, 0x193A}, {0x1957, 0x195A}, {0x1976, 0x197B}, {0x216F, 0x2170}, {0x2186, 0x2188}, {0x21C2, 0x21C3},
    {0x2223, 0x2231}, {0x2233, 0x2238}, {0x227B, 0x228A}, {0x2292},         {0x22B7, 0x22B9}, {0x22DC, 0x22E1},
    {0x22F4, 0x22F8}, {0x2AA3, 0x2AAB}, {0x2EC1, 0x2EC2}, {0x2ED7, 0x2EDB}, {0x2EE1, 0x2EF9}, {0x2EFF, 0x2F03},
    {0x2F1E, 0x2F20}, {0x2F7F, 0x2F80}, {0x3036},         {0x311A, 0x312A}, {0x312D, 0x312E}, {0x3130},
    {0x3132, 0x3133}, {0x3135},         {0x314A},
};
// clang-format on

constexpr uint32_t kFirstTriggerID = std::ranges::min(kTriggerAttributes, {}, &tIDRange::first).first;
constexpr uint32_t kLastTriggerID = std::ranges::max(kTriggerAttributes, {}, &tIDRange::last).last;

/// A bit for each ID from the first trigger attribute to the last, so that a getter's test takes no search.
constexpr auto kTriggerBits = [] {
    std::array<uint64_t, (kLastTriggerID - kFirstTriggerID) / 64 + 1> bits{};
    for (const tIDRange& range : kTriggerAttributes) {
        for (uint32_t id = range.first; id <= range.last; ++id) {
            bits[(id - kFirstTriggerID) / 64] |= uint64_t{1} << ((id - kFirstTriggerID) % 64);
        }
    }
    return bits;
}();

} // namespace

bool isTriggerAttribute(tAttributeID id)
{
    const uint32_t offset = id - kFirstTriggerID; // an ID below the first wraps far beyond the last
    return offset <= kLastTriggerID - kFirstTriggerID && ((kTriggerBits[offset / 64] >> (offset % 64)) & 1U) != 0;
}

tAttributeList findTimingMasters(tTask& task, const tList<tWideString>& names, tAttributeID id, tStatus2& status)
{
    tAttributeList entries;
    verifyAttributes(task, status);
    if (isTriggerAttribute(id)) {
        getTriggerMasterTimingAttributePtrList(task, names, id, entries, status);
    } else {
        getClockMasterTimingAttributePtrList(task, names, id, entries, status);
    }
    checkAllocation(entries, status);
    return entries;
}

void changeTimingAttributes(tTask& task, const tList<tWideString>& names, tAttributeID id, tStatus2& status,
                            tEntryChange change)
{
    tAttributeList entries;
    getTimingAttributePtrList(task, names, id, entries, status);
    // A list cut short would leave attributes unchanged without a word.
    checkAllocation(entries, status);
    changeEntries(task, entries, tMarking::kAfterEachChange, status, change);
}

} // namespace nVDWBAI100
