// The framework's database of device classes: which class a product belongs to, what derives from what, which
// classes can be simulated, and the attributes of a class. Every question names the store that holds the database.
#pragma once

#include <korvo/storage.h>

namespace nVDMS100 {

/// Each operation does nothing when the status holds an error. Those that fill a vector replace what it held.
struct tCapabilitiesAccessor {
    /// Answers non-zero, and writes the class, when a class has that product number.
    static uint32_t getClassIDFromProductNumber(const tURL& location, uint32_t productNumber, tSSGUID& classID,
                                                tStatus2& status);
    /// Answers how many classes have that product type, in any case.
    static uint32_t getClassIDsFromProductType(const tURL& location, const tWideString& productType,
                                               tVector<tSSGUID>& classIDs, tStatus2& status);
    /// The products of the class and of the classes derived from it: two names and the class of each.
    static void getProductDisplayNamesFromClassGUID(const tURL& location, const tSSGUID& classID,
                                                    tVector<tWideString>& firstNames, tVector<tWideString>& secondNames,
                                                    tVector<tSSGUID>& classIDs, tStatus2& status);
    static void getPluginDevicesThatSupportSimulation(const tURL& location, tVector<tWideString>& firstNames,
                                                      tVector<tWideString>& secondNames, tVector<tSSGUID>& classIDs,
                                                      tStatus2& status);
    /// The classes derived directly from the base class.
    static void getSubClassGUIDsFromBaseClass(const tURL& location, const tSSGUID& baseClassID,
                                              tVector<tSSGUID>& classIDs, tStatus2& status);

    // An attribute of a class, by its type. A Bool is a 32-bit value, 0 for false.

    static void getClassI32Attribute(const tURL& location, const tSSGUID& classID, tAttributeID id, int32_t& value,
                                     tStatus2& status);
    static void getClassU32Attribute(const tURL& location, const tSSGUID& classID, tAttributeID id, uint32_t& value,
                                     tStatus2& status);
    static void getClassBoolAttribute(const tURL& location, const tSSGUID& classID, tAttributeID id, uint32_t& value,
                                      tStatus2& status);
    static void getClassF64Attribute(const tURL& location, const tSSGUID& classID, tAttributeID id, double& value,
                                     tStatus2& status);
    static void getClassStringAttribute(const tURL& location, const tSSGUID& classID, tAttributeID id,
                                        tWideString& value, tStatus2& status);
    static void getClassI32VtrAttribute(const tURL& location, const tSSGUID& classID, tAttributeID id,
                                        tVector<int32_t>& values, tStatus2& status);
    static void getClassU32VtrAttribute(const tURL& location, const tSSGUID& classID, tAttributeID id,
                                        tVector<uint32_t>& values, tStatus2& status);
    static void getClassBoolVtrAttribute(const tURL& location, const tSSGUID& classID, tAttributeID id,
                                         tVector<uint32_t>& values, tStatus2& status);
    static void getClassF64VtrAttribute(const tURL& location, const tSSGUID& classID, tAttributeID id,
                                        tVector<double>& values, tStatus2& status);
    static void getClassStringVtrAttribute(const tURL& location, const tSSGUID& classID, tAttributeID id,
                                           tVector<tWideString>& values, tStatus2& status);
};

namespace nStorageSessionMRack {

/// Whether the module class belongs to the family that a modular chassis names.
uint32_t isModuleInFamily(const tURL& location, const tSSGUID& moduleClassID, const tWideString& family);

} // namespace nStorageSessionMRack

} // namespace nVDMS100

namespace nVDDPAI100 {

/// Whether devices of the class can be simulated in the store at `location`.
uint32_t getDeviceClassSupportsSimulation(const char16_t* location, tSSGUID classID);

} // namespace nVDDPAI100
