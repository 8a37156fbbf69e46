#include "ui/register.h"

#include <mutex>

#include "core/serverhelp.h"
#include "declared_classes/ui.h"
#include "platform/dbf/dbf.h"
#include "platform/gui/values.h"
#include "settings/register.h"
#include "ui/controls/controls.h"
#include "ui/core/corecontrols.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/inputbox.h"
#include "ui/framework/form.h"
#include "ui/framework/pictures.h"
#include "ui/grid/browser.h"
#include "ui/lookups/arraysle.h"
#include "ui/lookups/arraysle.names.h"
#include "util/windowhooks.h"

namespace ui {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        gui::register_classes();
        dbf::register_library();
        settings::register_library();
        register_picture_classes();
        register_control_classes();
        declared_classes::register_ui();
        register_form_classes();
        register_grid_classes();
        register_lookup_classes();
        register_common_dialogs();
        register_core_windows();
        util::set_combo_box(&ask_in_combo_box);
        install_dialog_makers();
        core::set_stored_browser_base(names::ui::TBTABLEBARRAYSLE::Msg::TBTABLE());
    });
}

}  // namespace ui
