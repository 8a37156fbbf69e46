// The parameter rows of one report definition: the list PARAMBROWSER
// "Report Parameters", opened from the designer form's "&Parameters" button
// (the form stays disabled until the list closes), and its entry form
// PARAMDETAILWINDOW "Parameter Information", whose fields follow the chosen
// type of control; saving a row declares its variables in the definition's
// variable list.
#pragma once

#include <string>

#include "designer/windows/paramkit.h"
#include "designer/windows/report/paramdetail.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class REPORTWINDOW;

class PARAMBROWSER : public ui::TBTABLE {
    RT_CLASS(PARAMBROWSER)
    RT_IVAR(OWIN, REPCODE, REPCLCODE)
    RT_METHOD(TBEXIT)
public:
    // Its form opens over the list's top.
    bool TBWINDOWATTOP() override { return true; }
    rt::Value OWIN;
    std::string REPCODE;
    std::string REPCLCODE;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value TBEXIT(rt::Args a) override;
};

class PARAMDETAILWINDOW : public ui::TBFORM {
    RT_CLASS(PARAMDETAILWINDOW)
    RT_IVAR(AFIELDS)
    RT_METHOD(TBSLEVALID_FILENAME, HIDESHOWCONTROL, INDEXLIST)
public:
    rt::Array AFIELDS;
    // The file the index-order and field lists were filled for.
    std::string LISTEDFILE;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    bool TBSLEVALID_FILENAME();
    bool HIDESHOWCONTROL();
    bool INDEXLIST();

    PARAMBROWSER* list();

private:
    paramkit::Places places_;
};
