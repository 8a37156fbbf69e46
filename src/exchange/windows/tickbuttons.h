// The buttons of a window that lists the online service's rows to tick
// (ticks.h), between the window's own OK button and its list: select the
// current row, every row, none, or turn every tick over. Each window joins
// them into its controls where its tab order has them.
#pragma once

#include "platform/gui/types.h"
#include "ui/controls/names.cls.h"
#include "ui/windecl.h"

namespace TICKBUTTONS_decl {

using gui::ControlKind;
using names::ui_controls::cls::TBPUSHBUTTON;

constexpr ui::ControlDecl kTickButtons[] = {
    {102,
     "OCCPBDESELECTALL",
     &TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Deselect All",
     {166, 236, 56, 16},
     0,
     "Deselect All"},
    {103, "OCCPBINVERTALL", &TBPUSHBUTTON, ControlKind::PushButton, "&Invert All", {110, 236, 52, 16}, 0, "Invert All"},
    {104, "OCCPBSELECTALL", &TBPUSHBUTTON, ControlKind::PushButton, "Select &All", {54, 236, 52, 16}, 0, "Select All"},
    {105, "OCCPBSELECT", &TBPUSHBUTTON, ControlKind::PushButton, "&Select", {4, 236, 46, 16}, 0, "Select"},
};

}  // namespace TICKBUTTONS_decl
