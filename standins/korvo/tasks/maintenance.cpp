#include "standins/korvo/tasks/task.h"

#include <korvo/channelMaintenance.h>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace {

/// A class that the broker never makes: it only tells what a task is asked for.
constexpr nVDORB100::tClass kChannelManagerClass([]() -> nVDORB100::tObject* { return nullptr; });
constexpr nVDORB100::tClass kCustomAttributesWriterClass([]() -> nVDORB100::tObject* { return nullptr; });

/// What every task offers for custom attributes. A channel is handed to the writer as "<task>/<channel>", and the
/// writer only journals what it is given.
class tCustomAttributeServices final : public nVDMAS100::iChannelManager, public nVDMSEL200::iCustomAttributesWriter {
public:
    void* ___CPPKRLDynamicCast(nVDORB100::tClassID id) override
    {
        return nVDORB100::castAmong<nVDMAS100::iChannelManager, nVDMSEL200::iCustomAttributesWriter>(this, id);
    }
    const nVDORB100::tClass* getClass(tStatus2& /*status*/) const override { return nullptr; }

    void getChannelNameForCustomAttributes(const tWideString& channel, tWideString& name, tStatus2& status) override
    {
        if (!enter(status, channel)) {
            return;
        }
        for (const tChannel& candidate : simulated(_task).channels) {
            if (isSameName(candidate.name, channel)) {
                deliver(simulated(_task).name + u'/' + candidate.name, name, status);
                return;
            }
        }
        reportName(status, kErrorUnknownChannel, channel);
    }

    void writeBool(const tList<tWideString>& channels, const tString& attribute, uint32_t value,
                   tStatus2& status) override
    {
        enter(status, channels, attribute, value);
    }
    void writeI32(const tList<tWideString>& channels, const tString& attribute, int32_t value,
                  tStatus2& status) override
    {
        enter(status, channels, attribute, value);
    }
    void writeF64(const tList<tWideString>& channels, const tString& attribute, double value, tStatus2& status) override
    {
        enter(status, channels, attribute, value);
    }
    void writeString(const tList<tWideString>& channels, const tString& attribute, const tString& value,
                     tStatus2& status) override
    {
        enter(status, channels, attribute, value);
    }

    /// The task whose channels the next lookup finds.
    tTask* _task = nullptr;
};

tCustomAttributeServices theServices;

} // namespace

namespace nVDMAS100 {

const nVDORB100::tClass& iChannelManager::staticGetClass()
{
    return kChannelManagerClass;
}

} // namespace nVDMAS100

namespace nVDMSEL200 {

const nVDORB100::tClass& iCustomAttributesWriter::staticGetClass()
{
    return kCustomAttributesWriterClass;
}

} // namespace nVDMSEL200

namespace nVDMSAI100 {

nVDORB100::tObject* tTask::queryInterface(const nVDORB100::tClass& of, tStatus2& status)
{
    if (&of == &nVDMAS100::iObserverManager::staticGetClass()) {
        return enter(status, tWord{"observer manager"}) ? &simulated(this).observers : nullptr;
    }
    const bool isManager = &of == &kChannelManagerClass;
    if (!enter(status, tWord{isManager ? "channel manager" : "custom attributes writer"})) {
        return nullptr;
    }
    const bool lacks =
        isManager ? theBehaviour.lacksChannelManager.load() : theBehaviour.lacksCustomAttributeWriter.load();
    theServices._task = this;
    return lacks ? nullptr : static_cast<nVDMAS100::iChannelManager*>(&theServices);
}

void KAPIRollbackFailedChannelCreations(tTask* task, const tWideString& channelNames, tStatus2& status)
{
    tTaskUse use = enterTask(status, task, channelNames);
    if (!use) {
        return;
    }
    const std::vector<std::u16string> names = expandNames(channelNames, status);
    std::vector<tChannel> kept;
    for (const tChannel& channel : use->channels) {
        if (std::ranges::none_of(names, [&](const std::u16string& name) { return isSameName(name, channel.name); })) {
            kept.push_back(channel);
        }
    }
    if (status.isFatal() || kept.size() == use->channels.size() || !use->input.setChannels(kept, status) ||
        !use->output.setChannels(kept, status)) {
        return;
    }
    use->channels = std::move(kept);
    use->reader = use->input.hasChannels() ? &use->input : nullptr;
    use->writer = use->output.hasChannels() ? &use->output : nullptr;
}

void KAPISetCJCParameters(tTask* task, const tList<tWideString>& channels, tCJCSource source,
                          const tWideString& cjcChannel, tStatus2& status)
{
    const tTaskUse use = enterTask(status, task, channels, source, cjcChannel);
}

} // namespace nVDMSAI100
