#include "ui/register.h"

#include <mutex>

#include "declared_classes/ui.h"
#include "platform/dbf/dbf.h"
#include "platform/gui/values.h"
#include "settings/register.h"
#include "ui/controls/buttonedit.h"
#include "ui/controls/calendar.h"
#include "ui/controls/controls.h"
#include "ui/controls/listedit.h"
#include "ui/controls/typededit.h"
#include "ui/core/corecontrols.h"
#include "ui/dialogs/dialogs.h"
#include "ui/framework/datawin.h"
#include "ui/framework/dialogwin.h"
#include "ui/framework/form.h"
#include "ui/framework/mainmenu.h"
#include "ui/framework/menus.h"
#include "ui/framework/pictures.h"
#include "ui/grid/browser.h"
#include "ui/lookups/arraysle.h"
#include "ui/window/table.h"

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
        register_button_edit_classes();
        register_list_edit_classes();
        register_calendar_classes();
        register_typed_edit_classes();
        register_datawindow_classes();
        register_dialog_classes();
        register_menu_classes();
        register_mainmenu_classes();
        register_form_classes();
        register_grid_classes();
        register_table_classes();
        register_lookup_classes();
        register_common_dialogs();
        register_core_windows();
    });
}

}  // namespace ui
