// What the first edition's own settings pages share: Escape on a page
// cancels the system parameters dialog, and the loading and saving of a
// settings group through its parameter rows, driven by a table that binds
// each control to its row and setting.
#pragma once

#include <span>

#include "settings/pages/pagekit.h"

namespace settings_pages {

// How a control shows a row's stored text and gives its setting a value.
enum class Bind : uint8_t {
    Tick,   // "T" ticks; saved as a logical
    Text,   // the text unchanged (an edit, or a list's code)
    Whole,  // the text's number; saved as a whole number
    Float,  // the text's number; saved as a floating number
    Date,   // the text read in the date format in force; saved as a date
};

// One control bound to a row of the group and to a setting.
struct Binding {
    const char* member;   // the page's control member ("ODCMEDTPRICE")
    const char* row;      // the parameter row's name
    const char* setting;  // the setting's name
    Bind bind;
    bool global = false;  // a setting of the global settings object, not of the system constants
};

class KNSETTINGSPAGE : public SETTINGSPAGE {
public:
    // Escape released with neither Shift, Ctrl nor Alt cancels the dialog
    // (its CANCELKNCONST).
    rt::Value KEYUP(gui::KEYEVENT* e) override;

protected:
    // The rows' stored texts into the bound controls (a control whose row
    // is missing keeps its state).
    void load(const rt::Array& rows, std::span<const Binding> bindings);
    // The bound controls into their settings.
    void save(std::span<const Binding> bindings);
    rt::Value value_for(const Binding& b) const;
};

// The same two steps for any page (both editions' pages share them).
void load_bindings(const SETTINGSPAGE& page, const rt::Array& rows, std::span<const Binding> bindings);
void save_bindings(const SETTINGSPAGE& page, std::span<const Binding> bindings);
rt::Value bound_value(const SETTINGSPAGE& page, const Binding& b);

// Runs a group's row routine ("EDITKNTABARRAY") and stores the rows with
// UPDATEKNSYSPARAMETERS; answers the rows with their stored texts.
rt::Array kn_group_rows(const char* routine, bool write);

}  // namespace settings_pages
