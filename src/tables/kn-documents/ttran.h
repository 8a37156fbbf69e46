// A principal's transaction list TTRAN; its party code and name are stored
// as PARYTCD and PARYTNAME.
#pragma once

#include "core/pdbfserver.h"
#include "tables/kn-documents/ttran.names.h"

class TTRAN : public PDBFSERVER {
    RT_CLASS(TTRAN)
    RT_METHOD(APPENDINTRAN)
public:
    // (lAppend, serial number, series, name, number, party code, party
    // name, amount): a new row (or, lAppend FALSE, the current one) takes
    // the seven values in one locked step; TRUE in every case.
    rt::Value APPENDINTRAN(rt::Args a);
};
