// The tables behind the setting groups of both editions (for the edition
// constants' own .cpp files): each group as its list of row definitions,
// in the order the group builds its rows.
#pragma once

#include <cstddef>

#include "settings/edrows.h"

namespace settings::ed {

struct GroupDef {
    const RowDef* rows;
    size_t count;

    const RowDef* begin() const { return rows; }
    const RowDef* end() const { return rows + count; }
};

// The first edition's seven groups.
struct KnGroups {
    GroupDef system, standard, edit, posting, prompt, others, fast;
};
KnGroups kn_groups();
// A first-edition group's rows: principal code KNCONSTCLASS.PCOMP ("1" for
// ENABLEPCUST), file KNCONSTCLASS.CONSTDBF.
rt::Array build_kn_group(const GroupDef& g);

// The first edition's own rows beside its groups, stored once per principal
// and shown on no dialog page: GETKNPARAM reads them after the groups,
// ADDKNSYSPARAMETERS collects them after the groups and SAVEKNPARAM stores
// them (under principal "1").
GroupDef kn_own_rows();

// The second edition's six groups.
struct QxGroups {
    GroupDef system, standard, posting, sales, purchase, fast;
};
QxGroups qx_groups();
// A second-edition group's rows: principal code KNCONSTCLASS.PCOMP (the
// empty text for the rezu group), file QXCONSTCLASS.CONSTDBF.
rt::Array build_qx_group(const GroupDef& g, bool rezu = false);
// The second edition's own rows beside its groups: GETQXPARAM reads them,
// ADDQXSYSPARAMETERS collects them after the groups, SAVEQXPARAM stores them.
GroupDef qx_own_rows();

}  // namespace settings::ed
