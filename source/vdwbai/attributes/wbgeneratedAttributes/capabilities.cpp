// Any capability of a device, which the framework exchanges through a value holder. The device is named by its name
// and the store of a configuration session; there is no task, so nothing is locked.
#include "attributes/wbgeneratedAttributes/frame.h"
#include "attributes/wbgeneratedAttributes/holders.h"
#include "attributes/wbgeneratedAttributes/objectName.h"

#include <korvo/capabilities.h>

namespace nVDWBAI100 {
namespace {

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<tVector<T>> = true;

/// Whether the device has no such list, which reads as an empty one.
bool isMissingList(const tStatus2& status)
{
    return status.getCode() == kErrorNoSuchAttribute || status.getCode() == kErrorAttributeNotSupported;
}

struct tCapabilitiesClass {
    using tOwner = tConfigSession;

    static tTask* taskOf(tConfigSession /*session*/) { return nullptr; }

    /// A reset names no value type, so the second try of a reset is the same call once more.
    class tScope {
    public:
        tScope(tConfigSession session, const HostStringInput* activeProperty, tStatus2& status)
            : _device(decoratedObjectName(session, activeProperty, status))
        {}

        template <class Attribute>
        void get(tAttributeID id, typename Attribute::tValue* value, tStatus2& status)
        {
            readThroughHolder(value, status, [&](nVDAVL100::iValue& holder) {
                getDeviceCapabilitiesAttribute(_device, id, holder, status);
            });
            if constexpr (kIsList<typename Attribute::tValue>) {
                if (isMissingList(status)) {
                    clearStatus(status);
                    *value = {};
                }
            }
        }
        template <class Attribute>
        void set(tAttributeID id, const typename Attribute::tValue& value, tStatus2& status)
        {
            writeThroughHolder(value, status, [&](const nVDAVL100::iValue& holder) {
                setDeviceCapabilitiesAttribute(_device, id, holder, status);
            });
        }
        template <class Attribute>
        void reset(tAttributeID id, tStatus2& status)
        {
            if (status.isNotFatal()) {
                resetDeviceCapabilitiesAttribute(_device, id, status);
            }
        }

    private:
        const tWideString _device;
    };
};

} // namespace

#define GENERIC_ACCESSORS DEFINE_GENERIC_ACCESSORS
#include <vdwbai/attributes/capabilities.inc>

} // namespace nVDWBAI100
