// Tests only: the second edition's sales books of a small company, as the
// sales posting's tests and the office trials post them. A cash invoice, a
// credit invoice and a cash return on May 2 (series A), the tax S5 of 5%
// posted to SALES and OUTVAT, the patient P0001 of account PAT1; the
// posting's settings (no rounding, the adjustments' accounts DISC, RND and
// OTH, posting series A). more_days() adds a second series and May 3, and
// office_days() May 4 to 7, each with bills and returns of both kinds.
// post() runs the posting over days of May bill by bill or by day;
// day_lines() and pending() read what it left of a day; PostedDays judges
// the days an office's posting stations left (office_testkit.h).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "accounts/deletion.h"
#include "accounts/office_testkit.h"
#include "accounts/salesposting.h"
#include "accounts/testkit.h"

namespace salestest {

using namespace accountstest;

// The accounts the posting writes to (the caller makes them).
inline const std::vector<const char*>& posting_accounts() {
    static const std::vector<const char*> codes{"CASH", "PAT1", "SALES", "OUTVAT", "DISC", "RND", "OTH"};
    return codes;
}

// A stock line of a document: `kind` S (invoice) or R (return).
inline void stock_line(const char* kind, const char* series, long no, double qty, double rate) {
    auto st = make_server("C_STOCK", Value(2));
    add(*st, {{"STSR", Value(kind)},
              {"STSEQSR", Value(series)},
              {"STSEQNO", Value(no)},
              {"STISEQNO", Value(serial(128, 129))},
              {"TXCD", Value("S5")},
              {"TOTQTY1", Value(qty)},
              {"CONVFACTOR", Value(1)},
              {"NETRT", Value(rate)}});
    st->CLOSE();
}

// An invoice of one line (`qty` at `rate`), its net and the cash received.
inline void invoice(long no, double qty, double rate, double net, double cash, const char* patient,
                    const char* series = "A", int day = 2) {
    auto h = make_server("C_SIHDR", Value(2));
    add(*h, {{"SHSSR", Value(series)},
             {"SHINVNO", Value(no)},
             {"SHDATE", date(2024, 5, day)},
             {"PATIENT", Value(patient)},
             {"NETAMT", Value(net)},
             {"CASHRECD", Value(cash)}});
    h->CLOSE();
    stock_line("S", series, no, qty, rate);
}

// A return of series A, posted as `flag` (C cash, A on account).
inline void sale_return(long no, const char* flag, double qty, double rate, const char* patient, int day = 2) {
    auto r = make_server("C_SRHDR", Value(2));
    add(*r, {{"SRSERIES", Value("R")},
             {"SRSSR", Value("A")},
             {"SRNO", Value(no)},
             {"SRDATE", date(2024, 5, day)},
             {"POSTFLAG", Value(flag)},
             {"PATIENT", Value(patient)},
             {"NETAMT", Value(qty * rate * 1.05)}});
    r->CLOSE();
    stock_line("R", "A", no, qty, rate);
}

// The tables, settings, tax, patient and documents of May 2 in the company
// of the default folder (the program of the second edition, the accounts
// made by the caller).
inline void sales_books() {
    for (const char* cls : {"C_SIHDR", "C_SRHDR", "C_STOCK", "TAXTYPE", "BATCH", "C_PATMST", "POSTDUE"})
        make_server(cls, Value(2))->CLOSE();
    rt::assign(GOGLOBALCONST, "CASH"_sym, Value("CASH"));
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, date(2024, 5, 2));
    const std::pair<const char*, const char*> settings[] = {{"DISCAC", "DISC"},  {"ROUNDOFFAC", "RND"},
                                                            {"OTHADJAC", "OTH"}, {"POSTSERIES", "A"},
                                                            {"SECRETESR", ""},   {"PTPRMPT", "Patient"}};
    for (const auto& [name, value] : settings) rt::assign(GOSYSCONST, rt::Symbol(name), Value(value));
    for (const char* flag : {"ROUNDOFF", "POSTDTLDISC", "CASHCOUNTER"}) rt::assign(GOSYSCONST, rt::Symbol(flag), Value(false));
    auto taxes = make_server("TAXTYPE", Value(2));
    add(*taxes, {{"TXSEQNO", Value("S5")},
                 {"TXFLAG", Value("S")},
                 {"TXRSTRATE", Value(5)},
                 {"TXPOSTAC", Value("SALES")},
                 {"TXTAXAC", Value("OUTVAT")}});
    taxes->CLOSE();
    auto patients = make_server("C_PATMST", Value(2));
    add(*patients, {{"PTCD", Value("P0001")}, {"PTNAME", Value("First")}, {"ACISNO", Value("PAT1")}});
    patients->CLOSE();
    // A cash invoice (2 at 50), a credit invoice (1 at 200) and a cash return (1 at 50).
    invoice(1, 2, 50, 105, 105, "");
    invoice(2, 1, 200, 210, 0, "P0001");
    sale_return(1, "C", 1, 50, "");
}

// Two series on the 2nd, a cash and a credit bill more and a credit
// return; the 3rd with a bill and a return of its own.
inline void more_days() {
    invoice(3, 1, 30, 31.5, 31.5, "");
    invoice(4, 1, 40, 42, 0, "P0001");
    invoice(1, 2, 20, 42, 42, "", "B");
    sale_return(2, "A", 1, 20, "P0001");
    invoice(9, 1, 30, 31.5, 31.5, "", "A", 3);
    sale_return(3, "C", 1, 30, "", 3);
}

// The days of the office trials: May 4 to 7 (kOfficeLast), each with bills
// and returns of both kinds, after more_days().
inline constexpr int kOfficeFirst = 2, kOfficeLast = 7;
inline void office_days() {
    for (int day = 4; day <= kOfficeLast; ++day) {
        invoice(10 + day, 1, 10.0 * day, 10.5 * day, 10.5 * day, "", "A", day);
        invoice(20 + day, 2, 7.0 * day, 14.7 * day, 0, "P0001", "A", day);
        invoice(30 + day, 1, 11.0 * day, 11.55 * day, 11.55 * day, "", "B", day);
        sale_return(10 + day, day % 2 ? "A" : "C", 1, 5.0 * day, day % 2 ? "P0001" : "", day);
    }
}

// What a posting run told it did of its days, as a station's log keeps it
// among what the station was told: "posted days: begun 4 5 finished 4".
inline constexpr const char* kPostedDays = "posted days:";
struct DaysDone {
    bool told = false;  // the log holds the run's own account of its days
    std::set<int> begun, finished;
};
inline std::string days_done_text(const SHPOSTING& p) {
    const int32_t first = date(2024, 5, 1).date_value();
    std::string out = std::string(kPostedDays) + " begun";
    for (int32_t d : p.days_begun) out += " " + std::to_string(d - first + 1);
    out += " finished";
    for (int32_t d : p.days_finished) out += " " + std::to_string(d - first + 1);
    return out + "\n";
}
inline DaysDone days_done(const std::string& told) {
    DaysDone out;
    const size_t at = told.rfind(kPostedDays);
    if (at == std::string::npos) return out;
    out.told = true;
    const size_t from = at + std::string(kPostedDays).size(), end = told.find('\n', from);
    std::istringstream in(told.substr(from, end == std::string::npos ? std::string::npos : end - from));
    std::set<int>* into = nullptr;
    for (std::string w; in >> w;) {
        if (w == "begun")
            into = &out.begun;
        else if (w == "finished")
            into = &out.finished;
        else if (into)
            into->insert(std::atoi(w.c_str()));
    }
    return out;
}

// The posting of the days of May from..upto, bill by bill or by day: TRUE
// when it says it did them all; `did`, when given, gets what the run did of
// each day (days_done_text).
inline bool post(bool bill_by_bill, int from = 2, int upto = 2, std::string* did = nullptr) {
    rt::assign(GOSYSCONST, "POSTBILLBYBILL"_sym, Value(bill_by_bill));
    auto p = rt::ref_cast<SHPOSTING>(rt::create("SHPOSTING"_sym));
    const bool whole = p->START({Value(), date(2024, 5, from), date(2024, 5, upto), Value(false)});
    if (did) *did = days_done_text(*p);
    return whole;
}

// The ledger lines dated on the day of May whose series begins with
// `series` (all: ""; the posting's vouchers: "r").
inline std::string day_lines(int day, const std::string& series = "") {
    auto l = make_server("GRLEDGER", Value(2));
    l->lib_setorder(Value("GL_SR"));
    std::string out;
    for (l->go_top(); !l->eof(); l->skip(1)) {
        const Value d = l->get("GLDATE"_sym);
        if (!d.is_date() || d.date_value() != date(2024, 5, day).date_value()) continue;
        if (text(*l, "GLVTSERIES").compare(0, series.size(), series) != 0) continue;
        char amt[32];
        std::snprintf(amt, sizeof amt, "%.2f", number(*l, "GLAMOUNT"));
        out += text(*l, "GLVTSERIES") + text(*l, "GLVHNO") + rt::rtrim(text(*l, "GLACISNO")) + amt + "\n";
    }
    l->CLOSE();
    return out;
}

// Whether the pending register lists the day of May as pending.
inline bool pending(int day) {
    auto due = make_server("POSTDUE", Value(2));
    bool found = false;
    for (due->go_top(); !due->eof(); due->skip(1)) {
        const Value d = due->get("PPDATE"_sym);
        found = found || (text(*due, "PPSR") == "P" && d.is_date() && d.date_value() == date(2024, 5, day).date_value());
    }
    due->CLOSE();
    return found;
}

// The days of the office trials as each whole posting leaves them, and
// the judgement of the days after an office's run of posting stations:
// the posting's lines (series beginning with `series`) of each day one
// whole posting's or the day listed as pending, and of the kind the log's
// runs allow ("bills", "days" or "delete", as range_station logs them).
struct PostedDays {
    std::string series;
    std::map<int, std::string> unposted, bills, days;

    // Learnt from the books as they are now, left posted by day.
    bool learn() {
        for (int d = kOfficeFirst; d <= kOfficeLast; ++d) unposted[d] = day_lines(d, series);
        if (!post(true, kOfficeFirst, kOfficeLast)) return false;
        for (int d = kOfficeFirst; d <= kOfficeLast; ++d) bills[d] = day_lines(d, series);
        if (!post(false, kOfficeFirst, kOfficeLast)) return false;
        for (int d = kOfficeFirst; d <= kOfficeLast; ++d) days[d] = day_lines(d, series);
        return true;
    }

    // A run of a posting station: the days from..upto posted (bill by bill
    // or by day) or their postings deleted; TRUE when it did them all and
    // did not say otherwise. A posting run (its end box not shown) is whole
    // when it finished every day of its range: bill by bill, a voucher
    // refused on the way (said in its own box) leaves its day pending while
    // the run goes on to the next. A run not whole may have written some of
    // its days whole (those before a day another station was posting, or
    // every day but those of the vouchers refused): what it did of each day,
    // as the run itself tells it, goes to the station's log with what the
    // station was told, so that the judge counts those days written and no
    // others.
    static bool run(const std::string& kind, int from, int upto, office::StationUi& user) {
        if (kind == "delete") {
            accounts::delete_postings("rS", date(2024, 5, from), date(2024, 5, upto));
            accounts::delete_postings("rR", date(2024, 5, from), date(2024, 5, upto));
            // A run that was not whole says so at its end.
            return user.text.find("not completed") == std::string::npos;
        }
        std::string did;
        bool whole = post(kind == "bills", from, upto, &did);
        const DaysDone done = days_done(did);
        for (int d = from; d <= upto; ++d) whole = whole && done.finished.count(d) > 0;
        user.text += did;
        return whole;
    }

    // The writes of the log over the day, each with the state of the day a
    // whole write of its kind leaves ("bills" 1, "days" 2, "delete" 4, the
    // state before the log 4). A posting run answered refused counts over
    // the day as the run told it did: done where it finished the day, cut
    // short where it began it only, refused with nothing written where it
    // never began it. A deletion of postings answered refused counts as
    // refused with nothing written.
    static std::vector<office::Version> day_writes(const std::vector<office::Attempt>& attempts, int day) {
        std::vector<office::Version> writes{{4}};
        for (const office::Attempt& a : attempts) {
            if (a.kind != 'P' || a.words.size() < 3 || std::atoi(a.words[1].c_str()) > day ||
                std::atoi(a.words[2].c_str()) < day)
                continue;
            const std::string& kind = a.words[0];
            const unsigned state = kind == "bills" ? 1u : kind == "days" ? 2u : 4u;
            office::Version v{state, a.begun, a.ended, a.promised(),
                              a.answer == office::Attempt::Refused && !a.promised()};
            if (const DaysDone did = days_done(a.told); v.refused_clean && kind != "delete" && did.told) {
                v.promised = did.finished.count(day) > 0;
                v.refused_clean = !v.promised && did.begun.count(day) == 0;
            }
            writes.push_back(v);
        }
        return writes;
    }

    std::string faults(const std::vector<office::Attempt>& attempts) const {
        std::string out;
        for (int d = kOfficeFirst; d <= kOfficeLast; ++d) {
            const std::string now = day_lines(d, series);
            const unsigned state = now == bills.at(d) ? 1 : now == days.at(d) ? 2 : now == unposted.at(d) ? 4 : 3;
            if (state == 3) {
                if (!pending(d)) out += "May " + std::to_string(d) + " is half posted and not listed as pending\n";
                continue;
            }
            const std::vector<office::Version> writes = day_writes(attempts, d);
            if (!office::may_stand(writes, state) || !office::lost(writes, state).empty())
                out += "May " + std::to_string(d) + " stands as " +
                       (state == 1   ? "posted bill by bill"
                        : state == 2 ? "posted by day"
                                     : "not posted") +
                       ", which its postings do not allow:\n" + office::writes_text(writes);
        }
        return out;
    }
};

}  // namespace salestest
