// KNPARAM: the table class of the parameter table "KNPARAM.DBF" (index file
// "KNPARAM.CDX") on the data-server base. It declares its fields and orders
// only; the settings store reaches it through settings::ParamTable.
//   Fields: {FNAME C 12 "File Name"}, {PPCODE C 1 "Principle code"},
//           {PNAME C 50 "Param Name"}, {PVALUE C 255 "Param Value"}.
//   "KNPARAM.CDX": "PP_FP" on PPCODE+PNAME, "PP_FF" on
//           UPPER(FNAME)+PPCODE+PNAME, both allowing equal keys.
#pragma once

#include "core/dbfserver.h"
#include "settings/knparam.names.h"

class KNPARAM : public DBFSERVER {
    RT_CLASS(KNPARAM)
};
