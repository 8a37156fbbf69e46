/*
 * Repairs the links between three tables in a run of passes whose order matters: stock references
 * are completed first, because the invoice lists are rebuilt from them, and missing stock lines
 * are made before pending quantities are summed. The look-ups of each pass are maps built from a
 * walk of a table, keyed by text joined from its fields. Row changes go through one small writer
 * that locks, logs and counts them. A row that is held or cannot be read is thrown out of the
 * passes to a handler that rolls the log back and returns a fresh result with only the error. The
 * report class at the end runs the check and turns its result into rows.
 */
#include "admin/validation/challancheck.h"

#include <map>
#include <set>

#include "admin/validation/fields.h"
#include "admin/validation/names.value.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/names.cls.h"
#include "core/undolog.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/kit.h"
#include "tables/kit/events.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace validation {

namespace challancheck_cpp {

using namespace fields;

// A challan line's reference: series, six-digit number, line number.
std::string reference(DBFSERVER& d) {
    return tables::field_text(d, names::C_PKDTL::Fld::LDSSR()) + six(d, names::C_PKDTL::Fld::LDSEQNO()) +
           tables::field_text(d, names::C_PKDTL::Fld::LDISEQNO());
}
// A stock line's entry key: entry series and six-digit number.
std::string entry_key(DBFSERVER& s) {
    // Built in the same shape as a normalised list entry, so the two can be compared as text:
    // series P and number 123 give P000123.
    return tables::field_text(s, names::C_STOCK::Fld::STSEQSR()) + six(s, names::C_STOCK::Fld::STSEQNO());
}

// The entries of an invoice list, seven characters each.
std::vector<std::string> entries_of(std::string list) {
    std::vector<std::string> out;
    list = rt::alltrim(list);
    // Takes seven characters, then skips the eighth as the comma. "P012345,P012346" gives P012345,
    // then P012346 from position 8. It relies on seven-character entries, so lists are normalised
    // before they are split. A blank list gives no entries.
    while (!list.empty()) {
        out.push_back(list.substr(0, 7));
        list = list.size() > 8 ? rt::alltrim(list.substr(8)) : std::string();
    }
    return out;
}

// Trims before padding, so a number stored with blanks still gets leading zeros: " 123" becomes
// 000123.
std::string digits6(const std::string& s) { return rt::padl(rt::alltrim(s), 6, '0'); }

// A list in one form, or the list as it was.
std::string normal_list(const std::string& stored, const std::string& ref,
                        const std::map<std::string, std::vector<std::string>>& by_reference) {
    // The caller skips blank lists. The form is chosen from the place of the first comma, counted
    // from 1, with 0 for no comma.
    const std::string l = rt::alltrim(stored);
    const size_t comma = l.find(',');
    const size_t p = comma == std::string::npos ? 0 : comma + 1;
    // A single short entry: P123 keeps its letter and becomes P000123.
    if (p == 0 && l.size() < 7) return l.substr(0, 1) + digits6(l.substr(1));
    // A comma in seventh place means the first entry is a letter and five digits. Each entry is
    // then padded by itself: "P12345,P12346" becomes "P012345,P012346".
    if (p == 7) {
        std::string out;
        size_t at = 0;
        while (at < l.size()) {
            size_t end = l.find(',', at);
            if (end == std::string::npos) end = l.size();
            const std::string e = l.substr(at, end - at);
            out += (out.empty() ? "" : ",") + e.substr(0, 1) + digits6(e.substr(1));
            at = end + 1;
        }
        return out;
    }
    // The first entry is shorter still, or missing, so the list is not padded but rebuilt from the
    // stock lines that carry this challan line's reference. When there are none the stored text is
    // kept.
    if (p >= 1 && p <= 6) {
        auto f = by_reference.find(ref);
        if (f == by_reference.end() || f->second.empty()) return stored;
        std::string out;
        for (const std::string& e : f->second) out += (out.empty() ? "" : ",") + e;
        return out;
    }
    // Reached by lists whose first entry already has seven characters or more; they are returned
    // untouched.
    return stored;
}

// Holds references to the check's log and to its count of changes, so it must not outlive either.
// Resetting the result after a rollback also sets that count back to zero.
struct Writes {
    core::UndoLog& log;
    long& changed;
    void put(DBFSERVER& t, const std::vector<std::pair<rt::Symbol, Value>>& fields) {
        // A row that cannot be locked ends the whole check: Held travels to the handler in the
        // check, which rolls back the rows already written.
        if (!t.RECLOCK(Value())) throw Held{rt::string_or_empty(t.CNAME)};
        log.put_all(t, fields);
        t.COMMITANDUNLOCK();
        ++changed;
        // A named stopping point after each completed write. The tests use it to kill the check at
        // a chosen one, such as the sixth, and then prove that recovery restores the tables.
        rt::fault_step("challan check");
    }
    void remove(DBFSERVER& t) {
        if (!t.RECLOCK(Value())) throw Held{rt::string_or_empty(t.CNAME)};
        log.remove(t);
        t.COMMITANDUNLOCK();
        ++changed;
        rt::fault_step("challan check");
    }
    // A stock line made from the current challan line: the row is in the
    // log before the challan line's method fills it.
    void stock_line(DBFSERVER& lines, DBFSERVER& stock, std::initializer_list<Value> args) {
        // When the log does not add the row, nothing is sent and nothing is counted.
        if (!log.append(stock)) return;
        // The stock table and a false flag always come first; the caller's arguments follow in the
        // order the message expects.
        std::vector<Value> a{Value(&stock), Value(false)};
        a.insert(a.end(), args.begin(), args.end());
        rt::send(lines, names::CHALLANDTLSERVER::Msg::CHLNTOSTOCK(), rt::Args(a.data(), a.size()));
        ++changed;
        rt::fault_step("challan check");
    }
};

}  // namespace challancheck_cpp
using namespace challancheck_cpp;

// The try covers the whole body, opening the tables and the log included, so a log that refuses a
// write at any point ends in the handler at the bottom.
ChallanCheck check_purchase_challans(const ChallanOptions& o) try {
    ChallanCheck out;
    // Declared before the log and the tables, so it is destroyed after them: the lock is still
    // held while they are closed.
    core::MaintenanceLock lock("Check Purchase Challan");
    if (!lock.held_or_said()) {
        out.error = lock.refusal();
        return out;
    }
    core::UndoLog log;
    Open headers(names::tables_second_edition_stock::cls::C_PKHDR(), names::C_PKHDR::Tag::LH_NO()),
        lines(names::tables_second_edition_stock::cls::C_PKDTL(), names::C_PKDTL::Tag::LD_NO()),
        stock(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
    // Both failures are tested for each table, and a refusing log takes precedence in the message.
    // Nothing has been written yet, so there is nothing to roll back.
    for (const Open* t : {&headers, &lines, &stock})
        if (!t->t || !log.ok()) {
            out.error = log.ok() ? "The purchase challans were not checked: " + t->file + " could not be opened."
                                 : log.refused("the purchase challans were not checked");
            util::ui().error_box(GOMAINWINDOW, out.error);
            return out;
        }
    DBFSERVER& h = *headers.t;
    DBFSERVER& d = *lines.t;
    DBFSERVER& s = *stock.t;
    Writes w{log, out.changed};
    bool problems = false;
    auto print = [&](const std::string& line) { out.lines.push_back(line); };
    // Stands before the first write because it is asked at the end whether any write failed.
    const WriteFailures writes;
    try {
        // Header data into the lines.
        if (o.update_lines)
            for (first_row(h); !h.eof(); next_row(h)) {
                const std::string no =
                    tables::field_text(h, names::C_PKHDR::Fld::LHSSR()) + six(h, names::C_PKHDR::Fld::LHSEQNO());
                tables::let_window_events_run();
                // An inexact seek lands on the first line at or after the header's number, so the
                // loop compares the number again and stops at the first line of another challan.
                // The fields written here are not the ones compared.
                for (d.seek(Value(no), true);
                     !d.eof() &&
                     tables::field_text(d, names::C_PKDTL::Fld::LDSSR()) + six(d, names::C_PKDTL::Fld::LDSEQNO()) == no;
                     next_row(d)) {
                    std::vector<std::pair<rt::Symbol, Value>> f;
                    if (d.get(names::C_PKDTL::Fld::LDDATE()).date_value() !=
                        h.get(names::C_PKHDR::Fld::LHDATE()).date_value())
                        f.push_back({names::C_PKDTL::Fld::LDDATE(), h.get(names::C_PKHDR::Fld::LHDATE())});
                    for (const auto& [line_field, head_field] :
                         {std::pair{names::C_PKDTL::Fld::CHALANNO(), names::C_PKHDR::Fld::CHALANNO()},
                          std::pair{names::C_PKDTL::Fld::SUPCD(), names::C_PKHDR::Fld::SUPCD()}})
                        if (rt::rtrim(tables::field_text(d, line_field)) !=
                            rt::rtrim(tables::field_text(h, head_field)))
                            f.push_back({line_field, h.get(head_field)});
                    // Only differing fields are collected, and a line that already agrees is not
                    // written, so a second run changes nothing here.
                    if (!f.empty()) w.put(d, f);
                }
            }
        print("Please Check following Entries");

        // The challan references of purchase stock lines: the challan line
        // of the same series, number, product, batch and quantity.
        std::map<std::string, std::string> line_of;
        // Order 0 walks the rows in record order. emplace keeps the first value for a key, so of
        // two challan lines with the same key the earlier record gives the line number.
        d.lib_setorder(Value(0));
        for (first_row(d); !d.eof(); next_row(d))
            line_of.emplace(tables::field_text(d, names::C_PKDTL::Fld::LDSSR()) +
                                six(d, names::C_PKDTL::Fld::LDSEQNO()) +
                                tables::field_text(d, names::C_PKDTL::Fld::PDCD()) +
                                tables::field_text(d, names::C_PKDTL::Fld::BHNO()) +
                                rt::str(d.get(names::C_PKDTL::Fld::TOTQTY1()), 7),
                            tables::field_text(d, names::C_PKDTL::Fld::LDISEQNO()));
        s.lib_setorder(Value(0));
        for (first_row(s); !s.eof(); next_row(s)) {
            const std::string ref = tables::field_text(s, names::C_STOCK::Fld::STOSEQNO());
            if (tables::field_text(s, names::C_STOCK::Fld::STSR()) != "P" || rt::alltrim(ref).empty()) continue;
            const std::string series = ref.substr(0, 1);
            const std::string number = digits6(rt::str(rt::val(ref.substr(1, 6)), 10, 0));
            auto f = line_of.find(series + number + tables::field_text(s, names::C_STOCK::Fld::PDCD()) +
                                  tables::field_text(s, names::C_STOCK::Fld::BHNO()) +
                                  rt::str(s.get(names::C_STOCK::Fld::TOTQTY1()), 7));
            if (f == line_of.end()) continue;
            const std::string full = series + number + f->second;
            if (full != ref) w.put(s, {{names::C_STOCK::Fld::STOSEQNO(), Value(full)}});
        }

        // The invoice lists in one form.
        std::map<std::string, std::vector<std::string>> by_reference;
        // Built after the references were completed, so its keys have the full form that
        // reference() gives for a challan line.
        for (first_row(s); !s.eof(); next_row(s))
            if (!rt::alltrim(tables::field_text(s, names::C_STOCK::Fld::STOSEQNO())).empty())
                by_reference[tables::field_text(s, names::C_STOCK::Fld::STOSEQNO())].push_back(entry_key(s));
        for (first_row(d); !d.eof(); next_row(d)) {
            const std::string list = tables::field_text(d, names::C_PKDTL::Fld::PHSEQNO());
            if (rt::alltrim(list).empty()) continue;
            const std::string normal = normal_list(list, reference(d), by_reference);
            // A list that would pass 70 characters stays as stored. Eight entries of seven
            // characters with their commas take 63, nine take 71. Trailing blanks do not count as
            // a difference.
            if (normal.size() <= 70 && rt::rtrim(normal) != rt::rtrim(list))
                w.put(d, {{names::C_PKDTL::Fld::PHSEQNO(), Value(normal)}});
        }

        // The purchase lines each list names.
        std::map<std::string, std::pair<double, double>> billed;  // entry + reference -> quantities
        // Adds up the stock rows that share an entry and a reference, so an entry spread over
        // several rows counts with its total. It leaves the stock table in record order, at its
        // end.
        auto read_billed = [&] {
            billed.clear();
            for (s.lib_setorder(Value(0)), first_row(s); !s.eof(); next_row(s))
                if (tables::field_text(s, names::C_STOCK::Fld::STSR()) == "P") {
                    auto& q = billed[entry_key(s) + "|" + tables::field_text(s, names::C_STOCK::Fld::STOSEQNO())];
                    q.first += number(s, names::C_STOCK::Fld::TOTQTY1());
                    q.second += number(s, names::C_STOCK::Fld::TOTQTY2());
                }
        };
        read_billed();
        for (first_row(d); !d.eof(); next_row(d)) {
            const std::string ref = reference(d);
            for (const std::string& e : entries_of(tables::field_text(d, names::C_PKDTL::Fld::PHSEQNO()))) {
                if (billed.count(e + "|" + ref)) continue;
                problems = true;
                w.stock_line(d, s, {Value(), Value(), Value("P"), Value(e.substr(0, 1)),
                                    rt::val(e.size() >= 7 ? e.substr(e.size() - 6) : e.substr(e.empty() ? 0 : 1)), Value(),
                                    Value(ref)});
                // Enters the key with zero quantities, so the same entry named twice in the list
                // does not make a second stock line. The real quantities are read again before the
                // recalculation.
                billed[e + "|" + ref];
                print("Purchase Entry No." + e + " & Challan Entry No " +
                      tables::field_text(d, names::C_PKDTL::Fld::LDSSR()) + six(d, names::C_PKDTL::Fld::LDSEQNO()));
            }
        }

        // Purchase lines that their challan line does not list.
        if (o.update_lists) {
            // The seek by reference below needs this order; record order is set again after the
            // loop.
            d.lib_setorder(names::C_PKDTL::Tag::LD_NO());
            for (first_row(s); !s.eof(); next_row(s)) {
                const std::string ref = tables::field_text(s, names::C_STOCK::Fld::STOSEQNO());
                if (tables::field_text(s, names::C_STOCK::Fld::STSR()) != "P" || rt::alltrim(ref).empty()) continue;
                const std::string key = entry_key(s);
                const bool linked = d.seek(Value(ref), false);
                // The key is looked for as plain text anywhere in the list, which works because
                // both are in the seven-character form.
                if (linked && tables::field_text(d, names::C_PKDTL::Fld::PHSEQNO()).find(key) != std::string::npos)
                    continue;
                print("Purchase Entry No." + key + " & Challan Entry No " + ref.substr(0, 7));
                problems = true;
                if (linked) {
                    const std::string list = rt::string_or_empty(rt::send(
                        d, names::CHALLANDTLSERVER::Msg::UPDATEINVSEQNO(), {Value(key), Value(true), Value(false)}));
                    if (list.size() <= 70) w.put(d, {{names::C_PKDTL::Fld::PHSEQNO(), Value(list)}});
                } else {
                    // No challan line has this reference, so it is blanked. The stock line itself
                    // stays.
                    w.put(s, {{names::C_STOCK::Fld::STOSEQNO(), Value(std::string())}});
                }
            }
            d.lib_setorder(Value(0));
        }

        if (o.recalculate) {
            // The two lines only advise a rerun; the recalculation below goes ahead all the same.
            if (problems) {
                print("Please Check above entries and rerun this option");
                print("to Recalculate pending challans");
            }
            // Read again because stock lines may have been made, or references cleared, since the
            // first reading.
            read_billed();
            std::set<std::string> without_invoice;
            s.lib_setorder(names::C_STOCK::Tag::St_no());
            for (first_row(d); !d.eof(); next_row(d)) {
                const std::string ref = reference(d);
                const std::string list = tables::field_text(d, names::C_PKDTL::Fld::PHSEQNO());
                double q1 = 0, q2 = 0;
                for (const std::string& e : entries_of(list))
                    if (auto f = billed.find(e + "|" + ref); f != billed.end()) {
                        q1 += f->second.first;
                        q2 += f->second.second;
                    }
                // Pending is the challan quantity less what the listed entries bill: 10 less 6 and
                // 4 gives 0. Entries without a matching stock line subtract nothing, and with an
                // empty list the full quantity stays pending.
                const double p1 = number(d, names::C_PKDTL::Fld::TOTQTY1()) - q1,
                             p2 = number(d, names::C_PKDTL::Fld::TOTQTY2()) - q2;
                if (p1 != number(d, names::C_PKDTL::Fld::PENDQTY1()) ||
                    p2 != number(d, names::C_PKDTL::Fld::PENDQTY2()))
                    w.put(d,
                          {{names::C_PKDTL::Fld::PENDQTY1(), Value(p1)}, {names::C_PKDTL::Fld::PENDQTY2(), Value(p2)}});
                const bool listed = !rt::alltrim(list).empty();
                // Looked up once, before either change below, and leaves the stock table on the
                // found row, which the printing and the removal then use.
                const bool pending_line = s.seek(Value("K" + ref), false);
                if (listed && p1 == 0 && p2 == 0 && pending_line) {
                    // Printed before the removal, while the row's fields can still be read.
                    print("Purchase Challan Entry No." + tables::field_text(s, names::C_STOCK::Fld::STSEQSR()) +
                          six(s, names::C_STOCK::Fld::STSEQNO()));
                    w.remove(s);
                }
                // With no invoice listed, a quantity pending and no K line present, one is made. A
                // challan line of 8 without a list gets a K line of 8.
                if (!listed && (p1 != 0 || p2 != 0) && !pending_line) w.stock_line(d, s, {Value(), Value(), Value("K")});
                if (!listed) without_invoice.insert(ref);
            }
            // One pending-challan line for each challan line without invoices.
            std::set<std::string> kept;
            for (s.seek(Value("K"), true); !s.eof() && tables::field_text(s, names::C_STOCK::Fld::STSR()) == "K";) {
                const std::string ref = tables::field_text(s, names::C_STOCK::Fld::STSEQSR()) +
                                        six(s, names::C_STOCK::Fld::STSEQNO()) +
                                        tables::field_text(s, names::C_STOCK::Fld::STISEQNO());
                const long at = s.recno();
                // insert reports whether the reference is new, so the first K line of an
                // uninvoiced challan line stays and later ones go. K lines whose challan line has
                // a list, or does not exist, go too.
                if (without_invoice.count(ref) && kept.insert(ref).second) {
                    next_row(s);
                    continue;
                }
                next_row(s);
                // The following row's record number is taken before the removal, so the walk need
                // not step on from a removed row. Zero stands for the end of the table.
                const long next = s.eof() ? 0 : s.recno();
                s.go_to(at);
                w.remove(s);
                if (next) s.go_to(next);
                else break;
            }
        }
        // The tables are committed while the log is still open, so a write failure seen after this
        // can still be rolled back.
        for (DBFSERVER* t : {&h, &d, &s}) t->commit();
    } catch (const Unreadable& u) {
        log.roll_back();
        // A fresh result drops the lines and the count gathered so far, which describe changes
        // just undone.
        out = ChallanCheck{};
        out.error = "The purchase challans were not checked: " + u.text + ". Nothing was changed.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    } catch (const Held& held) {
        log.roll_back();
        out = ChallanCheck{};
        out.error = "The purchase challans were not checked: a row of " + held.file +
                    " is in use on another computer. Nothing was changed.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    // A write that failed on the way gives the whole check back.
    if (writes.failed()) {
        log.roll_back();
        out = ChallanCheck{};
        out.error = "The purchase challans were not checked: a row could not be written (the disk may be full). "
                    "Nothing was changed.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    // Reached only when no write failed. From here the changes stand, and only now is the result
    // marked done.
    log.commit();
    out.done = true;
    return out;
} catch (const core::LogRefused&) {
    // A handler on the function body runs after its locals are destroyed, so the log, the lock and
    // the earlier result cannot be used here and a new result is built.
    ChallanCheck out;
    out.error = "The purchase challans were not checked: a write failed (the disk may be full). Nothing was changed.";
    util::ui().error_box(GOMAINWINDOW, out.error);
    return out;
}

// ---------------------------------------------------------------- the report

const reports::ReportDecl* CHALLANCHECKREPORT::declared_report() const {
    // Static, so the pointer returned stays valid after the call.
    static const reports::ReportDecl decl{
        .title = "Check Purchase Challan",
        .columns = {
            {.name = &names::admin_validation::value::REMARK, .caption = "Remarks", .spec = &fsc::CHARACTER60}}};
    return &decl;
}

// Producing the report runs the check itself, with its writes, under the options set beforehand.
// If the check was not done, its error text is the report's only row.
void CHALLANCHECKREPORT::produce(reports::Rows& rows) {
    const ChallanCheck c = check_purchase_challans(options);
    if (!c.done) {
        rows.text(c.error);
        return;
    }
    for (const std::string& l : c.lines) rows.text(l);
}

const rt::Class& CHALLANCHECKREPORT::static_class() {
    using C = CHALLANCHECKREPORT;
    // Built on the first call and shared afterwards. The name given here is the one the class is
    // created by at run time.
    static const rt::Class& c =
        rt::ClassDef<C>("CHALLANCHECKREPORT", TBWINREPORT::static_class()).creatable().declared().build();
    return c;
}

}  // namespace validation
