#include "transfer/register.h"

#include <mutex>

#include "declared_classes/transfer.h"
#include "platform/ado/ado.h"
#include "platform/runtime/object.h"
#include "tables/register.h"
#include "tables/windows/register.h"
#include "trade/windows/register.h"
#include "transfer/hestrel.h"
#include "transfer/obrix.h"
#include "transfer/transfermenu.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqviewer.h"
#include "ui/register.h"

namespace transfer {

void register_transfer_windows() {
    register_menu_classes();
    register_viewer_classes();
    register_obrix_classes();
    register_hestrel_classes();
    reset_transfer_state();
    if (const rt::Class* main = rt::find_class("MAINWINDOW"_sym)) add_main_window_commands(*main);
}

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        tables::register_classes();
        tables_windows::register_classes();
        trade_windows::register_classes();
        ado::register_library();
        declared_classes::register_transfer();
        register_transfer_windows();
    });
}

}  // namespace transfer
