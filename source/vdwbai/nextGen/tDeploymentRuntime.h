#pragma once

#include "nextGen/tKorvoStorage.h"
#include "nextGen/tNameTable.h"

namespace nVDWBAI100 {

struct tCompiledNameRecord {
    tString compiledName;
    uint32_t references = 0;
};

struct tRegisteredResourceRecord {
    tString metadata;
    tString displayText;
    uint32_t references = 0;
};

struct tDeployedTaskRecord {
    tString definition;
    tFileFormat format{};
    tString secondText;
    int32_t importStatus = 0;
    uint32_t references = 0;
};

/// Its texts are the runtime's own, and last until the runtime changes.
struct tTaskResource {
    std::string_view metadata;
    std::string_view displayText;
    int32_t importStatus;
};

/// What the next-generation edition has deployed into one application: an in-memory store for the tasks, and three
/// tables by task name. It is used only through a tDeploymentAccess.
class tDeploymentRuntime : public tPlatformAllocated {
public:
    enum tTable { kCompiledNames, kRegisteredResources, kDeployedTasks };

    tDeploymentRuntime(const tWideString& location, tStatus2& status);

    // Adding a name again takes one more reference and replaces its values. A failure changes nothing.
    void addCompiledName(const tWideString& name, std::string_view compiledName, tStatus2& status);
    void addRegisteredResource(const tWideString& name, std::string_view metadata, std::string_view displayText,
                               tStatus2& status);
    /// Imports the task too. What that reports is kept with the record; the answer is whether it reported anything.
    bool addDeployedTask(const tWideString& name, std::string_view definition, tFileFormat format,
                         std::string_view secondText, tStatus2& status);

    /// The last reference takes the record with it, and a deployed task out of the store. Answers whether the table
    /// still holds the name.
    bool releaseTableReference(tTable table, const tWideString& name);

    bool hasCompiledNames() const { return !_compiledNames.empty(); }
    const tDeployedTaskRecord* findDeployedTask(const tWideString& name) { return _deployedTasks.find(name); }

    /// `*compiledName` receives a zero-terminated block, which the caller disposes with DSDisposePtr. None is made
    /// unless both pointers are given.
    void lookupCompiledName(const tWideString& name, char** compiledName, uint32_t* found, tStatus2& status);
    void searchTaskResources(tList<tTaskResource>& results, tStatus2& status);

    /// Whether anything was added or released since this was last asked.
    bool takeChange() { return std::exchange(_lastSeenChanges, _changes) != _changes; }

private:
    template <class Record>
    Record* add(tNameTable<Record>& table, const tWideString& name, Record values, tStatus2& status);
    template <class Record>
    bool release(tNameTable<Record>& table, const tWideString& name);

    nVDMS100::tURL _location;
    tStorageSession _session;
    uint64_t _changes = 0;
    uint64_t _lastSeenChanges = 0;
    tNameTable<tCompiledNameRecord> _compiledNames;
    tNameTable<tRegisteredResourceRecord> _registeredResources;
    tNameTable<tDeployedTaskRecord> _deployedTasks;
};

} // namespace nVDWBAI100
