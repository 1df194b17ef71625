#include "frame/arguments.h"

#include "frame/host/nWBConvert/strings.h"
#include "frame/text/nString.h"
#include "frame/text/wbutility.h"

#include <korvo/nameLists.h>

#include <array>

namespace nVDWBAI100 {
namespace {

void traceSizes(tCallTrace& trace, const char* name, std::span<const int32_t> sizes, tEntryName::tLength limit)
{
    const tEntryName sizeName = tEntryName(name, limit) + ".size";
    for (size_t i = 0; i < sizes.size(); ++i) {
        trace.logNumber(sizes.size() == 1 ? sizeName : sizeName[i], PeekTypeCode::kI32, std::max(sizes[i], 0));
    }
}

} // namespace

void TaskName::trace(tCallTrace& trace) const
{
    tString name;
    getTaskNameForTrace(task, name);
    if (!name.empty() || whenEmpty == kKept) {
        trace.logText("taskName", name);
    }
}

void Text::trace(tCallTrace& trace) const
{
    trace.logText(name, hostStringData(handle));
}

void TimeStamp::trace(tCallTrace& trace) const
{
    constexpr const char* kSuffixes[] = {".t1", ".t2", ".t3", ".t4"};
    if (pointer) {
        const auto words = std::bit_cast<std::array<int32_t, std::size(kSuffixes)>>(*pointer);
        for (size_t i = 0; i < words.size(); ++i) {
            trace.logNumber(tEntryName(name) + kSuffixes[i], PeekTypeCode::kI32, words[i]);
        }
    }
}

void PathText::trace(tCallTrace& trace) const
{
    if (!pointer) {
        trace.logText(nameWhenAbsent, "");
        return;
    }
    tOwnedHostString text;
    if (FPathToFileSystemDSString(*pointer, text.variable()) == kHostNoError) {
        trace.logText(name, hostStringData(text.get()));
    }
}

tWideString Text::toFramework(tStatus2& status) const
{
    tWideString text;
    convertHostStringToWideWithStatus(handle, text, status);
    if (cleaning == kTrimmed) {
        trimWhitespace(text, status);
    } else if (cleaning == kFiltered) {
        // The framework may leave a text that it could not fill short and marked, and say nothing.
        filterWhiteSpaceW(text, status);
        checkAllocation(text, status);
    }
    return text;
}

tVector<tWideString> NameList::toFramework(tStatus2& status) const
{
    tVector<tWideString> names;
    parseColonSyntaxStringToVectorW(Text{name, handle, kFiltered}.toFramework(status), names, status);
    checkAllocation(names, status);
    return names;
}

tWideString SingleName::toFramework(tStatus2& status) const
{
    tWideString text;
    requireSingleName(attribute, handle, text, status);
    return text;
}

void traceNumericArray(tCallTrace& trace, const char* name, std::span<const int32_t> sizes, PeekTypeCode type,
                       const void* elements, uint32_t elementSize, size_t count, tArrayTracing tracing)
{
    if (!tracing.elementsFirst) {
        traceSizes(trace, name, sizes, tracing.sizeNames);
    }
    trace.logElements(name, type, elements, elementSize, count);
    if (tracing.elementsFirst) {
        traceSizes(trace, name, sizes, tracing.sizeNames);
    }
}

void TextArray::trace(tCallTrace& trace) const
{
    constexpr size_t kMostTexts = 5;

    if (!hasBlock(handle)) {
        return;
    }
    traceSizes(trace, name, (*handle)->sizes, sizeName);
    const std::span texts = hostArrayElements(handle);
    for (size_t i = 0; i < std::min(texts.size(), kMostTexts); ++i) {
        trace.logText(tEntryName(name)[i], hostStringData(texts[i]));
    }
}

tVector<tWideString> TextArray::toFramework(tStatus2& status) const
{
    tVector<tWideString> texts;
    convertHostStringArrayToWideVectorWithStatus(handle, texts, status);
    return texts;
}

} // namespace nVDWBAI100
