#include "tables/second-edition-stock/register.h"

#include "tables/second-edition-stock/adjust.h"
#include "tables/second-edition-stock/challan.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/second-edition-stock/smallstock.h"

namespace tables {

void register_second_edition_stock() {
    C_STOCK::static_class();
    CHALLANHDRSERVER::static_class();
    C_PKHDR::static_class();
    C_SPKHDR::static_class();
    SPKHDR_CUMST::static_class();
    CHALLANDTLSERVER::static_class();
    C_PKDTL::static_class();
    C_SPKDTL::static_class();
    register_strip_tab_function();
    C_ADJHDR::static_class();
    register_bill_rate_function();
    register_prnqty_function();
    C_SRTSTK::static_class();
    C_STOCK1::static_class();
    C_FHHDR::static_class();
    FHHDR_SUPMST::static_class();
    C_OPSTK::static_class();
    OPSTK_PDSUP::static_class();
    C_SVHDR::static_class();
    C_SVDTL1::static_class();
    C_SVDTL2::static_class();
    CSVHDRDETAIL_SVDTL1::static_class();
    CSVDTL1DETAIL_SVDTL2::static_class();
}

}  // namespace tables
