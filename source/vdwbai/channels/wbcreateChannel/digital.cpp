// Digital input and output lines.
#include "channels/wbcreateChannel/tChannelCreation.h"

namespace nVDWBAI100 {
namespace {

// Both entries below take a parameter called lines, and this gives the channel text the same
// label, in place of the default that the analog entries use.
constexpr tChannelTexts kLines{.physicalChannelLabel = "lines"};

/// The grouping only chooses the framework's creator: 0 makes a channel of each line, and any other value one channel
/// of all the lines given.
template <tChannelCreator<>& eachLine, tChannelCreator<>& allLines>
void createLines(tTask* task, const tWideString& lines, const tWideString& nameToAssign, tLineGrouping grouping,
                 tList<tWideString>& created, tStatus2& status)
{
    (grouping == tLineGrouping::kSingleLinePerChannel ? eachLine : allLines)(task, lines, nameToAssign, created,
                                                                             status);
}

} // namespace

int32_t KrvCreateDIChan(const HostApplicationRef* application, HostRefnum task, HostStringInput lines,
                        HostStringInput nameToAssign, tLineGrouping lineGrouping, HostStringHandle channelNamesOut,
                        HostStringHandle errorText)
{
    // createLines stands in for a framework creator and uses up the grouping itself, so neither of
    // the two creators receives it. Their order matters: the one for single lines comes first.
    // Both have the same type, so a swap would compile and turn the grouping round.
    return createChannel({__func__, application, task, lines, nameToAssign, channelNamesOut, errorText, kLines},
                         createLines<KAPICreateDILineChan, KAPICreateDIPortChan>,
                         NamedValue{"lineGroupingType", kLineGroupingNames, lineGrouping});
}

int32_t KrvCreateDOChan(const HostApplicationRef* application, HostRefnum task, HostStringInput lines,
                        HostStringInput nameToAssign, tLineGrouping lineGrouping, HostStringHandle channelNamesOut,
                        HostStringHandle errorText)
{
    // The same choice is made for outputs: if the text names eight lines, grouping 0 gives eight
    // channels, and any other value gives one channel of eight lines.
    return createChannel({__func__, application, task, lines, nameToAssign, channelNamesOut, errorText, kLines},
                         createLines<KAPICreateDOLineChan, KAPICreateDOPortChan>,
                         NamedValue{"lineGroupingType", kLineGroupingNames, lineGrouping});
}

} // namespace nVDWBAI100
