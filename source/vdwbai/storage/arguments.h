// The arguments of the storage exports, each wrapped once. A wrapper may take these steps, which the roads of
// `road.h` call in this order:
//
//   access(tStatus2&)        takes what the call needs before any argument is converted (a destination's reader);
//   toFramework(tStatus2&)   what the framework is given: a value, or a variable of the wrapper's own;
//   obtained()               whether the call can be made at all (a destination's reader);
//   writeBack(tStatus2&)     hands the caller what the framework left, once the call was made;
//   endAccess()              gives back what it took, before the call's own reader or writer is given back;
//   afterAccess()            writes what must wait until no manager's lock is held.
//
// A number, storage class or attribute ID passes as it is, unwrapped. Nothing here is traced.
#pragma once

#include "frame/host/nWBConvert/arrays.h"
#include "frame/host/nWBConvert/strings.h"
#include "frame/outputs.h"
#include "storage/tStorageSessionReaderAccessor.h"

#include <bit>
#include <optional>

namespace nVDWBAI100 {

/// Writes the GUID's text into the handle itself; a NULL handle gets one that lives as long as the call.
void guidToHostString(const tSSGUID& guid, HostStringHandle handle, tStatus2& status);

// Inputs.

/// An object, as the text of its GUID.
struct GuidText {
    HostStringInput text;

    tSSGUID toFramework(tStatus2& status) const;
};

/// A name or another text, as it stands.
struct NameText {
    HostStringInput text;

    tWideString toFramework(tStatus2& status) const;
};

/// A GUID that is a value, as its text. It is parsed only while the conversions before it have gone well.
struct GuidValue {
    HostStringInput text;

    tSSGUID toFramework(tStatus2& status) const;
};

/// The numbers in the array that the caller's variable holds; a NULL variable or handle holds none.
template <class T>
struct NumbersIn {
    const HostArrayInput<T>* variable;

    tVector<T> toFramework(tStatus2& status) const
    {
        tVector<T> values{};
        convertHostArrayToVectorWithStatus<T>(handleIn(variable), values, status);
        return values;
    }
};

/// The texts in the array that the caller's variable holds; a NULL variable or handle holds none.
struct TextsIn {
    const HostStringArrayInput* variable;

    tVector<tWideString> toFramework(tStatus2& status) const;
};

/// A moment in the caller's variable, which must be there.
struct TimeIn {
    const HostTimeStamp* pointer;
    tWhere where = tWhere::current();

    bool isMissing() const { return pointer == nullptr; }
    tSSTimeAbsolute toFramework(tStatus2& /*status*/) const
    {
        return pointer ? std::bit_cast<tSSTimeAbsolute>(*pointer) : tSSTimeAbsolute{};
    }
};

/// The reader of a second token, for a call that relates two sessions. It is had before the other arguments are
/// converted, so that a flaw in them still leaves the call's scalar answer to the caller.
class Destination {
public:
    explicit Destination(uint32_t token) : _token(token) {}

    /// Becomes the reader only where the call is made, which is only when there is one.
    struct tReader {
        const tStorageSessionReaderWithLock* reader;

        operator const tStorageSessionReaderWithLock&() const { return *reader; }
    };

    void access(tStatus2& status) { _accessor.emplace(_token, status); }
    tReader toFramework(tStatus2& /*status*/) const { return {_accessor ? _accessor->get() : nullptr}; }
    bool obtained() const { return _accessor && _accessor->get(); }
    void endAccess() { _accessor.reset(); }

private:
    uint32_t _token;
    std::optional<tStorageSessionReaderAccessor> _accessor;
};

// Outputs that the framework fills. A number that it writes through a reference is given the caller's variable
// itself, so a framework that fails without writing leaves the caller's value as it was; a moment, which it fills in
// a variable of its own, reaches the caller whenever the call was made, whatever its status; a text, list or array
// only while the status holds no error. Those that the frame's outputs (`frame/outputs.h`) serve are theirs: a number
// is `Out`, a moment `TimeOut`, a text `TextHandleOut`, texts `TextArrayOut` and numbers `ArrayVariableOut`, all
// without a name, since nothing here is traced. An output that the call needs and cannot have refuses it with -200604
// before anything is converted.

/// A GUID written as its text into the caller's handle itself; with `unlessZero`, only when that is not 0 by then.
struct GuidOut {
    HostStringHandle handle;
    const uint32_t* unlessZero = nullptr;
    tSSGUID value{};

    tSSGUID& toFramework(tStatus2& /*status*/) { return value; }
    void writeBack(tStatus2& status) const;
};

/// GUIDs, as a new array of their texts in the caller's variable.
struct GuidsOut {
    HostStringArrayHandle* variable;
    tWhere where = tWhere::current();
    tVector<tSSGUID> values{};

    tVector<tSSGUID>& toFramework(tStatus2& /*status*/) { return values; }
    void writeBack(tStatus2& status) const;
};

/// What the framework finds wrong with an object. Its text goes to the caller's handle when it is an error; it never
/// becomes the call's status.
struct Reason {
    HostStringHandle handle;
    tStatus2 reason{};

    tStatus2& toFramework(tStatus2& /*status*/) { return reason; }
    void afterAccess();
};

// Where what the framework returns goes. It is given first, before the function.

/// A number, into the caller's variable, which must be there.
template <class T>
struct Answer {
    T* pointer;
    tWhere where = tWhere::current();

    bool isMissing() const { return pointer == nullptr; }
    void receive(T value, tStatus2& /*status*/) const
    {
        if (pointer) {
            *pointer = value;
        }
    }
    /// A storage class or another enumeration, as its number.
    template <class Enumeration>
        requires std::is_enum_v<Enumeration>
    void receive(Enumeration value, tStatus2& status) const
    {
        receive(static_cast<T>(value), status);
    }
};
template <class T>
Answer(T*) -> Answer<T>;

/// A new object's GUID, as its text into the caller's handle itself, once the call has ended well.
struct NewGuid {
    HostStringHandle handle;

    void receive(const tSSGUID& guid, tStatus2& status) const
    {
        if (status.isNotFatal()) {
            guidToHostString(guid, handle, status);
        }
    }
};

} // namespace nVDWBAI100
