// The ledger of a distributor's year for the report bench: accounts with
// their print names, vouchers of three series (sales of three lines: the
// party, sales and tax; receipts and payments of two; several series on one
// day, a narration on the first line of each) with their headers, and one
// party "BIG 1" of many lines; written straight into the files and indexed
// by the tables' classes. The sales register's book and its columns. Beside
// it the engine's own walks of what the day books read.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "benchcompany.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"

namespace ledgerbooks {

using rt::Value;

constexpr long kParties = 1000;
// The company's own accounts: the sales register has a column for each.
const char* const kOwn[] = {"CASH",    "BANK", "SALES", "VAT4", "SALES12", "VAT12",
                            "FREIGHT", "DISC", "TCS",   "CESS", "OCTROI",  "ROUND"};
constexpr uint32_t kOwnAccounts = sizeof kOwn / sizeof kOwn[0];
inline const std::string kBig = "BIG 1  ";  // a code shorter than its field, with an inner blank

struct Ledger {
    long lines = 0, vouchers = 0, big_lines = 0;
    int32_t from = 0, upto = 0;  // the financial year
};

inline std::string party_of(long i) {
    char b[8];
    std::snprintf(b, sizeof b, "A%05ld", i);
    return b;
}

inline const char* series_of(long v) {
    static const char* const kSeries[] = {"S  ", "RC ", "PY "};
    return kSeries[v % 3];
}

// The ledger of about `lines` lines over the year from 1 April 2025.
inline Ledger make_ledger(const std::string& folder, long lines) {
    Ledger l;
    l.from = rt::ymd_to_day(2025, 4, 1);
    l.upto = rt::ymd_to_day(2026, 3, 31);
    for (const char* cls : {"ACCOUNT", "GRLEDGER", "GLPART", "VHEADER", "ACADDRES", "BKTYPE", "BKDETAIL"})
        benchkit::open_table(cls)->CLOSE();
    benchkit::fill_table(folder + "ACCOUNT.DBF", kParties + 1 + kOwnAccounts, [&](dbf::WorkArea& a, uint32_t i) {
        const std::string code = i < kParties ? party_of(i) : i == kParties ? kBig : kOwn[i - kParties - 1];
        const std::string name = i < kParties ? "SHREE MEDICAL STORES " + std::to_string(i) : code;
        a.put(a.field_pos("ACISNO"), Value(code));
        a.put(a.field_pos("ACNAME"), Value(name));
        a.put(a.field_pos("ACPNAME"), Value(i < kParties ? "Shree Medical Stores " + std::to_string(i) + ", Pune"
                                                         : "Account " + rt::rtrim(code)));
        a.put(a.field_pos("ACOPBAL"), Value(static_cast<double>(i % 50) * 10.0 - 250.0));
        a.put(a.field_pos("ACSCISNO"), Value(1));
    });
    // Sales of three lines, receipts and payments of two; every 40th voucher
    // is the big party's. Numbers run per series.
    const long vouchers = lines * 3 / 7;
    l.vouchers = vouchers;
    long numbers[3] = {0, 0, 0};
    std::vector<std::string> vno(static_cast<size_t>(vouchers));
    for (long v = 0; v < vouchers; ++v) {
        char b[24];
        std::snprintf(b, sizeof b, "%06ld", ++numbers[v % 3]);
        vno[static_cast<size_t>(v)] = b;
    }
    auto day_of = [&](long v) { return l.from + static_cast<int32_t>(v * 365 / vouchers); };
    auto lines_of = [](long v) { return v % 3 == 0 ? 3 : 2; };
    long total = 0;
    for (long v = 0; v < vouchers; ++v) total += lines_of(v);
    l.lines = total;
    long v = 0, k = 0;  // the voucher and its line
    benchkit::fill_table(folder + "GRLEDGER.DBF", static_cast<uint32_t>(total), [&](dbf::WorkArea& a, uint32_t) {
        const int n = lines_of(v);
        const double amount = static_cast<double>(100 + (v * 37) % 90000) / 4.0;
        std::string account;
        double value;
        const double tax = std::round(amount * 4) / 100;
        if (k == 0) {
            account = v % 40 == 0 ? kBig : party_of((v * 7919) % kParties);
            // A sale debits its party with the tax, a receipt credits it.
            value = v % 3 == 0 ? -(amount + tax) : v % 3 == 1 ? amount : -amount;
            if (account == kBig) ++l.big_lines;
        } else if (n == 3) {
            account = k == 1 ? "SALES" : "VAT4";
            value = k == 1 ? amount : tax;
        } else {
            account = v % 3 == 1 ? "CASH" : "BANK";
            value = v % 3 == 1 ? -amount : amount;
        }
        a.put(a.field_pos("GLVTSERIES"), Value(series_of(v)));
        a.put(a.field_pos("GLVHNO"), Value(vno[static_cast<size_t>(v)]));
        a.put(a.field_pos("GLISNO"), Value(std::string("\x80") + static_cast<char>(0x80 + k)));
        a.put(a.field_pos("GLDATE"), Value::date(day_of(v)));
        a.put(a.field_pos("GLACISNO"), Value(account));
        a.put(a.field_pos("GLAMOUNT"), Value(value));
        if (++k == n) k = 0, ++v;
    });
    benchkit::fill_table(folder + "VHEADER.DBF", static_cast<uint32_t>(vouchers), [&](dbf::WorkArea& a, uint32_t i) {
        a.put(a.field_pos("VHDATE"), Value::date(day_of(i)));
        a.put(a.field_pos("VHVTSERIES"), Value(series_of(i)));
        a.put(a.field_pos("VHNO"), Value(vno[i]));
    });
    benchkit::fill_table(folder + "GLPART.DBF", static_cast<uint32_t>(vouchers), [&](dbf::WorkArea& a, uint32_t i) {
        a.put(a.field_pos("GPVTSERIES"), Value(series_of(i)));
        a.put(a.field_pos("GPVHNO"), Value(vno[i]));
        a.put(a.field_pos("GPISNO"), Value(std::string("\x80\x80")));
        a.put(a.field_pos("GPSEQNO"), Value("001"));
        a.put(a.field_pos("GPPART"), Value("Bill no. " + std::to_string(1000 + i % 9000) + " of " +
                                           std::to_string(1 + i % 28) + " " + rt::month_name(1 + i % 12)));
    });
    // The sales register: date, number, party and net, then a column for
    // each of the company's accounts but cash and bank (fourteen in all).
    benchkit::fill_table(folder + "BKTYPE.DBF", 1, [&](dbf::WorkArea& a, uint32_t) {
        a.put(a.field_pos("BKISNO"), Value("07"));
        a.put(a.field_pos("BKNAME"), Value("Sales Register"));
        a.put(a.field_pos("BKTYPE"), Value("M"));
        a.put(a.field_pos("BKVTSERIES"), Value("S  /"));
        for (const char* f : {"BKPRNDATE", "BKPRNVNO", "BKPRNACNM", "BKPRNNET", "BKPRNNETFL"})
            a.put(a.field_pos(f), Value(true));
        a.put(a.field_pos("BKPRNNETCW"), Value(12));
        a.put(a.field_pos("BKDTCD"), Value("Date"));
        a.put(a.field_pos("BKVNOCD"), Value("V.No."));
        a.put(a.field_pos("BKACCD"), Value("Party"));
        a.put(a.field_pos("BKNETCD"), Value("Net Amount"));
    });
    benchkit::fill_table(folder + "BKDETAIL.DBF", kOwnAccounts - 2, [&](dbf::WorkArea& a, uint32_t i) {
        char no[4];
        std::snprintf(no, sizeof no, "%02u", i + 1);
        a.put(a.field_pos("BDBKISNO"), Value("07"));
        a.put(a.field_pos("BDISNO"), Value(no));
        a.put(a.field_pos("BDTYPE"), Value("A"));
        a.put(a.field_pos("BDACISNO"), Value(kOwn[i + 2]));
        a.put(a.field_pos("BDDRFLAG"), Value("B"));
        a.put(a.field_pos("BDCRFLAG"), Value("Y"));
        a.put(a.field_pos("BDCOLDESC"), Value(rt::rtrim(kOwn[i + 2])));
        a.put(a.field_pos("BDCOLWIDTH"), Value(10));
    });
    for (const char* cls : {"ACCOUNT", "GRLEDGER", "GLPART", "VHEADER", "BKTYPE", "BKDETAIL"}) {
        std::filesystem::remove(folder + std::string(cls) + ".CDX");
        auto s = benchkit::open_table(cls);
        s->CREATEALLINDEX({Value(""), Value(1), Value(1), Value()});
        s->CLOSE();
    }
    return l;
}

using benchkit::open_area;

struct Walked {
    long lines = 0, found = 0;
    double sum = 0;
};

// The tables the books read, opened for one walk.
struct Areas {
    explicit Areas(const std::string& folder)
        : ledger(open_area(folder + "GRLEDGER.DBF", "GL_DV")),
          voucher(open_area(folder + "GRLEDGER.DBF", "GL_SR")),
          parts(open_area(folder + "GLPART.DBF", "GP_SR")),
          headers(open_area(folder + "VHEADER.DBF", "VH_SR")),
          accounts(open_area(folder + "ACCOUNT.DBF", "AC_SR")) {}
    ~Areas() {
        for (auto* a : {&ledger, &voucher, &parts, &headers, &accounts}) (*a)->close();
    }
    std::shared_ptr<dbf::WorkArea> ledger, voucher, parts, headers, accounts;
    const size_t sr = ledger->field_pos("GLVTSERIES"), no = ledger->field_pos("GLVHNO"),
                 is = ledger->field_pos("GLISNO"), dt = ledger->field_pos("GLDATE"), ac = ledger->field_pos("GLACISNO"),
                 amt = ledger->field_pos("GLAMOUNT"), ref = ledger->field_pos("GLREFVNO"),
                 part = parts->field_pos("GPPART"), pname = accounts->field_pos("ACPNAME");

    // The narration of a line and the print name of an account, each by a seek.
    bool narration(const std::string& key) {
        if (!parts->seek(Value(key), false)) return false;
        return !parts->get(part).string_value().empty();
    }
    bool name(const std::string& code) {
        if (!accounts->seek(Value(code), false)) return false;
        return !accounts->get(pname).string_value().empty();
    }
};

// The journal's walk: every line of the year in date order (GL_DV), its
// fields read; with `lookups` also each line's narration and account name
// and each voucher's header and its narration, each by a seek.
inline Walked walk_journal(const std::string& folder, const Ledger& l, bool lookups) {
    Areas x(folder);
    Walked w;
    dbf::WorkArea& a = *x.ledger;
    std::string last;
    const std::string upto = rt::dtos(l.upto);
    for (a.seek(Value(rt::dtos(l.from)), true); !a.eof(); a.skip(1)) {
        const std::string date = rt::dtos(a.get(x.dt).date_value());
        if (date > upto) break;
        const std::string series = std::string(a.get(x.sr).string_value()),
                          no = std::string(a.get(x.no).string_value()), is = std::string(a.get(x.is).string_value()),
                          account = std::string(a.get(x.ac).string_value());
        (void)a.get(x.ref);
        w.sum += std::fabs(a.get(x.amt).number_value());
        ++w.lines;
        if (!lookups) continue;
        if (series + no != last) {
            last = series + no;
            w.found += x.headers->seek(Value(last), false);
            w.found += x.narration(last + "  ");
        }
        w.found += x.narration(series + no + is);
        w.found += x.name(account);
    }
    return w;
}

// The account book's walk: the party's lines in GL_AC over the year, each
// with its narration, and the other lines of its voucher (GL_SR) with their
// accounts' names and narrations, each by a seek.
inline Walked walk_account(const std::string& folder, const Ledger& l, const std::string& code) {
    Areas x(folder);
    Walked w;
    dbf::WorkArea& a = *x.ledger;
    a.set_order(Value("GL_AC"));
    dbf::WorkArea& v = *x.voucher;
    for (a.seek(Value(code + rt::dtos(l.from)), true); !a.eof(); a.skip(1)) {
        if (a.get(x.ac).string_value() != code || a.get(x.dt).date_value() > l.upto) break;
        const std::string series = std::string(a.get(x.sr).string_value()),
                          no = std::string(a.get(x.no).string_value());
        w.sum += std::fabs(a.get(x.amt).number_value());
        ++w.lines;
        w.found += x.narration(series + no + std::string(a.get(x.is).string_value()));
        for (v.seek(Value(series + no), true); !v.eof(); v.skip(1)) {
            if (v.get(x.sr).string_value() != series || v.get(x.no).string_value() != no) break;
            const std::string account(v.get(x.ac).string_value());
            if (account == code) continue;
            (void)v.get(x.amt);
            w.found += x.name(account);
            w.found += x.narration(series + no + std::string(v.get(x.is).string_value()));
        }
    }
    return w;
}

// The sales register's walk: every line of the year in date order (GL_DV),
// the sales series' kept; each voucher's header, each line's narration by a
// seek, and each account once (the register keeps the accounts it met).
inline Walked walk_register(const std::string& folder, const Ledger& l) {
    Areas x(folder);
    Walked w;
    dbf::WorkArea& a = *x.ledger;
    std::string last;
    std::map<std::string, bool> known;
    const std::string upto = rt::dtos(l.upto);
    const size_t refno = x.headers->field_pos("VHREFVNO"), refdate = x.headers->field_pos("VHREFDATE");
    for (a.seek(Value(rt::dtos(l.from)), true); !a.eof(); a.skip(1)) {
        if (rt::dtos(a.get(x.dt).date_value()) > upto) break;
        const std::string series(a.get(x.sr).string_value());
        if (series != "S  ") continue;
        const std::string no(a.get(x.no).string_value()), account(a.get(x.ac).string_value());
        w.sum += std::fabs(a.get(x.amt).number_value());
        (void)a.get(x.ref);
        ++w.lines;
        if (series + no != last) {
            last = series + no;
            if (x.headers->seek(Value(last), false)) {
                ++w.found;
                (void)x.headers->get(refno);
                (void)x.headers->get(refdate);
            }
        }
        w.found += x.narration(series + no + std::string(a.get(x.is).string_value()));
        if (known.emplace(account, true).second) w.found += x.name(account);
    }
    return w;
}

}  // namespace ledgerbooks
