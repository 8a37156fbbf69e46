// The company-level settings of the global settings object (batch and group
// code widths, the links to the previous five years' data, the product code
// width of the second edition) and the VELT group (rebate and interest
// accounts, tax rates), moved between GOGLOBALCONST and the company's
// parameter table as seven-element setting rows {key, value, value, value
// in and stored text out, type, principal, group}.
#pragma once

#include "platform/runtime/value.h"

namespace app {

rt::Array VELTKNCOMTABARRAY();
rt::Array VELTQXCOMTABARRAY();
rt::Array VELTKNTABARRAY();
rt::Array VELTQXTABARRAY();

// The loaders (the stored values come back into the settings) and savers.
bool INITKNCOMVELTVAR();
bool INITQXCOMVELTVAR();
bool INITKNVELTVAR();
bool INITQXVELTVAR();
bool SAVEKNCOMVELTVAR();
bool SAVEQXCOMVELTVAR();

}  // namespace app
