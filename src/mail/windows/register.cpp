/*
 * Makes the mail and SMS windows known to the runtime and connects the mail library, which only
 * knows a picker function, with the selection window that does the picking.
 */
#include "mail/windows/register.h"

#include <mutex>

#include "declared_classes/mail_windows.h"
#include "mail/register.h"
#include "mail/schedule.h"
#include "mail/windows/emailwin.h"
#include "mail/windows/scheduleform.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "ui/dialogs/names.cls.h"
#include "ui/register.h"

using rt::Args;
using rt::Value;

namespace mail_windows {

namespace {

// Matches the signature that mail::set_recipient_picker expects. The picks array is handed to the
// window so that the user's choice comes back in it.
void pick_in_selection_window(const Value& owner, const rt::Array& rows, const rt::Array& picks,
                              const std::string& caption) {
    Value w(rt::create(names::ui_dialogs::cls::SELECTIONWINDOW(), {owner}));
    rt::send(w, gui::msg::SHOW(),
             {Value(), Value(rows), Value(picks), Value(caption), Value(rt::Array{Value(0), Value(0)})});
}

}  // namespace

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        mail::register_classes();
        // Must follow ui::register_classes: without a registered TBFORM it would add nothing and
        // say nothing.
        add_form_methods();
        rt::register_function("CONV2ARRAY", [](Args a) {
            // Called with one argument, the function splits at commas.
            return Value(CONV2ARRAY(rt::string_or_empty(a[0]), a.has(1) ? rt::string_or_empty(a[1]) : ","));
        });
        declared_classes::register_mail_windows();
        mail::set_recipient_picker(&pick_in_selection_window);
    });
}

}  // namespace mail_windows
