// EBATCHARRPXSLE, the batch field of second-edition entry: the batches of
// one product only (FILLBATCHES, or PDCD), filtered for the kind of
// document (mode "S" sale, "Q" stock-controlled, "E" expiry, anything else
// every batch) and listed by expiry date in the batch pick list
// (CBATCHARRAYBROWSER). A batch number the list does not hold is accepted
// as a new batch. SETCOLORFORROW colours the rows by their MRP against a
// given one.
#pragma once

#include "ui/lookups/tablesle.h"
#include "ui/picklists/batchlookup.names.h"

namespace ui {

class EBATCHARRPXSLE : public EMPTYTBTABLESLE {
    RT_CLASS(EBATCHARRPXSLE)
    RT_METHOD(PREINIT, SETORDER, CLEARBATCHES, OPEN, CREATETABLE, OPENTABLE, TBSEEK, SETCOLORFORROW, SERVERSEEK)
    RT_METHOD(FILLBATCHES)
    RT_ACCESS(ORDERKEYVAL)
public:
    rt::Value ORDERKEYVAL() override;
    rt::Value PREINIT(rt::Args a) override;
    rt::Value SETORDER(rt::Args a) override;
    rt::Value set_TAG(const rt::Value& v) override;
    rt::Value set_TBFILTER(const rt::Value& v) override;
    rt::Value set_PDCD(const rt::Value& v);
    rt::Value CLEARBATCHES(rt::Args a);
    rt::Value OPEN(rt::Args a);
    rt::Value CREATETABLE(rt::Args a) override;
    rt::Value OPENTABLE(rt::Args a) override;
    bool TBSEEK() override;
    rt::Value SETCOLORFORROW(rt::Args a);
    rt::Value SERVERSEEK(rt::Args a) override;
    // FILLBATCHES(product code, batch number, mode, date, first quantity,
    // second quantity): TRUE.
    rt::Value FILLBATCHES(rt::Args a);
};

}  // namespace ui
