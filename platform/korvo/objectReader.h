// The object broker's reading of the externalised form of objects: a stream of values, and the objects read from it.
#pragma once

#include <korvo/broker.h>

namespace nVDORB100 {

/// The values of a stream, one after another. Each operation takes a status word last, answers 0 or the empty string
/// without reading when the word holds an error, and otherwise reads on through a warning.
class iDataReader {
public:
    virtual ~iDataReader() = default;

    virtual tString readString(int32_t* status) = 0;
    virtual tWideString readWideString(int32_t* status) = 0;
    virtual uint8_t readU8(int32_t* status) = 0;
    virtual int8_t readI8(int32_t* status) = 0;
    virtual uint16_t readU16(int32_t* status) = 0;
    virtual int16_t readI16(int32_t* status) = 0;
    virtual uint32_t readU32(int32_t* status) = 0;
    virtual int32_t readI32(int32_t* status) = 0;
    virtual uint64_t readU64(int32_t* status) = 0;
    virtual int64_t readI64(int32_t* status) = 0;
    virtual float readF32(int32_t* status) = 0;
    virtual double readF64(int32_t* status) = 0;
};

/// Where an object's `readExternal` finds its values.
class iObjectReader {
public:
    virtual iDataReader& getDataReader() = 0;

protected:
    ~iObjectReader() = default;
};

/// An object reader over a data reader that outlives it. Making one reads the header of the stream, and a stream of
/// another form makes `*status` an error.
class tObjectReader final : public iObjectReader {
public:
    tObjectReader(iDataReader& reader, int32_t* status);
    tObjectReader(const tObjectReader&) = delete;
    tObjectReader& operator=(const tObjectReader&) = delete;

    iDataReader& getDataReader() override;

private:
    iDataReader& _reader;
};

} // namespace nVDORB100
