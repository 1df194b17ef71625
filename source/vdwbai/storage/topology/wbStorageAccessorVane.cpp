// Carriers and their modules: made and configured through a writer, asked about and checked through any reader.
#include "storage/road.h"

#include <korvo/chassisTopology.h>
#include <vdwbai/chassisTopology.h>

namespace nVDWBAI100 {

using namespace nVDMS100::nStorageSessionVane;

// Needs a writer's token; a session's token ends the call before the object's text is converted.
int32_t KrvStorage_createVaneCarrier(uint32_t writer, HostStringInput object, uint32_t number,
                                     HostStringHandle newObject, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newObject}, createVaneCarrier, GuidText{object}, number);
}

// A module takes two GUIDs where the carrier takes one, and the number follows both of them.
int32_t KrvStorage_createVaneModule(uint32_t writer, HostStringInput object, HostStringInput other, uint32_t number,
                                    HostStringHandle newObject, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newObject}, createVaneModule, GuidText{object}, GuidText{other},
                        number);
}

// Here the number comes after the second GUID, and no new GUID is handed back.
int32_t KrvStorage_configureVaneCarrierConnectedDev(uint32_t writer, HostStringInput object, HostStringInput other,
                                                    uint32_t number, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NoAnswer{}, configureVaneCarrierConnectedDev, GuidText{object},
                        GuidText{other}, number);
}

// This only reads, so a session's token serves as well as a writer's. Both token managers stay
// locked until the framework has answered.
int32_t KrvStorage_getVaneModuleTypes(uint32_t token, uint32_t connectorType, HostStringArrayHandle* moduleTypes,
                                      HostStringHandle errorText)
{
    // The framework gives the list through an output argument, not as its return value, hence
    // NoAnswer. The list is written back to moduleTypes after the call.
    return readStorage(token, errorText, NoAnswer{}, getSupportedVaneModules, tVaneConnectorType{connectorType},
                       TextArrayOut{nullptr, moduleTypes});
}

// The module type is given as a name, and unlike createVaneModule this returns no GUID to the
// caller.
int32_t KrvStorage_addVaneModule(uint32_t writer, HostStringInput object, HostStringInput moduleType, uint32_t number,
                                 HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NoAnswer{}, addVaneModule, GuidText{object}, NameText{moduleType}, number);
}

// The three outputs are passed in the framework's own order. They share one type, so the compiler
// would not notice a swap.
int32_t KrvStorage_getVaneModuleAISupportCapabilities(uint32_t token, HostStringInput moduleType, uint32_t* x,
                                                      uint32_t* y, uint32_t* z, HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, getVaneModuleAISupportCapabilities, NameText{moduleType},
                       Out{nullptr, x}, Out{nullptr, y}, Out{nullptr, z});
}

// The framework function returns its finding, so the caller's variable is wrapped in Answer and
// stands before the function, not among the arguments.
int32_t KrvStorage_checkVanePSU7Overload(uint32_t token, HostStringInput object, uint32_t number, uint32_t* answer,
                                         HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{answer}, isVanePSU7PowerModuleOverloaded, GuidText{object}, number);
}

// There is no variable for the result: what the check finds can reach the caller only through the
// status and the error text.
int32_t KrvStorage_verifyVaneDualStageSlotConfiguration(uint32_t token, HostStringInput object, uint32_t number,
                                                        HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, verifyVaneDualStageSlotConfiguration, GuidText{object}, number);
}

// Unlike the slot check, this one also fills a variable. The framework sets it through its last
// argument before the status, so it is wrapped in Out and not in Answer.
int32_t KrvStorage_verifyVaneConfiguration(uint32_t token, HostStringInput object, uint32_t* answer,
                                           HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, verifyVaneConfiguration, GuidText{object}, Out{nullptr, answer});
}

} // namespace nVDWBAI100
