// Entry of the table classes into the runtime. Each table group has a
// register_<group>() in its own folder that asks every class of the group
// for its class once (the class tables are closed after start-up); the
// groups are listed once, in groups(), and register_classes() runs them all
// after the settings store and the application core.
#pragma once

#include <span>

namespace tables {

struct Group {
    const char* name;  // the group's folder ("accounts")
    void (*register_classes)();
};

// Every table group, in the order of the folders.
std::span<const Group> groups();

// Registers every table class. Safe to call more than once.
void register_classes();

}  // namespace tables
