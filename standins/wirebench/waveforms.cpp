#include "standins/wirebench/host.h"

#include <memory>

namespace nStandIn {
namespace {

class tWaveform final : public iHostWaveformElement {
public:
    HostError shape(HostWaveformKind kind, uint32_t count, uint32_t lines)
    {
        const size_t width = kind == HostWaveformKind::kAnalog ? sizeof(double) : lines;
        const HostError result = _samples.resize(count * width);
        if (result == kHostNoError) {
            _view.kind = kind;
            _view.count = static_cast<int32_t>(count);
            _view.lines = lines;
        }
        return result;
    }

    /// A view is valid until it is handed back, and a resize would take its samples away: the resize is refused, and
    /// the test fails.
    bool refusesResize(const char* operation) const
    {
        if (_viewsOut != 0) {
            host.addFault(std::string(operation) + " of a waveform whose view has not been handed back");
        }
        return _viewsOut != 0;
    }

    void release() override { host.memory.released(); }

    HostError resizeSamples(uint32_t count) override
    {
        const HostError scripted = host.calls.record(__func__, count);
        if (refusesResize(__func__)) {
            return kHostBadArgument;
        }
        return scripted ? scripted : shape(HostWaveformKind::kAnalog, count, 0);
    }

    HostError resizeDigital(uint32_t count, uint32_t lines, uint32_t reserved) override
    {
        const HostError scripted = host.calls.record(__func__, count, lines, reserved);
        if (refusesResize(__func__)) {
            return kHostBadArgument;
        }
        return scripted ? scripted : shape(HostWaveformKind::kDigital, count, lines);
    }

    HostError setTextAttribute(const char* name, const char* value) override { return set(__func__, name, "", value); }
    HostError setAttribute32A(const char* name, uint32_t value) override { return set(__func__, name, "A", value); }
    HostError setDoubleAttribute(const char* name, double value) override { return set(__func__, name, "", value); }
    HostError setAttribute32B(const char* name, uint32_t value) override { return set(__func__, name, "B", value); }

    /// A view with samples counts as an allocation until it is handed back.
    HostError getView(HostViewMode mode, tWaveformChannelView* view) override
    {
        if (const HostError scripted = host.calls.record(__func__, mode)) {
            return scripted;
        }
        *view = _view;
        view->data = _view.count > 0 ? _samples.bytes : nullptr;
        if (view->data) {
            host.memory.acquired();
            ++_viewsOut;
        }
        return kHostNoError;
    }

    HostError commitView(tWaveformChannelView* view) override
    {
        if (view->data) {
            host.memory.released();
            --_viewsOut;
        }
        if (const HostError scripted = host.calls.record(__func__)) {
            return scripted;
        }
        _view.t0 = view->t0;
        _view.dt = view->dt;
        return kHostNoError;
    }

    std::vector<std::pair<std::string, std::string>> attributes;

private:
    template <class T>
    HostError set(const char* operation, const char* name, const char* mark, T value)
    {
        if (const HostError scripted = host.calls.record(operation, name, value)) {
            return scripted;
        }
        std::erase_if(attributes, [name](const auto& attribute) { return attribute.first == name; });
        attributes.emplace_back(name, mark + describe(value));
        return kHostNoError;
    }

    tWaveformChannelView _view = [] {
        tWaveformChannelView empty{};
        empty.kind = HostWaveformKind::kAnalog;
        return empty;
    }();
    tBlock _samples;
    int _viewsOut = 0; ///< views with samples that are not handed back; a hand-back counts even when it fails
};

class tWaveformArray final : public iHostWaveformArray {
public:
    HostError count(int32_t* count) override
    {
        *count = static_cast<int32_t>(_waveforms.size());
        return kHostNoError;
    }

    /// An element counts as an allocation until it is released.
    HostError getElement(uint32_t index, iHostWaveformElement** element) override
    {
        if (const HostError scripted = host.calls.record(__func__, index)) {
            return scripted;
        }
        if (index >= _waveforms.size()) {
            return kHostBadArgument;
        }
        host.memory.acquired();
        *element = _waveforms[index].get();
        return kHostNoError;
    }

    HostError resize(HostWaveformKind kind, uint32_t count, int32_t samples) override
    {
        const HostError scripted = host.calls.record(__func__, kind, count, samples);
        // Of the waveforms that it sizes or drops.
        for (size_t i = 0; i < _waveforms.size(); ++i) {
            if ((samples != kUnsized || i >= count) && _waveforms[i]->refusesResize(__func__)) {
                return kHostBadArgument;
            }
        }
        if (scripted) {
            return scripted;
        }
        if (count > _waveforms.size() && !host.memory.request()) {
            return kHostOutOfMemory;
        }
        _waveforms.resize(count);
        HostError result = kHostNoError;
        for (auto& waveform : _waveforms) {
            if (!waveform) {
                waveform = std::make_unique<tWaveform>();
            }
            if (samples != kUnsized && result == kHostNoError) {
                result = waveform->shape(kind, static_cast<uint32_t>(samples), 0);
            }
        }
        return result;
    }

private:
    std::vector<std::unique_ptr<tWaveform>> _waveforms;
};

} // namespace

std::vector<std::string> tHost::attributesOf(iHostWaveformElement* waveform)
{
    std::vector<std::string> lines;
    for (const auto& [name, value] : static_cast<tWaveform*>(waveform)->attributes) {
        lines.push_back(std::string(name).append("=").append(value));
    }
    return lines;
}

iHostWaveformElement* NewWaveform()
{
    host.memory.acquired();
    return new tWaveform;
}

void DisposeWaveform(iHostWaveformElement* waveform)
{
    host.memory.released();
    delete static_cast<tWaveform*>(waveform);
}

iHostWaveformArray* NewWaveformArray()
{
    host.memory.acquired();
    return new tWaveformArray;
}

void DisposeWaveformArray(iHostWaveformArray* waveforms)
{
    host.memory.released();
    delete static_cast<tWaveformArray*>(waveforms);
}

} // namespace nStandIn
