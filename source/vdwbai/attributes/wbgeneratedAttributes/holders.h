// The classes whose attributes the framework exchanges through a value holder. The framework looks the attribute up,
// checks the holder's type and keeps the attribute's state, so these classes never touch an attribute object: they
// make a holder of the value type for one framework call and destroy it right after.
#pragma once

#include "frame/status/status.h"

#include <korvo/values.h>

#include <utility>

namespace nVDWBAI100 {

/// `read(holder)` fills a holder of the value's type, unless the status holds an error. The value takes what it holds
/// only when the status holds no error afterwards; a container that the framework could not fill whole is -50352, and
/// nothing is taken.
template <class T, class Read>
void readThroughHolder(T* value, tStatus2& status, Read read, tWhere where = tWhere::current())
{
    nVDAVL100::tValue<T> holder(status);
    if (status.isNotFatal()) {
        read(holder);
    }
    if (status.isNotFatal()) {
        if constexpr (FallibleContainer<T>) {
            if (!checkAllocation(holder.get(), status, where)) {
                return;
            }
        }
        *value = std::move(holder.get());
    }
}

/// `write(holder)` is given a holder of a copy of the value, unless the status holds an error, also one of the copy.
template <class T, class Write>
void writeThroughHolder(const T& value, tStatus2& status, Write write)
{
    const nVDAVL100::tValue<T> holder(value, status);
    if (status.isNotFatal()) {
        write(holder);
    }
}

} // namespace nVDWBAI100
