#include "tables/kn-documents/register.h"

#include "tables/kn-documents/invoice.h"
#include "tables/kn-documents/purmas.h"

namespace tables {

void register_kn_documents() {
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
}

}  // namespace tables
