// The roads of the storage exports. None is traced; each keeps one order:
//
//   reader or writer for the token, convert, call, write back, give back, error text.
//
// A third road needs no token: it hands the framework a store's location, and takes no lock.
//
// An export names its framework function and wraps its arguments (`arguments.h`) in the function's order; what the
// function returns goes where the wrapper given first says.
#pragma once

#include "frame/tEntryCall.h"
#include "storage/arguments.h"
#include "storage/findSessionWriter.h"

#include <functional>
#include <tuple>

namespace nVDWBAI100 {

/// For a function that returns nothing.
struct NoAnswer {};

namespace nStorageRoad {

template <class Argument>
void access(Argument& argument, tStatus2& status)
{
    if constexpr (requires { argument.access(status); }) {
        argument.access(status);
    }
}

template <class Argument>
decltype(auto) toFramework(Argument& argument, tStatus2& status)
{
    if constexpr (requires { argument.toFramework(status); }) {
        return argument.toFramework(status);
    } else {
        return static_cast<const Argument&>(argument);
    }
}

template <class Argument>
bool obtained(const Argument& argument)
{
    if constexpr (requires { argument.obtained(); }) {
        return argument.obtained();
    }
    return true;
}

template <class Argument>
void endAccess(Argument& argument)
{
    if constexpr (requires { argument.endAccess(); }) {
        argument.endAccess();
    }
}

template <class Argument>
void afterAccess(Argument& argument)
{
    if constexpr (requires { argument.afterAccess(); }) {
        argument.afterAccess();
    }
}

/// Converts from left to right and calls `function` with `target` first and the status last. It is called even when a
/// conversion has failed, and relied on to do nothing then; not at all when an output that it needs is missing or a
/// second reader could not be had.
template <class Result, class Function, class Target, class... Arguments>
void call(tStatus2& status, const Result& result, Function function, Target& target, Arguments&... arguments)
{
    if (nRoad::isRefused(result, status) || (nRoad::isRefused(arguments, status) || ...)) {
        return;
    }
    (access(arguments, status), ...);
    // Only braces fix the order in which the conversions run.
    std::tuple<decltype(toFramework(arguments, status))...> values{toFramework(arguments, status)...};
    if (!(obtained(arguments) && ...)) {
        return;
    }
    std::apply(
        [&](auto&&... value) {
            if constexpr (std::is_same_v<Result, NoAnswer>) {
                std::invoke(function, target, value..., status);
            } else {
                result.receive(std::invoke(function, target, value..., status), status);
            }
        },
        values);
    (nRoad::writeBack(arguments, status), ...);
}

} // namespace nStorageRoad

/// Through the reader of a session's or a writer's token.
template <class Result, class Function, class... Arguments>
int32_t readStorage(uint32_t token, HostStringHandle errorText, const Result& result, Function function,
                    Arguments&&... arguments)
{
    tEntryCall call(kUntraced, errorText);
    {
        const tStorageSessionReaderAccessor reader(token, call.status());
        if (reader.get()) {
            nStorageRoad::call(call.status(), result, function, *reader.get(), arguments...);
        }
        (nStorageRoad::endAccess(arguments), ...);
    }
    (nStorageRoad::afterAccess(arguments), ...);
    return call.finish();
}

/// Through the writer of a writer's token; a session's token is not one.
template <class Result, class Function, class... Arguments>
int32_t writeStorage(uint32_t token, HostStringHandle errorText, const Result& result, Function function,
                     Arguments&&... arguments)
{
    tEntryCall call(kUntraced, errorText);
    if (const tFoundSessionWriter writer = findSessionWriter(token, call.status()); writer.get()) {
        nStorageRoad::call(call.status(), result, function, *writer.get(), arguments...);
    }
    return call.finish();
}

/// Through the location of a store, the empty text for the default store, with no reader or writer: the framework is
/// called with the store's URL first, and may take as long as it likes. The location is converted first, then the
/// arguments from left to right.
template <class Result, class Function, class... Arguments>
int32_t readLocation(HostStringInput location, HostStringHandle errorText, const Result& result, Function function,
                     Arguments&&... arguments)
{
    tEntryCall call(kUntraced, errorText);
    const nVDMS100::tURL url(NameText{location}.toFramework(call.status()), call.status());
    nStorageRoad::call(call.status(), result, function, url, arguments...);
    return call.finish();
}

} // namespace nVDWBAI100
