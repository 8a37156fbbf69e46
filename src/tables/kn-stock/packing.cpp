#include "tables/kn-stock/packing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/context.h"
#include "core/tabledecl.h"
#include "names/core/setting.h"
#include "names/tables/msg.h"
#include "names/tables/setting.h"
#include "names/tables_common/BATCH.h"
#include "names/tables_common/C_PDMST.h"
#include "names/tables_common/PRODUCT.h"
#include "names/tables_common/cls.h"
#include "names/tables_kn_stock/PACKING.h"
#include "names/tables_kn_stock/STOCK.h"
#include "names/tables_kn_stock/msg.h"
#include "names/util/setting.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/handle.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/quantities.h"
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
    Value prompt = core::setting(GOSYSCONST, names::core::setting::INVREMPROMPT());
    rows.at(PACKING_decl::kPartRow).array_value().at(4) = Value(rt::string_or_empty(prompt));
    return Value(rows);
}

double PACKING::PKAMOUNT() {
    double charged = tables::num(get(names::tables_kn_stock::PACKING::field::PKQTY())) -
                     tables::num(DECPART(get(names::tables_kn_stock::PACKING::field::PKFREEQTY())));
    return charged * tables::num(get(names::tables_kn_stock::PACKING::field::PKRATE())) /
           tables::at_least_one(get(names::tables_kn_stock::PACKING::field::PKBOXSIZE()));
}

Value PACKING::PKCHARGEDQTY() {
    return Value::number(kn_stock::charged_qty(tables::num(get(names::tables_kn_stock::PACKING::field::PKQTY())),
                                               tables::num(get(names::tables_kn_stock::PACKING::field::PKFREEQTY()))),
                         2);
}

rt::Array PACKING::PKRATEDETAIL() {
    return rt::Array{get(names::tables_kn_stock::PACKING::field::PKRATE()),
                     get(names::tables_kn_stock::PACKING::field::PKBOXSIZE())};
}

std::string PACKING::PKBOXLOOSECQTY() {
    return tables::box_loose_qty(get(names::tables_kn_stock::PACKING::field::PKQTY()),
                                 get(names::tables_kn_stock::PACKING::field::PKBOXSIZE()), 0, 11);
}

std::string PACKING::PKBOXLOOSEFQTY() {
    return tables::box_loose_qty(get(names::tables_kn_stock::PACKING::field::PKFREEQTY()),
                                 get(names::tables_kn_stock::PACKING::field::PKBOXSIZE()), 2, 13);
}

Value PACKING::PKDISCOUNTEDAMT() {
    const double box = tables::at_least_one(get(names::tables_kn_stock::PACKING::field::PKBOXSIZE()));
    return Value::number(
        kn_stock::discounted_amt(tables::num(get(names::tables_kn_stock::PACKING::field::PKQTY())),
                                 tables::num(get(names::tables_kn_stock::PACKING::field::PKFREEQTY())),
                                 tables::num(get(names::tables_kn_stock::PACKING::field::PKRATE())) / box,
                                 tables::num(get(names::tables_kn_stock::PACKING::field::PKDISCOUNT())),
                                 tables::line_disc_type(get(names::tables_kn_stock::PACKING::field::PKDISCTYPE())),
                                 tables::num(get(names::tables_kn_stock::PACKING::field::PKSDISCOUN())),
                                 kn_stock::sdisc_type(get(names::tables_kn_stock::PACKING::field::PKSDISCTYP()))),
        2);
}

rt::Array PACKING::PKCALCARRAY(const Value& sign) {
    const double box = tables::at_least_one(get(names::tables_kn_stock::PACKING::field::PKBOXSIZE()));
    return rt::Array{get(names::tables_kn_stock::PACKING::field::PKQTY()),
                     get(names::tables_kn_stock::PACKING::field::PKFREEQTY()),
                     ADVDIV(get(names::tables_kn_stock::PACKING::field::PKRATE()),
                            get(names::tables_kn_stock::PACKING::field::PKBOXSIZE())),
                     get(names::tables_kn_stock::PACKING::field::PKDISCOUNT()),
                     Value(tables::line_disc_type(get(names::tables_kn_stock::PACKING::field::PKDISCTYPE()))),
                     get(names::tables_kn_stock::PACKING::field::PKSDISCOUN()),
                     Value(kn_stock::sdisc_type(get(names::tables_kn_stock::PACKING::field::PKSDISCTYP()))),
                     get(names::tables_kn_stock::PACKING::field::PKPDCODE()),
                     get(names::tables_kn_stock::PACKING::field::PKBHNO()),
                     get(names::tables_kn_stock::PACKING::field::PKDATE()),
                     get(names::tables_kn_stock::PACKING::field::PKLOTDISC()),
                     sign,
                     ADVDIV(get(names::tables_kn_stock::PACKING::field::PKMRP()), Value(box)),
                     Value(box)};
}

namespace kn_packing {

// The current line belongs to the slip.
bool in_slip(DBFSERVER& pk, double number, const std::string& series) {
    return !pk.eof() && tables::num(pk.get(names::tables_kn_stock::PACKING::field::PKSEQNO())) == number &&
           rt::string_or_empty(pk.get(names::tables_kn_stock::PACKING::field::PKSERIES())) == series;
}

std::string slip_key(const Value& series, const Value& number) {
    return rt::padr(rt::string_or_empty(series), 1) +
           (number.is_number() ? tables::six_digits_of_number(number) : tables::six_digits(number));
}

}  // namespace kn_packing

bool PACKING::CHECKDUPLICATEPKISEQNO(const Value& number, const Value& ledger, const Value& series) {
    using namespace kn_packing;
    tables::TableOf<STOCK>* st = tables::attached(ledger).get();
    const long record = recno();
    const double no = tables::num(number);
    const std::string sr = rt::padr(rt::string_or_empty(series), 1);
    const std::string key = slip_key(series, number);
    seek(Value(key), true);
    double previous = 9999999;
    while (in_slip(*this, no, sr)) {
        const double serial = tables::num(get(names::tables_kn_stock::PACKING::field::PKISEQNO()));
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
            for (; !st->eof() && !matched &&
                   rt::string_or_empty(st->get(names::tables_kn_stock::STOCK::field::STSR())) == "K" &&
                   tables::num(st->get(names::tables_kn_stock::STOCK::field::STSEQNO())) == no &&
                   rt::string_or_empty(st->get(names::tables_kn_stock::STOCK::field::STSERIES())) == sr;
                 st->skip(1)) {
                matched = tables::num(st->get(names::tables_kn_stock::STOCK::field::STOSEQNO())) == serial &&
                          st->get(names::tables_kn_stock::STOCK::field::STPDCODE()).string_value() ==
                              get(names::tables_kn_stock::PACKING::field::PKPDCODE()).string_value() &&
                          rt::string_or_empty(st->get(names::tables_kn_stock::STOCK::field::STBHNO())) ==
                              rt::string_or_empty(get(names::tables_kn_stock::PACKING::field::PKBHNO())) &&
                          tables::num(st->get(names::tables_kn_stock::STOCK::field::STQTYIN())) ==
                              tables::num(get(names::tables_kn_stock::PACKING::field::PKQTY())) &&
                          tables::num(st->get(names::tables_kn_stock::STOCK::field::STFREEQTY())) ==
                              tables::num(get(names::tables_kn_stock::PACKING::field::PKFREEQTY()));
                if (matched) break;
            }
            if (matched && st->RECLOCK(Value())) {
                st->put(names::tables_kn_stock::STOCK::field::STOSEQNO(), Value(serial + 2000));
                st->COMMITANDUNLOCK();
            }
        }
        bool renumbered = false;
        if (RECLOCK(Value())) {
            put(names::tables_kn_stock::PACKING::field::PKISEQNO(), Value(serial + 2000));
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
    if (st->SEEKOSEQNO(Value("K"), get(names::tables_kn_stock::PACKING::field::PKSEQNO()),
                       get(names::tables_kn_stock::PACKING::field::PKISEQNO()),
                       get(names::tables_kn_stock::PACKING::field::PKSERIES()))) {
        if (rt::string_or_empty(st->get(names::tables_kn_stock::STOCK::field::STPDCODE())) !=
                rt::string_or_empty(get(names::tables_kn_stock::PACKING::field::PKPDCODE())) ||
            rt::alltrim(rt::string_or_empty(st->get(names::tables_kn_stock::STOCK::field::STBHNO()))) !=
                rt::alltrim(rt::string_or_empty(get(names::tables_kn_stock::PACKING::field::PKBHNO())))) {
            write = true;
        } else {
            const double line = std::round(
                kn_stock::physical_qty(tables::num(get(names::tables_kn_stock::PACKING::field::PKQTY())),
                                       tables::num(get(names::tables_kn_stock::PACKING::field::PKFREEQTY())),
                                       tables::num(get(names::tables_kn_stock::PACKING::field::PKREPLQTY()))));
            const double row = std::round(
                kn_stock::physical_qty(tables::num(st->get(names::tables_kn_stock::STOCK::field::STQTYIN())),
                                       tables::num(st->get(names::tables_kn_stock::STOCK::field::STFREEQTY())),
                                       tables::num(st->get(names::tables_kn_stock::STOCK::field::STREPLQTY()))));
            const double epsilon =
                tables::num(core::setting(GOGLOBALCONST, names::util::setting::EPSILON(), Value(0.01)));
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
        if (get(names::tables_kn_stock::PACKING::field::PKSTSEQNO()).is_empty()) continue;
        const Value st_sr = get(names::tables_kn_stock::PACKING::field::PKSTSR()),
                    st_no = get(names::tables_kn_stock::PACKING::field::PKSTSEQNO()),
                    st_series = get(names::tables_kn_stock::PACKING::field::PKSTSERIES());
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
        tables::fill_empty(*this, names::tables_kn_stock::PACKING::field::PKSERIES(),
                           tables::sys_text(names::tables::setting::DEFAULTSSR(), "A"));
        tables::each_record_natural(*this, [this] {
            Value sr = get(names::tables_kn_stock::PACKING::field::PKSTSR());
            if (get(names::tables_kn_stock::PACKING::field::PKSTSERIES()).is_empty() && !sr.is_empty())
                put(names::tables_kn_stock::PACKING::field::PKSTSERIES(), sr);
        });
        tables::fill_empty(*this, names::tables_kn_stock::PACKING::field::PKLOCCODE(),
                           tables::sys_text(names::tables::setting::DEFLOCATION(), "01"));
        CLOSE();
    }
    if (!tables::had_field(old, "PKTOSALE"))
        rt::try_send(GOMAINWINDOW, names::tables_kn_stock::msg::CONVERTPACKINGCRDREXIST());
    if (!tables::had_field(old, "PKMRP")) {
        auto product = tables::table_by_name(names::tables_common::cls::PRODUCT());
        auto batch = tables::table_by_name(names::tables_common::cls::BATCH());
        if (product && batch && product->used() && batch->used() && tables::open_self_ordered(*this, false)) {
            product->SETORDER(Value("PD_CD"), Value());
            batch->SETORDER(Value("BH_PB"), Value());
            tables::each_record_natural(*this, [&] {
                Value code = get(names::tables_kn_stock::PACKING::field::PKPDCODE());
                std::string bhno =
                    rt::alltrim(rt::string_or_empty(get(names::tables_kn_stock::PACKING::field::PKBHNO())));
                if (!batch->seek(Value(tables::batch_key(rt::string_or_empty(code), Value(bhno))), false)) return;
                if (!product->seek(code, false)) return;
                tables::status_message("Updating Packing No. " +
                                           tables::six_digits(get(names::tables_kn_stock::PACKING::field::PKSEQNO())),
                                       1);
                put(names::tables_kn_stock::PACKING::field::PKMRP(),
                    kn_stock::line_mrp(tables::num(get(names::tables_kn_stock::PACKING::field::PKBOXSIZE())),
                                       tables::num(batch->get(names::tables_common::BATCH::field::BHMRP())),
                                       tables::num(batch->get(names::tables_common::BATCH::field::BHBOXSIZE())),
                                       tables::num(product->get(names::tables_common::PRODUCT::field::PDBOXSIZE())),
                                       true));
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
    DBFSERVER* p = kn_packing::sought(PRODTBL, get(names::tables_kn_stock::PACKING::field::PKPDCODE()));
    return p ? rt::string_or_empty(p->get(names::tables_common::C_PDMST::field::PDNAME())) : std::string();
}

Value PKHDRDETAIL_PACKING::PKPDPACKING() {
    DBFSERVER* p = tables::attached(PRODTBL).get();
    if (!p) return Value("");
    std::optional<Value> text = rt::try_send(PRODTBL, names::tables::msg::GETPACKSIZE(),
                                             {Value(), get(names::tables_kn_stock::PACKING::field::PKBOXSIZE()),
                                              get(names::tables_kn_stock::PACKING::field::PKPDCODE())});
    if (text) return *text;
    p->seek(get(names::tables_kn_stock::PACKING::field::PKPDCODE()), false);
    return p->get(names::tables_common::PRODUCT::field::PDPACKING());
}

Value PKHDRDETAIL_PACKING::PKDISCTPRDISP() {
    Value disc = get(names::tables_kn_stock::PACKING::field::PKDISCTPR());
    if (tables::line_disc_type(get(names::tables_kn_stock::PACKING::field::PKDISCTYPE())) != "W") return disc;
    DBFSERVER* p = kn_packing::sought(PRODTBL, get(names::tables_kn_stock::PACKING::field::PKPDCODE()));
    return Value(tables::num(disc) /
                 tables::at_least_one(p ? p->get(names::tables_common::PRODUCT::field::PDWT()) : Value()));
}

double PKHDRDETAIL_PACKING::PKMRP() {
    DBFSERVER* b = kn_packing::sought(
        BATCHTBL, Value(tables::batch_key(rt::string_or_empty(get(names::tables_kn_stock::PACKING::field::PKPDCODE())),
                                          get(names::tables_kn_stock::PACKING::field::PKBHNO()))));
    if (!b) return 0;
    return tables::num(b->get(names::tables_common::BATCH::field::BHMRP())) /
           tables::at_least_one(b->get(names::tables_common::BATCH::field::BHBOXSIZE())) *
           tables::at_least_one(get(names::tables_kn_stock::PACKING::field::PKBOXSIZE()));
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
