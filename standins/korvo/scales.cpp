#include "standins/korvo/framework.h"

#include "standins/korvo/storage/store.h"

#include <korvo/scales.h>

using namespace nStandIn::korvo;

/// Inverts the straight part of the polynomial only, and leaves the higher coefficients alone.
void nVDMSAI100::calculateReversePolyCoeff(const double* forward, uint32_t forwardCount, double minX, double maxX,
                                           int32_t points, int32_t reverseOrder, double* reverse, tStatus2& status)
{
    if (enter(status, std::span(forward, forwardCount), minX, maxX, points, reverseOrder) &&
        expect(forwardCount >= 2 && forward[1] != 0 && (reverseOrder == -1 || reverseOrder >= 1), kErrorInvalidValue,
               status)) {
        reverse[0] = -forward[0] / forward[1];
        reverse[1] = 1 / forward[1];
    }
}

namespace nStandIn::korvo {
namespace {

constexpr uint32_t kScaleSavedAttribute = kSavedByAttribute;

/// Keeps every value as it was given, whatever its type.
template <class... Values>
void makeScale(const tDecoratedName& name, const char* kind, tStatus2& status, const Values&... values)
{
    if (!expect(!name.object.empty(), kErrorInvalidValue, status)) {
        return;
    }
    const std::shared_ptr store = openStore(name.location, status);
    tObjects objects = store->snapshot();
    std::erase_if(objects, [&](const tStoredObject& object) {
        return object.storageClass == kScaleClass && isSameName(object.name, name.object);
    });
    tStoredObject& scale = objects.emplace_back();
    scale.id.generateGUID();
    scale.storageClass = kScaleClass;
    scale.name = name.object;
    uint32_t attribute = kScaleValuesAttribute;
    scale.attributes[attribute++] = toUtf16(kind);
    (scale.attributes.emplace(attribute++, tStoredValue(values)), ...);
    store->publish(std::move(objects));
}

std::vector<double> copied(const tVector<double>& values)
{
    return {values.begin(), values.end()};
}

std::u16string text(const tWideString& value)
{
    return std::u16string(value.view());
}

/// The name of a new scale, as the caller gave it.
void giveName(const tWideString& name, tWideString& nameOut, tStatus2& status)
{
    if (status.isNotFatal()) {
        deliver(name.view(), nameOut, status);
    }
}

void erase(tObjects& objects, const tSSGUID& id)
{
    std::erase_if(objects, [&](const tStoredObject& object) { return object.id == id; });
}

tStoredObject* findScale(tObjects& objects, std::u16string_view name)
{
    const auto found = std::ranges::find_if(objects, [&](const tStoredObject& object) {
        return object.storageClass == kScaleClass && isSameName(object.name, name);
    });
    return found == objects.end() ? nullptr : &*found;
}

void save(const tWideString& name, tWideString& saveAs, const tWideString& author, uint32_t overwrite, uint32_t editing,
          uint32_t deletion, uint32_t fromAPI, tStatus2& status)
{
    const tDecoratedName scale = splitDecoratedName(name.view());
    const std::u16string target = saveAs.empty() ? scale.object : text(saveAs);
    const std::shared_ptr store = openStore(scale.location, status);
    tObjects objects = store->snapshot();
    const tStoredObject* source = findScale(objects, scale.object);
    if (!expect(source != nullptr, kErrorUnknownObject, status)) {
        return;
    }
    tStoredObject copy = *source;
    tStoredObject* existing = findScale(objects, target);
    const bool isSaved = existing && existing->attributes.contains(kScaleSavedAttribute);
    if (!expect(!isSaved || overwrite != 0, kErrorInvalidValue, status)) {
        return;
    }
    if (existing) {
        erase(objects, existing->id);
    }
    if (existing != source) {
        copy.id.generateGUID();
    }
    copy.name = target;
    copy.attributes[kScaleSavedAttribute] = text(author);
    copy.attributes[kScaleSavedAttribute + 1] = std::vector<uint32_t>{overwrite, editing, deletion, fromAPI};
    objects.push_back(std::move(copy));
    store->publish(std::move(objects));
    deliver(target, saveAs, status);
}

} // namespace

std::string describeScale(const std::string& location, const std::string& name)
{
    tStatus2 status;
    tObjects objects = openStore(toUtf16(location), status)->snapshot();
    const tStoredObject* scale = findScale(objects, toUtf16(name));
    if (!scale) {
        return "";
    }
    std::string description;
    for (const auto& [attribute, value] : scale->attributes) {
        description += description.empty() ? "" : (attribute == kScaleSavedAttribute ? " saved " : ", ");
        description += std::visit(
            []<class T>(const T& held) {
                if constexpr (std::is_same_v<T, tSSGUID> || std::is_same_v<T, tSSTimeAbsolute>) {
                    return std::string("?");
                } else {
                    return describe(held);
                }
            },
            value);
    }
    return description;
}

} // namespace nStandIn::korvo

void nVDMSAI100::KAPICreateLinScale(const tWideString& name, double slope, double yIntercept,
                                    tUnitsPreScaled preScaledUnits, const tWideString& scaledUnits,
                                    tWideString& nameOut, tStatus2& status)
{
    if (enter(status, name, slope, yIntercept, preScaledUnits, scaledUnits)) {
        makeScale(splitDecoratedName(name.view()), "linear", status, slope, yIntercept,
                  static_cast<int32_t>(preScaledUnits), text(scaledUnits));
        giveName(name, nameOut, status);
    }
}

void nVDMSAI100::KAPICreateMapScale(const tWideString& name, double engMin, double engMax, double rawMin, double rawMax,
                                    tUnitsPreScaled preScaledUnits, const tWideString& scaledUnits,
                                    tWideString& nameOut, tStatus2& status)
{
    if (enter(status, name, engMin, engMax, rawMin, rawMax, preScaledUnits, scaledUnits)) {
        makeScale(splitDecoratedName(name.view()), "map", status, engMin, engMax, rawMin, rawMax,
                  static_cast<int32_t>(preScaledUnits), text(scaledUnits));
        giveName(name, nameOut, status);
    }
}

void nVDMSAI100::KAPICreatePolynomialScale(const tWideString& name, const tVector<double>& forward,
                                           const tVector<double>& reverse, tUnitsPreScaled preScaledUnits,
                                           const tWideString& scaledUnits, tWideString& nameOut, tStatus2& status)
{
    if (enter(status, name, forward, reverse, preScaledUnits, scaledUnits)) {
        makeScale(splitDecoratedName(name.view()), "polynomial", status, copied(forward), copied(reverse),
                  static_cast<int32_t>(preScaledUnits), text(scaledUnits));
        giveName(name, nameOut, status);
    }
}

void nVDMSAI100::KAPICreateTableScale(const tWideString& name, const tVector<double>& raw,
                                      const tVector<double>& engineering, tUnitsPreScaled preScaledUnits,
                                      const tWideString& scaledUnits, tWideString& nameOut, tStatus2& status)
{
    if (enter(status, name, raw, engineering, preScaledUnits, scaledUnits)) {
        makeScale(splitDecoratedName(name.view()), "table", status, copied(raw), copied(engineering),
                  static_cast<int32_t>(preScaledUnits), text(scaledUnits));
        giveName(name, nameOut, status);
    }
}

void nVDMSAI100::KAPICreateScaleLinear(const tWideString& name, double slope, double yIntercept, tStatus2& status)
{
    if (enter(status, name, slope, yIntercept)) {
        makeScale(splitDecoratedName(name.view()), "linear", status, slope, yIntercept);
    }
}

void nVDMSAI100::KAPICreateScaleMapRanges(const tWideString& name, double engMin, double engMax, double rawMin,
                                          double rawMax, tStatus2& status)
{
    if (enter(status, name, engMin, engMax, rawMin, rawMax)) {
        makeScale(splitDecoratedName(name.view()), "map", status, engMin, engMax, rawMin, rawMax);
    }
}

void nVDMSAI100::KAPICreateScalePolynomial(const tWideString& name, const tVector<double>& forward,
                                           const tVector<double>& reverse, tStatus2& status)
{
    if (enter(status, name, forward, reverse)) {
        makeScale(splitDecoratedName(name.view()), "polynomial", status, copied(forward), copied(reverse));
    }
}

void nVDMSAI100::KAPICreateScaleTable(const tWideString& name, const tVector<double>& raw,
                                      const tVector<double>& engineering, tStatus2& status)
{
    if (enter(status, name, raw, engineering)) {
        makeScale(splitDecoratedName(name.view()), "table", status, copied(raw), copied(engineering));
    }
}

void nVDMSAI100::KAPISaveScaleConfig(const tWideString& name, tStatus2& status)
{
    if (enter(status, name)) {
        tWideString ownName;
        save(name, ownName, {}, 0, 1, 1, 0, status);
    }
}

void nVDMSAI100::KAPIDeleteScaleConfig(const tWideString& name, tStatus2& status)
{
    if (enter(status, name)) {
        const tDecoratedName scale = splitDecoratedName(name.view());
        const std::shared_ptr store = openStore(scale.location, status);
        tObjects objects = store->snapshot();
        const tStoredObject* found = findScale(objects, scale.object);
        if (expect(found != nullptr, kErrorUnknownObject, status)) {
            erase(objects, found->id);
            store->publish(std::move(objects));
        }
    }
}

void nVDMSAI100::KAPISaveScale(const tWideString& name, tWideString& saveAs, const tWideString& author,
                               uint32_t overwrite, uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion,
                               tStatus2& status)
{
    if (enter(status, name, saveAs, author, overwrite, allowInteractiveEditing, allowInteractiveDeletion)) {
        save(name, saveAs, author, overwrite, allowInteractiveEditing, allowInteractiveDeletion, 0, status);
    }
}

void nVDMSAI100::KAPISaveScale(const tWideString& name, tWideString& saveAs, const tWideString& author,
                               uint32_t overwrite, uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion,
                               uint32_t isSavedFromAPI, tStatus2& status)
{
    if (enter(status, name, saveAs, author, overwrite, allowInteractiveEditing, allowInteractiveDeletion,
              isSavedFromAPI)) {
        save(name, saveAs, author, overwrite, allowInteractiveEditing, allowInteractiveDeletion, isSavedFromAPI,
             status);
    }
}
