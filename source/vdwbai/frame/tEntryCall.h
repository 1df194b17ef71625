#pragma once

#include "frame/arguments.h"
#include "frame/tTaskLock.h"

namespace nVDWBAI100 {

/// Where the caller wants the error text: a handle, a pointer to its handle variable, or nowhere.
class tErrorText {
public:
    tErrorText() = default;
    tErrorText(HostStringHandle handle) : _handle(handle) {}
    tErrorText(HostStringHandle* variable) : _variable(variable) {}

    HostStringInput get() const { return _variable ? *_variable : _handle; }

    /// NULL when no text could reach the caller.
    HostStringHandle* variable() { return _handle ? &_handle : _variable; }

private:
    HostStringHandle _handle = nullptr;
    HostStringHandle* _variable = nullptr;
};

/// What the trace shows of the error text, and when there is one.
struct tErrorPolicy {
    /// "extendedErrorInfoForPeek": the text of this call's error.
    bool tracesOwnText = false;
    /// The name of an entry that shows the caller's handle as it stands, or NULL for none.
    const char* callerTextEntry = nullptr;
    /// A warning that gets a text as an error does.
    int32_t explainedWarning = 0;
    /// Whether the text leaves out the name of the call's task.
    bool withoutTaskName = false;
};

inline constexpr tErrorPolicy kOwnTextEntry{.tracesOwnText = true};
inline constexpr tErrorPolicy kCallerTextEntry{.callerTextEntry = "extendedErrorInfo"};
inline constexpr tErrorPolicy kCallerHandleEntry{.callerTextEntry = "extendedErrorInfoHdlPtr"};
inline constexpr tErrorPolicy kOwnAndCallerTextEntries{.tracesOwnText = true, .callerTextEntry = "extendedErrorInfo"};
inline constexpr tErrorPolicy kNoErrorEntry{};

/// Whether a call that has failed before it locks its task still takes the lock, to let it go again with nothing done
/// under it. The framework takes no lock for a failed status, so the lock is then asked for on a status of its own.
enum tWhenFailedBefore {
    kSkipsLock,
    kTakesLock,
};

/// Marks a step that the exports of a road share: inline in the files compiled for speed, through which the loops of
/// a program run, and one shared copy, with all that it calls inline, for the files compiled for size.
#ifdef __OPTIMIZE_SIZE__
#define VDWBAI_SHARED_STEP gnu::noinline, gnu::flatten
#else
#define VDWBAI_SHARED_STEP gnu::always_inline
#endif

/// One call of an export. It holds the status and keeps the order that all exports share:
///
///     trace inputs, lock, (convert, call, write back,) trace outputs, unlock, error text.
///
/// An export builds one, calls `traceInputs` (even with none), does its work and returns `finish`.
class [[nodiscard]] tEntryCall {
public:
    /// `traceName` may be kUntraced. The policy must outlive the call.
    tEntryCall(const char* traceName, tTask* task, tErrorText errorText, const tErrorPolicy& policy = kOwnTextEntry)
        : _trace(traceName), _task(task), _errorText(errorText), _policy(policy)
    {}
    tEntryCall(const char* traceName, tErrorText errorText, const tErrorPolicy& policy = kOwnTextEntry)
        : tEntryCall(traceName, nullptr, errorText, policy)
    {}
    /// For an export without error text.
    explicit tEntryCall(const char* traceName, tTask* task = nullptr) : tEntryCall(traceName, task, {}, kNoErrorEntry)
    {}

    tStatus2& status() { return _status; }
    tTask* task() const { return _task; }

    /// For an export that has to look its task up first.
    void setTask(tTask* task) { _task = task; }
    /// For an export that has no task, but a name for the error text to show.
    void setTaskName(HostStringInput name) { _taskName = name; }

    template <class... Arguments>
    [[gnu::always_inline]] void traceInputs(const Arguments&... inputs)
    {
        if (_trace.isOpen()) [[unlikely]] {
            (inputs.trace(_trace), ...);
            _trace.endInputs();
        }
    }

    // Both answer whether the task may be touched. What they take is held until `unlockTask` or the end of the call.
    /// A failure of the lock itself comes after one that the call held before.
    [[nodiscard, VDWBAI_SHARED_STEP]] bool lockTask(tWhenFailedBefore whenFailed = kSkipsLock)
    {
        if (whenFailed == kTakesLock && _status.isFatal()) [[unlikely]] {
            return lockAfterFailure();
        }
        return _lock.lock(_task, _status);
    }
    [[nodiscard]] bool referenceTask();

    // `finish` takes these two steps after it has traced the outputs. An export may take them earlier.
    void unlockTask() { _lock.release(); }
    void writeErrorText()
    {
        if (_status.getCode() != 0) [[unlikely]] {
            explainOnce();
        }
    }

    /// Ends the call and answers its status code.
    template <class... Arguments>
    [[nodiscard, gnu::always_inline]] int32_t finish(const Arguments&... outputs)
    {
        if (_trace.isOpen()) [[unlikely]] {
            (outputs.trace(_trace), ...);
            endTrace();
        }
        return leave();
    }

private:
    [[VDWBAI_SHARED_STEP]] int32_t leave()
    {
        unlockTask();
        writeErrorText();
        return _status.getCode();
    }

    bool lockAfterFailure();
    bool hasErrorText() const;
    void explainOnce();
    void explain(HostStringHandle* variable) const;
    void endTrace();

    tCallTrace _trace;
    tStatus2 _status;
    tTaskLock _lock;
    tTask* _task;
    HostStringInput _taskName = nullptr;
    tErrorText _errorText;
    const tErrorPolicy& _policy;
    bool _errorTextWritten = false;
};

/// Whether an export calls the framework when its task cannot be locked. The framework is then given the failed
/// status, and relied on to do nothing with it.
enum tWhenUnlocked {
    kSkipsFramework,
    kCallsFramework,
};

/// When an export converts its arguments: once it holds the task's lock, or before it asks for it. A conversion that
/// fails before the lock is asked for takes no lock, so that call returns at once while another thread holds the task.
enum tWhenConverted {
    kConvertsUnderLock,
    kConvertsBeforeLock,
};

namespace nRoad {

/// The option of type Option among `kOptions`, or `otherwise` when none is of that type.
template <class Option, auto... kOptions>
consteval Option optionOf(Option otherwise)
{
    ((std::is_same_v<decltype(kOptions), Option> ? (void)(otherwise = static_cast<Option>(kOptions)) : void()), ...);
    return otherwise;
}

template <class... Options>
constexpr bool kAreLockOptions =
    ((std::is_same_v<Options, tWhenUnlocked> || std::is_same_v<Options, tWhenConverted>)&&...);

} // namespace nRoad

/// The whole of an export that hands its task and its arguments to one framework function under the task's lock.
/// `kOptions` are at most one tWhenUnlocked and one tWhenConverted, in any order; without them the framework is
/// skipped when the task cannot be locked, and the arguments are converted under the lock.
template <auto... kOptions, class Function, class... Arguments>
[[gnu::always_inline]] inline int32_t callWithTaskLocked(const char* traceName, tTask* task, tErrorText errorText,
                                                         const tErrorPolicy& policy, Function&& function,
                                                         const Arguments&... arguments)
{
    static_assert(nRoad::kAreLockOptions<decltype(kOptions)...>, "not an option of the lock");
    constexpr bool kCallsUnlocked = nRoad::optionOf<tWhenUnlocked, kOptions...>(kSkipsFramework) == kCallsFramework;
    constexpr tWhenConverted kWhenConverted = nRoad::optionOf<tWhenConverted, kOptions...>(kConvertsUnderLock);

    tEntryCall call(traceName, task, errorText, policy);
    call.traceInputs(TaskName{task}, arguments...);

    if constexpr (kWhenConverted == kConvertsBeforeLock) {
        callFrameworkIf([&] { return call.lockTask() || kCallsUnlocked; }, function, call.status(), TaskName{task},
                        arguments...);
    } else if (call.lockTask() || kCallsUnlocked) {
        callFramework(function, call.status(), TaskName{task}, arguments...);
    }
    return call.finish();
}

template <auto... kOptions, class Function, class... Arguments>
[[gnu::always_inline]] inline int32_t callWithTaskLocked(const char* traceName, tTask* task, tErrorText errorText,
                                                         Function&& function, const Arguments&... arguments)
{
    return callWithTaskLocked<kOptions...>(traceName, task, errorText, kOwnTextEntry, function, arguments...);
}

/// The same without the lock, for a framework function that may run while another thread holds it. The framework
/// refuses a NULL or destroyed task itself.
template <class Function, class... Arguments>
[[gnu::always_inline]] inline int32_t callWithTaskUnlocked(const char* traceName, tTask* task, tErrorText errorText,
                                                           Function&& function, const Arguments&... arguments)
{
    tEntryCall call(traceName, task, errorText);
    call.traceInputs(TaskName{task}, arguments...);

    callFramework(function, call.status(), TaskName{task}, arguments...);
    return call.finish();
}

namespace nRoad {

/// Refuses the call with -200604 when the argument is an output that it needs and cannot have.
template <class Argument>
bool isRefused(const Argument& argument, tStatus2& status)
{
    if constexpr (requires { argument.isMissing(); }) {
        if (argument.isMissing()) [[unlikely]] {
            setStatus(status, kErrorNullPointer, argument.where);
            return true;
        }
    }
    return false;
}

template <class Argument>
void writeBack(Argument& argument, tStatus2& status)
{
    if constexpr (requires { argument.writeBack(status); }) {
        argument.writeBack(status);
    }
}

/// An argument among the outputs of the trace, where only an output shows.
template <class Argument>
struct AsOutput {
    const Argument& argument;

    void trace(tCallTrace& trace) const
    {
        if constexpr (requires { argument.traceOutput(trace); }) {
            argument.traceOutput(trace);
        }
    }
};

} // namespace nRoad

/// When a call refuses an output that it needs and cannot have: before it converts anything, or once it has converted
/// its arguments, and then with -200604 only while the status holds no error. Either way the framework is not called.
enum tWhenRefused {
    kRefusesFirst,
    kRefusesOnceConverted,
};

/// The rest of an export whose inputs are traced: unless an output that it needs is missing, converts the arguments,
/// calls `function` and writes the outputs back; then traces the outputs and finishes. Arguments are those of
/// `arguments.h` and `outputs.h`.
template <tWhenRefused kWhenRefused = kRefusesFirst, class Function, class... Arguments>
[[gnu::always_inline]] inline int32_t callAndFinish(tEntryCall& call, Function&& function, Arguments&&... arguments)
{
    const auto isAccepted = [&] { return !(nRoad::isRefused(arguments, call.status()) || ...); };
    bool isCalled = false;
    if constexpr (kWhenRefused == kRefusesOnceConverted) {
        isCalled = callFrameworkIf(isAccepted, function, call.status(), arguments...);
    } else if (isAccepted()) {
        callFramework(function, call.status(), arguments...);
        isCalled = true;
    }
    if (isCalled) {
        (nRoad::writeBack(arguments, call.status()), ...);
    }
    return call.finish(nRoad::AsOutput<std::remove_cvref_t<Arguments>>{arguments}...);
}

/// The whole of an export that hands its arguments to one framework function and has no task: the arguments are
/// traced and passed in the same order.
template <tWhenRefused kWhenRefused = kRefusesFirst, class Function, class... Arguments>
[[gnu::always_inline]] inline int32_t callWithoutTask(const char* traceName, tErrorText errorText,
                                                      const tErrorPolicy& policy, Function&& function,
                                                      Arguments&&... arguments)
{
    tEntryCall call(traceName, errorText, policy);
    call.traceInputs(arguments...);
    return callAndFinish<kWhenRefused>(call, function, arguments...);
}

template <tWhenRefused kWhenRefused = kRefusesFirst, class Function, class... Arguments>
[[gnu::always_inline]] inline int32_t callWithoutTask(const char* traceName, tErrorText errorText, Function&& function,
                                                      Arguments&&... arguments)
{
    return callWithoutTask<kWhenRefused>(traceName, errorText, kOwnTextEntry, function, arguments...);
}

} // namespace nVDWBAI100
