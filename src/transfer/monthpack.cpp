#include "transfer/monthpack.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/walk.h"
#include "platform/dbf/table.h"
#include "platform/os/archive.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "transfer/vrqfiles.names.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqoutput.h"
#include "transfer/writefail.h"

namespace monthpack_cpp {

using rt::Value;

// The stockist field of a sales or purchase file of the letter, its width,
// and the field its closing row counts the rows in.
struct ClosingFields {
    rt::Symbol stockist, count;
    size_t width;
};

ClosingFields closing_fields(char letter) {
    switch (letter) {
        case 'S':
            return {names::VRQSST::Fld::STK_CODE(), names::VRQSST::Fld::CUST_CODE(), 4};
        case 'P':
            return {names::VRQSPD::Fld::STK_CODE(), names::VRQSPD::Fld::PROD_CODE(), 4};
        case 'C':
            return {names::VRQSCU::Fld::STK_CODE(), names::VRQSCU::Fld::CUST_CODE(), 4};
        case 'T':
            return {names::VRQPST::Fld::STKCODE(), names::VRQPST::Fld::PRODCD(), 10};
        case 'D':
            return {names::VRQPPD::Fld::STKCODE(), names::VRQPPD::Fld::PRODCD(), 10};
        case 'M':
            return {names::VRQPRICE::Fld::STK_CODE(), {}, 4};
        default:
            return {};
    }
}

// Whether a sales or purchase file ends with its closing row and that row
// counts the file's rows: the mark of a file its extraction completed.
bool closed_file(const std::string& file, char letter) {
    rt::Ref<DBFSERVER> t =
        core::make_table(::names::core::cls::DBFSERVER(), {.file = file, .shared = true, .readonly = true});
    if (!t || !t->used()) return false;
    t->lib_setorder(Value(0));
    const ClosingFields f = closing_fields(letter);
    if (!f.count) return false;
    long rows = 0;
    std::string last_stockist, last_count;
    core::Walk t_walk(*t);
    for (; t_walk.on(); t_walk.next()) {
        ++rows;
        last_stockist = rt::string_or_empty(t->get(f.stockist));
        last_count = rt::alltrim(rt::string_or_empty(t->get(f.count)));
    }
    t->CLOSE();
    // A file that cannot be read to its end (cut short) is not complete.
    if (t_walk.failed()) return false;
    return rows > 0 && transfer::is_closing_stockist(last_stockist) && last_count == std::to_string(rows);
}

// The records of a table as its header counts them (-1 when it reads as
// no table).
long header_records(const std::string& file) {
    const dbf::FileCheck c = dbf::check_file(file);
    return c.has_header ? static_cast<long>(c.count) : -1;
}

// Whether an MRP/PTR file (which has no closing row) is a whole table of its
// layout: the size its header gives (header, records, end mark) is the
// file's size, every record starts with a record's flag, and the fields
// hold the stockist's field of the edition and the product code. A file cut
// short, one with rows past its count (a writer that stopped) and a file of
// another layout are not. Looked at without opening it: the table layer
// would take such a file to the error handler.
bool whole_price_file(const std::string& file, bool second_edition) {
    const dbf::FileCheck c = dbf::check_file(file, true);
    return c.table() && c.exact && c.flags_ok &&
           c.has_field(second_edition ? names::VRQRMRP::Fld::RET_CODE() : names::VRQPRICE::Fld::STK_CODE()) &&
           c.has_field(names::VRQPRICE::Fld::PROD_CODE());
}

bool price_letter(char letter) { return letter == 'M' || letter == 'R'; }

// The name a month's file is claimed by: its exports write and claim
// "S0123044.Dbf", and two claim files of one name in different letter case
// must never stand side by side.
std::string claim_name(std::string name) {
    if (name.size() > 4 && rt::upper(name.substr(name.size() - 4)) == ".DBF") name.replace(name.size() - 4, 4, ".Dbf");
    return name;
}

}  // namespace monthpack_cpp

using namespace monthpack_cpp;

namespace transfer {

bool is_closing_stockist(std::string_view code) { return rt::trim_view(code) == CLOSING_STOCKIST; }

std::string rows_filter(char letter) {
    const ClosingFields f = closing_fields(letter);
    if (!f.stockist) return {};
    std::string code(CLOSING_STOCKIST);
    if (code.size() < f.width) code.append(f.width - code.size(), ' ');
    return f.stockist.name() + " <>'" + code + "'";
}

bool complete_month_file(const std::string& file, char letter) {
    if (price_letter(letter)) return whole_price_file(file, letter == 'R');
    return closed_file(file, letter);
}

long month_file_rows(const std::string& file, char letter) {
    const long records = header_records(file);
    if (records < 0) return 0;
    // A sales or purchase file ends with its closing row.
    return price_letter(letter) ? records : std::max(0L, records - 1);
}

std::string MonthFiles::letters() const {
    switch (kind) {
        case MonthKind::Sales:
            return "SPC";
        case MonthKind::Purchases:
            return "TD";
        case MonthKind::Prices:
            return "M";
        case MonthKind::EditionPrices:
            return "R";
    }
    return {};
}

std::string MonthFiles::stem() const { return vrq_stem(stockist, month_day); }

std::vector<std::string> MonthFiles::paths() const {
    const std::string at = os::slash_ended(rt::alltrim(folder));
    std::vector<std::string> out;
    for (char l : letters()) out.push_back(at + l + stem() + ".DBF");
    return out;
}

std::string MonthFiles::archive_name() const {
    const char* suffix = kind == MonthKind::Sales           ? "S.zip"
                         : kind == MonthKind::Purchases     ? "P.zip"
                         : kind == MonthKind::EditionPrices ? "R.zip"
                                                            : "M.zip";
    return stem() + suffix;
}

std::string empty_month_question(MonthKind kind, int32_t month_day) {
    const char* what = kind == MonthKind::Sales ? "sales" : kind == MonthKind::Purchases ? "purchases" : "prices";
    const rt::Ymd d = rt::day_to_ymd(month_day);
    char month[16];
    std::snprintf(month, sizeof month, "%02d/%04d", d.month, d.year);
    return std::string("The files of ") + month + " hold no " + what + ". Send them anyway?";
}

std::string MonthPacked::refusal() const {
    switch (outcome) {
        case Outcome::Kept:
            return "Can not Create " + file;
        case Outcome::Missing:
            return "Database Files Missing";
        case Outcome::Incomplete:
            return "Database File Incomplete: " + file + "\r\nExport the month again.";
        default:
            return {};
    }
}

MonthPacked pack_month(const MonthFiles& month, const std::string& archive, const PackQuestions& ask) {
    using Outcome = MonthPacked::Outcome;
    MonthPacked out;
    auto refuse = [&](Outcome o, std::string file = {}) {
        out.outcome = o;
        out.file = std::move(file);
        return out;
    };
    const std::string letters = month.letters();
    const std::vector<std::string> files = month.paths();
    // Held from before the check until the archive has been read back.
    std::vector<std::unique_ptr<OutputClaim>> held;
    for (const std::string& f : files) {
        const std::string name = claim_name(f);
        auto claim = std::make_unique<OutputClaim>();
        if (!claim->take({name}, false)) {
            held.clear();
            if (!claim->kept_elsewhere() && !os::is_file(f)) return refuse(Outcome::Missing);
            return refuse(Outcome::Kept, name);
        }
        held.push_back(std::move(claim));
    }
    for (const std::string& f : files)
        if (!os::is_file(f)) return refuse(Outcome::Missing);
    for (size_t i = 0; i < files.size(); ++i)
        if (!complete_month_file(files[i], letters[i])) return refuse(Outcome::Incomplete, files[i]);
    out.rows = month_file_rows(files.front(), letters.front());
    if (out.rows == 0 && ask.send_empty && !ask.send_empty()) return refuse(Outcome::EmptyDeclined);
    if (ask.target_ready && !ask.target_ready()) return refuse(Outcome::NoTarget);
    std::vector<os::ZipSource> sources;
    for (size_t i = 0; i < files.size(); ++i)
        sources.push_back({files[i], month.members_as_on_disk ? std::string(os::base_name(os::resolve(files[i])))
                                                              : letters[i] + month.stem() + ".DBF"});
    os::ArchiveResult written = os::write_checked_zip(archive, sources);
    held.clear();
    if (!written.ok()) {
        out.outcome = Outcome::NotWritten;
        out.message = archive_failure(written, archive);
    }
    return out;
}

}  // namespace transfer
