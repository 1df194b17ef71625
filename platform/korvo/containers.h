// The containers that cross the framework's interfaces. They never throw: an operation that cannot get memory answers
// false, changes nothing and leaves a mark that `allocationFailed` reports until the next `clear` or assignment.
// An empty container owns no memory, so making one cannot fail.
#pragma once

#include <korvo/platformLayer.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

template <class T>
concept FallibleContainer = requires(const T& container) { container.allocationFailed(); };

template <class T>
class tVector {
public:
    using value_type = T;

    constexpr tVector() = default;
    tVector(const tVector& other)
    {
        assign(other);
        _failed |= other._failed;
    }
    tVector(tVector&& other) noexcept { swap(other); }
    tVector& operator=(tVector other) noexcept
    {
        swap(other);
        return *this;
    }
    ~tVector()
    {
        if (_elements) {
            clear();
            plxFree(_elements);
        }
    }

    T* data() { return _elements; }
    const T* data() const { return _elements; }
    T* begin() { return _elements; }
    const T* begin() const { return _elements; }
    T* end() { return _elements + _size; }
    const T* end() const { return _elements + _size; }
    T& operator[](size_t index) { return _elements[index]; }
    const T& operator[](size_t index) const { return _elements[index]; }
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

    /// Also true when one of the elements is marked.
    bool allocationFailed() const
    {
        if constexpr (FallibleContainer<T>) {
            return _failed || std::any_of(begin(), end(), [](const T& element) { return element.allocationFailed(); });
        }
        return _failed;
    }

    /// Keeps the storage.
    void clear()
    {
        std::destroy_n(_elements, _size);
        _size = 0;
        _failed = false;
    }

    bool reserve(size_t count) { return count <= _capacity || grow(std::max(count, 2 * _capacity)); }

    bool resize(size_t count)
    {
        if (!reserve(count)) {
            return false;
        }
        if (count > _size) {
            std::uninitialized_value_construct_n(end(), count - _size);
        } else {
            std::destroy_n(_elements + count, _size - count);
        }
        _size = count;
        return true;
    }

    /// `values` must not lie in this vector.
    bool assign(std::span<const T> values)
    {
        if (!reserve(values.size())) {
            return false;
        }
        clear();
        std::uninitialized_copy(values.begin(), values.end(), _elements);
        _size = values.size();
        return true;
    }

    bool push_back(T value)
    {
        if (!reserve(_size + 1)) {
            return false;
        }
        std::construct_at(_elements + _size++, std::move(value));
        return true;
    }

    void erase(T* position)
    {
        std::move(position + 1, end(), position);
        std::destroy_at(_elements + --_size);
    }

    void swap(tVector& other) noexcept
    {
        std::swap(_elements, other._elements);
        std::swap(_size, other._size);
        std::swap(_capacity, other._capacity);
        std::swap(_failed, other._failed);
    }

private:
    [[gnu::noinline]] bool grow(size_t capacity)
    {
        T* elements = capacity <= PTRDIFF_MAX / sizeof(T) ? static_cast<T*>(plxMalloc(capacity * sizeof(T))) : nullptr;
        if (!elements) {
            _failed = true;
            return false;
        }
        std::uninitialized_move_n(_elements, _size, elements);
        std::destroy_n(_elements, _size);
        plxFree(_elements);
        _elements = elements;
        _capacity = capacity;
        return true;
    }

    T* _elements = nullptr;
    size_t _size = 0;
    size_t _capacity = 0;
    bool _failed = false;
};

/// The framework tells lists from vectors by name only.
template <class T>
using tList = tVector<T>;

template <class Char>
class tBasicString {
public:
    using tView = std::basic_string_view<Char>;

    constexpr tBasicString() = default;
    explicit tBasicString(tView text) { append(text); }

    Char* data() { return _units.data(); }
    const Char* c_str() const { return _units.empty() ? &kTerminator : _units.data(); }
    size_t size() const { return _units.empty() ? 0 : _units.size() - 1; }
    bool empty() const { return size() == 0; }
    bool allocationFailed() const { return _units.allocationFailed(); }

    tView view() const { return {c_str(), size()}; }
    operator tView() const { return view(); }

    void clear() { _units.clear(); }

    /// New units are zero. Shrinking cannot fail.
    bool resize(size_t count)
    {
        if (count == size()) {
            return true;
        }
        if (!_units.resize(count + 1) || _units.empty()) { // the sum may have wrapped
            return false;
        }
        _units[count] = kTerminator;
        return true;
    }

    /// `text` must not lie in this string.
    bool append(tView text)
    {
        const size_t start = size();
        if (!resize(start + text.size())) {
            return false;
        }
        std::copy(text.begin(), text.end(), data() + start);
        return true;
    }

    /// Leaves the string empty when it fails.
    bool assign(tView text)
    {
        clear();
        return append(text);
    }

private:
    static constexpr Char kTerminator = 0;

    tVector<Char> _units; ///< empty, or the text and its terminator
};

using tString = tBasicString<char>;

/// UTF-16 text. It has no `==`: whoever compares names folds their case.
using tCaseInsensitiveBasicString = tBasicString<char16_t>;
using tWideString = tCaseInsensitiveBasicString;
