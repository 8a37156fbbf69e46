// The extra description lines of the products PRODDTL (kept per principal):
// a product's item description in lines of 40 characters.
#pragma once

#include "core/dbfserver.h"

class PRODDTL : public PDBFSERVER {
    RT_CLASS(PRODDTL)
};
