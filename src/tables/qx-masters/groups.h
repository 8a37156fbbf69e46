// Small masters of the second edition: its older product groups (C_GROUP)
// and generic names (C_GENMST), locations (C_LOC), sales persons (C_SPMAS)
// and the field map of the invoice export-import packages (FILEMAP).
#pragma once

#include "core/dbfserver.h"
#include "tables/qx-masters/groups.names.h"

class C_GROUP : public DBFSERVER {
    RT_CLASS(C_GROUP)
};

class C_GENMST : public DBFSERVER {
    RT_CLASS(C_GENMST)
};

class C_LOC : public DBFSERVER {
    RT_CLASS(C_LOC)
};

class C_SPMAS : public DBFSERVER {
    RT_CLASS(C_SPMAS)
};

class FILEMAP : public DBFSERVER {
    RT_CLASS(FILEMAP)
};
