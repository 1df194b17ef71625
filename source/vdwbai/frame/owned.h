#pragma once

#include <utility>

namespace nVDWBAI100 {

/// The one owner of a handle or pointer, which it gives to `Release` unless it is NULL.
template <class Handle, auto Release>
class [[nodiscard]] tOwned {
public:
    constexpr tOwned() = default;
    explicit tOwned(Handle handle) : _handle(handle) {}
    tOwned(tOwned&& other) noexcept : _handle(other.detach()) {}
    tOwned& operator=(tOwned other) noexcept
    {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~tOwned()
    {
        if (_handle) {
            Release(_handle);
        }
    }

    explicit operator bool() const { return _handle != nullptr; }
    Handle get() const { return _handle; }
    Handle operator->() const { return _handle; }

    /// For a function that makes or resizes the handle through its variable.
    Handle* variable() { return &_handle; }

    /// Ends the ownership without releasing.
    Handle detach() { return std::exchange(_handle, nullptr); }

private:
    Handle _handle = nullptr;
};

} // namespace nVDWBAI100
