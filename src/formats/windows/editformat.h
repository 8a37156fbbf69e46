// EDITFORMAT, the line editor of the format designer: one format line (or
// one call's argument list) split into its top-level parts, a grid row a
// part, so that the user changes one part at a time. F2 on a row opens a
// further line editor on that row's own parts; OK joins the parts again
// and hands the text to the window that opened the editor (its
// UPDATELINE), which is disabled while the editor is open. Nothing here
// writes to the format table.
#pragma once

#include <string>

#include "formats/windows/editformat.names.h"
#include "ui/framework/datawin.h"

namespace ui {
struct WindowDecl;
}

class EDITFORMAT : public ui::TBDATAWINDOW {
    RT_CLASS(EDITFORMAT)
    RT_IVAR(FMTARRAY, OWNERBROWSER, OCALLINGWINDOW)
    RT_METHOD(UPDDATAARRAY, KEYF2, UPDATELINE, PBOK)
public:
    rt::Array FMTARRAY;
    rt::Value OWNERBROWSER;
    rt::Value OCALLINGWINDOW;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    // UPDDATAARRAY(statement, kind): the parts array, one {TYPE, STATEMENT,
    // EXP, SEPRATOR, STARTTAG, ENDTAG} a row; empty when there is nothing
    // to split.
    rt::Array UPDDATAARRAY(const rt::Value& statement, const rt::Value& kind);
    // SHOW(show state, statement, kind, calling window, parts).
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYF2();
    rt::Value UPDATELINE(const rt::Value& text);
    rt::Value PBOK();
    rt::Value DESTROY(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;

    // The part table (the grid's server).
    rt::Value parts_table();

protected:
    // The layout the window is built on (the accounts editor has its own).
    virtual const ui::WindowDecl& layout() const;

private:
    void hide_continuations();
};

// The line editor of the accounts format editor (FORMATEDITORAC): the same
// editor on the layout "EditFormatAc"; F2 in it opens another of its kind.
class EDITFORMATAC : public EDITFORMAT {
    RT_CLASS(EDITFORMATAC)

protected:
    const ui::WindowDecl& layout() const override;
};

namespace formats_windows {

// The splitting of UPDDATAARRAY: kind beginning with "ARG" splits a whole
// line, any other kind an argument list.
rt::Array split_line_parts(const std::string& statement, const std::string& kind);

// Whether a part row's type names no function ("Arg." or "Exp.").
bool plain_part_type(const std::string& type);

}  // namespace formats_windows
