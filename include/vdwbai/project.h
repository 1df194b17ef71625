// Deploying a project's tasks into a Wirebench application of the next-generation edition.
//
// Each application has a store of deployed tasks in memory, and knows the project's task resources by name, whatever
// its case, each with its compiled name. What is added twice must be released twice. The application's tasks last as
// long as it has a compiled name registered.
//
// These exports are not traced and write no error text. Their texts are UTF-8, zero-terminated and required: a NULL
// one is error -50004, and nothing changes. An `application` passed by pointer may be NULL, which stands for 0.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

/// Replaces whatever is deployed or registered under the name of the one task that `definition` holds, a saved store
/// of that format, with the task, a resource and an empty compiled name. -224514 unless it holds one task.
int32_t ngProject_DeployTask(HostApplicationRef application, uint32_t fileFormat, const char* definition);
/// Releases one reference of the deployed task, its resource and its compiled name.
int32_t ngProject_UndeployTask(HostApplicationRef application, const char* taskName);

/// Registers the task's compiled name and its resource.
int32_t ngProject_RegisterTask1(const HostApplicationRef* application, const char* taskName, const char* compiledName,
                                const char* metadata, const char* displayText);
/// Releases one reference of the task's resource and of its compiled name.
int32_t ngProject_UnregisterTask1(const HostApplicationRef* application, const char* taskName);
/// Registers with the name as the metadata and no display text, or unregisters when `doRegister` is 0, which leaves
/// `compiledName` unread.
int32_t ngProject_RegisterTask2(uint8_t doRegister, const char* taskName, const char* compiledName,
                                const HostApplicationRef* application);

// These act by `mode`: 1 always, 2 when Wirebench says that it is a built binary, 3 when it does not, and never
// otherwise, when they answer 0 at once.

/// Deploys the task of that name from `definition`, keeping `details` with it.
int32_t ngProject_DeployTask1(const HostApplicationRef* application, const char* taskName, uint32_t fileFormat,
                              const char* definition, const char* details, uint32_t mode);
/// Releases one reference of the deployed task.
int32_t ngProject_UndeployTask1(const HostApplicationRef* application, const char* taskName, uint32_t mode);

/// The registered resources as a JSON array of {"metadata", "display", "status": {"code"}}, the code being what the
/// import of the deployed task of that name reported. A NULL `buffer` or a `bufferSize` of 0 asks for the size
/// needed, which is answered in place of the code; too small a buffer is -200228. `reserved` is not used.
int32_t ngProject_SearchTaskResources(HostApplicationRef application, uint64_t reserved, char* buffer,
                                      uint32_t bufferSize);
/// `*found` becomes 1 when the task has a compiled name, which `*compiledName` then receives in a new block that the
/// caller disposes with DSDisposePtr. Either pointer may be NULL, and then no block is made.
int32_t ngProject_ResourceNameToCompiledName(const char* taskName, char** compiledName, uint32_t* found,
                                             const HostApplicationRef* application);
/// `*changed` becomes 1 when anything was deployed, registered or released since the last time this was asked.
int32_t ngProject_HaveTaskResourcesChanged(HostApplicationRef application, uint32_t* changed);
}
} // namespace nVDWBAI100
