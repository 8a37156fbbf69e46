#include "tables/kn-stock/packing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/context.h"
#include "core/tabledecl.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/stock.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

using rt::Value;

namespace PACKING_decl {

constexpr core::FieldDecl kFields[] = {
    {"PKSERIES", "PKSERIES", "CHARACTER1", "Series"},
    {"PKSEQNO", "PKSEQNO", "NUMERIC6", "Entry No."},
    {"PKLOCCODE", "PKLOCCODE", "CHARACTER2", "Location"},
    {"PKISEQNO", "PKISEQNO", "NUMERIC6", "Detail No."},
    {"PKDATE", "PKDATE", "DATEFS", "Date"},
    {"PKSTOCKIST", "PKSTOCKIST", "CHARACTER7", "Stockist Code"},
    {"PKPDCODE", "PKPDCODE", "CHARACTER12", "Product Code"},
    {"PKBHNO", "PKBHNO", "BNOWIDTHFS", "Batch No."},
    {"PKRATE", "PKRATE", "RATEFS", "Rate"},
    {"PKDISCOUNT", "PKDISCOUNT", "STDISCOUNTFS", "Discount"},
    {"PKDISCTPR", "PKDISCTPR", "STDISCTPRFS", "Net Discount"},
    {"PKDISCTYPE", "PKDISCTYPE", "CHARACTER1", "Discount Type"},
    {"PKSDISCTYP", "PKSDISCTYP", "CHARACTER1", "Scheme Disc Type"},
    {"PKSDISCOUN", "PKSDISCOUN", "NUMERIC7_2", "Scheme Discount"},
    {"PKLOTDISC", "PKLOTDISC", "NUMERIC8_2", "Lot Discount"},
    {"PKQTY", "PKQTY", "QTYWIDTHFS", "Quantity"},
    {"PKFREEQTY", "PKFREEQTY", "NUMERIC8_2", "Free Qty."},
    {"PKSCHBASE", "PKSCHBASE", "NUMERIC4", "Scheme Base Qty"},
    {"PKSCHFREE", "PKSCHFREE", "NUMERIC3", "Scheme Free Qty"},
    {"PKBOXSIZE", "PKBOXSIZE", "BOXSIZEFS", "Box Size"},
    {"PKREPLQTY", "PKREPLQTY", "NUMERIC5", "Replacement Qty."},
    {"PKTXSEQNO", "PKTXSEQNO", "CHARACTER7", "Tax Type"},
    {"PKSTSR", "PKSTSR", "CHARACTER1", "Converted Series"},
    {"PKSTSERIES", "PKSTSERIES", "CHARACTER1", "Converted SSeries"},
    {"PKSTSEQNO", "PKSTSEQNO", "NUMERIC6", "Converted Entry No."},
    {"PKPART", "PKPART", "STPARTFS", ""},  // captioned by the remark prompt of the settings
    {"PKCARGO", "PKCARGO", "STCARGOFS", "Cargo"},
    {"PKTOSALE", "PKTOSALE", "LOGICALFS", "Subject To Sales"},
    {"PKMRP", "PKMRP", "RATEFS", "M.R.P."},
};
constexpr size_t kPartRow = 26;
constexpr core::TagDecl kTags[] = {
    {"PK_NO", "PKSERIES+padl(PKSEQNO,6,\"0\")+padl(PKISEQNO,6,\"0\")", "", core::kKeyBlock},
    {"PK_ST", "PKSTOCKIST+DTOS(PKDATE)", "", core::kKeyBlock},
    {"PK_DT", "DTOS(PKDATE)+PKSERIES+STR(PKSEQNO,6)", "", core::kKeyBlock},
    {"PK_PD", "PKPDCODE+DTOS(PKDATE)"},
};
constexpr core::IndexDecl kIndexes[] = {{"PACKING.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // FIELDDESC is the class's own

}  // namespace PACKING_decl

Value PACKING::FIELDDESC() {
    rt::Array rows = core::build_fields(PACKING_decl::kFields);
    Value prompt = core::setting(GOSYSCONST, "INVREMPROMPT"_sym);
    rows.at(PACKING_decl::kPartRow).array_value().at(4) = Value(rt::string_or_empty(prompt));
    return Value(rows);
}

double PACKING::PKAMOUNT() {
    double charged = tables::num(get("PKQTY"_sym)) - tables::num(DECPART(get("PKFREEQTY"_sym)));
    return charged * tables::num(get("PKRATE"_sym)) / tables::at_least_one(get("PKBOXSIZE"_sym));
}

Value PACKING::PKCHARGEDQTY() {
    return Value::number(kn_stock::charged_qty(tables::num(get("PKQTY"_sym)), tables::num(get("PKFREEQTY"_sym))), 2);
}

rt::Array PACKING::PKRATEDETAIL() { return rt::Array{get("PKRATE"_sym), get("PKBOXSIZE"_sym)}; }

std::string PACKING::PKBOXLOOSECQTY() { return tables::box_loose_qty(get("PKQTY"_sym), get("PKBOXSIZE"_sym), 0, 11); }

std::string PACKING::PKBOXLOOSEFQTY() {
    return tables::box_loose_qty(get("PKFREEQTY"_sym), get("PKBOXSIZE"_sym), 2, 13);
}

Value PACKING::PKDISCOUNTEDAMT() {
    const double box = tables::at_least_one(get("PKBOXSIZE"_sym));
    return Value::number(
        kn_stock::discounted_amt(tables::num(get("PKQTY"_sym)), tables::num(get("PKFREEQTY"_sym)),
                                 tables::num(get("PKRATE"_sym)) / box, tables::num(get("PKDISCOUNT"_sym)),
                                 tables::line_disc_type(get("PKDISCTYPE"_sym)), tables::num(get("PKSDISCOUN"_sym)),
                                 kn_stock::sdisc_type(get("PKSDISCTYP"_sym))),
        2);
}

rt::Array PACKING::PKCALCARRAY(const Value& sign) {
    const double box = tables::at_least_one(get("PKBOXSIZE"_sym));
    return rt::Array{get("PKQTY"_sym),
                     get("PKFREEQTY"_sym),
                     ADVDIV(get("PKRATE"_sym), get("PKBOXSIZE"_sym)),
                     get("PKDISCOUNT"_sym),
                     Value(tables::line_disc_type(get("PKDISCTYPE"_sym))),
                     get("PKSDISCOUN"_sym),
                     Value(kn_stock::sdisc_type(get("PKSDISCTYP"_sym))),
                     get("PKPDCODE"_sym),
                     get("PKBHNO"_sym),
                     get("PKDATE"_sym),
                     get("PKLOTDISC"_sym),
                     sign,
                     ADVDIV(get("PKMRP"_sym), Value(box)),
                     Value(box)};
}

namespace kn_packing {

// The current line belongs to the slip.
bool in_slip(DBFSERVER& pk, double number, const std::string& series) {
    return !pk.eof() && tables::num(pk.get("PKSEQNO"_sym)) == number &&
           rt::string_or_empty(pk.get("PKSERIES"_sym)) == series;
}

std::string slip_key(const Value& series, const Value& number) {
    return rt::padr(rt::string_or_empty(series), 1) +
           (number.is_number() ? tables::six_digits_of_number(number) : tables::six_digits(number));
}

}  // namespace kn_packing

bool PACKING::CHECKDUPLICATEPKISEQNO(const Value& number, const Value& ledger, const Value& series) {
    using namespace kn_packing;
    DBFSERVER* st = tables::attached(ledger).get();
    const long record = recno();
    const double no = tables::num(number);
    const std::string sr = rt::padr(rt::string_or_empty(series), 1);
    const std::string key = slip_key(series, number);
    seek(Value(key), true);
    double previous = 9999999;
    while (in_slip(*this, no, sr)) {
        const double serial = tables::num(get("PKISEQNO"_sym));
        if (serial != previous) {
            previous = serial;
            skip(1);
            continue;
        }
        // The later of two lines with one detail number, and the ledger row
        // that was written for it.
        bool matched = false;
        if (st) {
            st->seek(Value("K" + key), false);
            for (; !st->eof() && !matched && rt::string_or_empty(st->get("STSR"_sym)) == "K" &&
                   tables::num(st->get("STSEQNO"_sym)) == no && rt::string_or_empty(st->get("STSERIES"_sym)) == sr;
                 st->skip(1)) {
                matched = tables::num(st->get("STOSEQNO"_sym)) == serial &&
                          st->get("STPDCODE"_sym).string_value() == get("PKPDCODE"_sym).string_value() &&
                          rt::string_or_empty(st->get("STBHNO"_sym)) == rt::string_or_empty(get("PKBHNO"_sym)) &&
                          tables::num(st->get("STQTYIN"_sym)) == tables::num(get("PKQTY"_sym)) &&
                          tables::num(st->get("STFREEQTY"_sym)) == tables::num(get("PKFREEQTY"_sym));
                if (matched) break;
            }
            if (matched && st->RECLOCK(Value())) {
                st->put("STOSEQNO"_sym, Value(serial + 2000));
                st->COMMITANDUNLOCK();
            }
        }
        bool renumbered = false;
        if (RECLOCK(Value())) {
            put("PKISEQNO"_sym, Value(serial + 2000));
            renumbered = COMMITANDUNLOCK();
        }
        if (!matched && renumbered && st) SEEKSTREC(ledger);
        if (!renumbered) {
            // The line keeps its number; the walk goes on past it.
            skip(1);
            continue;
        }
        // The renumbered line has moved to the end of its slip: walk the
        // slip again from its first line.
        seek(Value(key), true);
        previous = 9999999;
    }
    go_to(record);
    return true;
}

bool PACKING::SEEKSTREC(const Value& ledger) {
    rt::Ref<STOCK> st = rt::Conv<rt::Ref<STOCK>>::from(ledger);
    if (!st) throw rt::Error::arg("SEEKSTREC", {ledger}, "Argument error: object of class STOCK expected");
    bool write = false;
    if (st->SEEKOSEQNO(Value("K"), get("PKSEQNO"_sym), get("PKISEQNO"_sym), get("PKSERIES"_sym))) {
        if (rt::string_or_empty(st->get("STPDCODE"_sym)) != rt::string_or_empty(get("PKPDCODE"_sym)) ||
            rt::alltrim(rt::string_or_empty(st->get("STBHNO"_sym))) !=
                rt::alltrim(rt::string_or_empty(get("PKBHNO"_sym)))) {
            write = true;
        } else {
            const double line = std::round(kn_stock::physical_qty(
                tables::num(get("PKQTY"_sym)), tables::num(get("PKFREEQTY"_sym)), tables::num(get("PKREPLQTY"_sym))));
            const double row = std::round(kn_stock::physical_qty(tables::num(st->get("STQTYIN"_sym)),
                                                                 tables::num(st->get("STFREEQTY"_sym)),
                                                                 tables::num(st->get("STREPLQTY"_sym))));
            const double epsilon = tables::num(core::setting(GOGLOBALCONST, "EPSILON"_sym, Value(0.01)));
            write = std::fabs(line - row) >= epsilon;
        }
    } else {
        write = st->APPEND(Value());
    }
    if (write && st->RECLOCK(Value())) {
        st->UPDATEFROMPK(Value(this), Value("K"));
        st->COMMITANDUNLOCK();
    }
    return true;
}

rt::Array PACKING::PKINVLIST(const Value& number, const Value& series) {
    using namespace kn_packing;
    const Value order = rt::send(*this, dbf::msg::INDEXORD());
    lib_setorder(Value(1));
    seek(Value(slip_key(series, number)), true);
    rt::Array list;
    const std::string sr = rt::padr(rt::string_or_empty(series), 1);
    for (; in_slip(*this, tables::num(number), sr); skip(1)) {
        if (get("PKSTSEQNO"_sym).is_empty()) continue;
        const Value st_sr = get("PKSTSR"_sym), st_no = get("PKSTSEQNO"_sym), st_series = get("PKSTSERIES"_sym);
        bool known = false;
        for (const Value& r : list) {
            rt::Array row = r.array_value();
            known = known || (rt::string_or_empty(row.get(1)) == rt::string_or_empty(st_sr) &&
                              tables::num(row.get(2)) == tables::num(st_no) &&
                              rt::string_or_empty(row.get(3)) == rt::string_or_empty(st_series));
        }
        if (!known) list.add(Value(rt::Array{st_sr, st_no, st_series}));
    }
    lib_setorder(order);
    return list;
}

Value PACKING::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    if (tables::open_self_ordered(*this, false)) {
        tables::fill_empty(*this, "PKSERIES"_sym, tables::sys_text("DEFAULTSSR"_sym, "A"));
        tables::each_record_natural(*this, [this] {
            Value sr = get("PKSTSR"_sym);
            if (get("PKSTSERIES"_sym).is_empty() && !sr.is_empty()) put("PKSTSERIES"_sym, sr);
        });
        tables::fill_empty(*this, "PKLOCCODE"_sym, tables::sys_text("DEFLOCATION"_sym, "01"));
        CLOSE();
    }
    if (!tables::had_field(old, "PKTOSALE")) rt::try_send(GOMAINWINDOW, "CONVERTPACKINGCRDREXIST"_sym);
    if (!tables::had_field(old, "PKMRP")) {
        auto product = tables::table_by_name("PRODUCT"_sym);
        auto batch = tables::table_by_name("BATCH"_sym);
        if (product && batch && product->used() && batch->used() && tables::open_self_ordered(*this, false)) {
            product->SETORDER(Value("PD_CD"), Value());
            batch->SETORDER(Value("BH_PB"), Value());
            tables::each_record_natural(*this, [&] {
                Value code = get("PKPDCODE"_sym);
                std::string bhno = rt::alltrim(rt::string_or_empty(get("PKBHNO"_sym)));
                if (!batch->seek(Value(tables::batch_key(rt::string_or_empty(code), Value(bhno))), false)) return;
                if (!product->seek(code, false)) return;
                tables::status_message("Updating Packing No. " + tables::six_digits(get("PKSEQNO"_sym)), 1);
                put("PKMRP"_sym,
                    kn_stock::line_mrp(tables::num(get("PKBOXSIZE"_sym)), tables::num(batch->get("BHMRP"_sym)),
                                       tables::num(batch->get("BHBOXSIZE"_sym)),
                                       tables::num(product->get("PDBOXSIZE"_sym)), true));
            });
            CLOSE();
        }
        tables::close_table(product);
        tables::close_table(batch);
    }
    tables::status_message("", 4);
    return Value(true);
}

Value PKHDRDETAIL_PACKING::PREINIT(rt::Args a) {
    CNAME = Value("PACKING.DBF");
    return PACKING::PREINIT(a);
}

namespace kn_packing {

// The member table after a seek in its current order (at its end when the
// key is not there, so that its fields read empty).
DBFSERVER* sought(const Value& member, const Value& key) {
    DBFSERVER* t = tables::attached(member).get();
    if (t) t->seek(key, false);
    return t;
}

}  // namespace kn_packing

std::string PKHDRDETAIL_PACKING::PKPDNAME() {
    DBFSERVER* p = kn_packing::sought(PRODTBL, get("PKPDCODE"_sym));
    return p ? rt::string_or_empty(p->get("PDNAME"_sym)) : std::string();
}

Value PKHDRDETAIL_PACKING::PKPDPACKING() {
    DBFSERVER* p = tables::attached(PRODTBL).get();
    if (!p) return Value("");
    std::optional<Value> text =
        rt::try_send(PRODTBL, "GETPACKSIZE"_sym, {Value(), get("PKBOXSIZE"_sym), get("PKPDCODE"_sym)});
    if (text) return *text;
    p->seek(get("PKPDCODE"_sym), false);
    return p->get("PDPACKING"_sym);
}

Value PKHDRDETAIL_PACKING::PKDISCTPRDISP() {
    Value disc = get("PKDISCTPR"_sym);
    if (tables::line_disc_type(get("PKDISCTYPE"_sym)) != "W") return disc;
    DBFSERVER* p = kn_packing::sought(PRODTBL, get("PKPDCODE"_sym));
    return Value(tables::num(disc) / tables::at_least_one(p ? p->get("PDWT"_sym) : Value()));
}

double PKHDRDETAIL_PACKING::PKMRP() {
    DBFSERVER* b = kn_packing::sought(
        BATCHTBL, Value(tables::batch_key(rt::string_or_empty(get("PKPDCODE"_sym)), get("PKBHNO"_sym))));
    if (!b) return 0;
    return tables::num(b->get("BHMRP"_sym)) / tables::at_least_one(b->get("BHBOXSIZE"_sym)) *
           tables::at_least_one(get("PKBOXSIZE"_sym));
}

const rt::Class& PACKING::static_class() {
    using T = PACKING;
    static const rt::Class& c = core::table_class<T>("PACKING", PDBFSERVER::static_class(), PACKING_decl::kTable)
                                    .access("FIELDDESC", &T::FIELDDESC)
                                    .access("PKAMOUNT", &T::PKAMOUNT)
                                    .access("PKCHARGEDQTY", &T::PKCHARGEDQTY)
                                    .access("PKRATEDETAIL", &T::PKRATEDETAIL)
                                    .method("CALCITVALUE", &T::CALCITVALUE)
                                    .access("PKBOXLOOSECQTY", &T::PKBOXLOOSECQTY)
                                    .access("PKBOXLOOSEFQTY", &T::PKBOXLOOSEFQTY)
                                    .access("PKDISCOUNTEDAMT", &T::PKDISCOUNTEDAMT)
                                    .method("PKCALCARRAY", &T::PKCALCARRAY)
                                    .method("CHECKDUPLICATEPKISEQNO", &T::CHECKDUPLICATEPKISEQNO)
                                    .method("SEEKSTREC", &T::SEEKSTREC)
                                    .method("PKINVLIST", &T::PKINVLIST)
                                    .method("POSTCHANGE", &T::POSTCHANGE)
                                    .build();
    return c;
}

const rt::Class& PKHDRDETAIL_PACKING::static_class() {
    using T = PKHDRDETAIL_PACKING;
    static const rt::Class& c = rt::ClassDef<T>("PKHDRDETAIL_PACKING", PACKING::static_class())
                                    .creatable()
                                    .ivar("BATCHTBL", &T::BATCHTBL)
                                    .ivar("PRODTBL", &T::PRODTBL)
                                    .method("PREINIT", &T::PREINIT)
                                    .access("PKPDNAME", &T::PKPDNAME)
                                    .access("PKPDPACKING", &T::PKPDPACKING)
                                    .access("PKDISCTPRDISP", &T::PKDISCTPRDISP)
                                    .access("PKMRP", &T::PKMRP)
                                    .build();
    return c;
}
