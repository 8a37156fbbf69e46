// FIELDSDETAILWINDOW, the detail form of the report designer's column
// list: one REPDTL row, a field of one of the report's files or a column
// whose value a script (written in the note editor) gives; its caption,
// type, width, decimals, alignment, print condition, total and graph role.
#pragma once

#include "designer/windows/definitionform.h"
#include "designer/windows/report/fieldsdetail.names.h"
#include "designer/windows/report/reportwin.h"
#include "ui/framework/form.h"

class FIELDSDETAILWINDOW : public designer::ColumnForm<FIELDSDETAILWINDOW, REPORTWINDOW> {
    RT_CLASS(FIELDSDETAILWINDOW)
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
