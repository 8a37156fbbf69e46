#include "tables/exchange/register.h"

#include "tables/exchange/exchange.h"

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
}

}  // namespace tables
