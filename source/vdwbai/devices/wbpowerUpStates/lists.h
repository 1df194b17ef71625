// The arguments of the power-up states: lists of channels with a number for each, traced under their whole names but
// for the elements of a list of texts, whose names are cut.
#pragma once

#include "frame/outputs.h"

namespace nVDWBAI100::nPowerUpStates {

inline constexpr tArrayTracing kWholeSizeNames{.sizeNames = tEntryName::kWhole};

inline TextArray Channels(const char* name, const HostStringArrayInput* variable)
{
    return {name, handleIn(variable), tEntryName::kWhole};
}

template <class T>
Array<T, 1> Numbers(const char* name, const HostArrayInput<T>* variable)
{
    return {name, handleIn(variable), peekArrayTypeCodeOf<T>(), kWholeSizeNames};
}

inline TextArrayOut ChannelsOut(const char* name, HostStringArrayHandle* variable)
{
    return {name, variable, tEntryName::kWhole};
}

template <class T>
ArrayVariableOut<T> NumbersOut(const char* name, HostArrayHandle<T>* variable, tWhere where = tWhere::current())
{
    return {name, variable, where, {}, kWholeSizeNames};
}

/// A list that reaches the framework only with the channels that it belongs to, and empty without them. It is traced
/// either way.
template <class Argument>
struct WithChannels {
    bool hasChannels;
    Argument argument;

    void trace(tCallTrace& trace) const { argument.trace(trace); }
    auto toFramework(tStatus2& status) const
    {
        return hasChannels ? argument.toFramework(status) : decltype(argument.toFramework(status)){};
    }
};
template <class Argument>
WithChannels(bool, Argument) -> WithChannels<Argument>;

/// Whether a list of channels is there to be handed on: a list without a block is, and is empty.
inline bool isGiven(const HostStringArrayInput* channels)
{
    return handleIn(channels) != nullptr;
}

} // namespace nVDWBAI100::nPowerUpStates
