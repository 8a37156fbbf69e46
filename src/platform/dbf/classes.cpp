#include "platform/dbf/dbf.h"

namespace dbf {

// The database classes register here.
void register_classes() {}

}  // namespace dbf
