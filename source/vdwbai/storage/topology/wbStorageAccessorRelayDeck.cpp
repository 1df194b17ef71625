// Relay decks: their carriers, devices and cards.
#include "storage/road.h"

#include <korvo/chassisTopology.h>
#include <vdwbai/chassisTopology.h>

namespace nVDWBAI100 {

using namespace nVDMS100::nStorageSessionRelayDeck;

// One GUID and one number go in, and the GUID that the framework returns goes to newObject.
int32_t KrvStorage_createRelayDeckCarrier(uint32_t writer, HostStringInput object, uint32_t number,
                                          HostStringHandle newObject, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newObject}, createRelayDeckCarrier, GuidText{object}, number);
}

// A device takes a name where the carrier takes a number. The name goes through NameText, not
// GuidText, and is converted after both GUIDs.
int32_t KrvStorage_createRelayDeckDevice(uint32_t writer, HostStringInput object, HostStringInput other,
                                         HostStringInput deviceName, HostStringHandle newObject,
                                         HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newObject}, createRelayDeckDevice, GuidText{object}, GuidText{other},
                        NameText{deviceName});
}

// The framework's order is object, other, number, third, card name. The four texts are converted
// in that order, while the number between them is passed on unchanged.
int32_t KrvStorage_createRelayDeckCard(uint32_t writer, HostStringInput object, HostStringInput other, uint32_t number,
                                       HostStringInput third, HostStringInput cardName, HostStringHandle newObject,
                                       HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newObject}, createRelayDeckCard, GuidText{object}, GuidText{other},
                        number, GuidText{third}, NameText{cardName});
}

} // namespace nVDWBAI100
