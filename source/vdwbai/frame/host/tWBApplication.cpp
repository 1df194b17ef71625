#include "frame/host/tWBApplication.h"

#include "frame/host/nWBConvert/strings.h"
#include "frame/text/nParseUtilities.h"

namespace nVDWBAI100 {
namespace {

/// The library's own copy of the setting's text.
tOwnedHostString copySetting(HostApplicationRef application, const tPString& key, tPlainStatusRecord& record)
{
    tOwnedHostString value;
    if (record.isFatal() ||
        !require(readApplicationSetting(application, key, value) == kHostNoError, kErrorSoftwareFault, record)) {
        return {};
    }
    tOwnedHostString copy = makeHostString(hostStringData(value.get()));
    require(static_cast<bool>(copy), kErrorMemoryFull, record);
    return copy;
}

void writeSetting(HostApplicationRef application, const tPString& key, HostStringInput value,
                  tPlainStatusRecord& record)
{
    if (record.isNotFatal()) {
        const HostError result = TargetAppSetConfigSettings(application, nWirebench::kTextSetting, key, value, 1);
        require(result == kHostNoError, kErrorSoftwareFault, record);
    }
}

} // namespace

HostError readApplicationSetting(HostApplicationRef application, const tPString& key, tOwnedHostString& value)
{
    return TargetAppGetConfigSettings(application, nWirebench::kTextSetting, key, value.variable());
}

bool readOptionalApplicationSetting(HostApplicationRef application, const tPString& key, tOwnedHostString& value,
                                    tPlainStatusRecord& record)
{
    if (record.isFatal()) {
        return false;
    }
    const HostError result = readApplicationSetting(application, key, value);
    const bool isAbsent = result == nWirebench::kSettingNotFound ||
                          (result == nWirebench::kNoSuchApplication && application == HostApplicationRef{});
    require(result == kHostNoError || isAbsent, kErrorSoftwareFault, record);
    return result == kHostNoError;
}

void getApplicationSettingString(HostApplicationRef application, const tPString& key, tString& value,
                                 tPlainStatusRecord& record)
{
    convertHostStringToStdString(copySetting(application, key, record).get(), value, record);
}

void getApplicationSettingWideString(HostApplicationRef application, const tPString& key, tWideString& value,
                                     tPlainStatusRecord& record)
{
    hostStringToWide(copySetting(application, key, record).get(), value, record);
}

void getApplicationSettingU32(HostApplicationRef application, const tPString& key, uint32_t& value,
                              tPlainStatusRecord& record)
{
    tString text;
    getApplicationSettingString(application, key, text, record);
    if (record.isNotFatal()) {
        value = parseUnsigned(text.c_str());
    }
}

void setApplicationSettingWideString(HostApplicationRef application, const tPString& key, std::u16string_view value,
                                     tPlainStatusRecord& record)
{
    tOwnedHostString text;
    wideToHostString(value, text.variable(), record);
    writeSetting(application, key, text.get(), record);
}

void setApplicationSettingU32(HostApplicationRef application, const tPString& key, uint32_t value,
                              tPlainStatusRecord& record)
{
    char digits[kDecimalTextSize];
    const char* end = formatUnsignedDecimal(digits, value);

    tOwnedHostString text;
    copyBytesToHostString({digits, end}, text.variable(), record);
    writeSetting(application, key, text.get(), record);
}

} // namespace nVDWBAI100
