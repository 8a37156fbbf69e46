// The invoice locks LOCKDTL (kept per principal): combinations of
// supplier, category, group, product and batch for which no invoice line
// may be made.
#pragma once

#include "core/pdbfserver.h"
#include "tables/kn-masters/lockdtl.names.h"

class LOCKDTL : public PDBFSERVER {
    RT_CLASS(LOCKDTL)
    RT_METHOD(FINDINVLOCK)
public:
    // (supplier, category, group, product, batch number): FALSE, after a box
    // naming the combination, when a lock row matches the line from the most
    // specific combination on; TRUE for lines with the wild batch text.
    bool FINDINVLOCK(const rt::Value& supplier, const rt::Value& category, const rt::Value& group,
                     const rt::Value& product, const rt::Value& batch_no);
};
