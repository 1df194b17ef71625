// The framework's database of device classes, asked about classes, products and what can be simulated.
//
// None of these is traced, takes a token or keeps anything between calls. Every export takes first the location of
// the store that holds the database (a handle; the empty text for the default store) and last the handle that
// receives the text of an error. A class is named by the 36-character text of its GUID, in either case, and is given
// back in lower case. A text or a GUID text is written into the caller's handle itself; a list replaces the array in
// the caller's variable, and only when the call ends well. A Bool is 32 bits wide, 0 for false, and a list of them
// is an int32 array.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

/// Writes whether a class has the product number, and then its ID.
int32_t KrvSDC_getClassIDFromProductNumber(HostStringInput location, uint32_t productNumber, uint32_t* found,
                                           HostStringHandle classID, HostStringHandle errorText);
/// The classes whose products are of that type, in any case.
int32_t KrvSDC_getClassIDsFromProductType(HostStringInput location, HostStringInput productType,
                                          HostStringArrayHandle* classIDs, HostStringHandle errorText);
/// The two display names and the class of each product of the class and of the classes derived from it.
int32_t KrvSDC_getProductDisplayNamesFromClassID(HostStringInput location, HostStringInput classID,
                                                 HostStringArrayHandle* firstNames, HostStringArrayHandle* secondNames,
                                                 HostStringArrayHandle* classIDs, HostStringHandle errorText);
/// The two display names and the class of each plug-in device that can be simulated.
int32_t KrvSDC_getPluginDevicesSupportingSimulation(HostStringInput location, HostStringArrayHandle* firstNames,
                                                    HostStringArrayHandle* secondNames, HostStringArrayHandle* classIDs,
                                                    HostStringHandle errorText);
/// The modules of the chassis class's family that can be simulated: their names sorted in any case, then the same
/// names with the classes in the order in which the database lists them.
int32_t KrvSDC_getmRackModulesSupportingSimulation(HostStringInput location, HostStringInput chassisClassID,
                                                   HostStringArrayHandle* sortedNames, HostStringArrayHandle* names,
                                                   HostStringArrayHandle* classIDs, HostStringHandle errorText);
/// The classes derived directly from the base class.
int32_t KrvSDC_getSubClassGUIDsFromBaseClass(HostStringInput location, HostStringInput baseClassID,
                                             HostStringArrayHandle* classIDs, HostStringHandle errorText);

// An attribute of a class, by its type.

/// Reads an int32 attribute of the class.
int32_t KrvSDC_getClassAttributeI32(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                    int32_t* value, HostStringHandle errorText);
/// Reads a uint32 attribute of the class.
int32_t KrvSDC_getClassAttributeU32(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                    uint32_t* value, HostStringHandle errorText);
/// Reads a 32-bit boolean attribute of the class.
int32_t KrvSDC_getClassAttributeBool(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                     uint32_t* value, HostStringHandle errorText);
/// Reads a double attribute of the class.
int32_t KrvSDC_getClassAttributeF64(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                    double* value, HostStringHandle errorText);
/// Reads a text attribute of the class into `value`.
int32_t KrvSDC_getClassAttributeString(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                       HostStringHandle value, HostStringHandle errorText);
/// Reads an attribute of the class that holds int32 numbers into the caller's array.
int32_t KrvSDC_getClassAttribute1DI32(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                      HostArrayHandle<int32_t>* values, HostStringHandle errorText);
/// Reads an attribute of the class that holds uint32 numbers into the caller's array.
int32_t KrvSDC_getClassAttribute1DU32(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                      HostArrayHandle<uint32_t>* values, HostStringHandle errorText);
/// Reads an attribute of the class that holds 32-bit booleans into an int32 array.
int32_t KrvSDC_getClassAttribute1DBool(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                       HostArrayHandle<int32_t>* values, HostStringHandle errorText);
/// Reads an attribute of the class that holds doubles into the caller's array.
int32_t KrvSDC_getClassAttribute1DF64(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                      HostArrayHandle<double>* values, HostStringHandle errorText);
/// Reads an attribute of the class that holds texts into a new array.
int32_t KrvSDC_getClassAttribute1DString(HostStringInput location, HostStringInput classID, uint32_t attribute,
                                         HostStringArrayHandle* values, HostStringHandle errorText);

} // extern "C"
} // namespace nVDWBAI100
