// TBNARRATIONEDIT, the several-line edit in which a voucher's narration is
// typed: a down arrow at its right edge (or F4) opens the standard
// narrations (NARRATIONBROWSER as this edit's pop-up list, ordered by the
// text) beside it, and a narration chosen there replaces the edit's text.
// Enter puts no line break in: it moves on as Tab does.
//
// NONDATAWINDOWOWNER(window): the first window up the owner chain that is
// not a data window (an entry form or browse list): the owner a control
// gives the windows it opens. Anything that is not a data window (a
// control, NIL) comes back as it is.
#pragma once

#include "ui/controls/controls.h"
#include "ui/lookups/narrationedit.names.h"

namespace ui {

class TBNARRATIONEDIT : public TBMULTILINEEDIT {
    RT_CLASS(TBNARRATIONEDIT)
    RT_IVAR(ONARRATIONBROWSER)
    RT_METHOD(CREATETABLE, OPENTABLE, GETBUTTONAREA, DRAWBUTTON)
public:
    // The private message that opens the list (wParam 1).
    static constexpr uint32_t kOpenList = 0x1301;

    rt::Value ONARRATIONBROWSER;

    // INIT(owner, id, origin, size, style): a multi-line edit with the arrow.
    rt::Value INIT(rt::Args a) override;
    // The list, made once for the edit's life; TRUE.
    rt::Value CREATETABLE(rt::Args a);
    // Shows the list with the focus in it; TRUE.
    rt::Value OPENTABLE(rt::Args a);
    rt::Value DISPATCH(gui::EVENT* e) override;
    // The arrow's strip {left, top, right, bottom} into the array given.
    rt::Value GETBUTTONAREA(rt::Args a);
    rt::Value DRAWBUTTON(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
};

rt::Value NONDATAWINDOWOWNER(const rt::Value& window);

}  // namespace ui
