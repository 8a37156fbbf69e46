// The converters of the older second edition's masters: groups, products,
// batches, generic names, tax types and categories; customers, suppliers,
// counter tokens, proforma details, discounts and schemes.
#include <functional>

#include "admin/company_setup/converters.h"
#include "admin/company_setup/convertkit.h"
#include "admin/company_setup/names.field.h"
#include "admin/company_setup/names.msg.h"
#include "admin/company_setup/setupkit.h"
#include "core/context.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/discmas.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/scheme.names.h"
#include "tables/qx-masters/batch.names.h"
#include "tables/qx-masters/discount.names.h"
#include "tables/qx-masters/groups.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/party.names.h"
#include "tables/qx-masters/product.names.h"
#include "tables/qx-masters/scheme.names.h"
#include "tables/qx-masters/taxvat.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/orders.names.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "util/context.h"

using rt::Value;

namespace company_setup {

namespace convmasters_cpp {

// An old field and the field of the target it goes to; an optional one is
// copied only when the old layout has it.
struct Map {
    rt::Symbol from;
    rt::Symbol to;
    bool optional = false;
};

void copy(OldTable& old, DBFSERVER& target, const std::vector<Map>& map, ConversionReport& r) {
    for (const Map& m : map) {
        if (m.optional && !old.has(m.from)) continue;
        const Value v = old.get(m.from, &r);
        if (!v.is_nil() && target.ISFIELDEXIST(Value(m.to))) target.put(m.to, v);
    }
}

// A master conversion as the procedure runs it: the target opened (or made
// afresh), the old rows read, each appended with its fields unless its key
// is taken, the old table put aside.
struct Master {
    Master(const char* r, const char* o, const char* n, rt::Symbol t, bool x = false)
        : routine(r), old_file(o), target_name(n), target(t), exclusive(x) {}
    const char* routine;
    const char* old_file;
    const char* target_name;  // as the report names it
    rt::Symbol target;        // the table class
    bool exclusive = false;
    // A target made afresh with this layout when no table of that name holds
    // rows yet (empty: the class's own table).
    const char* fresh_file = nullptr;
    std::vector<Column> layout;
    // The duplicate test: the key of an old row and of a target row; with
    // first_wins a later old row of a key already converted is dropped.
    std::function<std::string(OldTable&, ConversionReport&)> old_key;
    std::function<std::string(DBFSERVER&)> target_key;
    bool first_wins = false;
    const char* status = nullptr;
    bool status_once = false;
    std::vector<Map> map;
    // The old table through its own class (null: read plain).
    std::function<rt::Ref<DBFSERVER>()> old_by_class;
    // Fixed values and look-ups written after the mapped fields.
    std::function<void(OldTable&, DBFSERVER&, ConversionReport&)> more;
};

// The key functions of a one-field code.
void keyed(Master& m, rt::Symbol old_field, rt::Symbol target_field) {
    m.old_key = [old_field](OldTable& o, ConversionReport& r) { return trimmed(o.get(old_field, &r)); };
    m.target_key = [target_field](DBFSERVER& t) { return trimmed(t.get(target_field)); };
}

// Whether the class's table is there and holds a row (a table not made yet
// holds none: it is not opened, which would raise an error).
bool holds_rows(rt::Symbol cls) {
    const std::vector<std::string> files = class_files(cls);
    if (files.empty() || !core::file_exists(files.front())) return false;
    rt::Ref<DBFSERVER> t = open_table(cls);
    if (!t) return false;
    const bool any = t->go_top() && !t->eof();
    t->CLOSE();
    return any;
}

bool run_master(const Master& m) {
    const std::vector<std::string> changed = m.fresh_file ? table_files(m.fresh_file) : class_files(m.target);
    Conversion run(m.routine, std::string(m.old_file) + " into " + m.target_name, {m.old_file}, changed);
    if (!run.start()) return true;
    ConversionReport& r = run.report;

    std::unique_ptr<OldTable> old =
        m.old_by_class ? std::make_unique<OldTable>(m.old_by_class()) : std::make_unique<OldTable>(m.old_file);
    if (!old->is_open()) {
        run.stop(std::string(m.old_file) + " could not be opened");
        return true;
    }
    // A target that holds rows keeps them; one that holds none may be made afresh.
    const bool fresh = m.fresh_file && !holds_rows(m.target);
    rt::Ref<DBFSERVER> target =
        fresh ? create_table(m.fresh_file, m.layout) : open_table(m.target, core::natural_order, m.exclusive, true);
    if (!target) {
        old->close();
        run.stop(std::string(m.target_name) + " could not be opened (it may be in use on another computer)");
        return true;
    }
    std::set<std::string> present, taken;
    if (m.old_key && !fresh) {
        const Value order = rt::send(*target, dbf::msg::INDEXORD());
        target->lib_setorder(Value(0));
        core::Walk w(*target);
        for (; w.on(); w.next()) present.insert(m.target_key(*target));
        target->lib_setorder(order);
        if (w.failed()) {
            // Without all its codes the duplicate test would let rows in twice.
            old->close();
            target->CLOSE();
            run.stop("the rows of " + std::string(m.target_name) + " could not be read past record " +
                     std::to_string(w.stopped_at()));
            return true;
        }
    }
    if (m.status && m.status_once) status(m.status);
    old->each(
        [&] {
            ++r.read;
            const long record = old->recno();
            std::string key;
            if (m.old_key) {
                key = m.old_key(*old, r);
                if (present.count(key)) {
                    r.leave_out(record, std::string(m.target_name) + " holds " + key + " already");
                    return;
                }
                if (m.first_wins && taken.count(key)) {
                    r.leave_out(record, "an earlier row of " + std::string(m.old_file) + " has the code " + key);
                    return;
                }
            }
            if (m.status && !m.status_once) status(m.status);
            if (!target->APPEND(Value())) {
                r.fail(record, "it could not be appended to " + std::string(m.target_name));
                return;
            }
            const RowWrite row;
            copy(*old, *target, m.map, r);
            if (m.more) m.more(*old, *target, r);
            target->COMMITANDUNLOCK();
            if (!r.written(record, row, m.target_name)) return;
            if (m.old_key) taken.insert(key);
        },
        r);
    old->close();
    target->commit();
    target->CLOSE();
    run.finish();
    return true;
}

// ---- Layouts of the targets made afresh ------------------------------------------------------

const std::vector<Column> kGenericLayout = {{"GENCODE", 'C', 5, 0}, {"GENNAME", 'C', 50, 0}, {"GENCATCD", 'C', 3, 0}};

const std::vector<Column> kTaxLayout = {
    {"TXSEQNO", 'C', 7, 0},    {"TXDESC", 'C', 10, 0},     {"TXABTRATE", 'N', 9, 5},   {"TXABTFLAG", 'C', 1, 0},
    {"TXABTDESC", 'C', 15, 0}, {"TXABTAC", 'C', 7, 0},     {"TXCSTFLAG", 'L', 1, 0},   {"TXRSTRATE", 'N', 8, 4},
    {"TXPOSTAC", 'C', 7, 0},   {"TXTAXAC", 'C', 7, 0},     {"TXFORM", 'C', 10, 0},     {"TXFLAG", 'C', 1, 0},
    {"TXLESSBY", 'N', 8, 4},   {"TXLESSMRP", 'L', 1, 0},   {"TXSCHRG", 'N', 8, 5},     {"TXSCHAC", 'C', 7, 0},
    {"TXADSCHRG", 'N', 8, 4},  {"TXADSCHAC", 'C', 7, 0},   {"TXBEFOREDS", 'L', 1, 0},  {"TXMRPFLAG", 'L', 1, 0},
    {"TXABATERT", 'N', 8, 5},  {"TXLTEFLAG", 'L', 1, 0},   {"TXMRPINCIC", 'L', 1, 0},  {"TXFQTYFLAG", 'L', 1, 0},
    {"TXICFQFLAG", 'L', 1, 0}, {"TXFQGVFLAG", 'L', 1, 0},  {"TXPROMORT", 'N', 8, 5},   {"TXVATFLAG", 'L', 1, 0},
    {"TXABTONMRP", 'L', 1, 0}, {"TXRPOSTAC", 'C', 7, 0},   {"TXBPOSTAC", 'C', 7, 0},   {"TXEPOSTAC", 'C', 7, 0},
    {"TXTAXDESC", 'C', 15, 0}, {"TXSCDESC", 'C', 15, 0},   {"TXADSCDESC", 'C', 15, 0}, {"TXSCON", 'C', 1, 0},
    {"TXADSCON", 'C', 1, 0},   {"TXINCLINRT", 'N', 8, 5},  {"TXCSTRATE", 'N', 8, 4},   {"TXCSTSEQNO", 'C', 7, 0},
    {"TXNTSEQNO", 'C', 7, 0},  {"TXITEMDESC", 'C', 20, 0}, {"TXSCHNO", 'C', 10, 0},    {"TXSCHSRNO", 'C', 10, 0},
    {"TXINCLLTE", 'L', 1, 0},  {"ABATERT", 'N', 8, 5},     {"TXVATINCL", 'L', 1, 0},
};

const std::vector<Column> kCustomerLayout = {
    {"CUCODE", 'C', 7, 0},      {"CUNAME", 'C', 40, 0},    {"CUADDRESS1", 'C', 30, 0}, {"CUADDRESS2", 'C', 30, 0},
    {"CUADDRESS3", 'C', 30, 0}, {"CUPERSON", 'C', 30, 0},  {"CUSTATION", 'C', 15, 0},  {"CUPINCODE", 'C', 7, 0},
    {"CUPHONE", 'C', 20, 0},    {"CUSRT", 'C', 1, 0},      {"CUDLNO", 'C', 30, 0},     {"CUDLNO1", 'C', 30, 0},
    {"CURESPHONE", 'C', 20, 0}, {"CUFAX", 'C', 20, 0},     {"CUSTATUS", 'C', 1, 0},    {"CUCREDITDY", 'N', 3, 0},
    {"CUCRDISC", 'L', 1, 0},    {"CUSCISNO", 'N', 3, 0},   {"CUSPCODE", 'C', 5, 0},    {"CULOCALITY", 'C', 20, 0},
    {"CUSTNO", 'C', 25, 0},     {"CUSTDT", 'D', 8, 0},     {"CUCSTNO", 'C', 25, 0},    {"CUBANK", 'C', 30, 0},
    {"CUBADDRESS", 'C', 30, 0}, {"CUTRANS", 'C', 30, 0},   {"CUCRLIMIT", 'N', 12, 2},  {"CUPNAME", 'C', 40, 0},
    {"CUCRLOCKDY", 'N', 3, 0},  {"CURATEHIKE", 'N', 5, 2}, {"CUPCODE", 'C', 40, 0},    {"CUACISNO", 'C', 7, 0},
    {"CUMOBILE", 'C', 50, 0},   {"CUDLVALDT", 'D', 8, 0},  {"CUEMAIL", 'C', 100, 0},   {"PAGERNO", 'C', 20, 0},
    {"RNDOFF", 'L', 1, 0},      {"CUDAY", 'N', 1, 0},
};

const std::vector<Column> kSupplierLayout = {
    {"SUCODE", 'C', 7, 0},      {"SUNAME", 'C', 40, 0},     {"SUADDRESS1", 'C', 30, 0}, {"SUADDRESS2", 'C', 30, 0},
    {"SUADDRESS3", 'C', 30, 0}, {"SUPERSON", 'C', 30, 0},   {"SUSTATION", 'C', 15, 0},  {"SUPINCODE", 'C', 7, 0},
    {"SUPHONE", 'C', 20, 0},    {"SUDLNO", 'C', 30, 0},     {"SUDLNO1", 'C', 30, 0},    {"SURESPHONE", 'C', 20, 0},
    {"SUFAX", 'C', 20, 0},      {"SUSTATUS", 'C', 1, 0},    {"SUCREDITDY", 'N', 3, 0},  {"SUSCISNO", 'N', 3, 0},
    {"SUSPCODE", 'C', 5, 0},    {"SULOCALITY", 'C', 20, 0}, {"SUSTNO", 'C', 25, 0},     {"SUSTDT", 'D', 8, 0},
    {"SUCSTNO", 'C', 25, 0},    {"SUPPNAME", 'C', 40, 0},   {"SUPMNAME", 'C', 40, 0},   {"SUACISNO", 'C', 7, 0},
    {"SUMOBILE", 'C', 50, 0},   {"SUEMAIL", 'C', 100, 0},   {"PAGERNO", 'C', 20, 0},    {"RNDOFF", 'L', 1, 0},
    {"SUPDAY", 'N', 1, 0},      {"SUPNAME", 'C', 40, 0},
};

// An old party table opened exclusively through its class by its full name.
std::function<rt::Ref<DBFSERVER>()> old_party(const rt::Symbol& cls, const char* file) {
    return [cls, file] { return core::open_table(cls, {.file = rt::settings().default_dir + file, .shared = false}); };
}

// An old table read through its class in natural order.
std::function<rt::Ref<DBFSERVER>()> old_by_class(const rt::Symbol& cls) {
    return [cls] { return core::open_table(cls, {.shared = true, .order = Value(0)}); };
}

}  // namespace convmasters_cpp
using namespace convmasters_cpp;

bool UPDATEDATAINNEWGROUP() {
    Master m("UPDATEDATAINNEWGROUP", "C_GROUP.DBF", "GROUP", ::names::tables_common::cls::GROUP());
    keyed(m, C_GROUP::Fld::GPCD(), GROUP::Fld::GPCODE());
    m.first_wins = true;
    m.status = "Appending in Group Please Wait.....";
    m.map = {{C_GROUP::Fld::GPCD(), GROUP::Fld::GPCODE()},
             {C_GROUP::Fld::GPNAME(), GROUP::Fld::GPNAME()},
             {C_GROUP::Fld::SHORTNAME(), GROUP::Fld::SHORTNAME()},
             {C_GROUP::Fld::ADRESS1(), GROUP::Fld::ADRESS1()},
             {C_GROUP::Fld::ADRESS2(), GROUP::Fld::ADRESS2()},
             {C_GROUP::Fld::STATE(), GROUP::Fld::STATE()},
             {C_GROUP::Fld::TXSCD(), GROUP::Fld::TXSCD()},
             {C_GROUP::Fld::TXPCD(), GROUP::Fld::TXPCD()},
             {C_GROUP::Fld::LT(), GROUP::Fld::LT()},
             {C_GROUP::Fld::LTRT(), GROUP::Fld::LTRT()},
             {C_GROUP::Fld::SUPCD(), GROUP::Fld::SUPCD()},
             {C_GROUP::Fld::LTILESSBY(), GROUP::Fld::LTILESSBY()},
             {C_GROUP::Fld::LTELESSBY(), GROUP::Fld::LTELESSBY()},
             {C_GROUP::Fld::MARGIN(), GROUP::Fld::MARGIN()}};
    return run_master(m);
}

bool UPDATEDATAINNEWPRODUCT() {
    // The products a company holds already stay as they are: an old product
    // table that comes back (a restore, a copy by hand) adds only the codes
    // the company lacks.
    Master m("UPDATEDATAINNEWPRODUCT", "C_PD1MST.DBF", "PRODUCT", ::names::tables_common::cls::PRODUCT(), true);
    keyed(m, C_PD1MST::Fld::PDCD(), PRODUCT::Fld::PDCODE());
    m.first_wins = true;
    m.status = "Appending in Product Please Wait.....";
    m.map = {{C_PD1MST::Fld::PDCD(), PRODUCT::Fld::PDCODE()},
             {C_PD1MST::Fld::PDNAME(), PRODUCT::Fld::PDNAME()},
             {C_PD1MST::Fld::PACKING(), PRODUCT::Fld::PDPACKING()},
             {C_PD1MST::Fld::PDCATCD(), PRODUCT::Fld::PDCATCD()},
             {C_PD1MST::Fld::GPCD(), PRODUCT::Fld::PDGPCODE()},
             {C_PD1MST::Fld::GENCD(), PRODUCT::Fld::PDGENCODE()},
             {C_PD1MST::Fld::UDF1(), PRODUCT::Fld::UDF1()},
             {C_PD1MST::Fld::UDF2(), PRODUCT::Fld::UDF2()},
             {C_PD1MST::Fld::TXSCD(), PRODUCT::Fld::PDSTXSEQNO()},
             {C_PD1MST::Fld::TXPCD(), PRODUCT::Fld::PDPTXSEQNO()},
             {C_PD1MST::Fld::SHID(), PRODUCT::Fld::PDSHELFID()},
             {C_PD1MST::Fld::CONVFACTOR(), PRODUCT::Fld::PDLOWUNIT()},
             {C_PD1MST::Fld::LT(), PRODUCT::Fld::LT()},
             {C_PD1MST::Fld::LTRT(), PRODUCT::Fld::LTRT()},
             {C_PD1MST::Fld::OPQTY1(), PRODUCT::Fld::PDOPQTY()},
             {C_PD1MST::Fld::OPQTY2(), PRODUCT::Fld::PDOPQTY2()},
             {C_PD1MST::Fld::CURQTY1(), PRODUCT::Fld::PDCURQTY()},
             {C_PD1MST::Fld::CURQTY2(), PRODUCT::Fld::PDCURQTY2()},
             {C_PD1MST::Fld::ADJQTY1(), PRODUCT::Fld::ADJQTY1()},
             {C_PD1MST::Fld::ADJQTY2(), PRODUCT::Fld::ADJQTY2()},
             {C_PD1MST::Fld::MINLEVEL(), PRODUCT::Fld::PDMINSTOCK()},
             {C_PD1MST::Fld::MAXLEVEL(), PRODUCT::Fld::PDMAXSTOCK()},
             {C_PD1MST::Fld::DISDATE(), PRODUCT::Fld::PDDISDT()},
             {C_PD1MST::Fld::UNITCD(), PRODUCT::Fld::UNITCD()},
             {C_PD1MST::Fld::UNITPUR(), PRODUCT::Fld::UNITPUR()},
             {C_PD1MST::Fld::SCHEDULE(), PRODUCT::Fld::SCHEDULE()},
             {C_PD1MST::Fld::LOTNO(), PRODUCT::Fld::LOTNO()},
             {C_PD1MST::Fld::RECONDATE(), PRODUCT::Fld::RECONDATE(), true}};
    m.more = [](OldTable&, core::TableOf<PRODUCT>& t, ConversionReport&) {
        t.put(PRODUCT::Fld::PDBOXSIZE(), Value(1));
    };
    return run_master(m);
}

bool UPDATEDATAINNEWBATCH() {
    Master m("UPDATEDATAINNEWBATCH", "C_BATCH.DBF", "BATCH", ::names::tables_common::cls::BATCH());
    m.status = "Appending in Batch Please Wait.....";
    // A batch the table holds already (product and batch number) stays.
    m.old_key = [](OldTable& o, ConversionReport& r) {
        return "product " + trimmed(o.get(C_BATCH::Fld::PDCD(), &r)) + " batch " +
               trimmed(o.get(C_BATCH::Fld::BHNO(), &r));
    };
    m.target_key = [](core::TableOf<BATCH>& t) {
        return "product " + trimmed(t.get(BATCH::Fld::BHPDCODE())) + " batch " + trimmed(t.get(BATCH::Fld::BHNO()));
    };
    m.map = {{C_BATCH::Fld::BHNO(), BATCH::Fld::BHNO()},
             {C_BATCH::Fld::PDCD(), BATCH::Fld::BHPDCODE()},
             {C_BATCH::Fld::EXPIRY(), BATCH::Fld::BHEXPIRY()},
             {C_BATCH::Fld::MFGDATE(), BATCH::Fld::BHMFG()},
             {C_BATCH::Fld::LT(), BATCH::Fld::LT()},
             {C_BATCH::Fld::LTRT(), BATCH::Fld::LTRT()},
             {C_BATCH::Fld::MRP(), BATCH::Fld::BHMRP()},
             {C_BATCH::Fld::TPR(), BATCH::Fld::BHTPR()},
             {C_BATCH::Fld::PURRT(), BATCH::Fld::BHPPRICE()},
             {C_BATCH::Fld::PURRTINCTX(), BATCH::Fld::PURRTINCTX()},
             {C_BATCH::Fld::NETRT(), BATCH::Fld::BHNPRICE()},
             {C_BATCH::Fld::SALRT(), BATCH::Fld::BHSPRICE()},
             {C_BATCH::Fld::VATPERUNIT(), BATCH::Fld::VATPERUNIT()},
             {::names::admin_company_setup::field::WSALRT(), BATCH::Fld::BHIPRICE()},
             {C_BATCH::Fld::TRADERT(), BATCH::Fld::BHTPRICE()},
             {C_BATCH::Fld::OPQTY1(), BATCH::Fld::BHOPQTY()},
             {C_BATCH::Fld::OPQTY2(), BATCH::Fld::BHOPQTY2()},
             {C_BATCH::Fld::CURQTY1(), BATCH::Fld::BHCURQTY()},
             {C_BATCH::Fld::CURQTY2(), BATCH::Fld::BHCURQTY2()},
             {C_BATCH::Fld::ADJQTY1(), BATCH::Fld::ADJQTY1()},
             {C_BATCH::Fld::ADJQTY2(), BATCH::Fld::ADJQTY2()},
             {C_BATCH::Fld::OPFRQTY(), BATCH::Fld::BHOPFRQTY()},
             {C_BATCH::Fld::CURFRQTY(), BATCH::Fld::BHCURFRQTY()},
             {C_BATCH::Fld::LOTNO(), BATCH::Fld::LOTNO()},
             {C_BATCH::Fld::EXDUTY(), BATCH::Fld::BHEXDUTY(), true}};
    rt::Ref<DBFSERVER> products = open_table(::names::tables_common::cls::PRODUCT(), ::PRODUCT::Tag::PD_CD());
    m.more = [&products](OldTable& old, core::TableOf<BATCH>& t, ConversionReport& r) {
        const Value code = old.get(C_BATCH::Fld::PDCD(), &r);
        if (products && products->seek(Value(rt::padr(rt::string_or_empty(code), 12)), false)) {
            t.put(BATCH::Fld::BHBOXSIZE(), Value(tables::at_least_one(products->get(PRODUCT::Fld::PDBOXSIZE()))));
            t.put(BATCH::Fld::BHSTXSEQNO(), products->get(PRODUCT::Fld::PDSTXSEQNO()));
            t.put(BATCH::Fld::BHPTXSEQNO(), products->get(PRODUCT::Fld::PDPTXSEQNO()));
        } else {
            t.put(BATCH::Fld::BHBOXSIZE(), Value(1));
        }
    };
    run_master(m);
    if (products) products->CLOSE();
    return true;
}

bool UPDATEDATAINNEWGENMAST() {
    Master m("UPDATEDATAINNEWGENMAST", "C_GENMST.DBF", "GENMAST", ::names::tables_common::cls::GENMAST(), true);
    m.fresh_file = "GENMAST.dbf";
    m.layout = kGenericLayout;
    keyed(m, C_GENMST::Fld::GENCD(), GENMAST::Fld::GENCODE());
    m.first_wins = true;
    m.status = "Appending in Genmast Please Wait.....";
    m.map = {{C_GENMST::Fld::GENCD(), GENMAST::Fld::GENCODE()}, {C_GENMST::Fld::GENNAME(), GENMAST::Fld::GENNAME()}};
    return run_master(m);
}

bool UPDATEDATAINNEWTAX() {
    Master m("UPDATEDATAINNEWTAX", "C_TAXMST.DBF", "TAXTYPE", ::names::tables_common::cls::TAXTYPE(), true);
    m.fresh_file = "TAXTYPE.dbf";
    m.layout = kTaxLayout;
    keyed(m, C_TAXMST::Fld::TXCD(), TAXTYPE::Fld::TXSEQNO());
    m.status = "Appending in Tax Please Wait.....";
    m.map = {{C_TAXMST::Fld::TXCD(), TAXTYPE::Fld::TXSEQNO()},
             {C_TAXMST::Fld::DESC(), TAXTYPE::Fld::TXDESC()},
             {C_TAXMST::Fld::CATEGORY(), TAXTYPE::Fld::TXFLAG()},
             {C_TAXMST::Fld::POSTAC(), TAXTYPE::Fld::TXPOSTAC()},
             {C_TAXMST::Fld::TAXAC(), TAXTYPE::Fld::TXTAXAC()},
             {C_TAXMST::Fld::TAXRT(), TAXTYPE::Fld::TXRSTRATE()},
             {C_TAXMST::Fld::SCRATE(), TAXTYPE::Fld::TXSCHRG()},
             {C_TAXMST::Fld::SCAC(), TAXTYPE::Fld::TXSCHAC()},
             {C_TAXMST::Fld::ABTRATE(), TAXTYPE::Fld::TXABTRATE()},
             {C_TAXMST::Fld::ABATERT(), TAXTYPE::Fld::TXABATERT()},
             {C_TAXMST::Fld::ABTFLAG(), TAXTYPE::Fld::TXABTFLAG()},
             {C_TAXMST::Fld::ABTDESC(), TAXTYPE::Fld::TXABTDESC()},
             {C_TAXMST::Fld::MRPFLAG(), TAXTYPE::Fld::TXMRPFLAG()},
             {C_TAXMST::Fld::LTEFLAG(), TAXTYPE::Fld::TXLTEFLAG()},
             {C_TAXMST::Fld::FQTYFLAG(), TAXTYPE::Fld::TXFQTYFLAG()},
             {C_TAXMST::Fld::ICFQFLAG(), TAXTYPE::Fld::TXICFQFLAG()},
             {C_TAXMST::Fld::FQGVFLAG(), TAXTYPE::Fld::TXFQGVFLAG()},
             {C_TAXMST::Fld::TXINCL(), ::names::admin_company_setup::field::TXINCLINRT()},
             {C_TAXMST::Fld::TXINCLLTE(), TAXTYPE::Fld::TXINCLLTE()},
             {C_TAXMST::Fld::ABATERT(), TAXTYPE::Fld::ABATERT()},
             {C_TAXMST::Fld::PROMORT(), TAXTYPE::Fld::TXPROMORT()},
             {C_TAXMST::Fld::TXCSTFLAG(), TAXTYPE::Fld::TXCSTFLAG()},
             {C_TAXMST::Fld::TXFORM(), TAXTYPE::Fld::TXFORM()},
             {C_TAXMST::Fld::TXITEMDESC(), TAXTYPE::Fld::TXITEMDESC(), true},
             {C_TAXMST::Fld::TXSCHNO(), TAXTYPE::Fld::TXSCHNO(), true},
             {C_TAXMST::Fld::TXSCHSRNO(), TAXTYPE::Fld::TXSCHSRNO(), true},
             {C_TAXMST::Fld::TXVATINCL(), TAXTYPE::Fld::TXVATINCL(), true}};
    m.more = [](OldTable& old, core::TableOf<TAXTYPE>& t, ConversionReport& r) {
        // Tax before discount: always without the old flag, and whenever VAT is included.
        const bool before =
            !old.has(C_TAXMST::Fld::BEFOREDS()) ||
            (old.has(C_TAXMST::Fld::TXVATINCL()) && rt::is_true(old.get(C_TAXMST::Fld::TXVATINCL(), &r))) ||
            rt::is_true(old.get(C_TAXMST::Fld::BEFOREDS(), &r));
        t.put(TAXTYPE::Fld::TXBEFOREDS(), Value(before));
    };
    return run_master(m);
}

bool UPDATEDATAINPDCAT() {
    Master m("UPDATEDATAINPDCAT", "C_PDTYPE.DBF", "CATMST", ::names::tables_common::cls::CATMST());
    keyed(m, CATMST::Fld::PDCATCD(), CATMST::Fld::PDCATCD());
    m.first_wins = true;
    m.status = "Appending in Category Please Wait.....";
    m.map = {
        {CATMST::Fld::PDCATCD(), CATMST::Fld::PDCATCD()},       {CATMST::Fld::PDCATNAME(), CATMST::Fld::PDCATNAME()},
        {CATMST::Fld::TXSCD(), CATMST::Fld::TXSCD()},           {CATMST::Fld::TXPCD(), CATMST::Fld::TXPCD()},
        {CATMST::Fld::PDCATCOLOR(), CATMST::Fld::PDCATCOLOR()}, {CATMST::Fld::ALLOWCSALE(), CATMST::Fld::ALLOWCSALE()}};
    return run_master(m);
}

bool UPDATEDATAINNEWCUSTOMER() {
    Master m("UPDATEDATAINNEWCUSTOMER", "C_CUMST.DBF", "CUSTOMER", ::names::tables_common::cls::CUSTOMER(), true);
    m.fresh_file = "Customer.dbf";
    m.layout = kCustomerLayout;
    keyed(m, C_CUMST::Fld::CUCD(), CUDLTBL::Fld::CUCODE());
    m.status = "Appending in Customer Please Wait.....";
    m.old_by_class = old_party(names::tables_qx_masters::cls::C_CUMST(), "C_CUMST.Dbf");
    m.map = {{C_CUMST::Fld::CUCD(), CUSTOMER::Fld::CUCODE()},
             {C_CUMST::Fld::CUNAME(), CUSTOMER::Fld::CUNAME()},
             {C_CUMST::Fld::ADDRESS1(), CUSTOMER::Fld::CUADDRESS1()},
             {C_CUMST::Fld::ADDRESS2(), CUSTOMER::Fld::CUADDRESS2()},
             {C_CUMST::Fld::ADDRESS3(), CUSTOMER::Fld::CUADDRESS3()},
             {C_CUMST::Fld::STATION(), CUSTOMER::Fld::CUSTATION()},
             {C_CUMST::Fld::PHONE(), CUSTOMER::Fld::CUPHONE()},
             {C_CUMST::Fld::ACISNO(), CUSTOMER::Fld::CUACISNO()},
             {C_CUMST::Fld::CREDITDAY(), CUSTOMER::Fld::CUCREDITDY()},
             {C_CUMST::Fld::DLNO(), CUSTOMER::Fld::CUDLNO()},
             {C_CUMST::Fld::PAGERNO(), CUSTOMER::Fld::PAGERNO()},
             {C_CUMST::Fld::MOBILENO(), CUSTOMER::Fld::CUMOBILE()},
             {C_CUMST::Fld::EMAIL(), CUSTOMER::Fld::CUEMAIL()},
             {C_CUMST::Fld::CUSTATUS(), CUSTOMER::Fld::CUSTATUS()},
             {C_CUMST::Fld::CSTNO(), CUSTOMER::Fld::CUCSTNO()},
             {C_CUMST::Fld::STNO(), CUSTOMER::Fld::CUSTNO()},
             {C_CUMST::Fld::STDT(), CUSTOMER::Fld::CUSTDT()},
             {C_CUMST::Fld::RNDOFF(), CUSTOMER::Fld::RNDOFF()},
             {C_CUMST::Fld::CUDAY(), CUSTOMER::Fld::CUDAY()}};
    m.more = [](OldTable&, core::TableOf<CUSTOMER>& t, ConversionReport&) {
        t.put(CUSTOMER::Fld::CUSCISNO(), Value(9));
        t.put(CUSTOMER::Fld::CUSRT(), Value("S"));
    };
    return run_master(m);
}

bool UPDATEDATAINNEWSUPPLIER() {
    Master m("UPDATEDATAINNEWSUPPLIER", "C_SUPMST.DBF", "SUPPLIER", ::names::tables_common::cls::SUPPLIER(), true);
    m.fresh_file = "Supplier.dbf";
    m.layout = kSupplierLayout;
    keyed(m, C_SUPMST::Fld::SUPCD(), SUPPLIER::Fld::SUCODE());
    m.status = "Appending in Supplier Please Wait.....";
    m.old_by_class = old_party(names::tables_qx_masters::cls::C_SUPMST(), "C_SUPMST.Dbf");
    // The supplier's name is the old print name.
    m.map = {{C_SUPMST::Fld::SUPCD(), SUPPLIER::Fld::SUCODE()},
             {C_SUPMST::Fld::SUPNAME(), SUPPLIER::Fld::SUNAME()},
             {C_SUPMST::Fld::ADDRESS1(), SUPPLIER::Fld::SUADDRESS1()},
             {C_SUPMST::Fld::ADDRESS2(), SUPPLIER::Fld::SUADDRESS2()},
             {C_SUPMST::Fld::ADDRESS3(), SUPPLIER::Fld::SUADDRESS3()},
             {C_SUPMST::Fld::STATION(), SUPPLIER::Fld::SUSTATION()},
             {C_SUPMST::Fld::PHONE(), SUPPLIER::Fld::SUPHONE()},
             {C_SUPMST::Fld::ACISNO(), SUPPLIER::Fld::SUACISNO()},
             {C_SUPMST::Fld::CREDITDAY(), SUPPLIER::Fld::SUCREDITDY()},
             {C_SUPMST::Fld::DLNO(), SUPPLIER::Fld::SUDLNO()},
             {C_SUPMST::Fld::PAGERNO(), SUPPLIER::Fld::PAGERNO()},
             {C_SUPMST::Fld::MOBILENO(), SUPPLIER::Fld::SUMOBILE()},
             {C_SUPMST::Fld::EMAIL(), SUPPLIER::Fld::SUEMAIL()},
             {C_SUPMST::Fld::SUPSTATUS(), SUPPLIER::Fld::SUSTATUS()},
             {C_SUPMST::Fld::CSTNO(), SUPPLIER::Fld::SUCSTNO()},
             {C_SUPMST::Fld::STNO(), SUPPLIER::Fld::SUSTNO()},
             {C_SUPMST::Fld::STDT(), SUPPLIER::Fld::SUSTDT()},
             {C_SUPMST::Fld::RNDOFF(), SUPPLIER::Fld::RNDOFF()},
             {C_SUPMST::Fld::SUPNAME(), SUPPLIER::Fld::SUPNAME()},
             {C_SUPMST::Fld::SUPDAY(), SUPPLIER::Fld::SUPDAY()}};
    m.more = [](OldTable&, core::TableOf<SUPPLIER>& t, ConversionReport&) {
        t.put(SUPPLIER::Fld::SUSCISNO(), Value(10));
    };
    return run_master(m);
}

bool ADDDATATOCOUNTER() {
    if (!in_company("C_Count.Dbf")) {
        main_window(names::admin_company_setup::msg::CHECKDBFFORVARIFY());
        main_window(names::admin_company_setup::msg::CREATENTX(), {Value(true), Value(false)});
    }
    if (!in_company("C_Counter.DBF")) return true;
    Master m("ADDDATATOCOUNTER", "C_Counter.DBF", "C_COUNT", ::names::tables_second_edition_sales::cls::C_COUNT());
    m.map = {{C_COUNT::Fld::SEQNO(), C_COUNT::Fld::SEQNO()},   {C_COUNT::Fld::SDATE(), C_COUNT::Fld::SDATE()},
             {C_COUNT::Fld::PTNAME(), C_COUNT::Fld::PTNAME()}, {C_COUNT::Fld::URCD(), C_COUNT::Fld::URCD()},
             {C_COUNT::Fld::SSEQNO(), C_COUNT::Fld::SSEQNO()}, {C_COUNT::Fld::CTIME(), C_COUNT::Fld::CTIME()},
             {C_COUNT::Fld::PMTRCD(), C_COUNT::Fld::PMTRCD()}, {C_COUNT::Fld::DUEAMT(), C_COUNT::Fld::DUEAMT()}};
    return run_master(m);
}

bool UPDATEDATAINNEWPERFORMA() {
    Master m("UPDATEDATAINNEWPERFORMA", "C_PerDtl.DBF", "PERDTL", ::names::tables_second_edition_sales::cls::PERDTL());
    m.status = "Appending in Performa Please Wait.....";
    m.map = {{PERDTL::Fld::STSR(), PERDTL::Fld::STSR()},
             {PERDTL::Fld::STSEQSR(), PERDTL::Fld::STSEQSR()},
             {PERDTL::Fld::STISEQNO(), PERDTL::Fld::STISEQNO()},
             {PERDTL::Fld::STISEQSR(), PERDTL::Fld::STISEQSR()},
             {PERDTL::Fld::STOSEQNO(), PERDTL::Fld::STOSEQNO()},
             {PERDTL::Fld::STDATE(), PERDTL::Fld::STDATE()},
             {PERDTL::Fld::PDCD(), PERDTL::Fld::PDCD()},
             {PERDTL::Fld::BHNO(), PERDTL::Fld::BHNO()},
             {PERDTL::Fld::TOTQTY1(), PERDTL::Fld::TOTQTY1()},
             {PERDTL::Fld::TOTQTY2(), PERDTL::Fld::TOTQTY2()},
             {PERDTL::Fld::SCHBASEQTY(), PERDTL::Fld::SCHBASEQTY()},
             {PERDTL::Fld::SCHFREEQTY(), PERDTL::Fld::SCHFREEQTY()},
             {PERDTL::Fld::TXCD(), PERDTL::Fld::TXCD()},
             {PERDTL::Fld::CONVFACTOR(), PERDTL::Fld::CONVFACTOR()},
             {PERDTL::Fld::EXPIRY(), PERDTL::Fld::EXPIRY()},
             {PERDTL::Fld::RATE(), PERDTL::Fld::RATE()},
             {PERDTL::Fld::TPR(), PERDTL::Fld::TPR()},
             {PERDTL::Fld::NETRT(), PERDTL::Fld::NETRT()},
             {PERDTL::Fld::NETRTINCTX(), PERDTL::Fld::NETRTINCTX()},
             {PERDTL::Fld::LT(), PERDTL::Fld::LT()},
             {PERDTL::Fld::LTRT(), PERDTL::Fld::LTRT()},
             {PERDTL::Fld::DISCRT(), PERDTL::Fld::DISCRT()},
             {PERDTL::Fld::CDISCBASIS(), PERDTL::Fld::CDISCBASIS()},
             {PERDTL::Fld::NDISCBASIS(), PERDTL::Fld::NDISCBASIS()}};
    // The fields the settings give the table.
    if (tables::sys_flag(SYSCONSTCLASS::Msg::EDITDISCTYPE()))
        m.map.push_back({PERDTL::Fld::DISCTYPE(), PERDTL::Fld::DISCTYPE()});
    m.map.push_back({PERDTL::Fld::NETDISCRT(), PERDTL::Fld::NETDISCRT()});
    if (tables::sys_flag(SYSCONSTCLASS::Msg::EDITSCHDISC())) {
        m.map.push_back({PERDTL::Fld::SDISCRT(), PERDTL::Fld::SDISCRT()});
        m.map.push_back({PERDTL::Fld::SDISCTYPE(), PERDTL::Fld::SDISCTYPE()});
    }
    if (tables::sys_flag(SYSCONSTCLASS::Msg::EDITLOTDISC()))
        m.map.push_back({PERDTL::Fld::LOTDISC(), PERDTL::Fld::LOTDISC()});
    m.map.push_back({PERDTL::Fld::LOTNO(), PERDTL::Fld::LOTNO()});
    if (tables::sys_int(SYSCONSTCLASS::Msg::EXTRAFWIDTH(), 0) > 0)
        m.map.push_back({PERDTL::Fld::PART(), PERDTL::Fld::PART()});
    // The entry number, kept as text in the old table.
    m.more = [](OldTable& old, core::TableOf<PERDTL>& t, ConversionReport& r) {
        const Value no = old.get(PERDTL::Fld::STSEQNO(), &r);
        t.put(PERDTL::Fld::STSEQNO(),
              Value(no.is_number() ? no.number_value() : std::atof(rt::string_or_empty(no).c_str())));
    };
    return run_master(m);
}

bool UPDATEDATAINKNDISCOUNT() {
    Master m("UPDATEDATAINKNDISCOUNT", "C_DICMST.DBF", "DISCMAS", ::names::tables_kn_masters::cls::DISCMAS());
    m.status = "Appending in Discount Please Wait.....";
    m.status_once = true;
    m.old_by_class = old_by_class(names::tables_qx_masters::cls::C_DICMST());
    m.map = {{C_DICMST::Fld::GPCD(), DISCMAS::Fld::MDGPCODE()},
             {C_DICMST::Fld::CUCD(), DISCMAS::Fld::MDCUCODE()},
             {C_DICMST::Fld::CASH(), DISCMAS::Fld::MDCASH()},
             {C_DICMST::Fld::CREDIT(), DISCMAS::Fld::MDCREDIT()},
             {C_DICMST::Fld::LESS(), DISCMAS::Fld::MDLESS()}};
    return run_master(m);
}

bool UPDATEDATAINKNSCHEME() {
    Master m("UPDATEDATAINKNSCHEME", "C_CSCHMS.DBF", "SCHMAS", ::names::tables_kn_masters::cls::SCHMAS());
    m.status = "Appending in Scheme Please Wait.....";
    m.status_once = true;
    m.old_by_class = old_by_class(names::tables_qx_masters::cls::C_CSCHMS());
    m.map = {{C_SCHMST::Fld::PDCD(), SCHMAS::Fld::SMPDCODE()},
             {C_SCHMST::Fld::IDATE(), SCHMAS::Fld::SMIDATE()},
             {C_SCHMST::Fld::BASEQTY(), SCHMAS::Fld::SMBASEQTY()},
             {C_SCHMST::Fld::FREEQTY(), SCHMAS::Fld::SMFREEQTY()}};
    m.more = [](OldTable&, core::TableOf<SCHMAS>& t, ConversionReport&) {
        t.put(SCHMAS::Fld::SMSR(), Value("S"));
        t.put(SCHMAS::Fld::SMCATEGORY(), Value("ABC"));
    };
    return run_master(m);
}

}  // namespace company_setup
