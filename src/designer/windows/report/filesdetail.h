// FILESDETAILWINDOW, the detail form of the report designer's file list:
// one REPFILES row, either a table the report opens (with its index order
// and, when "Run Loop" is ticked, a loop at its level) or a condition loop
// driven by scripts alone; a loop row's record block, loop condition and
// loop skip condition are written in the note editor through the designer.
#pragma once

#include "designer/windows/report/filesdetail.names.h"
#include "ui/framework/form.h"

class REPORTWINDOW;

class FILESDETAILWINDOW : public ui::TBFORM {
    RT_CLASS(FILESDETAILWINDOW)
    RT_IVAR(PLEVEL)
    RT_METHOD(TBDEL, INDEXLIST, TBSLEVALID_FILENAME, TBVALID_LOOPLEVEL, PBRECORDBLOCK, PBLOOPBLOCK, PBLOOPSKIPBLOCK)
public:
    int32_t PLEVEL = 0;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value TBDEL(rt::Args a) override;
    bool INDEXLIST();
    bool TBSLEVALID_FILENAME();
    bool TBVALID_LOOPLEVEL(const rt::Value& value, const rt::Value& control);
    rt::Value PBRECORDBLOCK();
    rt::Value PBLOOPBLOCK();
    rt::Value PBLOOPSKIPBLOCK();

    REPORTWINDOW* master();
    bool condition();  // the criterion is "C"
    bool looping();    // a condition loop, or "Run Loop" ticked
    void loop_box(bool on);
    void file_box(bool on);
    void preset_conditions();
};
