// The customers' last item rates ITEMRT (kept per principal): per product
// and customer, the latest rate, box size and date and the sale document
// it came from.
#pragma once

#include "core/pdbfserver.h"
#include "tables/kn-masters/itemrt.names.h"

class ITEMRT : public PDBFSERVER {
    RT_CLASS(ITEMRT)
    RT_METHOD(POSTCHANGE, UPDATEITRATE)
public:
    // Records the rate a customer was charged for a product by a sale
    // document, keeping the latest: a stored rate of a later date from
    // another document stays. A rate it rewrites is written as the row
    // stands (the caller holds the table or the row locked). TRUE.
    bool UPDATEITRATE(const rt::Value& product, const rt::Value& customer, const rt::Value& date, const rt::Value& rate,
                      const rt::Value& box_size, const rt::Value& series, const rt::Value& number,
                      const rt::Value& sub_series);
    rt::Value POSTCHANGE(rt::Args a);
};
