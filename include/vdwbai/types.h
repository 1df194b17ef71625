// The types in which the exports are declared, and the rules that hold for all of them.
//
// - An export returns a status code unless it says otherwise: 0 success, negative error, positive warning.
// - `errorText` receives an explanation when the code is an error, and is left alone otherwise. It may be NULL.
// - An input string or array that is NULL, has no block or has a negative count is empty.
// - An output handle is resized in place. Only one that is passed by pointer can be replaced by a new one.
// - A NULL or destroyed task, or a NULL pointer that is not said to be optional, is error -200604.
#pragma once

#include <korvo/attributeIDs.h>
#include <korvo/enumerations.h>
#include <korvo/status.h>
#include <wirebench/types.h>

namespace nVDMSAI100 {
class tTask;
/// A configuration session of the framework: a key that names a store, never an address.
enum class tConfigSession : uintptr_t;
} // namespace nVDMSAI100

namespace nVDWBAI100 {

using namespace nVDKVXA100;
using namespace nVDMDBG100;
using namespace nVDMSAI100;

} // namespace nVDWBAI100
