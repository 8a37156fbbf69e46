// The menu rights of the users, URMENU.DBF (URMENUSERVER, and URMENU, the
// class the main window opens it through): the menu items barred to each
// user, as five-digit item ids joined 16 to a row. User code and ids are
// stored scrambled by ENCRYPT, the form the other stations sharing the
// company folder read.
#pragma once

#include <string>

#include "admin/urmenu.names.h"
#include "core/dbfserver.h"

class URMENUSERVER : public DBFSERVER {
    RT_CLASS(URMENUSERVER)
    RT_METHOD(PREINIT, OPEN, POSTCHANGENEWDBF)
public:
    rt::Value PREINIT(rt::Args a) override;
    rt::Value OPEN(rt::Args a);
    // Takes over the rows of the older USERMENU.DBF once the table is new.
    rt::Value POSTCHANGENEWDBF(rt::Args a) override;
    // The user's barred items: rows {id text, TRUE} in stored order. The
    // table stands in the order UM_CD; the code is compared as stored.
    rt::Array GETMENUID(const rt::Value& user);
    // Replaces the user's list by the joined ids; "" removes it.
    bool UPDATEMENUID(const rt::Value& user, const rt::Value& ids);
};

class URMENU : public URMENUSERVER {
    RT_CLASS(URMENU)
    RT_METHOD(PREINIT)
public:
    // The principal's "URMENU.DBF".
    rt::Value PREINIT(rt::Args a) override;
};

namespace admin {

// A menu item's id as five digits ("01234").
std::string menu_id_text(long id);

// Appends to the open rights table a copy of every row of the user stored
// as `from` under the user stored as `to` (both codes as stored, scrambled).
// The table must stand in the order UM_CD; a user with no rows copies none.
void copy_menu_rights(DBFSERVER& table, const std::string& from, const std::string& to);

}  // namespace admin
