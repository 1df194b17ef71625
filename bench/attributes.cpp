// The direct side of each case locks the task, has its attributes verified and reads the attribute that the lookup
// answers, as the export does around its own steps.
#include "bench.h"

#include "frame/tTaskLock.h"

#include <korvo/attributeFunctions.h>
#include <korvo/attributes.h>
#include <korvo/task.h>
#include <wirebench/manager.h>

using namespace nVDWBAI100;

namespace nBench {
namespace {

constexpr tAttributeID kRawDataWidth = nVDKVXA100::kReadRawDataWidthAttribute;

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

} // namespace

void measureAttributes(tResults& results)
{
    tTask* task = newTask();
    uint32_t value = 0;
    const auto exported = [&] { return getReaderU32AP(task, nullptr, kRawDataWidth, &value, nullptr); };
    compare(results, "getReaderU32AP", 1.5, 50000, exported, [&] { return readDirectly(task, &value); });
    countAllocations(results, "getReaderU32AP", exported);

    const tAttributeID bufferSize{0x186C};
    const auto bufferExport = [&] { return get186C(task, nullptr, bufferSize, &value, nullptr); };
    compare(results, "get186C", 1.5, 50000, bufferExport, [&] { return readBufferSizeDirectly(task, &value); });
    countAllocations(results, "get186C", bufferExport);

    const auto countExport = [&] { return get2181(task, tAttributeID{0x2181}, &value, nullptr); };
    compare(results, "get2181", 1.5, 50000, countExport, [&] { return readChannelCountDirectly(task, &value); });
    countAllocations(results, "get2181", countExport);

    const auto versionExport = [&] { return get1272(nullptr, tAttributeID{0x1272}, &value, nullptr); };
    compare(results, "get1272", 1.5, 50000, versionExport, [&] { return readMajorVersionDirectly(&value); });
    countAllocations(results, "get1272", versionExport);
}

} // namespace nBench
