// The boxes that ask for one value, each a modal dialog created with its
// owner and asked by SHOW:
//
//   INPUTBOX:SHOW(show state, caption, field spec, start value, Exit flag
//   [, label]): with a label, the label stands left of the edit
//       one edit typed by the field spec; answers the value confirmed with
//       OK, else the empty value of the field spec's type ("", 0, the empty date,
//       FALSE; NIL for other types).
//   INPUTBOXCOMBO:SHOW(show state, caption, field spec, start value,
//       choices, Exit flag, list size, label text, label size)
//       a label and a drop-down list filled from {text, value} rows;
//       answers the chosen value on OK, else the start value as given.
//   MODIFYBOX:SHOW(show state, caption, field spec, start text, Exit flag)
//       a one-character prefix beside a number; answers the prefix and the
//       number padded with "0" to six characters on OK, else the empty
//       value of the spec's type.
//
// The show state is not used: the boxes open centred. OKPRESSED tells
// whether OK closed the box.
#pragma once

#include "platform/gui/dialog.h"
#include "ui/dialogs/inputbox.names.h"
#include "ui/framework/dialogwin.h"

namespace util {
struct ComboQuestion;
}

namespace ui {

class INPUTBOX : public TBDIALOGWINDOW {
    RT_CLASS(INPUTBOX)
    RT_IVAR(OKPRESSED)
    RT_METHOD(INIT, SHOW, PBOK, PBEXIT)
public:
    bool OKPRESSED = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK(rt::Args a);
    rt::Value PBEXIT(rt::Args a);

protected:
    rt::Value answer_;  // the edit's value, taken when OK closes the box
};

class MODIFYBOX : public TBDIALOGWINDOW {
    RT_CLASS(MODIFYBOX)
    RT_IVAR(OKPRESSED)
    RT_METHOD(INIT, POSTINIT, SHOW, PBOK, PBEXIT)
public:
    bool OKPRESSED = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK(rt::Args a);
    rt::Value PBEXIT(rt::Args a);

private:
    rt::Value answer_;
};

class INPUTBOXCOMBO : public gui::DIALOGWINDOW {
    RT_CLASS(INPUTBOXCOMBO)
    RT_IVAR(OKPRESSED)
    RT_METHOD(INIT, SHOW, PBOK, PBEXIT)
public:
    bool OKPRESSED = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK(rt::Args a);
    rt::Value PBEXIT(rt::Args a);

private:
    rt::Value answer_;
};

// The empty value of a field spec's type.
rt::Value empty_of_spec(const rt::Value& fieldspec);

// The combo box the layers below ask through util::ask_combo: an
// INPUTBOXCOMBO over the owner (ui::register_classes installs it).
rt::Value ask_in_combo_box(const rt::Value& owner, const util::ComboQuestion& q);

}  // namespace ui
