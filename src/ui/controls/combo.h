// The program's combo box: the layer's COMBOBOX with the shared control
// members (controls.h), lists filled from a data server, and small helpers.
//
//   FILLUSINGBLANK(server, text field, value field [, blank first = TRUE,
//       blank text]): one entry {text, value} per record of the server in its
//       current order and filter, plus a blank entry read on the record after
//       the last (first or last; the blank text, when given, shows on a
//       first blank entry); the first entry is selected; TRUE.
//   FILLCONDITIONALY(server, seek block, while block, for block, text block,
//       value block, blank position, blank text): the entries of the records
//       from GOTOP (or a soft seek of the seek block's key) while the while
//       block holds, those the for block accepts; blank entry first (TRUE),
//       last (FALSE) or none (NIL); blocks get (server, owner window); the
//       entries.
//   TEXTLIMIT (assign), SETDROPPEDWIDTH(n characters: n x 8 pixels),
//   ISDROPPED, SHOWDROPPED (drops the list as F4 does).
// Asked whether its list is dropped (CB_GETDROPPEDSTATE, wParam 0), the box
// answers 0 and posts itself a Tab: the focus moves on as Tab moves it.
#pragma once

#include "platform/gui/listbox.h"
#include "ui/controls/combo.names.h"

namespace ui {

class TBCOMBOBOX : public gui::COMBOBOX {
    RT_CLASS(TBCOMBOBOX)
    RT_METHOD(FILLUSINGBLANK, FILLCONDITIONALY, SETDROPPEDWIDTH, ISDROPPED, SHOWDROPPED)
public:
    rt::Value DISABLE(rt::Args a) override;
    rt::Value FOCUSCHANGE(gui::EVENT* e) override;
    rt::Value DISPATCH(gui::EVENT* e) override;
    rt::Value FILLUSINGBLANK(rt::Args a);
    rt::Value FILLCONDITIONALY(rt::Args a);
    rt::Value SETDROPPEDWIDTH(rt::Args a);
    rt::Value ISDROPPED(rt::Args a);
    rt::Value SHOWDROPPED(rt::Args a);
    rt::Value assign_value(const rt::Value& v) override;
};

}  // namespace ui
