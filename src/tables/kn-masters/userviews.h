// The first edition's views of the user tables: USER, URFILE and URMENU
// (classes the users area declares, which open the principal's file,
// 2USER.DBF, 2URFILE.DBF, 2URMENU.DBF for principal 2); USER, after an
// upgrade of the users file, takes over the users of the second edition's
// table.
#pragma once

namespace tables {

// Registers the three classes and adds USER's POSTCHANGE. Part of
// register_kn_masters().
void register_user_views();

}  // namespace tables
