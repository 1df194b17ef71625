// The framework stand-in as a whole: its codes, its reset, its journal, its memory and how it behaves.
#pragma once

#include "standins/common/allocations.h"
#include "standins/common/journal.h"

#include <korvo/attributes.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace nStandIn::korvo {

/// The codes that the stand-in raises on its own account.
enum tCode : int32_t {
    kErrorAborted = -290001,
    kErrorTimeout = -290002,
    kErrorUnknownDevice = -290003,
    kErrorUnknownPhysicalChannel = -290004,
    kErrorChannelNameInUse = -290005,
    kErrorNoChannels = -290006,
    kErrorChannelCount = -290007,
    kErrorFormat = -290008,
    kErrorBadRange = -290009,
    kErrorUnknownObject = -290010,
    kErrorBadDefinition = -290011,
    kErrorStoreBusy = -290012,
    kErrorTaskRunning = -290013,
    kErrorTooManyTasks = -290014,
    kErrorNotExternalizable = -290015,
    kErrorUnknownChannel = -290016,
    kErrorLineCount = -290017,
    kErrorNotAStatus = -290018,
};

/// Back to a fresh framework: no tasks, stores as they came, nothing scripted.
void reset();

/// A scripted error takes the place of the function's work; a scripted warning comes on top of it. A task shows as
/// `task`, or as `locked task` while somebody holds its lock.
tJournal& journal();

/// The platform layer's memory, and the storage sessions that are open.
tAllocations& allocations();

/// What the platform layer's event log and the status library's trace have received since the last call.
std::vector<std::string> takeLog();

/// A status as the framework hands it to another process, such as the kernel component's reply to a wait.
struct tExternalStatus {
    /// The values of one report item, all of one type.
    using tValues =
        std::variant<std::vector<int8_t>, std::vector<uint8_t>, std::vector<int16_t>, std::vector<uint16_t>,
                     std::vector<int32_t>, std::vector<uint32_t>, std::vector<int64_t>, std::vector<uint64_t>,
                     std::vector<float>, std::vector<double>, std::vector<std::string>, std::vector<std::u16string>>;
    struct tItem {
        int32_t key;
        tValues values;
    };

    int32_t code = 0;
    std::string component;
    std::string file;
    uint32_t line = 0;
    std::vector<tItem> items;
};
/// The bytes of the status in its externalised form, which the object broker reads back into a status.
std::vector<uint8_t> externalize(const tExternalStatus& status);

struct tBehaviour {
    /// Reads and waits block until their timeout, or until the task is stopped, aborted or destroyed.
    std::atomic<bool> blocks = false;
    /// A read of more samples delivers only these, and then reports `shortReadCode`.
    std::atomic<uint64_t> readLimit = UINT64_MAX;
    std::atomic<int32_t> shortReadCode = 0;
    /// The samples per channel that a strategy is given at a time.
    std::atomic<uint32_t> batchSize = 7;
    /// Also of an output, which takes a whole number of bytes of them.
    std::atomic<uint32_t> rawBitsPerSample = 16;
    /// What a read of lines as bytes writes for a line that is high.
    std::atomic<uint8_t> highLineByte = 1;
    /// What the task's timing part answers when it is asked for its type.
    std::atomic<uint32_t> timingPartType = 1;
    /// Task control tells its caller to leave the pending events alone.
    std::atomic<bool> keepsEvents = false;
    /// The string-pack classes make objects that are no string packs.
    std::atomic<bool> hasBrokenStringPacks = false;
    /// A list or text that the framework fills and that cannot get memory is left short and marked, and no error is
    /// reported, as the framework's containers allow.
    std::atomic<bool> leavesMemoryMarks = false;
    /// A task's query for its channel manager, or for its custom-attribute writer, finds nothing.
    std::atomic<bool> lacksChannelManager = false;
    std::atomic<bool> lacksCustomAttributeWriter = false;
    /// When not 0, a read into numbers or a write reports this many samples per channel in place of those that it
    /// moved, so that a count beyond 32 bits needs no such memory.
    std::atomic<uint64_t> reportedSamples = 0;
};
tBehaviour& behaviour();

/// Returns once some thread is blocked in a read or a wait.
void waitUntilBlocked();

// The framework's version.
constexpr uint32_t kFrameworkMajorVersion = 23;
constexpr uint32_t kFrameworkMinorVersion = 5;
constexpr uint32_t kFrameworkUpdateVersion = 1;

} // namespace nStandIn::korvo
