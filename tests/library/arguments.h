// Arguments for any export, made from the types in its declaration. A new parameter type needs one specialization.
#pragma once

#include "support/taskTest.h"
#include "support/textSink.h"
#include "support/waveforms.h"

namespace nTest {

/// What is wrong with an argument.
enum class Flaw { kNone, kNull, kNullHandle, kNoBlock, kNegativeCount, kDestroyed };

/// What an argument is made from.
struct Request {
    HostRefnum task;
    std::string text;
    double number;
    Flaw flaw;
};

struct AnyArgument {
    virtual ~AnyArgument() = default;

    /// What the caller finds in it after the call, in a form that is the same from one good call to the next.
    virtual std::string outcome() const { return ""; }
    /// For a text that the export writes, the handle that the caller holds after the call.
    virtual const void* writtenText() const { return nullptr; }

    /// Those that it can have.
    std::vector<Flaw> flaws;
    /// Whether every flaw must be refused.
    bool isRequired = false;
};

/// A number or an enumerated value.
template <class T>
struct Argument : AnyArgument {
    explicit Argument(const Request& request)
    {
        if constexpr (std::is_enum_v<T>) {
            value = T{static_cast<std::underlying_type_t<T>>(request.number)};
        } else {
            value = static_cast<T>(request.number);
        }
    }

    T value;
};

template <class T>
struct PointerArgument : AnyArgument {
    PointerArgument(const Request& request, T pointer, bool required = false)
        : value(request.flaw == Flaw::kNull ? nullptr : pointer)
    {
        flaws = {Flaw::kNull};
        isRequired = required;
    }

    T value;
};

/// A variable of the caller's.
template <class T>
struct Argument<T*> : PointerArgument<T*> {
    explicit Argument(const Request& request) : PointerArgument<T*>(request, &variable) {}

    std::string outcome() const override
    {
        if constexpr (std::is_same_v<T, double> || std::is_same_v<T, HostBoolean>) {
            return describe(variable);
        }
        return "";
    }

    std::remove_const_t<T> variable{};
};

template <class T>
struct Argument<T&> : AnyArgument {
    explicit Argument(const Request& /*request*/) {}

    std::remove_const_t<T> value{};
};

/// A moment that the export reads, and needs.
template <>
struct Argument<const HostTimeStamp*> : PointerArgument<const HostTimeStamp*> {
    explicit Argument(const Request& request) : PointerArgument(request, &moment, true)
    {
        moment.seconds = static_cast<int64_t>(request.number);
    }

    HostTimeStamp moment{};
};

template <>
struct Argument<void*> : PointerArgument<void*> {
    explicit Argument(const Request& request) : PointerArgument(request, this) {}
};

/// The parameters of an event: two, each pointing at the request's number. The kinds that read them need them.
template <>
struct Argument<void* const*> : PointerArgument<void* const*> {
    explicit Argument(const Request& request)
        : PointerArgument(request, parameters, true), number(static_cast<uint32_t>(request.number))
    {}

    uint32_t number;
    void* parameters[2] = {&number, &number};
};

/// The request's text, zero-terminated.
template <>
struct Argument<const char*> : PointerArgument<const char*> {
    explicit Argument(const Request& request) : PointerArgument(request, nullptr), text(request.text)
    {
        value = request.flaw == Flaw::kNull ? nullptr : text.c_str();
    }

    std::string text;
};

template <>
struct Argument<HostModule> : PointerArgument<HostModule> {
    explicit Argument(const Request& request)
        : PointerArgument(request, reinterpret_cast<HostModule>(GetModuleHandleA("wbrt.dll")))
    {}
};

template <>
struct Argument<iTextSink*> : PointerArgument<iTextSink*> {
    explicit Argument(const Request& request) : PointerArgument(request, &sink) {}

    TextSink sink;
};

template <>
struct Argument<tChannelType> : AnyArgument {
    explicit Argument(const Request& /*request*/) {}

    tChannelType value = tChannelType::kAnalogInput;
};

template <>
struct Argument<tTask*> : PointerArgument<tTask*> {
    explicit Argument(const Request& request) : PointerArgument(request, taskOf(request.task), true)
    {
        flaws.push_back(Flaw::kDestroyed);
    }
};

template <>
struct Argument<HostRefnum> : AnyArgument {
    explicit Argument(const Request& request) : value(request.task)
    {
        flaws = {Flaw::kDestroyed};
        isRequired = true;
    }

    HostRefnum value;
};

template <>
struct Argument<HostRefnum*> : PointerArgument<HostRefnum*> {
    explicit Argument(const Request& request) : PointerArgument(request, &refnum, true) {}

    std::string outcome() const override { return taskOf(refnum) ? "a task" : "no task"; }

    HostRefnum refnum{};
};

template <>
struct Argument<iHostWaveformElement*> : PointerArgument<iHostWaveformElement*> {
    explicit Argument(const Request& request) : PointerArgument(request, nullptr, true)
    {
        value = request.flaw == Flaw::kNull ? nullptr : static_cast<iHostWaveformElement*>(waveform);
    }

    std::string outcome() const override { return describe(contentsOf(waveform).samples); }

    HostWaveform waveform{1, 0.5};
};

template <>
struct Argument<iHostWaveformArray*> : PointerArgument<iHostWaveformArray*> {
    explicit Argument(const Request& request) : PointerArgument(request, nullptr, true)
    {
        value = request.flaw == Flaw::kNull ? nullptr : static_cast<iHostWaveformArray*>(waveforms);
    }

    std::string outcome() const override { return describe(waveforms.samples()); }

    HostWaveforms waveforms;
};

/// A path variable of the caller's, which holds the path of the request's text. The path goes with it.
template <class Variable>
struct PathArgument : PointerArgument<Variable> {
    explicit PathArgument(const Request& request) : PointerArgument<Variable>(request, &path)
    {
        HOST(nWirebench, FStringToPath)(HostText(request.text), &path);
    }
    ~PathArgument() override { HOST(nWirebench, FDestroyPath)(path); }

    std::string outcome() const override
    {
        HostText text(nullptr);
        const bool isPath = HOST(nWirebench, FPathToFileSystemDSString)(path, text.variable()) == kHostNoError;
        return isPath ? text.text() : "not a path";
    }

    HostPath path = nullptr;
};

template <>
struct Argument<HostPath*> : PathArgument<HostPath*> {
    using PathArgument::PathArgument;
};

template <>
struct Argument<const HostPath*> : PathArgument<const HostPath*> {
    using PathArgument::PathArgument;
};

/// What fills the handle of each kind of block.
template <class Block>
struct Contents;

template <>
struct Contents<HostString> : HostText {
    explicit Contents(const Request& request) : HostText(request.text) {}

    std::string shown() const { return text(); }
};

template <class T, int Dimensions>
struct Contents<HostArray<T, Dimensions>> : HostNumbers<T, Dimensions> {
    explicit Contents(const Request& /*request*/) : HostNumbers<T, Dimensions>(elements()) {}

    std::string shown() const { return this->handle ? describe(this->values()) : "<NULL>"; }

    static std::vector<T> elements()
    {
        if constexpr (std::is_class_v<T>) {
            return {T{1, 1}, T{2, 2}}; // the two measurements of a counter's pulse
        } else {
            return {T{1}, T{2}};
        }
    }
};

template <>
struct Contents<HostArray<HostStringHandle>> : HostTexts {
    explicit Contents(const Request& request) : HostTexts({request.text, request.text}) {}

    std::string shown() const { return describe(texts()); }
};

template <class Block>
concept HostBlock = requires { sizeof(Contents<Block>); };

/// A handle, or with ByPointer the address of a variable that holds one.
template <class Block, bool IsInput, bool ByPointer>
struct HandleArgument : AnyArgument {
    explicit HandleArgument(const Request& request) : contents(request)
    {
        flaws = {Flaw::kNull};
        if (ByPointer) {
            flaws.push_back(Flaw::kNullHandle);
        }
        if (IsInput || !ByPointer) {
            flaws.push_back(Flaw::kNoBlock);
        }
        if (IsInput) {
            flaws.push_back(Flaw::kNegativeCount);
        }

        Block*** variable = contents.variable();
        if (request.flaw == Flaw::kNoBlock || request.flaw == Flaw::kNegativeCount) {
            std::memset(&oddBlock, 0xFF, sizeof oddBlock);
            oddMaster = request.flaw == Flaw::kNoBlock ? nullptr : &oddBlock;
            variable = &oddHandle;
        } else if (request.flaw == Flaw::kNullHandle) {
            contents.dispose();
        }

        if constexpr (ByPointer) {
            value = request.flaw == Flaw::kNull ? nullptr : variable;
        } else {
            value = request.flaw == Flaw::kNull ? nullptr : *variable;
        }
    }

    std::string outcome() const override { return contents.shown(); }
    const void* writtenText() const override
    {
        if constexpr (std::is_same_v<Block, HostString> && !IsInput) {
            if constexpr (ByPointer) {
                return value ? *value : nullptr;
            } else {
                return value;
            }
        }
        return nullptr;
    }

    Contents<Block> contents;
    Block oddBlock;
    Block* oddMaster = nullptr;
    Block** oddHandle = &oddMaster;
    std::conditional_t<ByPointer, Block***, Block**> value;
};

template <HostBlock Block>
struct Argument<Block**> : HandleArgument<Block, false, false> {
    using HandleArgument<Block, false, false>::HandleArgument;
};

template <HostBlock Block>
struct Argument<Block***> : HandleArgument<Block, false, true> {
    using HandleArgument<Block, false, true>::HandleArgument;
};

template <HostBlock Block>
struct Argument<const Block* const*> : HandleArgument<Block, true, false> {
    using HandleArgument<Block, true, false>::HandleArgument;
};

template <HostBlock Block>
struct Argument<const Block* const* const*> : HandleArgument<Block, true, true> {
    using HandleArgument<Block, true, true>::HandleArgument;
};

} // namespace nTest
