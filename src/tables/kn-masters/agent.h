// The tables of the first edition's C&F agent mode (kept per principal):
// LOG, the old and new values of a batch at each change, and PRODMAS, a
// second product master in the product table's layout whose order names
// are those of the product table.
#pragma once

#include "core/pdbfserver.h"
#include "tables/common/product.h"
#include "tables/kn-masters/agent.names.h"

class LOG : public PDBFSERVER {
    RT_CLASS(LOG)
};

class PRODMAS : public PRODUCT {
    RT_CLASS(PRODMAS)
    RT_METHOD(INIT, OPEN, SETORDER)
public:
    rt::Value INIT(rt::Args a);
    rt::Value OPEN(rt::Args a);
    bool SETORDER(const rt::Value& order, const rt::Value& index_file) override;
};
