// The frame that every channel creator runs on.
#pragma once

#include "frame/host/nWBConvert/strings.h"
#include "frame/tEntryCall.h"

#include <vdwbai/channels.h>

#include <korvo/channels.h>

namespace nVDWBAI100 {

/// How a family of creators treats the two texts that all of them take.
struct tChannelTexts {
    const char* physicalChannelLabel = "physicalChannelName";
    const char* nameLabel = "channelNameIn";
    bool tracesPhysicalChannelFirst = false;
    bool convertsNameFirst = false;
    /// Whether the creator traces the two texts among its own inputs, in place of right after the task.
    bool tracedAmongOwnInputs = false;
};

inline constexpr tChannelTexts kUsualChannelTexts;

/// How a trace names the line grouping of digital channels; any other value is traced as empty text.
inline constexpr tValueName<tLineGrouping> kLineGroupingNames[] = {
    {tLineGrouping::kSingleLinePerChannel, "SingleLinePerChannel"},
    {tLineGrouping::kMultipleLinesPerChannel, "MultipleLinesPerChannel"},
};

/// The parameters that all creators share.
struct tChannelRequest {
    const char* traceName;
    const HostApplicationRef* application;
    HostRefnum task;
    HostStringInput physicalChannel;
    HostStringInput nameToAssign;
    HostStringHandle channelNamesOut;
    HostStringHandle errorText;
    const tChannelTexts& texts = kUsualChannelTexts;
    /// The creator, which a failure of the frame's own names.
    tWhere where = tWhere::current();

    /// Looks the task up in order to name it, which may already make it.
    void trace(tCallTrace& trace) const;
};

/// The second list of a rosette, with its output, and the names under which both outputs are traced.
struct tCalculatedChannels {
    tList<tWideString> names;
    tStringOutput output;
    const char* rawLabel = "rawStrainChannelsOut";
    const char* label = "calculatedRosetteChannelsOut";
};

/// One call of a creator. Most need only `createChannel` below, which shows the order of the steps.
class [[nodiscard]] tChannelCreation {
public:
    /// The request must outlive the creation.
    explicit tChannelCreation(const tChannelRequest& request);
    ~tChannelCreation();

    template <class... Arguments>
    void traceInputs(const Arguments&... arguments)
    {
        _call.traceInputs(_request, arguments...);
    }

    /// Finds the task, locks it and converts the two texts. Answers whether there is a task; when there is none, only
    /// `finish` may follow.
    [[nodiscard]] bool begin();

    /// The list in which the task collects the names of its new channels.
    tList<tWideString>& createdNames() { return *_createdNames; }

    /// Calls `function` with the task, the two texts, the arguments and the status.
    template <class Function, class... Arguments>
    void create(Function& function, const Arguments&... arguments)
    {
        callFramework(function, _call.status(), Given{_call.task()}, Given{_physicalChannel}, Given{_nameToAssign},
                      arguments...);
    }

    /// Writes the names of the new channels, whatever the status holds.
    void deliverNames(tCalculatedChannels* calculated = nullptr);

    [[nodiscard]] int32_t finish();
    [[nodiscard]] int32_t finish(const tCalculatedChannels& calculated);

private:
    const tChannelRequest& _request;
    tStringOutput _namesOut;
    tEntryCall _call;
    tWideString _physicalChannel;
    tWideString _nameToAssign;
    tList<tWideString>* _createdNames = nullptr;
};

/// The whole of a creator. The arguments are its own, in the order in which they are traced and passed.
template <class Function, class... Arguments>
[[gnu::always_inline]] inline int32_t createChannel(const tChannelRequest& request, Function& function,
                                                    const Arguments&... arguments)
{
    tChannelCreation creation(request);
    creation.traceInputs(arguments...);

    if (creation.begin()) {
        creation.create(function, arguments..., Given{creation.createdNames()});
        creation.deliverNames();
    }
    return creation.finish();
}

} // namespace nVDWBAI100
