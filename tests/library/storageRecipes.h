// Storage: a token is a writer's or a session's of the default store, and an object is Dev1.
#pragma once

#include "library/recipe.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nTest {

/// The storage tokens that the scene opened, in the default store, and the last that were handed out.
struct SweptStorage {
    static inline std::vector<uint32_t> sessions;
    static inline std::vector<uint32_t> writers;
    // Before the first of the process.
    static inline uint32_t lastSession = 0xCC000000 - 1;
    static inline uint32_t lastWriter = 0xCCCC0000 - 1;

    static double session()
    {
        EXPECT_EQ(KrvStorage_getSession(nullptr, &lastSession, nullptr), 0);
        sessions.push_back(lastSession);
        return lastSession;
    }

    static double writer()
    {
        EXPECT_EQ(KrvStorage_getSessionWriter(static_cast<uint32_t>(session()), &lastWriter, nullptr), 0);
        writers.push_back(lastWriter);
        return lastWriter;
    }

    static std::string dev1() { return korvo::storedGuid("", "Dev1"); }

    /// A token that could not be handed out is skipped all the same.
    static void releaseNext(uint32_t& last, int32_t (*releaseToken)(uint32_t, HostStringHandle))
    {
        for (uint32_t step = 1; step <= 4; ++step) {
            if (releaseToken(last + step, nullptr) == 0) {
                last += step;
                return;
            }
        }
    }

    /// Also what the call opened: the tokens after the last ones, since tokens count upwards.
    static void release()
    {
        releaseNext(lastWriter, KrvStorage_releaseSessionWriter);
        for (const uint32_t token : std::exchange(writers, {})) {
            (void)KrvStorage_releaseSessionWriter(token, nullptr);
        }
        releaseNext(lastSession, KrvStorage_releaseSession);
        for (const uint32_t token : std::exchange(sessions, {})) {
            (void)KrvStorage_releaseSession(token, nullptr);
        }
    }
};

/// The hardware of a store, through a writer's token: every text is Dev1's GUID, which also serves as a name.
inline Recipe onDev1()
{
    Recipe recipe{.madeNumbers = {{0, SweptStorage::writer}}, .cleanup = SweptStorage::release};
    for (size_t position = 1; position < 8; ++position) {
        recipe.madeTexts[position] = SweptStorage::dev1;
    }
    return recipe;
}

/// The hardware of a store: a writer's token of the default store, as for every storage export, and Dev1 at each of
/// the positions given.
inline Recipe withDev1At(std::initializer_list<size_t> positions)
{
    Recipe recipe{.madeNumbers = {{0, SweptStorage::writer}}, .cleanup = SweptStorage::release};
    for (const size_t position : positions) {
        recipe.madeTexts[position] = SweptStorage::dev1;
    }
    return recipe;
}

inline const std::map<std::string, Recipe> kStorageRecipes = {
    // Storage: these take a session's token, the others a writer's.
    {"KrvStorage_releaseSession", {.madeNumbers = {{0, SweptStorage::session}}, .cleanup = SweptStorage::release}},
    {"KrvStorage_getSessionWriter", {.madeNumbers = {{0, SweptStorage::session}}, .cleanup = SweptStorage::release}},
    // The storage writer: what it changes is Dev1, which is also the value of a GUID.
    {"KrvStorage_setAttributeGUID",
     {.madeNumbers = {{0, SweptStorage::writer}},
      .madeTexts = {{1, SweptStorage::dev1}, {3, SweptStorage::dev1}},
      .cleanup = SweptStorage::release}},
    {"KrvStorage_setName",
     {.madeNumbers = {{0, SweptStorage::writer}},
      .madeTexts = {{1, SweptStorage::dev1}},
      .cleanup = SweptStorage::release}},
    {"KrvStorage_setToSimulated",
     {.madeNumbers = {{0, SweptStorage::writer}},
      .madeTexts = {{1, SweptStorage::dev1}},
      .cleanup = SweptStorage::release}},
    {"KrvStorage_deleteObject",
     {.madeNumbers = {{0, SweptStorage::writer}},
      .madeTexts = {{1, SweptStorage::dev1}},
      .cleanup = SweptStorage::release}},

    // The hardware of a store: its creators make objects under Dev1, and its questions are asked of Dev1.
    {"KrvStorage_createDevice", withDev1At({1})},
    {"KrvStorage_createProduct", withDev1At({1})},
    {"KrvStorage_createAccessory", withDev1At({1, 2})},
    {"KrvStorage_createModuleProduct", withDev1At({1, 2})},
    {"KrvStorage_isVaneDigitizationSupported", withDev1At({1})},
    {"KrvStorage_isTedsCommunicationSupported", withDev1At({1})},
    {"KrvStorage_isBrixDigitizationSupported", withDev1At({1})},
    {"KrvStorage_isBrixCommunicationSupported", withDev1At({1})},
    {"KrvStorage_getDeviceResources", withDev1At({1})},
    {"KrvStorage_waitForDeviceToLoad", {.texts = {{0, ""}}, .madeTexts = {{1, SweptStorage::dev1}}}},

    // The hardware of a store: chassis, carriers, modules, interfaces and cables.
    {"KrvStorage_createTEDSInterface", onDev1()},
    {"KrvStorage_configureTEDSInterfaceCommunication", onDev1()},
    {"KrvStorage_createMRackChassis", onDev1()},
    {"KrvStorage_createRowanModule", onDev1()},
    {"KrvStorage_createLinkbusCable", onDev1()},
    {"KrvStorage_createVaneCarrier", onDev1()},
    {"KrvStorage_createVaneModule", onDev1()},
    {"KrvStorage_configureVaneCarrierConnectedDev", onDev1()},
    {"KrvStorage_getVaneModuleTypes", onDev1()},
    {"KrvStorage_addVaneModule", onDev1()},
    {"KrvStorage_getVaneModuleAISupportCapabilities", onDev1()},
    {"KrvStorage_checkVanePSU7Overload", onDev1()},
    {"KrvStorage_verifyVaneDualStageSlotConfiguration", onDev1()},
    {"KrvStorage_verifyVaneConfiguration", onDev1()},
    {"KrvStorage_createBrixChassis", onDev1()},
    {"KrvStorage_createBrixModule", onDev1()},
    {"KrvStorage_configureBrixChassisCommunication", onDev1()},
    {"KrvStorage_configureBrixModuleDigitizingDevice", onDev1()},
    {"KrvStorage_configureBrixModuleConnectedDevice", onDev1()},
    {"KrvStorage_createRelayDeckCarrier", onDev1()},
    {"KrvStorage_createRelayDeckDevice", onDev1()},
    {"KrvStorage_createRelayDeckCard", onDev1()},
};

/// The storage reader's exports beyond the attributes: an object is Dev1, a destination is a new session's token of
/// the default store, and a NULL list is the list that cannot be rebuilt, which is no refusal of a flaw.
inline std::optional<Recipe> storageReaderRecipe(const std::string& exportName)
{
    struct tShape {
        bool takesObject = true;
        size_t destination = 0; ///< its position, or 0 for none
        std::optional<size_t> list = std::nullopt;
    };
    static const std::map<std::string, tShape> kShapes = {
        {"KrvStorage_getObjectGUIDsForClass", {.takesObject = false, .list = 2}},
        {"KrvStorage_getObjectNamesForClass", {.takesObject = false, .list = 2}},
        {"KrvStorage_getChildrenGUIDs", {.list = 2}},
        {"KrvStorage_getObjectDependencies", {.list = 2}},
        {"KrvStorage_getParentObjectGUID", {}},
        {"KrvStorage_getSupportedClasses", {.takesObject = false}},
        {"KrvStorage_getGUIDFromName", {.takesObject = false}},
        {"KrvStorage_getNameFromGUID", {}},
        {"KrvStorage_getClassForGUID", {}},
        {"KrvStorage_getClassIDFromGUID", {}},
        {"KrvStorage_getUniqueName", {.takesObject = false}},
        {"KrvStorage_getLastChangeNumber", {.takesObject = false}},
        {"KrvStorage_isObjectSimulated", {}},
        {"KrvStorage_isObjectInIllegalState", {}},
        {"KrvStorage_isObjectInInvalidState", {}},
        {"KrvStorage_isObjectInIllegalStateForDestination", {.destination = 2}},
        {"KrvStorage_getUniqueNameInDestination", {.takesObject = false, .destination = 3}},
        {"KrvStorage_getMatchingObjectsInDestination", {.destination = 3, .list = 4}},
        {"KrvStorage_isSimulatableInDestination", {.destination = 2}},
        {"KrvStorage_isNameInUseInDestination", {.destination = 2}},
        {"KrvStorage_getAttribute1DString", {.list = 3}},
    };
    const auto found = kShapes.find(exportName);
    if (found == kShapes.end()) {
        return std::nullopt;
    }
    const tShape& shape = found->second;
    Recipe recipe{.texts = {{2, "Dev1"}}, .madeNumbers = {{0, SweptStorage::writer}}, .cleanup = SweptStorage::release};
    if (shape.takesObject) {
        recipe.madeTexts[1] = SweptStorage::dev1;
    }
    if (shape.destination != 0) {
        recipe.madeNumbers[shape.destination] = SweptStorage::session;
    }
    if (shape.list) {
        recipe.overlooked.insert(*shape.list);
    }
    if (exportName.find("Attribute") != std::string::npos) {
        recipe.code = -200452; // Dev1 has none to read
    }
    return recipe;
}

/// The capabilities database: each question names a class that has what is asked, and the attribute of its type.
inline const std::map<std::string, Recipe> kCapabilitiesRecipes = [] {
    namespace db = korvo::nCapabilitiesDatabase;
    std::map<std::string, Recipe> recipes = {
        {"KrvSDC_getClassIDFromProductNumber", {.numbers = {{1, 0x7A91}}}},
        {"KrvSDC_getClassIDsFromProductType", {.texts = {{1, "PCIe"}}}},
        {"KrvSDC_getProductDisplayNamesFromClassID", {.texts = {{1, db::kPlugInBase}}}},
        {"KrvSDC_getPluginDevicesSupportingSimulation", {}},
        {"KrvSDC_getmRackModulesSupportingSimulation", {.texts = {{1, db::kChassis}}}},
        {"KrvSDC_getSubClassGUIDsFromBaseClass", {.texts = {{1, db::kPlugInBase}}}},
    };
    const std::pair<const char*, uint32_t> attributes[] = {
        {"I32", db::kI32Attribute},        {"U32", db::kU32Attribute},      {"Bool", db::kBoolAttribute},
        {"F64", db::kF64Attribute},        {"String", db::kTextAttribute},  {"1DI32", db::kI32sAttribute},
        {"1DU32", db::kU32sAttribute},     {"1DBool", db::kBoolsAttribute}, {"1DF64", db::kF64sAttribute},
        {"1DString", db::kTextsAttribute},
    };
    for (const auto& [type, id] : attributes) {
        recipes["KrvSDC_getClassAttribute" + std::string(type)] = {.texts = {{1, db::kK9100}}, .numbers = {{2, id}}};
    }
    return recipes;
}();

} // namespace nTest
