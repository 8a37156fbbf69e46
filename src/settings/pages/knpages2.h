// The first edition's System and Others pages of DEFKNCONST, and the
// column search the Others page and other settings windows use.
#pragma once

#include "settings/pages/knpage.h"
#include "settings/pages/knpages2.names.h"

namespace settings_pages {

class SYSCONSTSYSTEMTAB : public KNSETTINGSPAGE {
    RT_CLASS(SYSCONSTSYSTEMTAB)
    RT_IVAR(TAXSEQARRAY)
    RT_METHOD(INIT, POSTINIT, FILLCOMBOS, PBTAXSERIES, SCSAVETAB)
public:
    // The sale tax types offered by "....": {code as stored, chosen}.
    rt::Array TAXSEQARRAY;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value FILLCOMBOS();
    rt::Value PBTAXSERIES();
    rt::Value SCSAVETAB();

private:
    rt::Value sibling(rt::Symbol page, rt::Symbol member) const;
};

class SYSCONSTOTHERSTAB : public KNSETTINGSPAGE {
    RT_CLASS(SYSCONSTOTHERSTAB)
    RT_IVAR(TRNSRCODEARRAY, TRNSRNAMEARRAY)
    RT_METHOD(INIT, POSTINIT, PBSERIES, SCSAVETAB)
public:
    // The log-series picker: {code text, chosen} per logged type, and the
    // logged types themselves (caption first, code text fourth).
    rt::Array TRNSRCODEARRAY, TRNSRNAMEARRAY;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value PBSERIES();
    rt::Value SCSAVETAB();
};

// Whether the table file of the table class `cls` exists in the company
// folder and holds a record whose `column` equals `value` exactly.
bool SEEKCOL(rt::Symbol cls, rt::Symbol column, const rt::Value& value);

}  // namespace settings_pages
