// INFOWINDOW, the designers' note editor: a multi-line edit with the text
// to edit, the "Require List" box, OK and Cancel. SHOW(mode, text,
// caption) edits the text modally; OK closes and hands the edited text to
// the owner's INFOSAVE(text, caption); Cancel closes and changes nothing.
#pragma once

#include <string>

#include "ui/framework/dialogwin.h"

class INFOWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(INFOWINDOW)
public:
    rt::Value OOWNER;
    std::string MCAPTION;

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value NEWSIZE(const rt::Value& size);
    rt::Value PBOK();
    rt::Value PBCANCEL();
};
