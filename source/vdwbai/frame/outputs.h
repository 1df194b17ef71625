// The outputs of an export, each wrapped once with its name. Besides `trace`, which logs nothing unless the output is
// also traced among the inputs, and `toFramework`, which answers the variable that the framework fills, an output may
// have these steps, which the road of `callAndFinish` takes in this order:
//
//   isMissing()                  a pointer that the call needs is NULL: the call is refused with -200604 at `where`,
//                                the framework is not called, nothing is written and the output is not traced;
//   writeBack(tStatus2&)         hands the caller what the framework left. A container that the framework could not
//                                fill whole, which it marks without an error, is -50352 in the converters, and the
//                                caller's output is left as an error leaves it;
//   traceOutput(tCallTrace&)     logs it among the outputs.
#pragma once

#include "frame/arguments.h"
#include "frame/host/nWBConvert/strings.h"

#include <bit>

namespace nVDWBAI100 {

/// The caller's variable, for a framework function that takes it by reference or by pointer.
template <class T>
struct tPlace {
    T* pointer;

    operator T&() const { return *pointer; }
    operator T*() const { return pointer; }
};

/// A number that the framework writes straight into the caller's variable, which must be there. Without a name it is
/// not traced.
template <class T>
struct Out {
    const char* name;
    T* pointer;
    PeekTypeCode type = peekTypeCodeOf<T>();
    tWhere where = tWhere::current();

    void trace(tCallTrace& /*trace*/) const {}
    bool isMissing() const { return pointer == nullptr; }
    tPlace<T> toFramework(tStatus2& /*status*/) const { return {pointer}; }
    void traceOutput(tCallTrace& trace) const
    {
        if (name && pointer) {
            trace.logNumber(name, type, *pointer);
        }
    }
};
template <class T, class... Options>
Out(const char*, T*, Options...) -> Out<T>;

/// The same, traced as the name of the value in a table.
template <class T>
struct NamedOut {
    const char* name;
    std::span<const tValueName<T>> valueNames;
    T* pointer;
    tWhere where = tWhere::current();

    void trace(tCallTrace& /*trace*/) const {}
    bool isMissing() const { return pointer == nullptr; }
    tPlace<T> toFramework(tStatus2& /*status*/) const { return {pointer}; }
    void traceOutput(tCallTrace& trace) const
    {
        if (pointer) {
            trace.logText(name, nameOf(valueNames, *pointer));
        }
    }
};
template <class T, class Table, class... Options>
NamedOut(const char*, const Table&, T*, Options...) -> NamedOut<T>;

/// Whether a NULL pointer drops the output or refuses the call.
enum tNeed { kRequired, kOptional };

/// A 32-bit flag of the framework's, which starts as 0, reaches the caller as a one-byte boolean whatever the status:
/// true when it is not 0.
struct FlagOut {
    const char* name;
    HostBoolean* pointer;
    tNeed need = kRequired;
    PeekTypeCode type = PeekTypeCode::kBoolean;
    tWhere where = tWhere::current();
    uint32_t value = 0;

    void trace(tCallTrace& /*trace*/) const {}
    bool isMissing() const { return pointer == nullptr && need == kRequired; }
    uint32_t& toFramework(tStatus2& /*status*/) { return value; }
    void writeBack(tStatus2& /*status*/) const
    {
        if (pointer) {
            *pointer = value != 0;
        }
    }
    void traceOutput(tCallTrace& trace) const
    {
        if (pointer) {
            trace.logNumber(name, type, *pointer);
        }
    }
};

/// Numbers that the framework puts into a vector, for an array that arrived as the handle itself. They reach the
/// caller only while the status holds no error; a NULL handle is -52002 then. Traced from the array as it ends up.
template <class T>
struct ArrayOut {
    const char* name;
    HostArrayHandle<T> handle;
    tVector<T> values{};

    void trace(tCallTrace& /*trace*/) const {}
    tVector<T>& toFramework(tStatus2& /*status*/) { return values; }
    void writeBack(tStatus2& status) const { convertVectorToHostArrayWithStatus(values, handle, status); }
    void traceOutput(tCallTrace& trace) const { Array<T, 1>{name, handle}.trace(trace); }
};
template <class T>
ArrayOut(const char*, HostArrayHandle<T>) -> ArrayOut<T>;

/// The same for an array that arrived as the caller's variable, which must be there. The array is resized in place,
/// its elements of HostElement, to which the framework's are converted.
template <class T, class HostElement = T>
struct ArrayVariableOut {
    const char* name;
    HostArrayHandle<HostElement>* variable;
    tWhere where = tWhere::current();
    tVector<T> values{};
    tArrayTracing tracing = {};

    void trace(tCallTrace& /*trace*/) const {}
    bool isMissing() const { return variable == nullptr; }
    tVector<T>& toFramework(tStatus2& /*status*/) { return values; }
    void writeBack(tStatus2& status) const
    {
        if (status.isNotFatal()) {
            convertVectorToHostArray(values, variable, tStatusScope(status));
        }
    }
    void traceOutput(tCallTrace& trace) const
    {
        Array<HostElement, 1>{name, handleIn(variable), peekArrayTypeCodeOf<HostElement>(), tracing}.trace(trace);
    }
};
template <class T>
ArrayVariableOut(const char*, HostArrayHandle<T>*) -> ArrayVariableOut<T>;

/// A moment that the framework writes into a variable of its own, which starts at 0. The caller's 16 bytes receive
/// its bytes unchanged whatever the status; with kOptional a NULL pointer only drops it. Traced under the name with
/// ".t1" to ".t4" appended.
struct TimeOut {
    const char* name;
    HostTimeStamp* pointer;
    tNeed need = kRequired;
    tWhere where = tWhere::current();
    tSSTimeAbsolute moment{};

    void trace(tCallTrace& /*trace*/) const {}
    bool isMissing() const { return pointer == nullptr && need == kRequired; }
    tPlace<tSSTimeAbsolute> toFramework(tStatus2& /*status*/) { return {&moment}; }
    void writeBack(tStatus2& /*status*/) const
    {
        if (pointer) {
            *pointer = std::bit_cast<HostTimeStamp>(moment);
        }
    }
    void traceOutput(tCallTrace& trace) const { TimeStamp{name, pointer}.trace(trace); }
};

/// Texts that the framework puts into a vector, as a new array in the caller's variable, only while the status holds
/// no error. A NULL variable is -50352 then, since no array can be made there.
struct TextArrayOut {
    const char* name;
    HostStringArrayHandle* variable;
    tEntryName::tLength sizeName = tEntryName::kCut;
    tVector<tWideString> values{};

    void trace(tCallTrace& /*trace*/) const {}
    tVector<tWideString>& toFramework(tStatus2& /*status*/) { return values; }
    void writeBack(tStatus2& status) const;
    void traceOutput(tCallTrace& trace) const { TextArray{name, handleIn(variable), sizeName}.trace(trace); }
};

/// When a text output is traced: after the call, or as it was before, among the inputs.
enum tTextTracing { kTracedAfter, kTracedBefore };

/// A text that the framework writes, for a handle that arrived as itself. It reaches the caller only while the
/// status holds no error; one made in place of a NULL handle lives as long as the wrapper.
struct TextHandleOut {
    const char* name;
    tStringOutput output;
    tTextTracing tracing = kTracedAfter;
    tWideString value{};

    void trace(tCallTrace& trace) const;
    tWideString& toFramework(tStatus2& /*status*/) { return value; }
    void writeBack(tStatus2& status) { output.write(value, status); }
    void traceOutput(tCallTrace& trace) const;
};

/// The same for the caller's variable, which must be there and may hold NULL, which gets the caller a new handle.
struct TextVariableOut {
    const char* name;
    HostStringHandle* variable;
    tWhere where = tWhere::current();
    tWideString value{};

    void trace(tCallTrace& /*trace*/) const {}
    bool isMissing() const { return variable == nullptr; }
    tWideString& toFramework(tStatus2& /*status*/) { return value; }
    void writeBack(tStatus2& status) const { convertWideToHostStringWithStatus(value, variable, status); }
    void traceOutput(tCallTrace& trace) const
    {
        if (variable) {
            Text{name, *variable}.trace(trace);
        }
    }
};

} // namespace nVDWBAI100
