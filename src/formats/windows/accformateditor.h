// The block editor of one stored format, FORMATEDITORAC, opened by the
// accounts format list's "&Edit": the user picks a block of the format's
// document type, sees its lines in the grid and adds, changes and removes
// them through the line form (FORMATDETAILAC), or opens the line designer
// (EDITFORMATAC) on the current line with F2. The grid edits the block's
// own line array inside FMTARRAY; OK writes the whole format back. "All
// Blocks" shows a copy of every block's lines, read only.
#pragma once

#include "formats/windows/accformateditor.names.h"
#include "ui/framework/form.h"

class FORMATEDITORAC : public ui::TBFORM {
    RT_CLASS(FORMATEDITORAC)
    RT_IVAR(ADATAARRAY, FMTARRAY)
    RT_METHOD(ADDTOOLBAR, TBVALID_MFMTBLOCK, GETALLBLOCKS, KEYF2, UPDATELINE)
    RT_ACCESS(DETAILCOUNT, TBDETAILWINDOWATTOP, TBDETAILWINDOWATTOPONGRID)
    RT_METHOD(TBOK, TBCANCEL)
public:
    rt::Array ADATAARRAY{};
    rt::Array FMTARRAY{};

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    bool TBVALID_MFMTBLOCK(rt::Args a);
    // GETALLBLOCKS(@result): every line of the blocks the format holds, in
    // the document type's block order, numbered from 1 within each block.
    rt::Value GETALLBLOCKS(rt::Args a);
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYF2(rt::Args a);
    rt::Value UPDATELINE(rt::Args a);
    int32_t DETAILCOUNT();
    bool TBDETAILWINDOWATTOP() { return true; }
    bool TBDETAILWINDOWATTOPONGRID() { return true; }
    rt::Value TBOK(rt::Args a) override;
    rt::Value TBCANCEL(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;

private:
    rt::Value ctl(const rt::Symbol& member);
    rt::Value list();
    rt::Value lines_server();
    // The blocks of the format's document type, {caption, block name} rows.
    rt::Array type_blocks();
    void switch_editing(bool on);
};
