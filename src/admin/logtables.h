// The login-session tables of a company: LOGDTL.DBF, one row per login
// with its state ("C" connected, "F" finished) and heartbeat, and
// LOGHIS.DBF, the login history. Both rows of one login carry the same log
// id; the tags LG_ID and LH_ID key the id as six digits.
#pragma once

#include "core/dbfserver.h"

class LOGDTL : public DBFSERVER {
    RT_CLASS(LOGDTL)
};

class LOGHIS : public DBFSERVER {
    RT_CLASS(LOGHIS)
};
