#include "standins/korvo/storage/session.h"

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace nStandIn::korvo {

const tStoredObject* findByID(const tObjects& objects, const tSSGUID& id, tStatus2& status)
{
    const auto found = std::ranges::find(objects, id, &tStoredObject::id);
    return expect(found != objects.end(), kErrorUnknownObject, status) ? &*found : nullptr;
}

tStoredObject* findByID(tObjects& objects, const tSSGUID& id, tStatus2& status)
{
    return const_cast<tStoredObject*>(findByID(std::as_const(objects), id, status));
}

/// A reader or writer of the session, or NULL when the status holds an error. Journaled as the caller.
template <class Operation>
Operation* beginOperation(tCall call, nVDMS100::iStorageSession* session)
{
    tStatus2& status = call.status;
    if (!enter(call) || !expect(session != nullptr, kErrorUnknownObject, status)) {
        return nullptr;
    }
    auto* operation = new Operation(session, status);
    if (status.isFatal()) {
        delete operation;
        return nullptr;
    }
    return operation;
}

template <class Operation>
void endOperation(tCall call, Operation* operation)
{
    if (enter(call) && expect(operation != nullptr, kErrorUnknownObject, call.status)) {
        delete operation;
    }
}

void appendIDs(const tObjects& objects, tVector<tSSGUID>& ids, tStatus2& status)
{
    for (const tStoredObject& object : objects) {
        expectMemory(status.isFatal() || ids.push_back(object.id), status);
    }
}

} // namespace nStandIn::korvo

namespace nVDMS100 {

tURL::tURL(const tWideString& location, tStatus2& status)
{
    deliver(location, _text, status);
}

tInMemoryStorageURL::tInMemoryStorageURL(const tSSGUID& id, std::u16string_view host, tStatus2& status)
{
    deliver(std::u16string(host).append(kInMemoryMark) + toUtf16(describe(id.data1)), _text, status);
}

/// One text form serves every file format.
tStringStorageURL::tStringStorageURL(const tWideString& text, tFileFormat format, tStatus2& status)
{
    if (enter(status, format)) {
        deliver(std::u16string(kStringStoreMark).append(text.view()), _text, status);
    }
}

iStorageSession* tStorageSessionBuilderAndBroker::getSession(const tURL& location, tStatus2& status)
{
    return nVDDPAI100::getSession(location.getAsString().c_str(), status);
}

void tStorageSessionBuilderAndBroker::releaseSession(iStorageSession* session, tStatus2& status)
{
    nVDDPAI100::releaseSession(session, status);
}

tPropertyBag::tPropertyBag() : contents(new tContents) {}

tPropertyBag::~tPropertyBag()
{
    delete contents;
}

tStorageSessionReaderWithLock::tStorageSessionReaderWithLock(iStorageSession* session, tStatus2& status)
{
    if (expect(session != nullptr, kErrorUnknownObject, status)) {
        _view = new tView(session->store);
        expect(_view != nullptr, kErrorMemoryFull, status);
    }
}

tStorageSessionReaderWithLock::~tStorageSessionReaderWithLock()
{
    if (_view && _view->isWriter) {
        _view->store->hasWriter = false;
    }
    delete _view;
}

void tStorageSessionReaderWithLock::appendObjectsForStorageClassSortedByName(tStorageClass storageClass,
                                                                             tVector<tSSGUID>& objects,
                                                                             tStatus2& status) const
{
    if (enter(status, storageClass)) {
        tObjects found;
        std::ranges::copy_if(_view->objects, std::back_inserter(found),
                             [&](const tStoredObject& stored) { return stored.storageClass == storageClass; });
        std::ranges::stable_sort(found, [](const tStoredObject& a, const tStoredObject& b) {
            return lowerCase(a.name) < lowerCase(b.name);
        });
        appendIDs(found, objects, status);
    }
}

void tStorageSessionReaderWithLock::getName(const tSSGUID& object, tWideString& name, tStatus2& status) const
{
    if (const tStoredObject* found = enter(status, object) ? findByID(_view->objects, object, status) : nullptr) {
        deliver(found->name, name, status);
    }
}

void tStorageSessionReaderWithLock::getObjectGUIDFromName(tStorageClass storageClass, const tWideString& name,
                                                          tSSGUID& object, tStatus2& status) const
{
    if (!enter(status, storageClass, name)) {
        return;
    }
    if (const tStoredObject* found = findByName(_view->objects, storageClass, name)) {
        object = found->id;
    } else {
        reportName(status, kErrorUnknownObject, name);
    }
}

void tStorageSessionReaderWithLock::getChildren(const tSSGUID& object, tVector<tSSGUID>& children,
                                                tStatus2& status) const
{
    if (enter(status, object) && findByID(_view->objects, object, status)) {
        appendIDs(childrenOf(_view->objects, object), children, status);
    }
}

tStorageClass tStorageSessionReaderWithLock::getStorageClassForObject(const tSSGUID& object, tStatus2& status) const
{
    const tStoredObject* found = enter(status, object) ? findByID(_view->objects, object, status) : nullptr;
    return found ? found->storageClass : tStorageClass{};
}

void tStorageSessionReaderWithLock::getPropertyBag(const tSSGUID& object, tPropertyBag& properties,
                                                   tStatus2& status) const
{
    if (const tStoredObject* found = enter(status) ? findByID(_view->objects, object, status) : nullptr) {
        properties.contents->object = *found;
    }
}

tStorageSessionWriterWithLock::tStorageSessionWriterWithLock(iStorageSession* session, tStatus2& status)
    : tStorageSessionReaderWithLock(session, status)
{
    if (_view && expect(!_view->store->hasWriter.exchange(true), kErrorStoreBusy, status)) {
        _view->isWriter = true;
        _view->objects = _view->store->snapshot(); // the last writer may have saved since
    }
}

void tStorageSessionWriterWithLock::addObject(tStorageClass storageClass, const tPropertyBag& properties,
                                              tStatus2& status)
{
    if (status.isNotFatal() && enter(status, storageClass, properties.contents->object.name)) {
        _view->objects.emplace_back(properties.contents->object).storageClass = storageClass;
    }
}

void tStorageSessionWriterWithLock::deleteObject(const tSSGUID& object, uint32_t withChildren, tStatus2& status)
{
    if (!enter(status, object, withChildren) || !findByID(_view->objects, object, status)) {
        return;
    }
    std::vector<tSSGUID> deleted{object};
    for (size_t next = 0; next < deleted.size(); ++next) {
        for (const tStoredObject& child : childrenOf(_view->objects, deleted[next])) {
            deleted.push_back(child.id);
        }
    }
    // Children are never left without their parent.
    if (expect(withChildren != 0 || deleted.size() == 1, kErrorInvalidValue, status)) {
        std::erase_if(_view->objects, [&](const tStoredObject& stored) {
            return std::ranges::find(deleted, stored.id) != deleted.end();
        });
    }
}

void tStorageSessionWriterWithLock::save(tStatus2& status)
{
    if (enter(status)) {
        _view->store->publish(_view->objects);
    }
}

void tStorageSessionSpecReaderWithLock::appendAllChannelSpecifications(tVector<tChannelSpecification>& channels,
                                                                       tStatus2& status) const
{
    if (!enter(status)) {
        return;
    }
    for (const tStoredObject& channel : topObjects(_view->objects, kChannelClass)) {
        const std::u16string physical = channel.physicalChannel();
        tWideString name;
        tWideString device;
        deliver(channel.name, name, status);
        deliver(physical.substr(0, physical.find(u'/')), device, status);
        expectMemory(status.isFatal() || channels.push_back({std::move(name), std::move(device)}), status);
    }
}

} // namespace nVDMS100

namespace nVDDPAI100 {

using nVDMS100::iStorageSession;

iStorageSession* getSession(const char16_t* location, tStatus2& status)
{
    if (!enter(status, location)) {
        return nullptr;
    }
    std::shared_ptr store = openStore(location, status);
    iStorageSession* session = status.isFatal() ? nullptr : new iStorageSession(std::move(store));
    expect(session != nullptr, kErrorMemoryFull, status);
    return session;
}

void releaseSession(iStorageSession* session, tStatus2& status)
{
    if (status.isNotFatal()) {
        delete session;
        enter(status);
    }
}

nVDMS100::tStorageSessionWriterWithLock* beginWriteOperation(iStorageSession* session, tStatus2& status)
{
    return beginOperation<nVDMS100::tStorageSessionWriterWithLock>(status, session);
}

void endWriteOperation(nVDMS100::tStorageSessionWriterWithLock* writer, tStatus2& status)
{
    endOperation(status, writer);
}

nVDMS100::tStorageSessionReaderWithLock* beginReadOperation(iStorageSession* session, tStatus2& status)
{
    return beginOperation<nVDMS100::tStorageSessionReaderWithLock>(status, session);
}

void endReadOperation(nVDMS100::tStorageSessionReaderWithLock* reader, tStatus2& status)
{
    endOperation(status, reader);
}

const nVDMHWCF100::iHardwareConfiguration* getMHWConfigPtrForSession(iStorageSession* session, tStatus2& status)
{
    return enter(status) ? session : nullptr;
}

} // namespace nVDDPAI100
