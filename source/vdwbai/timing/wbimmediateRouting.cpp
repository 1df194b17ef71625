// Connecting, disconnecting and tristating terminals at once, outside any task. Nothing is locked, and the error text
// names no task.
#include "frame/tEntryCall.h"

#include <vdwbai/signals.h>

#include <korvo/signals.h>

namespace nVDWBAI100 {
namespace {

constexpr tValueName<tSignalModifiers> kSignalModifierNames[] = {
    {tSignalModifiers::kNone, "InvertPolarityNo"},
    {tSignalModifiers::kInvertPolarity, "InvertPolarityYes"},
};

Text Terminal(const char* name, HostStringInput terminal)
{
    return {name, terminal, kTrimmed};
}

} // namespace

int32_t KrvConnectTerminals(HostStringInput sourceTerminal, HostStringInput destinationTerminal,
                            tSignalModifiers modifySignal, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIKrvConnectTerminals, Terminal("sourceTerminal", sourceTerminal),
                           Terminal("destinationTerminal", destinationTerminal),
                           NamedValue{"modifySignal", kSignalModifierNames, modifySignal});
}

int32_t KrvDisconnectTerminals(HostStringInput sourceTerminal, HostStringInput destinationTerminal,
                               HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIKrvDisconnectTerminals, Terminal("sourceTerminal", sourceTerminal),
                           Terminal("destinationTerminal", destinationTerminal));
}

int32_t KrvTristateOutputTerminal(HostStringInput outputTerminal, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIKrvTristateOutputTerminal,
                           Terminal("outputTerminal", outputTerminal));
}

} // namespace nVDWBAI100
