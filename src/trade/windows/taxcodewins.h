// The dialogs that rename one tax code everywhere it is stored.
//
// CHANGETAXCODEWINDOW (first edition, "Change Tax Code"): the user picks
// the old code; the window fills the parts of its standard code (sales or
// purchase, type, slab, "Inter State", form, central-sales-tax rate) and
// composes a new code of up to three characters plus a suffix of two.
// "C&HANGE" validates, asks, and rewrites the code in the print formats,
// masters, invoice headers, lines, settings and tax types.
//
// CCHANGETAXCODEWINDOW (second edition): the same with its own lists, a
// three-character part and a suffix of up to four recomposed whenever a
// part changes, and its own tables; the tax type first takes the window's
// "Inter State" flag and form.
//
// SHOW(show state, opened from the tax master list = FALSE): the window
// closes after a change when opened from the list, else it is reset for
// the next one.
#pragma once

#include "trade/windows/taxcodewins.names.h"
#include "ui/framework/dialogwin.h"
#include "ui/window/table.h"

class CHANGETAXCODEWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(CHANGETAXCODEWINDOW)
    RT_IVAR(TAXTYPE, LCALLEDFROMMASTER)
    RT_METHOD(INIT, POSTINIT, SHOW, PBCHANGE, CHANGETAXCODE, DESTROY)
public:
    rt::Value TAXTYPE;
    rt::Value LCALLEDFROMMASTER{false};

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value PBCHANGE(rt::Args a);
    rt::Value CHANGETAXCODE(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
};

class CCHANGETAXCODEWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(CCHANGETAXCODEWINDOW)
    RT_IVAR(OSBWINDOW, TAXMSTTBL, LCALLEDFROMMASTER)
    RT_METHOD(INIT, POSTINIT, SHOW, GETTAXINFO, GETTAXCODE, PBCHANGE, CHANGECODE, DESTROY)
public:
    rt::Value OSBWINDOW, TAXMSTTBL;
    rt::Value LCALLEDFROMMASTER{false};

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value GETTAXINFO(rt::Args a);
    rt::Value GETTAXCODE(rt::Args a);
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value PBCHANGE(rt::Args a);
    rt::Value CHANGECODE(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
};

// The pick list of the old-code lookup while the program has no tax master
// list of its own: code, description and sales/purchase letter.
class TAXCODELIST : public ui::TBTABLE {
    RT_CLASS(TAXCODELIST)
public:
    rt::Value POSTINIT(rt::Args a) override;
};
