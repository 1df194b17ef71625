#include "frame/system/synchronization.h"

namespace nVDWBAI100 {

tCriticalSection::tCriticalSection(tPlainStatusRecord& record)
{
    if (record.isNotFatal()) {
        _initialised = InitializeCriticalSectionAndSpinCount(&_section, 0) != FALSE;
        require(_initialised, kErrorSystemResource, record);
    }
}

tCriticalSection::~tCriticalSection()
{
    if (_initialised) {
        DeleteCriticalSection(&_section);
    }
}

void tCriticalSection::lock()
{
    if (_initialised) {
        EnterCriticalSection(&_section);
    }
}

void tCriticalSection::unlock()
{
    if (_initialised) {
        LeaveCriticalSection(&_section);
    }
}

} // namespace nVDWBAI100
