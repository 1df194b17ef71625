// Strings and arrays in the memory of the host that is in use.
#pragma once

#include <wirebench/types.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace nTest {

void* newHandle(size_t size);
void disposeHandle(void* handle);

/// Owns a handle variable, and converts to the handle in it.
template <class Block>
class HostVariable {
public:
    HostVariable() = default;
    HostVariable(const HostVariable&) = delete;
    HostVariable& operator=(const HostVariable&) = delete;
    ~HostVariable() { dispose(); }

    void dispose() { disposeHandle(std::exchange(handle, nullptr)); }

    operator Block**() const { return handle; }
    Block*** variable() { return &handle; }
    const Block* const* const* variable() const { return &handle; }

    Block** handle = nullptr;
};

inline HostStringHandle newText(std::string_view text)
{
    auto* handle = static_cast<HostStringHandle>(newHandle(4 + text.size()));
    (*handle)->count = static_cast<int32_t>(text.size());
    std::ranges::copy(text, (*handle)->bytes());
    return handle;
}

inline std::string textOf(HostStringInput handle)
{
    return handle ? std::string((*handle)->bytes(), (*handle)->count) : "<NULL>";
}

class HostText : public HostVariable<HostString> {
public:
    explicit HostText(std::string_view text = "") { handle = newText(text); }
    explicit HostText(std::nullptr_t) {}

    std::string text() const { return textOf(handle); }
};

inline HostText operator""_h(const char* text, size_t size)
{
    return HostText({text, size});
}

template <class T, int Dimensions = 1>
class HostNumbers : public HostVariable<HostArray<T, Dimensions>> {
public:
    /// With two dimensions, the values make one row.
    explicit HostNumbers(const std::vector<T>& values = {})
    {
        const size_t offset = HostArray<T, Dimensions>::kElementOffset;
        this->handle = static_cast<HostArrayHandle<T, Dimensions>>(newHandle(offset + sizeof(T) * values.size()));
        (*this->handle)->sizes[0] = 1;
        (*this->handle)->sizes[Dimensions - 1] = static_cast<int32_t>(values.size());
        std::ranges::copy(values, (*this->handle)->elements());
    }
    explicit HostNumbers(std::nullptr_t) {}

    std::vector<int32_t> sizes() const { return {(*this->handle)->sizes, (*this->handle)->sizes + Dimensions}; }

    std::vector<T> values() const
    {
        const T* first = (*this->handle)->elements();
        return {first, first + sizes().front() * (Dimensions == 2 ? sizes().back() : 1)};
    }
};

class HostTexts : public HostNumbers<HostStringHandle> {
public:
    explicit HostTexts(const std::vector<std::string>& texts = {})
        : HostNumbers(std::vector<HostStringHandle>(texts.size()))
    {
        std::ranges::transform(texts, (*handle)->elements(), newText);
    }
    ~HostTexts() { dispose(); }

    void dispose()
    {
        if (handle) {
            std::ranges::for_each(values(), disposeHandle);
        }
        HostNumbers::dispose();
    }

    std::vector<std::string> texts() const
    {
        std::vector<std::string> all;
        std::ranges::transform(handle ? values() : std::vector<HostStringHandle>(), std::back_inserter(all), textOf);
        return all;
    }
};

} // namespace nTest
