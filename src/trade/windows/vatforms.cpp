/*
 * Asks an edition's VAT gate which step comes next, then creates the matching window by class
 * symbol under GOMAINWINDOW and shows it. The rebuild's progress window takes another path: a
 * registered function creates it and hands it back to its caller.
 */
#include "trade/windows/vatforms.h"

#include "platform/gui/messages.h"
#include "platform/runtime/object.h"
#include "trade/vatforms.h"
#include "trade/vatwork.h"
#include "trade/windows/names.cls.h"
#include "trade/windows/names.upper.h"
#include "ui/dialogs/names.cls.h"
#include "util/context.h"

using rt::Value;

namespace vatforms_cpp {

// The window of the class owned by the main window, shown; nothing when
// the program has no such class.
void open_window(const rt::Symbol& name) {
    if (!rt::is_class(name)) return;
    Value w(rt::create(name, {GOMAINWINDOW}));
    rt::send(w, gui::msg::SHOW());
}

// Returns the shown window for the caller to hold, or an empty Value when the class is not
// registered.
Value vat_progress() {
    if (!rt::is_class(names::ui_dialogs::cls::SCROLLBARPROCESS())) return Value();
    Value w(rt::create(names::ui_dialogs::cls::SCROLLBARPROCESS(), {GOMAINWINDOW}));
    rt::send(w, gui::msg::SHOW());
    return w;
}

}  // namespace vatforms_cpp

namespace trade_windows {

using trade::VatFormsNext;
using vatforms_cpp::open_window;

bool CDIRIVOZI() {
    // Only UpdateCodes is singled out; any other gate answer, Nothing included, opens the chooser.
    open_window(trade::second_edition_vat_gate() == VatFormsNext::UpdateCodes
                    ? names::trade_windows::cls::CUPDATETAXCODE()
                    : names::trade_windows::upper::DIRIVOZI());
    return true;
}

bool DIRIVOZIFORYOM() {
    switch (trade::first_edition_vat_gate()) {
        case VatFormsNext::Nothing:
            return false;
        case VatFormsNext::UpdateCodes:
            open_window(names::trade_windows::upper::UPDATETAXCODE());
            break;
        case VatFormsNext::Forms:
            open_window(names::trade_windows::upper::DIRIVOZIFORYOM());
            break;
    }
    // TRUE means the gate led to a window, not that one opened: open_window returns silently when
    // the class is missing.
    return true;
}

void install_vat_progress() { trade::set_vat_progress_window(&vatforms_cpp::vat_progress); }

}  // namespace trade_windows
