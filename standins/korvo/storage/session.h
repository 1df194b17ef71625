// What the stand-in's sessions, readers and writers are made of.
#pragma once

#include "standins/korvo/storage/store.h"

namespace nStandIn::korvo {

/// The stand-in's unknown-object error when there is no object with that GUID.
const tStoredObject* findByID(const tObjects& objects, const tSSGUID& id, tStatus2& status);
tStoredObject* findByID(tObjects& objects, const tSSGUID& id, tStatus2& status);
void appendIDs(const tObjects& objects, tVector<tSSGUID>& ids, tStatus2& status);

} // namespace nStandIn::korvo

namespace nVDMS100 {

using namespace nStandIn::korvo;

class iStorageSession final : public tPlatformAllocated,
                              public nVDMHWCF100::iHardwareConfiguration,
                              private nVDMHWCF100::iDeviceConfiguration {
public:
    explicit iStorageSession(std::shared_ptr<tStore> opened) : store(std::move(opened)) {}

    const iDeviceConfiguration& getDeviceConfiguration() const override { return *this; }

    const std::shared_ptr<tStore> store;

private:
    void getConfiguredDevices(tVector<tSSGUID>& devices, tStatus2& status) const override
    {
        if (enter(status)) {
            appendIDs(topObjects(store->snapshot(), kDeviceClass), devices, status);
        }
    }

    void getDeviceIdentifier(const tSSGUID& device, tWideString& identifier, tStatus2& status) const override
    {
        const tObjects objects = store->snapshot();
        if (const tStoredObject* object = findByID(objects, device, status)) {
            deliver(object->name, identifier, status);
        }
    }
};

struct tPropertyBag::tContents : tPlatformAllocated {
    tStoredObject object;
};

/// A reader has one unless the status that it was made with holds an error. It keeps the store alive.
struct tStorageSessionReaderWithLock::tView : tPlatformAllocated {
    explicit tView(std::shared_ptr<tStore> viewed) : store(std::move(viewed)), objects(store->snapshot()) {}

    std::shared_ptr<tStore> store;
    tObjects objects;
    bool isWriter = false;
};

} // namespace nVDMS100
