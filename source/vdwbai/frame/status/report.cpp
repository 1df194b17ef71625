#include "frame/status/report.h"

namespace nVDWBAI100 {

tReport& tReport::addAttribute(tAttributeID id)
{
    _description.addReportItem(kAttributeItem, tPropertyIDReportable(id, _status), _status);
    return *this;
}

tReport& tReport::addEnumValue(tReportKey key, tAttributeID id, int32_t value)
{
    _description.addReportItem(key, tEnumPropertyReportable(id, {&value, 1}, _status), _status);
    return *this;
}

void tReport::raise(int32_t code, tStatus2& status, tWhere where) const
{
    if (_status.isFatal()) {
        mergeStatus(status, _status);
    } else {
        setStatus(status, code, &_description, where);
    }
}

void tReport::attachTo(tStatus2& status) const
{
    if (_status.isNotFatal()) {
        status.setDescription(_description);
    }
}

void setStatusWithPropertyID(tAttributeID id, int32_t code, tStatus2& status, tWhere where)
{
    tReport().addAttribute(id).raise(code, status, where);
}

} // namespace nVDWBAI100
