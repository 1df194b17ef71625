#include "frame/language/tLEXIstringPackAccessor.h"

#include "frame/language/tWBLEXIStringPackClassNameAccessor.h"

namespace nVDWBAI100 {

tStringPack createStringResource(tStatus2& status)
{
    const nVDORB100::tClass* packClass = nVDORB100::tClass::forName(getHostLanguageStringPackClass(), status);
    return createInstance<nVDLEXI100::iStringResource>(packClass, status);
}

void tLEXIstringPackAccessor::bindToHostLanguage(tStatus2& status)
{
    if (!_pack && status.isNotFatal()) {
        _pack = createStringResource(status);
    }
}

void tLEXIstringPackAccessor::getAuxiliaryTermString(uint32_t id, iTextSink& sink, tStatus2& status) const
{
    if (!require(static_cast<bool>(_pack), kErrorNotInitialized, status)) {
        return;
    }
    tWideString text;
    _pack->getString(kAuxiliaryTermTable, id, status, text);
    checkAllocation(text, status);

    const char16_t* units = text.c_str();
    sink.assign(&units, status);
}

void getAuxiliaryTermStringFromLexi(uint32_t id, iTextSink* sink, tStatus2& status)
{
    if (requirePointer(sink, status)) {
        tLEXIstringPackAccessor accessor;
        accessor.bindToHostLanguage(status);
        accessor.getAuxiliaryTermString(id, *sink, status);
    }
}

} // namespace nVDWBAI100
