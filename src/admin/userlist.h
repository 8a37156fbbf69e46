// WINUSERBROWSER: the list of the company's users, the way to the user
// master form and the pick list of the user lookup edits. Everyone but
// ADMIN sees the list without the ADMIN row; ADMIN and ACCNT cannot be
// removed.
#pragma once

#include "ui/window/table.h"

class WINUSERBROWSER : public ui::TBTABLE {
    RT_CLASS(WINUSERBROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBREMOVE_(rt::Args a);
};
