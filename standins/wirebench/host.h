// What the parts of the host stand-in share.
#pragma once

#include "standins/wirebench/control.h"

#include <wirebench/manager.h>

#include <set>

namespace nStandIn {

constexpr HostError kHostBadArgument = 1;
constexpr HostError kHostUnknownSession = -1;

struct tSession {
    std::string name;
    void* value = nullptr;
};

struct tHost final : iHostControl {
    void reset() override;
    tJournal& journal() override { return calls; }
    tAllocations& allocations() override { return memory; }
    std::vector<std::string> takeFaults() override;
    void onResize(std::function<void(const void* handle)> observer) override { resizeObserver = std::move(observer); }
    void setAwkward(bool awkward) override { isAwkward = awkward; }
    void setLanguage(const std::string& name) override;
    void setSetting(HostApplicationRef application, const std::string& key, const std::string& value) override;
    std::optional<std::string> getSetting(HostApplicationRef application, const std::string& key) override;
    void setClassLibraryRegistered(bool isRegistered) override { hasClassLibrary = isRegistered; }
    HostRefnum newRefnum(const std::string& name) override;
    int pressAbortButton() override;
    std::vector<std::string> attributesOf(iHostWaveformElement* waveform) override;
    void setLeavesErrorSources(bool leavesSources) override { leavesErrorSources = leavesSources; }

    void addFault(const std::string& fault);
    void resizing(const void* handle) const
    {
        if (resizeObserver) {
            resizeObserver(handle);
        }
    }

    tJournal calls;
    tAllocations memory;
    bool isAwkward = true;
    std::atomic<bool> hasClassLibrary = false;
    std::atomic<bool> leavesErrorSources = false;
    std::function<void(const void* handle)> resizeObserver;

    std::mutex mutex; ///< guards what follows
    std::vector<std::string> faults;
    std::set<void*> known; ///< the handles and blocks that are out, while the host is awkward
    std::string language = "English";
    std::map<std::pair<HostApplicationRef, std::string>, std::string> settings;
    std::map<uint64_t, tSession> sessions; ///< by refnum
    uint32_t refnumsMade = 0;
};

extern tHost host;

/// Memory that a resize may move. It is not counted as an allocation.
class tBlock {
public:
    tBlock() = default;
    tBlock(const tBlock&) = delete;
    tBlock& operator=(const tBlock&) = delete;
    ~tBlock() { std::free(bytes); }

    /// Keeps the contents, and changes nothing when it fails.
    HostError resize(size_t newSize);

    void* bytes = nullptr; ///< first, so that the address of a tBlock is a handle
    size_t size = 0;
};

std::string_view textOf(HostStringInput handle);

/// Makes or resizes the handle.
HostError writeText(std::string_view text, HostStringHandle* variable);

} // namespace nStandIn
