#include "nextGen/tKorvoStorage.h"

#include "frame/text/nString.h"

namespace nVDWBAI100 {

using namespace nVDMS100;

namespace {

/// The children together, and then the descendants of each.
void appendDescendants(const tStorageSessionReaderWithLock& reader, tSSGUID object, tVector<tSSGUID>& objects,
                       tStatus2& status)
{
    const size_t firstChild = objects.size();
    reader.getChildren(object, objects, status);
    for (size_t i = firstChild, end = objects.size(); i < end && status.isNotFatal(); ++i) {
        appendDescendants(reader, objects[i], objects, status);
    }
}

void copyTask(const tWideString& name, const tStorageSessionReaderWithLock& reader,
              tStorageSessionWriterWithLock& writer, tStatus2& status)
{
    tSSGUID task{};
    reader.getObjectGUIDFromName(tStorageClass::kTask, name, task, status);
    tVector<tSSGUID> objects;
    require(objects.push_back(task), kErrorMemoryFull, status);
    appendDescendants(reader, task, objects, status);

    for (const tSSGUID& object : objects) {
        const tStorageClass storageClass = reader.getStorageClassForObject(object, status);
        tPropertyBag properties;
        if (!checkAllocation(properties, status)) {
            return;
        }
        reader.getPropertyBag(object, properties, status);
        writer.addObject(storageClass, properties, status);
    }
}

} // namespace

void releaseBrokeredSession(iStorageSession* session)
{
    tStatus2 dropped;
    tStorageSessionBuilderAndBroker::releaseSession(session, dropped);
}

tStorageSession openStorageSession(const tURL& location, tStatus2& status)
{
    return tStorageSession(tStorageSessionBuilderAndBroker::getSession(location, status));
}

int32_t importTaskDefinition(iStorageSession* store, const tWideString& name, std::string_view definition,
                             tFileFormat format)
{
    tStatus2 status;
    tStorageSessionWriterWithLock writer(store, status);

    tWideString text;
    utf8ToWide(definition, text, tStatusScope(status));
    const tStorageSession source = openStorageSession(tStringStorageURL(text, format, status), status);
    const tStorageSessionReaderWithLock reader(source.get(), status);

    copyTask(name, reader, writer, status);
    writer.save(status);
    return status.getCode();
}

int32_t deleteTaskFromStore(iStorageSession* store, const tWideString& name)
{
    constexpr uint32_t kWithChildren = 1;

    tStatus2 status;
    tStorageSessionWriterWithLock writer(store, status);
    tSSGUID task{};
    writer.getObjectGUIDFromName(tStorageClass::kTask, name, task, status);
    writer.deleteObject(task, kWithChildren, status);
    writer.save(status);
    return status.getCode();
}

} // namespace nVDWBAI100
