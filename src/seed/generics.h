// The drug-schedule and generic-name seeds of a company's medicine masters:
// CREATSCHEDULE gives SHDMAS its schedule "H1", UPDGENMASTER gives GENMAST
// the 436 built-in generic (salt) names under their codes "S0001" to
// "S0436" with their schedules. Both add only what is missing (and set the
// built-in names' schedules back to their built-in values), may run any
// number of times on the same company, show nothing and answer TRUE.
#pragma once

#include <span>
#include <string>

#include "core/dbfserverfwd.h"
#include "platform/runtime/object.h"

namespace seed {

// A built-in generic name: the text as the seed holds it (a few end in
// blanks, one is longer than the 50-character field) and whether it is a
// drug of schedule "H1".
struct GenericSeed {
    const char* name;
    bool scheduled = false;
};

// The built-in generic names in seed order.
std::span<const GenericSeed> generic_seed();
// The code of the n-th built-in name (from 1): "S" and n in four digits.
std::string generic_code(size_t n);

// A medicine master of the company by class while its table file is in the
// company folder; null when the file is missing or does not open. A seed
// leaves a company without the table as it is.
rt::Ref<DBFSERVER> company_master(rt::Symbol cls);

bool CREATSCHEDULE();
bool UPDGENMASTER();

}  // namespace seed
