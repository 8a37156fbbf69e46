#include "tables/kn-documents/register.h"

#include "tables/kn-documents/adjhdr.h"
#include "tables/kn-documents/cashdtl.h"
#include "tables/kn-documents/formreg.h"
#include "tables/kn-documents/invoice.h"
#include "tables/kn-documents/orderform.h"
#include "tables/kn-documents/purmas.h"
#include "tables/kn-documents/receipt.h"
#include "tables/kn-documents/remind.h"
#include "tables/kn-documents/reportlayout.h"
#include "tables/kn-documents/salesorder.h"
#include "tables/kn-documents/salesperson.h"
#include "tables/kn-documents/statement.h"
#include "tables/kn-documents/stockval.h"
#include "tables/kn-documents/ttran.h"
#include "tables/kn-documents/vinvhdr.h"

namespace tables {

void register_kn_documents() {
    ADJHDR::static_class();
    CASHDTL::static_class();
    FORMHDR::static_class();
    FORMDTL::static_class();
    INVHDRSERVER::static_class();
    SIHDR::static_class();
    SI2HDR::static_class();
    TOHDR::static_class();
    CMHDR::static_class();
    PINVHDRSERVER::static_class();
    PIHDR::static_class();
    TIHDR::static_class();
    PURMAS::static_class();
    PMINFO::static_class();
    RCHDR::static_class();
    RCDTL1::static_class();
    RCDTL2::static_class();
    REMIND::static_class();
    REPOHDR::static_class();
    REPODTL::static_class();
    POHDR::static_class();
    PORDER::static_class();
    ORDERFORMBROWSERDETAIL_POHDR::static_class();
    ORDERFORMDETAIL_PORDER::static_class();
    FRFMHDR::static_class();
    FRFMDTL::static_class();
    ORDERFORMBROWSERDETAIL_FRFMHDR::static_class();
    ORDERFORMDETAIL_FRFMDTL::static_class();
    SPMAS::static_class();
    SPOSDTL::static_class();
    SMTHDR::static_class();
    SMTDTL::static_class();
    SVHDR::static_class();
    SVDTL1::static_class();
    SVDTL2::static_class();
    TTRAN::static_class();
    VINVHDR::static_class();
}

}  // namespace tables
