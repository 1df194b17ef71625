// The roads of the capabilities-database exports. None is traced, none takes a token or a lock:
//
//   convert (the location to a URL, the class ID, the rest), call, write back, error text.
//
// The framework's operations are static and take the URL first. An export wraps its arguments (`arguments.h`) in the
// operation's order, as on the storage roads; one that asks no class goes through `readLocation` of `road.h`.
#pragma once

#include "storage/road.h"

#include <korvo/capabilitiesDatabase.h>

namespace nVDWBAI100 {

/// The store that holds the database, as the caller's text and as the framework's URL of it.
class tCapabilitiesLocation {
public:
    tCapabilitiesLocation(HostStringInput location, tStatus2& status)
        : _text(NameText{location}.toFramework(status)), _url(_text, status)
    {}

    const tWideString& text() const { return _text; }
    const nVDMS100::tURL& url() const { return _url; }

private:
    tWideString _text;
    nVDMS100::tURL _url;
};

/// For a question about one class: its ID is parsed before the location is converted, and goes to the operation
/// right after the URL.
template <class Result, class Function, class... Arguments>
int32_t readClassCapabilities(HostStringInput location, GuidText classID, HostStringHandle errorText,
                              const Result& result, Function function, Arguments&&... arguments)
{
    tEntryCall call(kUntraced, errorText);
    const tSSGUID guid = classID.toFramework(call.status());
    const tCapabilitiesLocation store(location, call.status());
    nStorageRoad::call(call.status(), result, function, store.url(), guid, arguments...);
    return call.finish();
}

} // namespace nVDWBAI100
