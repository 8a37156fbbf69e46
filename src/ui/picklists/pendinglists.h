// The pick lists of pending documents that the second edition's lookup
// edits open under themselves: each a FILTERARRAYBROWSER over an array copy
// of chosen rows of one table (the lookup edit fills the copy); the list
// decides the table, the columns and how they are computed, its caption and
// width, and the clear-all key with its toolbar button.
//
// CFILTERCHLNDTLSERVER(table, product table): challan lines with the
// product's name and packing (PDNAME, PACKING). CFILTERCRDRDTLSERVER
// (table): stock lines of returns with their note line's type and amount
// (CDPRMPT, CDABSAMOUNT), the document number (CDPRNSEQNO), the date with a
// two-digit year (CDDATEYY), the product (PDNAME, PACKING), the quantity
// (STRIPTABQTY) and the scheme (CDSCHEME).
//
// Lists: CPENDCRDRDTLARRAYBROWSER (and its purchase and sale return
// heirs) over return lines, showing the note's net amount and replacement
// balance, F5 clears all lines of the note; PINVPENDCHLNARRAYBROWSER,
// PURCHPENDCHLNARRAYBROWSER and WPENDCHLNARRAYBROWSER over purchase and
// sale challan lines, F5 clears the challan; PURCHORDERARRAYBROWSER over
// purchase-order lines, F12 clears the order; PURRETURNARRAYBROWSER,
// WINVRETURNARRAYBROWSER, SRETARRAYBROWSER and SUPPLIERARRAYBROWSER.
#pragma once

#include "ui/grid/arrays.h"
#include "ui/picklists/pendinglists.names.h"
#include "ui/window/table.h"

namespace ui {

class CFILTERCHLNDTLSERVER : public FILTERARRAYSERVER {
    RT_CLASS(CFILTERCHLNDTLSERVER)
    RT_IVAR(PD1MSTTBL)
    RT_METHOD(INIT, CLOSE)
    RT_ACCESS(PDNAME, PACKING)
public:
    rt::Value PD1MSTTBL;
    rt::Value INIT(rt::Args a) override;
    rt::Value CLOSE();
    rt::Value PDNAME();
    rt::Value PACKING();
};

class CFILTERCRDRDTLSERVER : public FILTERARRAYSERVER {
    RT_CLASS(CFILTERCRDRDTLSERVER)
    RT_IVAR(PD1MSTTBL, CDTBL)
    RT_METHOD(INIT, CLOSE)
    RT_ACCESS(CDPRMPT, CDPRNSEQNO, CDDATEYY, PDNAME, PACKING, STRIPTABQTY, CDABSAMOUNT, CDSCHEME)
public:
    rt::Value PD1MSTTBL;
    rt::Value CDTBL;
    rt::Value INIT(rt::Args a) override;
    rt::Value CLOSE();
    std::string CDPRMPT();
    std::string CDPRNSEQNO();
    std::string CDDATEYY();
    std::string PDNAME();
    rt::Value PACKING();
    std::string STRIPTABQTY();
    double CDABSAMOUNT();
    std::string CDSCHEME();
    // A field of the note line found by the current row's note key; empty when there is none.
    rt::Value note_field(const rt::Symbol& field);

private:
    rt::Value row(const rt::Symbol& field);
    // The note line of the current row (positions CDTBL); false when none.
    bool note_line();
    bool product();
};

// What the pending lists share: a clear-all key and its toolbar button
// after a gap behind the base toolbar.
class PendingArrayList : public FILTERARRAYBROWSER {
public:
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;

protected:
    struct ClearKey {
        int key = 0;  // 0: none
        const char* caption = "";
        const char* tip = "";
        int button_width = 0;  // 0: the base's
        rt::NameConstant command = nullptr;  // the list's own method its toolbar button runs
    };
    virtual ClearKey clear_key() const { return {}; }
    // What the clear-all key does: the method its button runs, called as a member.
    virtual void clear_all() {}
    // A field of the highlighted row.
    rt::Value row(const rt::Symbol& field);
    rt::Value edit_owner();
    rt::Value method_owner();
};

class CPENDCRDRDTLARRAYBROWSER : public PendingArrayList {
    RT_CLASS(CPENDCRDRDTLARRAYBROWSER)
    RT_METHOD(POSTINIT, ADDTOOLBAR)
    RT_IVAR(ODCTXTCRDRAMT, ODCTXTREPLAMT, CHTBL, PURCHASEFLAG)
    RT_METHOD(BROWSERCOLS, ADDCONTROLS, TBSHOW, KEYF6CLEARALLCRDRDTL, DESTROY)
public:
    rt::Value ODCTXTCRDRAMT;
    rt::Value ODCTXTREPLAMT;
    rt::Value CHTBL;
    bool PURCHASEFLAG = true;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Array BROWSERCOLS();
    rt::Value ADDCONTROLS(rt::Args a);
    rt::Value TBSHOW(rt::Args a) override;
    rt::Value KEYF6CLEARALLCRDRDTL(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;

protected:
    ClearKey clear_key() const override;
    void clear_all() override { KEYF6CLEARALLCRDRDTL({}); }
    static int gui_f5();
};

class CPRETPENDCRDRDTLARRAYBROWSER : public CPENDCRDRDTLARRAYBROWSER {
    RT_CLASS(CPRETPENDCRDRDTLARRAYBROWSER)
    RT_METHOD(POSTINIT, ADDTOOLBAR)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class CSRETPENDCRDRDTLARRAYBROWSER : public CPENDCRDRDTLARRAYBROWSER {
    RT_CLASS(CSRETPENDCRDRDTLARRAYBROWSER)
    RT_METHOD(POSTINIT, ADDTOOLBAR)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

// The challan lists: purchase ("LD" fields) or sale ("PK" fields).
class ChallanList : public PendingArrayList {
public:
    rt::Value CLEARALLCHLN(rt::Args a);

protected:
    rt::Value build(rt::Args a, bool purchase);
    bool purchase_ = true;
    ClearKey clear_key() const override;
    void clear_all() override { CLEARALLCHLN({}); }
};

class PINVPENDCHLNARRAYBROWSER : public ChallanList {
    RT_CLASS(PINVPENDCHLNARRAYBROWSER)
    RT_METHOD(POSTINIT, ADDTOOLBAR)
    RT_METHOD(CLEARALLCHLN)
public:
    rt::Value POSTINIT(rt::Args a) override { return build(a, true); }
};

class PURCHPENDCHLNARRAYBROWSER : public PINVPENDCHLNARRAYBROWSER {
    RT_CLASS(PURCHPENDCHLNARRAYBROWSER)
    RT_METHOD(POSTINIT, ADDTOOLBAR)
};

class WPENDCHLNARRAYBROWSER : public ChallanList {
    RT_CLASS(WPENDCHLNARRAYBROWSER)
    RT_METHOD(POSTINIT, ADDTOOLBAR)
    RT_METHOD(CLEARALLCHLN)
public:
    rt::Value POSTINIT(rt::Args a) override { return build(a, false); }
};

class PURCHORDERARRAYBROWSER : public PendingArrayList {
    RT_CLASS(PURCHORDERARRAYBROWSER)
    RT_METHOD(POSTINIT, ADDTOOLBAR)
    RT_METHOD(KEYF12CLEARALLPORDER)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value KEYF12CLEARALLPORDER(rt::Args a);

protected:
    ClearKey clear_key() const override;
    void clear_all() override { KEYF12CLEARALLPORDER({}); }
};

class PURRETURNARRAYBROWSER : public PendingArrayList {
    RT_CLASS(PURRETURNARRAYBROWSER)
    RT_METHOD(POSTINIT, ADDTOOLBAR)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class WINVRETURNARRAYBROWSER : public PendingArrayList {
    RT_CLASS(WINVRETURNARRAYBROWSER)
    RT_METHOD(POSTINIT, ADDTOOLBAR)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class SRETARRAYBROWSER : public PendingArrayList {
    RT_CLASS(SRETARRAYBROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class SUPPLIERARRAYBROWSER : public PendingArrayList {
    RT_CLASS(SUPPLIERARRAYBROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

}  // namespace ui
