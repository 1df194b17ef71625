#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace nStandIn {

/// Calls `body(index)` on `count` threads that start together, and waits for them all.
template <class Body>
void onThreads(int count, Body body)
{
    // Not std::latch: under Wine, MinGW's now and then fails to wake a thread.
    std::atomic<int> missing = count;
    std::vector<std::jthread> threads;
    for (int index = 0; index < count; ++index) {
        threads.emplace_back([&, index] {
            for (--missing; missing > 0;) {
                std::this_thread::yield();
            }
            body(index);
        });
    }
}

} // namespace nStandIn
