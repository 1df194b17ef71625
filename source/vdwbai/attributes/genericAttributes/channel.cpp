#include "attributes/genericAttributes/channel.h"

namespace nVDWBAI100 {

int32_t channelDisagreementFor(const tList<tWideString>& channels)
{
    constexpr int32_t kNoNameDisagrees = -200658;
    constexpr int32_t kOneNameDisagrees = -200659;
    constexpr int32_t kNamesDisagree = -200657;

    return channels.empty() ? kNoNameDisagrees : channels.size() == 1 ? kOneNameDisagrees : kNamesDisagree;
}

void changeChannelAttributes(tTask& task, const tList<tWideString>& channels, tAttributeID id, tStatus2& status,
                             tFailedChannel failed, tEntryChange change)
{
    tAttributeList entries;
    tAttributeTransactionList transactions;
    getChannelAttributeList(task, id, channels, entries, transactions, status);
    // Lists cut short would leave channels unchanged without a word.
    checkAllocation(entries, status);
    checkAllocation(transactions, status);
    beginAttributeTransaction(transactions, id, status);
    // The transaction ends with the outcome that it began with, so a failure within does not stop it ending.
    tStatus2 transactionStatus;
    if (status.getCode() != 0) {
        transactionStatus._assign(status);
    }
    changeEntries(task, entries, tMarking::kOnceAfterAll, status, change, [&](uint32_t index) {
        if (failed == tFailedChannel::kNamed) {
            addFailureContext(status, [&](tWideString& context, tStatus2& scratch) {
                getChannelAttributeErrorContext(task, id, channels, index, context, scratch);
            });
        }
    });
    endAttributeTransaction(transactions, id, transactionStatus);
    mergeStatus(status, transactionStatus);
}

} // namespace nVDWBAI100
