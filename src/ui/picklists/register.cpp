/*
 * Registers the pick list classes in a fixed sequence, once per process: concurrent callers wait
 * until the running call has finished, and later calls do nothing.
 */
#include "ui/picklists/register.h"

#include <mutex>

#include "declared_classes/ui_picklists.h"
#include "ui/picklists/batchlist.h"
#include "ui/picklists/designerlookups.h"
#include "ui/picklists/grouplist.h"
#include "ui/picklists/infowin.h"
#include "ui/picklists/masterlookups.h"
#include "ui/picklists/pendinglookups.h"
#include "ui/picklists/productbrowser.h"
#include "ui/picklists/productlist.h"

namespace ui {

void register_picklist_classes() {
    static std::once_flag once;
    // If a step throws, the flag stays unset and the next call starts again from the first step.
    std::call_once(once, [] {
        declared_classes::register_ui_picklists();
        register_info_windows();
        register_product_browser();
        register_product_list();
        register_batch_list();
        register_master_lookups();
        register_pending_lookups();
        register_designer_lookups();
        register_group_list();
    });
}

}  // namespace ui
