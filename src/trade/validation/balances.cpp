#include "trade/validation/balances.h"

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/maintlock.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/turn.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/times.h"
#include "tables/kn-documents/adjhdr.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-masters/batchrates.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockcheck.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "trade/inquiryqx/dispqty.h"
#include "trade/validation/recordwrite.h"
#include "trade/validation/walkfield.h"
#include "util/context.h"

using rt::Value;

namespace balances_cpp {

using tables::num;
using trade::NCONV_STRIP_TABU;

int32_t date_of(const Value& v) { return v.is_date() ? v.date_value() : 0; }

bool global_flag(rt::Symbol name) { return rt::is_true(core::setting(GOGLOBALCONST, name)); }

int32_t global_date(rt::Symbol name) { return date_of(core::setting(GOGLOBALCONST, name)); }

std::string text(DBFSERVER& t, rt::Symbol f) { return tables::field_text(t, f); }

bool has(DBFSERVER& t, rt::Symbol f) { return t.field_pos(Value(f)) != 0; }

bool same(double a, double b) { return std::fabs(a - b) < 0.00005; }

using trade::validation::RecordWrite;
using trade::validation::WalkField;

// One run's tables, settings and adjustment state.
struct Run {
    Run(core::UndoLog& l, core::TableOf<PRODUCT>& p, core::TableOf<BATCH>& b, core::TableOf<STOCK>& s)
        : log(l),
          products(p),
          batches(b),
          stock(s),
          st_code(s, names::STOCK::Fld::STPDCODE()),
          st_date(s, names::STOCK::Fld::STDATE()),
          st_batch(s, names::STOCK::Fld::STBHNO()),
          st_free(s, names::STOCK::Fld::STFREEQTY()),
          st_in(s, names::STOCK::Fld::STQTYIN()),
          st_repl(s, names::STOCK::Fld::STREPLQTY()),
          st_sr(s, names::STOCK::Fld::STSR()) {}
    core::UndoLog& log;
    core::TableOf<PRODUCT>& products;
    core::TableOf<BATCH>& batches;
    core::TableOf<STOCK>& stock;
    // The first edition's line fields the walk reads, found once a run.
    const WalkField st_code, st_date, st_batch, st_free, st_in, st_repl, st_sr;
    core::TableOf<C_STOCK>* second = nullptr;  // C_STOCK, when the second edition's ledger counts
    rt::Ref<DBFSERVER> headers;   // ADJHDR, opened at the first difference
    bool auto_adjust = false, adjust_quantities = false, first = false, cnf = false;
    // The command's own narrower form: the first edition's ledger only, no
    // second quantities, the print order from the name as stored, each
    // adjustment header committed on its own.
    bool narrow = false;
    int32_t start = 0, end = 0, today = 0;
    std::string issues, receipts, series, location;
    // Auto-adjust: the letters used in the order first met, the header
    // numbers (looked up once) and the value of each letter's lines.
    std::string letters;
    bool numbered = false;
    double next_surplus = 1, next_shortage = 1, surplus_value = 0, shortage_value = 0;
    int32_t adjust_date = 0;
    bool failed = false;
    // The ledger stands where the walk over the last batch's lines left it
    // (nothing else moved it since).
    bool stock_walked = false;
    // The same of the batches, walked product by product, and of the
    // second edition's ledger.
    bool batches_walked = false;
    bool second_walked = false;
    // The product's lines of each ledger, summed by batch number in one
    // walk before its batches are visited.
    struct FirstSums {
        double movement = 0, free_movement = 0;
        std::vector<std::string> undefined;  // the series letters no list names, in the lines' order
    };
    struct SecondLine {
        long recno = 0;
        double q1 = 0, q2 = 0;  // signed: an issue's negative, a receipt's positive, else 0
        int32_t expiry = 0;
    };
    std::unordered_map<std::string, FirstSums> first_sums;
    std::unordered_map<std::string, std::vector<SecondLine>> second_lines;
};

// The moves of the walks: a move that cannot be made (a table cut short,
// its index naming rows the file no longer holds) ends the run, which is
// undone naming the table, instead of leaving the walk on one row.
[[noreturn]] void unreadable(DBFSERVER& t) { throw rt::Error::file(0, "", core::unfit_index_text(t)); }
void first_row(DBFSERVER& t) {
    dbf::WalksTellTheirEnd own;
    if (!t.go_top()) unreadable(t);
}
void next_row(DBFSERVER& t) {
    dbf::WalksTellTheirEnd own;
    if (!t.skip(1)) unreadable(t);
}

// The batch's rows of a table walked in the order of the batches start at
// the row the walk over the batch before left it on, when that row is this
// batch's: no seek is needed then. (A batch's rows lie together in the
// order, so the row after the last batch's is its first.) Else a soft seek.
void find_first(DBFSERVER& t, bool walked, const Value& key, const std::function<bool()>& here) {
    if (walked && !t.eof() && here()) return;
    t.seek(key, true);
}

// Per product: the sums over its batches.
struct ProductTotals {
    double opening = 0, movement = 0, opening2 = 0, opening_free = 0, free_movement = 0, second1 = 0, second2 = 0,
           differences = 0;
};

bool in_year(const Run& r, int32_t day) { return day >= r.start && day <= r.end; }

// The next number after the last header of the letter in the default series.
double next_header_number(DBFSERVER& headers, const std::string& letter, const std::string& series) {
    double last = 0;
    headers.seek(Value(letter), true);
    for (; !headers.eof() && text(headers, names::ADJHDR::Fld::ADSR()) == letter; next_row(headers))
        if (rt::alltrim(text(headers, names::ADJHDR::Fld::ADSERIES())) == rt::alltrim(series))
            last = std::max(last, num(headers.get(names::ADJHDR::Fld::ADSEQNO())));
    return last + 1;
}

void book_difference(Run& r, core::TableOf<BATCH>& batch, const Value& code, double difference) {
    const std::string letter = difference > 0 ? "U" : "H";
    if (r.letters.find(letter) == std::string::npos) r.letters += letter;
    if (!r.numbered) {
        r.numbered = true;
        r.headers = tables::open_checked(::names::tables_kn_documents::cls::ADJHDR(), names::ADJHDR::Tag::Ad_no());
        if (!r.headers || !r.headers->used()) {
            r.failed = true;
            return;
        }
        r.next_surplus = next_header_number(*r.headers, "U", r.series);
        r.next_shortage = next_header_number(*r.headers, "H", r.series);
    }
    r.stock_walked = false;
    if (!r.log.append(r.stock)) return;
    const double qty = std::fabs(difference);
    const double value = qty * num(batch.get(names::BATCH::Fld::BHPPRICE()));
    auto put = [&](rt::Symbol f, const Value& v) { r.log.put(r.stock, f, v); };
    put(names::EXSTOCK::Fld::STSR(), Value(letter));
    put(names::EXSTOCK::Fld::STSEQNO(), Value(letter == "U" ? r.next_surplus : r.next_shortage));
    put(names::EXSTOCK::Fld::STDATE(), Value::date(r.adjust_date));
    put(names::STOCK::Fld::STPDCODE(), r.narrow ? batch.get(names::BATCH::Fld::BHPDCODE()) : code);
    put(names::STOCK::Fld::STBHNO(), batch.get(names::BATCH::Fld::BHNO()));
    put(names::STOCK::Fld::STSERIES(), Value(r.series));
    put(names::EXSTOCK::Fld::STLOCCODE(), Value(r.location));
    put(names::STOCK::Fld::STQTYIN(), Value(qty));
    put(names::STOCK::Fld::STRATE(), Value(value));
    put(names::EXSTOCK::Fld::STBOXSIZE(), Value(1));
    put(names::EXSTOCK::Fld::STMRP(), batch.get(names::BATCH::Fld::BHMRP()));
    if (has(batch, names::BATCH::Fld::LOTNO()) && has(r.stock, names::STOCK::Fld::STLOTNO()))
        put(names::STOCK::Fld::STLOTNO(), batch.get(names::BATCH::Fld::LOTNO()));
    r.stock.COMMITANDUNLOCK();
    (letter == "U" ? r.surplus_value : r.shortage_value) += value;
}

// The first edition's lines of the product, in one walk: the quantity and
// free movement of each batch number, the lines of the year only (unless
// the company keeps every year's lines).
void first_edition_product(Run& r, const std::string& code) {
    r.first_sums.clear();
    std::string room, batch_room, sr_room;
    auto ours = [&] { return r.st_code.text(room) == code; };
    find_first(r.stock, r.stock_walked, Value(code), ours);
    r.stock_walked = true;
    dbf::WorkArea& a = *r.stock.area();
    for (; !r.stock.eof(); next_row(r.stock)) {
        // The line's fields read from its record's bytes, taken once.
        const char* rec = a.record_bytes().data();
        if (r.st_code.text(rec, room) != code) break;
        if (!r.cnf && !in_year(r, r.st_date.day(rec))) continue;
        Run::FirstSums& sums = r.first_sums[std::string(r.st_batch.text(rec, batch_room))];
        const double free = r.st_free.number(rec);
        const double qty = r.st_in.number(rec) + std::trunc(free) + r.st_repl.number(rec);
        const std::string_view sr = r.st_sr.text(rec, sr_room);
        if (!sr.empty() && r.issues.find(sr) != std::string::npos) {
            sums.movement -= qty;
            sums.free_movement -= free;
        } else if (!sr.empty() && r.receipts.find(sr) != std::string::npos) {
            sums.movement += qty;
            sums.free_movement += free;
        } else {
            sums.undefined.emplace_back(sr);
        }
    }
}

// The first edition's lines of the batch: the quantity and free movement,
// from the product's walk.
void first_edition_batch(Run& r, core::TableOf<BATCH>& batch, double& movement, double& free_movement) {
    auto it = r.first_sums.find(text(batch, names::BATCH::Fld::BHNO()));
    if (it == r.first_sums.end()) return;
    movement += it->second.movement;
    free_movement += it->second.free_movement;
    for (const std::string& sr : it->second.undefined) core::ui().error_box(GOMAINWINDOW, "Undefined Series : " + sr);
}

// An adjustment line booked for a batch counts for a batch of the same
// number visited after it (a duplicate batch), as a line of the ledger.
void count_booked(Run& r, const std::string& batch_no, const std::string& letter, double qty) {
    if (!r.cnf && !in_year(r, r.adjust_date)) return;
    Run::FirstSums& sums = r.first_sums[batch_no];
    if (r.issues.find(letter) != std::string::npos)
        sums.movement -= qty;
    else if (r.receipts.find(letter) != std::string::npos)
        sums.movement += qty;
    else
        sums.undefined.push_back(letter);
}

// The second edition's lines of the product, in one walk: for each batch
// number the lines considered, with the quantities they move.
void second_edition_product(Run& r, const std::string& code) {
    r.second_lines.clear();
    core::TableOf<C_STOCK>& s = *r.second;
    auto* lines = dynamic_cast<C_STOCK*>(&s);
    auto ours = [&] { return text(s, names::C_STOCK::Fld::PDCD()) == code; };
    find_first(s, r.second_walked, Value(code), ours);
    r.second_walked = true;
    for (; !s.eof() && ours(); next_row(s)) {
        const std::string seqsr = text(s, names::C_STOCK::Fld::STSEQSR());
        const Value iseqsr = s.get(names::C_STOCK::Fld::STISEQSR());
        const bool plain = seqsr.empty() || static_cast<unsigned char>(seqsr[0]) < 128;
        if (!(plain || rt::string_or_empty(iseqsr) == "M")) continue;
        if (!in_year(r, date_of(s.get(names::C_STOCK::Fld::STDATE())))) continue;
        Run::SecondLine line;
        line.recno = s.recno();
        line.expiry = date_of(s.get(names::C_STOCK::Fld::EXPIRY()));
        const Value sr = s.get(names::C_STOCK::Fld::STSR());
        const std::string letter = rt::string_or_empty(sr);
        const std::string ref = text(s, names::C_STOCK::Fld::STOSEQNO());
        const bool marked = !ref.empty() && static_cast<unsigned char>(ref[0]) > 127;
        if (lines && lines->ISISSUESR(sr, iseqsr)) {
            if (!(letter == "I" && marked)) {
                line.q1 = -num(s.get(names::C_STOCK::Fld::TOTQTY1()));
                line.q2 = -num(s.get(names::C_STOCK::Fld::TOTQTY2()));
            }
        } else if (lines && lines->ISRECEIPTSR(sr, iseqsr)) {
            if (!(letter == "P" && marked)) {
                line.q1 = num(s.get(names::C_STOCK::Fld::TOTQTY1()));
                line.q2 = num(s.get(names::C_STOCK::Fld::TOTQTY2()));
            }
        }
        r.second_lines[text(s, names::C_STOCK::Fld::BHNO())].push_back(line);
    }
}

// The second edition's lines of the batch: the two quantities, from the
// batch's adjustment quantities; each line considered takes the batch's
// expiry.
void second_edition_batch(Run& r, core::TableOf<BATCH>& batch, double& q1, double& q2) {
    auto it = r.second_lines.find(text(batch, names::BATCH::Fld::BHNO()));
    if (it == r.second_lines.end()) return;
    core::TableOf<C_STOCK>& s = *r.second;
    const Value expiry = batch.get(names::BATCH::Fld::BHEXPIRY());
    const bool no_expiry = date_of(expiry) == 0;
    for (const Run::SecondLine& line : it->second) {
        q1 += line.q1;
        q2 += line.q2;
        if (!(no_expiry && line.expiry != 0) && line.expiry != date_of(expiry)) {
            s.go_to(line.recno);
            r.second_walked = false;
            RecordWrite w(r.log, s);
            w.always(names::C_STOCK::Fld::EXPIRY(), expiry);
            w.stage();
        }
    }
}

// A pair of whole numbers normalised by the strip size (left as it is for a
// size of 0 or below, after the message).
void normalised(double& strips, double& tabs, double size) {
    strips = std::trunc(strips);
    tabs = std::trunc(tabs);
    NCONV_STRIP_TABU(Value(), strips, tabs, Value(size));
}

void one_batch(Run& r, core::TableOf<BATCH>& batch, const Value& code_value, double size, ProductTotals& p) {
    double movement = 0, free_movement = 0;
    RecordWrite w(r.log, batch);
    const double opening = num(batch.get(names::BATCH::Fld::BHOPQTY())),
                 opening_free = num(batch.get(names::BATCH::Fld::BHOPFRQTY()));
    if (r.first) {
        first_edition_batch(r, batch, movement, free_movement);
        p.movement += movement;
        p.free_movement += free_movement;
        if (!r.auto_adjust) {
            w.number(names::BATCH::Fld::BHCURQTY(), opening + movement);
            w.number(names::BATCH::Fld::BHCURFRQTY(), opening_free + free_movement);
        } else {
            const double difference = num(batch.get(names::BATCH::Fld::BHCURQTY())) -
                                      (opening + movement + num(batch.get(names::BATCH::Fld::BHTRANSFER())));
            p.differences += difference;
            if (!same(difference, 0)) {
                book_difference(r, batch, code_value, difference);
                count_booked(r, text(batch, names::BATCH::Fld::BHNO()), difference > 0 ? "U" : "H",
                             std::fabs(difference));
            }
        }
    }
    if (r.second) {
        const bool adjustments = has(batch, names::BATCH::Fld::ADJQTY1()) && has(batch, names::BATCH::Fld::ADJQTY2());
        double q1 = adjustments ? num(batch.get(names::BATCH::Fld::ADJQTY1())) : 0;
        double q2 = adjustments ? num(batch.get(names::BATCH::Fld::ADJQTY2())) : 0;
        second_edition_batch(r, batch, q1, q2);
        r.second->commit();
        if (r.adjust_quantities && adjustments) {
            const double cur1 = num(batch.get(names::BATCH::Fld::BHCURQTY())),
                         cur2 = num(batch.get(names::BATCH::Fld::BHCURQTY2()));
            q1 = num(batch.get(names::BATCH::Fld::ADJQTY1())) + (cur1 - q1);
            q2 = num(batch.get(names::BATCH::Fld::ADJQTY2())) + (cur2 - q2);
            NCONV_STRIP_TABU(Value(), q1, q2, Value(size));
            normalised(q1, q2, size);
            w.number(names::BATCH::Fld::ADJQTY1(), q1);
            w.number(names::BATCH::Fld::ADJQTY2(), q2);
            p.second1 += cur1;
            p.second2 += cur2;
        } else {
            NCONV_STRIP_TABU(Value(), q1, q2, Value(size));
            double cur2 = num(batch.get(names::BATCH::Fld::BHOPQTY2())) + q2;
            double cur1 = opening + q1 + movement;
            normalised(cur1, cur2, size);
            w.number(names::BATCH::Fld::BHCURQTY2(), cur2);
            w.number(names::BATCH::Fld::BHCURQTY(), cur1);
            p.second1 += q1;
            p.second2 += q2;
        }
    }
    w.stage();
    p.opening += opening;
    p.opening2 += num(batch.get(names::BATCH::Fld::BHOPQTY2()));
    p.opening_free += opening_free;
}

void one_product(Run& r) {
    core::TableOf<PRODUCT>& pd = r.products;
    const Value code = pd.get(names::PRODUCT::Fld::PDCODE());
    const std::string key = rt::string_or_empty(code);
    const double size = num(pd.get(names::PRODUCT::Fld::PDLOWUNIT()));
    ProductTotals p;
    // Each ledger's lines of the product summed by batch in one walk; the
    // products are walked in code order, and the batches and ledgers with
    // them.
    if (r.first) first_edition_product(r, key);
    if (r.second) second_edition_product(r, key);
    find_first(r.batches, r.batches_walked, code,
               [&] { return text(r.batches, names::BATCH::Fld::BHPDCODE()) == key; });
    r.batches_walked = true;
    for (; !r.batches.eof() && text(r.batches, names::BATCH::Fld::BHPDCODE()) == key && !r.failed;
         next_row(r.batches)) {
        one_batch(r, r.batches, code, size, p);
        rt::fault_step("balance batch");
    }
    r.batches.commit();
    double s1 = p.second1, s2 = p.second2;
    NCONV_STRIP_TABU(Value(), s1, s2, Value(size));
    RecordWrite w(r.log, pd);
    w.always(names::PRODUCT::Fld::PDOPQTY(), Value(p.opening));
    if (!r.narrow) w.always(names::PRODUCT::Fld::PDOPQTY2(), Value(p.opening2));
    w.always(names::PRODUCT::Fld::PDOPFRQTY(), Value(p.opening_free));
    w.always(names::PRODUCT::Fld::PDCURQTY(), Value(p.opening + p.movement + (r.auto_adjust ? p.differences : 0) + s1));
    if (!r.narrow) w.always(names::PRODUCT::Fld::PDCURQTY2(), Value(p.opening2 + s2));
    w.always(names::PRODUCT::Fld::PDCURFRQTY(), Value(p.opening_free + p.free_movement));
    w.always(names::PRODUCT::Fld::PDMODIFYDT(), Value::date(r.today));
    w.always(names::PRODUCT::Fld::PDMODIFYTM(), Value(tables::time_hhmmss()));
    if (num(pd.get(names::PRODUCT::Fld::PDPRINTORD())) == 0) {
        // The narrower form reads the name as stored, not upper-cased.
        const std::string stored = rt::string_or_empty(pd.get(names::PRODUCT::Fld::PDNAME()));
        const std::string name = r.narrow ? stored : rt::upper(rt::alltrim(stored));
        const int first = name.empty() ? 0 : static_cast<unsigned char>(name[0]);
        // The field holds two digits: a letter past "Z" in the code page
        // takes the last place.
        w.number(names::PRODUCT::Fld::PDPRINTORD(), std::min(99, std::max(1, first - 64)));
    }
    w.stage();
    rt::fault_step("balance product");
}

void append_headers(Run& r) {
    if (r.letters.empty() || !r.headers) return;
    for (char c : r.letters) {
        const std::string letter(1, c);
        if (!r.log.append(*r.headers)) continue;
        auto put = [&](rt::Symbol f, const Value& v) { r.log.put(*r.headers, f, v); };
        put(names::ADJHDR::Fld::ADSR(), Value(letter));
        put(names::ADJHDR::Fld::ADSERIES(), Value(r.series));
        put(names::ADJHDR::Fld::ADSEQNO(), Value(letter == "U" ? r.next_surplus : r.next_shortage));
        put(names::ADJHDR::Fld::ADDATE(), Value::date(r.adjust_date));
        put(names::ADJHDR::Fld::ADNETAMT(), Value(letter == "U" ? r.surplus_value : r.shortage_value));
        if (r.narrow) r.headers->COMMITANDUNLOCK();
    }
    r.headers->COMMITANDUNLOCK();
}

#ifdef VRQ_CHECKED
// The batches a run rebuilds: those of the product named, else every one.
std::set<kn_stock::BatchRef> rebuilt_batches(core::TableOf<BATCH>& batches, const std::string& only) {
    std::set<kn_stock::BatchRef> out;
    if (only.empty())
        first_row(batches);
    else
        batches.seek(Value(only), true);
    for (; !batches.eof(); next_row(batches)) {
        const std::string code = rt::rtrim(text(batches, names::BATCH::Fld::BHPDCODE()));
        if (!only.empty() && code != only) break;
        out.emplace(code, text(batches, names::BATCH::Fld::BHNO()));
    }
    return out;
}
#endif

}  // namespace balances_cpp

namespace trade {

namespace {

// One run over open tables; FALSE with the reason in `error` when it was
// undone (the log rolled back).
bool balances_run(core::UndoLog& log, core::TableOf<PRODUCT>& products, core::TableOf<BATCH>& batches,
                  core::TableOf<STOCK>& stock, core::TableOf<C_STOCK>* second, bool narrow, bool auto_adjust,
                  bool adjust_quantities, const std::string& only, const std::function<void(const std::string&)>& show,
                  std::string& error) {
    using namespace balances_cpp;
    Run r(log, products, batches, stock);
    r.narrow = narrow;
    r.auto_adjust = auto_adjust;
    r.adjust_quantities = adjust_quantities;
    const bool common = global_flag(names::GLOBALCONSTCLASS::Msg::COMDATAKNQX());
    r.first = narrow || common || global_flag(names::GLOBALCONSTCLASS::Msg::ISKNRUNNING());
    r.second = narrow ? nullptr : second;
    r.cnf = tables::kn_flag(names::KNCONSTCLASS::Msg::CNFFLAG());
    r.start = global_date(names::GLOBALCONSTCLASS::Msg::STARTFY());
    r.end = global_date(names::GLOBALCONSTCLASS::Msg::ENDFY());
    r.today = global_date(names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    r.adjust_date = r.end && r.today ? std::min(r.end, r.today) : (r.end ? r.end : r.today);
    r.issues = settings::ISSUESERIES();
    r.receipts = settings::RECEIPTSERIES();
    r.series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR());
    r.location = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION());
    try {
        // The checked build watches the first edition's books over the run:
        // each batch rebuilt ends in step with its lines, each product with
        // its batches.
        VRQ_CHECKED_ONLY(std::optional<kn_stock::StockWatch> watch; if (r.first && !r.second) watch.emplace(
            stock, batches, products, rebuilt_batches(batches, only));)
        if (!only.empty()) {
            for (products.seek(Value(only), true); !products.eof(); next_row(products)) {
                const std::string code = rt::rtrim(text(products, names::PRODUCT::Fld::PDCODE()));
                if (code != only) break;
                one_product(r);
            }
        } else {
            for (first_row(products); !products.eof() && !r.failed; next_row(products)) {
                if (show)
                    show("Please Wait... Validating Balances for " + text(products, names::PRODUCT::Fld::PDCODE()));
                one_product(r);
            }
        }
        log.write_staged();
        // A row held on another station would keep its old balance beside
        // the new ones of the others: the run is undone whole instead.
        if (const long held = log.staged_rows_left())
            throw rt::Error::file(0, "", std::to_string(held) + (held == 1 ? " row is" : " rows are") +
                                             " in use on another station");
        products.commit();
        append_headers(r);
        if (r.failed) throw rt::Error::file(0, "ADJHDR", "The adjustment headers could not be opened");
        for (DBFSERVER* t : {&products, &batches, &stock, second})
            if (t) t->commit();
        if (r.headers) r.headers->commit();
        log.commit();
    } catch (const rt::Error& e) {
        log.roll_back();
        tables::close_table(r.headers);
        error = e.text();
        return false;
    }
    tables::close_table(r.headers);
    return true;
}

// The log of a run, begun once the lock is held; FALSE (said) when the
// folder takes none.
bool log_taken(const core::UndoLog& log) {
    if (log.ok()) return true;
    core::ui().error_box(GOMAINWINDOW, log.refused("the balances were not validated"));
    return false;
}

// The stock's turn alone for the run's walk and writes (core/turn.h): a
// writer of stock half way through is waited for a few seconds; null,
// said, when it does not finish.
std::unique_ptr<core::StockTurn> stock_turn(const std::string& task) {
    std::unique_ptr<core::StockTurn> turn = core::stock_recount_turn();
    if (!turn) core::ui().error_box(GOMAINWINDOW, core::stock_recount_refused(task));
    return turn;
}

void undone(const std::string& error) {
    core::ui().error_box(GOMAINWINDOW,
                         "The balances were not validated: " + error + ". The products and batches are as they were.");
}

}  // namespace

bool VALIDATEBALANCES(const Value& auto_adjust, const Value& adjust_quantities, const Value& product,
                      const std::function<void(const std::string&)>& show) {
    using namespace balances_cpp;
    core::MaintenanceLock lock("Item Balance Validation");
    if (!lock.held_or_said()) return false;
    const std::unique_ptr<core::StockTurn> turn = stock_turn("Item Balance Validation");
    if (!turn) return false;
    core::UndoLog log;
    if (!log_taken(log)) return false;
    std::string missing;
    rt::Ref<DBFSERVER> products =
        tables::open_as_it_stands(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), missing);
    rt::Ref<DBFSERVER> batches, stock, second;
    if (products)
        batches = tables::open_as_it_stands(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB(), missing);
    if (batches)
        stock = tables::open_as_it_stands(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_pb(), missing);
    auto close_all = [&] {
        for (auto* t : {&products, &batches, &stock, &second}) tables::close_table(*t);
    };
    if (!stock) {
        core::ui().error_box(GOMAINWINDOW, "The balances were not validated: " + missing + " could not be opened.");
        close_all();
        return false;
    }
    const bool common = global_flag(names::GLOBALCONSTCLASS::Msg::COMDATAKNQX());
    if (common || global_flag(names::GLOBALCONSTCLASS::Msg::ISQXRUNNING())) {
        std::string file;
        second = tables::open_as_it_stands(::names::tables_second_edition_stock::cls::C_STOCK(),
                                           names::C_STOCK::Tag::St_pb(), file);
    }
    std::string error;
    const bool done =
        balances_run(log, *products, *batches, *stock, second.get(), false, rt::is_true(auto_adjust),
                     rt::is_true(adjust_quantities), rt::rtrim(rt::string_or_empty(product)), show, error);
    close_all();
    if (!done) undone(error);
    return done;
}

bool validate_balances_on(DBFSERVER& products, DBFSERVER& batches, DBFSERVER& stock, bool auto_adjust,
                          const std::function<void(const std::string&)>& show) {
    core::MaintenanceLock lock("Item Balance Validation");
    if (!lock.held_or_said()) return false;
    const std::unique_ptr<core::StockTurn> turn = stock_turn("Item Balance Validation");
    if (!turn) return false;
    core::UndoLog log;
    if (!log_taken(log)) return false;
    if (show) show("Please Wait... Validating Balances");
    std::string error;
    const bool done = balances_run(log, products, batches, stock, nullptr, true, auto_adjust, false, "", show, error);
    if (!done) undone(error);
    return done;
}

bool validate_expired_balances(core::TableOf<PRODUCT>& products, core::TableOf<EXBATCH>& expired,
                               core::TableOf<STOCK>& stock, const std::function<void(const std::string&)>& show) {
    using namespace balances_cpp;
    core::MaintenanceLock lock("Validate Exp./Brk. Balances");
    if (!lock.held_or_said()) return false;
    const std::unique_ptr<core::StockTurn> turn = stock_turn("Validate Exp./Brk. Balances");
    if (!turn) return false;
    core::UndoLog log;
    std::string file;
    rt::Ref<DBFSERVER> notes[2] = {
        tables::open_as_it_stands(::names::tables_kn_stock::cls::CRDRDTL(), names::CRDRDTL::Tag::CD_DT(), file),
        tables::open_as_it_stands(::names::tables_kn_stock::cls::CR2DTL(), names::CR2DTL::Tag::CD2_DT(), file)};
    auto close_notes = [&] {
        for (auto& n : notes) tables::close_table(n);
    };
    if (!log.ok()) {
        core::ui().error_box(GOMAINWINDOW, log.refused("the expired and breakage balances were not validated"));
        close_notes();
        return false;
    }
    auto say = [&](const std::string& t) {
        if (show) show(t);
    };
    say("Validate Exp./Brk. Balances");
    // The line fields the walk reads, found once.
    const WalkField st_code(stock, names::STOCK::Fld::STPDCODE()), st_sr(stock, names::STOCK::Fld::STSR()),
        st_free(stock, names::STOCK::Fld::STFREEQTY()), st_batch(stock, names::STOCK::Fld::STBHNO()),
        st_in(stock, names::STOCK::Fld::STQTYIN()), st_repl(stock, names::STOCK::Fld::STREPLQTY());
    std::string room;
    try {
        for (first_row(products); !products.eof(); next_row(products)) {
            const Value code = products.get(names::PRODUCT::Fld::PDCODE());
            const std::string key = rt::string_or_empty(code);
            say("Validate Exp./Brk. Balances for " + key);
            expired.seek(code, true);
            if (expired.eof() || text(expired, names::BATCH::Fld::BHPDCODE()) != key) continue;
            // The product's breakage lines and notes, each table walked once,
            // kept by batch number in their order, so that each batch adds
            // up its own as a walk of its own would.
            using Adds = std::vector<std::pair<double, double>>;
            std::unordered_map<std::string, Adds> breakage, by_notes[2];
            stock.seek(Value(key), true);
            for (; !stock.eof(); next_row(stock)) {
                // The line's fields read from its record's bytes, taken once.
                const char* rec = stock.area()->record_bytes().data();
                if (st_code.text(rec, room) != key) break;
                if (st_sr.text(rec, room) != "B") continue;
                const double f = st_free.number(rec);
                breakage[std::string(st_batch.text(rec, room))].emplace_back(
                    st_in.number(rec) + std::trunc(f) + st_repl.number(rec), f);
            }
            for (int side = 0; side < 2; ++side) {
                core::TableOf<CRDRDTLSERVER>* n = notes[side].get();
                if (!n) continue;
                const double sign = side == 0 ? 1 : -1;
                n->seek(code, true);
                for (; !n->eof() && text(*n, names::CRDRDTLSERVER::Fld::CDPDCODE()) == key; next_row(*n)) {
                    const std::string series = text(*n, names::CRDRDTLSERVER::Fld::CDSERIES());
                    if (series != "E" && series != "B") continue;
                    const double units = DECCDQTY(n->get(names::CRDRDTLSERVER::Fld::CDQTY()),
                                                  n->get(names::CRDRDTLSERVER::Fld::CDLOWUNIT()));
                    const double base = num(n->get(names::CRDRDTLSERVER::Fld::CDBASEQTY())),
                                 scheme = num(n->get(names::CRDRDTLSERVER::Fld::CDFREEQTY()));
                    const double share = base + scheme == 0 ? 0 : scheme / (base + scheme);
                    by_notes[side][rt::alltrim(text(*n, names::CRDRDTLSERVER::Fld::CDBHNO()))].emplace_back(
                        sign * units, sign * std::round(units * share * 10) / 10);
                }
            }
            for (; !expired.eof() && text(expired, names::BATCH::Fld::BHPDCODE()) == key; next_row(expired)) {
                const std::string no = text(expired, names::BATCH::Fld::BHNO());
                double qty = 0, free = 0;
                auto add = [&](const std::unordered_map<std::string, Adds>& from, const std::string& batch) {
                    auto it = from.find(batch);
                    if (it == from.end()) return;
                    for (const auto& [q, f] : it->second) {
                        qty += q;
                        free += f;
                    }
                };
                add(breakage, no);
                for (const auto& side : by_notes) add(side, rt::alltrim(no));
                RecordWrite w(log, expired);
                w.number(names::BATCH::Fld::BHCURQTY(), num(expired.get(names::BATCH::Fld::BHOPQTY())) + qty);
                w.number(names::BATCH::Fld::BHCURFRQTY(), num(expired.get(names::BATCH::Fld::BHOPFRQTY())) + free);
                w.stage();
                rt::fault_step("expired batch");
            }
        }
        log.write_staged();
        expired.commit();
        log.commit();
    } catch (const rt::Error& e) {
        log.roll_back();
        close_notes();
        core::ui().error_box(GOMAINWINDOW, "The expired and breakage balances were not validated: " + e.text() +
                                               ". The batches are as they were.");
        return false;
    }
    close_notes();
    return true;
}

void register_balance_functions() {
    rt::register_function("VALIDATEBALANCES",
                          [](rt::Args a) { return Value(VALIDATEBALANCES(a[0], a[1], a[2])); });
}

}  // namespace trade
