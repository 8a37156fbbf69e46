// INFOWINDOW, the designers' note editor: the block's text in a multi-line
// edit (REPMULTILINEEDIT), the "Require List" box, OK and Cancel. The
// opener sets NEWSIZE and calls SHOW(mode, text, caption); OK closes and
// hands the edited text to the owner's INFOSAVE(text, caption); Cancel
// closes and changes nothing. With "Require List" ticked a colon typed
// after OTBR (or SELF) offers the report's declared variables, and after
// OTBR:<file variable> the members of that table class, in LISTWINDOW.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designer/windows/report/infowindow.names.h"
#include "ui/controls/controls.h"
#include "ui/framework/dialogwin.h"

class INFOWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(INFOWINDOW)
    RT_IVAR(OWNERWINDOW)
    RT_METHOD(INIT, SHOW, NEWSIZE, PBOK, PBCANCEL)
public:
    rt::Value OWNERWINDOW;
    std::string MCAPTION;

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value NEWSIZE(const rt::Value& size);
    rt::Value PBOK();
    rt::Value PBCANCEL();
    bool require_list();
    // The owner's declared variables (its MVARIABLES as VARLIST splits it).
    std::vector<std::string> variables();
};

class REPMULTILINEEDIT : public ui::TBMULTILINEEDIT {
    RT_CLASS(REPMULTILINEEDIT)
    RT_IVAR(NCURPOS)
    RT_METHOD(INSERT, LIST)
public:
    uint32_t NCURPOS = 0;

    rt::Value DISPATCH(gui::EVENT* e) override;
    rt::Value FOCUSCHANGE(gui::EVENT* e) override;
    void default_char(uint32_t ch) override;
    int32_t curpos() const { return sel_start() + 1; }
    void set_curpos(int32_t n);
    bool INSERT(const rt::Value& text);
    bool LIST();
};

class LISTWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(LISTWINDOW)
    RT_IVAR(OEDIT)
    RT_METHOD(KEYENTER, KEYESC)
public:
    rt::Value OEDIT;  // the edit that receives the choice

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYENTER();
    rt::Value KEYESC();
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value LISTBOXCLICK(gui::EVENT* e);
};

class REPLISTBOX : public ui::TBLISTBOX {
    RT_CLASS(REPLISTBOX)
public:
    rt::Value KEYUP(gui::KEYEVENT* e) override;
};

namespace designer_windows {

// What the pick list offers for the text before a typed colon: the
// declared variables after OTBR or SELF, the instance variables and then
// the methods of a file variable's class after OTBR:<name>; nothing when
// neither applies.
std::optional<std::vector<std::string>> note_pick_list(std::string_view before_caret,
                                                       const std::vector<std::string>& variables);

}  // namespace designer_windows
