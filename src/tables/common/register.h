// The table classes both editions share (with their views), registered at start-up.
#pragma once

namespace tables {

void register_common();

}  // namespace tables
