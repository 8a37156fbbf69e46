#include "tables/kn-stock/packing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.setting.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/quantities.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/names.msg.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/names.msg.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace PACKING_decl {

constexpr core::FieldDecl kFields[] = {
    {"PKSERIES", &fsc::CHARACTER1, "Series"},
    {"PKSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"PKLOCCODE", &fsc::CHARACTER2, "Location"},
    {"PKISEQNO", &fsc::NUMERIC6, "Detail No."},
    {"PKDATE", &dbfsc::DATEFS, "Date"},
    {"PKSTOCKIST", &fsc::CHARACTER7, "Stockist Code"},
    {"PKPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"PKBHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"PKRATE", &fsc::RATEFS, "Rate"},
    {"PKDISCOUNT", &fsc::STDISCOUNTFS, "Discount"},
    {"PKDISCTPR", &fsc::STDISCTPRFS, "Net Discount"},
    {"PKDISCTYPE", &fsc::CHARACTER1, "Discount Type"},
    {"PKSDISCTYP", &fsc::CHARACTER1, "Scheme Disc Type"},
    {"PKSDISCOUN", &fsc::NUMERIC7_2, "Scheme Discount"},
    {"PKLOTDISC", &fsc::NUMERIC8_2, "Lot Discount"},
    {"PKQTY", &fsc::QTYWIDTHFS, "Quantity"},
    {"PKFREEQTY", &fsc::NUMERIC8_2, "Free Qty."},
    {"PKSCHBASE", &fsc::NUMERIC4, "Scheme Base Qty"},
    {"PKSCHFREE", &fsc::NUMERIC3, "Scheme Free Qty"},
    {"PKBOXSIZE", &fsc::BOXSIZEFS, "Box Size"},
    {"PKREPLQTY", &fsc::NUMERIC5, "Replacement Qty."},
    {"PKTXSEQNO", &fsc::CHARACTER7, "Tax Type"},
    {"PKSTSR", &fsc::CHARACTER1, "Converted Series"},
    {"PKSTSERIES", &fsc::CHARACTER1, "Converted SSeries"},
    {"PKSTSEQNO", &fsc::NUMERIC6, "Converted Entry No."},
    {"PKPART", &fsc::STPARTFS, ""},  // captioned by the remark prompt of the settings
    {"PKCARGO", &fsc::STCARGOFS, "Cargo"},
    {"PKTOSALE", &fsc::LOGICALFS, "Subject To Sales"},
    {"PKMRP", &fsc::RATEFS, "M.R.P."},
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
    Value prompt = core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::INVREMPROMPT());
    rows.at(PACKING_decl::kPartRow).array_value().at(4) = Value(rt::string_or_empty(prompt));
    return Value(rows);
}

double PACKING::PKAMOUNT() {
    double charged = tables::num(get(::names::PACKING::Fld::PKQTY())) -
                     tables::num(DECPART(get(::names::PACKING::Fld::PKFREEQTY())));
    return charged * tables::num(get(::names::PACKING::Fld::PKRATE())) /
           tables::at_least_one(get(::names::PACKING::Fld::PKBOXSIZE()));
}

Value PACKING::PKCHARGEDQTY() {
    return Value::number(kn_stock::charged_qty(tables::num(get(::names::PACKING::Fld::PKQTY())),
                                               tables::num(get(::names::PACKING::Fld::PKFREEQTY()))),
                         2);
}

rt::Array PACKING::PKRATEDETAIL() {
    return rt::Array{get(::names::PACKING::Fld::PKRATE()), get(::names::PACKING::Fld::PKBOXSIZE())};
}

std::string PACKING::PKBOXLOOSECQTY() {
    return tables::box_loose_qty(get(::names::PACKING::Fld::PKQTY()), get(::names::PACKING::Fld::PKBOXSIZE()), 0, 11);
}

std::string PACKING::PKBOXLOOSEFQTY() {
    return tables::box_loose_qty(get(::names::PACKING::Fld::PKFREEQTY()), get(::names::PACKING::Fld::PKBOXSIZE()), 2,
                                 13);
}

Value PACKING::PKDISCOUNTEDAMT() {
    const double box = tables::at_least_one(get(::names::PACKING::Fld::PKBOXSIZE()));
    return Value::number(kn_stock::discounted_amt(tables::num(get(::names::PACKING::Fld::PKQTY())),
                                                  tables::num(get(::names::PACKING::Fld::PKFREEQTY())),
                                                  tables::num(get(::names::PACKING::Fld::PKRATE())) / box,
                                                  tables::num(get(::names::PACKING::Fld::PKDISCOUNT())),
                                                  tables::line_disc_type(get(::names::PACKING::Fld::PKDISCTYPE())),
                                                  tables::num(get(::names::PACKING::Fld::PKSDISCOUN())),
                                                  kn_stock::sdisc_type(get(::names::PACKING::Fld::PKSDISCTYP()))),
                         2);
}

rt::Array PACKING::PKCALCARRAY(const Value& sign) {
    const double box = tables::at_least_one(get(::names::PACKING::Fld::PKBOXSIZE()));
    return rt::Array{get(::names::PACKING::Fld::PKQTY()),
                     get(::names::PACKING::Fld::PKFREEQTY()),
                     ADVDIV(get(::names::PACKING::Fld::PKRATE()), get(::names::PACKING::Fld::PKBOXSIZE())),
                     get(::names::PACKING::Fld::PKDISCOUNT()),
                     Value(tables::line_disc_type(get(::names::PACKING::Fld::PKDISCTYPE()))),
                     get(::names::PACKING::Fld::PKSDISCOUN()),
                     Value(kn_stock::sdisc_type(get(::names::PACKING::Fld::PKSDISCTYP()))),
                     get(::names::PACKING::Fld::PKPDCODE()),
                     get(::names::PACKING::Fld::PKBHNO()),
                     get(::names::PACKING::Fld::PKDATE()),
                     get(::names::PACKING::Fld::PKLOTDISC()),
                     sign,
                     ADVDIV(get(::names::PACKING::Fld::PKMRP()), Value(box)),
                     Value(box)};
}

namespace kn_packing {

// The current line belongs to the slip.
bool in_slip(DBFSERVER& pk, double number, const std::string& series) {
    return !pk.eof() && tables::num(pk.get(::names::PACKING::Fld::PKSEQNO())) == number &&
           rt::string_or_empty(pk.get(::names::PACKING::Fld::PKSERIES())) == series;
}

std::string slip_key(const Value& series, const Value& number) {
    return rt::padr(rt::string_or_empty(series), 1) +
           (number.is_number() ? tables::six_digits_of_number(number) : tables::six_digits(number));
}

}  // namespace kn_packing

bool PACKING::CHECKDUPLICATEPKISEQNO(const Value& number, const Value& ledger, const Value& series) {
    using namespace kn_packing;
    core::TableOf<STOCK>* st = tables::attached(ledger).get();
    const long record = recno();
    const double no = tables::num(number);
    const std::string sr = rt::padr(rt::string_or_empty(series), 1);
    const std::string key = slip_key(series, number);
    seek(Value(key), true);
    double previous = 9999999;
    while (in_slip(*this, no, sr)) {
        const double serial = tables::num(get(::names::PACKING::Fld::PKISEQNO()));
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
            for (; !st->eof() && !matched && rt::string_or_empty(st->get(names::STOCK::Fld::STSR())) == "K" &&
                   tables::num(st->get(names::STOCK::Fld::STSEQNO())) == no &&
                   rt::string_or_empty(st->get(names::STOCK::Fld::STSERIES())) == sr;
                 st->skip(1)) {
                matched = tables::num(st->get(names::STOCK::Fld::STOSEQNO())) == serial &&
                          st->get(names::STOCK::Fld::STPDCODE()).string_value() ==
                              get(::names::PACKING::Fld::PKPDCODE()).string_value() &&
                          rt::string_or_empty(st->get(names::STOCK::Fld::STBHNO())) ==
                              rt::string_or_empty(get(::names::PACKING::Fld::PKBHNO())) &&
                          tables::num(st->get(names::STOCK::Fld::STQTYIN())) ==
                              tables::num(get(::names::PACKING::Fld::PKQTY())) &&
                          tables::num(st->get(names::STOCK::Fld::STFREEQTY())) ==
                              tables::num(get(::names::PACKING::Fld::PKFREEQTY()));
                if (matched) break;
            }
            if (matched && st->RECLOCK(Value())) {
                st->put(names::STOCK::Fld::STOSEQNO(), Value(serial + 2000));
                st->COMMITANDUNLOCK();
            }
        }
        bool renumbered = false;
        if (RECLOCK(Value())) {
            put(::names::PACKING::Fld::PKISEQNO(), Value(serial + 2000));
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
    if (st->SEEKOSEQNO(Value("K"), get(::names::PACKING::Fld::PKSEQNO()), get(::names::PACKING::Fld::PKISEQNO()),
                       get(::names::PACKING::Fld::PKSERIES()))) {
        if (rt::string_or_empty(st->get(names::STOCK::Fld::STPDCODE())) !=
                rt::string_or_empty(get(::names::PACKING::Fld::PKPDCODE())) ||
            rt::alltrim(rt::string_or_empty(st->get(names::STOCK::Fld::STBHNO()))) !=
                rt::alltrim(rt::string_or_empty(get(::names::PACKING::Fld::PKBHNO())))) {
            write = true;
        } else {
            const double line = std::round(kn_stock::physical_qty(
                tables::num(get(::names::PACKING::Fld::PKQTY())), tables::num(get(::names::PACKING::Fld::PKFREEQTY())),
                tables::num(get(::names::PACKING::Fld::PKREPLQTY()))));
            const double row = std::round(kn_stock::physical_qty(tables::num(st->get(names::STOCK::Fld::STQTYIN())),
                                                                 tables::num(st->get(names::STOCK::Fld::STFREEQTY())),
                                                                 tables::num(st->get(names::STOCK::Fld::STREPLQTY()))));
            const double epsilon =
                tables::num(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::EPSILON(), Value(0.01)));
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
    const Value order(indexord());
    lib_setorder(Value(1));
    seek(Value(slip_key(series, number)), true);
    rt::Array list;
    const std::string sr = rt::padr(rt::string_or_empty(series), 1);
    for (; in_slip(*this, tables::num(number), sr); skip(1)) {
        if (get(::names::PACKING::Fld::PKSTSEQNO()).is_empty()) continue;
        const Value st_sr = get(::names::PACKING::Fld::PKSTSR()), st_no = get(::names::PACKING::Fld::PKSTSEQNO()),
                    st_series = get(::names::PACKING::Fld::PKSTSERIES());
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
        tables::fill_empty(*this, ::names::PACKING::Fld::PKSERIES(),
                           tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A"));
        tables::each_record_natural(*this, [this] {
            Value sr = get(::names::PACKING::Fld::PKSTSR());
            if (get(::names::PACKING::Fld::PKSTSERIES()).is_empty() && !sr.is_empty())
                put(::names::PACKING::Fld::PKSTSERIES(), sr);
        });
        tables::fill_empty(*this, ::names::PACKING::Fld::PKLOCCODE(),
                           tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION(), "01"));
        CLOSE();
    }
    if (!tables::had_field(old, ::names::PACKING::Fld::PKTOSALE()))
        rt::try_send(GOMAINWINDOW, names::tables_kn_stock::msg::CONVERTPACKINGCRDREXIST());
    if (!tables::had_field(old, ::names::PACKING::Fld::PKMRP())) {
        auto product = tables::table_by_name(names::tables_common::cls::PRODUCT());
        auto batch = tables::table_by_name(names::tables_common::cls::BATCH());
        if (product && batch && product->used() && batch->used() && tables::open_self_ordered(*this, false)) {
            product->SETORDER(names::PRODUCT::Tag::PD_CD(), Value());
            batch->SETORDER(names::BATCH::Tag::BH_PB(), Value());
            tables::each_record_natural(*this, [&] {
                Value code = get(::names::PACKING::Fld::PKPDCODE());
                std::string bhno = rt::alltrim(rt::string_or_empty(get(::names::PACKING::Fld::PKBHNO())));
                if (!batch->seek(Value(tables::batch_key(rt::string_or_empty(code), Value(bhno))), false)) return;
                if (!product->seek(code, false)) return;
                tables::status_message(
                    "Updating Packing No. " + tables::six_digits(get(::names::PACKING::Fld::PKSEQNO())), 1);
                put(::names::PACKING::Fld::PKMRP(),
                    kn_stock::line_mrp(tables::num(get(::names::PACKING::Fld::PKBOXSIZE())),
                                       tables::num(batch->get(names::BATCH::Fld::BHMRP())),
                                       tables::num(batch->get(names::BATCH::Fld::BHBOXSIZE())),
                                       tables::num(product->get(names::PRODUCT::Fld::PDBOXSIZE())), true));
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
    core::TableOf<PRODUCT>* p = kn_packing::sought(PRODTBL, get(::names::PACKING::Fld::PKPDCODE()));
    return p ? rt::string_or_empty(p->get(names::PRODUCT::Fld::PDNAME())) : std::string();
}

Value PKHDRDETAIL_PACKING::PKPDPACKING() {
    core::TableOf<PRODUCT>* p = tables::attached(PRODTBL).get();
    if (!p) return Value("");
    std::optional<Value> text =
        rt::try_send(PRODTBL, names::PRODUCT::Msg::GETPACKSIZE(),
                     {Value(), get(::names::PACKING::Fld::PKBOXSIZE()), get(::names::PACKING::Fld::PKPDCODE())});
    if (text) return *text;
    p->seek(get(::names::PACKING::Fld::PKPDCODE()), false);
    return p->get(names::PRODUCT::Fld::PDPACKING());
}

Value PKHDRDETAIL_PACKING::PKDISCTPRDISP() {
    Value disc = get(::names::PACKING::Fld::PKDISCTPR());
    if (tables::line_disc_type(get(::names::PACKING::Fld::PKDISCTYPE())) != "W") return disc;
    core::TableOf<PRODUCT>* p = kn_packing::sought(PRODTBL, get(::names::PACKING::Fld::PKPDCODE()));
    return Value(tables::num(disc) / tables::at_least_one(p ? p->get(names::PRODUCT::Fld::PDWT()) : Value()));
}

double PKHDRDETAIL_PACKING::PKMRP() {
    core::TableOf<BATCH>* b = kn_packing::sought(
        BATCHTBL, Value(tables::batch_key(rt::string_or_empty(get(::names::PACKING::Fld::PKPDCODE())),
                                          get(::names::PACKING::Fld::PKBHNO()))));
    if (!b) return 0;
    return tables::num(b->get(names::BATCH::Fld::BHMRP())) /
           tables::at_least_one(b->get(names::BATCH::Fld::BHBOXSIZE())) *
           tables::at_least_one(get(::names::PACKING::Fld::PKBOXSIZE()));
}

const rt::Class& PACKING::static_class() {
    using T = PACKING;
    static const rt::Class& c = core::table_class<T>("PACKING", PDBFSERVER::static_class(), PACKING_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PKHDRDETAIL_PACKING::static_class() {
    using T = PKHDRDETAIL_PACKING;
    static const rt::Class& c = rt::ClassDef<T>("PKHDRDETAIL_PACKING", PACKING::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
