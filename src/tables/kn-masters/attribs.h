// The first edition's product attributes (kept per principal): ATTRIBS
// names them, ATLIST says which product carries which.
#pragma once

#include "core/pdbfserver.h"
#include "tables/kn-masters/attribs.names.h"

class ATTRIBS : public PDBFSERVER {
    RT_CLASS(ATTRIBS)
};

class ATLIST : public PDBFSERVER {
    RT_CLASS(ATLIST)
};
