// The attributes of tasks, channels and devices: where they are found, what they hold, what is injected in them.
#pragma once

#include "standins/korvo/control/core.h"

#include <optional>
#include <string>
#include <vector>

namespace nStandIn::korvo {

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

} // namespace nStandIn::korvo

// Task attributes, device capabilities and configuration sessions.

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
