// Wirebench's timing library: the timing sources that drive its timed loops, and the three entry points through which
// a timing source is offered to it. The library is loaded at run time; nothing links against it.
#pragma once

#include <cstdint>

namespace nVDWBTL100 {

/// What the timing library runs when a timing source's event occurs.
class iSchedulerAction {
public:
    /// Called on whatever thread the event arrives on. It must not block.
    virtual void schedule(uint64_t value) = 0;

protected:
    ~iSchedulerAction() = default;
};

/// The timing library's side of one timing source. It is itself a scheduler action, which serves any environment.
class iTimingSourceClient : public iSchedulerAction {
public:
    /// The scheduler action for the environment, which lives as long as the client.
    virtual iSchedulerAction* getSchedulerAction(uint32_t environment) = 0;
    /// Tells the timed loop of an error; `text` may be empty, and lasts for the call only.
    virtual void reportError(int32_t code, const char* text) = 0;

protected:
    ~iTimingSourceClient() = default;
};

/// A timing source, which the timing library drives in this order: attach, commit, start, stop, uncommit, release.
/// None of the operations answers: errors go to the client.
class iTimingSource {
public:
    /// The end of the source: it deletes itself.
    virtual void release() = 0;
    virtual void attach(iTimingSourceClient* client) = 0;
    virtual void commit() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void uncommit() = 0;
    virtual ~iTimingSource() = default;
};

/// A timing source on whose `wait` the timing library's own thread paces its loop. `attach` does nothing for one.
class iBlockingTimingSource : public iTimingSource {
public:
    /// Waits for the next event, for at most `timeout`; `*value` is written only when `*code` is 0 or a warning.
    virtual void wait(int32_t* code, uint64_t* value, uint32_t timeout) = 0;
};

/// The capability word's bit that says the timing library drives blocking timing sources.
constexpr uint32_t kDrivesBlockingSources = 1;

// The entry points, by their types. A non-zero `*error` is a failure; the results mean nothing.

/// Registers a source under `name`, in the system code page, and answers its id.
using tRegisterTimingSource = int32_t(const char* name, uint32_t* id, uint32_t flags, int32_t* error);
/// Hands the source of a registration to the timing library, which owns it from then on.
using tSetTimingSourceInfo = int32_t(uint32_t id, iTimingSource* source, int32_t* error);
/// The capability word. Not every timing library has it.
using tGetClientCapabilities = uint32_t();

constexpr const char* kTimingLibraryLocation = "plxltp://localhost/wbalarms";
constexpr const char* kRegisterTimingSourceName = "RegisterTSrcExternal__VELDRAN_INDUSTRIES_wbalarms";
constexpr const char* kSetTimingSourceInfoName = "SetTSrcInfoExternal__VELDRAN_INDUSTRIES_wbalarms";
constexpr const char* kGetClientCapabilitiesName = "GetExtTSrcClientCapabilities_wbalarms";

} // namespace nVDWBTL100
