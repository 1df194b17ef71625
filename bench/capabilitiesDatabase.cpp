// The direct side of each case builds the URL and parses the class ID, as the export does around its one call.
#include "bench.h"

#include <korvo/capabilitiesDatabase.h>
#include <wirebench/manager.h>

using namespace nVDWBAI100;
using namespace nWirebench;

namespace nBench {
namespace {

namespace db = nStandIn::korvo::nCapabilitiesDatabase;

int32_t readDirectly(const tWideString& location, int32_t* value)
{
    tStatus2 status;
    tSSGUID classID{};
    int32_t code = 0;
    classID._fromString(db::kK9100, &code);
    const nVDMS100::tURL url(location, status);
    nVDMS100::tCapabilitiesAccessor::getClassI32Attribute(url, classID, tAttributeID{db::kI32Attribute}, *value,
                                                          status);
    return code < 0 ? code : status.getCode();
}

} // namespace

void measureCapabilitiesDatabase(tResults& results)
{
    HostStringHandle location = newText("h:INMEMORY=0");
    HostStringHandle classID = newText(db::kK9100);
    const tWideString wideLocation(u"h:INMEMORY=0");
    int32_t value = 0;
    const auto exported = [&] {
        return KrvSDC_getClassAttributeI32(location, classID, db::kI32Attribute, &value, nullptr);
    };
    compare(results, "KrvSDC_getClassAttributeI32", 1.5, 50000, exported,
            [&] { return readDirectly(wideLocation, &value); });
    DSDisposeHandle(classID);
    DSDisposeHandle(location);
}

} // namespace nBench
