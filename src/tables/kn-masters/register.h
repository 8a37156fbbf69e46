// The first edition's master tables, registered at start-up.
#pragma once

namespace tables {

void register_kn_masters();

}  // namespace tables
