#pragma once

#include "frame/status/status.h"

#include <korvo/containers.h>

#include <array>

namespace nVDWBAI100 {

/// Tokens that a map never hands out, from First to Last.
struct tTokenRange {
    uint32_t first = 1;
    uint32_t last = 0;

    constexpr bool contains(uint32_t token) const { return first <= token && token <= last; }
};

/// 32-bit tokens from First to Last, less those in Reserved, for objects that the map does not own. The caller
/// supplies the lock.
///
/// Tokens count upwards. Once they have wrapped, one that was freed lately is passed over, so that a caller who still
/// holds it is refused rather than given another object. Its failures are bare codes.
template <class Object, uint32_t First, uint32_t Last, tTokenRange Reserved = tTokenRange{}>
class tTokenMap {
public:
    static constexpr uint32_t kInvalidToken = Last + 1;

    constexpr tTokenMap() { _recentlyFreed.fill(kInvalidToken); }

    uint32_t issueToken(Object* object, tStatus2& status)
    {
        if (status.isFatal()) {
            return kInvalidToken;
        }
        const uint32_t token = findFreeToken();
        if (token == kInvalidToken) {
            setBareCode(status, kErrorSoftwareFault);
            return kInvalidToken;
        }
        const ptrdiff_t place = lowerBound(token) - _entries.begin();
        if (!_entries.push_back({token, object})) {
            setBareCode(status, kErrorMemoryFull);
            return kInvalidToken;
        }
        std::rotate(_entries.begin() + place, _entries.end() - 1, _entries.end());
        return token;
    }

    /// NULL when the token is not live.
    Object* find(uint32_t token) { return isLive(token) ? lowerBound(token)->object : nullptr; }

    Object* lookupToken(uint32_t token, tStatus2& status)
    {
        if (!isLive(token)) {
            setBareCode(status, kErrorUnknownToken);
        }
        return status.isFatal() ? nullptr : lowerBound(token)->object;
    }

    Object* releaseToken(uint32_t token, tStatus2& status)
    {
        Object* object = lookupToken(token, status);
        if (status.isNotFatal()) {
            _entries.erase(lowerBound(token));
            _recentlyFreed[_nextFreed] = token;
            _nextFreed = (_nextFreed + 1) % _recentlyFreed.size();
        }
        if (_entries.empty()) {
            _entries = {}; // an idle map holds no memory
        }
        return object;
    }

private:
    struct tEntry {
        uint32_t token;
        Object* object;
    };

    tEntry* lowerBound(uint32_t token) { return std::ranges::lower_bound(_entries, token, {}, &tEntry::token); }

    bool isLive(uint32_t token)
    {
        const tEntry* entry = lowerBound(token);
        return entry != _entries.end() && entry->token == token;
    }

    bool isResting(uint32_t token) const
    {
        return _hasWrapped && std::ranges::find(_recentlyFreed, token) != _recentlyFreed.end();
    }

    uint32_t findFreeToken()
    {
        for (uint32_t tried = 0; tried <= Last - First; ++tried) {
            const uint32_t token = _nextToken;
            const bool isFree = !isLive(token) && !isResting(token) && !Reserved.contains(token);
            _nextToken = token == Last ? First : token + 1;
            _hasWrapped |= token == Last;
            if (isFree) {
                return token;
            }
        }
        return kInvalidToken;
    }

    tVector<tEntry> _entries; ///< sorted by token
    uint32_t _nextToken = First;
    bool _hasWrapped = false;
    std::array<uint32_t, 100> _recentlyFreed{};
    size_t _nextFreed = 0;
};

} // namespace nVDWBAI100
