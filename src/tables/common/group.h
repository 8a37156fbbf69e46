// The product groups GROUP (kept per principal): the company each product
// group stands for, its supplier, tax types and claim deductions.
#pragma once

#include "core/pdbfserver.h"
#include "tables/common/group.names.h"

class GROUP : public PDBFSERVER {
    RT_CLASS(GROUP)
    RT_ACCESS(PARTYCD)
public:
    // The group's supplier code SUPCD under the name other tables give their party code.
    rt::Value PARTYCD();
    rt::Value SET_PARTYCD(const rt::Value& v);
};
