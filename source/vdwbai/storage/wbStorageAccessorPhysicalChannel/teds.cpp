// The sensor descriptions of physical channels, in a store.
#include "storage/road.h"

#include <korvo/topology.h>
#include <vdwbai/hardwareTopology.h>

namespace nVDWBAI100 {
namespace {

using namespace nVDMS100;

/// Bytes, every one of them: a bitstream may well end in a zero byte.
struct Bytes {
    HostStringInput handle;

    tString toFramework(tStatus2& status) const
    {
        tString bytes;
        if (status.isNotFatal()) {
            require(bytes.assign(hostStringData(handle)), kErrorMemoryFull, status);
        }
        return bytes;
    }
};

} // namespace

int32_t KrvStorage_addVirtualTeds(uint32_t writer, HostStringInput physicalChannel, HostStringInput bitstream,
                                  HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NoAnswer{}, nStorageSessionPhysicalChannel::addVirtualTedsBitstream,
                        NameText{physicalChannel}, Bytes{bitstream});
}

int32_t KrvStorage_getTedsTemplateID(uint32_t token, HostStringInput physicalChannel, uint32_t* answer,
                                     uint32_t* templateID, HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{answer}, nStorageSessionPhysicalChannel::getTedsTemplateID,
                       NameText{physicalChannel}, Out{nullptr, templateID});
}

int32_t KrvStorage_isChannelScannableForTeds(uint32_t token, HostStringInput physicalChannel, uint32_t* answer,
                                             HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{answer}, nStorageSessionPhysicalChannel::isChannelScannableForTeds,
                       NameText{physicalChannel});
}

} // namespace nVDWBAI100
