// An edit whose value comes with a type from a short fixed list (an amount
// that is a percentage or a sum, say).
//
// TBSLEWITHTYPE: SETTYPES(types [, box width, arrow width]) gives the types,
// each a text or a pair {caption, short text}; with two or more the current
// type's short text shows in a box at the edit's right end. F4, a click on
// the box or the edit's right-click menu change the type: with two types
// each request toggles, with more the menu of the captions opens under the
// edit (a choice arrives as the menu command "Type" + three digits). An
// owner with a method "KeyF4At_" + the edit's name takes F4 and the clicks
// over. VALUETYPENO (from 1) and VALUETYPE (the short text) read and set
// the type; a number out of range or an unknown text changes nothing. With
// two types the tool tip says "Use F4 to Change" and lists them.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/menu.h"
#include "ui/controls/controls.h"
#include "ui/controls/typededit.names.h"

namespace ui {

class TBSLEWITHTYPE : public TBSINGLELINEEDIT {
    RT_CLASS(TBSLEWITHTYPE)
    RT_METHOD(INIT, SETTYPES, SHOWTYPEMENU, OPENTABLE, REFRESH, DRAWBUTTON, PREINIT, POSTINIT)
public:
    static constexpr uint32_t kOpenMessage = 0x1301;
    static constexpr int kFirstTypeId = 1959;

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value DISPATCH(gui::EVENT* e) override;
    rt::Value SETTYPES(rt::Args a);
    rt::Value SHOWTYPEMENU(rt::Args a);
    rt::Value OPENTABLE(rt::Args a);
    rt::Value PREMENUCOMMAND(rt::Args a);
    rt::Value REFRESH(rt::Args a);
    rt::Value DRAWBUTTON(rt::Args a);
    // What INIT does before and after it ends (nothing here).
    virtual rt::Value PREINIT(rt::Args) { return rt::Value(true); }
    virtual rt::Value POSTINIT(rt::Args) { return rt::Value(); }

    // Makes type n current (1 to the number of types); false when out of range.
    bool set_type(int n);

    int type_count = 0;
    std::vector<std::string> short_texts, captions;
    int32_t VALUETYPENO = 0;
    std::string VALUETYPE;
    int arrow_width = 0, box_width = 0;
    rt::Value type_menu;
    gui::Size size_at_creation;
};

// The menu of the template "TBSleWithTypeMenuMain": the pop-up "Type"
// (1958) with its first entry "Type001" (1959).
class TBSLEWITHTYPEMENUMAIN : public gui::MENU {
    RT_CLASS(TBSLEWITHTYPEMENUMAIN)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

// The same with one entry per caption: ids 1959 on, names Type001 on.
class TBSLEWITHTYPEMENUSUB : public TBSLEWITHTYPEMENUMAIN {
    RT_CLASS(TBSLEWITHTYPEMENUSUB)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

}  // namespace ui
