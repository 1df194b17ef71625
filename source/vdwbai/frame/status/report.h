// Saying why: the typed values that go with a status code into the text that the user reads.
#pragma once

#include "frame/status/status.h"
#include "frame/status/tIntrinsicTypeReportable.h"

namespace nVDWBAI100 {

enum tReportKey : int32_t {
    kContextItem = 0,
    kOtherContextItem = 1,
    kRequiredSizeItem = 12,
    kAllowedValuesItem = 19,
    kRejectedValueItem = 36,
    kAttributeItem = 43,
    kRejectedNumberItem = 44,
    kRequestedSamplesItem = 48,
    kNameCountItem = 49,
    kNameItem = 177,
    kPositionItem = 194,
};

/// Collects report items on a status of its own, so that it works whatever the caller's status holds:
/// `tReport().addAttribute(id).add(kNameCountItem, count).raise(kErrorMoreThanOneName, status)`.
class [[nodiscard]] tReport {
public:
    tReport() : _description(_status) {}

    template <class T>
    tReport& add(tReportKey key, const T& value)
    {
        _description.addReportItem(key, tIntrinsicTypeReportable<T>(value, _status), _status);
        return *this;
    }
    tReport& addAttribute(tAttributeID id);
    tReport& addEnumValue(tReportKey key, tAttributeID id, int32_t value);

    /// Records `code` with the items; if they could not be collected, that failure is recorded instead.
    void raise(int32_t code, tStatus2& status, tWhere where = tWhere::current()) const;

    /// Adds the items to the code that `status` already holds, which stays whatever happens.
    void attachTo(tStatus2& status) const;

private:
    tStatus2 _status;
    tStatus2Description _description;
};

/// Records `code` with the attribute that it concerns.
void setStatusWithPropertyID(tAttributeID id, int32_t code, tStatus2& status, tWhere where = tWhere::current());

namespace nVDKIWI_1_0 {

class tGenericStatusDescription : public tStatus2Description {
public:
    using tStatus2Description::tStatus2Description;
};

/// Describes a waveform-attribute mode that is not one of those allowed.
template <class T>
class tDiscreteRangeErrorDescription : public tGenericStatusDescription {
public:
    tDiscreteRangeErrorDescription(const T& rejected, std::span<const T> allowed, tStatus2& status)
        : tGenericStatusDescription(status)
    {
        constexpr tAttributeID kID = kWaveformAttributeModeAttribute;
        addReportItem(kAttributeItem, tPropertyIDReportable(kID, status), status);
        addReportItem(kRejectedValueItem, tEnumPropertyReportable(kID, {&rejected, 1}, status), status);
        addReportItem(kAllowedValuesItem, tEnumPropertyReportable(kID, allowed, status), status);
    }
};

} // namespace nVDKIWI_1_0
} // namespace nVDWBAI100
