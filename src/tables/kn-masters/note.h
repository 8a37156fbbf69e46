// The first edition's document remarks NOTE (kept per principal): a remark
// of any length as consecutive rows of 80 characters under the document's
// series, sub-series and number.
#pragma once

#include "core/dbfserver.h"

class NOTE : public PDBFSERVER {
    RT_CLASS(NOTE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};
