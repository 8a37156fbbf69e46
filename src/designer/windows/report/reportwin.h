// The report designer's list and form: REPMASTBROWSER lists the report
// heads and runs one through the main window's REP_PRINT; REPORTWINDOW
// edits one definition (its head, the report-level note blocks, the grid
// of the files it reads and the grid of its columns, the parameter rows
// through the parameter list) and keeps its report code registered under
// "REPCD" while it is open; ETBREPCODE is the lookup edit over the list.
#pragma once

#include <string>

#include "designer/windows/report/reportwin.names.h"
#include "ui/framework/form.h"
#include "ui/lookups/tablesle.h"
#include "ui/window/table.h"

class REPNOTE;

class REPMASTBROWSER : public ui::TBTABLE {
    RT_CLASS(REPMASTBROWSER)
    RT_METHOD(TBPRINT_, TBEXIT_)
public:
    bool opened_form = false;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBPRINT_(rt::Args a);
    rt::Value TBEXIT_(rt::Args a);
};

class REPORTWINDOW : public ui::TBFORM {
    RT_CLASS(REPORTWINDOW)
    RT_IVAR(AFIELDS, FIELDSDETAIL, PREREPORT, ENDREPORT, MVARIABLES, CBLOCK, RECORDBLOCK, LOOPBLOCK, LOOPSKIPBLOCK)
    RT_IVAR(COLUMNBLOCK, ISFILEBROWSER, ODCFIELDWINDOW, ODCFILEWINDOW, NOTETBL, TOTWIDTH, MTOTWIDTH)
    RT_METHOD(TBVALID_REPCODE, GLOBALUNIQUECHECK, TBDETAILDESTROY_)
    RT_ACCESS(DETAILCOUNT_)
    RT_METHOD(CHANGEBROWSER, CHECKVARIABLE, INFOWINDOWSHOW, INFOSAVE, UPDATEFOOTER, PBVARIABLES, PBPARAMETERS)
    RT_METHOD(PREREPORTBLOCK, ENDREPORTBLOCK, PBCODEBLOCK)
public:
    rt::Array AFIELDS;
    rt::Array FIELDSDETAIL;
    std::string PREREPORT;
    std::string ENDREPORT;
    std::string MVARIABLES;
    std::string CBLOCK;
    std::string RECORDBLOCK;
    std::string LOOPBLOCK;
    std::string LOOPSKIPBLOCK;
    std::string COLUMNBLOCK;
    bool ISFILEBROWSER = true;
    rt::Value ODCFIELDWINDOW;
    rt::Value ODCFILEWINDOW;
    rt::Value NOTETBL;
    rt::Value TOTWIDTH;
    int32_t MTOTWIDTH = 0;

    // The note table in NOTETBL, none before the form opened it.
    REPNOTE* notes() const;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value SETSCOPE(rt::Args a) override;
    rt::Value CONTROLFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value TBDETAILDESTROY_(rt::Args a);
    rt::Value GLOBALUNIQUECHECK(rt::Args a) override;
    bool TBVALID_REPCODE(const rt::Value& value, const rt::Value& control);
    int32_t DETAILCOUNT_();
    bool CHANGEBROWSER(const rt::Value& which);
    bool CHECKVARIABLE(const rt::Value& name);
    rt::Value INFOWINDOWSHOW(const rt::Value& kind);
    rt::Value INFOSAVE(const rt::Value& text, const rt::Value& caption);
    rt::Value UPDATEFOOTER(const rt::Value& width);
    rt::Value PBVARIABLES();
    rt::Value PBPARAMETERS();
    rt::Value PREREPORTBLOCK();
    rt::Value ENDREPORTBLOCK();
    rt::Value PBCODEBLOCK();

    // The codes as the edits show them (six characters each).
    std::string report_code();
    std::string client_code();
    // Adds the fields of a table class to AFIELDS / FIELDSDETAIL.
    void add_fields(const std::string& table);
    // The block variable a note editor caption stands for (nullptr: none).
    std::string* block_of_caption(const std::string& caption);
};

class ETBREPCODE : public ui::EMPTYTBTABLESLE {
    RT_CLASS(ETBREPCODE)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a) override;
};
