// The framework's methods for an attribute of each value type, by the type that the framework takes and gives.
#pragma once

#include <korvo/storage.h>

namespace nVDWBAI100 {

// Declared without a definition, so that a value type with no specialization below fails to
// compile instead of picking a wrong method.
template <class T>
struct tStorageAttributeType;

// The name is pasted onto both method names: (double, F64) gives getAttributeF64 of the reader and
// setAttributeF64 of the writer. The two come from different classes, so code that uses set needs
// a writer, while a reader is enough for get.
#define STORAGE_ATTRIBUTE_TYPE(Type, Name)                                                                             \
    template <>                                                                                                        \
    struct tStorageAttributeType<Type> {                                                                               \
        static constexpr auto get = &nVDMS100::tStorageSessionReaderWithLock::getAttribute##Name;                      \
        static constexpr auto set = &nVDMS100::tStorageSessionWriterWithLock::setAttribute##Name;                      \
    };

STORAGE_ATTRIBUTE_TYPE(int32_t, I32)
STORAGE_ATTRIBUTE_TYPE(uint32_t, U32)
STORAGE_ATTRIBUTE_TYPE(double, F64)
STORAGE_ATTRIBUTE_TYPE(int64_t, I64)
STORAGE_ATTRIBUTE_TYPE(uint64_t, U64)
STORAGE_ATTRIBUTE_TYPE(tWideString, String)
STORAGE_ATTRIBUTE_TYPE(tVector<int32_t>, I32Vtr)
STORAGE_ATTRIBUTE_TYPE(tVector<uint32_t>, U32Vtr)
STORAGE_ATTRIBUTE_TYPE(tVector<double>, F64Vtr)
STORAGE_ATTRIBUTE_TYPE(tVector<int64_t>, I64Vtr)
STORAGE_ATTRIBUTE_TYPE(tVector<uint64_t>, U64Vtr)
STORAGE_ATTRIBUTE_TYPE(tVector<tWideString>, StringVtr)
STORAGE_ATTRIBUTE_TYPE(tSSTimeAbsolute, Time)

#undef STORAGE_ATTRIBUTE_TYPE

/// A GUID is only ever written.
template <>
struct tStorageAttributeType<tSSGUID> {
    // There is no get here, so code that tries to read an attribute as a tSSGUID through this
    // table does not compile.
    static constexpr auto set = &nVDMS100::tStorageSessionWriterWithLock::setAttributeGUID;
};

} // namespace nVDWBAI100
