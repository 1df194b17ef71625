#include "attributes/genericAttributes/entries.h"

namespace nVDWBAI100 {

void changeEntries(tTask& task, tAttributeEntries entries, tMarking marking, tStatus2& status, tEntryChange change,
                   tFailureContext onFailure)
{
    bool changed = false;
    for (size_t i = 0; i < entries.size() && status.isNotFatal(); ++i) {
        const bool entryChanged = change(entries[i]);
        if (entryChanged && marking == tMarking::kAfterEachChange) {
            setAttributeStateNotVerified(task, status);
        }
        changed |= entryChanged;
        if (status.isFatal()) {
            onFailure(static_cast<uint32_t>(i));
        }
    }
    if (changed && marking == tMarking::kOnceAfterAll) {
        setAttributeStateNotVerified(task, status);
    } else if (changed && marking == tMarking::kOnceOnOwnStatus) {
        tStatus2 own;
        setAttributeStateNotVerified(task, own);
        mergeStatus(status, own);
    }
}

void addFailureContext(tStatus2& status, tFunctionRef<void(tWideString& context, tStatus2& scratch)> describe)
{
    tStatus2 scratch;
    tWideString context;
    describe(context, scratch);
    if (iStatusDescription* description = status.getDescription()) {
        addContextToStatusDescription(*description, context);
    }
}

} // namespace nVDWBAI100
