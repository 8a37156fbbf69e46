// Entry of the table classes into the runtime. Each table group has a
// register_<group>() in its own folder that asks every class of the group
// for its class once (the class tables are closed after start-up);
// register_classes() runs them all, after the settings store and the
// application core.
#pragma once

namespace tables {

// Registers every table class. Safe to call more than once.
void register_classes();

}  // namespace tables
