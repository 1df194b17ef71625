#include "stream/tWaveformAttributesCallback.h"

#include <array>
#include <bit>

namespace nVDWBAI100 {
namespace {

template <class Target>
bool reaches(std::span<Target> targets, uint32_t channel, const tStatus2& status)
{
    return status.isNotFatal() && channel < targets.size();
}

} // namespace

double time128ToSeconds(const tSSTimeAbsolute& time)
{
    constexpr double kWordWeights[] = {0x1p-64, 0x1p-32, 1, 0x1p32};

    // The magnitude is summed, since a small negative time would lose its low words to the high ones.
    const bool isNegative = time.seconds < 0;
    std::array halves{time.fraction, static_cast<uint64_t>(time.seconds)};
    if (isNegative) {
        halves = {~halves[0] + 1, ~halves[1] + (halves[0] == 0)};
    }
    const auto words = std::bit_cast<std::array<uint32_t, 4>>(halves);
    double seconds = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        seconds += words[i] * kWordWeights[i];
    }
    return isNegative ? -seconds : seconds;
}

void* tWaveformAttributesCallback::___CPPKRLDynamicCast(nVDORB100::tClassID id)
{
    using namespace nVDMSEL200;
    return nVDORB100::castAmong<iMultiChannelStreamAttributes2, iMultiChannelStreamAttributesUtf8>(this, id);
}

void tWaveformAttributesCallback::setT0(uint32_t channel, const tSSTimeAbsolute& t0, tStatus2& status)
{
    if (reaches(_views, channel, status)) {
        _views[channel].t0 = std::bit_cast<HostTimeStamp>(t0);
    }
}

void tWaveformAttributesCallback::setDt(uint32_t channel, const tSSTimeAbsolute& dt, tStatus2& status)
{
    if (reaches(_views, channel, status)) {
        _views[channel].dt = time128ToSeconds(dt);
    }
}

void tWaveformAttributesCallback::setTextAttribute(uint32_t channel, const tString& name, const tString& value,
                                                   tStatus2& status)
{
    if (reaches(_waveforms, channel, status)) {
        setStatus(status, _waveforms[channel]->setTextAttribute(name.c_str(), value.c_str()));
    }
}

void tWaveformAttributesCallback::setDoubleAttribute(uint32_t channel, const tString& name, const double& value,
                                                     tStatus2& status)
{
    if (reaches(_waveforms, channel, status)) {
        setStatus(status, _waveforms[channel]->setDoubleAttribute(name.c_str(), value));
    }
}

void tWaveformAttributesCallback::setIntegerAttribute(uint32_t channel, const tString& name, uint32_t value,
                                                      tStatus2& status)
{
    if (reaches(_waveforms, channel, status)) {
        setStatus(status, _waveforms[channel]->setAttribute32B(name.c_str(), value));
    }
}

void tWaveformAttributesCallback::setBooleanAttribute(uint32_t channel, const tString& name, uint32_t value,
                                                      tStatus2& status)
{
    if (reaches(_waveforms, channel, status)) {
        setStatus(status, _waveforms[channel]->setAttribute32A(name.c_str(), value));
    }
}

} // namespace nVDWBAI100
