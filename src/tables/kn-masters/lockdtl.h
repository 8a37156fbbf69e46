// The invoice locks LOCKDTL (kept per principal): combinations of
// supplier, category, group, product and batch for which no invoice line
// may be made.
#pragma once

#include "core/dbfserver.h"

class LOCKDTL : public PDBFSERVER {
    RT_CLASS(LOCKDTL)
};
