#include "nextGen/cutility.h"

#include "frame/status/report.h"
#include "frame/text/nString.h"

#include <cstring>

namespace nVDWBAI100 {
namespace {

/// What a caller receives in place of its data: the size that it asked for, or the status code.
int32_t answer(size_t size, bool isQuery, tStatus2& status, tWhere where)
{
    if (isQuery && require(size <= INT32_MAX, kErrorValueTooLarge, status, where) && size != 0) {
        return static_cast<int32_t>(size);
    }
    return status.getCode();
}

/// Refuses a buffer that is smaller than `needed`, and answers whether the data may be copied.
bool fits(size_t needed, uint32_t capacity, int32_t code, tStatus2& status, tWhere where = tWhere::current())
{
    if (status.isNotFatal() && needed > capacity) {
        tReport()
            .add(kRequiredSizeItem, static_cast<int32_t>(std::min<size_t>(needed, INT32_MAX)))
            .raise(code, status, where);
    }
    return status.isNotFatal();
}

} // namespace

int32_t answerNumbers(std::span<const uint32_t> numbers, uint32_t* buffer, uint32_t capacity, tStatus2& status)
{
    const bool isQuery = !buffer || capacity == 0;
    if (!isQuery && fits(numbers.size(), capacity, kErrorNumberBufferTooSmall, status)) {
        std::ranges::copy(numbers, buffer);
    }
    return answer(numbers.size(), isQuery, status, tWhere::current());
}

int32_t answerText(std::string_view text, char* buffer, uint32_t capacity, tStatus2& status)
{
    const bool isQuery = !buffer || capacity == 0;
    const size_t needed = text.empty() ? 0 : text.size() + 1;
    if (!isQuery && fits(text.size() + 1, capacity, kErrorTextBufferTooSmall, status)) {
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
    }
    return answer(needed, isQuery, status, tWhere::current());
}

int32_t answerText(std::u16string_view text, char* buffer, uint32_t capacity, tStatus2& status)
{
    tString converted;
    wideToUtf8(text, converted, tStatusScope(status));
    return answerText(converted.view(), buffer, capacity, status);
}

} // namespace nVDWBAI100
