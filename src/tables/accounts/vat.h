// The VAT register and the voucher copies kept beside it. The register is a
// work table rebuilt for a period: one header row per tax-relevant document
// (VATHDR) and one row per tax type of the document (VATDTL), joined by
// series + voucher number. GLHDR and GLDTL keep vouchers in the same compact
// two-level form. A header object holds its line table in an instance
// variable and closes it with itself.
#pragma once

#include "core/dbfserver.h"

class VATHDR : public DBFSERVER {
    RT_CLASS(VATHDR)
public:
    rt::Value VATDTL_;  // VATDTL: the tax lines of this register

    rt::Value CLOSE();
    rt::Value POSTCHANGE(rt::Args a);
};

class VATDTL : public DBFSERVER {
    RT_CLASS(VATDTL)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

class GLHDR : public DBFSERVER {
    RT_CLASS(GLHDR)
public:
    rt::Value GLDTL_;  // GLDTL: the voucher lines

    rt::Value CLOSE();
};

class GLDTL : public DBFSERVER {
    RT_CLASS(GLDTL)
};
