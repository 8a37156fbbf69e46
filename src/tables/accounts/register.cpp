#include "tables/accounts/register.h"

#include "tables/accounts/books.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/places.h"
#include "tables/accounts/returns.h"
#include "tables/accounts/vat.h"

namespace tables {

void register_accounts() {
    AREA::static_class();
    REGION::static_class();
    STATION::static_class();
    LOCALITY::static_class();
    ACADDRES::static_class();
    SCHEDULE::static_class();
    ACCOUNT::static_class();
    SCACCOUNT::static_class();
    CLDTL::static_class();
    GLPART::static_class();
    GRLEDGER::static_class();
    ACGRLEDGER::static_class();
    LINK::static_class();
    GLLINK::static_class();
    PDCHDR::static_class();
    PDCDTL::static_class();
    PDCHDRDETAIL::static_class();
    VHEADER::static_class();
    BKTYPE::static_class();
    BKDETAIL::static_class();
    VNTYPE::static_class();
    STDPART::static_class();
    BLEDGER::static_class();
    CHQISSUE::static_class();
    VATHDR::static_class();
    VATDTL::static_class();
    GLHDR::static_class();
    GLDTL::static_class();
    IHEADER::static_class();
    IDETAIL::static_class();
    INTCRDR::static_class();
    TDSDTL::static_class();
    TFRMHDR::static_class();
    FBTMAST::static_class();
    FBTAC::static_class();
    VATPAY::static_class();
    VATSUM::static_class();
    ITCDTL::static_class();
    DEPHDR::static_class();
    DEPDTL::static_class();
    DEPDTLSERVER::static_class();
    DLYEXHDR::static_class();
    DLYEXDTL::static_class();
    DLYHDRDETAIL::static_class();
}

}  // namespace tables
