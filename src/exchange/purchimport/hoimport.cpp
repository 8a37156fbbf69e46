/*
 * Copies the head office's four exported files into a work folder, reads them there as plain rows,
 * and turns them into purchase invoices of one supplier and series in this company's tables. The
 * copy has to come first, because both the list of products still to be matched and the import
 * itself read the work folder. Rows of that list have the shape the import takes back as its
 * mapping: head-office code in element 1, branch code in element 4. The import first writes
 * products, relations and batches under one undo log, then gives each invoice a log of its own, so
 * a later failure leaves the earlier invoices in place. A shared map from head-office code to
 * branch code links the two stages.
 */
#include "exchange/purchimport/hoimport.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "core/companyfile.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/undolog.h"
#include "exchange/purchimport/names.var.h"
#include "exchange/purchimport/stocklines.h"
#include "platform/dbf/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/crdrarray.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/product.names.h"
#include "tables/common/views/stockviews.names.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/product.names.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "tables/second-edition-stock/stockcheck.h"
#include "trade/labels/lotnumbers.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/ui.h"

namespace purchimport {

// Used when the company has no rule of its own. For name CROCIN and type T it sets the prefix TCR
// and a length of 6, which leaves three digits for the serial: TCR001, TCR002 and so on.
const char* const kDefaultCodeRule =
    "{|mPdName,mPdType | PDCODELEN:=6,PREFIX:=Left(mPdType,1)+Left(OnlyAlpha(mPdName),2)}";

// The presence check and the copy both walk this list, so a file added here is at once required
// and copied. The vector is built on the first call and lives until the program ends, so the
// reference stays good.
const std::vector<core::CompanyFile>& head_office_files() {
    static const std::vector<core::CompanyFile> files = {
        core::CompanyFile::dbf(names::tables_exchange::cls::EXSTOCK()),
        core::CompanyFile::dbf(names::tables_exchange::cls::EXPDMST()),
        core::CompanyFile::dbf(names::tables_common::cls::EXBATCH()),
        core::CompanyFile::dbf(names::tables_exchange::cls::EXPIHDR()),
    };
    return files;
}

namespace hoimport_cpp {

using rt::Value;
using tables::num;
using Fields = std::vector<std::pair<rt::Symbol, Value>>;

// An empty folder stays empty instead of becoming the root, so a file name appended to it is a
// relative path.
std::string with_separator(std::string f) {
    if (!f.empty() && f.back() != '\\' && f.back() != '/') f += '\\';
    return f;
}

// Where a table stands, put back at the end.
struct HoStanding {
    // A reference, so the table must outlive this object. Code that seeks in a table owned by its
    // caller puts one of these on the stack first.
    DBFSERVER& t;
    Value order;
    long recno;
    explicit HoStanding(DBFSERVER& s) : t(s), order(Value(s.indexord())), recno(s.recno()) {}
    // Nothing leaves the destructor, which may run while an error (a full
    // disk) unwinds the import.
    ~HoStanding() {
        try {
            // The order goes back before the record, so the last move is the one to the remembered
            // record number.
            t.SETORDER(order, Value());
            t.go_to(recno);
        } catch (...) {
        }
    }
    // A copy would put the table back a second time, at a moment nobody chose.
    HoStanding(const HoStanding&) = delete;
    HoStanding& operator=(const HoStanding&) = delete;
};

// A head-office file of the work folder as a plain table, read only.
rt::Ref<DBFSERVER> work_file(const rt::Symbol& table) {
    const std::string path = head_office_work_folder() + core::CompanyFile::dbf(table).name();
    // A missing file and one that will not open both give an empty reference, so callers have one
    // test to make.
    if (!os::is_file(path)) return {};
    rt::Ref<DBFSERVER> t =
        core::make_table(names::core::cls::DBFSERVER(), {.file = path, .shared = true, .readonly = true});
    if (!t || !t->used()) return {};
    return t;
}

// Every row of a file as {field -> value} of the fields asked (those the
// file has).
using Rec = std::unordered_map<rt::Symbol, Value>;
// A file that cannot be read to its end gives the rows before, and says
// where it stopped in `problem` (when none was said before).
std::vector<Rec> rows_of(DBFSERVER& t, std::initializer_list<rt::Symbol> fields, std::string& problem) {
    std::vector<Rec> out;
    // Fields the file lacks are dropped here once, not per row. They are then absent from the
    // records, and the import uses that absence to leave the matching field of a new row
    // untouched.
    std::vector<rt::Symbol> have;
    for (const rt::Symbol& f : fields)
        if (t.field_pos(Value(f))) have.push_back(f);
    // Order 0 is the plain record order, so rows come out in file order whatever index may be
    // active. The invoice lines depend on this.
    t.lib_setorder(Value(0));
    for (t.go_top(); !t.eof();) {
        Rec r;
        for (const rt::Symbol& f : have) r[f] = t.get(f);
        out.push_back(std::move(r));
        // Taken before the step, since the message must name the last record that was read and a
        // failed step may leave the table elsewhere.
        const long at = t.recno();
        // A failed step has to end the loop: end of file might never be reached, and the same
        // record would be read again and again.
        if (!step_on(t)) {
            if (problem.empty())
                problem = rt::string_or_name(t.CNAME) + " could not be read past record " + std::to_string(at);
            break;
        }
    }
    return out;
}

// A field the file does not have and one that holds nil both give the default. Callers that need a
// number pass 0, because the standard default is an empty string.
Value field(const Rec& r, const rt::Symbol& name, const Value& dflt = Value("")) {
    auto it = r.find(name);
    return it == r.end() || it->second.is_nil() ? dflt : it->second;
}
std::string field_text(const Rec& r, const rt::Symbol& name) { return rt::string_or_text(field(r, name)); }

// The company's own tables for one import, each opened in the order its seeks rely on. Batches are
// found by batch number followed by the 12-wide product code, relations by head-office code.
// Changing an order here breaks the lookups in the import.
struct HoTables {
    rt::Ref<DBFSERVER> hdr, stock, shortlist, product, batch, relations;
    bool open() {
        auto o = [](const rt::Symbol& cls, const core::Order& order) { return tables::open_checked(cls, order); };
        hdr = o(names::tables_second_edition_sales::cls::C_PIHDR(), names::C_PIHDR::Tag::PH_NO());
        stock = o(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
        shortlist = o(names::tables_common::cls::C_PDMST(), names::C_PDMST::Tag::PD_CD());
        product = o(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
        batch = o(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_BP());
        relations = o(names::tables_qx_masters::cls::PRODREL(), names::PRODREL::Tag::PDREL_CD());
        // One unusable table fails the whole set. Those that did open are closed by the
        // destructor, so the caller can simply return.
        for (auto* t : {&hdr, &stock, &shortlist, &product, &batch, &relations})
            if (!*t || !(*t)->used()) return false;
        return true;
    }
    // A table that cannot write what it still holds (a full disk) has
    // said so through the error handler; nothing leaves the destructor,
    // which may run while that error unwinds the import.
    ~HoTables() {
        for (auto* t : {&hdr, &stock, &shortlist, &product, &batch, &relations}) {
            try {
                tables::close_table(*t);
            } catch (...) {
            }
        }
    }
};

}  // namespace hoimport_cpp

using namespace hoimport_cpp;

// ---- Product codes

std::string GENPDCODE(core::TableOf<PRODUCT>& products, const std::string& name, const std::string& category,
                      const std::string& group) {
    // The rule talks to this function through two dynamic variables. The frame makes them private
    // to this call, so a caller's variables of the same names are not changed and nested calls do
    // not mix.
    rt::dyn::PrivateFrame frame;
    frame.declare(names::exchange_purchimport::var::PDCODELEN());
    frame.declare(names::exchange_purchimport::var::PREFIX());
    std::string rule = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::PDCDGENBLK()));
    if (rule.empty()) rule = kDefaultCodeRule;
    rt::CompileOptions options;
    options.stored = rt::stored_origin("the product code rule (PDCDGENBLK)");
    const Value block = rt::macro(rule, options);

    const std::string cat = rt::alltrim(category), nm = rt::upper(rt::alltrim(name)),
                      gp = rt::upper(rt::alltrim(group));
    // Starting values for the rule, which stand if it sets nothing. Category T, name CROCIN and
    // group PAIN give the prefix TCRPA; with length 6 that leaves one digit, so serials 1 to 9.
    rt::dyn::set(names::exchange_purchimport::var::PDCODELEN(), Value(6));
    rt::dyn::set(names::exchange_purchimport::var::PREFIX(),
                 Value(cat.substr(0, std::min<size_t>(1, cat.size())) + ONLYALPHA(Value(nm)).substr(0, 2) +
                       ONLYALPHA(Value(gp)).substr(0, 2)));
    std::string prefix;
    long length = 0;
    {
        // What the rule sets is read within its run, which ends with it.
        rt::StoredRunScope run;
        // A rule that does not compile to a block is passed over and the starting values are used.
        // The block gets name, category and group in that order; the default rule names only the
        // first two.
        if (block.is_block()) rt::eval(block, {Value(nm), Value(cat), Value(gp)});
        // The prefix is put in upper case because the comparison with existing codes below is made
        // in upper case.
        prefix = rt::upper(rt::string_or_text(rt::dyn::get(names::exchange_purchimport::var::PREFIX())));
        length = static_cast<long>(num(rt::dyn::get(names::exchange_purchimport::var::PDCODELEN())));
    }
    const long n = static_cast<long>(prefix.size());
    // The answer when no code can be made: spaces, at least one, at the configured width. Callers
    // trim it and test for empty, so it must never hold anything else.
    const std::string blank(
        static_cast<size_t>(std::max(1, tables::global_int(names::GLOBALCONSTCLASS::Msg::PDCDWIDTH(), 12))), ' ');

    // The table belongs to the caller, and the seeks below move it. Its order and record come back
    // on every way out, including an error.
    HoStanding keep(products);
    products.SETORDER(names::PRODUCT::Tag::PD_CD(), Value());
    // Leaves the table on the last code below the bound. The soft seek stops at the first code not
    // below it and one step back gives the wanted row; when every code is below the bound, the
    // last row is the one.
    auto last_before = [&](const std::string& bound) {
        products.seek(Value(bound), true);
        if (products.eof())
            products.go_bottom();
        else
            products.skip(-1);
    };
    long next = 1;
    // Room left for the serial. It may be zero or negative when the rule makes a prefix as long as
    // the code, so it is tested before each use as a size.
    const long digits = length - n;
    if (n > 0) {
        std::string bound = prefix;
        // Raising the last character gives the first key past the series: TCR becomes TCS, and the
        // row before TCS is the highest TCR code, if there is one.
        bound.back() = static_cast<char>(static_cast<unsigned char>(bound.back()) + 1);
        last_before(bound);
        const std::string code = rt::alltrim(tables::field_as_text(products, names::PRODUCT::Fld::PDCODE()));
        // With no code of this series yet, the row found belongs to another one, so the prefix is
        // compared and the serial stays at 1. Otherwise the last digits are read and raised:
        // TCR041 with three digits gives 41, so 42 is next. The zero padding is what makes the
        // highest key also the highest number.
        if (!products.bof() && !products.eof() && rt::upper(code.substr(0, prefix.size())) == prefix && digits > 0)
            next = static_cast<long>(rt::val(code.size() > static_cast<size_t>(digits)
                                                 ? code.substr(code.size() - static_cast<size_t>(digits))
                                                 : code)
                                         .number_value()) +
                   1;
    } else {
        // Without a prefix the series is the purely numeric codes. The row found counts only if it
        // starts with a digit; with length 6, code 000123 leads to 124.
        last_before("9999999");
        const std::string code = rt::alltrim(tables::field_as_text(products, names::PRODUCT::Fld::PDCODE()));
        if (!products.bof() && !products.eof() && !code.empty() && code[0] >= '0' && code[0] <= '9' && length > 0)
            next = static_cast<long>(rt::val(code.size() > static_cast<size_t>(length)
                                                 ? code.substr(code.size() - static_cast<size_t>(length))
                                                 : code)
                                         .number_value()) +
                   1;
    }
    std::string number = std::to_string(next);
    // A serial wider than the rule leaves room for is not cut: the code
    // would then name another series' product or not fit the field.
    const bool fits = digits > 0 && static_cast<long>(number.size()) <= digits;
    const std::string code = rt::alltrim(prefix) + rt::padl(number, static_cast<size_t>(std::max(0L, digits)), '0');
    // The last test catches a code that exists already, for instance when the existing serials are
    // not plain numbers. Twelve is the width to which product codes are padded in every seek here.
    if (!fits || code.size() > 12 || products.seek(Value(rt::padr(code, 12)), false)) {
        util::ui().info_box(GOMAINWINDOW, "Generate Product Code", "Unable To Generate Code");
        return blank;
    }
    return rt::padr(code, 12);
}

void register_functions() {
    // Makes the generator callable by name at run time, with the product table as first argument
    // and name, category and group after it.
    rt::register_function(
        "GENPDCODE",
        [](rt::Args a) {
            DBFSERVER* t = tables::table_of(a[0]);
            // No table gives an empty string, which a caller that trims the result reads just like
            // the blank code of a failed generation.
            if (!t) return Value("");
            return Value(GENPDCODE(*t, rt::string_or_text(a[1]), rt::string_or_text(a[2]), rt::string_or_text(a[3])));
        },
        1, 4);
}

// ---- The head office's files

bool head_office_files_present(const std::string& folder) {
    const std::string f = with_separator(rt::alltrim(folder));
    // One missing file is enough for a no, since the import refuses to run without all four.
    for (const core::CompanyFile& file : head_office_files())
        if (!os::is_file(f + file.name())) return false;
    return true;
}

// The path ends in a separator, so file names are appended to it directly.
std::string head_office_work_folder() { return with_separator(rt::settings().default_dir) + "HOIMPORT\\"; }

// An empty result means success; otherwise it is the reason, ready to show. The first failure ends
// the copying, and files copied before it stay in the work folder.
std::string copy_head_office_files(const std::string& folder) {
    const std::string from = with_separator(rt::alltrim(folder)), to = head_office_work_folder();
    if (!os::is_dir(to)) {
        if (auto s = os::make_dir(to); !s.ok()) return "the work folder " + to + " could not be made";
    }
    for (const core::CompanyFile& file : head_office_files()) {
        const std::string& name = file.name();
        auto bytes = os::read_file(from + name);
        if (!bytes.ok()) return std::string(name) + " could not be read";
        // The copy is written beside its place and then renamed over it whole.
        if (auto w = os::write_file_whole(to + name, bytes.value); !w.ok())
            return std::string(name) + " could not be copied into the work folder";
    }
    return {};
}

// Lists the head-office products that have no branch code yet, sorted by code. The result is empty
// both when there is nothing to match and when the work folder has no product file.
rt::Array head_office_products_to_map() {
    rt::Array out;
    rt::Ref<DBFSERVER> ho = work_file(names::tables_exchange::cls::EXPDMST());
    if (!ho) return out;
    rt::Ref<DBFSERVER> rel =
        tables::open_checked(names::tables_qx_masters::cls::PRODREL(), names::PRODREL::Tag::PDREL_CD(), true);
    rt::Ref<DBFSERVER> pd =
        tables::open_checked(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), true);
    // Declared after the three references so that it runs before they go, closing the tables on
    // each return below.
    tables::ClosedAtEnd closed{&ho, &rel, &pd};
    // A file cut short offers the products before; the import then refuses it.
    std::string cut;
    std::vector<Rec> rows = rows_of(
        *ho, {names::PRODUCT::Fld::PDCODE(), names::PRODUCT::Fld::PDNAME(), names::PRODUCT::Fld::PDPACKING()}, cut);
    // Equal codes keep their file order.
    std::stable_sort(rows.begin(), rows.end(), [](const Rec& a, const Rec& b) {
        return field_text(a, names::PRODUCT::Fld::PDCODE()) < field_text(b, names::PRODUCT::Fld::PDCODE());
    });
    for (const Rec& r : rows) {
        const std::string code = field_text(r, names::PRODUCT::Fld::PDCODE());
        if (rt::alltrim(code).empty()) continue;
        // Only a relation that already names a branch code removes a product from the list. A
        // relation row with that field blank still needs an answer, and the import later fills
        // that same row.
        if (rel && rel->used() && rel->seek(Value(rt::padr(code, 12)), false) &&
            !rt::alltrim(tables::field_as_text(*rel, names::PRODREL::Fld::BRPDCD())).empty())
            continue;
        // When the branch has a product under the very same code, that one is proposed as the
        // match. Otherwise the two columns hold spaces, and a code left blank makes the import
        // generate one.
        Value own(std::string(7, ' ')), own_name(std::string(25, ' '));
        if (pd && pd->used() && pd->seek(Value(rt::padr(code, 12)), false)) {
            own = Value(rt::rtrim(tables::field_as_text(*pd, names::PRODUCT::Fld::PDCODE())));
            own_name = Value(rt::rtrim(tables::field_as_text(*pd, names::PRODUCT::Fld::PDNAME())));
        }
        // The element order is a contract with the import, which reads the first and the fourth
        // element, counted from 1.
        out.add(Value(rt::Array{Value(rt::rtrim(code)), Value(rt::rtrim(field_text(r, names::PRODUCT::Fld::PDNAME()))),
                                Value(rt::rtrim(field_text(r, names::PRODUCT::Fld::PDPACKING()))), own, own_name}));
    }
    return out;
}

// ---- Writing

HeadOfficeOutcome write_head_office_invoices(const HeadOfficeRequest& r, const rt::Array& mapping) {
    // A text in refused says why the run ended; problems holds what was left out while the run
    // went on, and already holds the bills found to be here before.
    HeadOfficeOutcome out;
    // Only the first character of the series counts; a longer text is cut, not refused.
    const std::string supplier = rt::rtrim(r.supplier), series = r.series.substr(0, 1);
    if (supplier.empty() || series.empty() || !r.date.is_date() || r.date.date_value() == 0) {
        out.refused = "no supplier, series or date";
        return out;
    }
    rt::Ref<DBFSERVER> f_hdr = work_file(names::tables_exchange::cls::EXPIHDR()),
                       f_stock = work_file(names::tables_exchange::cls::EXSTOCK()),
                       f_pd = work_file(names::tables_exchange::cls::EXPDMST()),
                       f_batch = work_file(names::tables_common::cls::EXBATCH());
    tables::ClosedAtEnd closed_files{&f_hdr, &f_stock, &f_pd, &f_batch};
    if (!f_hdr || !f_stock || !f_pd || !f_batch) {
        out.refused = "the head office's files could not be opened in the work folder";
        return out;
    }
    // Shared by the four reads below. Each reads as far as it can and the first problem is kept,
    // so one test after them covers all the files.
    std::string cut;
    core::TableOf<EXPIHDR>& hdr_file = *f_hdr;
    core::TableOf<EXSTOCK>& stock_file = *f_stock;
    core::TableOf<EXBATCH>& batch_file = *f_batch;
    const std::vector<Rec> heads =
        rows_of(hdr_file,
                {names::EXPIHDR::Fld::PHSSR(), names::EXPIHDR::Fld::PHSEQNO(), names::EXPIHDR::Fld::BILLNO(),
                 names::EXPIHDR::Fld::BILLDT(), names::EXPIHDR::Fld::PYMTMODE(), names::EXPIHDR::Fld::NETAMT(),
                 names::EXPIHDR::Fld::DISCRT(), names::EXPIHDR::Fld::OTHADJ(), names::EXPIHDR::Fld::DUEDT(),
                 names::EXPIHDR::Fld::DISCAMT()},
                cut);
    const std::vector<Rec> lines =
        rows_of(stock_file,
                {names::EXSTOCK::Fld::STSR(), names::EXSTOCK::Fld::STSEQSR(), names::EXSTOCK::Fld::STSEQNO(),
                 names::EXSTOCK::Fld::STISEQNO(), names::EXSTOCK::Fld::STDATE(), names::EXSTOCK::Fld::PDCD(),
                 names::EXSTOCK::Fld::BHNO(), names::EXSTOCK::Fld::TOTQTY1(), names::EXSTOCK::Fld::TOTQTY2(),
                 names::EXSTOCK::Fld::SCHBASEQTY(), names::EXSTOCK::Fld::SCHFREEQTY(), names::EXSTOCK::Fld::EXPIRY(),
                 names::EXSTOCK::Fld::RATE(), names::EXSTOCK::Fld::NETRT(), names::EXSTOCK::Fld::LT(),
                 names::EXSTOCK::Fld::LTRT(), names::EXSTOCK::Fld::DISCRT(), names::EXSTOCK::Fld::NETDISCRT(),
                 names::EXSTOCK::Fld::CONVFACTOR()},
                cut);
    // These names serve again when a new product row is filled, so a field has to be both here and
    // in the read below to reach the product table.
    const rt::Symbol product_fields[] = {
        names::PRODUCT::Fld::PDCODE(),     names::PRODUCT::Fld::PDNAME(),     names::PRODUCT::Fld::PDPACKING(),
        names::PRODUCT::Fld::PDCATCD(),    names::PRODUCT::Fld::PDGPCODE(),   names::PRODUCT::Fld::PDGENCODE(),
        names::PRODUCT::Fld::PDSTXSEQNO(), names::PRODUCT::Fld::PDPTXSEQNO(), names::PRODUCT::Fld::PDLOWUNIT(),
        names::PRODUCT::Fld::LT(),         names::PRODUCT::Fld::LTRT(),       names::PRODUCT::Fld::PDMINSTOCK(),
        names::PRODUCT::Fld::PDMAXSTOCK(), names::PRODUCT::Fld::UNITCD(),     names::PRODUCT::Fld::UNITPUR()};
    std::vector<Rec> ho_products =
        rows_of(*f_pd,
                {names::PRODUCT::Fld::PDCODE(), names::PRODUCT::Fld::PDNAME(), names::PRODUCT::Fld::PDPACKING(),
                 names::PRODUCT::Fld::PDCATCD(), names::PRODUCT::Fld::PDGPCODE(), names::PRODUCT::Fld::PDGENCODE(),
                 names::PRODUCT::Fld::PDSTXSEQNO(), names::PRODUCT::Fld::PDPTXSEQNO(), names::PRODUCT::Fld::PDLOWUNIT(),
                 names::PRODUCT::Fld::LT(), names::PRODUCT::Fld::LTRT(), names::PRODUCT::Fld::PDMINSTOCK(),
                 names::PRODUCT::Fld::PDMAXSTOCK(), names::PRODUCT::Fld::UNITCD(), names::PRODUCT::Fld::UNITPUR()},
                cut);
    std::vector<Rec> ho_batches =
        rows_of(batch_file,
                {names::BATCH::Fld::BHNO(), names::BATCH::Fld::BHPDCODE(), names::BATCH::Fld::BHEXPIRY(),
                 names::BATCH::Fld::BHMFG(), names::BATCH::Fld::LT(), names::BATCH::Fld::LTRT(),
                 names::BATCH::Fld::BHMRP(), names::BATCH::Fld::BHPPRICE(), names::BATCH::Fld::BHNPRICE(),
                 names::BATCH::Fld::BHSPRICE(), names::BATCH::Fld::BHIPRICE()},
                cut);
    // Tested before any company table is opened. A file cut short could otherwise bring in
    // invoices with some of their lines missing.
    if (!cut.empty()) {
        out.refused = cut + ": nothing was imported";
        return out;
    }
    // Batches in batch-number-then-product order.
    std::stable_sort(ho_batches.begin(), ho_batches.end(), [](const Rec& a, const Rec& b) {
        return field_text(a, names::BATCH::Fld::BHNO()) +
                   rt::padr(rt::alltrim(field_text(a, names::BATCH::Fld::BHPDCODE())), 12) <
               field_text(b, names::BATCH::Fld::BHNO()) +
                   rt::padr(rt::alltrim(field_text(b, names::BATCH::Fld::BHPDCODE())), 12);
    });
    // Holds pointers into ho_products, which must not grow or be sorted from here on. When a code
    // occurs twice in the file, the first row is kept.
    std::unordered_map<std::string, const Rec*> ho_by_code;
    for (const Rec& p : ho_products) ho_by_code.emplace(rt::alltrim(field_text(p, names::PRODUCT::Fld::PDCODE())), &p);

    HoTables t;
    if (!t.open()) {
        out.refused = "the company's purchase tables could not be opened";
        return out;
    }
    // One import at a time: the invoices there already are looked up, and
    // products and batches made, by this station alone until its last
    // invoice is written.
    const ImportLock lock;
    if (!lock.held()) {
        out.refused = lock.refusal();
        return out;
    }
    // Filled from the mapping, then widened by the relation table as batches are looked up. An
    // empty value is an answer too: it was looked for and there is no branch code.
    std::unordered_map<std::string, std::string> branch;  // head-office code -> branch code
    try {
        {
            // Products, relations and batches are one unit of work, committed before the first
            // invoice. An invoice that fails later therefore does not take them back.
            const FailedWrites writes;
            core::UndoLog log;
            if (!log.ok()) {
                out.refused = log.why_not();
                return out;
            }
            for (const Value& mv : mapping) {
                const rt::Array& m = mv.array_value();
                const std::string ho = rt::alltrim(rt::string_or_text(m.get(1)));
                std::string br = rt::alltrim(rt::string_or_text(m.get(4)));
                auto src = ho_by_code.find(ho);
                // Stands in for a product the file does not have. It lives as long as this pass of
                // the loop, because p may refer to it.
                const Rec empty;
                const Rec& p = src == ho_by_code.end() ? empty : *src->second;
                // No branch code was chosen, so one is made. The product row is added before the
                // next pass, so a second product of the same series finds it and gets the
                // following serial.
                if (br.empty()) {
                    br = rt::alltrim(GENPDCODE(*t.product, field_text(p, names::PRODUCT::Fld::PDNAME()),
                                               field_text(p, names::PRODUCT::Fld::PDCATCD()),
                                               field_text(p, names::PRODUCT::Fld::PDGPCODE())));
                    if (br.empty()) {
                        out.problems.push_back("Product " + ho +
                                               " got no branch code: its batches and lines were not imported");
                        continue;
                    }
                }
                const std::string br12 = rt::padr(br, 12);
                // The seek comes first, so a row is appended only where none exists. An existing
                // row, here and in the product table, keeps all its values.
                if (!t.shortlist->seek(Value(br12), false) && log.append(*t.shortlist)) {
                    log.put_all(*t.shortlist,
                                {{names::C_PDMST::Fld::PDCD(), Value(br)},
                                 {names::C_PDMST::Fld::PDNAME(), field(p, names::PRODUCT::Fld::PDNAME())},
                                 {names::C_PDMST::Fld::PDCATCD(), field(p, names::PRODUCT::Fld::PDCATCD())},
                                 {names::C_PDMST::Fld::PACKING(), field(p, names::PRODUCT::Fld::PDPACKING())}});
                    t.shortlist->COMMITANDUNLOCK();
                }
                if (!t.product->seek(Value(br12), false) && log.append(*t.product)) {
                    Fields f{{names::CRDRARRAY::Msg::PDCODE(), Value(br)}};
                    for (const rt::Symbol& name : product_fields)
                        if (name != names::PRODUCT::Fld::PDCODE() && p.count(name))
                            f.emplace_back(name, field(p, name));
                    log.put_all(*t.product, f);
                    t.product->COMMITANDUNLOCK();
                    ++out.products;
                }
                // A relation row without its branch code takes it; else one is added.
                const bool related = t.relations->seek(Value(rt::padr(ho, 12)), false);
                // A relation that already has a branch code wins over the one in the mapping, and
                // batches and lines follow it.
                if (related &&
                    !rt::alltrim(tables::field_as_text(*t.relations, names::PRODREL::Fld::BRPDCD())).empty()) {
                    branch[ho] = rt::alltrim(tables::field_as_text(*t.relations, names::PRODREL::Fld::BRPDCD()));
                    continue;
                }
                // An existing row needs its lock before it is written. If neither the lock nor a
                // new row can be had, the product stays out of the map and is looked up again in
                // the table later.
                if (related ? t.relations->RECLOCK(Value()) : log.append(*t.relations)) {
                    log.put_all(*t.relations, {{names::PRODREL::Fld::HOPDCD(), Value(ho)},
                                               {names::PRODREL::Fld::BRPDCD(), Value(br)}});
                    t.relations->COMMITANDUNLOCK();
                    branch[ho] = br;
                    ++out.relations;
                }
            }
            // Remembers misses as well as hits, so many batches of an unmatched product cost a
            // single seek.
            auto branch_of = [&](const std::string& ho) -> std::string {
                auto it = branch.find(ho);
                if (it != branch.end()) return it->second;
                std::string br;
                if (t.relations->seek(Value(rt::padr(ho, 12)), false))
                    br = rt::alltrim(tables::field_as_text(*t.relations, names::PRODREL::Fld::BRPDCD()));
                branch.emplace(ho, br);
                return br;
            };
            for (const Rec& b : ho_batches) {
                const std::string ho = rt::alltrim(field_text(b, names::BATCH::Fld::BHPDCODE()));
                const std::string br = branch_of(ho);
                // Passed over without a message here; the invoice lines of such a product are
                // reported one by one further down.
                if (br.empty()) continue;
                // Not trimmed, because it is the first part of the seek key and its full width
                // places the product code behind it.
                const std::string bh = field_text(b, names::BATCH::Fld::BHNO());
                if (t.batch->seek(Value(bh + rt::padr(br, 12)), false)) continue;
                // Starting point for the lot number below, 0 when the product is not in the table.
                const Value lot = t.product->seek(Value(rt::padr(br, 12)), false)
                                      ? t.product->get(names::PRODUCT::Fld::LOTNO())
                                      : Value(0);
                if (!log.append(*t.batch)) continue;
                Fields f{{names::BATCH::Fld::BHNO(), Value(bh)}, {names::BATCH::Fld::BHPDCODE(), Value(br)}};
                for (const rt::Symbol& name :
                     {names::BATCH::Fld::BHEXPIRY(), names::BATCH::Fld::BHMFG(), names::BATCH::Fld::LT(),
                      names::BATCH::Fld::LTRT(), names::BATCH::Fld::BHMRP(), names::BATCH::Fld::BHPPRICE(),
                      names::BATCH::Fld::BHNPRICE(), names::BATCH::Fld::BHSPRICE(), names::BATCH::Fld::BHIPRICE()})
                    if (b.count(name)) f.emplace_back(name, field(b, name));
                log.put_all(*t.batch, f);
                // Held until the row is committed at the end of this pass, so the number is drawn
                // and stored under the same lock.
                labels::LotLock lock;
                log.put(*t.batch, names::BATCH::Fld::LOTNO(), Value(GENBHLOTNO(Value(t.batch.get()), lot)));
                t.batch->COMMITANDUNLOCK();
                ++out.batches;
            }
            // Stands before the commit so that an error raised by the check leaves the log
            // uncommitted.
            writes.check("the products, relations and batches");
            log.commit();
        }

        // Invoices of this supplier here already, by bill number.
        std::set<std::string> already;
        t.hdr->SETORDER(names::C_PIHDR::Tag::PH_SUP(), Value());
        // The supplier code is compared at the stored width of 7, padded with spaces. An unpadded
        // code would never equal the field and the loop would end at once.
        const std::string sup7 = rt::padr(supplier, 7);
        for (t.hdr->seek(Value(sup7), true);
             !t.hdr->eof() && tables::field_as_text(*t.hdr, names::C_PIHDR::Fld::SUPCD()) == sup7;) {
            already.insert(bill_key(tables::field_as_text(*t.hdr, names::C_PIHDR::Fld::BILLNO())));
            // An incomplete set of known bills could let one in a second time, so a read failure
            // refuses the run before any invoice is written.
            if (!step_on(*t.hdr)) {
                out.refused = "the purchase invoices (C_PIHDR) could not be read";
                return out;
            }
        }

        // The lines of each exported invoice: purchase lines by series and number, in file order.
        std::map<std::pair<std::string, long>, std::vector<const Rec*>> by_invoice;
        for (const Rec& l : lines)
            if (field_text(l, names::EXSTOCK::Fld::STSR()) == "P")
                by_invoice[{field_text(l, names::EXSTOCK::Fld::STSEQSR()),
                            static_cast<long>(num(field(l, names::EXSTOCK::Fld::STSEQNO(), Value(0))))}]
                    .push_back(&l);

        PurchaseNumbers numbers(*t.hdr, series);
        const Value user = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE());
        long done = 0;
        for (const Rec& h : heads) {
            // Asked before each invoice, never inside one. A false answer stops the run, and the
            // invoices already written remain.
            if (r.progress && !r.progress(done, static_cast<long>(heads.size()))) {
                out.stopped = true;
                break;
            }
            ++done;
            const std::string bill = rt::rtrim(field_text(h, names::EXPIHDR::Fld::BILLNO()));
            // Without a bill number there is no way to tell whether the invoice was brought in
            // before.
            if (bill_key(bill).empty()) {
                out.problems.push_back("Invoice " + rt::alltrim(field_text(h, names::EXPIHDR::Fld::PHSSR())) + "/" +
                                       rt::alltrim(field_text(h, names::EXPIHDR::Fld::PHSEQNO())) +
                                       " of the head office has no bill number; it was not imported");
                continue;
            }
            // Catches bills from earlier runs and also a bill that comes twice in the same export,
            // since each one written is added to the set.
            if (already.count(bill_key(bill))) {
                out.already.push_back("Bill No. " + bill + " already transferred for " + supplier);
                continue;
            }
            // Zero means no number was to be had. The loop ends, and the invoices before this one
            // stand.
            const long number = numbers.take();
            if (!number) {
                out.refused = "no invoice number of series " + series + " could be had";
                break;
            }
            if (r.numbered) r.numbered(number);
            // Gives the number back on every way out of this pass: normal end, continue, break or
            // error. It is declared before the log and the posting, so it is destroyed after them
            // and the number stays held while they finish.
            struct Release {
                PurchaseNumbers& n;
                long no;
                ~Release() { n.release(no); }
            } release{numbers, number};
            const FailedWrites writes;
            core::UndoLog log;
            if (!log.ok()) {
                out.refused = log.why_not();
                break;
            }
            // The invoice's lines and the balances they move are one
            // posting (the checked build's watch over the books), ended
            // once the log is committed.
            second_edition::StockPosting posting(*t.stock, *t.batch, *t.product);
            // The invoice's quantities, changes of its batch and product
            // rows worked out when the log writes them, under their locks.
            StockChanges stock(*t.product, *t.batch);
            const auto key = std::make_pair(field_text(h, names::EXPIHDR::Fld::PHSSR()),
                                            static_cast<long>(num(field(h, names::EXPIHDR::Fld::PHSEQNO(), Value(0)))));
            auto found = by_invoice.find(key);
            long written_lines = 0;
            // A header with no lines in the file is still imported, as an invoice without lines.
            if (found != by_invoice.end()) {
                for (const Rec* lp : found->second) {
                    const Rec& l = *lp;
                    const std::string ho = rt::alltrim(field_text(l, names::EXSTOCK::Fld::PDCD()));
                    auto bi = branch.find(ho);
                    std::string br = bi == branch.end() ? std::string() : bi->second;
                    // Needed for a product that was neither in the mapping nor among the batches,
                    // so nobody has looked it up yet. An empty entry in the map is final and is
                    // not tried again.
                    if (bi == branch.end() && t.relations->seek(Value(rt::padr(ho, 12)), false))
                        br = rt::alltrim(tables::field_as_text(*t.relations, names::PRODREL::Fld::BRPDCD()));
                    // Only this line is left out. The rest of the invoice goes on, and its header
                    // takes the amounts as exported.
                    if (br.empty()) {
                        out.problems.push_back("Bill No. " + bill + ": product " + ho +
                                               " has no branch code; the line was not imported");
                        continue;
                    }
                    const std::string br12 = rt::padr(br, 12);
                    // Both seeks also place the tables on the row from which the lot number and
                    // the tax code are read below.
                    const bool have_batch =
                        t.batch->seek(Value(field_text(l, names::EXSTOCK::Fld::BHNO()) + br12), false);
                    const bool have_product = t.product->seek(Value(br12), false);
                    if (second_edition::StockPosting::open())
                        second_edition::StockPosting::join(br12, field_text(l, names::EXSTOCK::Fld::BHNO()),
                                                           field(l, names::EXSTOCK::Fld::CONVFACTOR(), Value()));
                    // A line without a row is skipped before the stock change and the count, so
                    // both cover only lines that were written.
                    if (!log.append(*t.stock)) continue;
                    // Series and number are the branch's own, while the position in the invoice
                    // and the date come from the line. The tax code is that of the branch product,
                    // or empty if there is none; the lot number is that of the branch batch, or 0.
                    Fields f{
                        {names::EXSTOCK::Fld::STSR(), Value("P")},
                        {names::EXSTOCK::Fld::STSEQSR(), Value(series)},
                        {names::EXSTOCK::Fld::STSEQNO(), Value(static_cast<double>(number))},
                        {names::EXSTOCK::Fld::STISEQNO(), field(l, names::EXSTOCK::Fld::STISEQNO())},
                        {names::EXSTOCK::Fld::STDATE(), field(l, names::EXSTOCK::Fld::STDATE(), Value::empty_date())},
                        {names::C_CNDTLSTOCK::Msg::PDCD(), Value(br)},
                        {names::EXINVDTL::Fld::TXCD(),
                         have_product ? t.product->get(names::PRODUCT::Fld::PDPTXSEQNO()) : Value("")},
                        {names::BATCH::Fld::LOTNO(), have_batch ? t.batch->get(names::BATCH::Fld::LOTNO()) : Value(0)}};
                    for (const rt::Symbol& name :
                         {names::C_STOCK::Fld::BHNO(), names::C_STOCK::Fld::TOTQTY1(), names::C_STOCK::Fld::TOTQTY2(),
                          names::C_STOCK::Fld::SCHBASEQTY(), names::C_STOCK::Fld::SCHFREEQTY(),
                          names::C_STOCK::Fld::EXPIRY(), names::C_STOCK::Fld::RATE(), names::C_STOCK::Fld::NETRT(),
                          names::C_STOCK::Fld::LT(), names::C_STOCK::Fld::LTRT(), names::C_STOCK::Fld::DISCRT(),
                          names::C_STOCK::Fld::NETDISCRT(), names::C_STOCK::Fld::CONVFACTOR()})
                        if (l.count(name)) f.emplace_back(name, field(l, name));
                    for (const auto& [name, v] : f) t.stock->put(name, v);  // a new row: undone whole
                    t.stock->COMMITANDUNLOCK();
                    // Nothing moves in the batch and product rows yet. The quantities are gathered
                    // per product and batch and handed to the log once the header is written.
                    stock.add_stock(br12, field(l, names::EXSTOCK::Fld::BHNO()),
                                    num(field(l, names::EXSTOCK::Fld::TOTQTY1(), Value(0))),
                                    num(field(l, names::EXSTOCK::Fld::TOTQTY2(), Value(0))),
                                    field(l, names::EXSTOCK::Fld::CONVFACTOR(), Value()));
                    ++written_lines;
                    rt::fault_step("imported head-office line");
                }
            }
            // The header comes after the lines, so when it cannot be added the lines must be taken
            // back before going on. The bill is not entered as transferred, and its number is
            // released.
            if (!log.append(*t.hdr)) {
                out.problems.push_back("Bill No. " + bill + ": its header could not be written");
                log.roll_back();
                continue;
            }
            // The invoice date is the one asked for in the request, not the head office's; the
            // bill number and bill date below are copied unchanged.
            Fields f{{names::EXPIHDR::Fld::PHSSR(), Value(series)},
                     {names::EXPIHDR::Fld::PHSEQNO(), Value(static_cast<double>(number))},
                     {names::PIHDRLP::Fld::PHDATE(), r.date},
                     {names::C_FDDTL::Fld::SUPCD(), Value(supplier)},
                     {names::PIHDRLP::Fld::URCD(), user.is_string() ? user : Value("")}};
            for (const rt::Symbol& name :
                 {names::C_PIHDR::Fld::BILLNO(), names::C_PIHDR::Fld::BILLDT(), names::C_PIHDR::Fld::PYMTMODE(),
                  names::C_PIHDR::Fld::NETAMT(), names::C_PIHDR::Fld::DISCRT(), names::C_PIHDR::Fld::OTHADJ(),
                  names::C_PIHDR::Fld::DUEDT(), names::C_PIHDR::Fld::DISCAMT()})
                if (h.count(name)) f.emplace_back(name, field(h, name));
            for (const auto& [name, v] : f) t.hdr->put(name, v);  // a new row: undone whole
            t.hdr->COMMITANDUNLOCK();
            // The order matters: the quantity changes are handed to the log, then written, then
            // all writes of this invoice are checked, and only then is it committed.
            stock.stage(log);
            rt::fault_step("imported head-office invoice");
            log.write_staged();
            writes.check("Bill No. " + bill);
            log.commit();
            // Entered only after the commit, so a bill that was not written is not reported as
            // already transferred.
            already.insert(bill_key(bill));
            out.numbers.push_back(number);
            ++out.invoices;
            out.lines += written_lines;
        }
    } catch (const labels::LockAbandoned&) {
        out.refused = "the lot-number lock could not be had";
    } catch (const rt::Error& e) {
        out.refused = e.text();
    }
    return out;
}

}  // namespace purchimport
