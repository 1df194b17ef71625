// The attributes of a task's channels, which each channel keeps for itself.
#include "standins/korvo/attributeFunctions/typed.h"

#include <korvo/attributeFunctions.h>

namespace nStandIn::korvo {
namespace {

/// The single names that the owner gives: a list as it is, or a text expanded up to the target that may follow it.
std::vector<std::u16string> namesOf(const tOwner& owner, tStatus2& status)
{
    if (owner.form == tOwner::kTaskAndChannels) {
        std::vector<std::u16string> names;
        for (const tWideString& name : *owner.channels) {
            names.emplace_back(name.view());
        }
        return names;
    }
    const std::u16string_view text = owner.name->view();
    return expandNames(objectNameOf(text), status);
}

} // namespace

/// A function of one attribute answers one value, so the names must give one channel; none give the task's only one.
nVDMEL200::iAttribute* findChannelAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    const tSimulatedTask& task = simulated(owner.task);
    const std::vector names = namesOf(owner, status);
    if (!expect(names.size() == 1 || (names.empty() && task.channels.size() == 1), kErrorChannelCount, status)) {
        return nullptr;
    }
    for (const tChannel& channel : task.channels) {
        if (names.empty() || isSameName(channel.name, names.front())) {
            return channel.attributes->find(id);
        }
    }
    reportName(status, kErrorUnknownChannel, names.front());
    return nullptr;
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

using namespace nStandIn::korvo;

void get21E0(tTask* task, const tWideString& channels, tWideString& value, tStatus2& status)
{
    getAttribute(status, tAttributeClass::kChannel, tOwner::of(task, channels), tAttributeID{0x21E0}, value);
}

} // namespace nVDMSAI100
