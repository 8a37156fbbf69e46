// Saved parameter sets restored for the current user: the user's own copy
// in the per-user parameter table comes first, the company's report-
// parameter file of the same name after it.
#pragma once

#include <vector>

#include "platform/runtime/value.h"

namespace formats::exchange {

// RESTPARAMSUSER(name, parameter 1, ..., parameter 50). The user's set
// fills a parameter that is NIL or holds a value of the saved value's kind
// and leaves the others; failing that, the file (DEFAULTDIR with "REP")
// fills every parameter, NIL past its own values. FALSE, with nothing
// changed, when neither has the set.
bool restore_user_params(const rt::Value& name, std::vector<rt::Value>& params);

void register_restparams();

}  // namespace formats::exchange
