#include "platform/runtime/functions.h"
#include "platform/runtime/library.h"

namespace rt::lib {

void register_conversions() {}

}  // namespace rt::lib
