#include "nextGen/requiredText.h"

#include "frame/text/nString.h"

namespace nVDWBAI100 {

std::string_view requiredText(const char* text, tStatus2& status, tWhere where)
{
    return require(text != nullptr, kErrorBadPointer, status, where) ? std::string_view(text) : std::string_view();
}

tWideString wideTextOf(std::string_view text, tStatus2& status, tWhere where)
{
    tWideString wide;
    if (status.isNotFatal() && !text.empty()) {
        tPlainStatusRecord record;
        utf8ToWide(text, wide, record);
        if (record.code == kErrorMemoryFull) {
            setStatus(status, kErrorMemoryFull, where);
        } else {
            mergeStatusIntoStatus2(record, status);
        }
    }
    return wide;
}

tWideString requiredWideText(const char* text, tStatus2& status, tWhere where)
{
    return wideTextOf(requiredText(text, status, where), status, where);
}

} // namespace nVDWBAI100
