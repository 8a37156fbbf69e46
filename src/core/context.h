// Program-wide globals that the application core fills and reads, beside
// those of the general utilities (GOSYSCONST, GOGLOBALCONST, GOMAINWINDOW in
// util/context.h). Each holds an object or NIL.
#pragma once

#include "platform/runtime/value.h"

extern rt::Value GOKNCONST;      // first-edition constants (KNCONSTCLASS): PCOMP, CNFHOFLAG, ...
extern rt::Value GOQXCONST;      // second-edition constants (QXCONSTCLASS): BRASKVAT, ...
extern rt::Value GOCURCOMPANY;   // the current company (CURCOMPANYCLASS)
extern rt::Value GOGLOBALTABLE;  // the open number table (GLOBALTABLE), set by GLOBALOPEN

namespace core {

// A setting of one of the settings objects, by name; the fallback when the
// holder is not an object or has no such setting.
rt::Value setting(const rt::Value& holder, rt::Symbol name, const rt::Value& fallback = {});
// The same for logical settings: TRUE only when the setting is TRUE.
bool flag(const rt::Value& holder, rt::Symbol name);

}  // namespace core
