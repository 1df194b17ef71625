// The typed attributes of stored objects. A reader reads what its view holds, a writer changes its own view.
#include "standins/korvo/storage/session.h"

using namespace nStandIn::korvo;

namespace {

/// How the store keeps a value that the framework hands over as T.
template <class T>
struct tKept {
    using type = T;
    static const T& in(const T& value) { return value; }
    static bool out(const T& kept, T& value) { return (value = kept), true; }
};

template <>
struct tKept<tWideString> {
    using type = std::u16string;
    static std::u16string in(const tWideString& value) { return std::u16string(value.view()); }
    static bool out(const std::u16string& kept, tWideString& value) { return value.assign(kept); }
};

template <class T>
struct tKept<tVector<T>> {
    using type = std::vector<typename tKept<T>::type>;
    static type in(const tVector<T>& values)
    {
        type kept;
        std::ranges::transform(values, std::back_inserter(kept), tKept<T>::in);
        return kept;
    }
    static bool out(const type& kept, tVector<T>& values)
    {
        if (!values.resize(kept.size())) {
            return false;
        }
        for (size_t index = 0; index < kept.size(); ++index) {
            if (!tKept<T>::out(kept[index], values[index])) {
                return false;
            }
        }
        return true;
    }
};

template <class T>
void readAttribute(const tObjects& objects, const tSSGUID& object, tAttributeID id, T& value, tStatus2& status)
{
    const tStoredObject* found = findByID(objects, object, status);
    if (!found) {
        return;
    }
    const auto attribute = found->attributes.find(id);
    if (!expect(attribute != found->attributes.end(), kErrorNoSuchAttribute, status)) {
        return;
    }
    const auto* kept = std::get_if<typename tKept<T>::type>(&attribute->second);
    if (expect(kept != nullptr, kErrorWrongClass, status)) {
        expectMemory(tKept<T>::out(*kept, value), status);
    }
}

template <class T>
T readAttribute(const tObjects& objects, const tSSGUID& object, tAttributeID id, tStatus2& status)
{
    T value{};
    readAttribute(objects, object, id, value, status);
    return value;
}

template <class T>
void writeAttribute(tObjects& objects, const tSSGUID& object, tAttributeID id, const T& value, tStatus2& status)
{
    if (tStoredObject* found = findByID(objects, object, status)) {
        found->attributes[id] = tKept<T>::in(value);
    }
}

} // namespace

namespace nVDMS100 {

// A type is no expression to enclose.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define STORAGE_SCALAR_ATTRIBUTE(Type, Name)                                                                           \
    Type tStorageSessionReaderWithLock::getAttribute##Name(const tSSGUID& object, tAttributeID id, tStatus2& status)   \
        const                                                                                                          \
    {                                                                                                                  \
        return enter(status, object, id) ? readAttribute<Type>(_view->objects, object, id, status) : Type{};           \
    }                                                                                                                  \
    void tStorageSessionWriterWithLock::setAttribute##Name(const tSSGUID& object, tAttributeID id, Type value,         \
                                                           tStatus2& status)                                           \
    {                                                                                                                  \
        if (enter(status, object, id, value)) {                                                                        \
            writeAttribute(_view->objects, object, id, value, status);                                                 \
        }                                                                                                              \
    }

#define STORAGE_FILLED_ATTRIBUTE(Type, Name)                                                                           \
    void tStorageSessionReaderWithLock::getAttribute##Name(const tSSGUID& object, tAttributeID id, Type& value,        \
                                                           tStatus2& status) const                                     \
    {                                                                                                                  \
        if (enter(status, object, id)) {                                                                               \
            readAttribute(_view->objects, object, id, value, status);                                                  \
        }                                                                                                              \
    }                                                                                                                  \
    void tStorageSessionWriterWithLock::setAttribute##Name(const tSSGUID& object, tAttributeID id, const Type& value,  \
                                                           tStatus2& status)                                           \
    {                                                                                                                  \
        if (enter(status, object, id, value)) {                                                                        \
            writeAttribute(_view->objects, object, id, value, status);                                                 \
        }                                                                                                              \
    }

// NOLINTEND(bugprone-macro-parentheses)

STORAGE_SCALAR_ATTRIBUTE(int32_t, I32)
STORAGE_SCALAR_ATTRIBUTE(uint32_t, U32)
STORAGE_SCALAR_ATTRIBUTE(double, F64)
STORAGE_SCALAR_ATTRIBUTE(int64_t, I64)
STORAGE_SCALAR_ATTRIBUTE(uint64_t, U64)
STORAGE_FILLED_ATTRIBUTE(tWideString, String)
STORAGE_FILLED_ATTRIBUTE(tVector<int32_t>, I32Vtr)
STORAGE_FILLED_ATTRIBUTE(tVector<uint32_t>, U32Vtr)
STORAGE_FILLED_ATTRIBUTE(tVector<double>, F64Vtr)
STORAGE_FILLED_ATTRIBUTE(tVector<int64_t>, I64Vtr)
STORAGE_FILLED_ATTRIBUTE(tVector<uint64_t>, U64Vtr)
STORAGE_FILLED_ATTRIBUTE(tVector<tWideString>, StringVtr)
STORAGE_FILLED_ATTRIBUTE(tSSTimeAbsolute, Time)

void tStorageSessionWriterWithLock::setAttributeGUID(const tSSGUID& object, tAttributeID id, const tSSGUID& value,
                                                     tStatus2& status)
{
    if (enter(status, object, id, value)) {
        writeAttribute(_view->objects, object, id, value, status);
    }
}

} // namespace nVDMS100
