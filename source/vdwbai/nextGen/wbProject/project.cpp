#include <vdwbai/project.h>

#include "frame/host/manager.h"
#include "nextGen/cutility.h"
#include "nextGen/json/jsonWriter.h"
#include "nextGen/requiredText.h"
#include "nextGen/tDeploymentRuntimeManager.h"
#include "nextGen/wbProject/definitions.h"

namespace nVDWBAI100 {
namespace {

using enum tDeploymentRuntime::tTable;

/// Does `work` with the application's runtime, under the lock of all runtimes, unless the status already holds an
/// error, and answers the status code.
template <class Work>
int32_t inRuntime(const HostApplicationRef* application, tStatus2& status, Work&& work)
{
    if (status.isNotFatal()) {
        const tDeploymentAccess runtime(application, status);
        if (runtime) {
            work(*runtime);
        }
    }
    return status.getCode();
}

/// Whether a conditional deployment is to act in this Wirebench.
bool modeAllows(uint32_t mode)
{
    const auto isBuiltBinary = [] {
        const auto ask = OPTIONAL_HOST_SYMBOL(IsFluxBuiltBinary);
        return ask && ask() != 0;
    };
    switch (mode) {
    case 1:
        return true;
    case 2:
        return isBuiltBinary();
    case 3:
        return !isBuiltBinary();
    default:
        return false;
    }
}

void releaseAll(tDeploymentRuntime& runtime, tDeploymentRuntime::tTable table, const tWideString& name)
{
    while (runtime.releaseTableReference(table, name)) {
    }
}

void registerTask(tDeploymentRuntime& runtime, const tWideString& name, std::string_view compiledName,
                  std::string_view metadata, std::string_view displayText, tStatus2& status)
{
    runtime.addCompiledName(name, compiledName, status);
    runtime.addRegisteredResource(name, metadata, displayText, status);
}

void unregisterTask(tDeploymentRuntime& runtime, const tWideString& name)
{
    runtime.releaseTableReference(kRegisteredResources, name);
    runtime.releaseTableReference(kCompiledNames, name);
}

constexpr size_t kFirstJsonSize = 256;

/// [{"metadata":"…","display":"…","status":{"code":0}},…]
void writeResources(const tList<tTaskResource>& resources, tJsonBuffer& json, tStatus2& status)
{
    char* array = json.init(kFirstJsonSize, "[]");
    const tJsonGrowth growth = json.growth();
    for (const tTaskResource& resource : resources) {
        char* at = array ? jsonAddObject(array, nullptr, growth) : nullptr;
        at = at ? jsonAddString(at - 1, "metadata", resource.metadata, growth) : nullptr;
        at = at ? jsonAddString(at, "display", resource.displayText, growth) : nullptr;
        at = at ? jsonAddObject(at, "status", growth) : nullptr;
        at = at ? jsonAddInt(at - 1, "code", resource.importStatus, growth) : nullptr;
        array = at ? at + 2 : nullptr; // past the braces of the status and the element
    }
    require(array != nullptr, kErrorMemoryFull, status);
}

} // namespace

int32_t ngProject_DeployTask(HostApplicationRef application, uint32_t fileFormat, const char* definition)
{
    tStatus2 status;
    const std::string_view text = requiredText(definition, status);
    const tFileFormat format{fileFormat};
    tWideString name;
    if (status.isNotFatal()) {
        getTaskNameFromDefinition(format, text, name, status);
    }
    return inRuntime(&application, status, [&](tDeploymentRuntime& runtime) {
        for (const auto table : {kDeployedTasks, kRegisteredResources, kCompiledNames}) {
            releaseAll(runtime, table, name);
        }
        registerTask(runtime, name, "", "{}", "", status);
        runtime.addDeployedTask(name, text, format, "{}", status);
    });
}

int32_t ngProject_UndeployTask(HostApplicationRef application, const char* taskName)
{
    tStatus2 status;
    const tWideString name = requiredWideText(taskName, status);
    return inRuntime(&application, status, [&](tDeploymentRuntime& runtime) {
        for (const auto table : {kDeployedTasks, kRegisteredResources, kCompiledNames}) {
            runtime.releaseTableReference(table, name);
        }
    });
}

int32_t ngProject_RegisterTask1(const HostApplicationRef* application, const char* taskName, const char* compiledName,
                                const char* metadata, const char* displayText)
{
    tStatus2 status;
    const tWideString name = requiredWideText(taskName, status);
    const std::string_view compiled = requiredText(compiledName, status);
    const std::string_view meta = requiredText(metadata, status);
    const std::string_view display = requiredText(displayText, status);
    return inRuntime(application, status, [&](tDeploymentRuntime& runtime) {
        registerTask(runtime, name, compiled, meta, display, status);
    });
}

int32_t ngProject_UnregisterTask1(const HostApplicationRef* application, const char* taskName)
{
    tStatus2 status;
    const tWideString name = requiredWideText(taskName, status);
    return inRuntime(application, status, [&](tDeploymentRuntime& runtime) { unregisterTask(runtime, name); });
}

int32_t ngProject_RegisterTask2(uint8_t doRegister, const char* taskName, const char* compiledName,
                                const HostApplicationRef* application)
{
    if (doRegister == 0) {
        return ngProject_UnregisterTask1(application, taskName);
    }
    return ngProject_RegisterTask1(application, taskName, compiledName, taskName, "");
}

int32_t ngProject_DeployTask1(const HostApplicationRef* application, const char* taskName, uint32_t fileFormat,
                              const char* definition, const char* details, uint32_t mode)
{
    if (!modeAllows(mode)) {
        return 0;
    }
    tStatus2 status;
    const tWideString name = requiredWideText(taskName, status);
    const std::string_view text = requiredText(definition, status);
    const std::string_view detailText = requiredText(details, status);
    return inRuntime(application, status, [&](tDeploymentRuntime& runtime) {
        runtime.addDeployedTask(name, text, tFileFormat{fileFormat}, detailText, status);
    });
}

int32_t ngProject_UndeployTask1(const HostApplicationRef* application, const char* taskName, uint32_t mode)
{
    if (!modeAllows(mode)) {
        return 0;
    }
    tStatus2 status;
    const tWideString name = requiredWideText(taskName, status);
    return inRuntime(application, status,
                     [&](tDeploymentRuntime& runtime) { runtime.releaseTableReference(kDeployedTasks, name); });
}

int32_t ngProject_SearchTaskResources(HostApplicationRef application, uint64_t /*reserved*/, char* buffer,
                                      uint32_t bufferSize)
{
    tStatus2 status;
    tJsonBuffer json;
    inRuntime(&application, status, [&](tDeploymentRuntime& runtime) {
        tList<tTaskResource> resources;
        runtime.searchTaskResources(resources, status);
        if (status.isNotFatal()) {
            writeResources(resources, json, status);
        }
    });
    return answerText(json.text(), buffer, bufferSize, status);
}

int32_t ngProject_ResourceNameToCompiledName(const char* taskName, char** compiledName, uint32_t* found,
                                             const HostApplicationRef* application)
{
    tStatus2 status;
    const tWideString name = requiredWideText(taskName, status);
    if (found && status.isNotFatal()) {
        *found = 0; // also when the runtime cannot be had
    }
    return inRuntime(application, status, [&](tDeploymentRuntime& runtime) {
        runtime.lookupCompiledName(name, compiledName, found, status);
    });
}

int32_t ngProject_HaveTaskResourcesChanged(HostApplicationRef application, uint32_t* changed)
{
    tStatus2 status;
    if (!require(changed != nullptr, kErrorBadPointer, status)) {
        return status.getCode();
    }
    *changed = 1;
    return inRuntime(&application, status, [&](tDeploymentRuntime& runtime) { *changed = runtime.takeChange(); });
}

} // namespace nVDWBAI100
