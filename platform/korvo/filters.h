// What the next-generation edition's controls may offer: the attribute IDs that its filter preferences let through, and
// the names of the inputs and outputs that a control may select.
#pragma once

#include <korvo/attributeIDs.h>
#include <korvo/containers.h>
#include <korvo/status.h>

namespace nVDMSAI100 {

using nVDKVXA100::tAttributeID;
using nVDMDBG100::tStatus2;

class tFilterPreferences {
public:
    /// NULL when there is none.
    static tFilterPreferences* getInstance(tStatus2& status);

    /// Appends the devices that the session has configured.
    void getConfDevices(uint32_t session, tVector<tWideString>& devices, tStatus2& status);
    /// `scope` 1 lets every device through, and 2 only those listed.
    void setFilterPref(uint32_t session, uint32_t scope, const tVector<tWideString>& devices, tStatus2& status);
    /// Appends the IDs that the preferences let through. `found` becomes 0 when there are none to be had.
    void getFilteredIDs(uint32_t session, const tWideString& context, uint32_t& found, tVector<tAttributeID>& ids,
                        tStatus2& status);
};

/// The value of one filter of I/O names: a number or a text.
struct tIOControlFilterValue {
    enum tKind : uint8_t { kNumber, kText };

    tKind kind = kNumber;
    uint32_t number = 0;
    tWideString text;

    bool allocationFailed() const { return text.allocationFailed(); }
};

struct tIOControlFilter {
    const char16_t* name; ///< one of tIOControlInfo's filter names
    tIOControlFilterValue value;

    bool allocationFailed() const { return value.allocationFailed(); }
};

struct tIOControlInfo {
    static const char16_t* const kIOControlFilter_bitfield;
    static const char16_t* const kIOControlFilter_showInvalidItems;
    static const char16_t* const kIOControlFilter_device;
    static const char16_t* const kIOControlFilter_projectFilter;
};

/// What the framework knows of one I/O name.
struct tIONameDetail {
    tWideString description;

    bool allocationFailed() const { return description.allocationFailed(); }
};

class tIOControlInfoManager {
public:
    /// NULL when there is none.
    static tIOControlInfoManager* getInstance(tStatus2& status);

    /// Appends the names that a control of `selector` may offer under `filters`, and what is known of each.
    void getIONames(const tWideString& context, const tWideString& selector, const tVector<tIOControlFilter>& filters,
                    tVector<tWideString>& names, tVector<tIONameDetail>& details, tStatus2& status);
};

} // namespace nVDMSAI100
