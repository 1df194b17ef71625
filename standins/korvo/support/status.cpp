#include "standins/korvo/framework.h"

#include <korvo/reportItems.h>

namespace nVDMDBG100 {

struct tStatus2::tImplementation : tPlatformAllocated {
    tImplementation(const char* componentName, const char* fileName, uint32_t lineNumber)
        : component(componentName), file(fileName), line(lineNumber)
    {}

    std::string component;
    std::string file;
    uint32_t line;
    std::unique_ptr<iStatusDescription> description;
};

const char* tStatus2::getComponent() const
{
    return _implementation ? _implementation->component.c_str() : "";
}

const char* tStatus2::getFile() const
{
    return _implementation ? _implementation->file.c_str() : "";
}

uint32_t tStatus2::getLine() const
{
    return _implementation ? _implementation->line : 0;
}

iStatusDescription* tStatus2::getDescription() const
{
    return _implementation ? _implementation->description.get() : nullptr;
}

void tStatus2::_allocateImplementationObject(int32_t code, const char* component, const char* file, uint32_t line,
                                             const iStatusDescription* description)
{
    _releaseImplementationObject();
    _code = code;
    _implementation = new tImplementation(component, file, line);
    if (description) {
        setDescription(*description);
    }
}

void tStatus2::_assign(const tStatus2& other)
{
    if (other._implementation) {
        _allocateImplementationObject(other._code, other.getComponent(), other.getFile(), other.getLine(),
                                      other.getDescription());
    } else {
        _releaseImplementationObject();
        _code = other._code;
    }
}

void tStatus2::setDescription(const iStatusDescription& description)
{
    if (_implementation) {
        tStatus2 dropped;
        _implementation->description.reset(nVDORB100::classCast<iStatusDescription>(description.clone(dropped)));
    }
}

void tStatus2::release()
{
    delete std::exchange(_implementation, nullptr);
}

} // namespace nVDMDBG100

void nStandIn::korvo::report(tStatus2& status, int32_t code, const iStatusDescription* description,
                             std::source_location where)
{
    if (code < 0 ? status.isNotFatal() : code > 0 && status.getCode() == 0) {
        status._allocateImplementationObject(code, "vdkorvofu", where.file_name(), where.line(), description);
    }
}
