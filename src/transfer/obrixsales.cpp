/*
 * Turns gathered rows into the OBRIX sales text and its zip, and works out a product's opening
 * stock; in this code the two halves do not call each other. The sales_ functions shape single
 * fields, SalesFile::text() frames the ready lines of t1, t2 and t3, and
 * write_and_zip_sales_file() claims, asks, writes, zips, reports and then removes the text, in
 * that order. For stock, CALCOPQTYBRASK() sums the batch openings, hands them to the ledger's
 * CALCQTY and normalises the result. The pair travels as packs and loose units, and the tables are
 * opened per call and closed again.
 */
#include "transfer/obrixsales.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <utility>

#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/os/archive.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "transfer/exportrun.h"
#include "transfer/rural.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqwork.h"
#include "transfer/walkend.h"
#include "transfer/writefail.h"
#include "util/context.h"
#include "util/fieldfit.h"
#include "util/files.h"
#include "util/ui.h"

namespace transfer {

namespace obrixsales_detail {

using rt::Value;

std::string os_two_digits(int n) { return rt::padl(std::to_string(n), 2, '0'); }

rt::Ref<DBFSERVER> os_table(rt::Symbol cls, const core::Order& order, const Value& file = {}) {
    return core::open_table(cls, {.file = rt::string_or_empty(file), .order = order});
}

// A value that is not a number counts as 0, so sums over rows need no check of their own.
double os_num(DBFSERVER& t, const rt::Symbol& f) {
    Value v = t.get(f);
    return v.is_number() ? v.number_value() : 0;
}
// Answers 0 when there is no date, the day number that sales_date() prints as blanks.
int32_t os_day(DBFSERVER& t, const rt::Symbol& f) {
    Value v = t.get(f);
    return v.is_date() ? v.date_value() : 0;
}

// Falls back to 10 both when the setting is absent and when it is not a number.
int bh_width() {
    Value w = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH(), Value(10));
    return w.is_number() ? static_cast<int>(w.as_long()) : 10;
}

// The batch number is trimmed and right-aligned, so with width 10 "B1" is sought as eight blanks
// and "B1". The product is used as passed, so it must already have the padding of the key.
std::string os_batch_key(const std::string& product, const std::string& batch) {
    return product + rt::padl(rt::alltrim(batch), bh_width());
}

}  // namespace obrixsales_detail

using rt::Value;

// Month and year digit come from the first day alone: 1 to 31 May 2014 gives S0131054.TXT.
std::string obrix_sales_file_name(int32_t from, int32_t upto) {
    rt::Ymd f = rt::day_to_ymd(from), u = rt::day_to_ymd(upto);
    std::string y = std::to_string(f.year);
    return "S" + obrixsales_detail::os_two_digits(f.day) + obrixsales_detail::os_two_digits(u.day) +
           obrixsales_detail::os_two_digits(f.month) + y.substr(y.size() - 1) + ".TXT";
}

// No field of the file holds its separator or a line break: either would
// split the record or shift the fields after it.
std::string sales_text(const Value& v, int width) {
    // Commas are blanked before the trim, so one at either end does not use up width. Cutting
    // before padding gives exactly width characters.
    return rt::padr(rt::left(rt::alltrim(no_commas(v)), width), width);
}
// Unlike sales_text(), keeps commas and outer blanks: the bill number "INV,77" stays as it is.
std::string sales_raw(const std::string& s, int width) {
    return rt::padr(rt::left(util::delimited_field(s, "|"), width), width);
}
std::string sales_serial(long n) { return rt::padl(std::to_string(n), 5); }
// Day 0 becomes blanks, so a batch without an expiry date leaves the field empty but keeps its
// place.
std::string sales_date(int32_t day, int width) { return rt::padr(day ? ddmmyyyy(day) : std::string(8, ' '), width); }
// The width must have room for the whole number, since a longer text loses its last digits.
// snprintf bounds the text to the buffer, however large the value.
std::string sales_number(const Num& n, int width) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", n.decimals, n.value);
    return rt::padr(rt::left(buf, width), width);
}

std::string SalesFile::text() const {
    std::string out;
    auto line = [&](const std::string& l) { out += l + "\r\n"; };
    // Starts with the separator because "H1", "H2" or "H3" goes before it, giving for example
    // H1|1.0|0123|01052014|31052014.
    const std::string head =
        "|1.0|" + no_commas(Value(stockist)) + "|" + sales_date(from, 8) + "|" + sales_date(upto, 8);
    const std::vector<std::string>* sections[] = {&t1, &t2, &t3};
    // A section without lines still gets its header and footer, so all three are present in every
    // file.
    for (int i = 0; i < 3; ++i) {
        line("H" + std::to_string(i + 1) + head);
        for (const std::string& l : *sections[i]) line(l);
        line("F" + std::to_string(i + 1) + "|COMPLETED");
    }
    line("FF|KES03");
    return out;
}

std::string no_products_text(const SalesFile& f) {
    return "No product of the chosen groups found for the period " + rt::dtoc(f.from, "DD/MM/YYYY") + " to " +
           rt::dtoc(f.upto, "DD/MM/YYYY");
}

// The file test is skipped when there are product lines, so the box appears only for an empty file
// over an existing one. A No is noted on ExportRun here, and write_and_zip_sales_file() then
// returns false without a box of its own.
bool sales_file_may_replace(const SalesFile& f, const std::string& existing) {
    if (!f.t1.empty() || !os::is_file(existing)) return true;
    const bool replace =
        util::ui().yes_no_box(GOMAINWINDOW, "No Rows",
                              no_products_text(f) + ".\r\n" + existing +
                                  " is on disk from an earlier export.\r\nReplace it with a file that holds no "
                                  "product lines?");
    if (!replace) ExportRun::note_declined();
    return replace;
}

void tell_sales_file_written(const SalesFile& f, const std::string& where, const std::string& name) {
    if (f.t1.empty())
        util::ui().info_box(GOMAINWINDOW, "Information", no_products_text(f) + ".\r\nThe file holds no product lines.");
    else
        util::ui().info_box(GOMAINWINDOW, "Information",
                            vrq::written_text(where, {{name, static_cast<long>(f.t1.size())}}));
}

bool write_and_zip_sales_file(const SalesFile& f, const std::string& folder) {
    const std::string base = obrix_folder(folder);
    const std::string name = obrix_sales_file_name(f.from, f.upto);
    const std::string file = base + "\\" + name;
    // Drops the four characters of ".TXT", so the archive shares the text file's base name.
    const std::string archive = base + "\\" + name.substr(0, name.size() - 4) + ".zip";
    // The text and its archive are this station's until the archive is made.
    OutputClaim claim;
    // Comes before the question and the write, so nothing on disk has been touched when the claim
    // fails.
    if (!claim.take({file, archive})) return false;
    if (!sales_file_may_replace(f, archive)) return false;
    // A failed write can leave part of the text behind, so it is erased. The reason shown comes
    // from the status kept from the write, not from the erase.
    if (const os::Status written = os::write_file(file, f.text()); !written.ok()) {
        if (os::is_file(file)) os::erase_file(file);
        util::error_box(
            with_reason("The OBRIX file " + clerks_name(file) + " could not be written; nothing was exported.",
                        failure_reason(written.code)));
        return false;
    }
    os::ArchiveResult r = os::write_checked_zip(archive, {{file, name}});
    // The text file is kept here, as it is then the only result of the run.
    if (!r.ok()) {
        util::error_box("The archive " + clerks_name(archive) + " could not be made; the file " + clerks_name(file) +
                        " stays.\r\n" + archive_failure(r, archive));
        return false;
    }
    tell_sales_file_written(f, archive, name);
    // Reached only once the archive is whole. A failed erase does not change the answer.
    if (os::is_file(file)) os::erase_file(file);
    util::ui().status_text("");
    return true;
}

// Converts the pair to loose units and splits it again, so both parts end with the same sign or
// zero. With factor 10, 3 packs and 25 loose make 55, giving 5 and 5; 1 and -15 make -5, giving 0
// and -5. Without loose units it returns before looking at the factor, so a bad factor then shows
// no box.
bool NCONV_STRIP_TABBRASK(const Value& product, Value& packs, Value& loose, const Value& factor_given) {
    const double l = loose.is_number() ? loose.number_value() : 0;
    if (l == 0) return false;
    double factor = 0;
    if (!factor_given.is_nil()) {
        factor = factor_given.is_number() ? factor_given.number_value() : 0;
        if (factor <= 0) {
            util::ui().info_box(
                GOMAINWINDOW, "Error",
                "Convfactor Factor " + rt::padl(std::to_string(static_cast<long>(factor)), 4) + "is negative or zero.");
            return false;
        }
    } else {
        const std::string code = rt::alltrim(rt::string_or_empty(product));
        if (code.empty()) return false;
        auto pd = obrixsales_detail::os_table(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
        if (!pd) return false;
        pd->seek(Value(rt::padr(code, 12)), false);
        // The code is compared again after the seek, so a row of another product never supplies
        // the factor.
        const bool found = !pd->eof() && rt::alltrim(tables::field_text(*pd, names::PRODUCT::Fld::PDCODE())) == code;
        factor = found ? obrixsales_detail::os_num(*pd, names::PRODUCT::Fld::PDLOWUNIT()) : 0;
        // Read before CLOSE because the message below needs it after the table is closed.
        std::string pdcode = found ? tables::field_text(*pd, names::PRODUCT::Fld::PDCODE()) : std::string();
        pd->CLOSE();
        if (!found) return false;
        if (factor <= 0) {
            util::ui().info_box(GOMAINWINDOW, "Error",
                                "Convfactor Factor " + rt::padl(std::to_string(static_cast<long>(factor)), 4) +
                                    "of Product (" + pdcode + ") is negative or zero.");
            return false;
        }
    }
    const double total = (packs.is_number() ? packs.number_value() : 0) * factor + l;
    Value eps = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::EPSILON(), Value(0.01));
    double whole = 0;
    // A total smaller than EPSILON counts as no whole pack; the small rest stays in loose.
    if (std::fabs(total) >= (eps.is_number() ? eps.number_value() : 0.01)) {
        // Truncating the absolute value rounds toward zero: -25 with factor 10 gives -2 packs and
        // -5 loose, not -3 and 5.
        whole = std::trunc(std::fabs(total) / factor);
        if (total < 0) whole = -whole;
    }
    packs = Value(whole);
    loose = Value(total - whole * factor);
    return true;
}

// Adds to packs and loose without clearing them, so the caller sets their start values.
void batch_openings(DBFSERVER& b, const std::string& code, const std::string& batch, bool adjustments, double& packs,
                    double& loose) {
    const std::string bh = rt::alltrim(batch);
    b.seek(Value(bh.empty() ? code : obrixsales_detail::os_batch_key(code, bh)), true);
    core::Walk b_walk(b, false);
    // The rows wanted must stand together in the table's order, as the walk stops at the first
    // other product or batch. The product is compared untrimmed, so code must match the field text
    // exactly, while batch numbers are compared trimmed.
    for (; b_walk.on() && tables::field_text(b, names::BATCH::Fld::BHPDCODE()) == code &&
           (bh.empty() || rt::alltrim(tables::field_text(b, names::BATCH::Fld::BHNO())) == bh);
         b_walk.next()) {
        packs += obrixsales_detail::os_num(b, names::BATCH::Fld::BHOPQTY());
        loose += obrixsales_detail::os_num(b, names::BATCH::Fld::BHOPQTY2());
        if (adjustments) {
            packs += obrixsales_detail::os_num(b, names::BATCH::Fld::ADJQTY1());
            loose += obrixsales_detail::os_num(b, names::BATCH::Fld::ADJQTY2());
        }
    }
    // Tells a walk that ran to its end from one stopped by a failed move, which would otherwise
    // pass for a complete sum.
    transfer::walk_ended(b_walk, b);
}

// The incoming packs and loose are overwritten, not added to. A table that does not open adds
// nothing, and the answer is still true.
bool CALCOPQTYBRASK(const Value& product, const Value& batch, const Value& date, Value& packs, Value& loose,
                    bool adjustments) {
    const std::string code = rt::string_or_empty(product);
    double p = 0, l = 0;
    if (auto b = obrixsales_detail::os_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB())) {
        batch_openings(*b, code, rt::string_or_empty(batch), adjustments, p, l);
        b->CLOSE();
    }
    Value q1(p), q2(l);
    if (auto st = rt::ref_cast<C_STOCK>(core::make_table(names::tables_second_edition_stock::cls::C_STOCK(),
                                                         {.order = names::C_STOCK::Tag::St_dt()}));
        st && st->used()) {
        st->CALCQTY(product, batch, date, q1, q2);
        st->CLOSE();
    }
    packs = q1;
    loose = q2;
    // The result is ignored on purpose: false means the pair stays as the ledger left it, for
    // example when there are no loose units.
    NCONV_STRIP_TABBRASK(product, packs, loose);
    return true;
}

}  // namespace transfer
