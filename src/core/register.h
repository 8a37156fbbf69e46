// Registration of the application core with the runtime: its classes (the
// application and settings objects, the data-server base and its tables,
// the field specs, the maintenance runner) and its functions callable by
// name. Start-up calls it once; tests call it before they create classes
// by name. Safe to call more than once.
#pragma once

namespace core {

void register_classes();

}  // namespace core
