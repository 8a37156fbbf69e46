/*
 * Registers the classes of the formats' windows and installs the hooks through which the formats
 * library reaches them: the stock transfer dialog, the stock owner test, and the edit and list
 * classes of the two format books. The libraries it builds on are registered first, and the whole
 * sequence runs once per process.
 */
#include "formats/windows/register.h"

#include <mutex>

#include "accounts/windows/register.h"
#include "declared_classes/formats_windows.h"
#include "formats/functions/stockfunctions.h"
#include "formats/lookups.h"
#include "formats/register.h"
#include "formats/windows/accformatlist.h"
#include "formats/windows/names.absent.h"
#include "formats/windows/names.cls.h"
#include "formats/windows/seriespicker.h"
#include "reports/windows/register.h"
#include "trade/windows/stocktransfer/names.cls.h"
#include "util/context.h"

namespace formats_windows {

namespace {

// The array travels as one value, the fourth argument after the main window and two nils; its
// elements are not spread out as arguments.
rt::Ref<rt::Object> stock_transfer_window(const rt::Array& params) {
    return rt::try_create(names::trade_windows_stocktransfer::cls::STOCKTRANSFERWIN(),
                          {GOMAINWINDOW, rt::Value(), rt::Value(), rt::Value(params)});
}

}  // namespace

// A nil or other non-object value answers other before anything is dereferenced. Packing is tested
// first, so an instance of both classes counts as packing.
formats::StockOwner stock_owner_kind(const rt::Value& owner) {
    if (!owner.is_object()) return formats::StockOwner::other;
    const rt::Object& o = *owner.object_value();
    if (rt::is_instance_of(o, names::formats_windows::absent::PACKINGWINDOW())) return formats::StockOwner::packing;
    if (rt::is_instance_of(o, names::formats_windows::absent::STOCKWINDOW())) return formats::StockOwner::stock;
    return formats::StockOwner::other;
}

void register_classes() {
    static std::once_flag once;
    // Later calls return at once, and a concurrent one waits for the first to finish. If a step
    // throws, the flag stays unset and the next call starts again from the top.
    std::call_once(once, [] {
        reports_windows::register_classes();
        accounts_windows::register_classes();
        formats::register_classes();
        declared_classes::register_formats_windows();
        register_series_picker();
        register_accounts_format_list();
        formats::set_transfer_dialog(&stock_transfer_window);
        formats::set_stock_owner_kind(&stock_owner_kind);
        formats::set_format_lookup(formats::FormatBook::Print,
                                   {.edit = &names::formats_windows::cls::EFORMATDESCSLE,
                                    .list = &names::formats_windows::cls::FORMATDESCBROWSER});
        formats::set_format_lookup(formats::FormatBook::Accounts,
                                   {.edit = &names::formats_windows::cls::EFORMATDESCACSLE,
                                    .list = &names::formats_windows::cls::FORMATDESCBROWSERAC});
    });
}

}  // namespace formats_windows
