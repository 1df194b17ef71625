#pragma once

#include "frame/trace/tCallTracingState.h"

#include <korvo/containers.h>

namespace nVDWBAI100 {

/// As the name of a call: it is never traced.
constexpr const char* kUntraced = nullptr;

/// The name of an entry that is put together at run time.
class tEntryName {
public:
    enum tLength : size_t {
        kCut = 31,
        kWhole = 127, ///< more than any name needs
    };

    explicit tEntryName(const char* base, tLength limit = kCut) : _limit(limit) { append(base); }

    tEntryName operator+(const char* suffix) const;
    /// Appends the index in square brackets.
    tEntryName operator[](size_t index) const;

    operator const char*() const { return _text; }

private:
    void append(const char* suffix);

    char _text[kWhole + 1];
    size_t _length = 0;
    size_t _limit;
};

/// The trace of one call: inputs, `endInputs`, outputs, `endOutputs`. It numbers the entries as they come. Nothing but
/// the constructor and `isOpen` may be called on a trace that is not open.
class tCallTrace {
public:
    explicit tCallTrace(const char* apiName)
    {
        if (apiName != kUntraced && isCallTracingOn()) [[unlikely]] {
            open(apiName);
        }
    }

    bool isOpen() const { return _cookie != 0; }

    void log(const char* name, PeekTypeCode type, const void* data, uint32_t elementSize, size_t bytes);
    void logText(const char* name, std::string_view text);

    /// By value, so that the caller need not keep the number in memory for a trace that is rarely there.
    template <class T>
    [[gnu::noinline]] void logNumber(const char* name, PeekTypeCode type, T value)
    {
        log(name, type, &value, sizeof value, sizeof value);
    }

    /// At most the first eight of `count` elements.
    void logElements(const char* name, PeekTypeCode type, const void* elements, uint32_t elementSize, size_t count);

    void endInputs();
    void endOutputs(int32_t code);

private:
    void open(const char* apiName);

    PeekCookie _cookie = 0;
    // Set when the trace is opened.
    const tPeekFunctions* _tool;
    uint32_t _index;
    bool _inputsEnded;
};

/// The name in UTF-8; "_invalidTask" for no task, and empty when it cannot be had. It never waits for the task's lock,
/// so a call that is to end a wait is not held up by it.
void getTaskNameForTrace(tTask* task, tString& name);

} // namespace nVDWBAI100
