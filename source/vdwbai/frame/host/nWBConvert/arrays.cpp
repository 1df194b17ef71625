#include "frame/host/nWBConvert/arrays.h"

#include "frame/host/nWBConvert/strings.h"
#include "frame/host/nWBInternalUtils.h"

namespace nVDWBAI100 {
namespace {

void disposeStringArray(HostStringArrayHandle array)
{
    // The block is looked up afresh each time, since Wirebench may move it.
    for (size_t i = 0; i < hostArrayElements(array).size(); ++i) {
        if (HostStringHandle element = (*array)->elements()[i]) {
            DSDisposeHandle(element);
        }
    }
    DSDisposeHandle(array);
}

template <class Text, class Write>
void writeStringArray(std::span<const Text> texts, HostStringArrayHandle* variable, tPlainStatusRecord& record,
                      Write write)
{
    if (!checkHostCount(texts.size(), record)) {
        return;
    }
    const HostError result = resizeHostStringArrayHandle(variable, static_cast<int32_t>(texts.size()));
    if (require(result == kHostNoError, kErrorMemoryFull, record)) {
        for (size_t i = 0; i < texts.size() && record.isNotFatal(); ++i) {
            HostStringHandle element = (**variable)->elements()[i];
            write(texts[i], &element, record);
        }
    }
    // The caller is given all of the texts or none, never some of them beside empty or missing ones.
    if (record.isFatal()) {
        (void)resizeHostStringArrayHandle(variable, 0);
    }
}

} // namespace

bool reserveHostArray(HostNumericTypeCode type, void* variable, size_t count, tPlainStatusRecord& record)
{
    return checkHostCount(count, record) &&
           require(variable && NumericArrayResize(type, 1, variable, count) == kHostNoError, kErrorMemoryFull, record);
}

void convertHostBoolArrayToU32Vector(std::span<const HostBoolean> booleans, tVector<uint32_t>& values)
{
    if (values.reserve(values.size() + booleans.size())) {
        for (const HostBoolean value : booleans) {
            values.push_back(value != 0);
        }
    }
}

void convertHostBoolArrayToU32VectorWithStatus(HostArrayInput<HostBoolean> handle, tVector<uint32_t>& values,
                                               tStatus2& status)
{
    tStatusScope scope(status);
    if (tPlainStatusRecord& record = scope; record.isNotFatal()) {
        convertHostBoolArrayToU32Vector(hostArrayElements(handle), values);
        checkAllocation(values, record);
    }
}

HostError resizeHostStringArrayHandle(HostStringArrayHandle* variable, int32_t count)
{
    constexpr size_t kEmptyElementSize = 8;

    if (!variable) {
        return kHostOutOfMemory;
    }
    if (*variable) {
        disposeStringArray(*variable);
    }
    const size_t size =
        HostArray<HostStringHandle>::kElementOffset + sizeof(HostStringHandle) * static_cast<size_t>(count);
    HostStringArrayHandle array = *variable = static_cast<HostStringArrayHandle>(DSNewHandle(size));
    if (!array) {
        return kHostOutOfMemory;
    }
    (*array)->sizes[0] = count;
    std::fill_n((*array)->elements(), count, nullptr);

    for (int32_t i = 0; i < count; ++i) {
        auto* element = static_cast<HostStringHandle>(DSNewHandle(kEmptyElementSize));
        if (!element) {
            return kHostOutOfMemory;
        }
        (*element)->count = 0;
        (*array)->elements()[i] = element;
    }
    return kHostNoError;
}

void convertWideVectorToHostStringArray(std::span<const tWideString> texts, HostStringArrayHandle* variable,
                                        tPlainStatusRecord& record)
{
    writeStringArray(texts, variable, record,
                     [](const tWideString& text, HostStringHandle* element, tPlainStatusRecord& elementRecord) {
                         wideToHostString(text, element, elementRecord);
                     });
}

void convertWideVectorToHostStringArray(const tVector<tWideString>& texts, HostStringArrayHandle* variable,
                                        tPlainStatusRecord& record)
{
    if (checkAllocation(texts, record)) {
        convertWideVectorToHostStringArray(std::span(texts.begin(), texts.size()), variable, record);
    }
}

void convertStringVectorToHostStringArray(std::span<const tString> texts, HostStringArrayHandle* variable,
                                          tPlainStatusRecord& record)
{
    writeStringArray(texts, variable, record, copyBytesToHostString);
}

void convertHostStringArrayToWideVector(HostStringArrayInput handle, tVector<tWideString>& texts,
                                        tPlainStatusRecord& record)
{
    if (record.isFatal()) {
        return;
    }
    const std::span elements = hostArrayElements(handle);
    texts.clear();
    require(texts.resize(elements.size()), kErrorMemoryFull, record);

    for (size_t i = 0; i < elements.size() && record.isNotFatal(); ++i) {
        hostStringToWide(elements[i], texts[i], record);
    }
}

void convertHostStringArrayToWideVectorWithStatus(HostStringArrayInput handle, tVector<tWideString>& texts,
                                                  tStatus2& status)
{
    convertHostStringArrayToWideVector(handle, texts, tStatusScope(status));
}

} // namespace nVDWBAI100
