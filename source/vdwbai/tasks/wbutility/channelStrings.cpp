// The syntax of a channel string is the framework's; these only carry the texts there and back.
#include "frame/host/nWBConvert/strings.h"
#include "frame/tEntryCall.h"

#include <vdwbai/utilities.h>

#include <korvo/nameLists.h>

namespace nVDWBAI100 {
namespace {

int32_t rewriteChannelString(const char* traceName, HostStringHandle channels, void (&rewrite)(tWideString&, tStatus2&))
{
    const Text input{"channels", channels};
    tEntryCall call(traceName);
    call.traceInputs(input);

    tWideString text = input.toFramework(call.status());
    rewrite(text, call.status());
    tStringOutput(channels).write(text, call.status());
    return call.finish();
}

void expandRanges(tWideString& text, tStatus2& status)
{
    tList<tWideString> names;
    parseStringToChannelListW(text, names, status);
    // Joined, a list cut short would pass for the whole.
    checkAllocation(names, status);
    text.clear();
    cpListToStringW(names, text, status);
}

} // namespace

int32_t KrvFlattenChannelString(const HostStringArrayInput* names, HostStringHandle channels,
                                HostStringHandle errorText)
{
    const TextArray input{"channelsValue", handleIn(names)};
    tEntryCall call(__func__, errorText, kCallerTextEntry);
    call.traceInputs(input);

    tWideString text;
    cpVectorToStringWc(input.toFramework(call.status()), text, call.status());
    // Combining would take the mark of a text cut short.
    checkAllocation(text, call.status());
    combineChannelListUsingRangeSyntaxW(text, call.status());

    tStringOutput output(channels);
    output.write(text, call.status());
    return call.finish(Text{"channels", output.get()});
}

int32_t KrvUnflattenChannelString(HostStringInput channels, HostStringArrayHandle* names, HostStringHandle* errorText)
{
    const Text input{"channels", channels};
    tEntryCall call(__func__, errorText, kCallerTextEntry);
    call.traceInputs(input);

    tList<tWideString> list;
    parseStringToChannelListW(input.toFramework(call.status()), list, call.status());
    convertWideVectorToHostStringArray(list, names, tStatusScope(call.status()));
    return call.finish(TextArray{"channelsValue", handleIn(names)});
}

int32_t KrvExpandChannelVector(HostStringHandle channels)
{
    return rewriteChannelString(__func__, channels, expandRanges);
}

int32_t KrvCollapseChannelVector(HostStringHandle channels)
{
    return rewriteChannelString(__func__, channels, combineChannelListUsingRangeSyntaxW);
}

} // namespace nVDWBAI100
