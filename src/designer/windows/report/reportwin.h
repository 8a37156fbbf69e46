// The report designer's list and form: REPMASTBROWSER lists the report
// heads and runs one through the main window's REP_PRINT; REPORTWINDOW
// edits one definition (its head, the report-level note blocks, the grid
// of the files it reads and the grid of its columns, the parameter rows
// through the parameter list) and keeps its report code registered under
// "REPCD" while it is open; ETBREPCODE is the lookup edit over the list.
#pragma once

#include <string>

#include "designer/windows/definitionform.h"
#include "designer/windows/report/reportwin.names.h"
#include "ui/framework/form.h"
#include "ui/lookups/tablesle.h"
#include "ui/window/table.h"

class REPNOTE;

class REPMASTBROWSER : public ui::TBTABLE {
    RT_CLASS(REPMASTBROWSER)
    RT_METHOD(TBPRINT_, TBEXIT)
public:
    bool opened_form = false;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBPRINT_(rt::Args a);
    rt::Value TBEXIT(rt::Args a) override;
};

class REPORTWINDOW : public designer::DefinitionForm<REPORTWINDOW> {
    RT_CLASS(REPORTWINDOW)
    RT_IVAR(AFIELDS, FIELDSDETAIL, PREREPORT, ENDREPORT, MVARIABLES, CBLOCK, RECORDBLOCK, LOOPBLOCK, LOOPSKIPBLOCK)
    RT_IVAR(COLUMNBLOCK, ISFILEBROWSER, ODCFIELDWINDOW, ODCFILEWINDOW, NOTETBL, TOTWIDTH, MTOTWIDTH)
    RT_METHOD(TBVALID_REPCODE, GLOBALUNIQUECHECK, TBDETAILDESTROY_)
    RT_ACCESS(DETAILCOUNT_)
    RT_METHOD(CHANGEBROWSER, CHECKVARIABLE, INFOWINDOWSHOW, INFOSAVE, UPDATEFOOTER, PBVARIABLES, PBPARAMETERS)
    RT_METHOD(PREREPORTBLOCK, ENDREPORTBLOCK, PBCODEBLOCK)
public:
    std::string PREREPORT;
    std::string ENDREPORT;
    std::string CBLOCK;
    std::string RECORDBLOCK;
    std::string LOOPBLOCK;
    std::string LOOPSKIPBLOCK;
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
    rt::Value SETSCOPE(rt::Args a) override;
    rt::Value GLOBALUNIQUECHECK(rt::Args a) override;
    bool TBVALID_REPCODE(const rt::Value& value, const rt::Value& control);
    bool CHECKVARIABLE(const rt::Value& name);
    rt::Value INFOWINDOWSHOW(const rt::Value& kind);
    rt::Value INFOSAVE(const rt::Value& text, const rt::Value& caption);
    rt::Value UPDATEFOOTER(const rt::Value& width);
    rt::Value PBPARAMETERS();
    rt::Value PREREPORTBLOCK();
    rt::Value ENDREPORTBLOCK();
    rt::Value PBCODEBLOCK();

    // The codes as the edits show them (six characters each).
    std::string report_code() { return held_code(); }
    std::string client_code();
    // The block variable a note editor caption stands for (nullptr: none).
    std::string* block_of_caption(const std::string& caption);
    static const designer::DefinitionControls& definition();
};

class ETBREPCODE : public ui::EMPTYTBTABLESLE {
    RT_CLASS(ETBREPCODE)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a) override;
};
