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

// The second edition's six groups.
struct QxGroups {
    GroupDef system, standard, posting, sales, purchase, fast;
};
QxGroups qx_groups();
// A second-edition group's rows: principal code KNCONSTCLASS.PCOMP (the
// empty text for the rezu group), file QXCONSTCLASS.CONSTDBF.
rt::Array build_qx_group(const GroupDef& g, bool rezu = false);

}  // namespace settings::ed
