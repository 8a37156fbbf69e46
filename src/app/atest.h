// ATEST: the retail package's test table ATEST.DBF in the default folder,
// one numeric column and one tag; the retail set-up creates and indexes it.
#pragma once

#include "app/atest.names.h"
#include "core/dbfserver.h"

class ATEST : public DBFSERVER {
    RT_CLASS(ATEST)
};
