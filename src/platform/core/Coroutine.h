// The C++20 coroutine library under its standard names, also with libc++ 13 (the browser
// build's emscripten), which has it only as <experimental/coroutine>.
#pragma once

#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <experimental/coroutine>

// Clang 14 finds the coroutine traits under std::experimental and warns at every coroutine
// that it will stop looking there; with this library there is nowhere else.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#else
#include <coroutine>
#endif
