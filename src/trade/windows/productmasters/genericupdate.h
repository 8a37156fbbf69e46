// The product generic, category and schedule update.
//
// UPDGENCATEGORYWIN ("Update Product Category"): the user chooses what to
// update (the mode box: "Category", "Genric" or "Schedule") and one entry of
// that master, lists the products that carry it ("Show Products"; by
// schedule, the products of every generic of the schedule), takes products
// out of it ("&Delete": the product's category or generic code is emptied)
// and adds products to it through the detail window ("&Add"). Every change
// is written to the product master at once under the product's record
// lock; a product another station holds is named and keeps its row. The
// list itself (an UPDSERVER) is a working copy that is never saved.
//
// CUPDGENCATEGORYWIN and CUPDDETAIL are the second edition's names of the
// two windows, with their own layouts' names; listing by schedule there
// first fills in the products' missing generic codes from the brand master
// (UPDATEFROMBRAND).
//
// UPDDETAIL: a one-line strip over the update window in which one product
// at a time is added to the list and to the chosen entry (or the current
// row changed); it stays open for the next product and closes on Esc. It
// reads the mode and the entry from its update window whenever it needs
// them, and closes with it.
#pragma once

#include "trade/windows/productmasters/genericupdate.names.h"
#include "ui/framework/datawin.h"

class UPDGENCATEGORYWIN : public ui::TBDATAWINDOW {
    RT_CLASS(UPDGENCATEGORYWIN)
    RT_IVAR(PRODTBL, CATTBL, GENTBL, SHDMASTBL, OARRSERVER)
    RT_METHOD(INIT, POSTINIT, SHOW, PBSHOW, PBADD, PBMODIFY, PBDELETE, PBEXIT, CELLEDIT, GETBROWSERCOL, DESTROY)
public:
    rt::Value PRODTBL, CATTBL, GENTBL, SHDMASTBL, OARRSERVER;
    rt::Value ODETAILS{rt::Array()};  // the detail windows open on it

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value PBSHOW();
    rt::Value PBADD();
    rt::Value PBMODIFY();
    rt::Value PBDELETE();
    rt::Value PBEXIT();
    rt::Value CELLEDIT(rt::Args a);
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value GETBROWSERCOL();
    // The mode letter and the entry box's value as text.
    std::string mode();
    std::string entry();
    void refresh_list();

protected:
    // The second edition's twin: its own layout, list and detail classes,
    // and the products' generic codes filled in from the brand master
    // before a listing by schedule.
    virtual bool second_edition() const { return false; }
};

// The second edition's "Update Product Category": the same window.
class CUPDGENCATEGORYWIN : public UPDGENCATEGORYWIN {
    RT_CLASS(CUPDGENCATEGORYWIN)
protected:
    bool second_edition() const override { return true; }
};

class UPDDETAIL : public ui::TBDATAWINDOW {
    RT_CLASS(UPDDETAIL)
    RT_IVAR(LADDFLAG, MOWNER, ODARRSERVER, PRODTBL, GENTBL)
    RT_METHOD(INIT, POSTINIT, SHOW, PBOK, DESTROY)
public:
    bool LADDFLAG = false;
    rt::Value MOWNER, ODARRSERVER, PRODTBL, GENTBL;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    // (show state, add flag)
    rt::Value SHOW(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value PBOK();
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;

protected:
    virtual bool second_edition() const { return false; }
};

// The second edition's detail strip: the same window.
class CUPDDETAIL : public UPDDETAIL {
    RT_CLASS(CUPDDETAIL)
protected:
    bool second_edition() const override { return true; }
};
