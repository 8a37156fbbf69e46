// The batch pick list of the second edition and the batch columns every
// batch grid shows.
//
// batch_browser_cols / qz_batch_browser_cols: the column rows of a batch
// grid ({caption, field, width[, alignment]}), the general layout and that
// of the VAT variant, by the prompts and switches of the system settings
// read at each call. Also callable by name (BATCHBROWSERCOLS,
// QZBATCHBROWSERCOLS).
//
// CBATCHARRAYBROWSER: the batches of one product (an array copy of chosen
// rows of BATCH, filled by its lookup edit) from which a batch number is
// picked. When the opening entry form has linked its party, date and rate
// controls, Shift+F2 opens the lot page: the user enters the paid and free
// quantities of a lot, the page shows the lot rate and the scheme
// percentage, and OK writes the lot and its rate back to the form and picks
// the batch. The lot properties (LOTQTY, LOTFRQTY, PLOTQTY, PLOTFRQTY,
// PLTPDCD, PLTBHNO) are the form's own, read and written through the list.
#pragma once

#include "ui/grid/arrays.h"
#include "ui/picklists/batchlist.names.h"
#include "ui/window/table.h"

namespace ui {

rt::Array batch_browser_cols(bool product, bool product_after_batch, bool supplier);
rt::Array qz_batch_browser_cols(bool product);

class CBATCHARRAYSERVER : public FILTERARRAYSERVER {
    RT_CLASS(CBATCHARRAYSERVER)
};

class CBATCHARRAYBROWSER : public FILTERARRAYBROWSER {
    RT_CLASS(CBATCHARRAYBROWSER)
    RT_IVAR(ODCMPARTYCODE, ODCENTRYDATE, ODCMRATE, CUSTFLAG, TLOTQTY, TLOTFRQTY, CRATE, MRATE, SCHARR, MPSCHEME, SMTBL)
    RT_METHOD(POSTINIT, KEYSHIFTF2, INITALIZEVALUES, LOTPOSTINIT, LOTEDITFOCUSCHANGE, LOTUPDATEPARAM, DESTROY)
public:
    rt::Value ODCMPARTYCODE;
    rt::Value ODCENTRYDATE;
    rt::Value ODCMRATE;
    bool CUSTFLAG = false;
    int32_t TLOTQTY = 0;
    int32_t TLOTFRQTY = 0;
    double CRATE = 0;
    double MRATE = 0;
    rt::Array SCHARR;
    double MPSCHEME = 0;
    rt::Value SMTBL;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    bool KEYSHIFTF2();
    rt::Value INITALIZEVALUES(rt::Args a);
    rt::Value LOTPOSTINIT(rt::Args a);
    rt::Value LOTEDITFOCUSCHANGE(rt::Args a);
    rt::Value LOTUPDATEPARAM(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;

    // A lot property of the entry form (NIL without one).
    rt::Value form_value(rt::Symbol name);
    void set_form_value(rt::Symbol name, const rt::Value& v);

private:
    rt::Value field(rt::Symbol name);
    // Recomputes the page's lot rate and scheme percentage; with_promo adds
    // the promotion share of the lot.
    void lot_rate(const rt::Value& page, bool with_promo);
};

void register_batch_list();

}  // namespace ui
