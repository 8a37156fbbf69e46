#include "tables/accounts/drilldown.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "util/context.h"

using rt::Value;

namespace drilldown_cpp {

// The user code block text of the voucher type of a series ("" when the
// series has no type).
std::string type_block(const std::string& series) {
    rt::Ref<DBFSERVER> types =
        tables::open_checked(names::tables_accounts::cls::VNTYPE(), names::VNTYPE::Tag::VT_SR(), true);
    if (!types) return std::string();
    std::string block;
    if (types->seek(Value(series), false))
        block = rt::alltrim(rt::string_or_empty(types->get(names::VNTYPE::Fld::VTWBLOCK())));
    types->CLOSE();
    return block;
}

}  // namespace drilldown_cpp

namespace tables {

namespace {
DrillWindows drill_windows;
}

std::string type_block_fault(const std::string& series, const std::string& text) {
    if (rt::alltrim(text).empty()) return std::string();
    rt::CompileOptions options;
    options.stored = rt::stored_origin("voucher type " + rt::alltrim(series));
    rt::Error error;
    if (rt::try_compile(text, options, &error)) return std::string();
    // A call outside the restricted set is refused when the block runs,
    // naming the call and the voucher type.
    if (error.gencode != rt::EG_SYNTAX) return std::string();
    return error.description.empty() ? error.text() : error.description;
}

std::string type_block_refusal(const std::string& series, const char* part, const std::string& fault,
                               const std::string& outcome) {
    return "Voucher type " + rt::alltrim(series) + ": its " + part + " does not compile (" + fault + ").\r\n" + outcome;
}

bool open_voucher_of_line(core::TableOf<GRLEDGER>& ledger, const Value& window) {
    const std::string series = tables::field_text(ledger, names::GRLEDGER::Fld::GLVTSERIES());
    if (rt::alltrim(series).empty()) return false;
    const std::string number = tables::field_text(ledger, names::GRLEDGER::Fld::GLVHNO());
    if (!number.empty() && number[0] == ' ' && series != "CB ") {
        // An opening bill: the account's opening bills.
        if (drill_windows.opening_bills) drill_windows.opening_bills(ledger.get(names::GRLEDGER::Fld::GLACISNO()));
        return true;
    }
    const std::string block = drilldown_cpp::type_block(series);
    if (!block.empty()) {
        if (const std::string fault = type_block_fault(series, block); !fault.empty()) {
            core::ui().error_box(window, type_block_refusal(series, "Code Block", fault,
                                                            "The voucher cannot be opened: correct the voucher type."));
            return true;
        }
        // The voucher type's block is a stored text (the restricted set),
        // run for the list of documents it names: its window opens.
        rt::CompileOptions options;
        options.stored = rt::stored_origin("voucher type " + rt::alltrim(series));
        rt::StoredWindowScope opens(options.stored.get());
        rt::eval(rt::macro(block, options), {GOMAINWINDOW, Value(), Value(), Value(), Value(&ledger), window});
        return true;
    }
    return open_voucher_list(ledger, window);
}

bool open_voucher_list(DBFSERVER& ledger, const Value& window) {
    if (drill_windows.voucher_list) drill_windows.voucher_list(ledger, window);
    return true;
}

void set_drill_windows(const DrillWindows& windows) { drill_windows = windows; }

}  // namespace tables
