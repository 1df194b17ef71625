// Copying a text, checking a name, and Wirebench's version.
#include "frame/host/nWBConvert/strings.h"
#include "frame/tEntryCall.h"
#include "frame/text/nParseUtilities.h"

#include <vdwbai/utilities.h>

namespace nVDWBAI100 {

int32_t KrvCopyStringToStringPtrW(const HostStringInput* source, HostStringHandle* destination)
{
    tPlainStatusRecord record;
    tWideString text;
    hostStringToWide(handleIn(source), text, record);
    wideToHostString(text, destination, record);
    return record.code;
}

int32_t KrvCopyStringToStringW(HostStringInput source, HostStringHandle destination)
{
    return KrvCopyStringToStringPtrW(&source, tStringOutput(destination).variable());
}

int32_t KrvCheckName(HostStringInput name, int32_t kind, HostStringHandle errorText)
{
    return callWithoutTask(kUntraced, errorText, checkNameWithReport, Text{"name", name}, Given{kind});
}

int32_t getWBVersion(HostStringHandle version)
{
    tPlainStatusRecord record;
    const char* const* text = OPTIONAL_HOST_SYMBOL(gWBRTVersion);
    if (require(text && *text, kErrorNoHostVersion, record)) {
        copyBytesToHostString(*text, tStringOutput(version).variable(), record);
    }
    return record.code;
}

} // namespace nVDWBAI100
