// EPRODUCTNAMEBARRAYSLE, the product field of document entry over product
// rows held in memory: the user types a product name and picks from the
// products whose names begin with it, or scans the lot number printed as a
// bar code on a batch label. A recognised lot number shows that batch's
// product and leaves the lot (CLOTNO) and the batch number (MBHNOOFLOT) for
// the entry form; the reserved numbers 999999999996 to 999999999999 are
// control codes of the form (ISBARCODEOK).
//
// The pick list (PRODUCTBARRAYBROWSER) never reads the product table
// itself: GETDATA copies at most NARRAYROWS products, from the typed name
// on, into the product array server, so that each key stroke reads a
// bounded number of rows whatever the size of the table.
//
// The creator sets PRODTBL1 (product table: order 2 by name, tag "PD_CD" by
// code), BATCHTBL, GROUPTBL, GENMSTTBL and OPDARRSERVER, then builds the
// pick list with CREATETABLE(nil, OPDARRSERVER). A server without orders
// gets the code order (1) and the upper-cased name order (2) on its first
// load.
#pragma once

#include <string>

#include "ui/lookups/arraysle.h"
#include "ui/picklists/productlookup.names.h"

namespace ui {

class EPRODUCTNAMEBARRAYSLE : public EMPTYTBTABLEBARRAYSLE {
    RT_CLASS(EPRODUCTNAMEBARRAYSLE)
    RT_IVAR(BATCHTBL, MBHNOOFLOT, LPDNAMEBYLOTNO, CLOTNO, PLOTNO, MPDNAMELOT, PRODTBL1, OPDARRSERVER, GROUPTBL)
    RT_IVAR(GENMSTTBL)
    RT_METHOD(PREINIT, GETDATA, SERVERSEEK, VALIDLOTNO, ISSAMEBARCODE, ISBARCODEOK, CHECKNEXTBARCODE)
public:
    rt::Value BATCHTBL;
    std::string MBHNOOFLOT;
    bool LPDNAMEBYLOTNO = false;
    std::string CLOTNO;
    std::string PLOTNO;
    std::string MPDNAMELOT;
    rt::Value PRODTBL1;
    rt::Value OPDARRSERVER;
    rt::Value GROUPTBL;
    rt::Value GENMSTTBL;

    rt::Value PREINIT(rt::Args a) override;
    rt::Value GETDATA(rt::Args a) override;
    bool loads_rows() const override { return true; }
    rt::Value SERVERSEEK(rt::Args a) override;
    bool VALIDLOTNO(const rt::Value& lot);
    // SLEVALIDATION: an all-digit text is resolved (lot number, code or
    // product code) before the base check.
    bool validate();
    rt::Value set_RETURNVALUE(const rt::Value& v);
    bool ISSAMEBARCODE(const rt::Value& code);
    bool ISBARCODEOK();
    bool CHECKNEXTBARCODE(const rt::Value& on, const rt::Value& code);

    // How many product rows the last load read from the product table.
    int rows_read() const { return rows_read_; }

private:
    void forget_lot();
    // The width of a lot number: the digits of the first lot number.
    static int lot_width();
    int rows_read_ = 0;
};

}  // namespace ui
