// The saved queries of the query designer: QUERYHDR, one row per query,
// and QUERYDTL, one query text (memo) per sub-report.
#pragma once

#include "core/dbfserver.h"
#include "tables/common/query.names.h"

class QUERYHDR : public DBFSERVER {
    RT_CLASS(QUERYHDR)
};

class QUERYDTL : public DBFSERVER {
    RT_CLASS(QUERYDTL)
};
