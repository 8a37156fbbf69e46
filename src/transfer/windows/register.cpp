#include "transfer/windows/register.h"

#include <mutex>

#include "core/appstart.h"
#include "declared_classes/transfer_windows.h"
#include "platform/runtime/object.h"
#include "tables/windows/register.h"
#include "trade/windows/register.h"
#include "transfer/register.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqoutput.h"
#include "transfer/windows/fulltransfer.h"
#include "transfer/windows/hestrel.h"
#include "transfer/windows/mrpptr.h"
#include "transfer/windows/names.cls.h"
#include "transfer/windows/obrix.h"
#include "transfer/windows/obrixretail.h"
#include "transfer/windows/retailmrpptr.h"
#include "transfer/windows/retailpurchase.h"
#include "transfer/windows/retailsales.h"
#include "transfer/windows/transfermenu.h"
#include "transfer/windows/transferwin.h"
#include "transfer/windows/vrqexport.h"
#include "transfer/windows/vrqviewer.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/names.upper.h"
#include "ui/register.h"

namespace transfer_windows {

using namespace transfer;

void register_transfer_windows() {
    declared_classes::register_transfer_windows();
    reset_transfer_state();
    if (const rt::Class* main = rt::find_class(names::ui_dialogs::upper::MAINWINDOW())) add_main_window_commands(*main);
}

namespace {

// The transfer runs' progress window.
rt::Ref<rt::Object> progress_window(const rt::Value& owner) {
    if (!rt::is_class(names::ui_dialogs::cls::SCROLLBARPROCESS())) return nullptr;
    return rt::create(names::ui_dialogs::cls::SCROLLBARPROCESS(), {owner});
}

}  // namespace

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        tables_windows::register_classes();
        trade_windows::register_classes();
        transfer::register_classes();
        register_transfer_windows();
        set_progress_window(&progress_window);
        core::set_retail_menu(names::transfer_windows::cls::VRQRETAILMENU());
    });
}

}  // namespace transfer_windows
