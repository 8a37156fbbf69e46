/*
 * Runs a chain of corruption checks over the company's tables and writes what they find to a text
 * report. CHECKCORRUPTION opens the four masters once, builds an order key function for each, then
 * walks a fixed list of rows, each pairing a file with its header and test. The key functions do a
 * second job: while the product and supplier masters are scanned they collect the codes that later
 * rows look up, so the order of the list matters. KeyText supplies the field text for those keys.
 * Once the rows are done, any finding is put to the user as a question, and the answer decides the
 * result.
 */
#include "admin/corruption/datacheck.h"

#include <ctime>
#include <fstream>
#include <functional>

#include "admin/corruption/scans.h"
#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabletools.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/batch.names.h"
#include "tables/common/crdrarray.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;

namespace corruption {

namespace datacheck_cpp {

std::string in_company(const core::CompanyFile& file) { return DEFAULTDIR(file); }
bool exists(const core::CompanyFile& file) { return core::file_exists(in_company(file)); }

// Local wall clock time as HH:MM:SS. That is eight characters and a terminator, so the 16 byte
// buffer always holds it.
std::string time_of_day() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
    return buf;
}

// A master of the company by class, shared, in its own order; null when
// it did not open.
rt::Ref<DBFSERVER> master(rt::Symbol cls) {
    rt::Ref<DBFSERVER> t = core::open_table(cls);
    // An object may come back without a table in use behind it; turning that into null leaves
    // callers a single test to make.
    return t && t->used() ? t : rt::Ref<DBFSERVER>();
}

// A document table of the company as a plain server over its file.
rt::Ref<DBFSERVER> plain(const core::CompanyFile& file) {
    rt::Ref<DBFSERVER> t = core::make_table(names::core::cls::DBFSERVER(), {.file = in_company(file)});
    return t && t->used() ? t : rt::Ref<DBFSERVER>();
}

// A text field of a master read for its order key, found by name once for
// the table it is read from: a character field read in place in the record,
// a field of another type through its value (empty when that is not text).
class KeyText {
public:
    // Nothing is looked up here; the field position is found on the first read, when a table is at
    // hand.
    explicit KeyText(rt::Symbol name) : name_(name) {}
    // The field's text in the current record; `is_text`: its value is text.
    std::string_view operator()(DBFSERVER& t, bool* is_text = nullptr) {
        dbf::WorkArea* a = t.area();
        // The position is kept per work area, so a scan of many rows pays for the name look-up
        // once, and reading from another table finds it afresh.
        if (a != area_) {
            area_ = a;
            pos_ = a ? t.field_pos(Value(name_)) : 0;
            // Field positions count from 1 and the field list from 0, hence the minus one.
            // Position 0 means the name was not found, which leaves in_place_ false and sends the
            // read through t.get().
            in_place_ = pos_ && a->table().fields()[pos_ - 1].type == 'C';
        }
        if (in_place_) {
            if (is_text) *is_text = true;
            // This is a view into the record itself, with its trailing blanks. It must be used or
            // copied before the table moves to another record.
            return a->field_bytes(pos_);
        }
        // The value is stored in the member because the returned view has to outlive this call;
        // the next read replaces it.
        held_ = t.get(name_);
        if (is_text) *is_text = held_.is_string();
        return held_.is_string() ? held_.string_value() : std::string_view();
    }

private:
    rt::Symbol name_;
    dbf::WorkArea* area_ = nullptr;
    size_t pos_ = 0;
    bool in_place_ = false;
    Value held_;
};

// One row of the table list: the file, whether the prefix goes in front of
// it, the header, and the test over the opened table.
struct Row {
    core::CompanyFile file;
    bool prefixed;
    const char* header;
    // Returns true when the test found something. The string receives the text for the report, and
    // the array is the one findings array handed to every row's test.
    std::function<bool(DBFSERVER&, std::string&, rt::Array&)> test;
};

}  // namespace datacheck_cpp
using namespace datacheck_cpp;

// Returns true when something was found and the user chose not to go on, and false in every other
// case: nothing to check, nothing found, or the user accepted the data as it is. The prefix picks
// which set of files is checked, for the rows marked as prefixed.
bool CHECKCORRUPTION(const std::string& prefix) {
    if (!exists(core::CompanyFile::dbf(names::tables_common::cls::PRODUCT()).prefixed(prefix))) return false;
    rt::Ref<DBFSERVER> product = master(names::tables_common::cls::PRODUCT());
    if (!product) return false;
    // A product table that cannot be read from its first row goes on to
    // the scan, which says so.
    if (product->go_top() && product->eof()) {
        product->CLOSE();
        return false;
    }
    util::Ui& ui = util::ui();
    rt::Ref<DBFSERVER> batch = master(names::tables_common::cls::BATCH());
    rt::Ref<DBFSERVER> customer = master(names::tables_common::cls::CUSTOMER());
    rt::Ref<DBFSERVER> supplier = master(names::tables_common::cls::SUPPLIER());

    // The orders the masters are reported in and the look-ups of product and
    // supplier codes, in memory, made in the one pass that scans each master.
    Codes products, suppliers;
    // Set the first time the supplier key function runs. It stays false when the supplier row is
    // skipped, unreadable or empty, and the C_PIHDR row then loads the codes itself.
    bool suppliers_read = false;
    // Builds a key function that also records each code it reads. The code goes into the set
    // without trailing blanks, while the key is returned untrimmed. The set and the flag are held
    // by reference, so they must outlive the returned function.
    auto code_of = [](rt::Symbol field, Codes& codes, bool* read = nullptr) {
        return [key = KeyText(field), &codes, read](DBFSERVER& t) mutable {
            if (read) *read = true;
            bool is_text = false;
            const std::string_view code = key(t, &is_text);
            if (is_text) codes.insert(rt::rtrim_view(code));
            return std::string(code);
        };
    };
    const OrderKey product_order = code_of(names::CRDRARRAY::Msg::PDCODE(), products);
    const long width =
        static_cast<long>(tables::num(rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH())));
    // The key is the product code followed by the batch number, trimmed and padded on the left to
    // the configured width. With a width of 4, numbers 9 and 10 become equally long, so 9 sorts
    // before 10, which plain text would reverse. The product code is left untrimmed, so for a
    // character field the number starts at the same column in each key.
    const OrderKey batch_order = [width, code = KeyText(names::BATCH::Fld::BHPDCODE()),
                                  no = KeyText(names::BATCH::Fld::BHNO())](DBFSERVER& t) mutable {
        std::string key(code(t));
        key += rt::padl(rt::trim_view(no(t)), width > 0 ? width : 0);
        return key;
    };
    const OrderKey customer_order = [code = KeyText(names::CUDLTBL::Fld::CUCODE())](DBFSERVER& t) mutable {
        return std::string(code(t));
    };
    const OrderKey supplier_order = code_of(names::SUPPLIER::Fld::SUCODE(), suppliers, &suppliers_read);

    // The first four rows must stay in the same order as the masters array below, since the loop
    // pairs them by index. The product row must also come before C_STOCK, whose test uses the
    // codes gathered in that scan. Where several tables share one test, the number passed last
    // differs for each table.
    const std::vector<Row> list = {
        {core::CompanyFile::dbf(::names::tables_common::cls::PRODUCT()), true, "Checking Product",
         [&](DBFSERVER& t, std::string& x, rt::Array& a) { return CHECKCORRUPTIONINPRODUCT(t, x, a, &product_order); }},
        {core::CompanyFile::dbf(::names::tables_common::cls::BATCH()), false, "Checking Batch",
         [&](DBFSERVER& t, std::string& x, rt::Array& a) { return CHECKCORRUPTIONINBATCH(t, x, a, &batch_order); }},
        {core::CompanyFile::dbf(::names::tables_common::cls::CUSTOMER()), true, "Checking Customer",
         [&](DBFSERVER& t, std::string& x, rt::Array& a) {
             return CHECKCORRUPTIONINCUSTOMER(t, x, a, &customer_order);
         }},
        {core::CompanyFile::dbf(::names::tables_common::cls::SUPPLIER()), true, "Checking Supplier",
         [&](DBFSERVER& t, std::string& x, rt::Array& a) {
             return CHECKCORRUPTIONINSUPPLIER(t, x, a, &supplier_order);
         }},
        {core::CompanyFile::dbf(::names::tables_kn_stock::cls::STOCK()), true, "Checking STOCK",
         CHECKCORRUPTIONINSTOCK},
        {core::CompanyFile::dbf(::names::tables_kn_stock::cls::CRDRDTL()), true, "Checking CRDRDTL",
         [](DBFSERVER& t, std::string& x, rt::Array& a) { return CHECKCORRUPTIONINCRDRDTL(t, x, a, 1); }},
        {core::CompanyFile::dbf(::names::tables_kn_stock::cls::CR2DTL()), true, "Checking CR2DTL",
         [](DBFSERVER& t, std::string& x, rt::Array& a) { return CHECKCORRUPTIONINCRDRDTL(t, x, a, 2); }},
        {core::CompanyFile::dbf(::names::tables_kn_stock::cls::CRDRHDR()), true, "Checking CRDRHDR",
         [](DBFSERVER& t, std::string& x, rt::Array& a) { return CHECKCORRUPTIONINCRDRHDR(t, x, a, 1); }},
        {core::CompanyFile::dbf(::names::tables_kn_stock::cls::CR2HDR()), true, "Checking CR2HDR",
         [](DBFSERVER& t, std::string& x, rt::Array& a) { return CHECKCORRUPTIONINCRDRHDR(t, x, a, 2); }},
        {core::CompanyFile::dbf(::names::tables_kn_documents::cls::CMHDR()), true, "Checking CMHDR",
         [](DBFSERVER& t, std::string& x, rt::Array& a) { return CHECKCORRUPTIONINSALES(t, x, true, a, 1); }},
        {core::CompanyFile::dbf(::names::tables_kn_documents::cls::SIHDR()), true, "Checking SIHDR",
         [](DBFSERVER& t, std::string& x, rt::Array& a) { return CHECKCORRUPTIONINSALES(t, x, false, a, 2); }},
        {core::CompanyFile::dbf(::names::tables_kn_documents::cls::TOHDR()), true, "Checking TOHDR",
         [](DBFSERVER& t, std::string& x, rt::Array& a) { return CHECKCORRUPTIONINSALES(t, x, false, a, 3); }},
        {core::CompanyFile::dbf(::names::tables_kn_documents::cls::SI2HDR()), true, "Checking SI2HDR",
         [](DBFSERVER& t, std::string& x, rt::Array& a) { return CHECKCORRUPTIONINSALES(t, x, false, a, 4); }},
        {core::CompanyFile::dbf(::names::tables_kn_documents::cls::PIHDR()), true, "Checking PIHDR",
         [](DBFSERVER& t, std::string& x, rt::Array& a) { return CHECKCORRUPTIONINPURCHASE(t, x, a, 1); }},
        {core::CompanyFile::dbf(::names::tables_kn_documents::cls::TIHDR()), true, "Checking TIHDR",
         [](DBFSERVER& t, std::string& x, rt::Array& a) { return CHECKCORRUPTIONINPURCHASE(t, x, a, 2); }},
        {core::CompanyFile::dbf(::names::tables_kn_stock::cls::PKHDR()), true, "Checking PKHDR",
         CHECKCORRUPTIONINPACKINGHDR},
        {core::CompanyFile::dbf(::names::tables_kn_stock::cls::PACKING()), true, "Checking PACKING",
         CHECKCORRUPTIONINPACKINGDTL},
        {core::CompanyFile::dbf(::names::tables_kn_stock::cls::CHLNHDR()), true, "Checking CHLNHDR",
         CHECKCORRUPTIONINCHLNHDR},
        {core::CompanyFile::dbf(::names::tables_accounts::cls::ACCOUNT()), false, "Checking ACCOUNT",
         CHECKCORRUPTIONINACCOUNT},
        {core::CompanyFile::dbf(::names::tables_accounts::cls::GRLEDGER()), false, "Checking GRLEDGER",
         CHECKCORRUPTIONINGRLEDGER},
        {core::CompanyFile::dbf(::names::tables_accounts::cls::VHEADER()), false, "Checking VHEADER",
         CHECKCORRUPTIONINVHEADER},
        {core::CompanyFile::dbf(::names::tables_second_edition_stock::cls::C_STOCK()), false, "Checking C_STOCK",
         [&](DBFSERVER& t, std::string& x, rt::Array& a) { return CHECKCORRUPTIONINCSTOCK(t, products, x, a); }},
        {core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_SIHDR()), false, "Checking C_SIHDR",
         CHECKCORRUPTIONINCSALES},
        {core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_PIHDR()), false, "Checking C_PIHDR",
         [&](DBFSERVER& t, std::string& x, rt::Array& a) {
             // The supplier codes of a supplier table the check did not scan.
             if (!suppliers_read && supplier) {
                 suppliers = codes_of(*supplier, names::SUPPLIER::Fld::SUCODE());
                 suppliers_read = true;
             }
             return CHECKCORRUPTIONINCPURCHASE(t, suppliers, x, a);
         }},
        {core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_SRHDR()), false, "Checking C_SRHDR",
         CHECKCORRUPTIONINCCRDRHDR},
        {core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_CNDTL()), false, "Checking C_CNDTL",
         CHECKCORRUPTIONINCCRDRDTL},
    };
    // Borrowed pointers in the order of the first four rows; the references above keep the tables
    // alive. An entry is null when that master did not open, and its row is then skipped.
    DBFSERVER* masters[] = {product.get(), batch.get(), customer.get(), supplier.get()};

    bool overall = false;
    // Opening truncates the previous report. The early returns above come before this, so they
    // leave an older report as it was. Binary mode keeps the written line ends exactly as they
    // are.
    std::ofstream report(os::resolve(in_company(core::CompanyFiles::Corruption_txt)),
                         std::ios::binary | std::ios::trunc);
    ui.run_progress(GOMAINWINDOW, "Validating Records . . .", false, [&](util::Progress& progress) {
        report << "Checking Corruption Start Time :" << time_of_day() << "\r\n";
        rt::Array findings;
        const long total = static_cast<long>(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const Row& row = list[i];
            // Progress moves before the row can be skipped, so the count still reaches the total
            // when files are absent. The customer row, index 2, shows as 3 of 26 either way.
            progress.update(static_cast<long>(i) + 1, total, "Checking Data Please Wait...", false);
            // Product had its file tested at the start, and batch relies on the null test below.
            // From the customer row on, a missing file passes without an entry in the report.
            if (i >= 2 && !exists(row.file.prefixed(row.prefixed ? prefix : std::string()))) continue;
            rt::Ref<DBFSERVER> own;
            DBFSERVER* t = i < 4 ? masters[i] : nullptr;
            // Tables after the masters are opened one at a time and closed at the end of their own
            // turn, so they are not all held open together.
            if (i >= 4) {
                own = plain(row.file.prefixed(row.prefixed ? prefix : std::string()));
                t = own.get();
            }
            if (!t) continue;
            const bool top = t->go_top();
            std::string text;
            tables::status_message(row.header);
            report << row.header << "\r\n";
            bool found = false;
            // A table that cannot be positioned on its first row counts as a finding in itself,
            // and its test is not run. An empty table gets its header and time in the report but
            // no finding.
            if (!top) {
                text = "\r\n" + unreadable_finding(*t);
                found = true;
            } else if (!t->eof()) {
                found = row.test(*t, text, findings);
            }
            report << text << "\r\n"
                   << "Time :" << time_of_day() << "\r\n";
            if (own) own->CLOSE();
            // The test has already run by this point, so an earlier finding never stops later
            // tables from being checked.
            overall = overall || found;
        }
    });
    // The masters stay open through the whole loop because the C_PIHDR row may still read the
    // supplier table long after the supplier row has passed.
    for (DBFSERVER* m : masters)
        if (m) m->CLOSE();
    if (overall)
        overall = !ui.yes_no_box(Value(), "Corruption Check1",
                                 "Check Corrution.txt file in your Data Dir\r\nData Of file May Be Corrupted .Do you "
                                 "wish to continue with corrupted data?",
                                 false);
    // Written after the question is answered, so the end time includes however long the box stood
    // open.
    report << "Checking Corruption End Time :" << time_of_day() << "\r\n";
    report.close();
    tables::status_message("");
    return overall;
}

}  // namespace corruption
