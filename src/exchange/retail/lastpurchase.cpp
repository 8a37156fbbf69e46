/*
 * Fills the blank REMARKS of the data set's batches with a text describing each one's latest
 * purchase. For each year's folder the stock lines are reduced to one latest line per product and
 * batch, and the purchase headers to one finished text per key; a walk over Batch.dbf then joins
 * the two maps. Batch.dbf must therefore exist before the step runs. The order of the folders
 * decides which year wins, because a REMARKS once filled is passed over in later rounds. Errors go
 * into the outcome: an unreadable year is skipped, while a failed write ends the search.
 */
#include "exchange/retail/lastpurchase.h"

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "core/appfolder.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "exchange/retail/files.h"
#include "exchange/retail/names.file.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/settings.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"

using rt::Value;

namespace exchange_retail {

namespace {

// A date as dd/mm/yyyy; the empty date as the empty text of that format.
std::string dmy(const Value& d) {
    // The blank form is also 10 characters long, so the reference keeps its length without a date.
    if (!d.is_date() || d.date_value() <= 0) return "  /  /    ";
    const rt::Ymd y = rt::day_to_ymd(d.date_value());
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", y.day, y.month, y.year);
    return buf;
}

// A text made n characters long: padded on the left, or cut to its first n.
std::string left_padded(const std::string& s, size_t n) {
    // With n = 10 "BILL-0000022" becomes "BILL-00000". A stored field that already has its full
    // width passes unchanged, its trailing blanks included, and an empty text gives n blanks.
    return s.size() >= n ? s.substr(0, n) : std::string(n - s.size(), ' ') + s;
}

// The field at `pos` (counted from 1) of a record as its bytes are stored;
// empty where the table has no such field (`pos` 0).
std::string stored_text(const dbf::Table& t, const char* rec, size_t pos) {
    // Position 0 must be caught first: the subtraction is unsigned and would wrap to a huge index.
    return pos ? std::string(t.raw(rec, pos - 1)) : std::string();
}

// One year's table of a class, opened shared and read-only from `folder`;
// null when the folder has none.
std::unique_ptr<dbf::Table> year_table(rt::Symbol cls, const std::string& folder) {
    // company_table_file takes the folder from the global default, so that is switched for the
    // length of this call. `remembered` is initialised before the constructor's body overwrites
    // the setting, and the destructor puts it back on every return and also when opening throws.
    struct InFolder {
        std::string remembered = rt::settings().default_dir;
        explicit InFolder(const std::string& f) { rt::settings().default_dir = f; }
        ~InFolder() { rt::settings().default_dir = remembered; }
    } in(folder);
    const std::string file = company_table_file(cls);
    if (file.empty() || !dbf::file_exists(file)) return nullptr;
    return dbf::Table::open(dbf::resolve_path(file), true, true);
}

// The latest purchase line of a product and batch: its date and record
// (the order of product and date, records of one day in record order) and
// its purchase key.
struct LastLine {
    int32_t day = 0;
    uint32_t recno = 0;
    std::string key;
};

using Lines = std::map<std::pair<std::string, std::string>, LastLine>;

// Reads the whole stock table once, in record order, and keeps one line per product and batch.
// Without the series, product or batch columns the result is empty and the year fills nothing. A
// missing number counts as 0, and a missing date leaves every day 0, so that the last record wins.
Lines purchase_lines(const dbf::Table& st) {
    const size_t sr = st.field_pos(names::C_STOCK::Fld::STSR()), ssr = st.field_pos(names::C_STOCK::Fld::STSEQSR()),
                 no = st.field_pos(names::C_STOCK::Fld::STSEQNO()), pd = st.field_pos(names::C_STOCK::Fld::PDCD()),
                 bh = st.field_pos(names::C_STOCK::Fld::BHNO()), dt = st.field_pos(names::C_STOCK::Fld::STDATE());
    const std::string transfers = rt::rtrim(tables::sys_text(names::SYSCONSTCLASS::Msg::TRISR()));
    const std::string expired = rt::rtrim(tables::sys_text(names::SYSCONSTCLASS::Msg::TRISREXP()));
    Lines out;
    if (!sr || !ssr || !pd || !bh) return out;
    std::string rec(st.record_length() + 1, ' ');
    for (uint32_t n = 1; n <= st.count(); ++n) {
        st.read_record(n, rec.data());
        if (rec[0] == dbf::Table::kDeleted || rt::rtrim(stored_text(st, rec.data(), sr)) != "P") continue;
        const std::string series = stored_text(st, rec.data(), ssr);
        const std::string s = rt::rtrim(series);
        // A setting left blank must exclude nothing; without the empty checks it would equal a
        // blank series and drop those purchases.
        if ((!transfers.empty() && s == transfers) || (!expired.empty() && s == expired)) continue;
        int32_t day = 0;
        if (dt) st.day_in(rec.data(), dt - 1, day);
        const Value number = no ? st.get(rec.data(), no - 1) : Value(0.0);
        // The key is the series as stored plus six digits: "A" and 2 give "A000002". The headers'
        // keys are built the same way, so trimming on one side alone would stop them from
        // matching.
        LastLine line{day, n, series + tables::six_digits_of_number(number)};
        // The product loses its trailing blanks, the batch those on both sides. The lookup from
        // Batch.dbf must trim alike.
        auto [it, added] = out.try_emplace(
            {rt::rtrim(stored_text(st, rec.data(), pd)), rt::alltrim(stored_text(st, rec.data(), bh))}, line);
        // Record numbers rise through the loop, so of two lines of one day the later record
        // replaces the earlier; an older date further down does not.
        if (!added && std::tie(day, n) > std::tie(it->second.day, it->second.recno)) it->second = line;
    }
    return out;
}

// The purchase reference of each header by its key (the first header of a
// key, as a seek finds it).
std::unordered_map<std::string, std::string> references(const dbf::Table& ph) {
    const size_t sr = ph.field_pos(names::C_PIHDR::Fld::PHSSR()), no = ph.field_pos(names::C_PIHDR::Fld::PHSEQNO()),
                 dt = ph.field_pos(names::C_PIHDR::Fld::PHDATE()), sup = ph.field_pos(names::C_PIHDR::Fld::SUPCD()),
                 bill = ph.field_pos(names::C_PIHDR::Fld::BILLNO()), bdt = ph.field_pos(names::C_PIHDR::Fld::BILLDT());
    std::unordered_map<std::string, std::string> out;
    if (!sr || !no) return out;
    std::string rec(ph.record_length() + 1, ' ');
    for (uint32_t n = 1; n <= ph.count(); ++n) {
        ph.read_record(n, rec.data());
        if (rec[0] == dbf::Table::kDeleted) continue;
        const std::string key =
            stored_text(ph, rec.data(), sr) + tables::six_digits_of_number(ph.get(rec.data(), no - 1));
        if (out.count(key)) continue;
        // Each part has a fixed width, also where a column is missing: with a one-character series
        // the text is 85 characters long.
        out.emplace(key, "ENTNO:P" + key + ",ENTDATE:" + dmy(dt ? ph.get(rec.data(), dt - 1) : Value()) +
                             ",STKCD:" + left_padded(stored_text(ph, rec.data(), sup), 7) +
                             ",BILLNO:" + left_padded(stored_text(ph, rec.data(), bill), 10) +
                             ",BILLDATE:" + dmy(bdt ? ph.get(rec.data(), bdt - 1) : Value()));
    }
    return out;
}

}  // namespace

std::vector<std::string> purchase_year_folders() {
    std::vector<std::string> out{rt::settings().default_dir};
    const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    // The order of this list is the order of the search, so an earlier entry takes precedence over
    // a later one.
    for (rt::Symbol s :
         {names::GLOBALCONSTCLASS::Msg::LASTYEARCOIS(), names::GLOBALCONSTCLASS::Msg::SECLASTYEARCOIS(),
          names::GLOBALCONSTCLASS::Msg::THILASTYEARCOIS(), names::GLOBALCONSTCLASS::Msg::FOULASTYEARCOIS(),
          names::GLOBALCONSTCLASS::Msg::FIVLASTYEARCOIS()}) {
        const Value v = core::setting(GOGLOBALCONST, s);
        const std::string name = rt::alltrim(v.is_string() ? std::string(v.string_value()) : std::string());
        if (name.empty()) continue;
        std::string folder = name;
        if (app.is_object()) folder = core::add_exec_path(app, name);
        // The empty name adds the closing separator: year_table makes this text the default
        // folder, and company_table_file joins the table's name straight onto it.
        if (dbf::file_exists(file_in(folder, "C_STOCK.DBF"))) out.push_back(file_in(folder, ""));
    }
    return out;
}

void GETLASTPURCHASEDETAIL(const std::string& folder, StepOutcome& out) {
    std::unique_ptr<dbf::Table> batches;
    try {
        // Opened neither shared nor read-only, since records are rewritten in place.
        batches = dbf::Table::open(dbf::resolve_path(file_in(folder, "Batch.dbf")), false, false);
    } catch (const rt::Error& e) {
        out.fail("The batches of the data set got no last purchase: Batch.dbf cannot be opened (" + e.text() + ")");
        return;
    }
    const size_t pd = batches->field_pos(names::exchange_retail::file::DATASET_BATCH::BHPDCODE()),
                 bh = batches->field_pos(names::exchange_retail::file::DATASET_BATCH::BHNO()),
                 remarks = batches->field_pos(names::exchange_retail::file::DATASET_BATCH::REMARKS());
    if (!pd || !bh || !remarks) {
        out.fail("The batches of the data set got no last purchase: Batch.dbf lacks BHPDCODE, BHNO or REMARKS");
        return;
    }
    std::string rec(batches->record_length() + 1, ' ');
    for (const std::string& year : purchase_year_folders()) {
        // The maps are declared outside the try block, so they outlive the year's two tables,
        // which are released before the batches are written.
        Lines lines;
        std::unordered_map<std::string, std::string> refs;
        try {
            auto st = year_table(names::tables_second_edition_stock::cls::C_STOCK(), year);
            auto ph = year_table(names::tables_second_edition_sales::cls::C_PIHDR(), year);
            // A year lacking either table is passed over without a recorded problem.
            if (!st || !ph) continue;
            lines = purchase_lines(*st);
            refs = references(*ph);
        } catch (const rt::Error& e) {
            out.fail("The purchases of the folder " + year + " could not be read: " + e.text());
            continue;
        }
        try {
            for (uint32_t n = 1; n <= batches->count(); ++n) {
                batches->read_record(n, rec.data());
                // Text already in REMARKS is kept, whether it came from an earlier round or was
                // there before the step.
                if (rec[0] == dbf::Table::kDeleted || !rt::alltrim(stored_text(*batches, rec.data(), remarks)).empty())
                    continue;
                const auto line = lines.find({rt::rtrim(stored_text(*batches, rec.data(), pd)),
                                              rt::alltrim(stored_text(*batches, rec.data(), bh))});
                if (line == lines.end()) continue;
                const auto ref = refs.find(line->second.key);
                // Only the latest line's header is looked up. If it is missing, an older line of
                // the same year is not tried, and the batch stays blank for the next folder.
                if (ref == refs.end()) continue;
                batches->put(rec.data(), remarks - 1, Value(ref->second));
                batches->write_record(n, rec.data());
            }
        } catch (const rt::Error& e) {
            out.fail("The last purchases could not be written into Batch.dbf: " + e.text());
            // Leaves the loop over the years; the commit below still runs for the records already
            // written.
            break;
        }
    }
    try {
        batches->commit();
        batches->close();
    } catch (const rt::Error& e) {
        out.fail("The last purchases could not be written into Batch.dbf: " + e.text());
    }
}

}  // namespace exchange_retail
