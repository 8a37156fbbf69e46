#include "formats/register.h"

#include <mutex>

#include "accounts/register.h"
#include "declared_classes/formats.h"
#include "formats/defaults/createfmt.h"
#include "formats/defaults/moneyformats.h"
#include "formats/defaults/returnpurchasefmt.h"
#include "formats/defaults/tradedocs.h"
#include "formats/defaults/tradeformats.h"
#include "formats/defaults/writers.h"
#include "formats/exchange/register.h"
#include "formats/functions/bills.h"
#include "formats/functions/linefunctions.h"
#include "formats/functions/reportfunctions.h"
#include "formats/functions/stockfunctions.h"
#include "formats/functions/valuefunctions.h"
#include "formats/print/callables.h"
#include "formats/print/output.h"
#include "formats/store/formatids.h"
#include "formats/store/store.h"
#include "platform/runtime/convert.h"
#include "reports/register.h"
#include "util/register.h"

namespace formats {

namespace {

rt::Value FWRITEFMTARR(rt::Args a) {
    fwrite(rt::string_or_empty(a[0]), rt::string_or_empty(a[1]));
    return rt::Value();
}

const Callable kWriterFunctions[] = {{"FWRITEFMTARR", &FWRITEFMTARR, 2}};

// Functions of the general utilities, the master tables, the trade
// calculations and the postings that format text calls, with the
// parameters it declares for them.
const Declared kLibraryParameters[] = {
    {"ARRAYADD", 18},
    {"NMOD", 2},
    {"DBFINFO", 4},
    {"NPROPER", 1},
    {"GETRATES", 31},
    {"GETCDPRICE", 7},
    {"GETDISCTYPE", 1},
    {"PCALCAMT", 34},
    {"DECCDQTY", 2},
    {"SIACPOST", 21},
    {"PIACPOST", 22},
    // Box and loose quantities and the kinds of transaction lines.
    {"GETBOXLOOSEQTY", 4},
    {"GETSR", 3},
    {"GETPRNQTYREP", 7},
    {"GETLOOSEQTY", 3},
    {"GETBOXLOOSEFLAG", 2},
    {"GETBOXQTY", 3},
};

}  // namespace

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        reports::register_classes();
        accounts::register_classes();
        util::register_functions();
        declared_classes::register_formats();
        add_callables(kWriterFunctions);
        exchange::register_exchange();
        register_format_ids();
        // Each group of the library enters its functions, default writers
        // and table methods here, one line a group.
        register_store();
        register_format_creation();
        register_print_functions();
        register_money_formats();
        register_trade_formats();
        register_trade_document_formats();
        register_return_and_purchase_formats();
        register_value_functions();
        register_stock_functions();
        register_report_functions();
        register_bill_functions();
        register_line_functions();
        declare_parameters(kLibraryParameters);
    });
}

}  // namespace formats
