// Wirebench's timing library. One source makes two modules: one with the capability entry and one without.
#include "standins/alarms/control.h"

#include <list>

using namespace nVDWBTL100;

// The entry points, of the types that the library takes them to have.
extern "C" {
// Declared through the library's own function types so that the definitions at the end must agree
// with them: functions with C linkage cannot be overloaded, and a differing parameter list is a
// compile error.
tRegisterTimingSource RegisterTSrcExternal__VELDRAN_INDUSTRIES_wbalarms;
tSetTimingSourceInfo SetTSrcInfoExternal__VELDRAN_INDUSTRIES_wbalarms;
tGetClientCapabilities GetExtTSrcClientCapabilities_wbalarms;
}

namespace nStandIn {
namespace {

/// Set by a test while no source reports.
std::function<void()> theErrorReportObserver;

/// What a timed loop tells a source's client. It reports to the test and does nothing else.
class tClient final : public iTimingSourceClient {
public:
    void schedule(uint64_t value) override { add("client " + describe(value)); }
    iSchedulerAction* getSchedulerAction(uint32_t environment) override
    {
        // Only environment 2 has an action of its own; any other number gets null.
        return environment == 2 ? &_action : nullptr;
    }
    void reportError(int32_t code, const char* text) override
    {
        // The observer runs before the report is stored and without the client's lock. It may
        // therefore call take, but it will not find this report there yet, and while it blocks,
        // the report is held back.
        if (theErrorReportObserver) {
            theErrorReportObserver();
        }
        add("error " + describe(code) + ": " + (text ? text : "NULL"));
    }

    std::vector<std::string> take()
    {
        const std::lock_guard guard(_mutex);
        return std::exchange(_reports, {});
    }

private:
    // Forwards to its owner under the prefix "action", which tells these calls from those made on
    // the client directly.
    struct tAction final : iSchedulerAction {
        explicit tAction(tClient& owner) : client(owner) {}
        void schedule(uint64_t value) override { client.add("action " + describe(value)); }
        tClient& client;
    };

    // Sources may report from their own threads, so the list is touched only under the lock.
    void add(std::string report)
    {
        const std::lock_guard guard(_mutex);
        _reports.push_back(std::move(report));
    }

    // Holds a reference to the enclosing client, which must therefore stay at one address for as
    // long as a source knows it.
    tAction _action{*this};
    std::mutex _mutex;
    std::vector<std::string> _reports;
};

struct tRegistration {
    uint32_t id;
    std::string name;
    uint32_t flags;
    // Null until the source is handed over and again after its release. The entry itself stays in
    // the list until a reset.
    iTimingSource* source = nullptr;
    tClient client;
};

// Changes ASCII letters only, whatever the locale: 'A' (65) becomes 'a' (97), and bytes of other
// characters stay as they are.
std::string lowerCase(std::string text)
{
    std::ranges::transform(text, text.begin(),
                           [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter + 32 : letter; });
    return text;
}

class tAlarms final : public iAlarmsControl {
public:
    void reset() override
    {
        const std::lock_guard guard(_mutex);
        _calls.reset();
        _capabilities = 0;
        // Destroys the clients too, so a source that is still attached would be left with a
        // dangling pointer. The id counter keeps running, so an id from before the reset matches
        // no later entry.
        _registrations.clear();
        theErrorReportObserver = {};
    }

    int releaseAll() override
    {
        int released = 0;
        // Takes one source at a time, so that release runs without the lock and may call back into
        // this library. Registrations that never got a source are not counted.
        while (iTimingSource* source = takeAny()) {
            source->release();
            ++released;
        }
        return released;
    }

    tJournal& journal() override { return _calls; }
    void setCapabilities(uint32_t word) override { _capabilities = word; }
    uint32_t capabilities() const { return _capabilities; }

    std::vector<std::string> sources() override
    {
        const std::lock_guard guard(_mutex);
        std::vector<std::string> names;
        for (const tRegistration& registration : _registrations) {
            if (registration.source) {
                names.push_back(registration.name + " flags=" + describe(registration.flags));
            }
        }
        return names;
    }

    iTimingSource* find(const std::string& name) override
    {
        tRegistration* registration = registrationNamed(name);
        return registration ? registration->source : nullptr;
    }

    bool attach(const std::string& name) override
    {
        // Needs a lambda because attach takes the entry's client as its argument; the other steps
        // are plain member pointers.
        return step(name, [](tRegistration& registration) { registration.source->attach(&registration.client); });
    }
    bool commit(const std::string& name) override { return step(name, &iTimingSource::commit); }
    bool start(const std::string& name) override { return step(name, &iTimingSource::start); }
    bool stop(const std::string& name) override { return step(name, &iTimingSource::stop); }
    bool uncommit(const std::string& name) override { return step(name, &iTimingSource::uncommit); }

    std::optional<tWaitOutcome> wait(const std::string& name, uint32_t timeout) override
    {
        // A source of a library that drives blocking sources is a blocking one.
        if (!(_capabilities & kDrivesBlockingSources) || !find(name)) {
            return std::nullopt;
        }
        // Preset so that a wait which writes neither result can be recognised by these values.
        tWaitOutcome outcome{1, 0xDEAD};
        // The cast is unchecked and rests on the capability bit tested above. No lock is held
        // while waiting, so another thread can stop the source meanwhile.
        static_cast<iBlockingTimingSource*>(find(name))->wait(&outcome.code, &outcome.value, timeout);
        return outcome;
    }

    bool release(const std::string& name) override
    {
        iTimingSource* source = nullptr;
        {
            const std::lock_guard guard(_mutex);
            // Searches by itself instead of calling registrationNamed, which would lock the same
            // non-recursive mutex again.
            const auto found = std::ranges::find_if(_registrations, [&](const tRegistration& registration) {
                return registration.source && lowerCase(registration.name) == lowerCase(name);
            });
            if (found == _registrations.end()) {
                return false;
            }
            // Cleared under the lock, so a second release of that name finds nothing and answers
            // false. Its reports can no longer be fetched by name either.
            source = std::exchange(found->source, nullptr);
        }
        source->release();
        return true;
    }

    std::vector<std::string> takeReports(const std::string& name) override
    {
        tRegistration* registration = registrationNamed(name);
        return registration ? registration->client.take() : std::vector<std::string>{};
    }

    void onErrorReport(std::function<void()> observer) override { theErrorReportObserver = std::move(observer); }

    void registerSource(const char* name, uint32_t* id, uint32_t flags, int32_t* error)
    {
        *error = _calls.record("RegisterTSrcExternal", std::string(name), flags);
        if (*error == 0) {
            const std::lock_guard guard(_mutex);
            *id = ++_made;
            // Ids start at 1. Names are not checked for duplicates; a lookup takes the earliest
            // entry of that name that has a source.
            _registrations.emplace_back(*id, name, flags);
        }
    }

    void setSource(uint32_t id, iTimingSource* source, int32_t* error)
    {
        *error = _calls.record("SetTSrcInfoExternal", id, tWord{source ? "source" : "NULL"});
        const std::lock_guard guard(_mutex);
        const auto found = std::ranges::find(_registrations, id, &tRegistration::id);
        // An unknown id, an entry that already has a source and a null source all give error 1.
        // The end test comes first because the next one dereferences `found`.
        if (*error == 0 && (found == _registrations.end() || found->source || !source)) {
            *error = 1;
        }
        if (*error == 0) {
            found->source = source;
        }
    }

private:
    // The pointer outlives the lock. It stays valid until a reset, since list entries do not move
    // and nothing else erases them.
    tRegistration* registrationNamed(const std::string& name)
    {
        const std::lock_guard guard(_mutex);
        for (tRegistration& registration : _registrations) {
            if (registration.source && lowerCase(registration.name) == lowerCase(name)) {
                return &registration;
            }
        }
        return nullptr;
    }

    iTimingSource* takeAny()
    {
        const std::lock_guard guard(_mutex);
        for (tRegistration& registration : _registrations) {
            if (registration.source) {
                return std::exchange(registration.source, nullptr);
            }
        }
        return nullptr;
    }

    template <class Step>
    bool step(const std::string& name, Step action)
    {
        // Only the lookup locks. The action runs unlocked, so it may block or call back into this
        // library.
        tRegistration* registration = registrationNamed(name);
        if (registration) {
            if constexpr (std::is_member_function_pointer_v<Step>) {
                (registration->source->*action)();
            } else {
                action(*registration);
            }
        }
        return registration != nullptr;
    }

    tJournal _calls;
    // Atomic because the capability entry reads it without the lock.
    std::atomic<uint32_t> _capabilities = 0;
    std::mutex _mutex;
    std::list<tRegistration> _registrations; ///< never moves an entry, so that a client stays where it is
    uint32_t _made = 0;
};

tAlarms theAlarms;

} // namespace

extern "C" iAlarmsControl* getAlarmsControl()
{
    // One static object serves both the tests and the entry points below. The interface's
    // destructor is protected, so callers cannot delete it.
    return &theAlarms;
}

} // namespace nStandIn

extern "C" {

int32_t RegisterTSrcExternal__VELDRAN_INDUSTRIES_wbalarms(const char* name, uint32_t* id, uint32_t flags,
                                                          int32_t* error)
{
    // The outcome travels in *error; the return value is 0 even when the registration is refused.
    nStandIn::theAlarms.registerSource(name, id, flags, error);
    return 0;
}

int32_t SetTSrcInfoExternal__VELDRAN_INDUSTRIES_wbalarms(uint32_t id, iTimingSource* source, int32_t* error)
{
    nStandIn::theAlarms.setSource(id, source, error);
    return 0;
}

uint32_t GetExtTSrcClientCapabilities_wbalarms()
{
    return nStandIn::theAlarms.capabilities();
}
}
