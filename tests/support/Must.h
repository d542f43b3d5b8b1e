#pragma once
// The object a test goes on to use. A missing one fails the test with a message rather than
// crashing the test binary, and tells the compiler the reference is never null past here.

#include <stdexcept>
#include <string>

#include "host/Object.h"

template <class T>
T& Must(T* object, const char* what = "object") {
    if (!object) throw std::logic_error(std::string("missing ") + what);
    return *object;
}

template <class T>
T& Must(const host::Ref<T>& ref, const char* what = "object") {
    return Must(ref.get(), what);
}
