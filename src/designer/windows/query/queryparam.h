// The prompts of one query: the list QRYPARAMBROWSER "Query Parameters",
// opened from the query form's "Parameters" button (which it disables
// until the list closes), and its entry form PARAMDETAILWIN "Parameter
// Information", which shows the fields a prompt of the chosen control
// class needs, checks the row and declares the prompt's variables in the
// query's variable list.
#pragma once

#include <string>

#include "designer/windows/paramkit.h"
#include "designer/windows/query/queryparam.names.h"
#include "platform/gui/types.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class QRYPARAMBROWSER : public ui::TBTABLE {
    RT_CLASS(QRYPARAMBROWSER)
    RT_IVAR(OWIN, QRYCODE)
    RT_METHOD(TBEXIT)
public:
    // Its form opens over the list's top.
    bool TBWINDOWATTOP() override { return true; }
    rt::Value OWIN;
    std::string QRYCODE;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value TBEXIT(rt::Args a) override;
};

class PARAMDETAILWIN : public ui::TBFORM {
    RT_CLASS(PARAMDETAILWIN)
    RT_IVAR(AFIELDS, AFIELDSPC, ASYMCLASS)
    RT_METHOD(TBSLEVALID_FILENAME, HIDESHOWCONTROL, INDEXLIST)
public:
    rt::Array AFIELDS;
    // The file the index-order and field lists were filled for.
    std::string LISTEDFILE;
    rt::Array AFIELDSPC;
    rt::Array ASYMCLASS;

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

    QRYPARAMBROWSER* list();

private:
    paramkit::Places places_;
};
