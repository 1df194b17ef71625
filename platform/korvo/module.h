// What a module that uses the framework tells it and takes from it as a whole.
#pragma once

#include <korvo/containers.h>
#include <korvo/status.h>

namespace nVDMSAI100 {

struct tConstCache {
    static void verifyCacheCreation(tStatus2& status);

    /// As a list of channels or devices: all that the task has.
    static const tList<tWideString> emptyListW;
};

/// Keeps the framework from reporting its leaks when it is unloaded.
void hideLeaks(tStatus2& status);

} // namespace nVDMSAI100
