#include "tables/exchange/register.h"

#include "tables/exchange/consolidation.h"
#include "tables/exchange/exchange.h"
#include "tables/exchange/exports.h"
#include "tables/exchange/vrq.h"

namespace tables {

void register_exchange() {
    EXPIHDR::static_class();
    EXSTOCK::static_class();
    EXPDMST::static_class();
    LPEXPO::static_class();
    COLLINK::static_class();
    EXINVHDR::static_class();
    EXINVDTL::static_class();
    PIHDRLP::static_class();
    STOCKLP::static_class();
    CNDTLLP::static_class();
    LOCDIR::static_class();
    ACSUM::static_class();
    TXSUM::static_class();
    ACCMAST::static_class();
    SCHMAST::static_class();
    TAXMAST::static_class();
    M1::static_class();
    M2::static_class();
    M4::static_class();
    M5::static_class();
    M6::static_class();
    T3::static_class();
    M3::static_class();
    T1::static_class();
    T1TEMP::static_class();
    T2::static_class();
    P1::static_class();
    R1::static_class();
    D1::static_class();
    SALESTK::static_class();
    PDOPBAL::static_class();
    GSRVFRQ::static_class();
    ILOG::static_class();
    SIEXPORT::static_class();
    S2EXPORT::static_class();
    TOEXPORT::static_class();
    CMEXPORT::static_class();
    CDEXPORT::static_class();
    CD2EXPORT::static_class();
    CHEXPORT::static_class();
    CH2EXPORT::static_class();
    BHEXPORT::static_class();
    EXBHEXPO::static_class();
    PEXPORT::static_class();
    TIEXPORT::static_class();
    STEXPORT::static_class();
    PDEXPORT::static_class();
    SUEXPORT::static_class();
    CSVMSG::static_class();
}

}  // namespace tables
