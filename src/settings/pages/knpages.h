// The first edition's system parameters dialog DEFKNCONST and its own
// pages. Every page loads its settings group while it is created and
// stores it when the dialog applies the pages (SCSAVETAB).
#pragma once

#include "settings/pages/knpage.h"
#include "settings/pages/knpages.names.h"

namespace settings_pages {

class SYSCONSTDEFAULTTAB : public KNSETTINGSPAGE {
    RT_CLASS(SYSCONSTDEFAULTTAB)
    RT_METHOD(INIT, POSTINIT, SCSAVETAB)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value SCSAVETAB();
};

class SYSCONSTEDITCONTROLTAB : public KNSETTINGSPAGE {
    RT_CLASS(SYSCONSTEDITCONTROLTAB)
    RT_METHOD(INIT, POSTINIT, SCSAVETAB)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value SCSAVETAB();
};

class SYSCONSTPROMPTTAB : public KNSETTINGSPAGE {
    RT_CLASS(SYSCONSTPROMPTTAB)
    RT_METHOD(INIT, POSTINIT, SCSAVETAB)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SCSAVETAB();
};

class SYSCONSTPOSTINGTAB : public KNSETTINGSPAGE {
    RT_CLASS(SYSCONSTPOSTINGTAB)
    RT_METHOD(INIT, POSTINIT, SCSAVETAB)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value SCSAVETAB();
};

// Checks the code in a code control against the company's chart of
// accounts: an empty code empties the name control, a known code selects
// its name, an unknown one says "Account Code Doesn't Exist" and empties
// both. Nothing happens without an account table. Always TRUE.
bool CHECKACCODE(const rt::Value& code_control, const rt::Value& name_control, const rt::Value& owner);

// The choices of a credit/debit-note tax method list {shown text, code}:
// the claim wording for kinds 4 and 6, else the refund wording.
rt::Array GETCDTXMETHOD(int kind);

// DEFKNCONST(owner, extra): "System Parameters ". SHOW(state, first time)
// answers TRUE after a successful OK.
class DEFKNCONST : public gui::DIALOGWINDOW {
    RT_CLASS(DEFKNCONST)
    RT_IVAR(RTNVAL, LFIRSTTIME, OTPSYSCONSTSYSTEMTAB, OTPSYSCONSTDEFAULTTAB, OTPSYSCONSTPOSTINGTAB)
    RT_IVAR(OTPSYSCONSTEDITCONTROLTAB, OTPSYSCONSTPROMPTTAB, OTPVIZOROZAVIZORUZ, OTPSYSCONSTCOLORTAB)
    RT_IVAR(OTPSYSCONSTPRINTERTAB, OTPSYSCONSTOTHERSTAB, PVATINVTXSEQNO)
    RT_METHOD(INIT, POSTINIT, SHOW, CANCELKNCONST, UPDATEKNCONST, SYSTEMPARAMOK)
public:
    rt::Value OTPSYSCONSTSYSTEMTAB, OTPSYSCONSTDEFAULTTAB, OTPSYSCONSTPOSTINGTAB, OTPSYSCONSTEDITCONTROLTAB,
        OTPSYSCONSTPROMPTTAB, OTPVIZOROZAVIZORUZ, OTPSYSCONSTCOLORTAB, OTPSYSCONSTPRINTERTAB, OTPSYSCONSTOTHERSTAB;
    bool RTNVAL = false;
    bool LFIRSTTIME = false;
    // What the settings were when the dialog opened.
    rt::Value PVATINVTXSEQNO, INVRWIDTH, INVRPRMPT, INVRSELECT, EDTDISCTYPE, CARWIDTH, CMWIDTH, PBOXWIDTH, SRATEWIDTH,
        SQTYWIDTH, DISCOUNTWIDTH, STBYBATCH, MLINKPO, PBATCHNOWIDTH, PGPCDWIDTH, PTXCDWIDTH, PMULTIGODOWN, PPR3DECIMAL;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value TABSELECT(gui::EVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value CANCELKNCONST();
    rt::Value UPDATEKNCONST();
    rt::Value SYSTEMPARAMOK();

private:
    bool constants_file_exists() const;
    rt::Value page_control(const rt::Value& page, rt::Symbol member) const;
    bool refuse(const char* text, const rt::Value& page, rt::Symbol member, rt::Symbol tab);
};

}  // namespace settings_pages
