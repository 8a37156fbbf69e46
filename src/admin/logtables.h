// The login-session tables of a company: LOGDTL.DBF, one row per login
// with its state ("C" connected, "F" finished) and heartbeat, and
// LOGHIS.DBF, the login history. Both rows of one login carry the same log
// id; the tags LG_ID and LH_ID key the id as six digits. GLBMSG.DBF is laid
// out for messages between users and is only created. Opening any of them
// creates a missing table and brings an outdated one up to date.
#pragma once

#include "admin/logtables.names.h"
#include "core/dbfserver.h"
#include "core/order.h"

// The opening the three tables share: OPEN(order, shared, read-only).
class LOGTABLE : public DBFSERVER {
public:
    rt::Value open_on(rt::Args a, const core::Order& primary);
};

class LOGDTL : public LOGTABLE {
    RT_CLASS(LOGDTL)
    RT_METHOD(OPEN)
public:
    rt::Value OPEN(rt::Args a);
};

class LOGHIS : public LOGTABLE {
    RT_CLASS(LOGHIS)
    RT_METHOD(OPEN)
public:
    rt::Value OPEN(rt::Args a);
};

class GLBMSG : public LOGTABLE {
    RT_CLASS(GLBMSG)
    RT_METHOD(OPEN)
public:
    rt::Value OPEN(rt::Args a);
};
