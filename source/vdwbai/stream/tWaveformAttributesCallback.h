#pragma once

#include "frame/status/status.h"

#include <korvo/reader.h>
#include <wirebench/waveforms.h>

namespace nVDWBAI100 {

double time128ToSeconds(const tSSTimeAbsolute& time);

/// Takes each channel's t0 and dt into its view during a waveform read, and its attributes into its waveform. It owns
/// neither, and ignores a channel for which it has none.
class tWaveformAttributesCallback final : public virtual nVDMSEL200::iMultiChannelStreamAttributes2,
                                          public virtual nVDMSEL200::iMultiChannelStreamAttributesUtf8 {
public:
    explicit tWaveformAttributesCallback(std::span<tWaveformChannelView> views) : _views(views) {}

    void setWaveforms(std::span<iHostWaveformElement* const> waveforms) { _waveforms = waveforms; }

    void* ___CPPKRLDynamicCast(nVDORB100::tClassID id) override;
    void setT0(uint32_t channel, const tSSTimeAbsolute& t0, tStatus2& status) override;
    void setDt(uint32_t channel, const tSSTimeAbsolute& dt, tStatus2& status) override;
    void setTextAttribute(uint32_t channel, const tString& name, const tString& value, tStatus2& status) override;
    void setDoubleAttribute(uint32_t channel, const tString& name, const double& value, tStatus2& status) override;
    void setIntegerAttribute(uint32_t channel, const tString& name, uint32_t value, tStatus2& status) override;
    void setBooleanAttribute(uint32_t channel, const tString& name, uint32_t value, tStatus2& status) override;

    using nVDMSEL200::iMultiChannelStreamAttributesUtf8::operator delete;

private:
    std::span<iHostWaveformElement* const> _waveforms;
    std::span<tWaveformChannelView> _views;
};

} // namespace nVDWBAI100
