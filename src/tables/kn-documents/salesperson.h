// The first edition's sales persons SPMAS and their outstanding bills
// SPOSDTL (kept per principal).
#pragma once

#include "core/dbfserver.h"
#include "core/pdbfserver.h"
#include "tables/kn-documents/salesperson.names.h"

class SPMAS : public DBFSERVER {
    RT_CLASS(SPMAS)
};

class SPOSDTL : public PDBFSERVER {
    RT_CLASS(SPOSDTL)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};
