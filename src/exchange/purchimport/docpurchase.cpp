#include "exchange/purchimport/docpurchase.h"

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/turn.h"
#include "core/undolog.h"
#include "exchange/docimport/exported.h"
#include "exchange/purchimport/stocklines.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/cashreg.names.h"
#include "tables/common/category.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/common/vatform.names.h"
#include "tables/common/views/stockviews.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/cstockrows.h"
#include "tables/second-edition-stock/names.cls.h"
#include "tables/second-edition-stock/stockcheck.h"
#include "trade/labels/lotnumbers.h"
#include "trade/names.cls.h"
#include "trade/taxsystem.h"
#include "util/context.h"
#include "util/seqno.h"

namespace purchimport {

namespace docpurchase_cpp {

using rt::Value;
using tables::num;
using Fields = std::vector<std::pair<rt::Symbol, Value>>;

std::string key_of(const Value& v) { return rt::upper(rt::alltrim(rt::string_or_text(v))); }

struct Caption {
    const char* field;
    const char* caption;
    rt::NameConstant setting;  // shown only when this system setting is on
};

constexpr Caption kCaptions[] = {
    {"BILLNO", "Invoice No.", nullptr},
    {"BILLDT", "Invoice DATE", nullptr},
    {"CDISCBASIS", "Discount Basis", nullptr},
    {"PYMTMODE", "Cash/Credit Bill", nullptr},
    {"NETAMT", "Net Amount", nullptr},
    {"DISCRT", "Discount", nullptr},
    {"OTHADJ", "Other Adjustment", nullptr},
    {"DUEDT", "Due Date", nullptr},
    {"BANKNM", "Bank Name", nullptr},
    {"PDCD", "Product Code", nullptr},
    {"PDNAME", "Product Name", nullptr},
    {"PACKING", "Packing", nullptr},
    {"BHNO", "Batch No.", nullptr},
    {"TOTQTY1", "Charged Qty. ", nullptr},
    {"TOTQTY2", "Total Qty2", nullptr},
    {"SCHBASEQTY", "Scheme Base Qty", nullptr},
    {"SCHFREEQTY", "Scheme Free Qty", nullptr},
    {"TXCD", "Tax Type", nullptr},
    {"CONVFACTOR", "Conversion Factor", nullptr},
    {"EXPIRY", "Expiry", nullptr},
    {"RATE", "Rate", nullptr},
    {"TPR", "TPR", nullptr},
    {"NETRT", "Net Rate", nullptr},
    {"NETRTINCTX", "Rate Includes Tax", nullptr},
    {"LT", "Local Tax", nullptr},
    {"LTRT", "Local Tax Rate", nullptr},
    {"DISCRT", "Discount Rate", nullptr},
    {"CDISCBASIS", "Discount Basis", nullptr},
    {"NDISCBASIS", "Discount Basis Value", nullptr},
    {"DISCTYPE", "Discount Type", &names::SYSCONSTCLASS::Msg::EDITDISCTYPE},
    {"NETDISCRT", "Net Discount Rate", nullptr},
    {"SDISCRT", "Scheme Discount", &names::SYSCONSTCLASS::Msg::EDITSCHDISC},
    {"SDISCTYPE", "Scheme Disc Type", &names::SYSCONSTCLASS::Msg::EDITSCHDISC},
    {"LOTDISC", "Lot Discount", &names::SYSCONSTCLASS::Msg::EDITLOTDISC},
    {"TYPE", "Category", nullptr},
    {"BASEQTY", "Scheme Qty.", nullptr},
    {"LOWUNIT", "Strip Size", nullptr},
    {"FREEQTY", "Scheme Free Qty.", nullptr},
    {"AMOUNT", "Amount", nullptr},
    {"LESSBY", "Less By", nullptr},
    {"POSTAC", "Posting A/c", nullptr},
    {"TAXAC", "Tax A/c", nullptr},
    {"MRP", "M.R.P.", nullptr},
    {"TPR", "Tax Paid Recovery", nullptr},
};

constexpr const char* kFixed[] = {"Selected", "RecSR", "RecNo", "RecISeqno", "RecID"};

// A table's columns by physical name, with their type letter and size.
struct Col {
    rt::Symbol name;
    char type;
    int len = 0, dec = 0;
    size_t head_pos = 0, line_pos = 0;  // in the bills' name lists
};

// The columns of the table that the bills carry, those the writer writes
// itself (`own`) aside.
std::vector<Col> columns_of(DBFSERVER& t, const Bills& b, std::span<const rt::NameConstant> own) {
    std::vector<Col> out;
    for (const Value& r : t.GETDBSTRUCT()) {
        const rt::Array& f = r.array_value();
        const std::string name = rt::upper(rt::alltrim(rt::string_or_name(f.get(1))));
        if (std::any_of(own.begin(), own.end(), [&](rt::NameConstant o) { return name == o().name(); })) continue;
        const std::string type = rt::upper(rt::string_or_empty(f.get(2)));
        Col c{rt::Symbol(name), type.empty() ? 'C' : type[0]};
        c.len = static_cast<int>(num(f.get(3)));
        c.dec = static_cast<int>(num(f.get(4)));
        c.head_pos = column(b.head_fields, name);
        c.line_pos = column(b.line_fields, name);
        if (c.head_pos > 5 || c.line_pos > 5) out.push_back(c);
    }
    return out;
}

// The caption a program field is exported under (the first of the map's).
std::string caption_of(const std::string& field) {
    for (const Caption& c : kCaptions)
        if (field == c.field) return rt::rtrim(c.caption);
    return field;
}

// The quantities of a line, which are never below 0 (a returned item is
// told by its transaction type).
bool is_quantity(const std::string& field) {
    for (const char* q :
         {"TOTQTY1", "TOTQTY2", "SCHBASEQTY", "SCHFREEQTY", "BASEQTY", "FREEQTY", "CONVFACTOR", "LOWUNIT"})
        if (field == q) return true;
    return false;
}

// A bill's value as the column takes it, or why it cannot be taken: a text
// that is no number, no date, a quantity below 0, or that does not fit the
// column (a number too wide, a text longer than the field). A blank value
// is the column's blank.
Value checked(const Value& v, const Col& c, std::string& why) {
    const std::string field(c.name.name());
    const bool number = c.type == 'N' || c.type == 'F' || c.type == 'I' || c.type == 'Y' || c.type == 'B';
    Value out = converted(v, c.type);
    const std::string text = v.is_string() ? rt::alltrim(std::string(v.string_value())) : std::string();
    auto said = [&](const std::string& what) {
        why = caption_of(field) + " \"" + (v.is_string() ? text : rt::string_or_text(v)) + "\" " + what;
        return Value();
    };
    if (number) {
        if (v.is_string() && !text.empty()) {
            size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0, digits = 0, points = 0;
            for (; i < text.size(); ++i) {
                if (text[i] == '.')
                    ++points;
                else if (text[i] >= '0' && text[i] <= '9')
                    ++digits;
                else
                    break;
            }
            if (i != text.size() || digits == 0 || points > 1) return said("is not a number");
        }
        if (!out.is_number()) return out;
        const double n = out.number_value();
        if (n < 0 && is_quantity(field)) return said("is below 0");
        // The whole part as wide as the column leaves it (its sign and
        // decimals aside).
        const int room = c.len - (c.dec > 0 ? c.dec + 1 : 0) - (n < 0 ? 1 : 0);
        const double whole = std::trunc(std::fabs(n) + 0.5 * std::pow(10.0, -c.dec));
        if (c.len > 0 && (room <= 0 ? whole >= 1 : whole >= std::pow(10.0, room)))
            return said("does not fit the field (" + std::to_string(c.len) + " digits with " + std::to_string(c.dec) +
                        " decimals)");
        return out;
    }
    if (c.type == 'D') {
        if (v.is_string() && !text.empty() && (!out.is_date() || out.date_value() == 0)) return said("is not a date");
        return out;
    }
    if (c.type == 'C' && out.is_string() && c.len > 0 &&
        rt::rtrim(rt::string_or_empty(out)).size() > static_cast<size_t>(c.len))
        return said("is longer than the field (" + std::to_string(c.len) + " characters)");
    return out;
}

// A bill row copied into a table's row by name; FALSE with `why` at the
// first value that the column cannot take.
bool copied(const std::vector<Col>& cols, const rt::Array& row, bool header, Fields& out, std::string& why) {
    out.clear();
    for (const Col& c : cols) {
        const size_t at = header ? c.head_pos : c.line_pos;
        if (at <= 5) continue;
        Value v = checked(row.get(at), c, why);
        if (!why.empty()) return false;
        out.emplace_back(c.name, std::move(v));
    }
    return true;
}

// A row this run appended is taken out whole on a rollback: its fields
// are written without a log entry of their own.
void put_new(DBFSERVER& t, const Fields& fields) {
    for (const auto& [f, v] : fields) t.put(f, v);
}

// A row staged to be added, as it will read back once it is: its values
// put into a blank record of the table the way the engine puts them (texts
// cut to their fields, numbers rounded to their decimals). A memo is not
// put (its text would go to the memo file now); it reads blank here.
class NewRow {
public:
    NewRow(DBFSERVER& t, const Fields& fields) : t_(t), table_(t.area()->table()) {
        rec_.resize(table_.record_length());
        table_.blank_record(rec_.data());
        for (const auto& [f, v] : fields) {
            const size_t pos = t.field_pos(Value(f));
            if (!pos) continue;
            const char type = table_.fields()[pos - 1].type;
            if (type == 'M' || type == 'G' || type == 'P') continue;
            table_.put(rec_.data(), pos - 1, v);
        }
    }
    Value get(rt::Symbol f) const {
        const size_t pos = t_.field_pos(Value(f));
        return pos ? table_.get(rec_.data(), pos - 1) : Value();
    }
    std::string text(rt::Symbol f) const { return rt::string_or_text(get(f)); }

private:
    DBFSERVER& t_;
    dbf::Table& table_;
    std::vector<char> rec_;
};

constexpr int kLinkSupplierWidth = 10, kLinkCodeWidth = 20;

std::string link_key(const std::string& supplier, const std::string& code) {
    return rt::padr(rt::rtrim(supplier), kLinkSupplierWidth) + rt::padr(rt::rtrim(code), kLinkCodeWidth);
}

}  // namespace docpurchase_cpp

using namespace docpurchase_cpp;

// ---- Reading

rt::Array fixed_columns() {
    rt::Array a;
    for (const char* n : kFixed) a.add(Value(n));
    return a;
}

rt::Array caption_map() {
    rt::Array out;
    for (const Caption& c : kCaptions) {
        if (c.setting && !tables::sys_flag(c.setting())) continue;
        out.add(Value(rt::Array{Value(c.field), Value(c.caption)}));
    }
    return out;
}

std::string field_of_caption(const rt::Array& map, const std::string& caption) {
    const std::string k = rt::upper(rt::alltrim(caption));
    if (k.empty()) return "USELESS";
    for (const Value& r : map)
        if (key_of(r.array_value().get(2)) == k) return rt::string_or_empty(r.array_value().get(1));
    return "USELESS";
}

size_t column(const rt::Array& names, const std::string& name) {
    for (size_t i = 1; i <= names.size(); ++i)
        if (rt::upper(rt::string_or_empty(names.get(i))) == name) return i;
    return 0;
}

rt::Ref<DBFSERVER> open_document_export(std::string& problem) {
    std::string folder = rt::settings().default_dir;
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    const std::string path = folder + "DOCEXPO.DBF";
    auto bytes = os::read_file(path);
    if (!bytes.ok()) {
        problem = "DOCEXPO.DBF is not in the company folder";
        return {};
    }
    problem = docimport::export_table_problem(bytes.value, "DOCEXPO.DBF");
    if (!problem.empty()) return {};
    const std::string index = folder + "DOCEXPO.CDX";
    if (os::is_file(index)) os::erase_file(index);
    rt::Ref<DBFSERVER> t = core::open_table(::names::tables_common::cls::DOCEXPO(), {.shared = false});
    if (t && t->used()) {
        t->CREATEALLINDEX({Value("")});
        t->DBFSERVER::OPEN({names::DOCEXPO::Tag::DOC_NO(), Value(false), Value(false)});
    }
    if (!t || !t->used()) {
        tables::close_table(t);
        problem = "DOCEXPO.DBF in the company folder is in use on another station";
        return {};
    }
    return t;
}

Bills read_bills(core::TableOf<DOCEXPO>& t, const rt::Array& map) {
    Bills b;
    b.head_fields = fixed_columns();
    b.line_fields = fixed_columns();
    const rt::Symbol FIELDID(names::DOCEXPO::Fld::FIELDID()), COLUMNID(names::DOCEXPO::Fld::COLUMNID()),
        DOCSR(names::DOCEXPO::Fld::DOCSR()), DOCSEQNO(names::DOCEXPO::Fld::DOCSEQNO()),
        DOCISEQNO(names::DOCEXPO::Fld::DOCISEQNO()), TRNTYPE(names::DOCEXPO::Fld::TRNTYPE()),
        VALUE(names::DOCEXPO::Fld::VALUE());
    t.SETORDER(names::DOCEXPO::Tag::DOC_NO(), Value());
    // The program field of every row, in record order (the table is the
    // caller's alone); a row that has its field already is not rewritten.
    t.SETORDER(Value(0), Value());
    std::unordered_map<std::string, std::string> seen;
    // Each move's answer is looked at: a row that cannot be written (a full
    // disk) or read ends the walk with what went wrong, never a walk that
    // stands on one row for ever.
    auto cut = [&](const char* what, long at) {
        b.problem = "DOCEXPO.DBF could not be " + std::string(what) + " at record " + std::to_string(at) +
                    ": nothing was imported";
    };
    for (t.go_top(); !t.eof();) {
        const std::string cap = rt::string_or_text(t.get(COLUMNID));
        auto it = seen.find(cap);
        if (it == seen.end()) it = seen.emplace(cap, field_of_caption(map, cap)).first;
        if (rt::rtrim(tables::field_as_text(t, names::DOCEXPO::Fld::FIELDID())) != it->second)
            t.put(FIELDID, Value(it->second));
        const long at = t.recno();
        if (!step_on(t)) {
            cut("written", at);
            return b;
        }
    }
    if (!t.commit()) {
        cut("written", t.recno());
        return b;
    }
    t.SETORDER(names::DOCEXPO::Tag::DOC_NO(), Value());

    std::vector<rt::Array> heads, lines;
    std::unordered_map<std::string, size_t> head_pos, line_pos;
    for (size_t i = 1; i <= 5; ++i) {
        head_pos[rt::upper(kFixed[i - 1])] = i;
        line_pos[rt::upper(kFixed[i - 1])] = i;
    }
    std::string sr, no;
    double item = -1;
    rt::Array* row = nullptr;
    bool header = false;
    for (t.go_top(); !t.eof();) {
        ++b.rows;
        const std::string s = tables::field_as_text(t, names::DOCEXPO::Fld::DOCSR()),
                          n = tables::field_as_text(t, names::DOCEXPO::Fld::DOCSEQNO());
        const double i = num(t.get(DOCISEQNO));
        if (!row || s != sr || n != no || i != item) {
            sr = s, no = n, item = i;
            header = i == 0;
            std::vector<rt::Array>& to = header ? heads : lines;
            rt::Array r(header ? b.head_fields.size() : b.line_fields.size());
            for (size_t k = 1; k <= r.size(); ++k) r.at(k) = Value("");
            r.at(1) = Value(false);
            r.at(2) = Value(s);
            r.at(3) = Value(n);
            r.at(4) = Value(i);
            r.at(5) = t.get(TRNTYPE);
            to.push_back(r);
            row = &to.back();
        }
        const std::string field = rt::upper(rt::alltrim(tables::field_as_text(t, names::DOCEXPO::Fld::FIELDID())));
        auto& pos = header ? head_pos : line_pos;
        rt::Array& names = header ? b.head_fields : b.line_fields;
        auto it = pos.find(field);
        if (it == pos.end()) {
            names.add(Value(field));
            it = pos.emplace(field, names.size()).first;
        }
        if (row->size() < it->second) {
            const size_t was = row->size();
            row->resize(it->second);
            for (size_t k = was + 1; k <= row->size(); ++k) row->at(k) = Value("");
        }
        row->at(it->second) = t.get(VALUE);
        const long at = t.recno();
        if (!step_on(t)) {
            cut("read", at);
            return b;
        }
    }
    // Every row as wide as its name list.
    auto widen = [](std::vector<rt::Array>& rows, size_t n, rt::Array& out) {
        for (rt::Array& r : rows) {
            const size_t was = r.size();
            r.resize(n);
            for (size_t k = was + 1; k <= n; ++k) r.at(k) = Value("");
            out.add(Value(r));
        }
    };
    widen(heads, b.head_fields.size(), b.heads);
    widen(lines, b.line_fields.size(), b.lines);
    return b;
}

void collect_products(const Bills& b, const std::string& supplier, core::TableOf<PDLINK>* links,
                      core::TableOf<PRODUCT>* products, rt::Array& mapping) {
    const size_t c_code = column(b.line_fields, "PDCD"), c_name = column(b.line_fields, "PDNAME"),
                 c_pack = column(b.line_fields, "PACKING");
    std::set<std::string> have;
    for (const Value& m : mapping) have.insert(rt::rtrim(rt::string_or_text(m.array_value().get(1))));
    for (const Value& lv : b.lines) {
        const rt::Array& l = lv.array_value();
        const std::string code = c_code ? rt::rtrim(rt::string_or_text(l.get(c_code))) : std::string();
        if (rt::alltrim(code).empty() || !have.insert(code).second) continue;
        Value own(""), own_name("");
        if (links && links->seek(Value(link_key(supplier, code)), false)) {
            const Value pd = links->get(names::PDLINK::Fld::PDLMPDCODE());
            if (products && !rt::alltrim(rt::string_or_text(pd)).empty() && products->seek(pd, false)) {
                own = Value(rt::rtrim(tables::field_as_text(*products, names::PRODUCT::Fld::PDCODE())));
                own_name = Value(rt::rtrim(tables::field_as_text(*products, names::PRODUCT::Fld::PDNAME())));
            }
        }
        mapping.add(Value(rt::Array{Value(code), c_name ? l.get(c_name) : Value(""), c_pack ? l.get(c_pack) : Value(""),
                                    own, own_name}));
    }
}

void tick_all(Bills& b, bool on) {
    for (Value& h : b.heads.items()) h.array_value().at(1) = Value(on);
}

std::string record_service_link(const std::string& service_supplier, const std::string& code, const std::string& name,
                                const std::string& own) {
    const std::string service = rt::alltrim(service_supplier);
    const std::string sender = rt::rtrim(code);
    if (service.empty()) return "the line names no supplier of the online service";
    if (rt::alltrim(sender).empty() || rt::alltrim(own).empty()) return "the mapping has no product code";
    rt::Ref<DBFSERVER> suppliers =
        tables::open_checked(::names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_EM(), true);
    rt::Ref<DBFSERVER> links =
        tables::open_checked(::names::tables_common::cls::PDLINK(), names::PDLINK::Tag::PDL_SP());
    tables::ClosedAtEnd closed{&suppliers, &links};
    if (!suppliers || !suppliers->used()) return "the supplier master could not be opened";
    if (!links || !links->used()) return "the product links (PDLINK) could not be opened";
    // The service code as a whole: a shorter code never finds a longer one.
    if (!suppliers->seek(Value(service), false) ||
        rt::alltrim(rt::string_or_text(suppliers->get(names::SUPPLIER::Fld::ESUP()))) != service)
        return "no supplier carries the service code " + service;
    const std::string supplier = rt::rtrim(tables::field_as_text(*suppliers, names::SUPPLIER::Fld::SUCODE()));
    if (links->seek(Value(link_key(supplier, sender)), false)) {
        if (!links->RECLOCK(Value())) return "the link of " + sender + " is in use on another station";
    } else if (!links->APPEND(Value())) {
        return "no link could be added for " + sender;
    }
    links->put(names::PDLINK::Fld::PDLSUPCODE(), Value(supplier));
    links->put(names::PDLINK::Fld::PDLSPDCODE(), Value(sender));
    links->put(names::PDLINK::Fld::SUPPDNAME(), Value(rt::rtrim(name)));
    links->put(names::PDLINK::Fld::PDLMPDCODE(), Value(rt::alltrim(own)));
    links->COMMITANDUNLOCK();
    return {};
}

Value converted(const Value& v, char type) {
    if (!v.is_string()) return v;
    const std::string s(v.string_value());
    switch (type) {
        case 'N':
        case 'F':
        case 'I':
        case 'Y':
        case 'B':
            return rt::val(s);
        case 'D':
            return Value::date(rt::ctod(rt::alltrim(s)));
        case 'L': {
            const std::string u = rt::upper(rt::alltrim(s));
            return Value(u == "T" || u == ".T." || u == "TRUE" || u == "Y" || u == "YES");
        }
        default:
            return Value(rt::rtrim(s));
    }
}

// ---- Writing

namespace docpurchase_cpp {

struct Tables {
    rt::Ref<DBFSERVER> hdr, stock, product, batch, cnhdr, cndtl, orders, taxes, links;
    bool open() {
        auto o = [](const rt::Symbol& cls, const core::Order& order) { return tables::open_checked(cls, order); };
        hdr = o(::names::tables_second_edition_sales::cls::C_PIHDR(), names::C_PIHDR::Tag::PH_NO());
        stock = o(::names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
        product = o(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
        batch = o(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_BP());
        cnhdr = o(::names::tables_second_edition_sales::cls::C_CNHDR(), names::C_CNHDR::Tag::CN_NO());
        cndtl = o(::names::tables_second_edition_sales::cls::C_CNDTL(), names::C_CNDTL::Tag::CD_NO());
        orders = o(::names::tables_common::cls::C_FDDTL(), names::C_FDDTL::Tag::FD_PD());
        taxes = o(::names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
        links = o(::names::tables_common::cls::PDLINK(), names::PDLINK::Tag::PDL_SP());
        for (auto* t : {&hdr, &stock, &product, &batch, &cnhdr, &cndtl, &orders, &taxes, &links})
            if (!*t || !(*t)->used()) return false;
        return true;
    }
    std::string missing() const {
        const std::pair<const rt::Ref<DBFSERVER>*, const char*> all[] = {
            {&hdr, "C_PIHDR"},   {&stock, "C_STOCK"},  {&product, "PRODUCT"}, {&batch, "BATCH"}, {&cnhdr, "C_CNHDR"},
            {&cndtl, "C_CNDTL"}, {&orders, "C_FDDTL"}, {&taxes, "TAXTYPE"},   {&links, "PDLINK"}};
        for (const auto& [t, name] : all)
            if (!*t || !(*t)->used()) return name;
        return {};
    }
    // A table that cannot write what it still holds (a full disk) has
    // said so through the error handler; nothing leaves the destructor,
    // which may run while that error unwinds the import.
    ~Tables() {
        for (auto* t : {&hdr, &stock, &product, &batch, &cnhdr, &cndtl, &orders, &taxes, &links}) {
            try {
                tables::close_table(*t);
            } catch (...) {
            }
        }
    }
};

// IMPORTBATCH: a new batch of the product, priced as its last batch, with
// the product's lot number or a new one taken under the company's lock.
bool import_batch(core::UndoLog& log, DBFSERVER& batches, const std::string& batch_no, const std::string& code,
                  const Value& lot_no) {
    const Value order(batches.indexord());
    batches.SETORDER(names::BATCH::Tag::BH_PB(), Value());
    LastBatch last;
    LASTBATCHINFO(batches, code, last);
    batches.SETORDER(order, Value());
    if (!log.append(batches)) return false;
    put_new(batches, {{names::BATCH::Fld::BHNO(), Value(batch_no)},
                      {names::BATCH::Fld::BHPDCODE(), Value(code)},
                      {names::BATCH::Fld::BHEXPIRY(), last.expiry},
                      {names::BATCH::Fld::BHMRP(), Value(last.mrp)},
                      {names::BATCH::Fld::BHTPR(), Value(last.tpr)},
                      {names::BATCH::Fld::BHPPRICE(), Value(last.purchase_price)},
                      {names::BATCH::Fld::BHNPRICE(), Value(last.net_price)},
                      {names::BATCH::Fld::BHSPRICE(), Value(last.sale_price)},
                      {names::BATCH::Fld::BHTPRICE(), Value(last.trade_price)},
                      {names::BATCH::Fld::LT(), Value("")},
                      {names::BATCH::Fld::LTRT(), Value(0)},
                      {names::BATCH::Fld::PURRTINCTX(), Value(false)},
                      {names::BATCH::Fld::BHIPRICE(), Value(0)},
                      {names::BATCH::Fld::BHOPQTY(), Value(0)},
                      {names::BATCH::Fld::BHOPQTY2(), Value(0)},
                      {names::BATCH::Fld::BHCURQTY(), Value(0)},
                      {names::BATCH::Fld::BHCURQTY2(), Value(0)},
                      {names::BATCH::Fld::ADJQTY1(), Value(0)},
                      {names::BATCH::Fld::ADJQTY2(), Value(0)},
                      {names::BATCH::Fld::BHOPFRQTY(), Value(0)},
                      {names::BATCH::Fld::BHCURFRQTY(), Value(0)}});
    labels::LotLock lock;
    batches.put(names::BATCH::Fld::LOTNO(), Value(GENBHLOTNO(Value(&batches), lot_no)));
    batches.COMMITANDUNLOCK();
    return true;
}

// The bills of an import written together (write_bills).
constexpr size_t kGroupBills = 100;
// A group is written at the latest this long after its first bill was
// begun, so that the bills written and a stop keep pace with the work.
constexpr std::chrono::milliseconds kGroupTime{500};

struct BillGroup {
    std::optional<FailedWrites> writes;  // watched from the group's first bill
    // The stock's turn, shared with the other writers of stock, held from
    // the group's log to its end (its rollback too: declared before it):
    // no recount sums its lines beside batches it moved, or moves them
    // after its walk.
    std::optional<core::StockTurn> turn;
    std::unique_ptr<core::UndoLog> log;  // none between groups
    std::chrono::steady_clock::time_point began;
    std::vector<WrittenBill> bills;
    std::unordered_set<long> supplied;  // order rows the group's bills mark
    // The group's stock, batch and product rows are one posting (the
    // checked build's watch over the books): it ends once the log is
    // committed.
    std::optional<second_edition::StockPosting> posting;
};

// The columns the writer fills itself, not copied from the bills.
constexpr rt::NameConstant kStockOwn[] = {
    &names::C_STOCK::Fld::STSR,   &names::C_STOCK::Fld::STSEQSR, &names::C_STOCK::Fld::STSEQNO,
    &names::C_STOCK::Fld::STDATE, &names::C_STOCK::Fld::BHNO,    &names::C_STOCK::Fld::PDCD,
    &names::C_STOCK::Fld::TXCD,   &names::C_STOCK::Fld::LOTNO,   &names::C_STOCK::Fld::STISEQNO};
constexpr rt::NameConstant kNoteOwn[] = {&names::C_CNDTL::Fld::CNSERIES, &names::C_CNDTL::Fld::CDSSR,
                                         &names::C_CNDTL::Fld::CDSEQNO, &names::C_CNDTL::Fld::CDISEQNO,
                                         &names::C_CNDTL::Fld::CDDATE};
constexpr rt::NameConstant kHeadOwn[] = {
    &names::C_PIHDR::Fld::PHSSR,   &names::C_PIHDR::Fld::PHSEQNO, &names::C_PIHDR::Fld::PHDATE,
    &names::C_PIHDR::Fld::SUPCD,   &names::C_PIHDR::Fld::TAXAMT,  &names::C_PIHDR::Fld::DISCAMT,
    &names::C_PIHDR::Fld::CRDRAMT, &names::C_PIHDR::Fld::URCD,    &names::C_PIHDR::Fld::CNSR,
    &names::C_PIHDR::Fld::CNSSR,   &names::C_PIHDR::Fld::CNSEQNO};

}  // namespace docpurchase_cpp

using namespace docpurchase_cpp;

WriteOutcome write_bills(const WriteRequest& r, const Bills& b, const rt::Array& mapping) {
    WriteOutcome out;
    const std::string supplier = rt::rtrim(r.supplier);
    const std::string series = r.series.substr(0, 1);
    if (supplier.empty() || series.empty() || !r.date.is_date() || r.date.date_value() == 0) {
        out.refused = "no supplier, series or date";
        return out;
    }
    for (const Value& m : mapping)
        if (rt::alltrim(rt::string_or_text(m.array_value().get(4))).empty()) {
            out.refused = "product " + rt::alltrim(rt::string_or_text(m.array_value().get(1))) + " has no own code";
            return out;
        }
    Tables t;
    if (!t.open()) {
        out.refused = "the " + t.missing() + " table could not be opened";
        return out;
    }
    // One import at a time: the bills there already are looked up, and
    // batches made, by this station alone until its last bill is written.
    const ImportLock lock;
    if (!lock.held()) {
        out.refused = lock.refusal();
        return out;
    }
    const size_t h_bill = column(b.head_fields, "BILLNO");
    const size_t d_code = column(b.line_fields, "PDCD"), d_batch = column(b.line_fields, "BHNO");
    const std::vector<Col> stock_cols = columns_of(*t.stock, b, kStockOwn),
                           note_cols = columns_of(*t.cndtl, b, kNoteOwn), head_cols = columns_of(*t.hdr, b, kHeadOwn);
    const int width = tables::bhno_width();
    auto batch_text = [&](const rt::Array& line) {
        return rt::alltrim(d_batch ? rt::string_or_text(line.get(d_batch)) : std::string());
    };
    auto batch_of = [&](const rt::Array& line) { return rt::padl(batch_text(line), width); };
    auto code_of = [&](const rt::Array& line) {
        return d_code ? rt::rtrim(rt::string_or_text(line.get(d_code))) : std::string();
    };
    auto bill_of = [&](const rt::Array& head) {
        return h_bill ? rt::rtrim(rt::string_or_text(head.get(h_bill))) : std::string();
    };
    // A bill as the user is told of it.
    auto name_of = [&](const rt::Array& head) {
        const std::string bill = rt::alltrim(bill_of(head));
        std::string n = "Bill No. " + bill;
        if (b.documents_named) {
            const std::string doc =
                rt::alltrim(rt::string_or_text(head.get(2))) + "/" + rt::alltrim(rt::string_or_text(head.get(3)));
            n = bill.empty() ? "Document " + doc : n + " (document " + doc + ")";
        }
        return n;
    };

    // What each bill and line brings, checked before anything is written:
    // a value that is no number or no date, a quantity below 0 or a value
    // too wide for its field refuses its line (a header's its bill), named
    // with its field; lines without a bill header are named and left out
    // (no batch is made for them). A bill is written only with the lines
    // that passed. What was refused is said of the bills to be written.
    // (Arrays are handles on the bills' rows.)
    struct Line {
        rt::Array row;
        Fields stock, note;
    };
    struct Bill {
        rt::Array head;
        Fields fields;
        bool ok = true;
        std::vector<Line> lines;
    };
    std::vector<Bill> bills;
    {
        std::map<std::pair<std::string, std::string>, size_t> of_doc;
        for (const Value& hv : b.heads) {
            const rt::Array& h = hv.array_value();
            Bill bill{h, {}, true, {}};
            std::string why;
            const bool ticked = rt::is_true(h.get(1));
            if (bill_key(bill_of(h)).empty()) {
                if (ticked) out.problems.push_back(name_of(h) + " has no bill number; it was not imported");
                bill.ok = false;
            } else if (!copied(head_cols, h, true, bill.fields, why)) {
                if (ticked) out.problems.push_back(name_of(h) + ": " + why + "; the bill was not imported");
                bill.ok = false;
            }
            of_doc.emplace(std::make_pair(rt::string_or_text(h.get(2)), rt::string_or_text(h.get(3))), bills.size());
            bills.push_back(std::move(bill));
        }
        std::map<std::pair<std::string, std::string>, long> headless;
        std::vector<std::pair<std::string, std::string>> headless_order;
        for (const Value& lv : b.lines) {
            const rt::Array& l = lv.array_value();
            const auto doc = std::make_pair(rt::string_or_text(l.get(2)), rt::string_or_text(l.get(3)));
            auto at = of_doc.find(doc);
            if (at == of_doc.end()) {
                if (headless[doc]++ == 0) headless_order.push_back(doc);
                continue;
            }
            Bill& bill = bills[at->second];
            if (!bill.ok) continue;
            const std::string where =
                name_of(bill.head) + ", line " + std::to_string(static_cast<long>(num(l.get(4)))) + ": ";
            Line line{l, {}, {}};
            std::string why;
            if (batch_text(l).size() > static_cast<size_t>(width))
                why = "Batch No. \"" + batch_text(l) + "\" is longer than a batch number (" + std::to_string(width) +
                      " characters)";
            else if (copied(stock_cols, l, false, line.stock, why) && key_of(l.get(5)) == "RETURN")
                copied(note_cols, l, false, line.note, why);
            if (!why.empty()) {
                if (rt::is_true(bill.head.get(1))) out.problems.push_back(where + why + "; the line was not imported");
                continue;
            }
            bill.lines.push_back(std::move(line));
        }
        for (const auto& doc : headless_order)
            out.problems.push_back("Document " + rt::alltrim(doc.first) + "/" + rt::alltrim(doc.second) + " has " +
                                   std::to_string(headless[doc]) +
                                   " line(s) and no bill header; they were not imported");
    }
    std::unordered_map<std::string, std::string> own;  // sender's code -> own code, as the links say

    // The senders' codes whose own product is not in the product master at
    // the write (deleted, or given another code, at another station since
    // the mapping was read): no link, batch or line of theirs is written,
    // each said once.
    std::set<std::string> gone;
    // Whether the master holds the own product, by its whole code (a
    // shorter key would find a longer code that begins with it).
    auto in_master = [&](const std::string& mine) {
        return t.product->seek(Value(rt::padr(rt::rtrim(mine), 12)), false);
    };
    auto not_in_master = [&](const std::string& code, const std::string& mine) {
        if (!gone.insert(code).second) return;
        out.problems.push_back("Product \"" + rt::alltrim(code) + "\" is taken as " + rt::alltrim(mine) +
                               ", which is no longer in the product master (deleted or given another code at "
                               "another station): its lines were not written");
    };

    try {
        // The links and the new batches, whole or not at all, under the
        // stock's turn (shared with the other writers of stock): a
        // product's deletion or code change, which holds it alone, never
        // falls between the look at the product and its link or batch.
        {
            const core::StockTurn turn(core::Turn::Kind::Writer);
            if (!turn.held()) {
                out.refused = core::stock_recount_cause() + ": nothing was imported";
                return out;
            }
            const FailedWrites writes;
            core::UndoLog log;
            if (!log.ok()) {
                out.refused = log.why_not();
                return out;
            }
            DBFSERVER& links = *t.links;
            // New links are added together after one flush of the log; a
            // link that names the same product already is left as it is.
            std::set<std::string> added;
            for (const Value& mv : mapping) {
                const rt::Array& m = mv.array_value();
                const std::string code = rt::rtrim(rt::string_or_text(m.get(1)));
                const std::string mine = rt::rtrim(rt::string_or_text(m.get(4)));
                const std::string key = link_key(supplier, code);
                if (!mine.empty() && !in_master(mine)) {
                    not_in_master(code, mine);
                    continue;
                }
                if (added.count(key)) {
                    own[code] = mine;
                    continue;
                }
                if (!links.seek(Value(key), false)) {
                    log.stage_append(links,
                                     {{names::PDLINK::Fld::PDLSUPCODE(), Value(supplier)},
                                      {names::PDLINK::Fld::PDLSPDCODE(), Value(code)},
                                      {names::PDLINK::Fld::SUPPDNAME(), Value(rt::rtrim(rt::string_or_text(m.get(2))))},
                                      {names::PDLINK::Fld::PDLMPDCODE(), Value(mine)}});
                    added.insert(key);
                } else if (rt::rtrim(tables::field_as_text(links, names::PDLINK::Fld::PDLMPDCODE())) != mine) {
                    if (!links.RECLOCK(Value())) {
                        own[code] = rt::rtrim(tables::field_as_text(links, names::PDLINK::Fld::PDLMPDCODE()));
                        continue;
                    }
                    log.put(links, names::PDLINK::Fld::PDLMPDCODE(), Value(mine));
                    links.COMMITANDUNLOCK();
                }
                own[code] = mine;
                ++out.links;
            }
            log.write_staged();
            for (const Bill& bill : bills)
                for (const Line& line : bill.lines) {
                    const rt::Array& l = line.row;
                    const std::string code = code_of(l);
                    if (rt::alltrim(code).empty()) continue;
                    auto it = own.find(code);
                    if (it == own.end() && links.seek(Value(link_key(supplier, code)), false))
                        it =
                            own.emplace(code, rt::rtrim(tables::field_as_text(links, names::PDLINK::Fld::PDLMPDCODE())))
                                .first;
                    if (it == own.end() || it->second.empty() || gone.count(code)) continue;
                    if (!in_master(it->second)) {
                        not_in_master(code, it->second);
                        continue;
                    }
                    const std::string bh = batch_of(l);
                    if (t.batch->seek(Value(bh + rt::padr(it->second, 12)), false)) continue;
                    const Value lot = t.product->seek(Value(it->second), false)
                                          ? t.product->get(names::PRODUCT::Fld::LOTNO())
                                          : Value(0);
                    if (!import_batch(log, *t.batch, bh, rt::padr(it->second, 12), lot))
                        throw rt::Error::make(rt::EG_APPENDLOCK, "IMPORTBATCH",
                                              "Batch " + rt::alltrim(bh) + " of " + it->second +
                                                  " could not be added: nothing was imported");
                    ++out.batches;
                }
            log.write_staged();
            writes.check("the product links and new batches");
            log.commit();
        }

        // Bills of this supplier already here, by bill number, looked up
        // under the import's lock.
        std::set<std::string> already;
        t.hdr->SETORDER(names::C_PIHDR::Tag::PH_SUP(), Value());
        const std::string sup7 = rt::padr(supplier, 7);
        for (t.hdr->seek(Value(sup7), true);
             !t.hdr->eof() && tables::field_as_text(*t.hdr, names::C_PIHDR::Fld::SUPCD()) == sup7;) {
            already.insert(bill_key(tables::field_as_text(*t.hdr, names::C_PIHDR::Fld::BILLNO())));
            if (!step_on(*t.hdr)) {
                out.refused = "the purchase invoices (C_PIHDR) could not be read";
                return out;
            }
        }

        rt::Ref<rt::Object> engine_obj =
            rt::create(::names::trade::cls::TAXSYSTEM(), {Value(t.taxes.get()), Value("P")});
        auto* engine = dynamic_cast<TAXSYSTEM*>(engine_obj.get());
        struct Released {
            TAXSYSTEM* e;
            ~Released() {
                if (e) e->release();
            }
        } released{engine};

        PurchaseNumbers numbers(*t.hdr, series);
        const Value user = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE());
        long total = 0, done = 0;
        for (const Bill& bill : bills)
            if (rt::is_true(bill.head.get(1))) ++total;
        // Bills are written a group at a time: their rows logged together
        // and added together, so that a group costs one flush of the log
        // and one write of each index, where each bill alone cost its own
        // log file, flush and index writes. A stop or error in a group
        // takes back the whole group (its log is rolled back, here or at
        // the next start after a kill): every bill is whole or absent. The
        // quantities of every bill are changes of their batch and product
        // rows that the log works out when it writes them, under their
        // locks: several bills of one batch add up, and what another
        // station sold or bought meanwhile stays counted.
        BillGroup group;
        auto write_group = [&] {
            if (!group.log) {
                group.turn.reset();
                return;
            }
            rt::fault_step("imported purchase group");
            group.log->write_staged();
            group.writes->check("the bills of this group (" + group.bills.front().bill_no + " to " +
                                group.bills.back().bill_no + ")");
            group.log->commit();
            group.log.reset();
            group.posting.reset();
            group.turn.reset();
            for (const WrittenBill& wb : group.bills) numbers.release(wb.number);
            out.written.insert(out.written.end(), group.bills.begin(), group.bills.end());
            group.bills.clear();
            group.supplied.clear();
        };
        for (const Bill& bill : bills) {
            const rt::Array& h = bill.head;
            if (!rt::is_true(h.get(1))) continue;
            if (r.progress && !r.progress(done, total)) {
                write_group();
                out.stopped = true;
                break;
            }
            ++done;
            if (!bill.ok) continue;
            const std::string bill_no = bill_of(h);
            if (already.count(bill_key(bill_no)) || (r.imported_already && r.imported_already(h))) {
                out.already.push_back("Bill No. " + bill_no + " already transferred for " + supplier);
                continue;
            }
            // The group's turn first: the lines' products are looked up in
            // the master under it, so that none goes before its line is in.
            if (!group.turn) {
                group.turn.emplace(core::Turn::Kind::Writer);
                if (!group.turn->held()) {
                    group.turn.reset();
                    out.refused = core::stock_recount_cause() + ": " + name_of(h) +
                                  " and the bills after it were not imported";
                    break;
                }
            }
            // The lines that can be written: those whose product has an own
            // code that the product master holds. A bill without one is not
            // booked.
            std::vector<const Line*> lines;
            for (const Line& line : bill.lines) {
                const std::string code = code_of(line.row);
                auto it = own.find(code);
                if (gone.count(code)) continue;
                if (rt::alltrim(code).empty() || it == own.end() || it->second.empty()) {
                    out.problems.push_back(name_of(h) + ": product \"" + code +
                                           "\" has no product of this company; the line was not written");
                    continue;
                }
                if (!in_master(it->second)) {
                    not_in_master(code, it->second);
                    continue;
                }
                lines.push_back(&line);
            }
            if (lines.empty()) {
                out.problems.push_back(name_of(h) + ": none of its lines could be written; it was not imported");
                continue;
            }

            const long number = numbers.take();
            if (!number) {
                write_group();
                out.refused = "no invoice number of series " + series + " could be had";
                break;
            }
            if (r.numbered) r.numbered(number);
            if (!group.log) {
                group.writes.emplace();
                group.log = std::make_unique<core::UndoLog>();
                group.began = std::chrono::steady_clock::now();
                if (!group.log->ok()) {
                    out.refused = group.log->why_not();
                    group.log.reset();
                    numbers.release(number);
                    break;
                }
                group.posting.emplace(*t.stock, *t.batch, *t.product);
            }
            core::UndoLog& log = *group.log;
            engine->INITWITHZERO();
            WrittenBill wb{bill_no, number};
            bool has_return = false;
            PurchaseTotals totals;
            std::string seq_p, seq_t;
            // The bill's rows are staged and written with its group's: its
            // lines, notes, header and quantities logged before any of them
            // reaches a table.
            StockChanges stock(*t.product, *t.batch);
            std::unordered_set<long>& supplied = group.supplied;  // order rows marked by the group
            for (const Line* line : lines) {
                const rt::Array& l = line->row;
                const std::string mine = rt::padr(own.find(code_of(l))->second, 12), bh = batch_of(l);
                const bool have_batch = t.batch->seek(Value(bh + mine), false);
                const bool have_product = t.product->seek(Value(rt::rtrim(mine)), false);
                const bool ret = key_of(l.get(5)) == "RETURN";
                const std::string sr = ret ? "t" : "P";
                std::string& seq = ret ? seq_t : seq_p;
                seq = seq.empty() ? next_line_sequence(*t.stock, sr, series, number) : NEXTISNO(Value(seq));
                const std::string pdcd =
                    have_batch ? tables::field_as_text(*t.batch, names::BATCH::Fld::BHPDCODE()) : mine;
                Fields f = line->stock;
                f.emplace_back(names::EXSTOCK::Fld::STSR(), Value(sr));
                f.emplace_back(names::EXSTOCK::Fld::STSEQSR(), Value(series));
                f.emplace_back(names::EXSTOCK::Fld::STSEQNO(), Value(static_cast<double>(number)));
                f.emplace_back(names::EXSTOCK::Fld::STDATE(), r.date);
                // The batch number as the batch table and the ledger keep it
                // (padded to the batch-number width), not as the supplier
                // exported it: the ledger's sums find a batch's lines by it.
                f.emplace_back(names::BATCH::Fld::BHNO(), Value(bh));
                f.emplace_back(names::C_CNDTLSTOCK::Msg::PDCD(), Value(pdcd));
                f.emplace_back(names::EXINVDTL::Fld::TXCD(),
                               have_product ? t.product->get(names::PRODUCT::Fld::PDPTXSEQNO()) : Value(""));
                f.emplace_back(names::BATCH::Fld::LOTNO(),
                               have_batch ? t.batch->get(names::BATCH::Fld::LOTNO()) : Value(0));
                f.emplace_back(names::EXSTOCK::Fld::STISEQNO(), Value(seq));
                // The line as it will read once added with the bill's other rows.
                const NewRow s(*t.stock, f);
                if (second_edition::StockPosting::open())
                    second_edition::StockPosting::join(s.text(names::C_STOCK::Fld::PDCD()),
                                                       s.text(names::C_STOCK::Fld::BHNO()),
                                                       s.get(names::C_STOCK::Fld::CONVFACTOR()));
                log.stage_append(*t.stock, std::move(f));
                if (ret) {
                    has_return = true;
                    ++wb.returns;
                    Fields n = line->note;
                    n.emplace_back(names::CNDTLLP::Fld::CNSERIES(), Value("t"));
                    n.emplace_back(names::CNDTLLP::Fld::CDSSR(), Value(series));
                    n.emplace_back(names::CNDTLLP::Fld::CDSEQNO(), Value(static_cast<double>(number)));
                    n.emplace_back(names::CNDTLLP::Fld::CDISEQNO(), Value(seq));
                    n.emplace_back(names::CNDTLLP::Fld::CDDATE(), r.date);
                    log.stage_append(*t.cndtl, std::move(n));
                }
                const double q1 = num(s.get(names::C_STOCK::Fld::TOTQTY1())),
                             q2 = num(s.get(names::C_STOCK::Fld::TOTQTY2())),
                             cf = num(s.get(names::C_STOCK::Fld::CONVFACTOR())),
                             base = num(s.get(names::C_STOCK::Fld::SCHBASEQTY())),
                             free = num(s.get(names::C_STOCK::Fld::SCHFREEQTY()));
                const Value factor = s.get(names::C_STOCK::Fld::CONVFACTOR());
                // The line moves its batch and product as the ledger counts
                // it: a purchase adds, a return (an issue) takes away.
                using cst = names::C_STOCK::Fld;
                const int sign = second_edition::stock_sign(s.text(cst::STSR()), s.text(cst::STSEQSR()),
                                                            s.text(cst::STISEQSR()), s.text(cst::STOSEQNO()));
                const std::string pd = s.text(names::C_STOCK::Fld::PDCD());
                if (sign) {
                    stock.add_stock(pd, s.get(names::C_STOCK::Fld::BHNO()), sign * q1, sign * q2, factor);
                    stock.add_free(pd, s.get(names::C_STOCK::Fld::BHNO()), q1, q2, base, free, factor, sign);
                }
                engine->MTOTITEMS += 1;
                engine->MTOTLQTY += static_cast<long>(std::llround(q1 * cf + q2));
                const double qty = q1 + (cf == 0 ? 0 : q2 / cf);
                const double charged_factor = base > 0 || free > 0 ? base / (base + free) : 1;
                const double charged = qty * charged_factor;
                const Value mrp =
                    t.batch->seek(Value(rt::string_or_text(s.get(names::C_STOCK::Fld::BHNO())) + rt::padr(pd, 12)),
                                  false)
                        ? t.batch->get(names::BATCH::Fld::BHMRP())
                        : Value(0);
                rt::Array item{s.get(names::C_STOCK::Fld::TXCD()),
                               Value(charged),
                               Value(qty - charged),
                               s.get(names::C_STOCK::Fld::RATE()),
                               factor,
                               s.get(names::C_STOCK::Fld::DISCRT()),
                               s.get(names::C_STOCK::Fld::NETDISCRT()),
                               s.get(names::C_STOCK::Fld::DISCTYPE()),
                               s.get(names::C_STOCK::Fld::SDISCRT()),
                               s.get(names::C_STOCK::Fld::SDISCTYPE()),
                               s.get(names::C_STOCK::Fld::LOTDISC()),
                               s.get(names::C_STOCK::Fld::PDCD()),
                               s.get(names::C_STOCK::Fld::BHNO()),
                               mrp,
                               s.get(names::C_STOCK::Fld::LT()),
                               s.get(names::C_STOCK::Fld::CDISCBASIS()),
                               s.get(names::C_STOCK::Fld::NDISCBASIS())};
                engine->purchase_line({Value(t.taxes.get()), Value(t.batch.get()), Value(1), Value(item)});
                // The supplier's order of the product, when it is the first of its key.
                DBFSERVER& ob = *t.orders;
                if (ob.seek(Value("FA" + pd), false) && rt::is_true(ob.get(names::C_FDDTL::Fld::ORDERED())) &&
                    !rt::is_true(ob.get(names::C_FDDTL::Fld::SUPPLIED())) &&
                    ob.get(names::C_FDDTL::Fld::FDDATE()).is_date() &&
                    ob.get(names::C_FDDTL::Fld::FDDATE()).date_value() <= r.date.date_value() &&
                    tables::field_as_text(ob, names::C_FDDTL::Fld::SUPCD()) == rt::padr(supplier, 7) &&
                    supplied.insert(ob.recno()).second)
                    log.stage(ob, {{names::C_FDDTL::Fld::SUPPLIED(), Value(true)}});
                ++wb.lines;
                rt::fault_step("imported purchase line");
            }
            totals = engine->purchase_totals(Value(), false);
            stock.stage(log);

            {
                Fields f = bill.fields;
                f.emplace_back(names::EXPIHDR::Fld::PHSSR(), Value(series));
                f.emplace_back(names::EXPIHDR::Fld::PHSEQNO(), Value(static_cast<double>(number)));
                f.emplace_back(names::PIHDRLP::Fld::PHDATE(), r.date);
                f.emplace_back(names::C_FDDTL::Fld::SUPCD(), Value(supplier));
                f.emplace_back(names::DXIDTL::Fld::TAXAMT(), Value(totals.tax + totals.surcharge));
                f.emplace_back(names::EXPIHDR::Fld::DISCAMT(), Value(totals.discount));
                f.emplace_back(names::PIHDRLP::Fld::CRDRAMT(), Value(totals.credit_notes));
                f.emplace_back(names::PIHDRLP::Fld::URCD(), user.is_string() ? user : Value(""));
                if (has_return) {
                    log.stage_append(*t.cnhdr, {{names::C_CNHDR::Fld::CNSERIES(), Value("t")},
                                                {names::C_CNHDR::Fld::CNSSR(), Value(series)},
                                                {names::C_CNHDR::Fld::CNSEQNO(), Value(static_cast<double>(number))},
                                                {names::C_CNHDR::Fld::CNDATE(), r.date},
                                                {names::C_CNHDR::Fld::STOCKIST(), Value(supplier)},
                                                {names::C_CNHDR::Fld::POSTAC(), Value(false)},
                                                {names::C_CNHDR::Fld::ADJ(), Value(true)},
                                                {names::C_CNHDR::Fld::URCD(), user.is_string() ? user : Value("")},
                                                {names::C_CNHDR::Fld::PHSSR(), Value(series)},
                                                {names::C_CNHDR::Fld::PHSEQNO(), Value(static_cast<double>(number))},
                                                {names::C_CNHDR::Fld::NETAMT(), Value(totals.credit_notes)}});
                    f.emplace_back(names::PIHDRLP::Fld::CNSR(), Value("t"));
                    f.emplace_back(names::PIHDRLP::Fld::CNSSR(), Value(series));
                    f.emplace_back(names::PIHDRLP::Fld::CNSEQNO(), Value(static_cast<double>(number)));
                }
                log.stage_append(*t.hdr, std::move(f));
            }
            if (r.with_bill) r.with_bill(log, h);
            rt::fault_step("imported purchase bill");
            already.insert(bill_key(bill_no));
            group.bills.push_back(wb);
            if (group.bills.size() >= kGroupBills || std::chrono::steady_clock::now() - group.began >= kGroupTime)
                write_group();
        }
        write_group();
    } catch (const labels::LockAbandoned&) {
        out.refused = "the lot-number lock could not be had";
    } catch (const rt::Error& e) {
        out.refused = e.text();
    }
    return out;
}

}  // namespace purchimport
