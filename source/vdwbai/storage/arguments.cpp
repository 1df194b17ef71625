#include "storage/arguments.h"

#include "frame/language/tStatusWatcher.h"
#include "frame/text/nParseUtilities.h"

namespace nVDWBAI100 {

void guidToHostString(const tSSGUID& guid, HostStringHandle handle, tStatus2& status)
{
    char text[kGuidTextSize];
    int32_t code = status.getCode();
    formatGuidString(guid, text, &code);
    tOutputHandle output(handle);
    (void)copyBytesToHostString(text, output.variable(), tStatusScope(status));
}

tSSGUID GuidText::toFramework(tStatus2& status) const
{
    tString bytes;
    convertHostStringToStdString(text, bytes, tStatusScope(status));
    // The parser is asked whatever the status holds, and keeps an error that is there.
    tSSGUID guid{};
    int32_t code = status.getCode();
    guid._fromString(bytes.c_str(), &code);
    setBareCode(status, code);
    return guid;
}

tSSGUID GuidValue::toFramework(tStatus2& status) const
{
    return status.isFatal() ? tSSGUID{} : GuidText{text}.toFramework(status);
}

tWideString NameText::toFramework(tStatus2& status) const
{
    tWideString name;
    convertHostStringToWideWithStatus(text, name, status);
    return name;
}

tVector<tWideString> TextsIn::toFramework(tStatus2& status) const
{
    tVector<tWideString> texts;
    convertHostStringArrayToWideVectorWithStatus(handleIn(variable), texts, status);
    return texts;
}

void GuidOut::writeBack(tStatus2& status) const
{
    if (status.isNotFatal() && (!unlessZero || *unlessZero != 0)) {
        guidToHostString(value, handle, status);
    }
}

void GuidsOut::writeBack(tStatus2& status) const
{
    if (!checkAllocation(values, status, where)) {
        return;
    }
    tVector<tString> texts;
    if (!require(texts.resize(values.size()), kErrorMemoryFull, status, where)) {
        return;
    }
    int32_t code = 0;
    for (size_t index = 0; index < values.size(); ++index) {
        char text[kGuidTextSize];
        formatGuidString(values[index], text, &code);
        if (!require(texts[index].assign(text), kErrorMemoryFull, status, where)) {
            return;
        }
    }
    convertStringVectorToHostStringArray(texts, variable, tStatusScope(status));
}

void Reason::afterAccess()
{
    if (reason.isFatal()) {
        tOutputHandle output(handle);
        reportStatusToHost(reason, nullptr, nullptr, output.variable());
    }
}

} // namespace nVDWBAI100
