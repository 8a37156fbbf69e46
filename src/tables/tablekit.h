// Every header of tables/kit/ at once, for code written before the shared
// helpers were split by subject. Nothing in the tree includes it: include the
// headers of tables/kit/ that a file uses, so that a change in one of them
// rebuilds only its users.
#pragma once

#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/declare.h"
#include "tables/kit/events.h"
#include "tables/kit/oldfile.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
