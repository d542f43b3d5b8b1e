#pragma once
// The coroutine library's handle and awaiter types under one name on every compiler: the
// web toolchain's standard library still keeps them in std::experimental.

#if defined(__EMSCRIPTEN__)
#include <experimental/coroutine>
#else
#include <coroutine>
#endif

namespace host {

#if defined(__EMSCRIPTEN__)
template <typename Promise = void>
using CoroutineHandle = std::experimental::coroutine_handle<Promise>;
using SuspendAlways = std::experimental::suspend_always;
#else
template <typename Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
#endif

}  // namespace host
