// Stores and what they hold: added and saved objects, scales, what readers judge, and the capabilities database.
#pragma once

#include "standins/korvo/control/core.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace nStandIn::korvo {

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

// Saved objects, as their per-attribute functions answer for them.

/// Marks the object of that storage class and name in the store at `location` as saved by `author`, with its
/// permissions, as saving it would. An object that was only added has no author and allows both.
void markSaved(const std::string& location, uint32_t storageClass, const std::string& name, const std::string& author,
               bool allowsEditing, bool allowsDeletion);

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
