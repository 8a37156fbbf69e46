// The register entries of the day-book types' blocks and the opener of the
// document behind a ledger entry of the voucher types' blocks.
#include <optional>
#include <string>

#include "core/dbfserver.h"
#include "core/names.fn.h"
#include "formats/functions/reportfunctions.h"
#include "formats/names.fn.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/drilldown.h"
#include "tables/accounts/ledger.names.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "util/context.h"

using rt::Args;
using rt::Value;

namespace registerentries_cpp {

// A register entry: the report class it opens, its name as a block writes
// it, and its name.
struct Entry {
    const char* report;
    const char* written;
    rt::NameConstant name;
};

constexpr Entry kCmSaleReg{"CMSALEREGISTER", "CmSaleReg", &names::formats::fn::CMSALEREG};
constexpr Entry kCmPurcReg{"CMPURCREGISTER", "CmPurcReg", &names::formats::fn::CMPURCREG};
constexpr Entry kCmVatSummary{"CMVATSUMMARY", "CmVatSummary", &names::formats::fn::CMVATSUMMARY};
constexpr Entry kSiSaleReg{"QXSALEREGISTER", "SiSaleReg", &names::formats::fn::SISALEREG};
constexpr Entry kQxSaleReg{"QXRSALEREGISTER", "QxSaleReg", &names::formats::fn::QXSALEREG};
constexpr Entry kQxWSaleReg{"QXWSALEREGISTER", "QxWSaleReg", &names::formats::fn::QXWSALEREG};
constexpr Entry kQxPurcReg{"QXPURCREGISTER", "QxPurcReg", &names::formats::fn::QXPURCREG};
constexpr Entry kQxVatSummary{"QXVATSUMMARY", "QxVatSummary", &names::formats::fn::QXVATSUMMARY};

// A stored text opens no window and shows no box: what the entry would
// show is the error of the text's run (rt::refuse_stored_window), unless the
// program runs the text for the report it names (a day book's block).
void show_box(const Entry& e, const std::string& text) {
    rt::refuse_stored_window(e.name(), "showing the box \"" + text + "\"");
    util::error_box(text);
}

Value open_register(const Entry& e, Args a) {
    const Value& owner = a[5];
    if (owner.is_empty()) {
        show_box(e, "Please Modify " + rt::string_or_empty(a[0]) + " and specify {|a,b,c,d,e,f| " + e.written +
                        "(a,b,c,d,e,f)} in code block");
        return Value(true);
    }
    const rt::Symbol cls(e.report);
    if (!rt::is_class(cls)) {
        show_box(e, std::string("The register report ") + e.report + " is not available in this version");
        return Value(true);
    }
    rt::refuse_stored_window(e.name(), std::string("opening the register report ") + e.report);
    Value report(rt::create(cls, {owner, Value(false), Value(false)}));
    rt::send(report, gui::msg::EXPOSE(), {a[0], a[1], a[2], a[3], a[4]});
    return Value(true);
}

// Where the document behind a ledger entry is: its kind, sub-series and
// number, or the date of the day's documents.
struct Document {
    std::string kind, sub_series, number;
    Value date;
};

std::optional<Document> document_of(const std::string& series, const std::string& number, const Value& date,
                                    bool bill_by_bill) {
    const std::string head = series.substr(0, 2);
    const std::string last = rt::right(series, 1), six = rt::right(number, 6);
    if (head == "rS" || head == "rR") {
        const std::string kind = head == "rS" ? "S" : "R";
        if (bill_by_bill) return Document{kind, last, six, Value()};
        return Document{kind, "", "", date};
    }
    static constexpr struct {
        const char* head;
        const char* kind;
    } kByBill[] = {{"rP", "P"}, {"rT", "T"}, {"rM", "M"}, {"rI", "I"}, {"ro", "o"}};
    for (const auto& k : kByBill)
        if (head == k.head) return Document{k.kind, last, six, Value()};
    if (head == "rC") return Document{"Rc", "", six, Value()};
    return std::nullopt;
}

// The ledger entry whose own opening is running on behalf of this opener
// (its series has no document kind). A voucher type's block that names this
// opener again for the same entry then gets the voucher list itself, so
// that the two never call each other without end.
struct Fallback {
    rt::Object* ledger = nullptr;
    double record = 0;
};
thread_local Fallback g_fallback;

bool is_fallback_of(const Value& ledger, double record) {
    return g_fallback.ledger && ledger.is_object() && ledger.object_value() == g_fallback.ledger &&
           g_fallback.record == record;
}

}  // namespace registerentries_cpp

namespace formats {

using namespace registerentries_cpp;

Value CMSALEREG(Args a) { return open_register(kCmSaleReg, a); }
Value CMPURCREG(Args a) { return open_register(kCmPurcReg, a); }
Value CMVATSUMMARY(Args a) { return open_register(kCmVatSummary, a); }
Value SISALEREG(Args a) { return open_register(kSiSaleReg, a); }
Value QXSALEREG(Args a) { return open_register(kQxSaleReg, a); }
Value QXWSALEREG(Args a) { return open_register(kQxWSaleReg, a); }
Value QXPURCREG(Args a) { return open_register(kQxPurcReg, a); }
Value QXVATSUMMARY(Args a) { return open_register(kQxVatSummary, a); }

Value OPENGLQXBROWSER(Args a) {
    const Value& owner = a[0];
    const Value& ledger = a[4];
    auto field = [&](rt::Symbol name) { return rt::send(ledger, dbf::msg::FIELDGET(), {Value(name)}); };
    const std::string series = rt::string_or_empty(field(names::GRLEDGER::Fld::GLVTSERIES()));
    const std::string number = rt::pad_text(field(names::GRLEDGER::Fld::GLVHNO()));
    const std::optional<Document> doc = document_of(series, number, field(names::GRLEDGER::Fld::GLDATE()),
                                                    tables::sys_flag(names::SYSCONSTCLASS::Msg::POSTBILLBYBILL()));
    if (!doc) {
        const double record = tables::num(rt::send(ledger, dbf::msg::RECNO()));
        if (is_fallback_of(ledger, record)) {
            if (auto* gl = dynamic_cast<DBFSERVER*>(ledger.object_value())) tables::open_voucher_list(*gl, a[5]);
            return Value(true);
        }
        const Fallback outer = g_fallback;
        g_fallback = {ledger.is_object() ? ledger.object_value() : nullptr, record};
        struct Restore {
            Fallback saved;
            ~Restore() { g_fallback = saved; }
        } restore{outer};
        rt::send(ledger, ::names::core::fn::OPENBROWSER(), {owner});
        return Value(true);
    }
    if (!rt::is_function(::names::formats::fn::OPENQXBROWSER())) {
        util::error_box("The second edition's document lists (OPENQXBROWSER) are not available in this version");
        return Value(true);
    }
    rt::call_function(::names::formats::fn::OPENQXBROWSER(),
                      {owner, Value(doc->kind), Value(doc->sub_series), Value(doc->number), Value(""), doc->date,
                       Value(), Value(), Value(), a[5], Value()});
    return Value(true);
}

}  // namespace formats
