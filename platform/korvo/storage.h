// Configuration stores: their locations, sessions on them, and readers and writers on a session.
#pragma once

#include <korvo/containers.h>
#include <korvo/enumerations.h>
#include <korvo/status.h>

namespace nVDMS100 {

using nVDKVXA100::tStorageClass;
using nVDMDBG100::tStatus2;

/// Where a store is. The empty text means the default store.
class tURL {
public:
    enum class tFileFormat : uint32_t {};

    tURL(const tWideString& location, tStatus2& status);

    const tWideString& getAsString() const { return _text; }

protected:
    tURL() = default;

    tWideString _text;
};

class tInMemoryStorageURL : public tURL {
public:
    tInMemoryStorageURL(const tSSGUID& id, std::u16string_view host, tStatus2& status);
};

/// A store that is nothing but its saved text.
class tStringStorageURL : public tURL {
public:
    tStringStorageURL(const tWideString& text, tFileFormat format, tStatus2& status);
};

class iStorageSession;

struct tStorageSessionBuilderAndBroker {
    static iStorageSession* getSession(const tURL& location, tStatus2& status);
    static void releaseSession(iStorageSession* session, tStatus2& status);
};

/// All that there is to one stored object, for copying it to another store.
class tPropertyBag {
public:
    tPropertyBag();
    tPropertyBag(const tPropertyBag&) = delete;
    tPropertyBag& operator=(const tPropertyBag&) = delete;
    ~tPropertyBag();

    bool allocationFailed() const { return contents == nullptr; }

    struct tContents;
    tContents* const contents;
};

/// Sees the store as it was last saved when the reader was made.
class tStorageSessionReaderWithLock {
public:
    tStorageSessionReaderWithLock(iStorageSession* session, tStatus2& status);
    tStorageSessionReaderWithLock(const tStorageSessionReaderWithLock&) = delete;
    tStorageSessionReaderWithLock& operator=(const tStorageSessionReaderWithLock&) = delete;
    ~tStorageSessionReaderWithLock();

    /// Appends, in the order of their names.
    void appendObjectsForStorageClassSortedByName(tStorageClass storageClass, tVector<tSSGUID>& objects,
                                                  tStatus2& status) const;
    void getObjectGUIDFromName(tStorageClass storageClass, const tWideString& name, tSSGUID& object,
                               tStatus2& status) const;
    void getName(const tSSGUID& object, tWideString& name, tStatus2& status) const;
    /// Appends.
    void getChildren(const tSSGUID& object, tVector<tSSGUID>& children, tStatus2& status) const;
    tStorageClass getStorageClassForObject(const tSSGUID& object, tStatus2& status) const;
    void getPropertyBag(const tSSGUID& object, tPropertyBag& properties, tStatus2& status) const;

protected:
    struct tView;
    tView* _view = nullptr;
};

/// Sees its own edits. `save` publishes them, and those that are not saved are lost.
class tStorageSessionWriterWithLock : public tStorageSessionReaderWithLock {
public:
    tStorageSessionWriterWithLock(iStorageSession* session, tStatus2& status);

    void addObject(tStorageClass storageClass, const tPropertyBag& properties, tStatus2& status);
    void deleteObject(const tSSGUID& object, uint32_t withChildren, tStatus2& status);
    void save(tStatus2& status);
};

/// A saved channel.
class tChannelSpecification {
public:
    tChannelSpecification(tWideString name, tWideString device) : _name(std::move(name)), _device(std::move(device)) {}

    const tWideString& getNameRef() const { return _name; }
    const tWideString& getEndpointDeviceIdentifierRef() const { return _device; }

private:
    tWideString _name;
    tWideString _device;
};

class tStorageSessionSpecReaderWithLock : public tStorageSessionReaderWithLock {
public:
    using tStorageSessionReaderWithLock::tStorageSessionReaderWithLock;

    void appendAllChannelSpecifications(tVector<tChannelSpecification>& channels, tStatus2& status) const;
};

} // namespace nVDMS100

namespace nVDMHWCF100 {

using nVDMDBG100::tStatus2;

class iDeviceConfiguration {
public:
    virtual void getConfiguredDevices(tVector<tSSGUID>& devices, tStatus2& status) const = 0;
    virtual void getDeviceIdentifier(const tSSGUID& device, tWideString& identifier, tStatus2& status) const = 0;

protected:
    ~iDeviceConfiguration() = default;
};

class iHardwareConfiguration {
public:
    virtual const iDeviceConfiguration& getDeviceConfiguration() const = 0;

protected:
    ~iHardwareConfiguration() = default;
};

} // namespace nVDMHWCF100

namespace nVDDPAI100 {

using nVDMDBG100::tStatus2;

nVDMS100::iStorageSession* getSession(const char16_t* location, tStatus2& status);
void releaseSession(nVDMS100::iStorageSession* session, tStatus2& status);

/// Lives as long as the session. NULL for a store without hardware.
const nVDMHWCF100::iHardwareConfiguration* getMHWConfigPtrForSession(nVDMS100::iStorageSession* session,
                                                                     tStatus2& status);

} // namespace nVDDPAI100

namespace nVDMSAI100 {

/// Stands for a store in the attribute accessors. It is a key, never an address.
enum class tConfigSession : uintptr_t {};

class tConfigSessionManager {
public:
    static tConfigSessionManager* getInstance(tStatus2& status);
    /// NULL when there is no manager.
    static tConfigSessionManager* getInstance();

    void getSessionForURL(const tWideString& location, tConfigSession* session, tStatus2& status);
    /// "::||::URL=" and the session's location, for appending to a name; the empty text for NULL or an unknown session.
    void getURLForSession(tConfigSession session, tWideString& url, tStatus2& status);
};

/// The names of the saved tasks.
void get1267(tVector<tWideString>& names, tStatus2& status);
/// The names of the saved global channels.
void get1265(tVector<tWideString>& names, tStatus2& status);

} // namespace nVDMSAI100
