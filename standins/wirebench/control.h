// The stand-in for Wirebench, as tests and examples see it. Each module that is made from it is a host of its own.
#pragma once

#include "standins/common/allocations.h"
#include "standins/common/journal.h"

#include <wirebench/waveforms.h>

#include <functional>
#include <optional>

namespace nStandIn {

class iHostControl {
public:
    /// Back to a fresh host, but for the memory that is still out.
    virtual void reset() = 0;

    /// Sessions, settings, paths, cleanup procedures, events, array resizes and waveform operations. A scripted code
    /// other than 0 is answered in place of doing the work.
    virtual tJournal& journal() = 0;
    /// Handles, blocks, paths and waveforms, and also the elements and views that have not been handed back.
    virtual tAllocations& allocations() = 0;
    /// What callers did wrong since the last call, such as disposing a handle that this host does not know or resizing
    /// a waveform whose view is out.
    virtual std::vector<std::string> takeFaults() = 0;

    /// Called on the caller's thread with each handle that the memory manager is asked to resize, and with each that
    /// it makes (NULL when it could not), until a reset.
    virtual void onResize(std::function<void(const void* handle)> observer) = 0;

    /// An awkward host, which is the default, fills new memory with junk, moves a block on every resize and checks
    /// every handle. Change it only while no memory is out.
    virtual void setAwkward(bool isAwkward) = 0;

    virtual void setLanguage(const std::string& name) = 0;
    virtual void setSetting(HostApplicationRef application, const std::string& key, const std::string& value) = 0;
    virtual std::optional<std::string> getSetting(HostApplicationRef application, const std::string& key) = 0;
    /// Whether the session classes of "Types.udr" count as registered.
    virtual void setClassLibraryRegistered(bool isRegistered) = 0;

    /// A reference that has a name and no session yet.
    virtual HostRefnum newRefnum(const std::string& name) = 0;

    /// Runs the cleanup procedure of every thread that has one, and answers how many there were.
    virtual int pressAbortButton() = 0;

    /// As `name=value` in the order in which they were set, the two 32-bit kinds marked A and B.
    virtual std::vector<std::string> attributesOf(iHostWaveformElement* waveform) = 0;

    /// Events go to the journal as `OMEventFired(session, class library, class, code, data)`: the session as its
    /// address, and the data as `none` for a null pointer, `error(status byte, code, source)` for an error cluster, or
    /// `samples(count)`. From now on each error cluster that arrives is given a new source text, which its sender
    /// disposes.
    virtual void setLeavesErrorSources(bool leavesSources) = 0;

protected:
    ~iHostControl() = default;
};

/// What `FAppPath` answers.
constexpr const char* kApplicationPath = "C:\\App";
/// What `FStringToPath` answers for a text that is no path, and `FPathToFileSystemDSString` for not-a-path. A path
/// is not empty, and holds no control character and none of `<>"|?*`.
constexpr HostError kHostBadPath = 8;

extern "C" {

iHostControl* getHostControl();

// A program's own waveforms. A new one is analog and empty.
iHostWaveformElement* NewWaveform();
void DisposeWaveform(iHostWaveformElement* waveform);
iHostWaveformArray* NewWaveformArray();
void DisposeWaveformArray(iHostWaveformArray* waveforms);
}

} // namespace nStandIn
