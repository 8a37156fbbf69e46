// PADBFSERVER: the base of the address-book and letter tables.
#pragma once

#include "core/dbfserver.h"

class PADBFSERVER : public DBFSERVER {
    RT_CLASS(PADBFSERVER)
public:
    rt::Value PREINIT(rt::Args a);
};
