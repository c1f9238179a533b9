// Where the exception that ended a worker task is told, on the main thread.
#pragma once

#include "engine/core/callback.h"
#include "engine/runtime/runtime.h"

namespace Orvane::Halvery {

inline Event<const std::exception_ptr&>& UnhandledExceptions() {
    struct Listeners : Event<const std::exception_ptr&> {};
    return Runtime::State<Listeners>();
}

}  // namespace Orvane::Halvery
