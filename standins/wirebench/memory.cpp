#include "standins/wirebench/host.h"

#include <cstring>

using namespace nStandIn;

namespace {

/// A request beyond this fails, so that a test can ask for an absurd size without getting it.
constexpr size_t kLargestBlock = size_t{1} << 30;

void* handOut(void* address)
{
    host.memory.acquired();
    if (host.isAwkward) {
        const std::lock_guard guard(host.mutex);
        host.known.insert(address);
    }
    return address;
}

bool isKnown(void* address)
{
    if (!host.isAwkward) {
        return address != nullptr;
    }
    const std::lock_guard guard(host.mutex);
    return host.known.contains(address);
}

bool takeBack(void* address, const char* function)
{
    if (!isKnown(address)) {
        host.addFault(function + std::string(" of something that this host has not handed out"));
        return false;
    }
    host.memory.released();
    const std::lock_guard guard(host.mutex);
    host.known.erase(address);
    return true;
}

size_t elementSize(HostNumericTypeCode type)
{
    const auto code = static_cast<int32_t>(type);
    return type == HostNumericTypeCode::kF64 ? sizeof(double) : size_t{1} << (code - 1) % 4;
}

} // namespace

HostError tBlock::resize(size_t newSize)
{
    if (!host.isAwkward && bytes && newSize == size) {
        return kHostNoError;
    }
    if (!host.memory.request() || newSize > kLargestBlock) {
        return kHostOutOfMemory;
    }
    void* moved = std::malloc(std::max<size_t>(newSize, 1));
    if (host.isAwkward) {
        std::memset(moved, 0xA5, newSize);
    }
    if (bytes) {
        std::memcpy(moved, bytes, std::min(size, newSize));
    }
    std::free(std::exchange(bytes, moved));
    size = newSize;
    return kHostNoError;
}

std::string_view nStandIn::textOf(HostStringInput handle)
{
    return {(*handle)->bytes(), static_cast<size_t>((*handle)->count)};
}

HostError nStandIn::writeText(std::string_view text, HostStringHandle* variable)
{
    const HostError result = nWirebench::NumericArrayResize(HostNumericTypeCode::kU8, 1, variable, text.size());
    if (result == kHostNoError) {
        (**variable)->count = static_cast<int32_t>(text.size());
        std::ranges::copy(text, (**variable)->bytes());
    }
    return result;
}

void* nWirebench::DSNewHandle(size_t size)
{
    auto* block = new tBlock;
    if (block->resize(size) != kHostNoError) {
        delete block;
        host.resizing(nullptr);
        return nullptr;
    }
    host.resizing(block);
    return handOut(block);
}

HostError nWirebench::DSSetHandleSize(void* handle, size_t size)
{
    host.resizing(handle);
    if (isKnown(handle)) {
        return static_cast<tBlock*>(handle)->resize(size);
    }
    if (!handle || *static_cast<void**>(handle)) {
        host.addFault("DSSetHandleSize of something that this host has not handed out");
    }
    return kHostBadArgument;
}

HostError nWirebench::DSDisposeHandle(void* handle)
{
    if (!takeBack(handle, __func__)) {
        return kHostBadArgument;
    }
    delete static_cast<tBlock*>(handle);
    return kHostNoError;
}

void* nWirebench::DSNewPClr(size_t size)
{
    return size != 0 && host.memory.request() ? handOut(std::calloc(size, 1)) : nullptr;
}

HostError nWirebench::DSDisposePtr(void* block)
{
    if (!takeBack(block, __func__)) {
        return kHostBadArgument;
    }
    std::free(block);
    return kHostNoError;
}

HostError nWirebench::NumericArrayResize(HostNumericTypeCode type, int32_t dimensions, void* handleVariable,
                                         size_t count)
{
    if (const HostError scripted = host.calls.record(__func__, type, dimensions, count)) {
        return scripted;
    }
    const size_t size = (dimensions == 1 && elementSize(type) < 8 ? 4 : 8) + count * elementSize(type);
    void*& handle = *static_cast<void**>(handleVariable);
    if (handle) {
        return DSSetHandleSize(handle, size);
    }
    handle = DSNewHandle(size);
    return handle ? kHostNoError : kHostOutOfMemory;
}

void nWirebench::MoveBlock(const void* source, void* destination, size_t count)
{
    std::memmove(destination, source, count);
}
