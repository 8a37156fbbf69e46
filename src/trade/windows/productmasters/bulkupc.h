// UPDUPCWIN ("Update Product UPC"): many products linked at once to entries
// of the bar-code catalogue (UPC). As the bulk category update: groups
// chosen, their products listed with their imported product name and UPC,
// and the list written in one step by "&Update UPC", which closes the
// window; "E&xit" drops the picks. The write holds the company's
// maintenance lock: while documents are open for entry on any station it is
// refused with a warning, and the window stays open with its picks.
//
// The "Imp.Product" cell is edited as a combo edit: when its editor opens
// the catalogue entries whose SKU begins with the product name's key are
// offered (FILLCOMBO, VALUELIST: {SKU, UPC} pairs after a blank entry);
// the text typed must be one of them (in any case) or blank, and taking it
// sets the row's SKU and UPC. Rows whose SKU or UPC is blank are not
// written, so the window never clears a product's UPC.
#pragma once

#include "trade/windows/productmasters/bulkupc.names.h"
#include "ui/framework/datawin.h"

class UPDUPCWIN : public ui::TBDATAWINDOW {
    RT_CLASS(UPDUPCWIN)
    RT_IVAR(GROUPTBL, PRODTBL, UPCTBL, OARRSERVER, VALUELIST, MACARR, MACRNGARR)
    RT_METHOD(INIT, POSTINIT, PBGROUPLIST, PBSHOW, PBOK, PBEXIT, FILLCOMBO, CELLEDIT, DESTROY)
public:
    rt::Value GROUPTBL, PRODTBL, UPCTBL, OARRSERVER, VALUELIST;
    rt::Value MACARR{rt::Array()}, MACRNGARR{rt::Array()};

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value PBGROUPLIST(rt::Args a);
    rt::Value PBSHOW();
    rt::Value PBOK();
    rt::Value PBEXIT();
    rt::Value FILLCOMBO();
    rt::Value CELLEDIT(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;

protected:
    // The second edition's twin: its own layout, and its groups picked from
    // the groups by name, all ticked, keeping the ticked ones.
    virtual bool second_edition() const { return false; }
};

// The second edition's "Update Product UPC": the same window.
class CUPDUPCWIN : public UPDUPCWIN {
    RT_CLASS(CUPDUPCWIN)
protected:
    bool second_edition() const override { return true; }
};
