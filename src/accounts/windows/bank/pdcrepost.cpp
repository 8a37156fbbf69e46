/*
 * Runs the dialog for reposting cheques from opening to closing. SHOW has the shared year-range
 * code put up a window in OPARAMWIN with the two dates and an empty text line; UPDATEPARAM reads
 * the dates back, calls run and then destroys the window. run passes the range to the bank code
 * with a callback that writes each step into that text line. The main window reaches all this
 * through a command added to its class at run time.
 */
#include "accounts/windows/bank/pdcrepost.h"

#include "accounts/bank/pdcrepost.h"
#include "accounts/windows/bank/names.cls.h"
#include "accounts/windows/bank/names.msg.h"
#include "accounts/windows/names.control.h"
#include "accounts/windows/yearrange.h"
#include "core/dbfserver.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"

using rt::Value;

Value PDCREPOST::SHOW(const Value& owner) {
    return accounts_windows::show_year_range({OPARAMWIN, IDATE, LDATE}, *this, owner, "Repost PDC ",
                                             Value(DBFSERVER::spec(::names::platform_dbf::cls::DATEFS())),
                                             {{.row = 2,
                                               .col = 2,
                                               .caption = "          ",
                                               .caption_width = 30,
                                               .field = names::accounts_windows::control::REPOST(),
                                               .field_width = 0,
                                               .kind = core::ParamKind::Text}});
}

// The window goes only after run() has returned, because the progress texts are written into one
// of its controls. The answer is TRUE whatever run() gives.
bool PDCREPOST::UPDATEPARAM(const Value& window) {
    accounts_windows::read_year_range({OPARAMWIN, IDATE, LDATE}, window);
    run();
    if (OPARAMWIN.is_object()) rt::send(OPARAMWIN, gui::msg::DESTROY());
    return true;
}

bool PDCREPOST::run() {
    accounts::bank::ChequeReposting req{.from = IDATE, .to = LDATE, .owner = OPARAMWIN};
    if (OPARAMWIN.is_object())
        req.progress = [this](const std::string& text) {
            // The line is asked for anew at each step. When it is not there, or has no CAPTION,
            // the step is just not shown and the reposting goes on.
            const Value line = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                        {Value(names::accounts_windows::control::REPOST())});
            if (line.is_object() && rt::is_access(*line.object_value(), gui::msg::CAPTION()))
                rt::assign(line, gui::msg::CAPTION(), Value(text));
        };
    return accounts::bank::repost_cheques(req);
}

const rt::Class& PDCREPOST::static_class() {
    using R = PDCREPOST;
    static const rt::Class& c = rt::ClassDef<R>("PDCREPOST")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

namespace accounts_windows {

void add_cheque_repost_command(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    if (!main.find_method(names::accounts_windows_bank::cls::PDCREPOST()))
        main.add_method(names::accounts_windows_bank::cls::PDCREPOST(), [](rt::Object& m, rt::Args) {
            rt::Ref<rt::Object> o = rt::try_create(names::accounts_windows_bank::cls::PDCREPOST(), {Value(&m)});
            // When the object cannot be created the command still answers TRUE and opens nothing.
            // Otherwise CALLCLASS, where the main window has it, is set before SHOW.
            if (!o) return Value(true);
            if (rt::is_access(m, names::accounts_windows_bank::msg::CALLCLASS()))
                rt::assign(m, names::accounts_windows_bank::msg::CALLCLASS(), Value(o));
            rt::send(*o, gui::msg::SHOW(), {Value(&m)});
            return Value(true);
        });
}

}  // namespace accounts_windows
