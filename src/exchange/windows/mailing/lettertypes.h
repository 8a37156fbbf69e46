// The letter types of the address book: the list LETHDRBROWSER ("Letter
// Master"), the type's form LETHDRWINDOW (code, description, the two ticks
// and the grid of its parameters) and the parameter form LETDTLWINDOW
// ("Letter Detail Information"). OK on a type opens the template editor
// (LETTEXTWINDOW) and, once the template is saved, builds the type's data
// table anew. A type under which letters were written is neither modified
// nor removed (CHANGEABLE); when a type is modified, the parameters it had
// stay as they are and only those added in this visit can be changed.
#pragma once

#include <string>

#include "exchange/windows/mailing/lettertypes.names.h"
#include "exchange/windows/mailing/masters.h"
#include "exchange/windows/mailing/typeform.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class LETHDRWINDOW : public ui::TBFORM {
    RT_CLASS(LETHDRWINDOW)
    RT_IVAR(RCOUNT)
    RT_METHOD(TBVALID_MLHCODE, TBVALID, TBDEL, ADDTOOLBAR)
    RT_ACCESS(GLOBALLTCD)
public:
    // The record number of the type's last parameter when the form was laid
    // out for an existing type: the parameters up to it stay as they are.
    int32_t RCOUNT = 0;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBSHOW(rt::Args a) override;
    rt::Value SETSCOPE(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    bool TBVALID_MLHCODE(rt::Args a);
    // The framework's checks, then, on OK, the template editor: the type is
    // saved only when the template was.
    rt::Value TBVALID(rt::Args a) override;
    // Delete: refused while letters of the type exist or another station has
    // its data table open.
    rt::Value TBDEL(rt::Args a) override;
    std::string GLOBALLTCD() { return "LTCD"; }
    // The toolbar with room for "Remove" in the program's bold captions.
    rt::Value ADDTOOLBAR(rt::Args a) override;

    // The code as the form shows it, trimmed.
    std::string code();

private:
    rt::Value ctl(const rt::Symbol& member);
    rt::Value detail_server();
    mailing_windows::HeldValues held_;
};

class LETDTLWINDOW : public mailing_windows::TypedFieldForm {
    RT_CLASS(LETDTLWINDOW)
    RT_METHOD(ENABLEDISABLECTRL)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    // The width and decimals the chosen type fixes or leaves open. TRUE.
    bool ENABLEDISABLECTRL() override;

protected:
    const rt::Symbol& type_member() const override;

private:
    std::string type_code();
};

class LETHDRBROWSER : public ui::TBTABLE {
    RT_CLASS(LETHDRBROWSER)
    RT_METHOD(TBMODIFY_, TBREMOVE_)
public:
    rt::Value POSTINIT(rt::Args a) override;
    // Modify and Remove only for a type without letters.
    rt::Value TBMODIFY_(rt::Args a);
    rt::Value TBREMOVE_(rt::Args a);

private:
    bool changeable();
};
