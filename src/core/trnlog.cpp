/*
 * Decides whether a document's current state needs a new row in the transaction log, and reads
 * single fields back out of the record images kept there. UPDATELOG renders the record through
 * GETLOGSTR, finds the document's newest row by key, compares the two and appends when they differ
 * or the document is removed. LOGFIELDGET goes the other way, cutting one field out of the current
 * row by a layout the caller has set. Both directions depend on the image keeping fixed positions
 * across its three 250-character columns.
 */
#include "core/trnlog.h"

#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/tabletools.h"
#include "core/trnlog.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "util/context.h"
#include "util/seqno.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace {

// A number as the column of that many decimals keeps it.
double stored(const Value& v, int decimals) {
    // Anything but a number counts as 0, which is also what UPDATELOG writes for a missing total,
    // so the two compare equal later.
    return v.is_number() ? rt::round_half_away(v.number_value(), decimals) : 0.0;
}

namespace TRNLOG_decl {

constexpr core::FieldDecl kFields[] = {
    {"TLTRNID", &fsc::CHARACTER10},     {"TLSEQNO", &fsc::CHARACTER20},
    {"TLISEQNO", &fsc::CHARACTER2},    {"TLDESC1", &fsc::CHARACTER250},
    {"TLDESC2", &fsc::CHARACTER250},    {"TLDESC3", &fsc::CHARACTER250},
    {"TLURCODE", &fsc::CHARACTER5},    {"TLDATE", &dbfsc::DATEFS},
    {"TLTIME", &fsc::CHARACTER5},        {"TLTOTITEM", &fsc::NUMERIC4},
    {"TLTOTQTY", &fsc::NUMERIC12},     {"TLCHKAMT", &fsc::NUMERIC12_2},
    {"TLVERIFIED", &fsc::LOGICALFS}, {"TLFLAG", &fsc::CHARACTER1},
};
// The key joins 10, 20 and 2 characters. A document's rows therefore stand together, in the order
// of their counters, which the search for the newest row relies on.
constexpr core::TagDecl kTags[] = {{"TL_SR", "TLTRNID+TLSEQNO+TLISEQNO"}};
constexpr core::IndexDecl kIndexes[] = {{"TRNLOG.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace TRNLOG_decl

}  // namespace

std::string TRNLOG::GETLOGSTR(const Value& server) {
    // The layout comes from the logged table itself, and each column's value is fetched from its
    // current record by name.
    rt::Array layout = rt::access(server, names::DBFSERVER::Msg::LOGFIELDDESCSTRU()).as_array("GETLOGSTR");
    return core::render_image(
        layout, [&server](const std::string& name) { return rt::send(server, dbf::msg::FIELDGET(), {Value(name)}); });
}

std::string TRNLOG::LOGFIELDGET(const Value& n) {
    rt::Array layout = LOGFIELDDESCSTRU_.is_array() ? LOGFIELDDESCSTRU_.array_value() : rt::Array();
    size_t i = n.is_number() ? static_cast<size_t>(n.number_value()) : 0;
    // Fields are numbered from 1. Zero, a value that is no number, or a number past the layout's
    // end gives an empty string.
    if (i < 1 || i > layout.size()) return std::string();
    rt::Array row = layout.at(i).array_value();
    // Each part is padded back to 250, since one shorter part would shift every field after it.
    std::string image = rt::padr(rt::string_or_empty(get(::names::TRNLOG::Fld::TLDESC1())), 250) +
                        rt::padr(rt::string_or_empty(get(::names::TRNLOG::Fld::TLDESC2())), 250) +
                        rt::padr(rt::string_or_empty(get(::names::TRNLOG::Fld::TLDESC3())), 250);
    // Columns 6 and 7 of a layout row hold the field's start and length within the image.
    return rt::substr(image, row.get(6).as_int(), row.get(7).as_int());
}

Value TRNLOG::UPDATELOG(rt::Args a) {
    const Value& server = a[0];
    const Value& flag_arg = a[6];
    // TRUE stands for a new document ("A") and FALSE for a modified one ("M"); text such as "R" is
    // taken as it is.
    std::string flag = flag_arg.is_logical() ? (flag_arg.logical_value() ? "A" : "M") : rt::string_or_empty(flag_arg);
    std::string image = GETLOGSTR(server);
    std::string id = rt::padr(rt::string_or_empty(a[1]), 10);
    // A number (the voucher form's number control) keys its document by its
    // text, as it pads.
    std::string key = rt::padl(a[2].is_number() ? rt::pad_text(a[2]) : rt::string_or_empty(a[2]), 20);
    // A log that could not be opened does not stop the document's save.
    if (!used()) return true;

    // The two \xFF characters sort after any counter in use, so the search stops just past the
    // document's last row and one step back reaches its newest. For a document without rows that
    // step lands on a neighbour or on none, hence the check of identity and key.
    seek(Value(id + key + "\xFF\xFF"), true);
    skip(-1);
    bool belongs = !bof() && !eof() && rt::string_or_empty(get(::names::TRNLOG::Fld::TLTRNID())) == id &&
                   rt::string_or_empty(get(::names::TRNLOG::Fld::TLSEQNO())) == key;
    if (flag == "A" && !belongs) return false;
    if (flag != "R" && belongs) {
        std::string logged = rt::string_or_empty(get(::names::TRNLOG::Fld::TLDESC1())) +
                             rt::string_or_empty(get(::names::TRNLOG::Fld::TLDESC2())) +
                             rt::string_or_empty(get(::names::TRNLOG::Fld::TLDESC3()));
        // The totals are rounded as their columns keep them: an amount of 10.004 is stored as
        // 10.00 and, compared unrounded, would add a row at every save.
        if (get(::names::TRNLOG::Fld::TLTOTITEM()).number_value() == stored(a[3], 0) &&
            get(::names::TRNLOG::Fld::TLTOTQTY()).number_value() == stored(a[4], 0) &&
            get(::names::TRNLOG::Fld::TLCHKAMT()).number_value() == stored(a[5], 2) && logged == image)
            return true;  // this state is logged already
    }
    std::string counter;
    if (belongs) {
        // Read before APPEND moves to the new record. If the lock fails, the old row keeps its
        // mark and the new row is still added.
        counter = NEXTISNO(get(::names::TRNLOG::Fld::TLISEQNO()));
        // The previous state now waits for a supervisor's check.
        if (RECLOCK(Value())) {
            put(::names::TRNLOG::Fld::TLVERIFIED(), Value(false));
            COMMITANDUNLOCK();
        }
    } else {
        // The successor of a blank counter is the first one, \x80\x80.
        counter = NEXTISNO(Value("  "));
    }
    if (!APPEND(Value())) return true;
    Value today = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    put(::names::TRNLOG::Fld::TLTRNID(), Value(id));
    put(::names::TRNLOG::Fld::TLSEQNO(), Value(key));
    put(::names::TRNLOG::Fld::TLISEQNO(), Value(counter));
    // These offsets count from 0, and substr throws when the start lies past the end, so the image
    // must keep its full length.
    put(::names::TRNLOG::Fld::TLDESC1(), Value(image.substr(0, 250)));
    put(::names::TRNLOG::Fld::TLDESC2(), Value(image.substr(250, 250)));
    put(::names::TRNLOG::Fld::TLDESC3(), Value(image.substr(500, 250)));
    put(::names::TRNLOG::Fld::TLURCODE(),
        core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE(), Value("")));
    // The program's working date goes in when one is set, otherwise the system's.
    put(::names::TRNLOG::Fld::TLDATE(), today.is_date() ? today : Value::date(rt::today()));
    put(::names::TRNLOG::Fld::TLTIME(), Value(rt::time_of_day().substr(0, 5)));
    put(::names::TRNLOG::Fld::TLTOTITEM(), a[3].is_number() ? a[3] : Value(0));
    put(::names::TRNLOG::Fld::TLTOTQTY(), a[4].is_number() ? a[4] : Value(0));
    put(::names::TRNLOG::Fld::TLCHKAMT(), a[5].is_number() ? a[5] : Value(0));
    put(::names::TRNLOG::Fld::TLFLAG(), Value(flag));
    put(::names::TRNLOG::Fld::TLVERIFIED(), Value(true));
    COMMITANDUNLOCK();
    return true;
}

const rt::Class& TRNLOG::static_class() {
    using T = TRNLOG;
    static const rt::Class& c = [] () -> const rt::Class& {
        rt::ClassDef<T> def = core::table_class<T>("TRNLOG", DBFSERVER::static_class(), TRNLOG_decl::kTable);
        def.declared();
        // Gives every field position a name of its own, LOGFIELD01 to LOGFIELD50, for callers that
        // address columns by name. The number is captured by value, as the loop variable is gone
        // when the access runs.
        for (int i = 1; i <= 50; ++i) {
            const std::string name = "LOGFIELD" + rt::padl(std::to_string(i), 2, '0');
            def.access(name, std::function<Value(T&)>([i](T& t) { return Value(t.LOGFIELDGET(Value(i))); }));
        }
        return def.build();
    }();
    return c;
}

namespace core {

void register_trnlog_functions() {
    // A plain function that shares its name with the method of TRNLOG but not its work.
    rt::register_function("UPDATELOG", [](rt::Args) { return Value(false); }, 0, 2);
}

}  // namespace core
