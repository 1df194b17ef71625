#include "nextGen/tDeploymentRuntime.h"

#include "frame/host/manager.h"

namespace nVDWBAI100 {
namespace {

tString copyOf(std::string_view text, tStatus2& status)
{
    tString copy(text);
    checkAllocation(copy, status);
    return copy;
}

} // namespace

tDeploymentRuntime::tDeploymentRuntime(const tWideString& location, tStatus2& status)
    : _location(location, status), _session(openStorageSession(_location, status))
{}

template <class Record>
Record* tDeploymentRuntime::add(tNameTable<Record>& table, const tWideString& name, Record values, tStatus2& status)
{
    Record* record = table.insert(name, status);
    if (record) {
        values.references = record->references + 1;
        *record = std::move(values);
        ++_changes;
    }
    return record;
}

void tDeploymentRuntime::addCompiledName(const tWideString& name, std::string_view compiledName, tStatus2& status)
{
    add(_compiledNames, name, {copyOf(compiledName, status)}, status);
}

void tDeploymentRuntime::addRegisteredResource(const tWideString& name, std::string_view metadata,
                                               std::string_view displayText, tStatus2& status)
{
    add(_registeredResources, name, {copyOf(metadata, status), copyOf(displayText, status)}, status);
}

bool tDeploymentRuntime::addDeployedTask(const tWideString& name, std::string_view definition, tFileFormat format,
                                         std::string_view secondText, tStatus2& status)
{
    tDeployedTaskRecord* record =
        add(_deployedTasks, name, {copyOf(definition, status), format, copyOf(secondText, status)}, status);
    if (!record) {
        return false;
    }
    if (record->references > 1) {
        deleteTaskFromStore(_session.get(), name);
    }
    record->importStatus = importTaskDefinition(_session.get(), name, definition, format);
    return record->importStatus != 0;
}

template <class Record>
bool tDeploymentRuntime::release(tNameTable<Record>& table, const tWideString& name)
{
    Record* record = table.find(name);
    if (!record || --record->references > 0) {
        return record != nullptr;
    }
    if constexpr (std::is_same_v<Record, tDeployedTaskRecord>) {
        if (record->importStatus == 0) {
            deleteTaskFromStore(_session.get(), name);
        }
    }
    table.erase(name);
    return false;
}

bool tDeploymentRuntime::releaseTableReference(tTable table, const tWideString& name)
{
    ++_changes;
    switch (table) {
    case kCompiledNames:
        return release(_compiledNames, name);
    case kRegisteredResources:
        return release(_registeredResources, name);
    default:
        return release(_deployedTasks, name);
    }
}

void tDeploymentRuntime::lookupCompiledName(const tWideString& name, char** compiledName, uint32_t* found,
                                            tStatus2& status)
{
    if (!found) {
        return;
    }
    *found = 0;
    const tCompiledNameRecord* record = _compiledNames.find(name);
    if (!record || !compiledName || status.isFatal()) {
        return;
    }
    auto* block = static_cast<char*>(DSNewPClr(record->compiledName.size() + 1));
    if (require(block != nullptr, kErrorMemoryFull, status)) {
        std::ranges::copy(record->compiledName.view(), block);
        *compiledName = block;
        *found = 1;
    }
}

void tDeploymentRuntime::searchTaskResources(tList<tTaskResource>& results, tStatus2& status)
{
    if (status.isFatal()) {
        return;
    }
    _registeredResources.forEach([&](std::u16string_view name, const tRegisteredResourceRecord& resource) {
        const tDeployedTaskRecord* task = _deployedTasks.find(name);
        results.push_back({resource.metadata, resource.displayText, task ? task->importStatus : 0});
    });
    checkAllocation(results, status);
}

} // namespace nVDWBAI100
