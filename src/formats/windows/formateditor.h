// FORMATEDITOR, the block editor of the format designer, and FORMATDETAIL,
// its line form. The editor loads one stored format whole into FMTARRAY
// ({{block name, {{line number, text} ...}} ...}), shows one block at a
// time (or, as a view only, all blocks) in a grid whose rows are that
// block's own line array, and writes the whole format back through the
// format writer on OK; Cancel writes nothing. The line form is laid over
// the grid row it edits; F2 opens the line in the line editor.
#pragma once

#include "formats/windows/formateditor.names.h"
#include "ui/framework/form.h"

namespace ui {
struct WindowDecl;
}

class FORMATEDITOR : public ui::TBFORM {
    RT_CLASS(FORMATEDITOR)
    RT_IVAR(ADATAARRAY, FMTARRAY)
    RT_METHOD(ADDTOOLBAR, TBVALID_MFMTBLOCK, KEYF2, UPDATELINE, FONTHELP, TBOK, TBCANCEL)
    RT_METHOD(TBDELETE, TBDELONOK)
public:
    rt::Array ADATAARRAY;
    rt::Array FMTARRAY;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBVALID_MFMTBLOCK(rt::Args a);
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYF2();
    rt::Value UPDATELINE(const rt::Value& text);
    rt::Value FONTHELP();
    rt::Value TBOK(rt::Args a) override;
    rt::Value TBCANCEL(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    // The format's master row is never deleted from here.
    rt::Value TBDELETE(rt::Args) override { return rt::Value(false); }
    // OK without lines is refused and the editor stays.
    rt::Value TBDELONOK(rt::Args a) override;
    // Cancel stays on while the lines wait for OK.
    void enable_button(Button b, bool on) override;

    // The list the editor was opened from and the grid's line table.
    rt::Value list();
    rt::Value lines_table();
    int32_t line_count();

private:
    void switch_line_commands(bool on);
    // Whether the line on its way to the line editor was written as a
    // code block, whose braces the editor does not show.
    bool editing_code_block_ = false;
    int32_t line_order_ = 0;
};

class FORMATDETAIL : public ui::TBFORM {
    RT_CLASS(FORMATDETAIL)
    RT_METHOD(TBWINDOWPOS_)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value TBWINDOWPOS_(rt::Args a);

protected:
    // The layout the form is built on (the accounts line form has its own).
    virtual const ui::WindowDecl& layout() const;

private:
    // The form one grid row high, its edits the form's height.
    void fit_to_row();
};

// The accounts format editor's line form: the line form on the layout
// "FormatDetailAc".
class FORMATDETAILAC : public FORMATDETAIL {
    RT_CLASS(FORMATDETAILAC)

protected:
    const ui::WindowDecl& layout() const override;
};

namespace formats_windows {

// Whether a line's text passes the line form's check: blank and comment
// lines do; any other must compile as the format's load compiles it for a
// print (a code block, or a line of output calls).
bool format_line_compiles(const std::string& text);

}  // namespace formats_windows
