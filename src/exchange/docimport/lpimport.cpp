/*
 * Walks the export table in its LP_NO order and turns each run of rows with the same series,
 * number and item number into one appended record. Item number 0 sends the run to the header
 * table, another number to the line table. Two constant lists then decide, by column id, which
 * field a value goes to, how its text is converted and which setting must be on. A run that cannot
 * be appended or committed is noted and the walk goes on, so one bad document does not stop the
 * rest. IMPORTINVOICELP turns the outcome into a result and error boxes.
 */
#include "exchange/docimport/lpimport.h"

#include <cmath>

#include "exchange/csv/reading.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/common/cashreg.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

std::string DECTO128(const Value& n) {
    const double v = n.is_number() ? n.number_value() : 0.0;
    // Something that is not a number counts as 0, a negative number is raised to 0 and a fraction
    // is dropped, so each of these cases but the fraction gives the code of item 0.
    const long whole = static_cast<long>(std::floor(v < 0 ? 0 : v));
    // Past the range both characters are the character of code 256, which
    // the runtime's character function takes as 0.
    if (whole >= 16384) return std::string(2, '\0');
    std::string out;
    // High part first: 300 is 2 * 128 + 44, giving the characters 130 and 172. With both parts
    // below 128, each character stays within 128 to 255.
    out += static_cast<char>(128 + whole / 128);
    out += static_cast<char>(128 + whole % 128);
    return out;
}

namespace docimport {

namespace {

enum class Kind { Text, Number, Date, Payment };

struct Column {
    const char* id;                // the exported file's column
    // Held as a name function and called only when a value is stored, which lets the lists below
    // be constants.
    rt::NameConstant field;        // the field of the header or line it is stored in
    Kind kind;
    // The setting that must be on for the column to be stored (none: always).
    rt::NameConstant setting = nullptr;
};

// The ids must be in capitals, because the import capitalizes and trims an exported id before an
// exact comparison.
constexpr Column kHeaderColumns[] = {
    {"ENTRYDATE", &names::C_PIHDR::Fld::PHDATE, Kind::Date},
    {"TRANTYPE", &names::C_PIHDR::Fld::PYMTMODE, Kind::Payment},
    {"NETAMT", &names::C_PIHDR::Fld::NETAMT, Kind::Number},
    {"OTHERADJAMT", &names::C_PIHDR::Fld::OTHADJ, Kind::Number},
    {"CHEQUEDATE", &names::C_PIHDR::Fld::CHEQUEDT, Kind::Date},
    {"CHEQUEAMT", &names::C_PIHDR::Fld::CHEQUEAMT, Kind::Number},
    {"CODE", &names::C_PIHDR::Fld::TXCD, Kind::Text},
};

// CODE is in both lists with a different target field, so the list has to be chosen by the kind of
// row before the id is looked up.
constexpr Column kLineColumns[] = {
    {"BATCH", &names::C_STOCK::Fld::BHNO, Kind::Text},
    {"QTY", &names::C_STOCK::Fld::SCHBASEQTY, Kind::Number},
    {"CODE", &names::C_STOCK::Fld::TXCD, Kind::Text},
    {"EXPIRYDATE", &names::C_STOCK::Fld::EXPIRY, Kind::Date},
    {"RATE", &names::C_STOCK::Fld::RATE, Kind::Number},
    {"SCHEMEDISC", &names::C_STOCK::Fld::SDISCRT, Kind::Number, &names::SYSCONSTCLASS::Msg::EDITSCHDISC},
    {"SCHEMEDISCTYPE", &names::C_STOCK::Fld::SDISCTYPE, Kind::Text, &names::SYSCONSTCLASS::Msg::EDITSCHDISC},
    {"LOTDISC", &names::C_STOCK::Fld::LOTDISC, Kind::Number, &names::SYSCONSTCLASS::Msg::EDITLOTDISC},
};

// The value as its field takes it.
Value stored(const Column& c, const std::string& value) {
    switch (c.kind) {
        case Kind::Text:
            return Value(value);
        case Kind::Number:
            // Reads the leading number and ignores what follows: "10 strips" gives 10, and "abc"
            // gives 0.
            return rt::val(value);
        case Kind::Date:
            // The first ten characters cut off a time of day: "04/15/2026 00:00:00" is read as
            // "04/15/2026". Starting at 0, the cut also accepts a shorter or empty text.
            return Value::date(rt::ctod(value.substr(0, 10), "MM/DD/YY"));
        case Kind::Payment:
            // Whatever is not cash after trimming and capitalizing is stored as "R", an empty
            // value included.
            return Value(rt::upper(rt::alltrim(value)) == "CASH" ? "C" : "R");
    }
    return Value();
}

template <size_t N>
const Column* column_of(const Column (&columns)[N], const std::string& id) {
    for (const Column& c : columns)
        if (id == c.id) return &c;
    return nullptr;
}

bool setting_on(rt::NameConstant name) { return !name || tables::sys_flag(name()); }

}  // namespace

LpImportOutcome import_lp_documents() {
    LpImportOutcome out;
    csvexport::Table rows(names::tables_exchange::cls::LPEXPO(), names::LPEXPO::Tag::LP_NO());
    if (!rows.open()) {
        out.refused = "LPEXPO.DBF could not be opened in the company folder";
        return out;
    }
    // The line table is tried only once the header table has opened, and nothing is appended until
    // both are in use, so a refusal leaves no half import.
    rt::Ref<DBFSERVER> headers =
        tables::open_checked(names::tables_second_edition_sales::cls::C_PIHDR(), names::C_PIHDR::Tag::PH_NO());
    rt::Ref<DBFSERVER> lines =
        headers ? tables::open_checked(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no())
                : rt::Ref<DBFSERVER>();
    tables::ClosedAtEnd closed{&headers, &lines};
    if (!headers || !headers->used() || !lines || !lines->used()) {
        // The header table is named first: C_STOCK is blamed only when C_PIHDR did open.
        out.refused = std::string(headers && headers->used() ? "C_STOCK" : "C_PIHDR") + " could not be opened";
        return out;
    }
    rows.top();
    while (rows.more()) {
        // The key of the run is copied from its first row, since the loop below moves the table
        // on. Rows of one run must be neighbours in the order, or a second record would be
        // appended for them.
        const std::string series = rows.text(names::DOCEXPO::Fld::DOCSR());
        const std::string number_text = rows.text(names::DOCEXPO::Fld::DOCSEQNO());
        const Value item = rows.field(names::DOCEXPO::Fld::DOCISEQNO());
        // Only the stored number is normalized, "    12" becoming 12; the run is still compared by
        // the text as exported.
        const double number = tables::num(rt::val(rt::padl(rt::alltrim(number_text), 6, '0')));
        const bool header = tables::num(item) == 0.0;
        DBFSERVER& target = header ? *headers : *lines;
        const bool appended = target.APPEND(Value());
        if (appended) {
            if (header) {
                headers->put(names::C_PIHDR::Fld::PHSSR(), Value(series));
                headers->put(names::C_PIHDR::Fld::PHSEQNO(), Value(number));
            } else {
                lines->put(names::C_STOCK::Fld::STSR(), Value("P"));
                lines->put(names::C_STOCK::Fld::STSEQSR(), Value(series));
                lines->put(names::C_STOCK::Fld::STSEQNO(), Value(number));
                // Stored as the two-character code, not as a number; item 1 becomes the characters
                // 128 and 129.
                lines->put(names::C_STOCK::Fld::STISEQNO(), Value(DECTO128(item)));
            }
        }
        // Every row of the group, stored or passed over with it.
        for (; rows.more() && rows.text(names::DOCEXPO::Fld::DOCSR()) == series &&
               rows.text(names::DOCEXPO::Fld::DOCSEQNO()) == number_text &&
               tables::num(rows.field(names::DOCEXPO::Fld::DOCISEQNO())) == tables::num(item);
             rows.skip()) {
            // The skip in the loop's header still runs, so a run without a record is consumed and
            // its rows are not taken for a new one.
            if (!appended) continue;
            const std::string id = rt::upper(rt::alltrim(rows.text(names::DOCEXPO::Fld::COLUMNID())));
            const Column* c = header ? column_of(kHeaderColumns, id) : column_of(kLineColumns, id);
            if (c && setting_on(c->setting))
                target.put(c->field(), stored(*c, rows.text(names::DOCEXPO::Fld::VALUE())));
        }
        // A run counts as written only when its commit succeeds; otherwise it joins the failed
        // list, even if all its values were put.
        if (appended && target.COMMITANDUNLOCK()) {
            ++(header ? out.headers : out.lines);
        } else {
            out.failed.push_back(rt::alltrim(series + " " + rt::alltrim(number_text)) +
                                 (header ? std::string() : " item " + rt::string_or_text(item)));
        }
    }
    return out;
}

}  // namespace docimport

const rt::Class& IMPORTINVOICELP::static_class() {
    static const rt::Class& c = rt::ClassDef<IMPORTINVOICELP>("IMPORTINVOICELP").creatable().declared().build();
    return c;
}

Value IMPORTINVOICELP::IMPORTINVOICE() {
    const docimport::LpImportOutcome r = docimport::import_lp_documents();
    if (!r.refused.empty()) {
        util::ui().error_box(GOMAINWINDOW, "The retail documents were not imported: " + r.refused);
        return Value(false);
    }
    // Runs that did succeed stay written; the false result tells of the listed ones only.
    if (!r.failed.empty()) {
        std::string text = "These retail documents could not be written:";
        for (const std::string& f : r.failed) text += "\r\n" + f;
        util::ui().error_box(GOMAINWINDOW, text);
        return Value(false);
    }
    return Value(true);
}
