// The customers' last item rates ITEMRT (kept per principal): per product
// and customer, the latest rate, box size and date and the sale document
// it came from.
#pragma once

#include "core/dbfserver.h"

class ITEMRT : public PDBFSERVER {
    RT_CLASS(ITEMRT)
public:
    rt::Value POSTCHANGE(rt::Args a);
};
