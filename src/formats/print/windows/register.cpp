#include "formats/print/windows/register.h"

#include <mutex>

#include "declared_classes/formats_print_windows.h"

namespace formats_print_windows {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] { declared_classes::register_formats_print_windows(); });
}

}  // namespace formats_print_windows
