// Making and owning instances of the object broker's classes.
#pragma once

#include "frame/owned.h"
#include "frame/status/status.h"

#include <korvo/broker.h>

namespace nVDWBAI100 {

/// Failures are dropped: nobody could act on them.
inline void deleteThroughClass(nVDORB100::tObject* object)
{
    tStatus2 dropped;
    if (const nVDORB100::tClass* objectClass = object->getClass(dropped)) {
        objectClass->deleteInstance(object, dropped);
    }
}

template <class Interface>
using tBrokerObject = tOwned<Interface*, deleteThroughClass>;

/// A new instance of `objectClass`, which must offer `Interface`.
template <class Interface>
tBrokerObject<Interface> createInstance(const nVDORB100::tClass* objectClass, tStatus2& status,
                                        tWhere where = tWhere::current())
{
    tBrokerObject<nVDORB100::tObject> instance(objectClass ? objectClass->newInstance(status) : nullptr);
    auto* offered = nVDORB100::classCast<Interface>(instance.get());
    if (!require(offered != nullptr, kErrorWrongClass, status, where)) {
        return {};
    }
    instance.detach();
    return tBrokerObject<Interface>(offered);
}

} // namespace nVDWBAI100
