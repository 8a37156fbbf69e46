// The first edition's user report layouts: REPOHDR, one row per layout
// (its index file is REPOHR.CDX), and REPODTL, one row per column.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/kn-documents/reportlayout.names.h"

class REPOHDR : public DBFSERVER {
    RT_CLASS(REPOHDR)
public:
    std::string INDEXFILENAME() const override { return "REPOHR.CDX"; }
};

class REPODTL : public DBFSERVER {
    RT_CLASS(REPODTL)
};
