// PARAMETERCONTROL: one row of a parameter window (paramwin.h). A row holds
// a caption, a value control of one of nine kinds, the row's place and
// widths in text units, a default value and a field spec. Made, it turns
// its text units into pixels (a column is 7.5 pixels, a row LINEHEIGHT + 2)
// and keeps the extent it needs (LASTROW, LASTCOL) so that the window can
// size itself; drawn (once the window has its final size), it creates its
// controls on the window, names them, gives them value and content and
// appends them to the window's MYCONTROLS and ALLEDITCONTROL.
//
// The kinds are the control classes TBSINGLELINEEDIT (UEXTRA: typed text in
// upper case, default TRUE), TBCOMBOBOX (UEXTRA: {{text, value}, ...},
// default Yes/No), TBCHECKBOX (UEXTRA: caption left of the box),
// TBRADIOBUTTON, TBRADIOBUTTONGROUP (UEXTRA: the values of the radio
// buttons drawn just before it), TBPUSHBUTTON, TBGROUPBOX, TBFIXEDTEXT and
// TBBROWSER; any other class is refused with a message.
//
// The value control of a row is named SYMFIELD (an unnamed row: its kind
// followed by the count of earlier rows in five digits); the caption text
// in front of an edit or a combo box is named TXT and its id in five digits.
#pragma once

#include "platform/runtime/object.h"
#include "ui/dialogs/paramrow.names.h"

namespace ui {

class PARAMETERCONTROL : public rt::Object {
    RT_CLASS(PARAMETERCONTROL)
    RT_IVAR(OWNER, ROW, COL, CAPTION, CAPTIONWIDTH, SYMFIELD, SYMFIELDWIDTH, DEFAULTVAL, FIELDSPEC, SYMCLASS, UEXTRA)
    RT_IVAR(NEXTRALINES, SYMACTUALCLASS, LASTROW, LASTCOL, LINEHEIGHT, CHELPCONTEXT)
    RT_METHOD(INIT, FIXEDTEXT, SINGLELINEEDIT, COMBOBOX, CHECKBOX, PUSHBUTTON, GROUPBOX, BBROWSER, RADIOBUTTONANDGROUP)
public:
    rt::Value OWNER;  // the window; NIL once the window is closed
    int32_t ROW = 0;
    int32_t COL = 0;
    rt::Value CAPTION;
    int32_t CAPTIONWIDTH = 0;
    rt::Value SYMFIELD;
    int32_t SYMFIELDWIDTH = 0;
    rt::Value DEFAULTVAL;
    rt::Value FIELDSPEC;
    rt::Value SYMCLASS;
    rt::Value UEXTRA;
    int32_t NEXTRALINES = 0;
    rt::Value SYMACTUALCLASS;
    int32_t LASTROW = 0;
    int32_t LASTCOL = 0;
    int32_t LINEHEIGHT = 20;
    rt::Value CHELPCONTEXT;

    // INIT(owner, row, column, caption, caption width, field name, field
    // width, default value, field spec, kind, extra, extra lines, actual
    // class, help context, line height).
    rt::Value INIT(rt::Args a);

    // The drawing methods, one per kind, each with the control id; TRUE.
    rt::Value FIXEDTEXT(rt::Args a);
    rt::Value SINGLELINEEDIT(rt::Args a);
    rt::Value COMBOBOX(rt::Args a);
    rt::Value CHECKBOX(rt::Args a);
    rt::Value PUSHBUTTON(rt::Args a);
    rt::Value GROUPBOX(rt::Args a);
    rt::Value BBROWSER(rt::Args a);
    rt::Value RADIOBUTTONANDGROUP(rt::Args a);

    // The drawing method of the row's kind (none for an empty kind).
    rt::Symbol draw_method() const;
};

// The radio buttons drawn and not yet claimed by a group (one list for the
// whole program); for tests.
size_t pending_radio_buttons();

}  // namespace ui
