// The direct side of each case locks the task, has its attributes verified and reads the attribute that the lookup
// answers, as the export does around its own steps.
#include "bench.h"

#include "frame/tTaskLock.h"

#include <bit>

#include <korvo/attributeFunctions.h>
#include <korvo/attributes.h>
#include <korvo/nameLists.h>
#include <korvo/task.h>
#include <wirebench/manager.h>

using namespace nVDWBAI100;

namespace nBench {
namespace {

constexpr tAttributeID kRawDataWidth = nVDKVXA100::kReadRawDataWidthAttribute;
constexpr tAttributeID kStartTime{0x304D};

tTask* newTask()
{
    HostRefnum refnum{};
    check(KrvCreateTask140(nullptr, &refnum, nullptr, nullptr, true, nullptr, nullptr));
    void* session = nullptr;
    nWirebench::UDCookieToSesn(refnum, &session);
    return static_cast<tTask*>(session);
}

int32_t readDirectly(tTask* task, uint32_t* value)
{
    tStatus2 status;
    tTaskLock lock;
    if (lock.lock(task, status)) {
        verifyAttributes(*task, status);
        nVDMEL200::iAttribute* const entry = getReadAttributePtr(*task, kRawDataWidth, status);
        auto* attribute = nVDORB100::classCast<nVDMEL200::tAttributeOf<uint32_t>>(entry);
        if (attribute && status.isNotFatal()) {
            if (attribute->retrievalStrategy) {
                attribute->_invokeRetrievalStrategy(status);
            }
            *value = attribute->actualValue;
        }
    }
    return status.getCode();
}

/// The framework's own function of the attribute, as the export of its ID calls it.
int32_t readBufferSizeDirectly(tTask* task, uint32_t* value)
{
    tStatus2 status;
    tTaskLock lock;
    if (lock.lock(task, status)) {
        uint64_t size = 0;
        nVDMSAI100::get186C(task, size, status);
        *value = static_cast<uint32_t>(size);
    }
    return status.getCode();
}

/// The waveform-attribute mode, which the task object keeps.
int32_t readModeDirectly(tTask* task, int32_t* mode)
{
    tStatus2 status;
    tTaskLock lock;
    if (lock.lock(task, status)) {
        *mode = static_cast<int32_t>(task->waveformAttributeMode);
    }
    return status.getCode();
}

/// A fault condition, through the framework's own function of the attribute.
int32_t readFaultDirectly(tTask* task, HostBoolean* exists)
{
    tStatus2 status;
    tTaskLock lock;
    if (lock.lock(task, status)) {
        uint32_t flag = 0;
        nVDMSAI100::get29E8(task, flag, status);
        *exists = flag != 0;
    }
    return status.getCode();
}

/// The timing's moment as the framework's lookup answers it, for the names of an empty text. The lookup fills a list,
/// which takes memory on either side.
int32_t readStartTimeDirectly(tTask* task, HostTimeStamp* value)
{
    tStatus2 status;
    tTaskLock lock;
    if (lock.lock(task, status)) {
        tList<tWideString> names;
        parseColonSyntaxStringToListW(task->activeChannels, names, status);
        verifyAttributes(*task, status);
        tAttributeList entries;
        getClockMasterTimingAttributePtrList(*task, names, kStartTime, entries, status);
        using tMoment = nVDMEL200::tAttributeOf<tSSTimeAbsolute>;
        auto* attribute = entries.empty() ? nullptr : nVDORB100::classCast<tMoment>(entries[0]);
        if (attribute && status.isNotFatal()) {
            *value = std::bit_cast<HostTimeStamp>(attribute->actualValue);
        }
    }
    return status.getCode();
}

/// The same for an attribute of the task as a whole.
int32_t readChannelCountDirectly(tTask* task, uint32_t* value)
{
    tStatus2 status;
    tTaskLock lock;
    if (lock.lock(task, status)) {
        nVDMSAI100::get2181(task, *value, status);
    }
    return status.getCode();
}

/// An attribute of the system takes no lock.
int32_t readMajorVersionDirectly(uint32_t* value)
{
    tStatus2 status;
    nVDMSAI100::get1272(*value, status);
    return status.getCode();
}

/// A getter of one value adds to the framework's lookup no more than its share of the frame.
constexpr double kScalarGetter = 1.40;

} // namespace

void measureAttributes(tResults& results)
{
    tTask* task = newTask();
    uint32_t value = 0;
    const auto exported = [&] { return getReaderU32AP(task, nullptr, kRawDataWidth, &value, nullptr); };
    compare(results, "getReaderU32AP", kScalarGetter, 50000, exported, [&] { return readDirectly(task, &value); });
    countAllocations(results, "getReaderU32AP", exported);

    const tAttributeID bufferSize{0x186C};
    const auto bufferExport = [&] { return get186C(task, nullptr, bufferSize, &value, nullptr); };
    compare(results, "get186C", kScalarGetter, 50000, bufferExport,
            [&] { return readBufferSizeDirectly(task, &value); });
    countAllocations(results, "get186C", bufferExport);

    const auto countExport = [&] { return get2181(task, tAttributeID{0x2181}, &value, nullptr); };
    compare(results, "get2181", kScalarGetter, 50000, countExport,
            [&] { return readChannelCountDirectly(task, &value); });
    countAllocations(results, "get2181", countExport);

    const auto versionExport = [&] { return get1272(nullptr, tAttributeID{0x1272}, &value, nullptr); };
    compare(results, "get1272", kScalarGetter, 50000, versionExport, [&] { return readMajorVersionDirectly(&value); });
    countAllocations(results, "get1272", versionExport);

    HostTimeStamp moment{};
    const auto momentExport = [&] { return get304D(task, nullptr, kStartTime, &moment, nullptr); };
    compare(results, "get304D", kScalarGetter, 50000, momentExport,
            [&] { return readStartTimeDirectly(task, &moment); });

    int32_t mode = 0;
    const tAttributeID modeID{0x1225};
    const auto modeExport = [&] { return get1225(task, nullptr, modeID, &mode, nullptr); };
    compare(results, "get1225", kScalarGetter, 50000, modeExport, [&] { return readModeDirectly(task, &mode); });
    countAllocations(results, "get1225", modeExport);

    HostBoolean exists = 0;
    const tAttributeID faultID{0x29E8};
    const auto faultExport = [&] { return get29E8(task, nullptr, faultID, &exists, nullptr); };
    compare(results, "get29E8", kScalarGetter, 50000, faultExport, [&] { return readFaultDirectly(task, &exists); });
    countAllocations(results, "get29E8", faultExport);
}

} // namespace nBench
