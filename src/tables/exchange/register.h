// Registration of the exchange and consolidation tables (the exchange
// tables of the second edition and the retail product, the consolidation's
// maps and transfer files, the VRQ working tables and the first edition's
// export layouts).
#pragma once

namespace tables {

void register_exchange();

}  // namespace tables
