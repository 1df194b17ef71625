// Configuration stores: their locations, sessions on them, and readers and writers on a session.
#pragma once

#include <korvo/attributeIDs.h>
#include <korvo/containers.h>
#include <korvo/enumerations.h>
#include <korvo/status.h>

namespace nVDMS100 {

using nVDKVXA100::tAttributeID;
using nVDKVXA100::tStorageClass;
using nVDMDBG100::tStatus2;

/// Where a store is. The empty text means the default store.
class tURL {
public:
    enum class tFileFormat : uint32_t {};

    /// The default store.
    tURL() = default;
    tURL(const tWideString& location, tStatus2& status);

    const tWideString& getAsString() const { return _text; }

protected:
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
    /// What `getMatchingObjectsInDestination` looks for.
    enum class tDefaultMatchSelectionContext : uint32_t {};

    tStorageSessionReaderWithLock(iStorageSession* session, tStatus2& status);
    tStorageSessionReaderWithLock(const tStorageSessionReaderWithLock&) = delete;
    tStorageSessionReaderWithLock& operator=(const tStorageSessionReaderWithLock&) = delete;
    ~tStorageSessionReaderWithLock();

    // Each does nothing when the status holds an error. Those that take a vector append to it.

    /// In the order of their names.
    void appendObjectsForStorageClassSortedByName(tStorageClass storageClass, tVector<tSSGUID>& objects,
                                                  tStatus2& status) const;
    void appendObjectNamesForStorageClassSortedByName(tStorageClass storageClass, tVector<tWideString>& names,
                                                      tStatus2& status) const;
    void getChildren(const tSSGUID& object, tVector<tSSGUID>& children, tStatus2& status) const;
    void getDependencies(const tSSGUID& object, tVector<tSSGUID>& dependencies, tStatus2& status) const;
    void getParent(const tSSGUID& object, tSSGUID& parent, tStatus2& status) const;
    void getSupportedStorageClasses(tVector<tStorageClass>& classes, tStatus2& status) const;

    void getObjectGUIDFromName(tStorageClass storageClass, const tWideString& name, tSSGUID& object,
                               tStatus2& status) const;
    void getName(const tSSGUID& object, tWideString& name, tStatus2& status) const;
    tStorageClass getStorageClassForObject(const tSSGUID& object, tStatus2& status) const;
    void getClassIDForObject(const tSSGUID& object, tSSGUID& classID, tStatus2& status) const;
    /// A name of the class that no object uses yet, made from `baseName`; also unused in `destination`.
    void getUniqueName(tStorageClass storageClass, const tWideString& baseName, tWideString& name,
                       tStatus2& status) const;
    void getUniqueName(tStorageClass storageClass, const tWideString& baseName,
                       const tStorageSessionReaderWithLock& destination, tWideString& name, tStatus2& status) const;
    uint64_t getLastChangeNumber(tStatus2& status) const;

    int32_t getAttributeI32(const tSSGUID& object, tAttributeID id, tStatus2& status) const;
    uint32_t getAttributeU32(const tSSGUID& object, tAttributeID id, tStatus2& status) const;
    double getAttributeF64(const tSSGUID& object, tAttributeID id, tStatus2& status) const;
    int64_t getAttributeI64(const tSSGUID& object, tAttributeID id, tStatus2& status) const;
    uint64_t getAttributeU64(const tSSGUID& object, tAttributeID id, tStatus2& status) const;
    void getAttributeString(const tSSGUID& object, tAttributeID id, tWideString& value, tStatus2& status) const;
    void getAttributeI32Vtr(const tSSGUID& object, tAttributeID id, tVector<int32_t>& values, tStatus2& status) const;
    void getAttributeU32Vtr(const tSSGUID& object, tAttributeID id, tVector<uint32_t>& values, tStatus2& status) const;
    void getAttributeF64Vtr(const tSSGUID& object, tAttributeID id, tVector<double>& values, tStatus2& status) const;
    void getAttributeI64Vtr(const tSSGUID& object, tAttributeID id, tVector<int64_t>& values, tStatus2& status) const;
    void getAttributeU64Vtr(const tSSGUID& object, tAttributeID id, tVector<uint64_t>& values, tStatus2& status) const;
    void getAttributeStringVtr(const tSSGUID& object, tAttributeID id, tVector<tWideString>& values,
                               tStatus2& status) const;
    void getAttributeTime(const tSSGUID& object, tAttributeID id, tSSTimeAbsolute& value, tStatus2& status) const;

    // The state queries put what is wrong with the object into `reason`, and their own failure into `status`.

    uint32_t isSimulated(const tSSGUID& object, tStatus2& status) const;
    uint32_t isInIllegalState(const tSSGUID& object, tStatus2& reason, tStatus2& status) const;
    uint32_t isInIllegalStateForDestination(const tSSGUID& object, const tStorageSessionReaderWithLock& destination,
                                            tStatus2& reason, tStatus2& status) const;
    uint32_t isInInvalidState(const tSSGUID& object, tStatus2& reason, tStatus2& status) const;

    // How an object would fit into the session of another reader.

    void getMatchingObjectsInDestination(const tSSGUID& object, tDefaultMatchSelectionContext context,
                                         const tStorageSessionReaderWithLock& destination, tVector<tSSGUID>& matches,
                                         tSSGUID& defaultMatch, tStatus2& status) const;
    uint32_t isSimulatableInDestination(const tSSGUID& object, const tStorageSessionReaderWithLock& destination,
                                        tStatus2& status) const;
    uint32_t isNameInUseInDestination(const tSSGUID& object, const tStorageSessionReaderWithLock& destination,
                                      tSSGUID& conflictingObject, tStatus2& status) const;

    void getPropertyBag(const tSSGUID& object, tPropertyBag& properties, tStatus2& status) const;

protected:
    struct tView;
    tView* _view = nullptr;
};

/// Sees its own edits. `save` publishes them, and those that are not saved are lost. A session has one writer at a
/// time.
class tStorageSessionWriterWithLock : public tStorageSessionReaderWithLock {
public:
    tStorageSessionWriterWithLock(iStorageSession* session, tStatus2& status);

    void addObject(tStorageClass storageClass, const tPropertyBag& properties, tStatus2& status);
    void deleteObject(const tSSGUID& object, uint32_t withChildren, tStatus2& status);
    void setName(const tSSGUID& object, const tWideString& name, uint32_t option, tStatus2& status);
    void setSimulation(const tSSGUID& object, uint32_t simulated, tStatus2& status);
    void autoSelectSimulationFlags(tStatus2& status);
    void save(tStatus2& status);

    void setAttributeI32(const tSSGUID& object, tAttributeID id, int32_t value, tStatus2& status);
    void setAttributeU32(const tSSGUID& object, tAttributeID id, uint32_t value, tStatus2& status);
    void setAttributeF64(const tSSGUID& object, tAttributeID id, double value, tStatus2& status);
    void setAttributeI64(const tSSGUID& object, tAttributeID id, int64_t value, tStatus2& status);
    void setAttributeU64(const tSSGUID& object, tAttributeID id, uint64_t value, tStatus2& status);
    void setAttributeString(const tSSGUID& object, tAttributeID id, const tWideString& value, tStatus2& status);
    void setAttributeI32Vtr(const tSSGUID& object, tAttributeID id, const tVector<int32_t>& values, tStatus2& status);
    void setAttributeU32Vtr(const tSSGUID& object, tAttributeID id, const tVector<uint32_t>& values, tStatus2& status);
    void setAttributeF64Vtr(const tSSGUID& object, tAttributeID id, const tVector<double>& values, tStatus2& status);
    void setAttributeI64Vtr(const tSSGUID& object, tAttributeID id, const tVector<int64_t>& values, tStatus2& status);
    void setAttributeU64Vtr(const tSSGUID& object, tAttributeID id, const tVector<uint64_t>& values, tStatus2& status);
    void setAttributeStringVtr(const tSSGUID& object, tAttributeID id, const tVector<tWideString>& values,
                               tStatus2& status);
    void setAttributeTime(const tSSGUID& object, tAttributeID id, const tSSTimeAbsolute& value, tStatus2& status);
    void setAttributeGUID(const tSSGUID& object, tAttributeID id, const tSSGUID& value, tStatus2& status);
};

/// The lock of a token manager. The thread that holds it may take it again, as often as it releases it.
class iTokenManagerLock {
public:
    static constexpr uint32_t kForever = 0xFFFFFFFF;

    /// Leaves the lock alone when `*status` holds an error, and puts its own failure there.
    virtual void acquire(uint32_t timeout, int32_t* status) = 0;
    virtual void release() = 0;

protected:
    ~iTokenManagerLock() = default;
};

/// Where the tokens of sessions or of their writers are kept. Whoever issues the tokens keeps them under the lock.
struct tStorageTokenManager {
    /// What the making of the manager left: 0, or the code of its failure.
    int32_t constructionStatus;
    iTokenManagerLock* lock;
};

namespace nStorageTokenManagers {
// Both live as long as the process.
tStorageTokenManager& getSessionTokenManager();
tStorageTokenManager& getSessionWriterTokenManager();
} // namespace nStorageTokenManagers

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

/// Holds the session's write operation until it is ended. NULL when the status holds an error.
nVDMS100::tStorageSessionWriterWithLock* beginWriteOperation(nVDMS100::iStorageSession* session, tStatus2& status);
void endWriteOperation(nVDMS100::tStorageSessionWriterWithLock* writer, tStatus2& status);
/// Holds a read operation until it is ended. NULL when the status holds an error.
nVDMS100::tStorageSessionReaderWithLock* beginReadOperation(nVDMS100::iStorageSession* session, tStatus2& status);
void endReadOperation(nVDMS100::tStorageSessionReaderWithLock* reader, tStatus2& status);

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
