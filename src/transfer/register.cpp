#include "transfer/register.h"

#include <mutex>

#include "platform/ado/ado.h"
#include "platform/runtime/object.h"
#include "tables/register.h"
#include "transfer/fulltransfer.h"
#include "transfer/mrpptr.h"
#include "transfer/obrix.h"
#include "transfer/obrixretail.h"
#include "transfer/retailmrpptr.h"
#include "transfer/retailpurchase.h"
#include "transfer/retailsales.h"
#include "transfer/transfermenu.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqtables.h"
#include "transfer/vrqviewer.h"
#include "ui/register.h"

namespace transfer {

void register_transfer_windows() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        tables::register_classes();
        register_menu_classes();
        register_vrq_price_tables();
        VRQMRPPTREXPORTSEP::static_class();
        VRQMRPPTREXPORT::static_class();
        register_viewer_classes();
        register_obrix_classes();
        ado::register_library();
        VRQLARKSPINDLEMRPPTR::static_class();
        OBRIXLARKSPINDLE::static_class();
        VRQLARKSPINDLE::static_class();
        VRQLARKSPINDLEPURCHASE::static_class();
        TRANSFERFILESVRQ::static_class();
        reset_transfer_state();
        if (const rt::Class* main = rt::find_class("MAINWINDOW"_sym)) add_main_window_commands(*main);
    });
}

void register_classes() { register_transfer_windows(); }

}  // namespace transfer
