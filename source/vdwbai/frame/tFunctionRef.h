// A callable that its caller keeps alive for as long as the call that it is handed to. A routine that takes one is
// compiled once, however many lambdas it is given.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace nVDWBAI100 {

template <class Signature>
class tFunctionRef;

template <class Result, class... Arguments>
class tFunctionRef<Result(Arguments...)> {
public:
    template <class Function>
        requires(!std::is_same_v<Function, tFunctionRef> &&
                 std::is_invocable_r_v<Result, const Function&, Arguments...>)
    tFunctionRef(const Function& function)
        : _object(static_cast<const void*>(std::addressof(function))),
          _call([](const void* object, Arguments... arguments) -> Result {
              return (*static_cast<const Function*>(object))(std::forward<Arguments>(arguments)...);
          })
    {}

    Result operator()(Arguments... arguments) const { return _call(_object, std::forward<Arguments>(arguments)...); }

private:
    const void* _object;
    Result (*_call)(const void*, Arguments...);
};

} // namespace nVDWBAI100
