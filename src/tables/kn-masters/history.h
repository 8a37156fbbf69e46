// The first edition's sales history HISTORY (quantities sold, returned,
// broken and expired per customer, product and batch) and free goods FREE
// (a quantity per product and date), both kept per principal.
#pragma once

#include "core/pdbfserver.h"
#include "tables/kn-masters/history.names.h"

class HISTORY : public PDBFSERVER {
    RT_CLASS(HISTORY)
};

class FREE : public PDBFSERVER {
    RT_CLASS(FREE)
};
