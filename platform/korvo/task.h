// The task object. Its fields may be touched only under its lock.
#pragma once

#include <korvo/attributes.h>
#include <korvo/broker.h>
#include <korvo/containers.h>
#include <korvo/enumerations.h>
#include <korvo/status.h>

namespace nVDMSAI100 {

class iTaskReader;
class iTaskWriter;

class tChannelListCache {
public:
    /// An empty list, for a creation function to put the names of its new channels in.
    tList<tWideString>& getChannelListForInitialization();
    /// Names the text that the list above stands for.
    void initializeChannelString(const tWideString& text, tStatus2& status);

    /// The single names of a channel specification. The list belongs to the cache and lasts until its next use.
    const tList<tWideString>& getChannelList(const tWideString& specification, tStatus2& status);

private:
    tList<tWideString> _names;
    tWideString _text;
    tList<tWideString> _expanded;
};

/// What a task keeps from one read to the next on behalf of its caller.
struct tReadCache {
    /// The last timeout that was written to the reader.
    double timeout = 0;
    // Where the current waveform read puts each channel.
    tVector<void*> analogDestinations;
    tVector<void*> digitalDestinations;
};

/// What a task keeps from one write to the next on behalf of its caller.
struct tWriteCache {
    // Where the current waveform write finds each channel's samples.
    tVector<void*> digitalSamples;
    tVector<void*> analogSamples;
    /// The last timeout that was written to the writer.
    double timeout = 0;
    /// The lines of each channel of the current write of digital lines or waveforms.
    tVector<uint32_t> digitalLineCounts;
};

/// The part of a task that its timing belongs to.
class iTimingPart {
public:
    virtual uint32_t getType(tStatus2& status) = 0;

protected:
    ~iTimingPart() = default;
};

/// The type of a timing part whose timing no write may derive from its samples.
constexpr uint32_t kFixedTimingPart = 4;

class iWaitForNextSampleClockExpert {
public:
    virtual void wait(double timeout, uint32_t& isLate, tStatus2& status) = 0;

protected:
    ~iWaitForNextSampleClockExpert() = default;
};

class tTask {
public:
    /// Needs only a reference on the task's mutex, not the lock.
    virtual void abort(tStatus2& status) = 0;

    // The steps through which a timing source drives its task. Each needs the task's lock.
    virtual void commit(tStatus2& status) = 0;
    virtual void start(tStatus2& status) = 0;
    virtual void stop(tStatus2& status) = 0;
    virtual void uncommit(tStatus2& status) = 0;

    /// May leave the expert NULL: such a task has nothing to wait for.
    void initializeWaitForNextSampleClockExperttInterface(tStatus2& status);

    /// The task's object of class `of`, which the task keeps; NULL when it has none.
    nVDORB100::tObject* queryInterface(const nVDORB100::tClass& of, tStatus2& status);

    iTaskReader* reader = nullptr; ///< NULL for a task that cannot be read
    tReadCache readCache;
    iTaskWriter* writer = nullptr; ///< NULL for a task that cannot be written
    tWriteCache writeCache;
    /// Whether a write starts the task. May be NULL.
    nVDMEL200::tAttributeOf<uint32_t>* autoStart = nullptr;
    iTimingPart* timingPart = nullptr; ///< NULL for a task without timing
    nVDKVXA100::tWaveformAttributeMode waveformAttributeMode{};
    /// Whether reads take every sample that is available: 0 or 1.
    uint32_t readAllAvailableSamples = 0;
    /// The channels that the accessors of channel and timing attributes work on, as their caller last named them.
    tWideString activeChannels;
    /// The same channels, one name to an entry, for the functions that take a list.
    tList<tWideString> activeChannelList;
    tChannelListCache channelListCache;
    iWaitForNextSampleClockExpert* waitForNextSampleClockExpert = nullptr;

protected:
    ~tTask() = default;
};

} // namespace nVDMSAI100
