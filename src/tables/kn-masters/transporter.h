// Four small first-edition masters: the remark texts STPART and the goods
// list TGOOD (both kept per principal), the rates of tax collected at
// source TCSINFO, and the transporters TRANMAS (seeded from the customers'
// transporters when the table is created).
#pragma once

#include "core/dbfserver.h"
#include "core/pdbfserver.h"
#include "tables/kn-masters/transporter.names.h"

class STPART : public PDBFSERVER {
    RT_CLASS(STPART)
    RT_ACCESS(FIELDDESC)
public:
    // The remark prompt of the settings as the caption of STPNAME.
    rt::Array FIELDDESC();
    rt::Array fielddesc() override { return FIELDDESC(); }
};

class TCSINFO : public DBFSERVER {
    RT_CLASS(TCSINFO)
};

class TGOOD : public PDBFSERVER {
    RT_CLASS(TGOOD)
};

class TRANMAS : public DBFSERVER {
    RT_CLASS(TRANMAS)
    RT_METHOD(POSTCHANGENEWDBF)
public:
    rt::Value POSTCHANGENEWDBF(rt::Args a) override;
};
