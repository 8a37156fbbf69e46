// The first edition's view of the users table: USER (the class the users
// area declares) opens the principal's file and, after an upgrade of the
// users file, takes over the users of the second edition's table.
#pragma once

namespace tables {

// Adds the view's PREINIT and POSTCHANGE to the USER class. Part of
// register_kn_masters().
void register_user_views();

}  // namespace tables
