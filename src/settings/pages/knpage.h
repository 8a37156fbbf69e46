// What the first edition's own settings pages share: Escape on a page
// cancels the system parameters dialog, and the loading and saving of a
// settings group through its parameter rows, driven by a table that binds
// each control to a row the group declares.
#pragma once

#include <span>

#include "settings/pages/pagekit.h"

namespace settings_pages {

// One control bound to a row of the page's setting group by the row's
// name. The setting and its kind come from the group's declaration
// (settings/edconst.h, declared_row): a tick for a logical, the text, the
// whole or decimal number, the date.
struct Binding {
    rt::NameConstant member;  // the page's control (&PAGE::Ctl::ODCMEDTPRICE)
    const char* row;     // the parameter row's name
};

// A page's bindings and the group whose routine declares their rows.
//
//   constexpr Binding kBindings[] = {{&PAGE::Ctl::ODCMEDTPRICE, "EDTPRICE"}, {&PAGE::Ctl::ODCMFIRSTLOTNO,
//   "FIRSTLOTNO"}}; constexpr GroupBindings kSettings{"EDITKNTABARRAY", kBindings};
struct GroupBindings {
    const char* group;
    std::span<const Binding> bindings;
};

class KNSETTINGSPAGE : public SETTINGSPAGE {
public:
    // Escape released with neither Shift, Ctrl nor Alt cancels the dialog
    // (its CANCELKNCONST).
    rt::Value KEYUP(gui::KEYEVENT* e) override;

protected:
    // The rows' stored texts into the bound controls (a control whose row
    // is missing keeps its state).
    void load(const rt::Array& rows, const GroupBindings& g);
    // The bound controls into their settings.
    void save(const GroupBindings& g);
};

// The same two steps for any page (both editions' pages share them). A row
// the group does not declare is an argument error naming it.
void load_bindings(const SETTINGSPAGE& page, const rt::Array& rows, const GroupBindings& g);
void save_bindings(const SETTINGSPAGE& page, const GroupBindings& g);

// Runs a group's row routine ("EDITKNTABARRAY") and stores the rows with
// UPDATEKNSYSPARAMETERS; answers the rows with their stored texts.
rt::Array kn_group_rows(const rt::Symbol& routine, bool write);

}  // namespace settings_pages
