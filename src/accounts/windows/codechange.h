// CHANGECODEWINDOW: the dialog the code and number changes are built on.
// A picker of the kind (a combo box, or a lookup edit in its place), the
// old and the new code, and "C&HANGE": the empty and unchanged entries
// are refused, the subclass checks the new code (and may offer a merge),
// the user confirms, and the subclass's change runs under a progress
// window. Afterwards the dialog is emptied for the next change, or closes.
//
// A subclass overrides the hooks: fill_combo, check_new_code,
// change_code, init_from_list (the picked kind into the old code), and
// EDITFOCUSCHANGE for checks of its own.
#pragma once

#include <string>

#include "accounts/windows/codechange.names.h"
#include "ui/framework/dialogwin.h"

namespace util {
class Progress;
}

class CHANGECODEWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(CHANGECODEWINDOW)
    RT_IVAR(OSBWINDOW, ODCMSLENAME, SELECTIONBYSLE, CONTINUEWINDOW, LSUPFLAG)
    RT_METHOD(PBCHANGE, CHANGESERVERCODE)
public:
    // The progress window of a running change. The change shows its
    // progress through the program's progress service, which owns that
    // window, so the field stays NIL for code that reads it.
    rt::Value OSBWINDOW;
    rt::Value ODCMSLENAME;  // the lookup edit in place of the combo box
    bool SELECTIONBYSLE = false;
    bool CONTINUEWINDOW = true;
    bool LSUPFLAG = false;
    rt::Value CCODETEXT;   // the code text of the labels ("Voucher No.")
    rt::Value CNAMELABEL;  // the name caption

    rt::Value INIT(rt::Args a) override;
    // SHOW(show state, code caption, name caption, field spec, combo field
    // spec, lookup class, name, old code, new code, supplier flag).
    rt::Value SHOW(rt::Args a) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    bool PBCHANGE();
    // CHANGESERVERCODE(table, field, order): the rows of the table whose
    // field holds the old code take the new one, all or none.
    bool CHANGESERVERCODE(const rt::Value& table, const rt::Value& field, const rt::Value& order);

    // The hooks, with the base's behaviour.
    virtual bool fill_combo(const rt::Value& combo);
    // FALSE refuses the new code (the subclass has said why); a subclass
    // that merges sets `merge`.
    virtual bool check_new_code(const std::string& new_code, bool& merge);
    virtual bool change_code(const std::string& old_code, const std::string& new_code, util::Progress* progress);
    virtual void init_from_list();

    // The texts the dialog shows.
    std::string old_text();
    std::string new_text();
    // The picked kind: the combo's value, or the lookup's stored value.
    rt::Value picked();
    std::string caption_text();

protected:
    rt::Value picker();
    void focus(rt::Symbol member);
    // Empties the picker (filled again) and both codes.
    void clear_entries();
};
