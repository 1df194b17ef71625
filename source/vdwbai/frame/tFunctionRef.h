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
        requires(!std::is_same_v<std::remove_cvref_t<Function>, tFunctionRef> &&
                 std::is_invocable_r_v<Result, Function&, Arguments...>)
    tFunctionRef(Function&& function)
        : _object(const_cast<void*>(static_cast<const void*>(std::addressof(function)))),
          _call([](void* object, Arguments... arguments) -> Result {
              return (*static_cast<std::remove_reference_t<Function>*>(object))(std::forward<Arguments>(arguments)...);
          })
    {}

    Result operator()(Arguments... arguments) const { return _call(_object, std::forward<Arguments>(arguments)...); }

private:
    void* _object;
    Result (*_call)(void*, Arguments...);
};

} // namespace nVDWBAI100
