// The query designer's windows: the list of queries QUERYMASTBROWSER, the
// form of one query QUERYWIN (its code and name, its variables and click
// event edited in the note editor, a grid of the files it reads and a grid
// of its columns) and the two detail forms of those grids,
// QRYFILESDETAILWINDOW (one file: table, index order, level, relation) and
// QRYFIELDSDETAILWINDOW (one column: a table field or a script, caption,
// type, width, decimals, print condition).
#pragma once

#include <string>

#include "designer/windows/definitionform.h"
#include "designer/windows/query/querywin.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class QUERYMASTBROWSER : public ui::TBTABLE {
    RT_CLASS(QUERYMASTBROWSER)
    RT_METHOD(TBPRINT_)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBPRINT_(rt::Args a);
};

class QUERYWIN : public designer::DefinitionForm<QUERYWIN> {
    RT_CLASS(QUERYWIN)
    RT_IVAR(AFIELDS, FIELDSDETAIL, MVARIABLES, COLUMNBLOCK, CLICKEVENTBLOCK, ISFILEBROWSER, ODCFILEWINDOW)
    RT_IVAR(ODCFIELDWINDOW, NOTETBL)
    RT_METHOD(TBVALID_QRYCODE, TBDETAILDESTROY_)
    RT_ACCESS(DETAILCOUNT_)
    RT_METHOD(CHANGEBROWSER, INFOWINDOWSHOW, INFOSAVE, PBVARIABLES, PBCLICKEVENT, PBPARAMETERS)
public:
    std::string CLICKEVENTBLOCK;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value SETSCOPE(rt::Args a) override;
    bool TBVALID_QRYCODE(const rt::Value& value, const rt::Value& control);
    rt::Value INFOWINDOWSHOW(const rt::Value& kind);
    rt::Value INFOSAVE(const rt::Value& text, const rt::Value& caption);
    rt::Value PBCLICKEVENT();
    rt::Value PBPARAMETERS();

    // The code as the edit shows it (six characters).
    std::string code() { return held_code(); }
    // Answers NIL to a stored text (registered by hand).
    void CHECKVARIABLE(const rt::Value& name) { add_variable(name); }
    static const designer::DefinitionControls& definition();
};

class QRYFILESDETAILWINDOW : public ui::TBFORM {
    RT_CLASS(QRYFILESDETAILWINDOW)
    RT_IVAR(PLEVEL)
    RT_METHOD(TBDEL, INDEXLIST, TBSLEVALID_FILENAME, TBVALID_FILELEVEL, ENDISCONTROL)
public:
    int32_t PLEVEL = 0;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value TBDEL(rt::Args a) override;
    bool INDEXLIST();
    bool ENDISCONTROL();
    bool TBSLEVALID_FILENAME();
    bool TBVALID_FILELEVEL(const rt::Value& value, const rt::Value& control);
    QUERYWIN* master();
};

class QRYFIELDSDETAILWINDOW : public designer::ColumnForm<QRYFIELDSDETAILWINDOW, QUERYWIN> {
    RT_CLASS(QRYFIELDSDETAILWINDOW)
    RT_IVAR(PSNO)
    RT_METHOD(PBCODEBLOCK, ENABLEDISABLECONTROL, ENDISCONTROL)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    bool ENDISCONTROL();
};
