#include "transfer/register.h"

#include <mutex>

#include "platform/ado/ado.h"
#include "platform/runtime/object.h"
#include "tables/register.h"
#include "tables/windows/register.h"
#include "trade/windows/register.h"
#include "transfer/fulltransfer.h"
#include "transfer/hestrel.h"
#include "transfer/mrpptr.h"
#include "transfer/obrix.h"
#include "transfer/obrixretail.h"
#include "transfer/retailmrpptr.h"
#include "transfer/retailpurchase.h"
#include "transfer/retailsales.h"
#include "transfer/transfermenu.h"
#include "transfer/transferwin.h"
#include "transfer/vrqexport.h"
#include "transfer/vrqfiles.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqviewer.h"
#include "ui/register.h"

namespace transfer {

void register_vrq_export() {
    VRQSST::static_class();
    VRQSPD::static_class();
    VRQSCU::static_class();
    VRQPST::static_class();
    VRQPPD::static_class();
    VRQPRICE::static_class();
    VRQRMRP::static_class();
    VRQEXPORTFILESSEP::static_class();
    VRQEXPORTFILES::static_class();
    TRANSFERFILESSEP::static_class();
}

void register_transfer_windows() {
    register_menu_classes();
    VRQMRPPTREXPORTSEP::static_class();
    VRQMRPPTREXPORT::static_class();
    register_viewer_classes();
    register_obrix_classes();
    register_hestrel_classes();
    VRQLARKSPINDLEMRPPTR::static_class();
    OBRIXLARKSPINDLE::static_class();
    VRQLARKSPINDLE::static_class();
    VRQLARKSPINDLEPURCHASE::static_class();
    TRANSFERFILESVRQ::static_class();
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
        register_vrq_export();
        register_transfer_windows();
    });
}

}  // namespace transfer
