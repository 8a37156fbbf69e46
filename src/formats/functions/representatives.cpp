// The representative who serves a customer, the long description of a
// product, and that description printed on a text report.
#include <optional>
#include <string>

#include "core/opentable.h"
#include "core/order.h"
#include "core/printcodes.names.h"
#include "core/tableof.h"
#include "formats/functions/valuefunctions.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbreport.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/events.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/msr.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/proddtl.names.h"

using rt::Args;
using rt::Value;

namespace representatives_cpp {

// Key widths of the representative mapping (MS): customer, station and
// master group codes.
constexpr int kCustomerWidth = 7, kStationWidth = 15, kGroupWidth = 5;
constexpr int kNameWidth = 30, kCodeWidth = 5;
// Lines of a printed description and their indent.
constexpr int kDescWidth = 50, kDescIndent = 13;

// A master table opened for the call, read-only, in the order given; its
// change notifications stay off while it is open. Null when the company
// has no such table.
class OwnTable {
public:
    OwnTable(const rt::Symbol& cls, const core::Order& order)
        : table_(core::open_table(cls, {.readonly = true, .order = order})) {
        if (table_) quiet_.emplace(*table_);
    }
    ~OwnTable() {
        quiet_.reset();
        if (table_) table_->CLOSE();
    }
    OwnTable(const OwnTable&) = delete;
    OwnTable& operator=(const OwnTable&) = delete;

    DBFSERVER* operator->() const { return table_.get(); }
    DBFSERVER& operator*() const { return *table_; }
    explicit operator bool() const { return static_cast<bool>(table_); }

private:
    rt::Ref<DBFSERVER> table_;
    std::optional<tables::accounts::Quiet> quiet_;
};

}  // namespace representatives_cpp

namespace formats {

Value MRNAME(Args a) {
    using namespace representatives_cpp;
    const Value kind = a[3].is_nil() ? Value(1) : a[3];
    const bool by_name = kind.is_number() && kind.number_value() == 1;
    std::string answer(by_name ? kNameWidth : kCodeWidth, ' ');
    const bool wants_manager = a.size() > 4;

    const std::string customer = rt::string_or_empty(a[0]), station = rt::string_or_empty(a[1]),
                      group = rt::string_or_empty(a[2]);
    const bool by_customer = !rt::alltrim(customer).empty();
    OwnTable reps(names::tables_kn_masters::cls::MSR(), names::MSR::Tag::MR_CD());
    OwnTable mapping(names::tables_kn_masters::cls::MS(),
                     by_customer ? names::MS::Tag::MSCUMG() : names::MS::Tag::MSSTMG());
    if (!reps || !mapping) return Value(answer);

    // The codes are keyed at their field widths, so that a short code finds
    // its own rows and not those of a longer code it begins.
    const std::string base = by_customer ? rt::padr(customer, kCustomerWidth) : rt::padr(station, kStationWidth);
    bool found = false;
    if (!rt::alltrim(group).empty()) found = mapping->seek(Value(base + rt::padr(group, kGroupWidth)), false);
    if (!found) found = mapping->seek(Value(base), false);
    if (!found) return Value(answer);

    const bool rep_found = reps->seek(mapping->get(names::MS::Fld::MSMRCODE()), false);
    if (rep_found) answer = tables::field_text(*reps, by_name ? names::MSR::Fld::MRNAME() : names::MSR::Fld::MRCODE());
    if (wants_manager) {
        std::string name(kNameWidth, ' '), region(20, ' '), regional(kNameWidth, ' ');
        OwnTable managers(names::tables_kn_masters::cls::DM(), names::DM::Tag::Dm_cd());
        if (managers && rep_found && managers->seek(reps->get(names::MSR::Fld::MRDM()), false)) {
            name = tables::field_text(*managers, names::DM::Fld::DMNAME());
            region = tables::field_text(*managers, names::DM::Fld::DMREGION());
            regional = tables::field_text(*managers, names::DM::Fld::DMRM());
        }
        rt::store(a, 4, Value(name));
        rt::store(a, 5, Value(region));
        rt::store(a, 6, Value(regional));
    }
    return Value(answer);
}

Value GETPDDESC(Args a) {
    core::TableOf<PRODDTL>* lines = tables::table_of(a[0]);
    std::string description;
    if (!lines) throw rt::Error::arg("GETPDDESC", {a[0]}, "Argument error: description lines expected");
    {
        tables::accounts::KeepOrder keep(*lines, true);
        const std::string code = rt::alltrim(rt::string_or_empty(a[1]));
        lines->seek(a[1], true);
        for (; !lines->eof() && tables::trimmed(*lines, names::PRODDTL::Fld::PLPDCODE()) == code; lines->skip(1)) {
            description += tables::field_text(*lines, names::PRODDTL::Fld::PLPDDESC());
            tables::let_window_events_run();
        }
    }
    rt::store(a, 2, Value(description));
    return Value(true);
}

Value PRINTDESC(Args a) {
    using namespace representatives_cpp;
    const Value report = a[0];
    const std::string text = rt::string_or_empty(a[1]);
    const bool compress = rt::is_true(a[2]);
    std::string on, off;
    if (compress) {
        const Value codes = rt::access(report, gui::msg::FONT());
        on = rt::string_or_empty(rt::access(codes, names::core::FONTCONSTCLASS::Msg::COMPRESS()));
        off = rt::string_or_empty(rt::access(codes, names::core::FONTCONSTCLASS::Msg::COMP_OFF()));
    }
    // The lines in one walk of the text.
    rt::each_memoline(text, kDescWidth, [&](int64_t, std::string& line) {
        if (rt::alltrim(line).empty()) return;
        rt::send(report, names::TBREPORT::Msg::QOUT(), {Value(rt::space(kDescIndent) + on + line + off)});
    });
    return Value(true);
}

}  // namespace formats
