// PDBFSERVER: the base of the tables kept once per principal company: its
// files carry the current principal's prefix (2STOCK.DBF beside STOCK.DBF).
// Its INIT is in core/dbfserver.cpp. Declared apart from DBFSERVER, so that a
// change here compiles again only these tables and their users.
#pragma once

#include "core/dbfserver.h"
#include "core/pdbfserver.names.h"

class PDBFSERVER : public DBFSERVER {
    RT_CLASS(PDBFSERVER)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
};
