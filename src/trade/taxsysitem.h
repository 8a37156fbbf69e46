// One tax type's share of a second-edition document: the type's codes,
// accounts, rates and flags, the totals its tax system adds into it, and
// the posting and taxable amounts derived from them.
#pragma once

#include "platform/runtime/object.h"
#include "trade/taxsysitem.names.h"

class TAXSYSITEM : public rt::Object {
    RT_CLASS(TAXSYSITEM)
    RT_IVAR(OTAXSYSTEM, TXCD, DESC, PURCHAC, NTAXRT, TAXAC, SCRATE, SCAC, ABTRT, ABTF, TOTVAL, DISCVAL, SCHDISCVAL)
    RT_IVAR(ABTVAL, FTOTVAL, FDISCVAL, FSCHDISCVAL, FABTVAL, LOTDISCVAL, MRPTAXABLE, FMRPTAXABLE, TAXVAL, SCVAL)
    RT_IVAR(CDTOTVAL, CDDISCVAL, CDSCHDISCVAL, CDABTVAL, CDFTOTVAL, CDFDISCVAL, CDFSCHDISCVAL, CDFABTVAL, CDLOTDISCVAL)
    RT_IVAR(CDMRPTAXABLE, CDFMRPTAXABLE, CDTAXVAL, CDSCVAL, TXBEFOREDS, TXMRPFLAG, TXLTEFLAG, TXFQTYFLAG, TXICFQFLAG)
    RT_IVAR(TXFQGVFLAG, REPLRTNVAL, REPLRCDVAL, PROMOAMT, CDPROMOAMT, CARGO)
    RT_METHOD(INIT, INITWITHZERO, INITCDWITHZERO)
    RT_ACCESS(TAXRT)
    RT_METHOD(SIPOSTAMT, SITAXABLEAMT, PIPOSTAMT, WSIPOSTAMT, CDPOSTAMT)
public:
    rt::Value OTAXSYSTEM, TXCD, DESC, PURCHAC;
    double NTAXRT = 0;
    rt::Value TAXAC;
    double SCRATE = 0;
    rt::Value SCAC;
    double ABTRT = 0;
    rt::Value ABTF;
    double TOTVAL = 0, DISCVAL = 0, SCHDISCVAL = 0, ABTVAL = 0, FTOTVAL = 0, FDISCVAL = 0, FSCHDISCVAL = 0, FABTVAL = 0,
           LOTDISCVAL = 0, MRPTAXABLE = 0, FMRPTAXABLE = 0, TAXVAL = 0, SCVAL = 0;
    double CDTOTVAL = 0, CDDISCVAL = 0, CDSCHDISCVAL = 0, CDABTVAL = 0, CDFTOTVAL = 0, CDFDISCVAL = 0,
           CDFSCHDISCVAL = 0, CDFABTVAL = 0, CDLOTDISCVAL = 0, CDMRPTAXABLE = 0, CDFMRPTAXABLE = 0, CDTAXVAL = 0,
           CDSCVAL = 0;
    bool TXBEFOREDS = false, TXMRPFLAG = false, TXLTEFLAG = false, TXFQTYFLAG = false, TXICFQFLAG = false,
         TXFQGVFLAG = false;
    double REPLRTNVAL = 0, REPLRCDVAL = 0, PROMOAMT = 0, CDPROMOAMT = 0;
    rt::Value CARGO;

    // (tax system, tax type table, tax code, kind: "S" sales, else purchase)
    rt::Value INIT(rt::Args a);
    rt::Value INITWITHZERO();
    rt::Value INITCDWITHZERO();
    // The rate the owner applies: 0 while its rates include tax.
    double TAXRT() const;
    double SIPOSTAMT() const;
    double SITAXABLEAMT() const { return TXMRPFLAG ? MRPTAXABLE : TOTVAL - DISCVAL - CDTOTVAL; }
    double PIPOSTAMT() const;
    double WSIPOSTAMT() const;
    double CDPOSTAMT() const;
};
