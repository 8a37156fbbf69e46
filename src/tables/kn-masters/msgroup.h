// Three small first-edition masters: the master groups MSGROUP and the
// message lines MSGINFO (both kept per principal), and the salesman's daily
// records ZVSPMAS.
#pragma once

#include "core/dbfserver.h"
#include "core/pdbfserver.h"
#include "tables/kn-masters/msgroup.names.h"

class MSGROUP : public PDBFSERVER {
    RT_CLASS(MSGROUP)
    RT_METHOD(POSTCHANGENEWDBF)
public:
    rt::Value POSTCHANGENEWDBF(rt::Args a) override;
};

class MSGINFO : public PDBFSERVER {
    RT_CLASS(MSGINFO)
};

class ZVSPMAS : public DBFSERVER {
    RT_CLASS(ZVSPMAS)
};
