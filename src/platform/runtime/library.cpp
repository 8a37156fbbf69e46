#include "platform/runtime/library.h"

#include <mutex>

#include "platform/runtime/functions.h"

namespace rt {

void register_library() {
    static std::once_flag once;
    std::call_once(once, [] {
        lib::register_strings();
        lib::register_numbers();
        lib::register_dates();
        lib::register_conversions();
        lib::register_arrays();
        lib::register_files();
        lib::register_misc();
    });
}

}  // namespace rt
