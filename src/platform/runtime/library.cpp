#include "platform/runtime/functions.h"

namespace rt {

void register_library() {
    static const bool done = [] {
        return true;
    }();
    (void)done;
}

}  // namespace rt
