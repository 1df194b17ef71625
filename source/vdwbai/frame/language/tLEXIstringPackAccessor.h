#pragma once

#include "frame/status/brokerObjects.h"

#include <vdwbai/module.h>

#include <korvo/errorReporter.h>

namespace nVDWBAI100 {

/// The one table of a string pack that the library reads.
constexpr uint32_t kAuxiliaryTermTable = 5;

using tStringPack = tBrokerObject<nVDLEXI100::iStringResource>;

/// The string pack of Wirebench's language.
tStringPack createStringResource(tStatus2& status);

class tLEXIstringPackAccessor {
public:
    /// Does nothing when a pack is bound already.
    void bindToHostLanguage(tStatus2& status);
    void getAuxiliaryTermString(uint32_t id, iTextSink& sink, tStatus2& status) const;

private:
    tStringPack _pack;
};

} // namespace nVDWBAI100
