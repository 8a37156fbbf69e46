// The VAT and MRP invoice numbers of the sale documents VINVHDR (kept per
// principal), for the double-invoice option.
#pragma once

#include <string>

#include "core/pdbfserver.h"
#include "tables/kn-documents/vinvhdr.names.h"

class VINVHDR : public PDBFSERVER {
    RT_CLASS(VINVHDR)
    RT_ACCESS(VOUCHERNO)
    RT_METHOD(POSTCHANGE)
public:
    // "1SA000042": voucher series, sub-series and number.
    std::string VOUCHERNO();
    rt::Value POSTCHANGE(rt::Args a);
};
