/*
 * Puts a drive-letter window behind the main window's FORMATDISK command and ends in a notice,
 * without formatting a disk. The command creates a FORMATREMOVABLE, whose SHOW builds a parameter
 * window and hands itself over as the object behind it. POSTINIT then fills the list, and OK leads
 * through UPDATEPARAM to RUN. These steps share DRIVEL, the chosen letter, and OPARAMWIN, which
 * SHOW must set before the list can be filled or read.
 */
#include "app/formatdisk.h"

#include <mutex>

#include "app/backup.h"
#include "app/formatdisk.names.h"
#include "app/mainwindow.h"
#include "app/names.cls.h"
#include "app/names.msg.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/os/config.h"
#include "platform/os/drives.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/windows/names.control.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace app {

// One character per drive, in alphabetical order: with A and E removable the result is "AE", and
// with none it is empty. POSTINIT relies on this by making a list row of each character.
std::string removable_drive_letters() {
    std::string out;
    for (char l = 'A'; l <= 'Z'; ++l)
        if (os::drive_type(l) == os::DriveType::Removable) out += l;
    return out;
}

std::string format_notice(char letter) {
    // A letter with no drive set up still gets a notice, with "(none)" in place of the folder.
    const auto d = os::drive(letter);
    const std::string folder = d ? d->root : std::string("(none)");
    std::string out = "Drive ";
    out += letter;
    out.append(": is the folder ").append(folder);
    out.append(" on this computer.\r\nThe disk has not been formatted: format it with the system's own disk tool.");
    return out;
}

void register_format_disk() {
    static std::once_flag once;
    std::call_once(once, [] {
        auto& w = const_cast<rt::Class&>(MAINWINDOW::static_class());
        // A FORMATDISK method the class already has is kept. The once flag lets registration be
        // called repeatedly, also from several threads.
        if (!w.find_method(names::app::msg::FORMATDISK()))
            w.add_method(names::app::msg::FORMATDISK(), [](rt::Object& m, rt::Args) {
                rt::Ref<rt::Object> f = rt::create(names::app::cls::FORMATREMOVABLE());
                rt::send(*f, gui::msg::SHOW(), {Value(&m)});
                // TRUE means the window was put up, not that a drive was chosen or checked.
                return Value(true);
            });
    });
}

}  // namespace app

Value FORMATREMOVABLE::SHOW(rt::Args a) {
    OOWNER = a[0];
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERDATAWINDOW(), {OOWNER}));
    using core::ParamKind;
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .caption = Value("Drive Letter"),
                                      .caption_width = 15,
                                      .field = ::names::FORMATREMOVABLE::Msg::DRIVEL(),
                                      .field_width = 5,
                                      .value = Value(DRIVEL),
                                      .spec = DBFSERVER::spec(names::core::cls::CHARACTER1()),
                                      .kind = ParamKind::ComboBox},
                                     {.row = 1.5,
                                      .col = 1,
                                      .caption = Value(""),
                                      .caption_width = 1,
                                      .field = names::transfer_windows::control::EMPTYLINE(),
                                      .field_width = 1,
                                      .kind = ParamKind::Text}});
    gui::FontSpec bold;
    bold.face = "MS Sans Serif";
    bold.point_size = 8;
    bold.bold = true;
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value("Format Disk"), Value(rt::Array{Value(0), Value(0)}), Value(this), Value(), Value(""), Value(),
              gui::make_font(bold)});
    rt::send(OPARAMWIN, gui::msg::SHOW());
    return Value(true);
}

Value FORMATREMOVABLE::POSTINIT(rt::Args) {
    rt::Array drives;
    for (char l : app::removable_drive_letters())
        drives.add(Value(rt::Array{Value(std::string(1, l)), Value(std::string(1, l))}));
    const Value combo = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                 {Value(::names::FORMATREMOVABLE::Msg::DRIVEL())});
    if (!combo.is_object()) return Value(true);
    rt::send(combo, gui::msg::FILLUSING(), {Value(drives)});
    // Runtime arrays count from 1, so this takes the letter of the first row: for "AE" the rows
    // are {"A","A"} and {"E","E"}, and "A" is proposed. With no drives nothing is assigned.
    if (!drives.empty()) rt::assign(combo, gui::msg::VALUE(), drives.get(1).array_value().get(1));
    return Value(true);
}

Value FORMATREMOVABLE::UPDATEPARAM(rt::Args) {
    // DRIVEL is overwritten before the checks, so a refused letter stays in the field until the
    // next OK.
    DRIVEL = rt::alltrim(rt::string_or_empty(rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                                      {Value(::names::FORMATREMOVABLE::Msg::DRIVEL())})));
    if (DRIVEL.empty()) {
        util::ui().error_box(GOMAINWINDOW, "Enter Drive Letter");
        return Value(false);
    }
    // The empty case is settled above, so the drive check always gets a letter to work on.
    if (!app::CHECK_DRIVE(Value(DRIVEL))) return Value(false);
    RUN();
    return Value(true);
}

Value FORMATREMOVABLE::RUN(rt::Args) {
    if (OPARAMWIN.is_object()) rt::send(OPARAMWIN, gui::msg::HIDE());
    // Only the first character counts, in upper case: "e:" gives 'E'. The fallback keeps [0] off
    // an empty string when RUN is sent directly; UPDATEPARAM never passes an empty DRIVEL.
    const char letter = DRIVEL.empty() ? 'A' : rt::upper(DRIVEL.substr(0, 1))[0];
    util::ui().info_box(OOWNER, "Format Disk", app::format_notice(letter));
    return Value(true);
}

const rt::Class& FORMATREMOVABLE::static_class() {
    using F = FORMATREMOVABLE;
    static const rt::Class& c = rt::ClassDef<F>("FORMATREMOVABLE").creatable().declared().build();
    return c;
}
