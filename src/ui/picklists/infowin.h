// Two read-mostly text windows and the string breaker they use.
//
// INFORMATIONWINDOW ("INFORMATION FORM"): a long text in a fixed-pitch
// font with the DOS character set inside a group box, with OK and Cancel;
// SHOW(show state, text, caption) fills and shows it, OK hands the edited
// text and the caption to the owner's INFOSAVE, Cancel reports nothing.
// NEWSIZE (assign) scales the text and the buttons to a new size, never
// lower than the window is.
//
// TAXDETAILWINDOW ("Tax Description"): SHOW(show state, descriptions) lists
// tax descriptions broken into lines of at most 140 characters, a blank
// line after each, in a wide window whose height follows the line count.
//
// ARRANGESTRING(text, width) -> {pieces joined by CR LF, piece count}: a
// text of length L gives L / width + 1 pieces (the last one empty when L
// is a multiple of the width).
#pragma once

#include <string>

#include "ui/framework/dialogwin.h"
#include "ui/picklists/infowin.names.h"

namespace ui {

class INFORMATIONWINDOW : public TBDATADIALOG {
    RT_CLASS(INFORMATIONWINDOW)
    RT_IVAR(OWNERWINDOW)
    RT_METHOD(INIT, SHOW, PBOK, PBCANCEL, SETDOSFONT)
public:
    rt::Value OWNERWINDOW;

    rt::Value INIT(rt::Args a);
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK(rt::Args a);
    rt::Value PBCANCEL(rt::Args a);
    rt::Value SETDOSFONT(rt::Args a);
    rt::Value set_NEWSIZE(const rt::Value& d);
};

class TAXDETAILWINDOW : public TBDIALOGWINDOW {
    RT_CLASS(TAXDETAILWINDOW)
    RT_IVAR(NOOFLINES)
    RT_METHOD(INIT, SHOW)
public:
    int32_t NOOFLINES = 0;

    rt::Value INIT(rt::Args a);
    rt::Value SHOW(rt::Args a) override;
};

// ARRANGESTRING as a C++ call: the arranged text and the piece count.
std::pair<std::string, int> arrange_string(const std::string& text, int width);

void register_info_windows();

}  // namespace ui
