// The first edition's quantity schemes SCHMAS (kept per principal): free
// goods or a free percentage per base quantity of a product, for sales or
// purchases, narrowed by batch, customer, categories and dates; and the
// view PDSCHMAS over its file with the product table its user attaches.
#pragma once

#include "core/dbfserver.h"

class SCHMAS : public PDBFSERVER {
    RT_CLASS(SCHMAS)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

class PDSCHMAS : public SCHMAS {
    RT_CLASS(PDSCHMAS)
public:
    rt::Value PRODUCT;
    rt::Value PREINIT(rt::Args a);
};
