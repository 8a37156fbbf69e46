// WINUSERBROWSER: the list of the company's users, the way to the user
// master form and the pick list of the user lookup edits. Everyone but
// ADMIN sees the list without the ADMIN row; ADMIN and ACCNT cannot be
// removed.
#pragma once

#include "admin/windows/userlist.names.h"
#include "ui/window/table.h"

// WINUSERREPFILEBROWSER: the users' saved parameter sets, one row per set
// (user code and set name), for looking through them and removing them.
class WINUSERREPFILEBROWSER : public ui::TBTABLE {
    RT_CLASS(WINUSERREPFILEBROWSER)
    RT_IVAR(OURFILESERVER)
    RT_METHOD(POSTINIT, TBREMOVE_, DESTROY)
public:
    rt::Value OURFILESERVER;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBREMOVE_(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
};

class WINUSERBROWSER : public ui::TBTABLE {
    RT_CLASS(WINUSERBROWSER)
    RT_METHOD(POSTINIT, TBREMOVE_)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBREMOVE_(rt::Args a);
};
