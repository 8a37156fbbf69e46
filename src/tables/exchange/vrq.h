// The first edition's VRQ working tables, kept once per principal: the
// statement stock by date, group, product and batch (SALESTK), opening
// balances of batches at a statement date (PDOPBAL), how often a service
// runs for a master group (GSRVFRQ) and the log of files a service handled
// (ILOG).
#pragma once

#include <string>

#include "core/pdbfserver.h"
#include "tables/exchange/vrq.names.h"

class SALESTK : public PDBFSERVER {
    RT_CLASS(SALESTK)
};

class PDOPBAL : public PDBFSERVER {
    RT_CLASS(PDOPBAL)
};

class GSRVFRQ : public PDBFSERVER {
    RT_CLASS(GSRVFRQ)
    RT_ACCESS(FRQDTL)
public:
    // The frequency as a word: "Daily", "Weekly", "Fortnightly", else "Monthly".
    std::string FRQDTL();
};

class ILOG : public PDBFSERVER {
    RT_CLASS(ILOG)
    RT_METHOD(APPENDDATAINLOG)
public:
    // APPENDDATAINLOG(file name, log date, flag, service): one log row.
    void APPENDDATAINLOG(const rt::Value& file, const rt::Value& date, const rt::Value& flag, const rt::Value& service);
};
