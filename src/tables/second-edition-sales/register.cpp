#include "tables/second-edition-sales/register.h"

#include "tables/second-edition-sales/invhdr.h"
#include "tables/second-edition-sales/nac.h"
#include "tables/second-edition-sales/orders.h"
#include "tables/second-edition-sales/proforma.h"
#include "tables/second-edition-sales/receipt.h"
#include "tables/second-edition-sales/returns.h"
#include "tables/second-edition-sales/sihdr.h"

namespace tables {

void register_second_edition_sales() {
    INVOICEHDRSERVER::static_class();
    C_INVHDR::static_class();
    INVHDR_CUMST::static_class();
    C_PIHDR::static_class();
    PIHDR_SUPMST::static_class();
    C_SIHDR::static_class();
    SIHDR_PATIENT::static_class();
    RETURNHDRSERVER::static_class();
    C_CNHDR::static_class();
    C_RETHDR::static_class();
    RETHDR_CUMST::static_class();
    C_CNDTL::static_class();
    C_SRHDR::static_class();
    SRHDR_PAT::static_class();
    C_RCHDR::static_class();
    C_RCDTL::static_class();
    C_PERHDR::static_class();
    PERFORMAHDR_PATIENT::static_class();
    PERDTL::static_class();
    PERDETAILBROWSER_STOCK::static_class();
    C_NCHDR::static_class();
    C_NCDTL::static_class();
    NCHDR_PATIENT::static_class();
    NACDETAIL_NCDTL::static_class();
    C_ORDHDR::static_class();
    C_ORDDTL::static_class();
    ORDHDR_CUMST::static_class();
    SALESORDERDETAIL_ORDDTL::static_class();
    C_COUNT::static_class();
    C_COUNTER::static_class();
    CASHDTLC::static_class();
    CCASHDTL::static_class();
}

}  // namespace tables
