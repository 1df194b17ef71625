// The library as a long-running program uses it: eight threads at once on tasks of their own and on tasks they share,
// while tracing is switched on and off. A fixed amount of work, so that a hang shows as a timeout.
#include "support/taskTest.h"
#include "support/waveforms.h"

#include <atomic>
#include <latch>
#include <map>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <thread>

namespace nTest {
namespace {

constexpr int kThreads = 8;
constexpr TaskControlMode kStart{0}, kStop{1}, kAbort{6};

/// A task that all threads use and that one of them now and then destroys and makes anew. A program cannot name a
/// task once its refnum has ended, so calls on it and its destruction take turns; calls on it go on side by side.
class SharedTask {
public:
    explicit SharedTask(std::function<void(HostRefnum)> configure) : _configure(std::move(configure)) { renew(); }
    ~SharedTask() { EXPECT_EQ(KrvDestroyTask110(_refnum, nullptr), 0); }

    template <class Call>
    int32_t use(Call call)
    {
        const std::shared_lock guard(_turn);
        return call(taskOf(_refnum));
    }

    /// Destroys the task and makes it again.
    void renew()
    {
        const std::lock_guard guard(_turn);
        if (_refnum) {
            EXPECT_EQ(KrvDestroyTask110(_refnum, nullptr), 0);
        }
        _refnum = newTask("");
        _configure(_refnum);
    }

private:
    std::function<void(HostRefnum)> _configure;
    std::shared_mutex _turn;
    HostRefnum _refnum{};
};

void configureInputs(HostRefnum task)
{
    addAnalogInputs(task, "Dev1/in4");
}

void configureOutputs(HostRefnum task)
{
    addAnalogOutputs(task, "Dev1/out0:1");
}

/// The codes that the threads met, and how often; tells which of them a test does not expect.
class Outcomes {
public:
    void add(const char* what, int32_t code)
    {
        const std::lock_guard guard(_mutex);
        ++_counts[{what, code}];
    }

    std::string unexpected(const std::set<int32_t>& allowed) const
    {
        std::string text;
        for (const auto& [key, count] : _counts) {
            if (!allowed.contains(key.second)) {
                text += key.first + " " + describe(key.second) + " x" + describe(count) + "; ";
            }
        }
        return text;
    }

    std::string all() const { return unexpected({}); }

private:
    mutable std::mutex _mutex;
    std::map<std::pair<std::string, int32_t>, int> _counts;
};

class StressThreads : public LibraryTest {
protected:
    /// Switches tracing on and off until `isDone`, and checks what the tool was told.
    void toggleTracing(const std::atomic<bool>& isDone)
    {
        bool isOn = false;
        while (!isDone) {
            peek().setTracing(isOn = !isOn);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            checkTrace(kWhileCallsRun);
        }
        peek().setTracing(false);
    }

    /// A call that is taken while it runs is cut short, and shows as not ended when it has already returned.
    static constexpr std::string_view kWhileCallsRun = " !!not ended";

    void checkTrace(std::string_view cutShort = {})
    {
        for (std::string line : peek().take()) {
            if (!cutShort.empty() && line.ends_with(cutShort)) {
                line.resize(line.size() - cutShort.size());
            }
            ASSERT_THAT(line, Not(HasSubstr("!!"))) << "the tracing protocol is broken";
            ++tracedCalls;
        }
    }

    int tracedCalls = 0;
};

/// Each thread makes, configures, reads, writes and destroys tasks of its own, which must all succeed, and reads,
/// writes, aborts, restarts and renews two tasks that all share.
TEST_F(StressThreads, ShareAndSeparateTasksWhileTracingComesAndGoes)
{
    const int64_t hostAtStart = host().allocations().live();
    const int64_t frameworkAtStart = korvo::allocations().live();
    Outcomes own, shared;
    {
        SharedTask inputs(configureInputs), outputs(configureOutputs);
        std::atomic<bool> isDone = false;
        const auto work = [&](int thread) {
            const HostNumbers<double, 2> rows;
            const HostWaveforms waveforms;
            const HostNumbers<double> levels({1.5, -2});
            for (int round = 0; round < 100; ++round) {
                const HostRefnum task = newTask("");
                addAnalogInputs(task, "Dev1/in" + describe(thread % 4));
                own.add("timing", KrvCfgSampClkTiming(taskOf(task), nullptr, 1000, {}, kFinite, 20, nullptr));
                own.add("start", KrvControl(taskOf(task), kStart, nullptr));
                own.add("read", KrvReadNChanNSamp2DF64(taskOf(task), 10, 1, rows, nullptr));
                own.add("waveforms", KrvReadNChanNSamp1DWfm(taskOf(task), 10, 1, waveforms, nullptr));
                own.add("stop", KrvControl(taskOf(task), kStop, nullptr));
                own.add("destroy", KrvDestroyTask110(task, nullptr));

                const HostRefnum writer = newTask("");
                addAnalogOutputs(writer, "Dev1/out" + describe(2 + thread % 2));
                uint32_t written = 0;
                own.add("write", KrvWriteNChan1Samp1DF64(taskOf(writer), 1, true, HostNumbers<double>({0.5}), &written,
                                                         nullptr));
                own.add("destroy", KrvDestroyTask(taskOf(writer), nullptr));

                for (int i = 0; i < 5; ++i) {
                    double sample = 0;
                    shared.add("read",
                               inputs.use([&](tTask* t) { return KrvRead1Chan1SampF64(t, 1, &sample, nullptr); }));
                    shared.add("read",
                               inputs.use([&](tTask* t) { return KrvReadNChanNSamp2DF64(t, 1, 1, rows, nullptr); }));
                    shared.add("write", outputs.use([&](tTask* t) {
                        return KrvWriteNChan1Samp1DF64(t, 1, true, levels, &written, nullptr);
                    }));
                }
                shared.add("abort", inputs.use([](tTask* t) { return KrvAbort(t, kAbort, nullptr); }));
                shared.add("start", inputs.use([](tTask* t) { return KrvControl(t, kStart, nullptr); }));
                if (round % 10 == thread % 10) {
                    (thread % 2 ? inputs : outputs).renew();
                }
            }
        };
        std::vector<std::thread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back(work, thread);
        }
        std::thread tracing([&] { toggleTracing(isDone); });
        for (std::thread& thread : threads) {
            thread.join();
        }
        isDone = true;
        tracing.join();
        checkTrace();
    }
    EXPECT_EQ(own.unexpected({0}), "") << own.all();
    EXPECT_EQ(shared.unexpected({0}), "") << shared.all();
    EXPECT_GT(tracedCalls, 0);
    EXPECT_EQ(host().allocations().live(), hostAtStart);
    EXPECT_EQ(korvo::allocations().live(), frameworkAtStart);
}

/// Reads leave no memory behind. The threads read from tasks of their own and from one that they share, in three
/// forms, a million times in all; each form has been read once before the count starts, as the task's reader is made
/// then.
TEST_F(StressThreads, AMillionReadsLeaveTheLiveAllocationsWhereTheyStarted)
{
    constexpr int kReadsPerThread = 1'000'000 / kThreads;
    SharedTask inputs(configureInputs);
    std::latch ready(kThreads), counted(1), done(kThreads), recounted(1);
    Outcomes outcomes;
    const auto work = [&](int thread) {
        const HostRefnum task = newTask("");
        addAnalogInputs(task, "Dev1/in" + describe(thread % 4));
        const HostNumbers<double, 2> rows;
        const HostWaveforms waveforms;
        double sample = 0;
        const auto read = [&](int i) {
            switch (i % 4) {
            case 0:
                return KrvRead1Chan1SampF64(taskOf(task), 1, &sample, nullptr);
            case 1:
                return KrvReadNChanNSamp2DF64(taskOf(task), 1, 1, rows, nullptr);
            case 2:
                return KrvReadNChanNSamp1DWfm(taskOf(task), 1, 1, waveforms, nullptr);
            default:
                return inputs.use([&](tTask* t) { return KrvRead1Chan1SampF64(t, 1, &sample, nullptr); });
            }
        };
        for (int i = 0; i < 4; ++i) {
            outcomes.add("first read", read(i));
        }
        ready.count_down();
        counted.wait();
        for (int i = 0; i < kReadsPerThread; ++i) {
            if (const int32_t code = read(i); code != 0) {
                outcomes.add("read", code);
            }
        }
        done.count_down();
        recounted.wait();
        EXPECT_EQ(KrvDestroyTask110(task, nullptr), 0);
    };
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back(work, thread);
    }
    ready.wait();
    const int64_t host = nTest::host().allocations().live(), framework = korvo::allocations().live();
    counted.count_down();
    done.wait();
    EXPECT_EQ(nTest::host().allocations().live(), host);
    EXPECT_EQ(korvo::allocations().live(), framework);
    recounted.count_down();
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(outcomes.unexpected({0}), "") << outcomes.all();
}

} // namespace
} // namespace nTest
