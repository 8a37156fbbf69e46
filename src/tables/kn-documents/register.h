// The first edition's document tables, registered at start-up.
#pragma once

namespace tables {

void register_kn_documents();

}  // namespace tables
