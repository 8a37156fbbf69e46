// The VRQ MRP/PTR price tables: VRQPRICE (the "M" file of the first edition
// and the retail product) and VRQRMRP (the "R" file of the second
// edition), each indexed on the product code (tag PD_CD).
#pragma once

#include "core/dbfserver.h"

namespace transfer {

class VRQPRICE : public DBFSERVER {
    RT_CLASS(VRQPRICE)
};

class VRQRMRP : public DBFSERVER {
    RT_CLASS(VRQRMRP)
};

void register_vrq_price_tables();

}  // namespace transfer
