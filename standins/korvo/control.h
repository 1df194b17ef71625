// The stand-in for the Korvo framework, as tests and examples see it.
//
// It has one device, "Dev1", with in0 to in15, out0 to out3, port0 to port2 of line0 to line7 each, and counter0 to
// counter3.
#pragma once

#include "standins/common/allocations.h"
#include "standins/common/journal.h"

#include <korvo/attributes.h>

#include <span>
#include <variant>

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
};
tBehaviour& behaviour();

/// Returns once some thread is blocked in a read or a wait.
void waitUntilBlocked();

/// Destroyed tasks count until nobody holds a reference on them.
int liveTasks();
bool isLocked(nVDMSAI100::tTask* task);
bool isReferenced(nVDMSAI100::tTask* task);
bool isRunning(nVDMSAI100::tTask* task);

/// What the last write gave the output channel of that name: a value per sample, for a digital channel a state per line
/// and sample, for a counter two values per sample. An analog output loops back to the input of its number, and a
/// digital line to the input of the same line, for the samples that were written.
std::vector<double> writtenTo(nVDMSAI100::tTask* task, const std::string& channel);
/// The bytes of the last raw write.
std::vector<uint8_t> writtenRaw(nVDMSAI100::tTask* task);

/// The task's own timing, reader or writer attribute; NULL when it has none.
nVDMEL200::iAttribute* findAttribute(nVDMSAI100::tTask* task, uint32_t id);
/// The attribute of one of the task's channels; NULL when it has none.
nVDMEL200::iAttribute* findChannelAttribute(nVDMSAI100::tTask* task, const std::string& channel, uint32_t id);
/// From now on the task's timing queries for `id` answer with these, which the caller keeps alive.
void setTimingAttributes(nVDMSAI100::tTask* task, uint32_t id, std::vector<nVDMEL200::iAttribute*> attributes);

/// The attribute of the device Dev1 as the task sees it; NULL when it has none. The task uses the device once it has a
/// channel.
nVDMEL200::iAttribute* findDeviceAttribute(nVDMSAI100::tTask* task, uint32_t id);
/// From now on the task's device queries for `id` answer with these, one for each device, whichever devices they
/// name. The caller keeps them alive.
void setDeviceAttributes(nVDMSAI100::tTask* task, uint32_t id, std::vector<nVDMEL200::iAttribute*> attributes);

/// What the framework's own function of an attribute (`get186C`, `set186C`, `reset186C`) answers from now on, by ID,
/// whatever its owner: a code, of which an error takes the place of the function's work and a warning comes on top of
/// it, and for a getter a value in place of the owner's. A number is converted to the attribute's type as C++ does.
struct tInjection {
    using tValue = std::variant<std::monostate, int64_t, uint64_t, double, std::u16string>;

    tValue value = std::monostate{};
    int32_t code = 0;
};
void inject(uint32_t id, tInjection injection);

/// Adds objects to the store at `location`. The text has one object to a line, a child indented by one blank more than
/// its parent: the storage class, a blank, the name, and for a channel a semicolon and its physical channel. The
/// classes are 14796 for a task, 1 for a channel and 2 for a device.
void addToStore(const std::string& location, const std::string& text);
/// In the same form.
std::string describeStore(const std::string& location);
/// The text of the GUID of the first object of that name in the store at `location`; empty when there is none.
std::string storedGuid(const std::string& location, const std::string& name);

/// The scale of that name in the store at `location`, as its kind and its values in the order in which it was made,
/// then "saved" with the author and flags once it is saved; the empty text when there is none.
std::string describeScale(const std::string& location, const std::string& name);

/// What a task was configured with as a timing source, under the name given.
struct tTimingSourceSettings {
    std::string kind; ///< the end of the configuring function's name, such as "Frequency"
    std::string task;
    int32_t signal = 0;
    uint32_t edgeCount = 0;
};
/// The settings kept under that name, in any case; none when no task was configured under it.
std::optional<tTimingSourceSettings> findTimingSource(const std::string& name);

/// The unscaled sample `index` of Dev1/in`input`: a triangle wave, higher and faster from each input to the next.
inline int16_t analogCounts(uint32_t input, uint64_t index)
{
    const auto phase = static_cast<int32_t>(index * (input + 1) % 64);
    return static_cast<int16_t>(1000 * static_cast<int32_t>(input) + 25 * std::min(phase, 64 - phase));
}

inline double analogVolts(uint32_t input, uint64_t index)
{
    return analogCounts(input, index) / 1024.0;
}

/// Sample `index` of a digital line; the lines of all ports are numbered through from 0.
inline uint8_t lineState(uint32_t line, uint64_t index)
{
    return index / (line + 1) % 2;
}

/// Sample `index` of Dev1/counter`counter`: a pulse in ticks of a 1 MHz timebase, longer from each counter to the next,
/// that changes with every sample and repeats after 16. A measurement in seconds or hertz is made from it, and a count
/// is that of the pulse's ticks.
struct tPulse {
    static constexpr double kTimebase = 1e6;

    uint32_t highTicks;
    uint32_t lowTicks;

    uint32_t ticks() const { return highTicks + lowTicks; }
    double highTime() const { return highTicks / kTimebase; }
    double lowTime() const { return lowTicks / kTimebase; }
    double frequency() const { return kTimebase / ticks(); }
    double dutyCycle() const { return static_cast<double>(highTicks) / ticks(); }
};

inline tPulse counterPulse(uint32_t counter, uint64_t index)
{
    const auto step = static_cast<uint32_t>(index % 16);
    return {100 * (counter + 1) + step, 400 - 10 * step};
}

/// Sample `index` of a channel of whole ports: line i of the channel is bit i.
inline uint32_t portState(std::span<const uint32_t> lines, uint64_t index)
{
    uint32_t state = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        state |= uint32_t{lineState(lines[i], index)} << i;
    }
    return state;
}

// Saved objects, physical channels and timing sources, as their per-attribute functions answer for them.

/// Marks the object of that storage class and name in the store at `location` as saved by `author`, with its
/// permissions, as saving it would. An object that was only added has no author and allows both.
void markSaved(const std::string& location, uint32_t storageClass, const std::string& name, const std::string& author,
               bool allowsEditing, bool allowsDeletion);

/// The code of a physical channel that Dev1 does not have, among the per-attribute functions.
constexpr int32_t kErrorNoSuchPhysicalChannel = -200170;

/// The kinds of timing source, as the framework gives them.
enum tTimingSourceType : int32_t {
    kFrequencySource = 16500,
    kDigitalEdgeCounterSource = 16501,
    kChangeDetectionSource = 16502,
    kSignalFromTaskSource = 16503,
};

/// The t0 of a task's first sample, in seconds.
constexpr int64_t kStartTime = 1000;

// The framework's version.
constexpr uint32_t kFrameworkMajorVersion = 23;
constexpr uint32_t kFrameworkMinorVersion = 5;
constexpr uint32_t kFrameworkUpdateVersion = 1;

} // namespace nStandIn::korvo

// Task attributes, device capabilities and configuration sessions.

#include <optional>

namespace nStandIn::korvo {

/// A task attribute or a capability as the stand-in keeps it: in the order of `nVDAVL100::tValueType`, from 1.
using tHeldValue =
    std::variant<uint32_t, int32_t, uint64_t, int64_t, double, std::u16string, std::vector<std::u16string>,
                 std::vector<uint32_t>, std::vector<int32_t>, std::vector<double>>;

// The attributes of every task, with the types and defaults that the comments give. A set takes a text as it is.
constexpr uint32_t kTaskFlagAttribute = 0x7A01;      ///< u32, as a Bool: 0
constexpr uint32_t kTaskCountAttribute = 0x7A02;     ///< i32: 3
constexpr uint32_t kTaskWideCountAttribute = 0x7A03; ///< i64, for the 32-bit accessors' second try: 4
constexpr uint32_t kTaskModeAttribute = 0x7A04;      ///< i32, as an enumeration: 10178
constexpr uint32_t kTaskNoteAttribute = 0x7A05;      ///< text: "note"
constexpr uint32_t kTaskTagsAttribute = 0x7A06;      ///< texts: "first", "second"

/// Nothing when the task has no such attribute.
std::optional<tHeldValue> readTaskAttribute(nVDMSAI100::tTask* task, uint32_t id);
/// Answers false, and changes nothing, when the task has no such attribute or it is of another type.
bool putTaskAttribute(nVDMSAI100::tTask* task, uint32_t id, tHeldValue value);

// The capabilities of Dev1, with the types and defaults that the comments give. The framework takes the device's
// name alone, or followed by "::||::" and a target, such as the text of a session.
constexpr uint32_t kCapabilityBoolAttribute = 0x7B01;       ///< u32, as a Bool: 1
constexpr uint32_t kCapabilityF64Attribute = 0x7B02;        ///< double: 1.25e6
constexpr uint32_t kCapabilityI32Attribute = 0x7B03;        ///< i32: -7
constexpr uint32_t kCapabilityI64Attribute = 0x7B04;        ///< i64, for the I32 accessors' second try: -8
constexpr uint32_t kCapabilityEnumAttribute = 0x7B05;       ///< i32, as an enumeration: 10322
constexpr uint32_t kCapabilityU32Attribute = 0x7B06;        ///< u32: 16
constexpr uint32_t kCapabilityU64Attribute = 0x7B07;        ///< u64, for the U32 accessors' second try: 32
constexpr uint32_t kCapabilityTextAttribute = 0x7B08;       ///< text: "Korvo 9100"
constexpr uint32_t kCapabilityBoolVectorAttribute = 0x7B09; ///< u32s, as Bools: 1, 0, 1
constexpr uint32_t kCapabilityF64VectorAttribute = 0x7B0A;  ///< doubles: -10, 10, -5, 5
constexpr uint32_t kCapabilityI32VectorAttribute = 0x7B0B;  ///< i32s: -1, 0, 1
constexpr uint32_t kCapabilityEnumVectorAttribute = 0x304E; ///< i32s, as enumerations: 10322, 10302
constexpr uint32_t kCapabilityU32VectorAttribute = 0x7B0C;  ///< u32s: 1, 2, 4, 8
constexpr uint32_t kCapabilityTextVectorAttribute = 0x7B0D; ///< texts: "Dev1/in0", "Dev1/in1"

/// Nothing when Dev1 has no such capability.
std::optional<tHeldValue> readCapability(uint32_t id);
/// Answers false, and changes nothing, when Dev1 has no such capability or it is of another type.
bool putCapability(uint32_t id, tHeldValue value);

/// The configuration session of a location, a key in UTF-8: the one that is open, or a new one. It is the value that
/// `tConfigSessionManager::getSessionForURL` gives, and is never 0.
uintptr_t openConfigSession(const std::string& location);
/// From now on the session's value is unknown, and a session for its location is a new one.
void closeConfigSession(uintptr_t session);

} // namespace nStandIn::korvo

// Task events. The framework calls a task's actions on a thread of its own, and waits for them: every N samples as a
// read acquires them or a write transfers them, counted from the registration on; done, without a status, when a
// running task stops, and with the abort's code when it is aborted; the start signal when it starts. A destroyed task
// calls nothing, and its actions are destroyed with it.

#include <korvo/events.h>

namespace nStandIn::korvo {

/// A second registration of one kind of event on a task.
constexpr int32_t kErrorEventRegistered = -290101;
/// The signal that a task reports as it starts.
constexpr int32_t kStartSignal = 1;

// Each reports an event of the task from a thread of the framework's, and answers whether an action was called.
bool fireSignal(nVDMSAI100::tTask* task, int32_t signal, uint64_t count);
/// Without a code, the action is told only that the task is done.
bool fireDone(nVDMSAI100::tTask* task, std::optional<int32_t> code);
bool fireEveryNSamples(nVDMSAI100::tTask* task, nVDMSAI100::tTaskEventKind kind, uint64_t count, uint32_t samples);

/// The signal or number of samples of the task's event of that kind; none when it has no such event.
std::optional<uint32_t> findEvent(nVDMSAI100::tTask* task, nVDMSAI100::tTaskEventKind kind);

} // namespace nStandIn::korvo

// Timing sources: the observers of a task's signal, and the platform layer's loader with the kernel component.

namespace nStandIn::korvo {

/// The ids of the task's observers, in the order in which they were added.
std::vector<uint32_t> observersOf(nVDMSAI100::tTask* task);
/// Tells the task's observers of one event of its signal, under its lock, and answers how many there were.
int fireSignalEvent(nVDMSAI100::tTask* task, uint64_t value);

/// From now on the timing library's location names the module without the capability entry.
void useTimingLibraryWithoutCapabilities();

/// What the kernel component answers to each wait from now on. A status whose bytes are empty is not reported.
struct tKernelWaitReply {
    uint64_t value = 0;
    uint32_t sleepRequest = 0;
    int32_t resultCode = 0;
    std::vector<uint8_t> status = {};
};
void scriptKernelWait(tKernelWaitReply reply);
/// The clients of the kernel proxies that are open, in the order in which they were opened.
std::vector<std::string> openKernelProxies();
/// The sleeps that the platform layer was asked for since the last look, as "<amount> unit <unit>".
std::vector<std::string> takeSleeps();

} // namespace nStandIn::korvo

// The catalogue of devices that configuration sessions know: Dev1, and the switch device SwDev1, each with what it
// knows of its calibration and what it is, offers and where it sits. A device is named in any case, and what follows
// "::||::" in a name says where it is configured and is not part of it. An unknown device is -200220, an attribute
// that the device lacks -200452; SwDev1 lacks the temperatures, the accessory connection counts, and the places in a
// rack, an embedded chassis, a field node and on a network. Every reset makes the catalogue afresh.

namespace nStandIn::korvo {

constexpr int32_t kErrorInvalidDevice = -200220;

/// Gives an attribute of a device of the catalogue a value of the type that it holds: a Bool as a u32, a text as a
/// std::u16string, a list as a std::vector. Answers false, and changes nothing, when the device has no such attribute
/// or it is of another type.
bool putCatalogueAttribute(const std::string& device, uint32_t id, const tHeldValue& value);

} // namespace nStandIn::korvo

// The fault conditions that a task's reads and writes meet.

namespace nStandIn::korvo {

/// From now on the task's reader or writer reports the fault whose channels the attribute `names` lists as shown by
/// those channels, and by none when there are none. Answers false, and changes nothing, when there is no such fault.
bool raiseFault(nVDMSAI100::tTask* task, uint32_t names, const std::vector<std::string>& channels);

} // namespace nStandIn::korvo

// Scales and switches, as the exports of one attribute reach them.
//
// A scale is found by its decorated name among the scales that were made, in the store that the name gives. Its
// attributes are those of its kind: the slope and intercept of a linear scale, the four ends of a map of ranges, the
// coefficients of a polynomial, the two lists of a table; and for every kind its units, a description, and its type.
// A scale made without units has the pre-scaled units 10348 and no scaled units. What is set is kept with the scale.
//
// The one switch device is SwDev1, a matrix of 2 rows and 4 columns over 16 relays, with the switch channels ch0 to
// ch7 ("SwDev1/ch3"). Dev1 is a device without the attributes of a switch. Their attributes start as below, and keep
// what is set until the framework is reset.

namespace nStandIn::korvo {

/// What the scale type answers for each kind of scale.
enum tScaleType : int32_t {
    kLinearScale = 10601,
    kMapScale = 10602,
    kPolynomialScale = 10603,
    kTableScale = 10604,
};

namespace nSwitch {
// Of the device.
constexpr double kSettlingTime = 0.0025;
constexpr uint32_t kConnectsAnalogBus = 0;
constexpr uint32_t kPowersDownLatchingRelays = 1;
constexpr uint32_t kIsSettled = 1;
constexpr const char* kRelayList = "k0:15";
constexpr uint32_t kRelayCount = 16;
constexpr const char* kChannelList = "ch0:7";
constexpr uint32_t kChannelCount = 8;
constexpr uint32_t kRowCount = 2;
constexpr uint32_t kColumnCount = 4;
constexpr const char* kTopology = "2x4 matrix";
constexpr double kTemperature = 31.5;
// Of each channel, in amperes, watts, volts, hertz and ohms.
constexpr int32_t kUsage = 10611;
constexpr uint32_t kSharesAnalogBus = 0;
constexpr double kMaxACCarryCurrent = 2;
constexpr double kMaxACSwitchCurrent = 1.5;
constexpr double kMaxACCarryPower = 62.5;
constexpr double kMaxACSwitchPower = 37.5;
constexpr double kMaxDCCarryCurrent = 2.5;
constexpr double kMaxDCSwitchCurrent = 1.25;
constexpr double kMaxDCCarryPower = 60;
constexpr double kMaxDCSwitchPower = 30;
constexpr double kMaxACVoltage = 125;
constexpr double kMaxDCVoltage = 150;
constexpr uint32_t kWireMode = 2;
constexpr double kBandwidth = 2e7;
constexpr double kImpedance = 50;
} // namespace nSwitch

} // namespace nStandIn::korvo

// Saved tasks and channels, and the start of a new log file.
//
// A save puts the task with its channels, or one channel, into the default store: a task as the class 14796 with its
// channels as children, a channel as the class 1 with its physical channel, each with who saved it and its flags as
// `markSaved` records them. A saved name gives way only to an overwrite (-200077 otherwise); an unknown name is
// kErrorUnknownObject, and an unknown channel of the task kErrorUnknownChannel. A task saved to a text is the text that
// `addToStore` takes, whatever the file format; a target machine names a store's location, and empty is the default
// store. The task's reader has the attribute 0x2FEA of the committed form, so each set of it journals `commit(12266)`.

namespace nStandIn::korvo {

/// Marks the object of that storage class and name at the top of the store at `location` as carrying the data of the
/// assistant that made it, which the questions of saved objects then answer with 1.
void markAssistantData(const std::string& location, uint32_t storageClass, const std::string& name);

} // namespace nStandIn::korvo

// The filters of the next-generation edition's controls. Each call goes to the journal, the I/O names' with their
// filters as `name=value`. The preferences know the device Dev1, and let through the attributes of
// kFilteredAttributeIDs; every selector has the I/O names of kIONames. Each reset brings these back.

namespace nStandIn::korvo {

inline const std::vector<uint32_t> kFilteredAttributeIDs = {0x1101, 0x1102, 0x1103};
inline const std::vector<std::string> kIONames = {"<none>", "<all>", "Dev1/in0", "Dev1/in1"};

/// The devices that the preferences are given as configured.
void scriptConfiguredDevices(std::vector<std::string> devices);
/// None stands for the preferences finding nothing at all.
void scriptFilteredAttributeIDs(std::optional<std::vector<uint32_t>> ids);
void scriptIONames(std::vector<std::string> names);

} // namespace nStandIn::korvo

// What the readers of a store judge of its objects.
namespace nStandIn::korvo::nStorageReading {

/// The reasons of the state queries, each reported with the object's name.
constexpr int32_t kErrorNameless = -290201;          ///< illegal: an object without a name
constexpr int32_t kErrorParentMissing = -290202;     ///< illegal for a destination that lacks the object's parent
constexpr int32_t kErrorDependencyMissing = -290203; ///< invalid: the object depends on one that is not stored

/// An attribute's value, of one of the types that readers give.
using tValue = std::variant<int32_t, uint32_t, int64_t, uint64_t, double, std::u16string, tSSTimeAbsolute,
                            std::vector<int32_t>, std::vector<uint32_t>, std::vector<int64_t>, std::vector<uint64_t>,
                            std::vector<double>, std::vector<std::u16string>>;

/// What the text form of `addToStore` cannot say of an object; GUIDs as their text.
struct tDetails {
    std::vector<std::string> dependencies{};
    std::string classID{};
    bool isSimulated = false;
    std::map<uint32_t, tValue> attributes{};
};
/// Gives them to the first object of that name in the store at `location`, as a save does.
void setDetails(const std::string& location, const std::string& name, const tDetails& details);

} // namespace nStandIn::korvo::nStorageReading

// What a writer leaves on a stored object, beyond what `describeStore` shows.

namespace nStandIn::korvo {

/// The first object of that name in the store at `location`, as last saved: "simulated" or "real", then each attribute
/// as "<ID in hex>=<type> <value>", such as "1234=i32 42" or "1235=f64[] [1.5, 2.5]", in the order of their IDs, all
/// separated by blanks. Empty when there is none.
std::string describeStoredObject(const std::string& location, const std::string& name);

} // namespace nStandIn::korvo

// The hardware of a store at the level of devices.
//
// A creator adds an object of its class to its writer's view, named after its kind and number ("device 2"), with the
// first object that it is given as its parent and the second, if any, as what it depends on; both must be in the
// view. A device answers each question with its u32 attribute of that question, 0 when it has none, and lists its
// resources of any kind from its list of u32 below. Every physical channel can be scanned for a sensor description
// and has the template kTedsTemplate. Sensor descriptions, waits for devices, and the Brix chassis and modules of the
// system's configuration go to the journal only.

#include <korvo/enumerations.h>

namespace nStandIn::korvo::nTopology {

constexpr nVDKVXA100::tStorageClass kProductClass{21};
constexpr nVDKVXA100::tStorageClass kAccessoryClass{22};
constexpr nVDKVXA100::tStorageClass kModuleProductClass{23};

constexpr uint32_t kVaneDigitizationAttribute = 0x401;
constexpr uint32_t kTedsCommunicationAttribute = 0x402;
constexpr uint32_t kBrixDigitizationAttribute = 0x403;
constexpr uint32_t kBrixCommunicationAttribute = 0x404;
constexpr uint32_t kResourcesAttribute = 0x405;

constexpr uint32_t kTedsTemplate = 38;

/// Gives the first object of that name in the store at `location` an attribute, as a save would.
void putStoredAttribute(const std::string& location, const std::string& name, uint32_t id,
                        const std::variant<uint32_t, std::vector<uint32_t>>& value);

} // namespace nStandIn::korvo::nTopology

// The capabilities database: a fixed tree of device classes, the same in every store. The location that a question
// names selects nothing, but reaches the framework in its URL, which the journal shows first.
//
// Two plug-in devices derive from the plug-in base: the K-9100 (product number 0x7A91, type "PCIe"), which can be
// simulated and has an attribute of every type, and the K-9200 (0x7A92, "pcie"), which cannot. The chassis R-8
// (0x7C08, "Chassis") names the family "Rack-A" in 0x2FAB. The modules derive from the fixed module base, in this
// order, each with its name in 0x29C2 and its flag in 0x2A3B (0 unless said): b-mod and A-mod of the family "rack-a",
// then of Rack-A c-mod, which cannot be simulated, one with an empty name, and d-mod, flagged 2; last e-mod of
// Rack-B. An unknown class is -290010, an attribute that the class lacks -200452, one of another type -89000.

namespace nStandIn::korvo::nCapabilitiesDatabase {

constexpr const char* kPlugInBase = "5a1e0000-0000-4000-8000-000000000001";
constexpr const char* kK9100 = "5a1e0000-0000-4000-8000-000000000002";
constexpr const char* kK9200 = "5a1e0000-0000-4000-8000-000000000003";
constexpr const char* kChassis = "5a1e0000-0000-4000-8000-000000000004";
constexpr const char* kModuleBase = "08e33cd6-13dc-3a39-16cb-e1215a713fb9";
constexpr const char* kModuleB = "5a1e0000-0000-4000-8000-000000000010";
constexpr const char* kModuleA = "5a1e0000-0000-4000-8000-000000000011";
constexpr const char* kModuleNotSimulated = "5a1e0000-0000-4000-8000-000000000012";
constexpr const char* kModuleUnnamed = "5a1e0000-0000-4000-8000-000000000013";
constexpr const char* kModuleFlagged = "5a1e0000-0000-4000-8000-000000000014";
constexpr const char* kModuleOfOtherFamily = "5a1e0000-0000-4000-8000-000000000015";

// The attributes of the K-9100.
constexpr uint32_t kI32Attribute = 0x7C01;   ///< -7
constexpr uint32_t kU32Attribute = 0x7C02;   ///< 16
constexpr uint32_t kBoolAttribute = 0x7C03;  ///< 2, which is true
constexpr uint32_t kF64Attribute = 0x7C04;   ///< 1.25e6
constexpr uint32_t kTextAttribute = 0x7C05;  ///< "K-9100 Ünits"
constexpr uint32_t kI32sAttribute = 0x7C06;  ///< -1, 0, 1
constexpr uint32_t kU32sAttribute = 0x7C07;  ///< 1, 2, 4, 0x80000000
constexpr uint32_t kBoolsAttribute = 0x7C08; ///< 0, 1, 0x10
constexpr uint32_t kF64sAttribute = 0x7C09;  ///< -10, 10.5
constexpr uint32_t kTextsAttribute = 0x7C0A; ///< "in0", "", "in1"

} // namespace nStandIn::korvo::nCapabilitiesDatabase

// The hardware topology of chassis, carriers, modules, interfaces and cables. A creator adds an object of its kind to
// the writer's view, where the writer sees it at once: a child of the first object that it is given, depending on the
// others, each of which the view must hold (else kErrorUnknownObject); a cable, which is given none, at the top. Only
// the devices and cards of a relay deck have names: those given. Every other function is journalled, also when it is
// called with an error, which its line then ends with "after an error"; and it answers as below.

namespace nStandIn::korvo::nTopology {

using nVDKVXA100::tStorageClass;

constexpr tStorageClass kTEDSInterfaceClass{0x6E01};
constexpr tStorageClass kMRackChassisClass{0x6E02};
constexpr tStorageClass kRowanModuleClass{0x6E03};
constexpr tStorageClass kLinkbusCableClass{0x6E04};
constexpr tStorageClass kVaneCarrierClass{0x6E05};
constexpr tStorageClass kVaneModuleClass{0x6E06};
constexpr tStorageClass kBrixChassisClass{0x6E07};
constexpr tStorageClass kBrixModuleClass{0x6E08};
constexpr tStorageClass kRelayDeckCarrierClass{0x6E09};
constexpr tStorageClass kRelayDeckDeviceClass{0x6E0A};
constexpr tStorageClass kRelayDeckCardClass{0x6E0B};

/// The module types that fit each connector type, in the order in which they are listed; none fit another type.
inline const std::map<uint32_t, std::vector<std::string>> kVaneModules = {
    {1, {"VM-4AI", "VM-8AI", "VM-4AO"}},
    {2, {"VM-16DI"}},
};
/// How every module type supports analog input.
constexpr uint32_t kAISupport[3] = {4, 24, 1};
/// What the overload check and the check of a carrier's configuration answer when they have no error.
constexpr uint32_t kOverloaded = 1;
constexpr uint32_t kVaneConfigurationAnswer = 7;

} // namespace nStandIn::korvo::nTopology

// Calibration. Each device of the catalogue has a password for its external calibration, none until one is set, and
// the moments of its last self-calibration and external calibration, 0 at first. Each calibration stamps the next of
// the moments kFirstCalibration s, kFirstCalibration + 1 s, ..., each with the fraction kStampFraction. Whether a
// device supports calibration is its attribute 0x1860.
//
// A session of a device opens with its password, and is named by a handle from kFirstCalHandle up. A handle that is
// not open is kErrorUnknownCalibration, a wrong password kErrorWrongPassword, and a second session of one device
// kErrorDeviceInCalibration. A commit stamps the device's external calibration and gives it the temperature of the
// session, if it was given one, as its 0x1867; a cancel changes nothing. Every procedure checks its handle and goes
// to the journal, also when it is called with an error, which its line then starts with as "after <code>". Passwords
// never go to the journal.

namespace nStandIn::korvo::nCalibration {

constexpr int32_t kErrorUnknownCalibration = -290301;
constexpr int32_t kErrorWrongPassword = -290302;
constexpr int32_t kErrorDeviceInCalibration = -290303;

constexpr uint32_t kFirstCalHandle = 0xCA100001;
constexpr int64_t kFirstCalibration = 3'850'000'000;
constexpr uint64_t kStampFraction = 0x8000000000000001;

/// What the queries of adjustment points answer from now on: -10, 0 and 10 after a reset. A query of int32 points
/// answers them cut to whole numbers.
void scriptAdjustmentPoints(std::vector<double> points);
/// What an adjustment that completes a calibration sets its flag to from now on: 1 after a reset.
void scriptCompletion(uint32_t flag);

struct tCalibrationState {
    tSSTimeAbsolute lastSelfCalibration{};
    tSSTimeAbsolute lastExternalCalibration{};
    bool hasPassword = false;
};
/// Of a device of the catalogue; all 0 for another.
tCalibrationState calibrationOf(const std::string& device);
/// The handles of the sessions that are open, in rising order.
std::vector<uint32_t> openCalibrations();

} // namespace nStandIn::korvo::nCalibration

// Devices on the network. An added device is kept under the name given, or "NetDev1", "NetDev2", ... when none is
// given, and is reserved when the adding asked for it. An empty address, or a name that is not kept, is
// kErrorUnknownDevice, and a name already kept kErrorChannelNameInUse. Every reset forgets them.

namespace nStandIn::korvo {

/// Each as "<name> at <address>", followed by ", reserved" for one that is, in the order in which they were added.
std::vector<std::string> networkDevices();

} // namespace nStandIn::korvo

// Sonic calibration. The setup of the analog-output timebase always asks for the same frequency.

namespace nStandIn::korvo::nCalibration {

constexpr double kExpectedSonicAOTimebaseFrequency = 10'000'000.25;

} // namespace nStandIn::korvo::nCalibration

// The calibrations of a task's channels go to the journal, each with the task, under its lock. The Strata calibration
// accessory is connected, disconnected and given its bridge output in a session, which each of them checks before it
// goes to the journal. Any physical channels of a device of the catalogue can be connected through each of the
// kAccessoryConnections, and no channels through none; another device is the catalogue's error for it.

namespace nStandIn::korvo::nCalibration {

inline const std::vector<std::string> kAccessoryConnections = {
    "Open", "Short", "Positive reference", "Negative reference", "Bridge full", "Bridge half", "Shunt",
};

} // namespace nStandIn::korvo::nCalibration

// Power-up states. What is set is kept for its target machine and device, the empty target being this machine, and
// the getters answer it: digital states and pull-up or pull-down values per line, in the order in which the lines were
// first set, a logic family (0 until one is set), and a device's voltage and current outputs with their values. The
// analog outputs with an output type are kept per target alone, and a text of channels that names one without a state
// is kErrorNoSuchPhysicalChannel. Lists of values that are not as many as their channels are kErrorInvalidValue, and
// change nothing. Every reset forgets them.

// FieldNode calibration. An adjustment with error reporting in a session that is open writes these three into the
// caller's variables: its result, and the gain and offset errors that it found.

namespace nStandIn::korvo::nCalibration::nFieldNode {

constexpr double kResultValue = 0.875;
constexpr double kAsFoundGainError = 0.0025;
constexpr double kAsFoundOffsetError = -0.0125;

} // namespace nStandIn::korvo::nCalibration::nFieldNode

// Sensor descriptions. A physical channel of the device is configured from a file, or from its sensor when the path is
// empty, and is then answered as configured with kConfiguredAnswer and the template nTopology::kTedsTemplate; an
// unconfigured one with 0 and the template 0. A clear unconfigures the channel, the clear of two texts the channel that
// the second names; a save keeps the channel's state, and a revert goes back to what was saved. The hardware-
// configuration library knows one configuration, by the handle kMHWConfiguration, which keeps descriptions of its own.
// An unknown physical channel is kErrorUnknownPhysicalChannel, and an unknown configuration kErrorUnknownObject.
// Writes into sensors and scans of hardware go to the journal only.

namespace nStandIn::korvo::nSensorDescriptions {

constexpr uint32_t kMHWConfiguration = 0x4D480001;
/// Not 1, so that a caller can see that the answer reaches it unchanged.
constexpr uint32_t kConfiguredAnswer = 0x100;

/// Each configured channel as "<channel in lower case> from <path>", or "from its sensor", in the order of the names.
std::vector<std::string> configured();
/// The same for the configuration of kMHWConfiguration.
std::vector<std::string> configuredOnConfiguration();

} // namespace nStandIn::korvo::nSensorDescriptions

// The relays of SwDev1, "SwDev1/k0" to "SwDev1/k15", which a list names in the framework's range syntax
// ("SwDev1/k0:3"). All start open, with no operation counted; a relay counts one each time it moves. Opening and
// closing move the relays of a list, and disconnecting all, or a new topology, opens every relay; an unknown relay is
// kErrorUnknownChannel and changes nothing, a device other than SwDev1 kErrorUnknownDevice. A path found between two
// channels is "<first>-><second>" with the status kPathAvailable. Connections and settling only go to the journal.

namespace nStandIn::korvo::nRelays {

constexpr int32_t kRelayOpen = 10437;
constexpr int32_t kRelayClosed = 10438;
constexpr int32_t kPathAvailable = 10375;

} // namespace nStandIn::korvo::nRelays

// The synchronization connections between the chassis of a rack system. Connections are texts that the stand-in
// keeps as they come, in the order in which they were added; adding one that is kept, or removing one that is not,
// changes nothing. The connections that are cabled are those that a test scripts, none after a reset.
//
// A session opens on a list of chassis devices and ports, which must not be empty (kErrorUnknownDevice); its handles
// count up from kFirstSyncSession, and another handle is kErrorUnknownObject. Both of its operations answer at once
// unless `behaviour().blocks` is set: then they block until the session's operation is aborted (kErrorAborted) or the
// timeout passes (kErrorTimeout), an abort that came first included. Auto-configuration then configures every cabled
// connection and answers them; the search for disconnected ones answers the configured connections that are not
// cabled. A session closes, and goes to the journal, whatever its status holds.

namespace nStandIn::korvo::nChassisSync {

constexpr uint32_t kFirstSyncSession = 0x5C000001;

void setCabling(const std::vector<std::string>& connections);
std::vector<std::string> configuredConnections();
/// The sessions that are open.
int openSessions();
/// Returns once some thread is blocked in an operation of a session.
void waitUntilBlocked();

} // namespace nStandIn::korvo::nChassisSync
