// The second edition's system parameters dialog DEFQXCONST, its own pages
// (System, Defaults, Sales, Purchase, Posting) and the small company
// options window. Every page loads its settings group while it is created
// and stores it when the dialog applies the pages (SCSAVETAB).
#pragma once

#include "core/companyfile.h"
#include "settings/pages/knpage.h"
#include "settings/pages/qxpages.names.h"

namespace settings_pages {

// A second-edition page: the shared binding steps over the edition's own
// group routines and parameter writer.
class QXSETTINGSPAGE : public SETTINGSPAGE {
protected:
    void load(const rt::Array& rows, const GroupBindings& g) { load_bindings(*this, rows, g); }
    void save(const GroupBindings& g) { save_bindings(*this, g); }
    // The control named by a hyperlabel event's control, compared by name.
    bool is(const rt::Value& control, rt::Symbol member) const;
    // The owner when it is a DEFQXCONST, else nil.
    rt::Value qx_dialog() const;
};

// Builds a group's rows with its routine and runs UPDATEQXSYSPARAMETERS on
// them (write as given); answers the rows with their stored texts.
rt::Array qx_group_rows(rt::Array (*routine)(), bool write);

// A {shown text, value} entry of a drop-down list, and a list filled with
// such entries in the order given.
rt::Value choice(std::string_view text, const rt::Value& value);
void fill_list(const rt::Value& list, rt::Array choices);
// Whether the company folder holds the file.
bool company_file(const core::CompanyFile& file);
// Fills the list from a table of the company (FILLUSINGBLANK: a blank
// entry first), only the tax types of one kind ("S" or "P") when a kind
// is given; the table is closed again.
void fill_from_table(const rt::Value& list, const rt::Symbol& cls, const rt::Symbol& shown, const rt::Symbol& value,
                     const char* tax_kind = nullptr);

class CSYSCONSTSYSTEMTAB : public QXSETTINGSPAGE {
    RT_CLASS(CSYSCONSTSYSTEMTAB)
    RT_IVAR(TRNSRNAMEARRAY, TRNSRCODEARRAY)
    RT_METHOD(INIT, POSTINIT, PBSERIES, SAVESYSTEMTAB, SCSAVETAB)
public:
    rt::Array TRNSRNAMEARRAY, TRNSRCODEARRAY;
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value PBSERIES();
    rt::Value SAVESYSTEMTAB();
    rt::Value SCSAVETAB();
};

class CSYSCONSTDEFAULTTAB : public QXSETTINGSPAGE {
    RT_CLASS(CSYSCONSTDEFAULTTAB)
    RT_METHOD(INIT, POSTINIT, PBSETDEFAULT, SCSAVETAB)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value PBSETDEFAULT();
    rt::Value SCSAVETAB();

private:
    void show_series();
};

class SYSCONSTSALESTAB : public QXSETTINGSPAGE {
    RT_CLASS(SYSCONSTSALESTAB)
    RT_METHOD(INIT, POSTINIT, SCSAVETAB)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value SCSAVETAB();
};

class SYSCONSTPURCHASETAB : public QXSETTINGSPAGE {
    RT_CLASS(SYSCONSTPURCHASETAB)
    RT_METHOD(INIT, POSTINIT, SCSAVETAB)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SCSAVETAB();
};

class CSYSCONSTPOSTINGTAB : public QXSETTINGSPAGE {
    RT_CLASS(CSYSCONSTPOSTINGTAB)
    RT_METHOD(INIT, POSTINIT, SAVEPOSTINGTAB, SCSAVETAB)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value SAVEPOSTINGTAB();
    rt::Value SCSAVETAB();
};

// The account-code check of a code edit and the list of account names
// beside it: an empty code empties the list, a known code selects its name,
// an unknown one says "Account Code Doesn't Exist" (owned by the main
// window) and empties both. Nothing happens without ACCOUNT.DBF. TRUE.
bool CHECKPOSTACCODE(const rt::Value& code_control, const rt::Value& name_control);

// The second edition's logged transaction types, one row {caption, header
// table, "", type code, ""} each.
rt::Array QXLOGFILEDESCARR();

// DEFQXCONST(owner, extra): "System Constant". SHOW(state, first time)
// answers TRUE after a successful OK.
class DEFQXCONST : public gui::DIALOGWINDOW {
    RT_CLASS(DEFQXCONST)
    RT_IVAR(RTNVAL, LFIRSTTIME, OTPCSYSCONSTSYSTEMTAB, OTPCSYSCONSTDEFAULTTAB, OTPSYSCONSTSALESTAB)
    RT_IVAR(OTPSYSCONSTPURCHASETAB, OTPCSYSCONSTPOSTINGTAB, OTPVIZOROZAVIZORUZ, OTPSYSCONSTCOLORTAB)
    RT_IVAR(OTPSYSCONSTPRINTERTAB)
    RT_METHOD(INIT, POSTINIT, SHOW, SYSTEMPARAMOK, UPDATEQXCONST, CANCELQXCONST)
public:
    rt::Value OTPCSYSCONSTSYSTEMTAB, OTPCSYSCONSTDEFAULTTAB, OTPSYSCONSTSALESTAB, OTPSYSCONSTPURCHASETAB,
        OTPCSYSCONSTPOSTINGTAB, OTPVIZOROZAVIZORUZ, OTPSYSCONSTCOLORTAB, OTPSYSCONSTPRINTERTAB;
    bool RTNVAL = false;
    bool LFIRSTTIME = false;
    // What the settings were when the dialog opened.
    bool PEDITDISCTYPE = false, PEDITSCHDISC = false, PEDITLOTDISC = false;
    double PEXTRAFWIDTH = 0, PSTRATEWIDTH = 0;
    int64_t PBATCHNOWIDTH = 0;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value TABSELECT(gui::EVENT* e) override;
    rt::Value SYSTEMPARAMOK();
    rt::Value UPDATEQXCONST();
    rt::Value CANCELQXCONST();

private:
    bool constants_file_exists() const;
    void close_dialog();
};

// COMPANYOPTIONWINDOW(owner, extra): "Company Information", a modal window
// over seven second-edition settings; SHOW answers whether OK saved them.
class COMPANYOPTIONWINDOW : public gui::DIALOGWINDOW {
    RT_CLASS(COMPANYOPTIONWINDOW)
    RT_IVAR(RTNVAL)
    RT_METHOD(INIT, POSTINIT, SHOW, PBOK)
public:
    bool RTNVAL = false;
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value PBOK();

private:
    rt::Value ctl(rt::Symbol member) const;
};

}  // namespace settings_pages
