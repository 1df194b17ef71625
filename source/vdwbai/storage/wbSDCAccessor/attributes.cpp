/*
 * Reads one attribute of a class from a capabilities database, with one export for each value
 * type. An export picks a small struct that pairs the framework's getter with the wrapper that
 * carries the value back. The shared template builds that wrapper around the caller's variable or
 * handle and passes both to readClassCapabilities. From there the getter is called with the
 * store's URL, the class's GUID, the attribute's ID, the output and the status.
 */
#include "storage/capabilitiesRoad.h"

#include <vdwbai/capabilitiesDatabase.h>

namespace nVDWBAI100 {
namespace {

using nVDMS100::tCapabilitiesAccessor;

/// The framework's 32-bit booleans, unchanged, as int32 elements.
using BooleansAsI32 = ArrayVariableOut<uint32_t, int32_t>;

// The framework's operation for a class attribute of each value type, and how its value reaches the caller.
#define CLASS_ATTRIBUTE_TYPE(Name, Output)                                                                             \
    struct t##Name {                                                                                                   \
        static constexpr auto get = &tCapabilitiesAccessor::getClass##Name##Attribute;                                 \
        using tOutput = Output;                                                                                        \
    };

// This line makes tI32, whose get is getClassI32Attribute and whose tOutput is Out<int32_t>. A new
// value type needs a line here and an export below that names its struct.
CLASS_ATTRIBUTE_TYPE(I32, Out<int32_t>)
CLASS_ATTRIBUTE_TYPE(U32, Out<uint32_t>)
CLASS_ATTRIBUTE_TYPE(Bool, Out<uint32_t>)
CLASS_ATTRIBUTE_TYPE(F64, Out<double>)
CLASS_ATTRIBUTE_TYPE(String, TextHandleOut)
CLASS_ATTRIBUTE_TYPE(I32Vtr, ArrayVariableOut<int32_t>)
CLASS_ATTRIBUTE_TYPE(U32Vtr, ArrayVariableOut<uint32_t>)
CLASS_ATTRIBUTE_TYPE(BoolVtr, BooleansAsI32)
CLASS_ATTRIBUTE_TYPE(F64Vtr, ArrayVariableOut<double>)
CLASS_ATTRIBUTE_TYPE(StringVtr, TextArrayOut)

#undef CLASS_ATTRIBUTE_TYPE

/// The output for the caller's variable or handle, which a text output takes as its own.
template <class Output, class Caller>
Output outputFor(Caller caller)
{
    // A text handle has to become a tStringOutput first, while the other outputs take the caller's
    // pointer as it is. The choice is made at compile time, so the branch that does not fit the
    // output is never instantiated.
    if constexpr (std::is_same_v<Output, TextHandleOut>) {
        return {nullptr, tStringOutput(caller)};
    } else {
        return {nullptr, caller};
    }
}

// Type is named by the export and Output is deduced from its argument, so one body serves plain
// pointers, array handles and text handles alike.
template <class Type, class Output>
int32_t getClassAttribute(HostStringInput location, HostStringInput classID, uint32_t attribute, Output output,
                          HostStringHandle errorText)
{
    // The value comes back through the last argument, hence NoAnswer. The output wrapper is a
    // temporary that lives only until this statement ends, so its value has to be written back
    // within the call, as nStorageRoad::call does.
    return readClassCapabilities(location, GuidText{classID}, errorText, NoAnswer{}, Type::get, tAttributeID{attribute},
                                 outputFor<typename Type::tOutput>(output));
}

} // namespace

// The caller's pointer must fit the output of the named struct: tI32 asks for an int32_t pointer.
int32_t KrvSDC_getClassAttributeI32(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                    int32_t* value, HostStringHandle errorText)
{
    return getClassAttribute<tI32>(location, classID, attribute, value, errorText);
}

int32_t KrvSDC_getClassAttributeU32(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                    uint32_t* value, HostStringHandle errorText)
{
    return getClassAttribute<tU32>(location, classID, attribute, value, errorText);
}

// The boolean reaches the caller as a 32-bit number, not as a C++ bool.
int32_t KrvSDC_getClassAttributeBool(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                     uint32_t* value, HostStringHandle errorText)
{
    return getClassAttribute<tBool>(location, classID, attribute, value, errorText);
}

int32_t KrvSDC_getClassAttributeF64(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                    double* value, HostStringHandle errorText)
{
    return getClassAttribute<tF64>(location, classID, attribute, value, errorText);
}

// The handle itself is passed here, not a pointer to one; this is the case that outputFor wraps in
// a tStringOutput.
int32_t KrvSDC_getClassAttributeString(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                       HostStringHandle value, HostStringHandle errorText)
{
    return getClassAttribute<tString>(location, classID, attribute, value, errorText);
}

// Arrays come back through a pointer to the caller's handle, which ArrayVariableOut takes
// directly.
int32_t KrvSDC_getClassAttribute1DI32(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                      HostArrayHandle<int32_t>* values, HostStringHandle errorText)
{
    return getClassAttribute<tI32Vtr>(location, classID, attribute, values, errorText);
}

int32_t KrvSDC_getClassAttribute1DU32(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                      HostArrayHandle<uint32_t>* values, HostStringHandle errorText)
{
    return getClassAttribute<tU32Vtr>(location, classID, attribute, values, errorText);
}

// The framework's elements are uint32_t but the caller's array holds int32_t, so this handle's
// type differs from that of the U32 export.
int32_t KrvSDC_getClassAttribute1DBool(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                       HostArrayHandle<int32_t>* values, HostStringHandle errorText)
{
    return getClassAttribute<tBoolVtr>(location, classID, attribute, values, errorText);
}

int32_t KrvSDC_getClassAttribute1DF64(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                      HostArrayHandle<double>* values, HostStringHandle errorText)
{
    return getClassAttribute<tF64Vtr>(location, classID, attribute, values, errorText);
}

// An array of texts goes through TextArrayOut, which takes the pointer to the handle without the
// tStringOutput that a single text needs.
int32_t KrvSDC_getClassAttribute1DString(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                         HostStringArrayHandle* values, HostStringHandle errorText)
{
    return getClassAttribute<tStringVtr>(location, classID, attribute, values, errorText);
}

} // namespace nVDWBAI100
