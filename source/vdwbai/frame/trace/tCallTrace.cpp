#include "frame/trace/tCallTrace.h"

#include "frame/text/nParseUtilities.h"
#include "frame/text/nString.h"

#include <korvo/taskSync.h>

namespace nVDWBAI100 {

tEntryName tEntryName::operator+(const char* suffix) const
{
    tEntryName name = *this;
    name.append(suffix);
    return name;
}

tEntryName tEntryName::operator[](size_t index) const
{
    char digits[kDecimalTextSize];
    formatUnsignedDecimal(digits, index);
    return *this + "[" + digits + "]";
}

void tEntryName::append(const char* suffix)
{
    while (*suffix != '\0' && _length < _limit) {
        _text[_length++] = *suffix++;
    }
    _text[_length] = '\0';
}

void tCallTrace::open(const char* apiName)
{
    constexpr uint32_t kProduct = 5;
    constexpr uint32_t kApi = 1;
    constexpr uint32_t kApiVersion = 1;

    _tool = getTracingTool();
    _cookie = _tool ? _tool->getCookie(kProduct, kApi, kApiVersion, apiName) : 0;
    _index = 0;
    _inputsEnded = false;
}

void tCallTrace::log(const char* name, PeekTypeCode type, const void* data, uint32_t elementSize, size_t bytes)
{
    const auto setEntry = _inputsEnded ? _tool->setReturn : _tool->setParam;
    setEntry(_cookie, _index++, data ? data : "", elementSize, bytes, name, type);
}

void tCallTrace::logText(const char* name, std::string_view text)
{
    log(name, PeekTypeCode::kText, text.data(), 1, text.size());
}

void tCallTrace::logElements(const char* name, PeekTypeCode type, const void* elements, uint32_t elementSize,
                             size_t count)
{
    constexpr size_t kMostElements = 8;
    log(name, type, elements, elementSize, elementSize * std::min(count, kMostElements));
}

void tCallTrace::endInputs()
{
    _tool->endParams(_cookie, _index);
    _index = 0;
    _inputsEnded = true;
}

void tCallTrace::endOutputs(int32_t code)
{
    _tool->setFuncReturn(_cookie, _index++, &code, sizeof code, sizeof code, nullptr, PeekTypeCode::kReturnCode,
                         code >= 0);
    _tool->endReturns(&_cookie, _index);
}

void getTaskNameForTrace(tTask* task, tString& name)
{
    if (!task) {
        name.assign("_invalidTask");
        return;
    }
    tStatus2 dropped;
    tWideString wideName;
    tTaskSyncManager::getInstance().getTaskName(task, wideName, dropped);
    wideToUtf8(wideName, name, tStatusScope(dropped));
}

} // namespace nVDWBAI100
