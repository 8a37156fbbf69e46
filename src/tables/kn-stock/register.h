// The first edition's stock tables (notes and challans), registered at start-up.
#pragma once

namespace tables {

void register_kn_stock();

}  // namespace tables
