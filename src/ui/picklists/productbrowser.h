// PRODUCTBARRAYBROWSER, the second edition's product list over product
// rows held in memory (a PD_GPGENBARRAY): the pick list of the product-name
// lookup, or a plain list. Its columns are fixed (name and code first in
// the list's order, then packing, category, stock, shelf, group, generic,
// unit, taxes, user fields, local tax, schedule, stock levels, the lot
// number when items are picked by lot number, UPC), its rows take the
// colour of their category, F11 shows the product's information, Ctrl+F9
// copies the product's local tax into all its batches and Print asks the
// owner for the price list.
#pragma once

#include "ui/lookups/arraytable.h"
#include "ui/picklists/productbrowser.names.h"

namespace ui {

class PRODUCTBARRAYBROWSER : public TBTABLEBARRAY {
    RT_CLASS(PRODUCTBARRAYBROWSER)
    RT_IVAR(OPD_GPGENBARRAY, PDDTLTBL, WITHBATCHBROWSER, MITEM)
    RT_METHOD(POSTINIT, SHOW, ADDTOOLBAR, KEYF11, KEYSHIFTF2, KEYCTRLF9, TBPRINT, DESTROY)
public:
    rt::Value OPD_GPGENBARRAY;
    rt::Value PDDTLTBL;
    bool WITHBATCHBROWSER = false;
    std::string MITEM;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYF11(rt::Args a);
    rt::Value KEYSHIFTF2(rt::Args a);
    rt::Value KEYCTRLF9(rt::Args a);
    rt::Value TBPRINT(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;

private:
    // The pick list's lookup edit when it is a table-based product-name
    // lookup (EPRODUCTNAMESLE), else NIL.
    rt::Value name_lookup();
    bool name_wise_ = false;
};

void register_product_browser();

}  // namespace ui
