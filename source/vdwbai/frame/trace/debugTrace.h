// Lines for the debugger's output, for a developer to add while hunting a fault:
//
//     nVDAPLX000::debugTrace.writeLine("reached");
//
// No export writes any.
#pragma once

#include "frame/system/synchronization.h"

#include <span>

namespace nVDWBAI100::nVDAPLX000 {

/// Where the lines go. A destination is never deleted through this interface.
class iTraceDestination {
public:
    /// Writes at most `width` characters.
    virtual void write(const char* text, uint32_t width) = 0;
    virtual void write(const char* text) = 0;
    virtual void flush() = 0;
    /// Copies the option that selects this destination, cut to `size`, and answers the end of the copy. `*length`, if
    /// given, receives the size that the whole option needs.
    virtual char* getOptionText(char* buffer, size_t size, uint32_t* length) const = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    virtual const char* getName() const = 0;

protected:
    ~iTraceDestination() = default;
};

/// The debugger's output. One write holds at most 511 characters.
class tConsoleTraceDestination final : public iTraceDestination {
public:
    void write(const char* text, uint32_t width) override;
    void write(const char* text) override;
    void flush() override {}
    char* getOptionText(char* buffer, size_t size, uint32_t* length) const override;
    bool isOpen() const override { return true; }
    void close() override {}
    const char* getName() const override { return "vdsdbg_printf"; }
};

struct tThreadIndentation {
    uint32_t threadID;
    uint32_t indent;
    uint32_t inUse;
};

/// Read without a lock by the thread that writes a line.
extern tThreadIndentation threadIndentations[16];

/// "[component|file|line] " in columns of 10, 32 and 4, then the thread's indentation; cut to fit and terminated.
void formatLinePrefix(std::span<char> buffer, const char* component, const char* file, uint32_t line);

class tTrace {
public:
    constexpr explicit tTrace(iTraceDestination& destination) : _destination(destination) {}

    void writeLine(const char* text, tWhere where = tWhere::current());

private:
    iTraceDestination& _destination;
    tSlimLock _lock;
};

extern constinit tTrace debugTrace;

} // namespace nVDWBAI100::nVDAPLX000
