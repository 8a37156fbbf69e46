// The product information sheets of the second edition.
//
// QZPRODUCTINFO (a data dialog, the VAT variant; F11 in the product list):
// a product's name, code, group, category, packing (upper unit, contents,
// lower unit, sell loose), shelf id, tax types, local tax, current quantity,
// discontinue date and generic name, with grids of its batches, of the
// suppliers of its group and of its supplier schemes. SHOW(code, edit
// mode, window, from a detail line). In edit mode OK writes the tax types,
// local tax, shelf id and, after F2 unlocked them, the packing (factor,
// text and unit code, the unit found in or added to the unit master); a
// changed factor is asked about first and the product's stock is then
// recomputed.
//
// ZPRODUCTINFO: the twin without the packing fields: the conversion factor
// is a plain number and OK writes it with the tax types, local tax and
// shelf id; no question, no recomputation.
#pragma once

#include "trade/windows/productinfo/productinfo.names.h"
#include "ui/framework/dialogwin.h"

class QZPRODUCTINFO : public ui::TBDATADIALOG {
    RT_CLASS(QZPRODUCTINFO)
    RT_IVAR(PD1MSTTBL, PDTYPETBL, GENMSTTBL, GROUPTBL, DISCMSTTBL, SUPMSTBL, UNITTBL, SCHMSTTBL, TAXMSTTBL, BATCHTBL)
    RT_IVAR(EDITFLAG, OWIN, LCALLFROMDETAIL, PCONVFACTOR)
    RT_METHOD(DISPINFO, UPDATEPACKING, PBOK)
public:
    rt::Value PD1MSTTBL, PDTYPETBL, GENMSTTBL, GROUPTBL, DISCMSTTBL, SUPMSTBL, UNITTBL, SCHMSTTBL, TAXMSTTBL, BATCHTBL;
    bool EDITFLAG = false;
    rt::Value OWIN;
    bool LCALLFROMDETAIL = false;
    int64_t PCONVFACTOR = 0;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value DISPINFO(const rt::Value& code);
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value UPDATEPACKING();
    rt::Value PBOK();
    rt::Value DESTROY(rt::Args a) override;
};

class ZPRODUCTINFO : public ui::TBDATADIALOG {
    RT_CLASS(ZPRODUCTINFO)
    RT_IVAR(PD1MSTTBL, PDTYPETBL, GENMSTTBL, GROUPTBL, DISCMSTTBL, SUPMSTBL, TAXMSTTBL, BATCHTBL, EDITFLAG, OWIN)
    RT_IVAR(LCALLFROMDETAIL)
    RT_METHOD(DISPINFO, PBOK)
public:
    rt::Value PD1MSTTBL, PDTYPETBL, GENMSTTBL, GROUPTBL, DISCMSTTBL, SUPMSTBL, TAXMSTTBL, BATCHTBL;
    bool EDITFLAG = false;
    rt::Value OWIN;
    bool LCALLFROMDETAIL = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value DISPINFO(const rt::Value& code);
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value PBOK();
    rt::Value DESTROY(rt::Args a) override;
};
