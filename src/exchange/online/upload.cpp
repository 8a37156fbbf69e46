/*
 * Turns the chosen order rows into one "|"-separated file and then records the result in the
 * tables. upload_orders works in two passes: the first builds all lines in memory and remembers
 * which rows it took, the second updates the product master and the order book for just those
 * rows. The file is written between the passes, so a failed write returns before a table is
 * changed. The main window is called last, and only when there is at least one line.
 */
#include "exchange/online/upload.h"

#include <cstdio>
#include <map>
#include <optional>

#include "core/context.h"
#include "core/dbfserver.names.h"
#include "exchange/csv/document.h"
#include "exchange/csv/reading.h"
#include "exchange/online/names.msg.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/fieldfit.h"

namespace exchange_online {

using rt::Value;

// Finds the last entry by position in the FD_NO order instead of reading the whole series. A table
// that cannot be opened counts as having no entries and gives 1.
int GEN_PORDWINVSRSEQNO(const std::string& series, const std::string& entry_series) {
    csvexport::Table t(names::tables_common::cls::C_FDDTL(), names::C_FDDTL::Tag::FD_NO());
    if (!t.open()) return 1;
    const std::string s = rt::padr(series, 1), e = rt::padr(entry_series, 1);
    // Just after the last row of the series and entry series.
    t.seek(Value(s + std::string(1, static_cast<char>(static_cast<unsigned char>(e[0]) + 1))), true);
    // The seek aims at the first key past the wanted pair, so one step back lands on the pair's
    // last row if it has any. For "F" and "A" it looks for "FB" and steps back onto the last "FA"
    // row, say 122, giving 123.
    t.back();
    int next = 1;
    // The step back may run off the top of the table or land on another pair's row: with no "FC"
    // rows it stops on an "FB" row. Both cases must leave next at 1, so the series and entry
    // series are compared again.
    if (t.more() && !t.server()->bof() && t.text(names::C_FDDTL::Fld::FDSR()) == s &&
        t.text(names::C_FDDTL::Fld::FDSSR()) == e)
        next = static_cast<int>(tables::num(t.field(names::C_FDDTL::Fld::FDSEQNO()))) + 1;
    return next > 99999 ? 0 : next;
}

// A value that is not a date gets the same blank picture as an empty date, so callers need not
// check first.
std::string DTOC4(const Value& date) {
    const int32_t day = date.is_date() ? date.date_value() : 0;
    if (day == 0) return "  /  /    ";
    const rt::Ymd d = rt::day_to_ymd(day);
    if (d.year == 0) return "  /  /    ";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.day, d.month, d.year);
    return buf;
}

namespace {

std::string two_decimals(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// A field of the order file: trimmed, its separators and line breaks
// written as blanks (and named), so that no value can split its line or
// shift the fields after it.
std::string field_text(const std::string& value, int line, const char* what, UploadOutcome& out) {
    // Trimming comes before the comparison, so blanks lost at the ends are not reported as a
    // change; only replaced characters are.
    const std::string given = rt::alltrim(value), t = util::delimited_field(given, "|");
    if (t == given) return t;
    out.changed.push_back("Line " + std::to_string(line) + ", " + what + ": \"" + util::delimited_field(given, "") +
                          "\" written with blanks for \"|\" and line breaks");
    return t;
}

// The backslash is added only when the folder does not already end in a separator. With no folder
// set the bare name remains, which the system resolves against the current folder.
std::string folder_file(const std::string& name) {
    std::string folder = rt::alltrim(rt::settings().default_dir);
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder + name;
}

// False means that either the lock or the commit failed; callers then take the reason from the
// same server's CREATEERRORSTRING.
bool locked_put(DBFSERVER& t, rt::Symbol field, const Value& v) {
    if (!t.RECLOCK(Value())) return false;
    t.put(field, v);
    return t.COMMITANDUNLOCK();
}

}  // namespace

UploadOutcome upload_orders(const std::vector<OrderRow>& rows) {
    UploadOutcome out;
    // Taken once, before the loop, so all lines of the upload share one number even when their
    // rows belong to different entry series.
    out.number = GEN_PORDWINVSRSEQNO("F", "A");
    out.file = folder_file("Orders.CSV");
    rt::Ref<DBFSERVER> products =
        tables::open_checked(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    // Holds the address of `products`, so it must be declared after it: locals are destroyed in
    // reverse order, and the reference is still there when this one goes.
    tables::ClosedAtEnd closed{&products};

    struct Taken {
        // Points into the caller's vector, which stays unchanged for the whole call; the second
        // pass relies on that.
        const OrderRow* row;
        bool fill_upc;
    };
    std::vector<Taken> taken;
    // The UPCs this upload gives products that had none: a later row of the
    // same product is written with it, as the master will hold it.
    std::map<std::string, std::string> filled;
    std::string bytes;
    // Padded on the left to ten characters: 123 becomes "XXXXXXX123", and with "W", series "F" and
    // entry series "A" the field reads "WFAXXXXXXX123".
    const std::string number = rt::padl(std::to_string(out.number), 10, 'X');
    for (const OrderRow& r : rows) {
        // The row itself must carry a UPC even if the master has one, although the master's is
        // what gets written.
        if (!r.selected || rt::alltrim(r.upc).empty() || rt::alltrim(r.supplier_id).empty()) continue;
        // The number this row's line will have. The counter moves on only once the line is
        // complete, so skipped rows leave no gap in the messages.
        const int line = out.lines + 1;
        std::string upc, name, pack;
        bool fill = false;
        if (products && products->seek(Value(r.product_code), false)) {
            upc = rt::string_or_empty(products->get(names::PRODUCT::Fld::UPC()));
            // The map is asked before the master because the master is not updated until the
            // second pass and still shows a blank UPC. With rows U12345 and then U999 for one such
            // product, both lines carry U12345.
            const auto given = filled.find(r.product_code);
            if (given != filled.end()) {
                upc = given->second;
            } else if (rt::alltrim(upc).empty()) {
                // Set for the first row of the product only, so the master is written once, with
                // the same UPC that the lines carry.
                fill = true;
                upc = r.upc;
                filled[r.product_code] = r.upc;
            }
            name = rt::string_or_empty(products->get(names::PRODUCT::Fld::PDNAME()));
            pack = rt::string_or_empty(products->get(names::PRODUCT::Fld::PDPACKING()));
        }
        // A braced list is evaluated from left to right, so the notes in out.changed follow the
        // order of the fields. The fourth field is left empty but must stay, or the later ones
        // would shift.
        const std::string fields[] = {
            field_text("W" + r.series + r.entry_series + number, line, "order number", out),
            rt::alltrim(DTOC4(r.date)),
            field_text(r.supplier_id, line, "supplier id", out),
            "",
            field_text(upc, line, "UPC", out),
            field_text(r.product_code, line, "product code", out),
            field_text(name, line, "product name", out),
            field_text(pack, line, "packing", out),
            two_decimals(r.quantity),
            two_decimals(r.free_quantity)};
        // The last field is followed by a bar too, so a reader that splits on "|" sees an
        // eleventh, empty field.
        for (const std::string& f : fields) bytes += f + "|";
        bytes += "\r\n";
        taken.push_back({&r, fill});
        ++out.lines;
    }
    out.error = csvexport::write_document(out.file, bytes);
    if (!out.error.empty()) {
        out.error = out.file + ": " + out.error;
        return out;
    }

    // The file is whole: now the order book and the product master.
    rt::Ref<DBFSERVER> book = tables::open_checked(names::tables_common::cls::C_FDDTL(), names::C_FDDTL::Tag::FD_NO());
    tables::ClosedAtEnd closed_book{&book};
    for (const Taken& t : taken) {
        const OrderRow& r = *t.row;
        // The product is looked up again because the first pass has moved the table on to other
        // rows.
        if (t.fill_upc && products && products->seek(Value(r.product_code), false) &&
            !locked_put(*products, names::PRODUCT::Fld::UPC(), Value(r.upc)))
            out.not_recorded.push_back("The UPC of product " + rt::alltrim(r.product_code) +
                                       " could not be written: " + products->CREATEERRORSTRING());
        const std::string key = rt::padr(r.series, 1) + rt::padr(r.entry_series, 1) +
                                tables::six_digits_of_number(Value(r.entry_no)) + tables::six_digits_of_number(Value(r.line_no));
        if (book && book->seek(Value(key), false) &&
            !locked_put(*book, names::C_FDDTL::Fld::SUPID(), Value(r.supplier_id)))
            out.not_recorded.push_back("The supplier of order-book line " + key + " could not be written: " +
                                       book->CREATEERRORSTRING());
    }
    if (out.lines > 0) {
        const Value args[] = {core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE()),
                              core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()),
                              Value(core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIPCOMP()) ? "TRUE" : "FALSE"),
                              Value("ORDERS_UPLOADORDERBULK")};
        if (GOMAINWINDOW.is_object()) {
            // FALSE when the hand-over file could not be written (said).
            const std::optional<Value> sent =
                rt::try_send(GOMAINWINDOW, names::exchange_online::msg::OMBRELMAIN(), rt::Args(args, 4));
            // Both an absent answer and a false one leave the upload marked as not handed over.
            out.handed_over = sent && rt::is_true(*sent);
        }
    }
    return out;
}

}  // namespace exchange_online
