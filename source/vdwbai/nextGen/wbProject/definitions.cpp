#include "nextGen/wbProject/definitions.h"

#include "nextGen/requiredText.h"

namespace nVDWBAI100 {

using namespace nVDMS100;

void getTaskNameFromDefinition(tFileFormat format, std::string_view definition, tWideString& name, tStatus2& status)
{
    name.clear();
    const tWideString text = wideTextOf(definition, status);
    const tStorageSession source = openStorageSession(tStringStorageURL(text, format, status), status);
    const tStorageSessionReaderWithLock reader(source.get(), status);

    tVector<tSSGUID> tasks;
    reader.appendObjectsForStorageClassSortedByName(tStorageClass::kTask, tasks, status);
    if (checkAllocation(tasks, status) && require(tasks.size() == 1, kErrorNotOneTask, status)) {
        reader.getName(tasks[0], name, status);
        checkAllocation(name, status);
    }
}

} // namespace nVDWBAI100
