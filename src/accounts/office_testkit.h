// Tests only: an office's day over one company. Several stations (separate
// processes) save, change and remove vouchers of three series, cash-book
// entries and post-dated cheques received and issued into the company at
// once, cancel cheques, deposit those received and clear those issued
// (converted into vouchers) and remove those vouchers again, while one
// station at a time is killed (kill -9) at a random moment and started
// again. Each station tells a shared log what it begins and what it was
// answered; afterwards the company is opened as the program opens it and
// its files are read by readers we did not write (python3-dbfread for the
// rows, the tests' own CDX reader for the indexes) and held against the
// log: every write answered "saved" stands whole (or a later one over it),
// no write told "not saved" stands, nothing is doubled, every voucher's
// lines sum to zero and have their header, every balance is its opening
// plus its lines, every index holds each live row once under its key, a
// presented cheque's bill links are its voucher's and a pending one's its own.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "accounts/bank/pdccheque.h"
#include "accounts/bank/pdcconvert.h"
#include "accounts/cashbook/cashbook.h"
#include "accounts/vouchers/entry.h"
#include "accounts/vouchers/trialkit.h"
#include "accounts/windows/bank/pdcvoucher.h"
#include "core/testkit.h"
#include "platform/dbf/cdx_test_reader.h"
#include "platform/runtime/checked.h"
#include "platform/runtime/error.h"
#include "tables/accounts/books.names.h"
#include "util/seqno.h"
#include "platform/os/config.h"
#include "platform/os/writefault/writefault.h"
#include "core/curcompany.h"

namespace office {

using rt::Value;

// ---- the files as outside readers read them ------------------------------------------------

struct Column {
    std::string name;
    char type = 'C';
    int length = 0;
};

struct Row {
    long recno = 0;
    bool deleted = false;
    std::vector<std::string> values;  // as the dumper prints them: texts without trailing blanks
};

struct TableDump {
    std::vector<Column> columns;
    std::vector<Row> rows;  // every record, deleted ones too, in record order
    long count = 0;
    std::string failure;
    int column(const std::string& name) const {
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name == name) return static_cast<int>(i);
        return -1;
    }
    // The field of the row: a text padded to its width, as the record holds it.
    std::string text(const Row& r, const std::string& name) const {
        const int c = column(name);
        if (c < 0) return "";
        std::string v = r.values[static_cast<size_t>(c)];
        if (columns[static_cast<size_t>(c)].type == 'C' && static_cast<int>(v.size()) < columns[static_cast<size_t>(c)].length)
            v.append(static_cast<size_t>(columns[static_cast<size_t>(c)].length) - v.size(), ' ');
        return v;
    }
    double number(const Row& r, const std::string& name) const {
        const int c = column(name);
        return c < 0 ? 0 : std::atof(r.values[static_cast<size_t>(c)].c_str());
    }
};

// The tables of the folder as python3-dbfread reads them: its header and
// field parsers over each record in turn (deleted ones too, with their
// numbers, which the index check needs), texts as latin-1 bytes.
inline std::map<std::string, TableDump> dump_by_dbfread(const std::string& folder,
                                                        const std::vector<std::string>& tables) {
    static const char* script =
        "import sys, dbfread\n"
        "out = sys.stdout.buffer\n"
        "for name in sys.argv[2:]:\n"
        "    path = sys.argv[1] + '/' + name + '.DBF'\n"
        "    out.write(b'T\\x1f' + name.encode() + b'\\n')\n"
        "    try:\n"
        "        t = dbfread.DBF(path, encoding='latin-1', load=False, ignore_missing_memofile=True)\n"
        "        parse = t.parserclass(t, None).parse\n"
        "        for f in t.fields:\n"
        "            out.write(('F\\x1f%s\\x1f%s\\x1f%d\\n' % (f.name, f.type, f.length)).encode())\n"
        "        out.write(('N\\x1f%d\\n' % t.header.numrecords).encode())\n"
        "        with open(path, 'rb') as data:\n"
        "            data.seek(t.header.headerlen)\n"
        "            for recno in range(1, t.header.numrecords + 1):\n"
        "                flag = data.read(1)\n"
        "                vals = []\n"
        "                for f in t.fields:\n"
        "                    v = parse(f, data.read(f.length))\n"
        "                    if v is None: v = ''\n"
        "                    elif hasattr(v, 'strftime'): v = v.strftime('%Y%m%d')\n"
        "                    elif v is True: v = 'T'\n"
        "                    elif v is False: v = 'F'\n"
        "                    elif isinstance(v, float): v = '%.4f' % v\n"
        "                    vals.append(str(v).rstrip(' '))\n"
        "                out.write(b'R\\x1f%d\\x1f%s\\x1f' % (recno, b'1' if flag == b'*' else b'0'))\n"
        "                out.write('\\x1f'.join(vals).encode('latin-1') + b'\\n')\n"
        "    except Exception as e:\n"
        "        out.write(('X\\x1f' + repr(e).replace('\\n', ' ') + '\\n').encode('latin-1', 'replace'))\n";
    std::string cmd = "/usr/bin/python3 -c \"$VRQ_DUMPER\" '" + folder + "'";
    for (const std::string& t : tables) cmd += " " + t;
    ::setenv("VRQ_DUMPER", script, 1);
    std::map<std::string, TableDump> out;
    FILE* f = ::popen(cmd.c_str(), "r");
    if (!f) return out;
    std::string all;
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) all.append(buf, n);
    ::pclose(f);
    TableDump* t = nullptr;
    std::istringstream in(all);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> parts;
        for (size_t at = 0;;) {
            const size_t sep = line.find('\x1f', at);
            parts.push_back(line.substr(at, sep == std::string::npos ? std::string::npos : sep - at));
            if (sep == std::string::npos) break;
            at = sep + 1;
        }
        if (parts[0] == "T" && parts.size() > 1) t = &out[parts[1]];
        if (!t) continue;
        if (parts[0] == "F" && parts.size() == 4)
            t->columns.push_back({parts[1], parts[2].empty() ? 'C' : parts[2][0], std::atoi(parts[3].c_str())});
        else if (parts[0] == "N" && parts.size() == 2)
            t->count = std::atol(parts[1].c_str());
        else if (parts[0] == "X")
            t->failure = parts.size() > 1 ? parts[1] : "?";
        else if (parts[0] == "R" && parts.size() == t->columns.size() + 3)
            t->rows.push_back({std::atol(parts[1].c_str()), parts[2] == "1", {parts.begin() + 3, parts.end()}});
    }
    for (const std::string& name : tables)
        if (!out.count(name)) out[name].failure = "not read";
    return out;
}

// The key of a tag's expression for a row, from the row's values: fields,
// DTOS(), UPPER() and PADL(field, n, 'c') joined by "+"; FALSE when the
// expression is of another kind (the key is then not compared).
inline bool key_of(const TableDump& t, const Row& r, const std::string& expr, std::string& key) {
    key.clear();
    std::string e;
    for (char c : expr)
        if (c != ' ') e += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Parts at the top level split by '+'.
    std::vector<std::string> parts;
    int depth = 0;
    std::string cur;
    for (char c : e) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == '+' && depth == 0) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    for (const std::string& p : parts) {
        auto inner = [&](const char* fn) -> std::string {
            const size_t n = std::strlen(fn);
            if (p.size() > n + 2 && p.compare(0, n + 1, std::string(fn) + "(") == 0 && p.back() == ')')
                return p.substr(n + 1, p.size() - n - 2);
            return "";
        };
        if (std::string f = inner("DTOS"); !f.empty()) {
            const int c = t.column(f);
            if (c < 0 || t.columns[static_cast<size_t>(c)].type != 'D') return false;
            const std::string d = r.values[static_cast<size_t>(c)];
            key += d.empty() ? std::string(8, ' ') : d;
        } else if (std::string f = inner("UPPER"); !f.empty()) {
            if (t.column(f) < 0) return false;
            for (char ch : t.text(r, f)) key += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        } else if (std::string f = inner("PADL"); !f.empty()) {
            const size_t c1 = f.find(','), c2 = f.find(',', c1 + 1);
            if (c1 == std::string::npos || c2 == std::string::npos || f.size() < c2 + 4) return false;
            const std::string field = f.substr(0, c1);
            const int width = std::atoi(f.substr(c1 + 1, c2 - c1 - 1).c_str());
            const char fill = f[c2 + 2];
            const int c = t.column(field);
            if (c < 0) return false;
            std::string v = r.values[static_cast<size_t>(c)];
            if (t.columns[static_cast<size_t>(c)].type == 'N') {
                const size_t dot = v.find('.');
                if (dot != std::string::npos) v = v.substr(0, dot);
            }
            if (static_cast<int>(v.size()) < width) v = std::string(static_cast<size_t>(width) - v.size(), fill) + v;
            key += v;
        } else {
            const int c = t.column(p);
            if (c < 0 || t.columns[static_cast<size_t>(c)].type != 'C') return false;
            key += t.text(r, p);
        }
    }
    return true;
}

// What the compound index of a table breaks against its rows, read by the
// tests' own CDX reader: each tag's tree whole (links, separators, one
// depth), its keys in order, every live row once under the key its fields
// make, no entry past the table's end. "" when whole.
inline std::string index_faults(const std::string& folder, const std::string& table, const TableDump& t) {
    std::ifstream in(folder + "/" + table + ".CDX", std::ios::binary);
    if (!in) return table + ".CDX missing\n";
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    dbf::cdxcheck::Reader r(bytes);
    std::string out;
    const int failures_before = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    for (const dbf::cdxcheck::TagInfo& tag : r.tags()) {
        r.check_tree(tag.root, tag.key_len, ' ');
        const std::vector<dbf::cdxcheck::Entry> entries = r.walk(tag.root, tag.key_len, ' ');
        const std::string at = table + " tag " + tag.name + ": ";
        std::map<long, std::string> seen;
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& [key, recno] = entries[i];
            if (recno < 1 || static_cast<long>(recno) > t.count)
                out += at + "an entry names record " + std::to_string(recno) + " of " + std::to_string(t.count) + "\n";
            if (!seen.emplace(recno, key).second) out += at + "record " + std::to_string(recno) + " twice\n";
            if (i > 0 && !tag.descending && entries[i - 1].first > key)
                out += at + "keys out of order at record " + std::to_string(recno) + "\n";
        }
        if (!tag.for_expr.empty()) continue;
        for (const Row& row : t.rows) {
            auto e = seen.find(row.recno);
            if (e == seen.end()) {
                if (!row.deleted) out += at + "live record " + std::to_string(row.recno) + " missing\n";
                continue;
            }
            std::string want;
            if (!key_of(t, row, tag.key_expr, want)) continue;
            want = want.substr(0, tag.key_len);
            want.append(tag.key_len > want.size() ? tag.key_len - want.size() : 0, ' ');
            if (e->second != want)
                out += at + "record " + std::to_string(row.recno) + " under key '" + vouchertrials::codes(e->second) +
                       "', its fields make '" + vouchertrials::codes(want) + "'\n";
        }
    }
    if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() != failures_before)
        out += table + ".CDX: its tree is not whole (the failures above)\n";
    return out;
}

// ---- the log the stations share -------------------------------------------------------------

// One line a write(2) on a file opened for appending: the lines of all
// stations interleave whole, in the order they were written.
inline void log_line(const std::string& path, const std::string& line) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string l = line + "\n";
    if (::write(fd, l.data(), l.size()) != static_cast<ssize_t>(l.size())) {
    }
    ::close(fd);
}

inline std::string hex(const std::string& s) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) out += d[c >> 4], out += d[c & 15];
    return out.empty() ? "-" : out;
}
inline std::string unhex(const std::string& s) {
    if (s == "-") return "";
    std::string out;
    for (size_t i = 0; i + 1 < s.size(); i += 2) out += static_cast<char>(std::stoi(s.substr(i, 2), nullptr, 16));
    return out;
}

// What a station tells the user: its boxes, one a line. Questions whether
// to keep trying for a lock are answered yes a few times, as a clerk does
// while a colleague finishes, then no.
class StationUi : public core::Ui {
public:
    std::string text;
    int questions = 0;
    void error_box(const Value&, const std::string& t) override { text += t + "\n"; }
    void info_box(const Value&, const std::string& caption, const std::string& t) override {
        text += caption + ": " + t + "\n";
    }
    void warning_box(const Value&, const std::string& caption, const std::string& t) override {
        text += caption + ": " + t + "\n";
    }
    void log_error_box(const Value&, const std::string& t) override { text += t + "\n"; }
    bool yes_no_box(const Value&, const std::string&, const std::string&, bool) override { return ++questions <= 5; }
    bool retry_cancel_box(const Value&, const std::string&, const std::string&) override { return ++questions <= 5; }
    void status_text(const std::string&) override {}
    void sleep_ms(unsigned ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 20u))); }
};

// ---- what the stations write ----------------------------------------------------------------

inline constexpr int kNumbers = 30;  // voucher and cheque numbers drawn from 1..kNumbers
inline constexpr int kDays = 5;      // cash-book days
inline constexpr int kBills = 4;     // sale bills the cheques received settle, purchase bills those issued
inline constexpr double kBillAmount = 5000000;

inline Value cash_day(int d) { return Value::date(rt::ymd_to_day(2024, 5, 1 + d)); }
inline std::string cheque_tag(unsigned seed) { return "CHQ " + std::to_string(seed); }
inline std::string entry_tag(unsigned seed) { return "Q" + std::to_string(seed); }

// The voucher of an attempt, from what the log holds of it.
inline accounts::vouchers::EntryVoucher voucher_of(int family, int number, int lines, unsigned seed) {
    return vouchertrials::voucher(static_cast<vouchertrials::Family>(family), number, lines, seed);
}

// One side of the post-dated cheques: those received from the customer C1
// against its sale bills and deposited, or those issued to the supplier P1
// against its purchase bills and cleared, each into a voucher of its own
// series. The log tells a side's writes by its letter.
struct ChequeSide {
    char kind;                   // the log's letter
    const char* series;          // the cheques' series
    const char* vouchers;        // the series of the vouchers they are converted into
    const char* party;           // the account of every cheque
    const char* bills;           // the series of the bills they settle
    int factor;                  // +1 received, -1 issued
    const char* conversion;      // the conversion's name in faults
};
inline const ChequeSide& received_side() {
    static const ChequeSide s{'Q', "Rp ", "BR ", "C1", "SI ", 1, "deposit"};
    return s;
}
inline const ChequeSide& issued_side() {
    static const ChequeSide s{'I', "Ip ", "BP ", "P1", "PI ", -1, "clearing"};
    return s;
}

struct ChequeSpec {
    int number = 0;
    std::vector<std::pair<int, long>> bills;  // bill number, paise received
    long amount() const {
        long a = 0;
        for (const auto& b : bills) a += b.second;
        return a;
    }
};

inline accounts::bank::Cheque cheque_of(const ChequeSpec& s, unsigned seed, const ChequeSide& side = received_side()) {
    accounts::bank::Cheque c;
    c.series = side.series;
    c.number = s.number;
    c.date = Value::date(rt::ymd_to_day(2024, 5, 2));
    c.account = side.party;
    c.amount = static_cast<double>(s.amount()) / 100;
    c.cheque_no = std::to_string(seed % 1000000);
    c.cheque_date = Value::date(rt::ymd_to_day(2024, 6, 15));
    c.bank = cheque_tag(seed);
    return c;
}

inline std::vector<accounts::bank::ChequeBill> cheque_bills(const ChequeSpec& s,
                                                          const ChequeSide& side = received_side()) {
    std::vector<accounts::bank::ChequeBill> out;
    for (const auto& [n, paise] : s.bills) {
        accounts::bank::ChequeBill b;
        b.series = side.bills;
        b.voucher = rt::padl(std::to_string(n), 6, '0');
        b.item = std::string{static_cast<char>(128), static_cast<char>(129)};
        b.bill_no = n;
        b.received = static_cast<double>(paise) / 100;
        out.push_back(b);
    }
    return out;
}

// The company of the office in the default folder: the voucher trials'
// accounts and vouchers, sale bills of a customer and purchase bills of a
// supplier for the cheques. "" or what went wrong.
inline std::string build_company() {
    if (std::string why = vouchertrials::build_company(); !why.empty()) return why;
    for (const char* cls : {"PDCHDR", "PDCDTL", "CHQISSUE"}) vouchertrials::open(cls)->CLOSE();
    for (const char* c : {"C1", "SALES", "P1", "PURCH"}) vouchertrials::add_account(c, 0);
    for (int n = 1; n <= kBills; ++n) {
        if (!LEDGERPOST({Value("SI "), Value(n), Value::date(rt::ymd_to_day(2024, 4, n)),
                         Value(rt::Array{Value("C1"), Value("SALES")}),
                         Value(rt::Array{Value(-kBillAmount), Value(kBillAmount)}), Value("Sale bill")}))
            return "sale bill " + std::to_string(n) + " refused";
        if (!LEDGERPOST({Value("PI "), Value(n), Value::date(rt::ymd_to_day(2024, 4, n)),
                         Value(rt::Array{Value("P1"), Value("PURCH")}),
                         Value(rt::Array{Value(kBillAmount), Value(-kBillAmount)}), Value("Purchase bill")}))
            return "purchase bill " + std::to_string(n) + " refused";
    }
    return "";
}

// The company of the default folder made current as the company list
// makes it (the writes cut short finished there); it stays current.
inline bool open_company() {
    auto company = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
    company->DIR = Value(rt::settings().default_dir);
    company->STARTDT = Value::date(rt::ymd_to_day(2024, 4, 1));
    company->ENDDT = Value::date(rt::ymd_to_day(2025, 3, 31));
    return company->SETASCURRENT(Value(), Value(), Value(false));
}

// The disk of the company folder as every station process of a run sees
// it: whether it is full just now, in memory the run's processes share
// (none when the run's disk never fills).
inline std::atomic<int>*& shared_disk() {
    static std::atomic<int>* full = nullptr;
    return full;
}
inline bool disk_filling() { return shared_disk() != nullptr; }
inline bool disk_full_now() { return shared_disk() && shared_disk()->load() != 0; }
// writefault's question before each write of a station to the company folder.
inline bool disk_has_room(long) { return !disk_full_now(); }

// A station's start: a PC of its own (its program's marks of the companies
// it runs in are its own), the company opened as its program opens it. On
// a disk that fills and empties, an opening refused is tried again, as the
// clerk does once he has read the box, each refusal told to the log with
// what it said (seed `life` * 100000). FALSE, told to the log, when the
// company did not open.
inline bool start_station(const std::string& log, int st, StationUi& user, unsigned life = 0) {
    const std::string pc = log + ".pc" + std::to_string(st);
    std::filesystem::create_directories(pc);
    os::set_runtime_dir(pc);
    // The other stations write the same accounts meanwhile: a balance moves
    // by their lines too, so the checked build's watch over one write's
    // balances does not hold here; the run's end checks every balance.
    VRQ_CHECKED_ONLY(rt::checked::other_writers() = true;)
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (open_company()) return true;
        if (!disk_filling()) break;
        const std::string who = std::to_string(st) + " " + std::to_string(life * 100000u);
        log_line(log, "A " + who + " O open");
        log_line(log, "E " + who + " refused " + hex(user.text));
        user.text.clear();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    log_line(log, "O " + std::to_string(st) + " " + hex(user.text));
    return false;
}

// A cheque of the receipt series as its lists show it: whether it is
// there, cancelled, and the voucher a presented one names (series and
// number, "" when pending).
struct ChequeState {
    bool found = false, cancelled = false;
    std::string voucher;
    long long amount = 0;  // paise
};
inline ChequeState cheque_state(int number, const std::string& series = "Rp ") {
    auto h = vouchertrials::open("PDCHDR", names::PDCHDR::Tag::PDC_NO());
    ChequeState c;
    if (h->seek(Value(accounts::pdc::cheque_key(series, number)), false)) {
        c.found = true;
        c.amount = std::llround(tables::num(h->get(names::PDCHDR::Fld::PDCAMTRECD())) * 100);
        c.cancelled = rt::alltrim(rt::string_or_empty(h->get(names::PDCHDR::Fld::PDCACISNO()))) == "CANCL";
        if (rt::is_true(h->get(names::PDCHDR::Fld::PDCPRESENT())))
            c.voucher = rt::string_or_empty(h->get(names::PDCHDR::Fld::PDCGLVTSR())) +
                        rt::string_or_empty(h->get(names::PDCHDR::Fld::PDCGLVHNO()));
        if (rt::alltrim(c.voucher).empty()) c.voucher.clear();
    }
    h->CLOSE();
    return c;
}

inline constexpr const char* kDepositSeries = "BR ";
inline Value deposit_day() { return Value::date(rt::ymd_to_day(2024, 5, 20)); }

// The cheque deposited into the bank (or, issued, cleared for `paise`, the
// amount the list shows) as the conversion window converts it, its
// voucher's number reserved in the number table under the station's own
// machine id: TRUE when it was converted.
inline bool deposit_cheque(int st, int number, const ChequeSide& side = received_side(), long long paise = 0) {
    auto w = rt::ref_cast<PDCVOUCHER>(rt::create("PDCVOUCHER"_sym));
    w->MPDCMSR = side.series;
    w->MFACTOR = side.factor;
    w->VTSERIES = side.vouchers;
    w->PDCDATE = deposit_day();
    w->MACHINEID = std::string(1, static_cast<char>('S' + 128)) + "T" + std::to_string(st);
    accounts::pdc::Selection row;
    row.account = side.party;
    row.entry = number;
    row.amount = static_cast<double>(paise) / 100;
    row.bank = "BANK1";
    w->PDCRNGARRAY = rt::Array();
    w->PDCRNGARRAY.add(accounts::pdc::row_of(row));
    w->POSTVOUCHER();
    return w->MSEQLIST.size() == 1;
}

// One write of a post-dated cheque by station `st`, told to the log as
// `who` (its station and seed) before it starts; TRUE when answered done,
// else `error` may say why.
inline bool cheque_write(const std::string& log, const std::string& who, int st, unsigned seed,
                         const std::function<int(int, int)>& pick, std::string& error,
                         const ChequeSide& side = received_side()) {
    bool done = false;
    // A post-dated cheque received against one or two bills, one
    // removed as its list removes it (never a presented one), one
    // cancelled, one deposited (converted into its voucher) as the
    // conversion window deposits what its list offers (never a
    // cancelled one), or the voucher made from one removed in
    // voucher entry, which makes the cheque pending again.
    ChequeSpec s;
    s.number = pick(1, kNumbers);
    const int op = pick(0, 9);
    const char* kind = op < 2 ? "remove" : op < 6 ? "new" : op < 8 ? "convert" : op < 9 ? "back" : "cancel";
    std::string bills;
    if (std::strcmp(kind, "new") == 0)
        for (int b = pick(1, 2); b > 0; --b) {
            s.bills.push_back({pick(1, kBills), pick(100, 99999)});
            bills += " " + std::to_string(s.bills.back().first) + ":" + std::to_string(s.bills.back().second);
        }
    if (s.bills.size() == 2 && s.bills[0].first == s.bills[1].first) s.bills.pop_back(), bills = bills.substr(0, bills.rfind(' '));
    // A clearing converts the amount the list shows, told to the log.
    const bool clearing = side.factor < 0 && std::strcmp(kind, "convert") == 0;
    ChequeState was;
    if (clearing) was = cheque_state(s.number, side.series), bills = " " + std::to_string(was.amount);
    log_line(log, "A " + who + " " + side.kind + " " + std::to_string(s.number) + " " + kind + bills);
    if (!clearing) was = cheque_state(s.number, side.series);
    const std::string& voucher = was.voucher;
    if (std::strcmp(kind, "remove") == 0) {
        if (!voucher.empty()) error = "Can Not Delete ,Entry Exist";
        else done = accounts::bank::delete_cheque(side.series, s.number, &error);
    } else if (std::strcmp(kind, "new") == 0) {
        done = accounts::bank::save_new_cheque(cheque_of(s, seed, side), cheque_bills(s, side), &error);
    } else if (std::strcmp(kind, "cancel") == 0) {
        done = was.found && accounts::bank::cancel_cheque(side.series, s.number, &error);
    } else if (std::strcmp(kind, "convert") == 0) {
        if (was.cancelled || (side.factor < 0 && was.amount <= 0)) error = "not offered";
        else done = deposit_cheque(st, s.number, side, was.amount);
    } else if (voucher.empty()) {
        error = "no voucher";
    } else {
        done = accounts::vouchers::remove_voucher(voucher.substr(0, 3), voucher.substr(3), true, &error);
    }
    return done;
}

// One write of a voucher of one of the three series by a station, new,
// changed or removed, told to the log as `who` (its station and seed)
// before it starts; TRUE when answered done, else `error` may say why.
inline bool voucher_write(const std::string& log, const std::string& who, unsigned seed,
                          const std::function<int(int, int)>& pick, std::string& error) {
    const int family = pick(0, 2), number = pick(1, kNumbers), lines = pick(2, 6), op = pick(0, 4);
    const auto v = voucher_of(family, number, lines, seed);
    log_line(log, "A " + who + " V " + std::to_string(family) + " " + std::to_string(number) + " " +
                      (op < 2 ? "new" : op < 4 ? "change" : "remove") + " " + std::to_string(lines));
    if (op >= 4) return accounts::vouchers::remove_voucher(v.series, v.number, true, &error);
    auto w = v;
    w.fresh = op < 2;
    return accounts::vouchers::save_voucher(w, &error);
}

// One write of a station, told to the log as `who` (its station and seed)
// before it starts, its draws from `pick`, its user `user`: TRUE when
// answered done, else `error` may say why.
using StationWrite = std::function<bool(const std::string& who, unsigned seed, const std::function<int(int, int)>& pick,
                                        StationUi& user, std::string& error)>;

// A station's life: its writes one after another until the stop file
// appears (or its seeds run out), each followed in the log by its answer
// ("E station seed done|refused told", told: what its user was shown and
// the error it gave), the company opened first as its program opens it,
// the errors its handler meets told to its user and passed over; `after`,
// when given, runs after each answer is told (the clerk's pause). `life`
// numbers the station's start among all starts of the run; its seeds are
// life * 100000 + its count.
inline int write_station(const std::string& log, const std::string& stop, int st, unsigned life,
                         const StationWrite& write, const std::function<void(const std::function<int(int, int)>&)>& after = {}) {
    StationUi user;
    core::UiScope telling(user);
    rt::ErrorHandlerScope handler([&user](rt::Error& e) -> Value {
        user.text += e.text() + "\n";
        return Value(false);
    });
    std::mt19937 rng(life * 7919u + static_cast<unsigned>(st));
    const std::function<int(int, int)> pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    if (!start_station(log, st, user, life)) return 2;
    for (unsigned n = 1; n < 100000 && ::access(stop.c_str(), F_OK) != 0; ++n) {
        const unsigned seed = life * 100000u + n;
        const std::string who = std::to_string(st) + " " + std::to_string(seed);
        user.text.clear();
        user.questions = 0;
        std::string error;
        const bool done = write(who, seed, pick, user, error);
        std::string said = user.text;
        if (!error.empty() && said.find(error) == std::string::npos) said += error + "\n";
        log_line(log, "E " + who + " " + (done ? "done" : "refused") + " " + hex(said));
        if (after) after(pick);
    }
    return 0;
}

// The office's station: vouchers of the three series, cash-book entries
// and cheques of both sides, drawn one after another.
inline int station(const std::string& log, const std::string& stop, int st, unsigned life) {
    struct Entry {
        int day;
        accounts::cashbook::Entry read;  // as this life saved it, which its list shows
        std::string tag;
    };
    std::vector<Entry> entries;  // the cash-book entries this life saved
    return write_station(log, stop, st, life, [&](const std::string& who, unsigned seed, const auto& pick, StationUi&,
                                                  std::string& error) {
        const int what = pick(0, 11);
        if (what < 6) return voucher_write(log, who, seed, pick, error);
        if (what >= 8) {
            // A cheque received, or (one in three) issued.
            return cheque_write(log, who, st, seed, pick, error, what < 10 ? received_side() : issued_side());
        }
        // A cash-book entry: a new one, or one this life saved changed or
        // removed.
        bool done = false;
        const int op = entries.empty() ? 0 : pick(0, 3);
        const size_t which = entries.empty() ? 0 : static_cast<size_t>(pick(0, static_cast<int>(entries.size()) - 1));
        const int day = op == 0 ? pick(0, kDays - 1) : entries[which].day;
        const bool receipt = pick(0, 1) == 1;
        const std::string account = vouchertrials::parties()[static_cast<size_t>(pick(0, 5))];
        const long paise = pick(100, 9999999);
        const std::string tag = entry_tag(seed);
        const std::string was = op == 0 ? "-" : entries[which].tag;
        log_line(log, "A " + who + " C " + std::to_string(day) + " " + (op == 0 ? "new" : op == 1 ? "remove" : "change") +
                          " " + was + " " + (receipt ? "1" : "0") + " " + hex(account) + " " + std::to_string(paise));
        // A write refused with the promise that the next opening completes
        // it stands as done for this life's list: an entry whose removal was
        // promised, or that was found removed, is no longer this life's to
        // write (its item number may soon be another entry's, as a clerk's
        // list read again no longer shows it).
        auto promised = [&] { return error.find(vouchertrials::kCompletedLater) != std::string::npos; };
        if (op == 1) {
            done = accounts::cashbook::remove_entry(cash_day(day), entries[which].read, &error);
            if (done || promised()) entries.erase(entries.begin() + static_cast<long>(which));
        } else {
            accounts::cashbook::EntryInput in{receipt, account, static_cast<double>(paise) / 100, tag, "CASH " + tag};
            std::string serial;
            done = accounts::cashbook::save_entry(cash_day(day), op == 0 ? accounts::cashbook::Entry{} : entries[which].read,
                                                  in, &error, &serial);
            // What the entry holds once written, as the day's list reads it.
            auto as_saved = [&](const std::string& s) {
                return accounts::cashbook::Entry{s, rt::padr(account, 7).substr(0, 7),
                                                 (receipt ? 1 : -1) * static_cast<double>(paise) / 100,
                                                 rt::padr(tag, 10).substr(0, 10), in.narration};
            };
            if (done && op == 0) entries.push_back({day, as_saved(serial), tag});
            if ((done || promised()) && op != 0) entries[which] = {day, as_saved(entries[which].read.serial), tag};
            if (!done && op != 0 && error.find("removed at another station") != std::string::npos)
                entries.erase(entries.begin() + static_cast<long>(which));
        }
        return done;
    });
}

// ---- the run --------------------------------------------------------------------------------

// How a run goes beside its stations' writes: one station at a time killed
// every 0.2 to 2 seconds and started again (or none), and the company
// folder's disk full for 0.5 to 2.5 seconds every 2 to 5 (or never).
struct RunShape {
    bool kills = true;
    bool filling_disk = false;
};

struct RunCounts {
    int kills = 0;
    long attempts = 0, done = 0;
    int fills = 0;             // the times the disk was full
    double full_seconds = 0;   // and for how long in all
    int errors = 0;            // station processes ended by an error: neither a kill nor a clean end
    std::string faults;
};

// What ended a station process that was not killed: "exit n" or "signal n".
inline std::string ending(int status) {
    return WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                             : "signal " + std::to_string(WTERMSIG(status));
}

// Stations at once on the company of the default folder for `seconds`
// (or until `kills` kills when above 0), one of them killed every 0.2 to
// 2 seconds and started again (as `shape` asks), the disk filling and
// emptying meanwhile when it asks for that; then every station stopped. A
// station that ends by itself (an error thrown out of a write, told to the
// log as "X station text", or an abort) is counted and started again. The
// log is written to `log`.
// `body` is a station's life in its process (office::station, or another
// family's); it ends when the stop file, the log's name with ".stop",
// appears.
using Station = std::function<int(const std::string& log, const std::string& stop, int st, unsigned life)>;
inline RunCounts run_office(int stations, double seconds, int kills, const std::string& log, std::mt19937& draws,
                            const Station& body, const RunShape& shape = {}) {
    RunCounts c;
    const std::string stop = log + ".stop";
    ::unlink(stop.c_str());
    ::unlink(log.c_str());
    GLOBALCLOSE();
    // The disk's state, shared with every station forked from here on.
    if (shape.filling_disk && !shared_disk()) {
        void* page = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (page != MAP_FAILED) shared_disk() = new (page) std::atomic<int>(0);
    }
    std::atomic<int>* const disk = shape.filling_disk ? shared_disk() : nullptr;
    if (shape.filling_disk && !disk) c.faults += "no memory shared for the disk's state\n";
    const std::string folder = vouchertrials::folder();
    unsigned life = 0;
    std::vector<pid_t> pids(static_cast<size_t>(stations));
    auto start = [&](int st) {
        const unsigned mine = ++life;
        pids[static_cast<size_t>(st)] = ::fork();
        if (pids[static_cast<size_t>(st)] == 0)
            testkit::run_child(
                [&] {
                    if (disk)
                        writefault::arm(folder, 1, writefault::Mode::Gate, disk_has_room);
                    else
                        shared_disk() = nullptr;
                    // An error thrown out of a write ends the program, as
                    // nothing above the write catches it: told, then ended.
                    try {
                        return body(log, stop, st, mine);
                    } catch (const rt::Error& e) {
                        log_line(log, "X " + std::to_string(st) + " " + hex(e.text()));
                    } catch (const std::exception& e) {
                        log_line(log, "X " + std::to_string(st) + " " + hex(e.what()));
                    }
                    return 99;
                },
                static_cast<unsigned>(seconds) + 600);
    };
    // The disk's filling, drawn from the run's draws: room for 2-5 s, full for 0.5-2.5 s.
    std::atomic<bool> filling_ends{false};
    std::thread filler;
    if (disk) {
        std::mt19937 fills(draws());
        filler = std::thread([&c, &filling_ends, disk, fills]() mutable {
            auto wait = [&](int ms) {
                for (int waited = 0; waited < ms && !filling_ends; waited += 10)
                    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(10, ms - waited)));
            };
            while (!filling_ends) {
                wait(std::uniform_int_distribution<int>(2000, 5000)(fills));
                if (filling_ends) break;
                const int full = std::uniform_int_distribution<int>(500, 2500)(fills);
                disk->store(1);
                ++c.fills;
                const auto from = std::chrono::steady_clock::now();
                wait(full);
                disk->store(0);
                c.full_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
            }
        });
    }
    std::map<std::string, int> ended_by_itself;  // how, and how many times
    // Stations that ended by themselves, counted and started again.
    auto restart_ended = [&] {
        for (int st = 0; st < stations; ++st) {
            int status = 0;
            if (::waitpid(pids[static_cast<size_t>(st)], &status, WNOHANG) != pids[static_cast<size_t>(st)]) continue;
            ++ended_by_itself["station " + std::to_string(st) + " " + ending(status)];
            ++c.errors;
            log_line(log, "K " + std::to_string(st));
            start(st);
        }
    };
    for (int st = 0; st < stations; ++st) start(st);
    const auto began = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
    while (shape.kills && kills > 0 ? c.kills < kills : elapsed() < seconds) {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(200, 2000)(draws)));
        const int st = std::uniform_int_distribution<int>(0, stations - 1)(draws);
        restart_ended();
        if (!shape.kills) continue;
        ::kill(pids[static_cast<size_t>(st)], SIGKILL);
        const int ended = testkit::wait_for(pids[static_cast<size_t>(st)]);
        if (ended != 128 + SIGKILL) {
            ++ended_by_itself["station " + std::to_string(st) + " " +
                              (ended > 128 ? "signal " + std::to_string(ended - 128) : "exit " + std::to_string(ended))];
            ++c.errors;
        }
        log_line(log, "K " + std::to_string(st));
        ++c.kills;
        start(st);
    }
    // The disk has room again while the stations end their writes.
    filling_ends = true;
    if (filler.joinable()) filler.join();
    if (disk) disk->store(0);
    restart_ended();
    log_line(log, "S");
    { std::ofstream(stop.c_str()) << "stop\n"; }
    for (int st = 0; st < stations; ++st) {
        // A station ends its write and stops; one that hangs is a fault.
        pid_t p = pids[static_cast<size_t>(st)];
        int status = 0;
        bool ended = false;
        for (int i = 0; i < 1200 && !ended; ++i) {
            if (::waitpid(p, &status, WNOHANG) == p)
                ended = true;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!ended) {
            c.faults += "station " + std::to_string(st) + " did not stop within a minute\n";
            ::kill(p, SIGKILL);
            ::waitpid(p, &status, 0);
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++ended_by_itself["station " + std::to_string(st) + " " + ending(status) + " at the stop"];
            ++c.errors;
        }
    }
    if (c.errors > 0) {
        c.faults += std::to_string(c.errors) + " station processes ended by an error, neither killed nor at their end:\n";
        for (const auto& [how, n] : ended_by_itself) c.faults += "  " + how + ": " + std::to_string(n) + "\n";
    }
    ::unlink(stop.c_str());
    return c;
}

// ---- the judgement --------------------------------------------------------------------------

// One write as the log tells it.
struct Attempt {
    int station = 0;
    unsigned seed = 0;
    char kind = 0;  // V voucher, C cash-book entry, Q cheque
    std::vector<std::string> words;  // the rest of its line
    long begun = 0, ended = -1;      // log positions: its start, its answer or its station's kill
    enum Answer { Unknown, Done, Refused } answer = Unknown;
    std::string told;
    bool promised() const {
        return answer == Done ||
               (answer == Refused && told.find(vouchertrials::kCompletedLater) != std::string::npos);
    }
};

// A message with each file it names (C:\KN\UNDO123-ab.UJN) told by its
// extension alone (<file>.UJN), so that the same message about files of
// one kind is counted as one.
inline std::string without_names(const std::string& text) {
    static const std::regex file(R"([A-Za-z]:\\[^ ]*\\[^ \\.]*)");
    return std::regex_replace(text, file, "<file>");
}

// The first line of a text ("-" when it is empty).
inline std::string first_line(const std::string& text) {
    const std::string line = text.substr(0, text.find('\n'));
    return line.empty() ? "-" : line;
}

// The refusal a write was told beside the promise that a voucher will be
// completed at the next opening (two results for one write: the promise
// was another station's voucher or the refusal is not true); "" when it
// was told no such pair.
inline std::string refused_beside_promise(const Attempt& a) {
    if (a.told.find(vouchertrials::kCompletedLater) == std::string::npos) return "";
    for (const char* refusal : {"was not saved", "was not removed", "exists already", "please save again",
                                "please remove again", "Nothing was changed", "nothing was saved"})
        if (a.told.find(refusal) != std::string::npos) return refusal;
    return "";
}

// The kind of write an attempt was, in words: "cheque new", "voucher remove", ...
inline std::string write_kind(const Attempt& a) {
    auto word = [&a](size_t i) { return a.words.size() > i ? a.words[i] : std::string("?"); };
    switch (a.kind) {
    case 'V': return "voucher " + word(2);
    case 'C': return "cash-book entry " + word(1);
    case 'Q': return "cheque " + word(1);
    case 'I': return "issued cheque " + word(1);
    case 'P': return "run " + word(0);
    case 'O': return "opening of the company";
    default: return std::string(1, a.kind) + " " + word(0);
    }
}

inline std::vector<Attempt> read_log(const std::string& path, long& attempts, long& done, std::string& faults) {
    std::ifstream in(path);
    std::vector<Attempt> all;
    std::map<std::string, size_t> open;  // "station seed" -> attempt
    std::map<int, std::string> running;  // station -> its attempt under way
    std::map<std::string, int> thrown;   // the writes an error thrown out of ended, by kind and text
    long pos = 0;
    for (std::string line; std::getline(in, line); ++pos) {
        std::istringstream w(line);
        std::string k;
        w >> k;
        if (k == "A") {
            Attempt a;
            w >> a.station >> a.seed >> a.kind;
            for (std::string x; w >> x;) a.words.push_back(x);
            a.begun = pos;
            const std::string id = std::to_string(a.station) + " " + std::to_string(a.seed);
            open[id] = all.size();
            running[a.station] = id;
            all.push_back(a);
        } else if (k == "E") {
            int st;
            unsigned seed;
            std::string answer, told;
            w >> st >> seed >> answer >> told;
            auto it = open.find(std::to_string(st) + " " + std::to_string(seed));
            if (it == open.end()) continue;
            Attempt& a = all[it->second];
            a.ended = pos;
            a.answer = answer == "done" ? Attempt::Done : Attempt::Refused;
            a.told = unhex(told);
            running.erase(st);
        } else if (k == "O") {
            int st;
            std::string told;
            w >> st >> told;
            faults += "station " + std::to_string(st) + " could not open the company: " + unhex(told) + "\n";
        } else if (k == "K" || k == "X") {
            int st;
            std::string told;
            w >> st >> told;
            if (auto r = running.find(st); r != running.end()) {
                all[open[r->second]].ended = pos;
                if (k == "X") ++thrown[write_kind(all[open[r->second]]) + ": " + without_names(unhex(told))];
                running.erase(r);
            } else if (k == "X") {
                ++thrown["outside a write: " + without_names(unhex(told))];
            }
        }
    }
    for (const auto& [what, n] : thrown)
        faults += "a station ended on an error thrown out of its write (" + std::to_string(n) + " times), " + what + "\n";
    for (auto& [st, id] : running) all[open[id]].ended = pos;
    attempts = static_cast<long>(all.size());
    done = static_cast<long>(std::count_if(all.begin(), all.end(), [](const Attempt& a) { return a.answer == Attempt::Done; }));
    return all;
}

// The words of the data engine in a text told to a clerk, or a file named
// as Linux names it: the first such words found ("" when the text is all
// the program's own). The engine's errors read "<description> (<operation>):
// <file>", as a table, an index or a work area a failed write closed
// reports them; a clerk's refusal names what was not saved instead.
inline std::string engine_words(const std::string& text) {
    static const char* const phrases[] = {
        "Work area not in use", "Workarea not in use", "Workarea not indexed", "Write error", "Read error",
        "Create error", "Open error", "Close error", "Cannot write the index", "Cannot read the index",
        "Cannot open the index", "Cannot create the index", "The index was damaged by a failed write",
        "No controlling order", "Corruption detected", "Corrupted table", "Append lock", "Lock required",
        "Cannot open for writing", "Cannot truncate", "Cannot flush", "Table cannot be written",
        "No space left on device", "Input/output error", "Disk quota exceeded", "Bad file descriptor",
        "No such file or directory", "Read-only file system"};
    for (const char* p : phrases)
        if (text.find(p) != std::string::npos) return p;
    // An operation as the engine names it in brackets: "(DBSERVER:SEEK)".
    static const std::regex operation(R"(\([A-Z][A-Z0-9_]*:[A-Z0-9_]+\))");
    // A path from the root, "/tmp/x" (a word's own slash, "Receipt/Jama",
    // follows a letter).
    static const std::regex linux_path(R"((^|[^A-Za-z0-9_.\\/])/[A-Za-z0-9._-]+/)");
    std::smatch m;
    if (std::regex_search(text, m, operation)) return m.str();
    if (std::regex_search(text, m, linux_path)) return "a Linux path";
    return "";
}

// The writes of a run told the engine's words or a Linux path (each kind
// of write and text once, with how many and one write's whole text), as
// faults; "" when every text told is the program's own.
inline std::string engine_words_told(const std::vector<Attempt>& log) {
    struct Seen {
        int n = 0;
        const Attempt* first = nullptr;
    };
    std::map<std::string, Seen> seen;  // kind of write, words, text -> how often
    for (const Attempt& a : log) {
        std::istringstream lines(a.told);
        for (std::string line; std::getline(lines, line);) {
            const std::string words = engine_words(line);
            if (words.empty()) continue;
            Seen& s = seen[write_kind(a) + "|" + words + "|" + line];
            if (!s.n++) s.first = &a;
        }
    }
    std::string out;
    for (const auto& [key, s] : seen) {
        const size_t bar = key.find('|'), bar2 = key.find('|', bar + 1);
        out += std::to_string(s.n) + " writes (" + key.substr(0, bar) + ") were told the engine's words (" +
               key.substr(bar + 1, bar2 - bar - 1) + "): " + key.substr(bar2 + 1) + "\n  station " +
               std::to_string(s.first->station) + " write " + std::to_string(s.first->seed) + " was told:\n";
        std::istringstream lines(s.first->told);
        int n = 0;
        for (std::string line; std::getline(lines, line); ++n)
            if (n < 8) out += "    " + line + "\n";
        if (n > 8) out += "    ... (" + std::to_string(n) + " lines in all)\n";
    }
    return out;
}

// What the stations told their users in a run, each text once with how
// many writes it came with and how those were answered, for the trial's
// reader to weigh against what the books hold.
inline std::string told_texts(const std::vector<Attempt>& log) {
    std::map<std::string, std::pair<long, long>> seen;  // text -> writes done, refused
    for (const Attempt& a : log) {
        std::istringstream lines(a.told);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) (a.answer == Attempt::Done ? seen[line].first : seen[line].second) += 1;
    }
    std::string out;
    for (const auto& [text, n] : seen)
        out +=
            "  told (" + std::to_string(n.first) + " done, " + std::to_string(n.second) + " refused): " + text + "\n";
    return out;
}

// Of the writes of one voucher or cheque (each with the state it leaves:
// a version's seed, 0 for none), whether the state found may stand: it is
// left by a write that was not refused with nothing written, and no write
// answered done began after that one ended. The initial state is a write
// answered done before the log.
// A write promised rather than answered done (refused, told that its
// voucher will be completed at the next opening) has `told_later`.
struct Version {
    unsigned state = 0;
    long begun = -1, ended = -1;
    bool promised = true, refused_clean = false, told_later = false;
};
inline std::string writes_text(const std::vector<Version>& writes) {
    std::string out;
    for (const Version& w : writes)
        out += "    " + (w.state ? "version " + std::to_string(w.state) : std::string("none")) + " from " +
               std::to_string(w.begun) + " to " + std::to_string(w.ended) +
               (w.refused_clean ? " refused"
                : w.told_later  ? " refused, told it will be completed at the next opening"
                : w.promised    ? " done"
                                : " cut short") +
               "\n";
    return out;
}
inline bool may_stand(const std::vector<Version>& writes, unsigned found) {
    for (const Version& w : writes) {
        if (w.state != found || w.refused_clean) continue;
        bool later = false;
        for (const Version& b : writes) later = later || (b.promised && b.begun > w.ended);
        if (!later) return true;
    }
    return false;
}
// The writes answered done (or promised) whose state is not found although
// no other write could have landed after them (one not refused, still
// under way when they began): each lost.
inline std::vector<const Version*> lost(const std::vector<Version>& writes, unsigned found) {
    std::vector<const Version*> out;
    for (const Version& w : writes) {
        if (!w.promised || w.state == found) continue;
        bool later = false;
        for (const Version& b : writes) later = later || (&b != &w && b.ended > w.begun && !b.refused_clean);
        if (!later) out.push_back(&w);
    }
    return out;
}

inline std::string money(long long paise) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", static_cast<double>(paise) / 100);
    return b;
}
inline long long paise(double x) { return std::llround(x * 100); }

// The number a narration or tag ends in.
inline unsigned trailing_number(const std::string& s) {
    const std::string t = rt::rtrim(s);
    size_t at = t.size();
    while (at > 0 && std::isdigit(static_cast<unsigned char>(t[at - 1]))) --at;
    return at == t.size() ? 0 : static_cast<unsigned>(std::strtoul(t.c_str() + at, nullptr, 10));
}

// What the ledger and the chart break as the readers read them: blank
// rows, a line twice, a voucher that does not sum to zero, a balance that
// is not its opening plus its lines. `lines_of` gets the live lines of
// each voucher (series + number).
inline std::string ledger_read_faults(const TableDump& L, const TableDump& A,
                                      std::map<std::string, std::vector<const Row*>>& lines_of) {
    namespace vt = vouchertrials;
    std::string out;
    std::map<std::string, long long> per_account, per_voucher;
    std::set<std::string> line_keys;
    for (const Row& r : L.rows) {
        if (r.deleted) continue;
        const std::string v = L.text(r, "GLVTSERIES") + L.text(r, "GLVHNO");
        if (rt::alltrim(v).empty()) out += "blank ledger row " + std::to_string(r.recno) + "\n";
        per_account[rt::rtrim(L.text(r, "GLACISNO"))] += paise(L.number(r, "GLAMOUNT"));
        per_voucher[v] += paise(L.number(r, "GLAMOUNT"));
        lines_of[v].push_back(&r);
        if (!line_keys.insert(v + L.text(r, "GLISNO")).second)
            out += "line " + v + vt::codes(L.text(r, "GLISNO")) + " twice\n";
    }
    for (const auto& [v, p] : per_voucher)
        if (p != 0) out += "voucher " + v + " sums to " + money(p) + "\n";
    for (const Row& r : A.rows) {
        if (r.deleted) continue;
        const std::string code = rt::rtrim(A.text(r, "ACISNO"));
        const long long want = paise(A.number(r, "ACOPBAL")) + per_account[code];
        if (paise(A.number(r, "ACCURBAL")) != want)
            out += "account " + code + " balance " + money(paise(A.number(r, "ACCURBAL"))) + ", opening plus lines " +
                   money(want) + "\n";
    }
    return out;
}

// The cheques of one side held against the log: each against its writes,
// its bill rows and their links, its voucher when presented, as a whole
// conversion writes it; every voucher of the side's series named by one
// cheque. "" when every check holds.
inline std::string cheque_faults(const ChequeSide& side, const std::vector<Attempt>& log, const TableDump& L,
                                 const TableDump& C, const TableDump& D, const TableDump& K,
                                 const std::map<std::string, std::vector<const Row*>>& lines_of,
                                 const std::map<std::string, const Row*>& header_of) {
    namespace vt = vouchertrials;
    std::string out;
    const std::string series = side.series, name_of_side = side.factor > 0 ? "cheque " : "issued cheque ";
    std::map<int, const Row*> cheque_row;
    for (const Row& r : C.rows) {
        if (r.deleted || C.text(r, "PDCSR") != series) continue;
        const int n = static_cast<int>(C.number(r, "PDCSEQNO"));
        if (cheque_row.count(n)) out += name_of_side + std::to_string(n) + " twice\n";
        cheque_row[n] = &r;
    }
    std::map<int, std::vector<const Row*>> bills_of;
    for (const Row& r : D.rows)
        if (!r.deleted && D.text(r, "PD2SR") == series) bills_of[static_cast<int>(D.number(r, "PD2SEQNO"))].push_back(&r);
    std::map<std::string, long long> cheque_links;  // cheque line -> its link amount
    for (const Row& r : K.rows) {
        if (r.deleted || K.text(r, "LINKGLSR") != series) continue;
        const std::string from = K.text(r, "LINKGLSR") + K.text(r, "LINKGLVN") + K.text(r, "LINKGLIS");
        if (cheque_links.count(from)) out += "cheque link " + vt::codes(from) + " twice\n";
        cheque_links[from] += paise(K.number(r, "LINKAMOUNT"));
    }
    // The conversions' vouchers: lines by serial, and which cheque names each.
    const std::string party_item{static_cast<char>(128), static_cast<char>(129)};
    const std::string bank_item{static_cast<char>(128), static_cast<char>(128)};
    std::map<std::string, int> named_by;  // conversion's voucher -> the cheque naming it
    // The voucher removals of conversions (any cheque's): from the log's line on.
    std::vector<const Attempt*> backs;
    for (const Attempt& a : log)
        if ((a.kind == 'Q' || a.kind == 'I') && a.words.size() >= 2 && a.words[1] == "back" &&
            !(a.answer == Attempt::Refused && !a.promised()))
            backs.push_back(&a);
    for (int number = 1; number <= kNumbers; ++number) {
        std::vector<Version> writes{{0}};
        std::map<unsigned, const Attempt*> by_seed;
        std::vector<const Attempt*> conversions, cancels;
        for (const Attempt& a : log) {
            if (a.kind != side.kind || a.words.size() < 2 || std::atoi(a.words[0].c_str()) != number) continue;
            if (a.words[1] == "convert") conversions.push_back(&a);
            if (a.words[1] == "cancel") cancels.push_back(&a);
            if (a.words[1] == "convert" || a.words[1] == "back" || a.words[1] == "cancel") continue;
            const bool removal = a.words[1] == "remove";
            writes.push_back({removal ? 0u : a.seed, a.begun, a.ended, a.promised(),
                              a.answer == Attempt::Refused && !a.promised(),
                              a.answer == Attempt::Refused && a.promised()});
            by_seed[a.seed] = &a;
        }
        const auto row = cheque_row.find(number);
        const unsigned found = row == cheque_row.end() ? 0 : trailing_number(C.text(*row->second, "PDCBANK"));
        const std::string name = name_of_side + std::to_string(number);
        if (row != cheque_row.end() && !by_seed.count(found)) {
            out += name + " holds no version written\n";
            continue;
        }
        if (!may_stand(writes, found))
            out += name + " holds " + (found ? "version " + std::to_string(found) : "nothing") + ", which may not stand" +
                   (found ? " (told: " + by_seed[found]->told + ")" : "") + "\n";
        for (const Version* w : lost(writes, found))
            out += name + " lost version " + std::to_string(w->state) +
                   (w->told_later ? " (refused, told it will be completed at the next opening)" : "") + ", holds " +
                   (found ? "version " + std::to_string(found) : "nothing") + "\n";
        // Presented: by a deposit begun after the version stood, the
        // cheque naming a voucher of the deposits' series whose bank and
        // party lines carry its amount; pending: naming none. A deposit
        // answered done stands unless a later write of the cheque or a
        // removal of a deposit's voucher may have undone it.
        bool presented = false, cancelled = false;
        std::string voucher;
        if (found) {
            const Row& c = *row->second;
            presented = C.text(c, "PDCPRESENT") == "T";
            cancelled = rt::rtrim(C.text(c, "PDCACISNO")) == "CANCL";
            // Cancelled by a cancellation begun after the version stood; one
            // answered done stands unless a later write of the cheque may
            // have followed it.
            const long began = by_seed[found]->begun;
            bool cancelling = false;
            for (const Attempt* x : cancels) {
                const bool clean = x->answer == Attempt::Refused && !x->promised();
                cancelling = cancelling || (x->ended > began && !clean);
                if (cancelled || x->answer != Attempt::Done || x->begun < began) continue;
                bool later = false;
                for (const Version& w : writes) later = later || (w.ended > x->begun && !w.refused_clean);
                if (!later) out += name + " was cancelled (answered done) and is not\n";
            }
            if (cancelled && !cancelling) out += name + " is cancelled without a cancellation of its version\n";
            if (cancelled && presented) out += name + " is cancelled and presented\n";
            voucher = C.text(c, "PDCGLVTSR") + C.text(c, "PDCGLVHNO");
            const long version_began = by_seed[found]->begun;
            if (!presented && !rt::alltrim(voucher).empty())
                out += name + " is pending and names voucher " + voucher + "\n";
            if (presented) {
                bool deposited = false;
                for (const Attempt* d : conversions)
                    deposited = deposited || (d->ended > version_began && !(d->answer == Attempt::Refused && !d->promised()));
                if (!deposited) out += name + " is presented without a " + side.conversion + " of its version\n";
                if (C.text(c, "PDCGLVTSR") != side.vouchers || C.text(c, "PDCGLISNO") != party_item)
                    out += name + " is presented and names line " + vt::codes(voucher + C.text(c, "PDCGLISNO")) + "\n";
                if (named_by.count(voucher))
                    out += name + " names voucher " + voucher + ", which cheque " + std::to_string(named_by[voucher]) +
                           " names too\n";
                named_by[voucher] = number;
                // A clearing writes the amount its list showed into the
                // cheque: that of a clearing of the version.
                const long long amount = paise(C.number(c, "PDCAMTRECD"));
                if (side.factor < 0) {
                    bool cleared = false;
                    for (const Attempt* d : conversions)
                        cleared = cleared || (d->ended > version_began && d->words.size() > 2 &&
                                              std::atoll(d->words[2].c_str()) == amount);
                    if (!cleared) out += name + " is cleared for " + money(amount) + ", which no clearing of it asked\n";
                }
                std::map<std::string, std::string> have_lines, want_lines{
                    {bank_item, "BANK1|" + money(-side.factor * amount)},
                    {party_item, std::string(side.party) + "|" + money(side.factor * amount)}};
                if (auto l = lines_of.find(voucher); l != lines_of.end())
                    for (const Row* r : l->second)
                        have_lines[L.text(*r, "GLISNO")] =
                            rt::rtrim(L.text(*r, "GLACISNO")) + "|" + money(paise(L.number(*r, "GLAMOUNT")));
                if (have_lines != want_lines)
                    out += name + " is presented and its voucher " + voucher + " has " +
                           std::to_string(have_lines.size()) + " lines other than its amount's\n";
                if (!header_of.count(voucher)) out += name + "'s voucher " + voucher + " has no header\n";
            }
            for (const Attempt* d : conversions) {
                if (presented || d->answer != Attempt::Done || d->begun < version_began) continue;
                bool undone = false;
                for (const Version& w : writes) undone = undone || (w.ended > d->begun && !w.refused_clean);
                for (const Attempt* b : backs) undone = undone || b->ended > d->begun;
                if (!undone) out += name + " was converted (answered done) and is pending\n";
            }
        }
        std::set<std::string> want, have;
        if (found) {
            const Attempt& a = *by_seed[found];
            long long amount = 0;
            for (size_t i = 2; i < a.words.size(); ++i) {
                const size_t colon = a.words[i].find(':');
                const int bill = std::atoi(a.words[i].substr(0, colon).c_str());
                const long long p = std::atoll(a.words[i].substr(colon + 1).c_str());
                amount += p;
                want.insert(rt::padl(std::to_string(bill), 6, '0') + "|" + money(p));
            }
            if ((side.factor > 0 || !presented) && paise(C.number(*row->second, "PDCAMTRECD")) != amount)
                out += name + " holds " + money(paise(C.number(*row->second, "PDCAMTRECD"))) + ", asked " + money(amount) + "\n";
        }
        // A pending cheque's bill rows each have their link keyed by the
        // cheque line; a presented one's links are its voucher's party
        // line's, one for each bill row.
        std::multiset<std::string> rows_bills, voucher_links;
        for (const Row* r : bills_of[number]) {
            const long long link = -side.factor * paise(D.number(*r, "PD2AMTRECD"));
            have.insert(D.text(*r, "PD2GLVHNO") + "|" + money(paise(D.number(*r, "PD2AMTRECD"))));
            rows_bills.insert(D.text(*r, "PD2GLVHNO") + "|" + money(link));
            const std::string line = series + rt::padl(std::to_string(number), 6, '0') + D.text(*r, "PD2ISNO");
            if (presented) {
                if (cheque_links.count(line)) out += name + " is presented and keeps link " + vt::codes(line) + "\n";
            } else if (cheque_links[line] != link) {
                out += name + " bill row " + vt::codes(D.text(*r, "PD2ISNO")) + " without its link\n";
            }
        }
        if (presented) {
            for (const Row& k : K.rows)
                if (!k.deleted && K.text(k, "LINKGLSR") + K.text(k, "LINKGLVN") + K.text(k, "LINKGLIS") == voucher + party_item)
                    voucher_links.insert(K.text(k, "LINKEDGLVN") + "|" + money(paise(K.number(k, "LINKAMOUNT"))));
            if (voucher_links != rows_bills)
                out += name + " is presented and its voucher's party line has " + std::to_string(voucher_links.size()) +
                       " links, its bill rows " + std::to_string(rows_bills.size()) + "\n";
        }
        // A cancelled cheque keeps none of its bill rows.
        if (cancelled && !have.empty()) out += name + " is cancelled and keeps " + std::to_string(have.size()) + " bill rows\n";
        if (!cancelled && have != want)
            out += name + " has " + std::to_string(have.size()) + " bill rows, asked " + std::to_string(want.size()) + "\n";
    }
    // Every conversion's voucher is named by its cheque, and each of its
    // lines settles what its links hold.
    std::map<std::string, long long> settling;  // line -> its links' amounts
    for (const Row& k : K.rows)
        if (!k.deleted) settling[K.text(k, "LINKGLSR") + K.text(k, "LINKGLVN") + K.text(k, "LINKGLIS")] += paise(K.number(k, "LINKAMOUNT"));
    for (const auto& [v, rows] : lines_of) {
        if (v.substr(0, 3) != side.vouchers) continue;
        if (!named_by.count(v)) out += std::string(side.conversion) + " voucher " + v + " is named by no cheque\n";
        for (const Row* r : rows)
            if (paise(L.number(*r, "GLLINK")) != settling[v + L.text(*r, "GLISNO")])
                out += std::string(side.conversion) + " line " + vt::codes(v + L.text(*r, "GLISNO")) + " settles " +
                       money(paise(L.number(*r, "GLLINK"))) + ", its links " + money(settling[v + L.text(*r, "GLISNO")]) + "\n";
    }
    for (const auto& [v, h] : header_of)
        if (v.substr(0, 3) == side.vouchers && !lines_of.count(v))
            out += std::string(side.conversion) + " header " + v + " without lines\n";
    for (const auto& [line, amount] : cheque_links) {
        const int n = std::atoi(line.substr(3, 6).c_str());
        bool has = false;
        for (const Row* r : bills_of[n])
            has = has || series + rt::padl(std::to_string(n), 6, '0') + D.text(*r, "PD2ISNO") == line;
        if (!has) out += "cheque link " + vt::codes(line) + " without its bill row\n";
    }

    return out;
}

// The writers' journals the company's opening left in the folder, each
// kind of name once with how many ("POST*.JNL.NEW: 3"): every writer has
// stopped, and the opening finishes or drops what a dead one left (the
// posting journal of the station that opened it stays, empty, while it
// lives).
inline std::string journals_left(const std::string& folder) {
    std::map<std::string, int> left;
    for (const std::string& name : vouchertrials::files_of(folder)) {
        const std::string up = rt::upper(name);
        const size_t dot = up.find('.');
        const std::string ext = dot == std::string::npos ? "" : up.substr(dot);
        if (ext != ".JNL" && ext != ".JNL.NEW" && ext != ".UJN" && ext != ".UJN.NEW") continue;
        if (ext == ".JNL" && up.rfind("POST", 0) == 0 && !accountstest::journal_left(folder + "/" + name)) continue;
        const size_t digit = up.find_first_of("0123456789");
        ++left[up.substr(0, std::min(digit, dot)) + "*" + ext];
    }
    std::string out;
    for (const auto& [kind, n] : left)
        out += "the opening left " + std::to_string(n) + " journal file(s) " + kind + " in the company folder\n";
    return out;
}

// A removal of a voucher answered done that left it standing, told by the
// voucher's writes (`key` its series and number): the first new voucher of
// its number begun after the removal's answer was refused as existing, with no
// other write of the voucher that may have stood (one not refused outright)
// begun before that refusal and ended after the removal began. A write
// that ran beside the new one may have saved the voucher before the new
// one looked, as a clerk's own new voucher of a number another clerk has
// just taken is refused. "" when none was.
inline std::string removals_left_standing(const std::string& key, const std::vector<const Attempt*>& of) {
    std::string out;
    for (const Attempt* r : of) {
        if (r->words[2] != "remove" || r->answer != Attempt::Done) continue;
        for (const Attempt* n : of) {
            if (n->words[2] != "new" || n->begun < r->ended) continue;
            bool between = false;
            for (const Attempt* b : of)
                between = between || (b != r && b != n && b->ended > r->begun && b->begun < n->ended &&
                                      !(b->answer == Attempt::Refused && !b->promised()));
            if (!between && n->answer == Attempt::Refused && n->told.find("exists already") != std::string::npos)
                out += "voucher " + key + " was answered removed (station " + std::to_string(r->station) + " write " +
                       std::to_string(r->seed) + ", told: " + first_line(r->told) +
                       ") and still stood: a new one after it was refused as existing\n";
            break;
        }
    }
    return out;
}

// The books of the folder as the readers read them, held against the log.
// "" when every check holds.
inline std::string judge(const std::string& folder, const std::vector<Attempt>& log) {
    namespace vt = vouchertrials;
    const std::vector<std::string> names{"GRLEDGER", "GLPART", "VHEADER", "ACCOUNT", "PDCHDR", "PDCDTL", "LINK"};
    auto dump = dump_by_dbfread(folder, names);
    std::string out = journals_left(folder);
    bool read = true;
    for (const std::string& n : names)
        if (!dump[n].failure.empty()) {
            out += n + ".DBF not read by dbfread: " + dump[n].failure + "\n";
            read = false;
        }
    if (!read) return out;
    for (const std::string& n : names) out += index_faults(folder, n, dump[n]);
    const TableDump &L = dump["GRLEDGER"], &P = dump["GLPART"], &H = dump["VHEADER"], &A = dump["ACCOUNT"],
                    &C = dump["PDCHDR"], &D = dump["PDCDTL"], &K = dump["LINK"];

    std::map<std::string, std::vector<const Row*>> lines_of;
    out += ledger_read_faults(L, A, lines_of);
    // Narrations by voucher and serial.
    std::map<std::string, std::string> narration;
    for (const Row& r : P.rows) {
        if (r.deleted) continue;
        const std::string key = P.text(r, "GPVTSERIES") + P.text(r, "GPVHNO") + P.text(r, "GPISNO");
        if (rt::alltrim(key).empty()) out += "blank narration row " + std::to_string(r.recno) + "\n";
        narration[key] += rt::rtrim(P.text(r, "GPPART"));
    }
    std::map<std::string, const Row*> header_of;
    for (const Row& r : H.rows) {
        if (r.deleted) continue;
        const std::string v = H.text(r, "VHVTSERIES") + H.text(r, "VHNO");
        if (rt::alltrim(v).empty()) out += "blank header row " + std::to_string(r.recno) + "\n";
        if (header_of.count(v)) out += "voucher " + v + " has two headers\n";
        header_of[v] = &r;
    }

    // The vouchers of the three series, each against its writes.
    for (int family = 0; family < 3; ++family) {
        const std::string series = vt::series_of(static_cast<vt::Family>(family));
        for (int number = 1; number <= kNumbers; ++number) {
            const std::string no = rt::padl(std::to_string(number), 6, '0'), key = series + no;
            std::vector<Version> writes;
            if (number == 5 || number == 6 || number == 8) writes.push_back({static_cast<unsigned>(number)});
            else writes.push_back({0});
            std::map<unsigned, int> lines_asked;
            std::map<unsigned, std::string> told;
            if (number == 5 || number == 6 || number == 8) lines_asked[static_cast<unsigned>(number)] = 2 + number % 3;
            std::vector<const Attempt*> of;  // the voucher's writes
            for (const Attempt& a : log) {
                if (a.kind != 'V' || a.words.size() < 4 || std::atoi(a.words[0].c_str()) != family ||
                    std::atoi(a.words[1].c_str()) != number)
                    continue;
                const bool removal = a.words[2] == "remove";
                Version w{removal ? 0u : a.seed, a.begun, a.ended, a.promised(),
                          a.answer == Attempt::Refused && !a.promised(), a.answer == Attempt::Refused && a.promised()};
                writes.push_back(w);
                lines_asked[a.seed] = std::atoi(a.words[3].c_str());
                told[a.seed] = a.told;
                of.push_back(&a);
            }
            out += removals_left_standing(key, of);
            const auto lines = lines_of.find(key);
            const bool has_lines = lines != lines_of.end(), has_header = header_of.count(key) > 0;
            const std::string voucher_text = narration.count(key + "  ") ? narration[key + "  "] : "";
            unsigned found = 0;
            if (has_lines || has_header) {
                found = trailing_number(voucher_text);
                if (!has_lines) out += "header " + key + " without lines\n";
                if (!has_header) out += "lines " + key + " without header\n";
                if (!lines_asked.count(found)) {
                    out += "voucher " + key + " holds no version written (narration '" + voucher_text + "')\n";
                    continue;
                }
            }
            if (!may_stand(writes, found))
                out += "voucher " + key + " holds " + (found ? "version " + std::to_string(found) : "nothing") +
                       ", which may not stand" +
                       (told.count(found) ? " (its write was told: " + told[found] + ")" : "") + ", its writes:\n" +
                       writes_text(writes);
            for (const Version* w : lost(writes, found))
                out += "voucher " + key + " lost version " + std::to_string(w->state) +
                       (w->told_later ? " (refused, told it will be completed at the next opening)"
                                      : std::string(" (answered ") + (w->state ? "saved" : "removed") + ")") +
                       ", holds " +
                       (found ? "version " + std::to_string(found) : "nothing") + ", its writes:\n" +
                       writes_text(writes);
            if (!found) continue;
            // Exactly the version's lines, and its header.
            const auto v = voucher_of(family, number, lines_asked[found], found);
            std::map<std::string, std::string> want;
            auto line_text = [](const std::string& account, long long amount, const std::string& ref,
                                const std::string& due) {
                return rt::rtrim(account) + "|" + money(amount) + "|" + rt::rtrim(ref) + "|" + due;
            };
            if (!rt::alltrim(v.master).empty() && std::fabs(accounts::vouchers::master_amount(v)) >= 0.005)
                want[accounts::vouchers::master_serial()] =
                    line_text(v.master, paise(accounts::vouchers::master_amount(v)), v.master_ref, "");
            for (const auto& l : v.lines)
                want[l.serial] = line_text(l.account, paise(l.amount), l.ref, l.due.is_date() && l.due.date_value()
                                                                                    ? rt::dtos(l.due.date_value())
                                                                                    : "");
            std::map<std::string, std::string> have;
            if (has_lines)
                for (const Row* r : lines->second) {
                    have[L.text(*r, "GLISNO")] =
                        line_text(L.text(*r, "GLACISNO"), paise(L.number(*r, "GLAMOUNT")), L.text(*r, "GLREFVNO"),
                                  L.text(*r, "GLDUEDATE") == std::string(8, ' ') ? "" : rt::rtrim(L.text(*r, "GLDUEDATE")));
                    if (rt::rtrim(L.text(*r, "GLDATE")) != rt::dtos(v.date.date_value()))
                        out += "voucher " + key + " line " + vt::codes(L.text(*r, "GLISNO")) + " dated " +
                               L.text(*r, "GLDATE") + "\n";
                }
            if (have != want) {
                out += "voucher " + key + " version " + std::to_string(found) + " has other lines:\n";
                for (const auto& [s, t] : have) out += "  has  " + vt::codes(s) + " " + t + "\n";
                for (const auto& [s, t] : want) out += "  asked " + vt::codes(s) + " " + t + "\n";
            }
            if (has_header) {
                const Row& h = *header_of[key];
                if (paise(H.number(h, "VHAMOUNT")) != paise(accounts::vouchers::voucher_amount(v)) ||
                    rt::rtrim(H.text(h, "VHACISNO")) != rt::rtrim(v.master) ||
                    rt::rtrim(H.text(h, "VHREFVNO")) != v.ref_no || H.text(h, "VHDATE") != rt::dtos(v.date.date_value()))
                    out += "voucher " + key + " version " + std::to_string(found) + " has another header\n";
            }
            for (const auto& l : v.lines) {
                const std::string has = narration.count(key + l.serial) ? narration[key + l.serial] : "";
                if (has != l.narration)
                    out += "voucher " + key + " line " + vt::codes(l.serial) + " narration '" + has + "', asked '" +
                           l.narration + "'\n";
            }
        }
    }

    // The cash book: each entry a party line and its cash line, its tag once.
    std::map<std::string, std::pair<int, std::string>> entry_found;  // tag -> day, party line
    const std::string cash = "CASH";
    for (int day = 0; day < kDays; ++day) {
        const std::string key = std::string(accounts::cashbook::kSeries) + accounts::cashbook::day_number(cash_day(day));
        auto it = lines_of.find(key);
        if (it == lines_of.end()) continue;
        std::map<std::string, const Row*> by_serial;
        for (const Row* r : it->second) by_serial[L.text(*r, "GLISNO")] = r;
        for (const auto& [serial, r] : by_serial) {
            if (rt::rtrim(L.text(*r, "GLACISNO")) == cash) continue;
            const std::string tag = rt::rtrim(L.text(*r, "GLREFVNO"));
            std::string next = serial;
            next = NEXTISNO(Value(next));
            auto c = by_serial.find(next);
            if (c == by_serial.end() || rt::rtrim(L.text(*c->second, "GLACISNO")) != cash ||
                paise(L.number(*c->second, "GLAMOUNT")) != -paise(L.number(*r, "GLAMOUNT")))
                out += "cash-book entry " + tag + " of " + key + " without its cash line\n";
            if (entry_found.count(tag)) out += "cash-book entry " + tag + " twice\n";
            entry_found[tag] = {day, L.text(*r, "GLACISNO") + "|" + money(paise(L.number(*r, "GLAMOUNT")))};
        }
    }
    {
        // Each chain of one entry (new, then changes, then perhaps its
        // removal, all by one station) against what stands.
        std::map<std::string, std::vector<const Attempt*>> chains;  // first tag -> its writes
        std::map<std::string, std::string> chain_of;                // tag -> first tag
        for (const Attempt& a : log) {
            if (a.kind != 'C' || a.words.size() < 6) continue;
            const std::string tag = entry_tag(a.seed), was = a.words[2];
            const std::string first = a.words[1] == "new" ? tag : chain_of.count(was) ? chain_of[was] : was;
            chains[first].push_back(&a);
            if (a.words[1] != "remove") chain_of[tag] = first;
        }
        std::set<std::string> known;
        for (const auto& [first, chain] : chains) {
            // The states each write leaves: its tag, or none.
            std::vector<std::string> present;
            for (const Attempt* a : chain) {
                const std::string tag = entry_tag(a->seed);
                known.insert(tag);
                if (entry_found.count(tag)) present.push_back(tag);
            }
            if (present.size() > 1) out += "cash-book entry " + first + " stands in " + std::to_string(present.size()) + " versions\n";
            const std::string found = present.empty() ? "" : present.front();
            // The last write answered done, and those after it.
            size_t last = chain.size();
            for (size_t i = chain.size(); i-- > 0;)
                if (chain[i]->promised()) {
                    last = i;
                    break;
                }
            std::set<std::string> may;
            if (last == chain.size()) may.insert("");
            for (size_t i = last == chain.size() ? 0 : last; i < chain.size(); ++i) {
                if (i != last && chain[i]->answer == Attempt::Refused && !chain[i]->promised()) continue;
                may.insert(chain[i]->words[1] == "remove" ? "" : entry_tag(chain[i]->seed));
            }
            if (!may.count(found)) {
                out += "cash-book entry " + first + " holds " + (found.empty() ? "nothing" : found) + ", its writes:";
                for (const Attempt* a : chain)
                    out += " " + a->words[1] + " " + entry_tag(a->seed) + "=" +
                           (a->answer == Attempt::Done ? "done" : a->answer == Attempt::Refused ? "refused" : "killed");
                out += "\n";
                continue;
            }
            if (found.empty()) continue;
            const Attempt* a = nullptr;
            for (const Attempt* x : chain)
                if (entry_tag(x->seed) == found) a = x;
            const long long amount = (a->words[3] == "1" ? 1 : -1) * std::atoll(a->words[5].c_str());
            const std::string want = rt::padr(unhex(a->words[4]), 7) + "|" + money(amount);
            if (entry_found[found].second != want || entry_found[found].first != std::atoi(a->words[0].c_str()))
                out += "cash-book entry " + found + " holds " + entry_found[found].second + ", asked " + want + "\n";
        }
        for (const auto& [tag, at] : entry_found)
            if (!known.count(tag)) out += "cash-book entry " + tag + " was never written\n";
    }

    // Every bill's reserved amount is what its links hold, and no link is blank.
    std::map<std::string, long long> link_sum;  // bill line -> links against it
    for (const Row& r : K.rows) {
        if (r.deleted) continue;
        link_sum[K.text(r, "LINKEDGLSR") + K.text(r, "LINKEDGLVN") + K.text(r, "LINKEDGLIS")] +=
            paise(K.number(r, "LINKAMOUNT"));
        if (rt::alltrim(K.text(r, "LINKGLSR") + K.text(r, "LINKGLVN") + K.text(r, "LINKGLIS")).empty())
            out += "blank link row " + std::to_string(r.recno) + "\n";
    }
    for (const Row& r : L.rows) {
        if (r.deleted) continue;
        const std::string key = L.text(r, "GLVTSERIES") + L.text(r, "GLVHNO") + L.text(r, "GLISNO");
        if (paise(L.number(r, "GLLINKED")) != -link_sum[key])
            out += "bill " + vt::codes(key) + " reserves " + money(paise(L.number(r, "GLLINKED"))) + ", its links " +
                   money(-link_sum[key]) + "\n";
    }
    // The cheques of both sides.
    for (const ChequeSide* side : {&received_side(), &issued_side()})
        out += cheque_faults(*side, log, L, C, D, K, lines_of, header_of);

    // What the stations said holds: a box never calls a write that then
    // stood unsaved, and a write is told once.
    std::map<std::string, int> promised_and_refused;  // by kind of write and refusal
    for (const Attempt& a : log) {
        if (a.told.find("Transaction not Saved properly") != std::string::npos && a.promised())
            out += "station " + std::to_string(a.station) + " write " + std::to_string(a.seed) +
                   " told two things:\n" + a.told;
        else if (const std::string refusal = refused_beside_promise(a); !refusal.empty())
            ++promised_and_refused[write_kind(a) + ", \"" + refusal + "\""];
    }
    for (const auto& [what, n] : promised_and_refused)
        out += std::to_string(n) + " writes (" + what + ") were told that a voucher will be completed at the next "
               "opening and that they were refused\n";
    return out;
}

// The log after every cheque of `side` that the books hold pending, not
// cancelled, was converted now by one station alone, as an uninterrupted
// conversion converts it (for its amount): each told as a conversion
// answered done after the log's last write, or, refused, as refused.
inline std::vector<Attempt> convert_pending(const std::vector<Attempt>& log, const ChequeSide& side) {
    std::vector<Attempt> out = log;
    long at = 0;
    for (const Attempt& a : log) at = std::max({at, a.begun, a.ended});
    for (int number = 1; number <= kNumbers; ++number) {
        const ChequeState c = cheque_state(number, side.series);
        if (!c.found || c.cancelled || !c.voucher.empty()) continue;
        Attempt a;
        a.station = -1;
        a.kind = side.kind;
        a.words = {std::to_string(number), "convert"};
        if (side.factor < 0) a.words.push_back(std::to_string(c.amount));
        a.begun = ++at;
        a.answer = deposit_cheque(0, number, side, c.amount) ? Attempt::Done : Attempt::Refused;
        a.ended = ++at;
        out.push_back(a);
    }
    return out;
}

// ---- writers over ranges of days ----------------------------------------------------------

// One run a station draws: the words of its log line and the run itself,
// TRUE when it was whole (what the station told is in the user's text).
struct PostingDraw {
    std::string words;
    std::function<bool(StationUi& user)> run;
};
using Pick = std::function<int(int lo, int hi)>;
// The draw of a run from the station's dice, the run's seed (unique in
// the trial's run) and the station's number (the same after its restart).
using PostingDrawer = std::function<PostingDraw(const Pick& pick, unsigned seed, int station)>;

// A station drawing runs until the stop file appears, its user told what
// the program shows (the errors its handler meets passed over), the
// company opened first as its program opens it. Its log lines are
// "A station seed P words" and "E station seed done|refused told".
inline int posting_station(const std::string& log, const std::string& stop, int st, unsigned life,
                           const PostingDrawer& draw) {
    return write_station(log, stop, st, life,
                         [&](const std::string& who, unsigned seed, const Pick& pick, StationUi& user, std::string&) {
                             PostingDraw d = draw(pick, seed, st);
                             log_line(log, "A " + who + " P " + d.words);
                             return d.run(user);
                         });
}

// A station's life for writers that work over ranges of days (postings,
// re-postings, deletions): one of `kinds` drawn, then a range of days from
// `first` to `last`, told to the log as "P <kind> <from> <upto>" and run by
// `write`, whose answer (TRUE: it did all it was asked; it may weigh what
// the station was told meanwhile) goes to the log with those texts (to
// which it may add its own account of what it did).
using RangeWrite = std::function<bool(const std::string& kind, int from, int upto, StationUi& user)>;
inline Station range_station(const std::vector<std::string>& kinds, int first, int last, const RangeWrite& write) {
    const PostingDrawer draw = [kinds, first, last, write](const Pick& pick, unsigned, int) -> PostingDraw {
        const std::string kind = kinds[static_cast<size_t>(pick(0, static_cast<int>(kinds.size()) - 1))];
        const int from = pick(first, last), upto = pick(from, last);
        return {kind + " " + std::to_string(from) + " " + std::to_string(upto),
                [=](StationUi& user) { return write(kind, from, upto, user); }};
    };
    return [draw](const std::string& log, const std::string& stop, int st, unsigned life) {
        return posting_station(log, stop, st, life, draw);
    };
}

// The writes of a range writer's log over the day, each with the state of
// the day a whole write of its kind leaves (`state_of`, 0 for a kind that
// leaves the day alone), after the state before the log. A write answered
// refused counts as refused with nothing written when `refusals_clean`,
// else as cut short (it may have written part of its days).
inline std::vector<Version> day_writes(const std::vector<Attempt>& log, int day, unsigned initial,
                                       const std::function<unsigned(const std::string& kind)>& state_of,
                                       bool refusals_clean) {
    std::vector<Version> writes{{initial}};
    for (const Attempt& a : log) {
        if (a.kind != 'P' || a.words.size() < 3 || std::atoi(a.words[1].c_str()) > day ||
            std::atoi(a.words[2].c_str()) < day)
            continue;
        if (const unsigned state = state_of(a.words[0]))
            writes.push_back({state, a.begun, a.ended, a.promised(),
                              refusals_clean && a.answer == Attempt::Refused && !a.promised()});
    }
    return writes;
}

// The books of the folder after a run as the readers read them: each of
// `tables` whole to dbfread and its indexes whole to the CDX reader; every
// voucher summing to zero and every balance its opening plus its lines
// (GRLEDGER and ACCOUNT among the tables). `dump` gets the tables read,
// `lines_of` each voucher's live lines. "" when every check holds.
inline std::string read_books(const std::string& folder, const std::vector<std::string>& tables,
                              std::map<std::string, TableDump>& dump,
                              std::map<std::string, std::vector<const Row*>>& lines_of) {
    std::string out;
    dump = dump_by_dbfread(folder, tables);
    for (const std::string& t : tables) {
        if (!dump[t].failure.empty()) out += t + " not read by dbfread: " + dump[t].failure + "\n";
        out += index_faults(folder, t, dump[t]);
    }
    out += ledger_read_faults(dump["GRLEDGER"], dump["ACCOUNT"], lines_of);
    return out;
}

// A run's faults as a failure tells them: every fault's first line (those
// not indented), then the whole account, cut at 20,000 characters.
inline std::string faults_told(const std::string& faults) {
    std::string heads;
    std::istringstream in(faults);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != ' ') heads += line + "\n";
    if (heads.size() == faults.size()) return faults.substr(0, 20000);
    return heads.substr(0, 20000) + "---- in full:\n" + faults.substr(0, 20000);
}

// A faulty run's log and the books of `folder` kept in the folder
// VRQ_OFFICE_KEEP names, under the trial's name and the run's number
// (KEEP/Suite.Trial/runN); "" when it names none, else where they are.
inline std::string keep_run(int run, const std::string& log, const std::string& folder) {
    const char* keep = std::getenv("VRQ_OFFICE_KEEP");
    if (!keep || !*keep) return "";
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string to = std::string(keep) + "/" + t->test_suite_name() + "." + t->name() + "/run" + std::to_string(run);
    std::filesystem::create_directories(to + "/books");
    std::filesystem::copy_file(log, to + "/office.log", std::filesystem::copy_options::overwrite_existing);
    vouchertrials::copy_folder(folder, to + "/books");
    return to;
}

// The end of one run of stations: its faults told as a test failure (the
// log and the books of `folder` kept by keep_run), and with VRQ_RANDOM_TRIALS or VRQ_TRIAL_COUNTS its counts and what
// the stations told printed for scripts/kill-trials. `writes` names what
// the stations did. TRUE when the run was faulty.
inline bool report_run(int run, int stations, const RunCounts& c, const std::vector<Attempt>& attempts,
                       const std::string& log, const std::string& folder, const std::string& writes) {
    if (!c.faults.empty()) {
        const std::string kept = keep_run(run, log, folder);
        ADD_FAILURE() << (kept.empty() ? "" : "kept in " + kept + ": ") << "run " << run << " (" << c.kills << " kills, " << c.attempts << " " << writes << ", "
                      << c.done << " answered done" << (c.fills ? ", the disk full " + std::to_string(c.fills) + " times" : "")
                      << "):\n"
                      << faults_told(c.faults);
    }
    if (testkit::random_trials() > 0 || std::getenv("VRQ_TRIAL_COUNTS")) {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string disk;
        if (c.fills > 0) {
            char b[96];
            std::snprintf(b, sizeof b, ", the disk full %d times for %.1f s", c.fills, c.full_seconds);
            disk = b;
        }
        std::printf("random trials %s.%s run %d (%d stations, %ld %s, %ld done%s, %d station errors): %d killed, %d faulty\n",
                    t->test_suite_name(), t->name(), run, stations, c.attempts, writes.c_str(), c.done, disk.c_str(),
                    c.errors, c.kills, c.faults.empty() ? 0 : 1);
        std::fputs(told_texts(attempts).c_str(), stdout);
        std::fflush(stdout);
    }
    return !c.faults.empty();
}

// The runs a trial of stations makes: one, or VRQ_STATION_RUNS with
// VRQ_RANDOM_TRIALS; and the seconds each lasts without a kill count
// (VRQ_STATION_SECONDS, 6 by default).
inline int station_runs() {
    const char* asked = std::getenv("VRQ_STATION_RUNS");
    return testkit::random_trials() > 0 && asked && *asked ? std::max(1, std::atoi(asked)) : 1;
}
inline double station_seconds() {
    const char* asked = std::getenv("VRQ_STATION_SECONDS");
    return asked && *asked ? std::atof(asked) : 6;
}
// The seconds a run without kills lasts: VRQ_STATION_SECONDS, or with
// VRQ_RANDOM_TRIALS=n half a second for each kill a run with kills would make.
inline double unkilled_seconds() {
    const char* asked = std::getenv("VRQ_STATION_SECONDS");
    if (asked && *asked) return std::atof(asked);
    return testkit::random_trials() > 0 ? 0.5 * testkit::random_trials() : 6;
}

// What the company's opening after a run showed and the errors it met, as
// faults; both emptied.
inline std::string opening_faults(testkit::RecordingUi& ui, std::vector<rt::Error>& errors) {
    std::string out;
    for (const auto& shown : ui.shown) out += "the opening showed: " + shown.text + "\n";
    ui.shown.clear();
    for (const auto& e : errors) out += "error: " + e.text() + "\n";
    errors.clear();
    return out;
}

// Runs of `stations` stations on the company of `folder` (the default
// folder), each from the books `restore` puts back (station_runs() of them,
// each station_seconds() long or to VRQ_RANDOM_TRIALS kills; without kills,
// as `shape` may ask, unkilled_seconds() long): after each the company is
// opened once as the program opens it and `judge` answers the faults of its
// books against the log. Each run reported (report_run); the faulty runs.
inline int station_trials(int stations, const std::string& folder, const std::function<void()>& restore,
                          const Station& station, const std::function<std::string(const std::vector<Attempt>&)>& judge,
                          const std::string& writes, const RunShape& shape = {}) {
    const int kills = testkit::random_trials();
    testkit::TempDir aside;
    int faulty = 0, killed = 0;
    for (int run = 1; run <= station_runs(); ++run) {
        restore();
        const std::string log = aside.str() + "/office.log";
        RunCounts c = run_office(stations, shape.kills ? station_seconds() : unkilled_seconds(), kills, log,
                                 testkit::trial_draws(), station, shape);
        killed += c.kills;
        if (!open_company()) c.faults += "the company did not open\n";
        GLOBALCLOSE();
        const std::vector<Attempt> attempts = read_log(log, c.attempts, c.done, c.faults);
        // The books as the run left them, kept before the judge works on them.
        const std::string books = aside.str() + "/books";
        if (std::getenv("VRQ_OFFICE_KEEP")) {
            std::filesystem::create_directories(books);
            vouchertrials::copy_folder(folder, books);
        }
        c.faults += judge(attempts);
        if (c.done == 0) c.faults += "no write was answered done\n";
        if (report_run(run, stations, c, attempts, log, books, writes)) ++faulty;
    }
    // A run that killed no station tried nothing (unless it was to kill none).
    if (shape.kills) {
        EXPECT_GT(killed, 0);
    }
    return faulty;
}

}  // namespace office
