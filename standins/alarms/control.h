// The stand-in for Wirebench's timing library, as tests see it. It keeps the sources that are registered with it by
// name, and drives each through the steps that a timed loop takes, with a client that records what it is told.
#pragma once

#include "standins/common/journal.h"

#include <wirebench/timingLibrary.h>

#include <functional>
#include <optional>

namespace nStandIn {

/// What a timing source's blocking wait answered.
struct tWaitOutcome {
    int32_t code;
    uint64_t value;
};

class iAlarmsControl {
public:
    /// Back to a fresh timing library: capability word 0, nothing scripted, no sources. Release the sources first.
    virtual void reset() = 0;
    /// Releases every source that is still registered, as a timing library does when its program ends; answers how
    /// many there were.
    virtual int releaseAll() = 0;

    /// The registrations and the hand-overs of sources. A scripted code is the error value that the call reports,
    /// and then it keeps no source.
    virtual tJournal& journal() = 0;
    /// What the capability entry answers.
    virtual void setCapabilities(uint32_t word) = 0;

    /// The names of the sources that are registered, each followed by " flags=" and its flags, in the order of
    /// their registration.
    virtual std::vector<std::string> sources() = 0;
    /// The source of that name, in any case; NULL when there is none.
    virtual nVDWBTL100::iTimingSource* find(const std::string& name) = 0;

    // The steps of the source of that name. Each answers false when there is no such source.
    virtual bool attach(const std::string& name) = 0;
    virtual bool commit(const std::string& name) = 0;
    virtual bool start(const std::string& name) = 0;
    /// For a source that blocks; nothing for a plain one.
    virtual std::optional<tWaitOutcome> wait(const std::string& name, uint32_t timeout) = 0;
    virtual bool stop(const std::string& name) = 0;
    virtual bool uncommit(const std::string& name) = 0;
    /// The source is gone afterwards.
    virtual bool release(const std::string& name) = 0;

    /// What the client of that source was told since the last look: "error <code>: <text>", "action <value>" for
    /// its scheduler action of environment 2 and "client <value>" for the client itself as a scheduler action.
    virtual std::vector<std::string> takeReports(const std::string& name) = 0;
    /// Called on the reporting thread each time that a client is told of an error, until a reset.
    virtual void onErrorReport(std::function<void()> observer) = 0;

protected:
    ~iAlarmsControl() = default;
};

extern "C" iAlarmsControl* getAlarmsControl();

} // namespace nStandIn
