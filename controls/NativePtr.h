// Owns the native side of a control, menu, timer or application object,
// whose type only the backend knows. Each backend defines DeleteNative for
// its own kinds, so that the public classes are made and destroyed in the
// platform-free code.
#pragma once

#include <memory>

namespace pulvik {

template <class Native>
struct NativeDeleter {
    void operator()(Native* native) const { DeleteNative(native); }
};

template <class Native>
using NativePtr = std::unique_ptr<Native, NativeDeleter<Native>>;

}  // namespace pulvik
