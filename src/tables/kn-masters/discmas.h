// The first edition's discount masters (kept per principal): DISCMAS for
// customers and DISCSUP for suppliers, one row per party, category, group,
// product and minimum invoice amount (blank codes standing for every
// value), and the views that open their files with related tables.
#pragma once

#include "core/dbfserver.h"

class DISCMAS : public PDBFSERVER {
    RT_CLASS(DISCMAS)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

class DISCSUP : public PDBFSERVER {
    RT_CLASS(DISCSUP)
};

class CUDISCMAS : public DISCMAS {
    RT_CLASS(CUDISCMAS)
public:
    rt::Value CUSTTBL, PRODTBL;
    rt::Value PREINIT(rt::Args a);
};

class SUDISCMAS : public DISCSUP {
    RT_CLASS(SUDISCMAS)
public:
    rt::Value SUPTBL;
    rt::Value PREINIT(rt::Args a);
};
