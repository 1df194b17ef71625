#pragma once

#include <atomic>
#include <cstdint>

namespace nStandIn {

/// Counts what a stand-in has handed out, and refuses one request when told to.
class tAllocations {
public:
    /// The `nth` request from now fails, counting from 1. With 0, none does.
    void fail(int64_t nth) { _failing = nth == 0 ? 0 : _requests + nth; }
    /// Whether the request that was to fail has come.
    bool hasFailed() const { return _failing != 0 && _requests >= _failing; }

    int64_t requests() const { return _requests; }
    int64_t live() const { return _live; }

    /// Answers whether the request is granted.
    bool request() { return ++_requests != _failing; }
    void acquired() { ++_live; }
    void released() { --_live; }

private:
    std::atomic<int64_t> _requests = 0;
    std::atomic<int64_t> _failing = 0;
    std::atomic<int64_t> _live = 0;
};

} // namespace nStandIn
