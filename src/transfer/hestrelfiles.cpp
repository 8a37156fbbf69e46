// The Hestrel files: week and day numbers, the transaction run (sales,
// inventory and distributor-effectiveness files) and the master run
// (sales team, routes, customers).
#include "transfer/hestrelfiles.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/dbfserver.h"
#include "core/order.h"
#include "platform/dbf/workarea.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/salesorder.names.h"
#include "tables/kn-documents/salesperson.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/lastpurchase.h"
#include "transfer/names.tag.h"
#include "transfer/obrixsales.h"
#include "transfer/productlines.h"
#include "transfer/textout.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqwork.h"
#include "transfer/walkend.h"
#include "transfer/writefail.h"
#include "util/context.h"
#include "util/fieldfit.h"
#include "util/ui.h"

namespace transfer {

int GETDAYOFYEAR(int32_t day) {
    if (day == 0) return 0;
    const rt::Ymd d = rt::day_to_ymd(day);
    static const int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int n = 0;
    for (int m = 1; m < d.month; ++m) n += m == 2 ? (d.year % 4 == 0 ? 29 : 28) : kLength[m - 1];
    return n + d.day;
}

int WEEKOFYEAR(int32_t day) {
    if (day == 0) return 0;
    const rt::Ymd d = rt::day_to_ymd(day);
    const int32_t jan1 = rt::ymd_to_day(d.year, 1, 1);
    const int j = rt::day_of_week(jan1) - 1, s = rt::day_of_week(day) - 1;
    int w = (GETDAYOFYEAR(day) + 6) / 7;
    if (s < j) ++w;
    return w;
}

namespace hestrel {

std::string field(const std::string& given, size_t width, char fill) {
    std::string out;
    append_field(out, given, width, fill);
    return out;
}

void append_field(std::string& line, std::string_view given, size_t width, char fill) {
    const size_t at = line.size();
    line.resize(at + width);
    put_field(line.data() + at, given, width, fill);
}

std::string stockist_field(const std::string& code) { return field(rt::upper(rt::alltrim(code)), 10, '0'); }

std::string month_text(int32_t day) {
    const rt::Ymd d = rt::day_to_ymd(day);
    char b[16];
    if (d.year >= 0 && d.year <= 9999 && d.month >= 0 && d.month <= 99) {
        const int digits[6] = {d.year / 1000, d.year / 100 % 10, d.year / 10 % 10,
                               d.year % 10,   d.month / 10,      d.month % 10};
        for (int i = 0; i < 6; ++i) b[i] = static_cast<char>('0' + digits[i]);
        return std::string(b, 6);
    }
    std::snprintf(b, sizeof b, "%04d%02d", d.year, d.month);
    return b;
}

std::string date_text(int32_t day) {
    const rt::Ymd d = rt::day_to_ymd(day);
    char b[16];
    std::snprintf(b, sizeof b, "%02d", d.day);
    return month_text(day) + b;
}

std::string week_text(int32_t day) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", WEEKOFYEAR(day));
    return month_text(day) + b;
}

std::span<const InvoiceKind> invoice_kinds() {
    static const InvoiceKind kinds[] = {
        {&::names::tables_kn_documents::cls::CMHDR, names::CMHDR::Tag::CM_DT(), "C",
         &names::SYSCONSTCLASS::Msg::WSALEPRMPT},
        {&::names::tables_kn_documents::cls::SIHDR, names::SIHDR::Tag::SI_DT(), "S",
         &names::SYSCONSTCLASS::Msg::DISTPRMPT},
        {&::names::tables_kn_documents::cls::SI2HDR, names::SI2HDR::Tag::S2_DT(), "A",
         &names::SYSCONSTCLASS::Msg::PKINVNAME},
    };
    return kinds;
}

}  // namespace hestrel

namespace hestrelfiles_detail {

using hestrel::field;
using rt::Value;

// A number with the decimals it carries, as decimal text.
std::string hs_num(const Num& n) { return rt::format_number(n.value, 0, n.decimals); }
Num hs_val(const Value& v) { return Num{tables::num(v), v.is_number() ? v.decimals() : 0}; }
Num hs_field(DBFSERVER& t, const rt::Symbol& f) { return hs_val(t.get(f)); }
int32_t hs_day(DBFSERVER& t, const rt::Symbol& f) {
    Value v = t.get(f);
    return v.is_date() ? v.date_value() : 0;
}
Num hs_round2(double v) { return Num{rt::round_half_away(v, 2), 2}; }

// The charged quantity: STQTYIN less the two-decimal fraction of
// STFREEQTY when STQTYIN is above 0, else 0.
Num hs_charged(DBFSERVER& st) {
    const double in = tables::num(st.get(names::STOCK::Fld::STQTYIN()));
    if (in <= 0) return Num{0, 0};
    return hs_val(rt::access(st, ::names::STOCK::Msg::STCHARGEDQTY()));
}

// The line of tab-separated fields, with or without a TAB at its end.
class Line {
public:
    Line& add(std::string_view text, size_t width, char fill = ' ') {
        if (!text_.empty() || count_) text_ += '\t';
        hestrel::append_field(text_, text, width, fill);
        ++count_;
        return *this;
    }
    std::string done(bool tab_at_end) const { return text_ + (tab_at_end ? "\t\r\n" : "\r\n"); }

private:
    std::string text_;
    int count_ = 0;
};

std::string series_text(const rt::Symbol& name, const char* fixed) { return tables::kn_text(name, fixed); }

struct Series {
    std::string sales, returns, adjust, purchase, stock_in;
    Series() {
        const std::string repl_recd = series_text(names::KNCONSTCLASS::Msg::REPLRECDSERIES(), "NTtj");
        returns = series_text(names::KNCONSTCLASS::Msg::SRETSERIES(), "Rcsakomu");
        sales = "SCAOK" + series_text(names::KNCONSTCLASS::Msg::REPLISUSERIES(), "rMwdblv");
        adjust = series_text(names::KNCONSTCLASS::Msg::ADJSERIES(), "HUBLD");
        purchase = "Pp" + repl_recd;
        stock_in = "PpIU" + repl_recd + returns;
    }
};

std::string folder_of(const std::string& path) {
    std::string f = rt::alltrim(path);
    while (f.size() > 1 && (f.back() == '\\' || f.back() == '/')) f.pop_back();
    return f;
}

// The files of one run: all of them or none take their names.
class RunFiles {
public:
    TextOut& add(const std::string& name) {
        files_.push_back(std::make_unique<TextOut>(name));
        if (!files_.back()->open()) throw rt::Error::make(rt::EG_CREATE, "", files_.back()->error());
        return *files_.back();
    }
    void check(const TextOut& f) const {
        if (!f.ok()) throw rt::Error::make(rt::EG_WRITE, "", f.error());
    }
    void finish() {
        for (auto& f : files_) check(*f);
        std::vector<TextOut*> all;
        for (auto& f : files_) all.push_back(f.get());
        if (std::string why; !finish_together(all, &why)) throw rt::Error::make(rt::EG_WRITE, "", why);
    }

private:
    std::vector<std::unique_ptr<TextOut>> files_;
};

// A working file of fixed-size slots in a folder, nameless from the start
// (made without a name, or named and unlinked at once): however the run
// ends, a kill included, it leaves nothing in the folder (where the file
// system keeps the name of an open file, the name goes at the close). Its room is
// taken on the disk when it is made, so that a full disk stops the run
// there; it is written and read through a mapping where the folder's file
// system gives one, else by positioned reads and writes.
class SlotFile {
public:
    SlotFile() = default;
    SlotFile(const SlotFile&) = delete;
    SlotFile& operator=(const SlotFile&) = delete;
    ~SlotFile() {
        if (map_) ::munmap(map_, bytes_);
        if (fd_ >= 0) ::close(fd_);
        if (!left_.empty()) ::unlink(left_.c_str());
    }
    // Makes the file of `bytes` in the folder `dir` (a Linux path); the
    // error's code (errno) when it cannot, 0 otherwise.
    int open(const std::string& dir, size_t bytes) {
        bytes_ = bytes;
        fd_ = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
            const std::string name =
                dir + "/~slots" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
            fd_ = ::open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
            if (fd_ >= 0) {
                // Where a file system refuses to unlink an open file, the
                // name goes when the file is closed.
                if (::unlink(name.c_str()) != 0) left_ = name;
            } else if (errno != EEXIST) {
                return errno;
            }
        }
        if (fd_ < 0) return EEXIST;
        if (bytes == 0) return 0;
        if (::fallocate(fd_, 0, 0, static_cast<off_t>(bytes)) != 0) {
            const int e = errno;
            if (e != EOPNOTSUPP && e != ENOSYS) return e;
            if (const int rc = ::posix_fallocate(fd_, 0, static_cast<off_t>(bytes)); rc != 0) return rc;
        }
        // Nearly every slot is written: the pages are mapped at once rather
        // than a fault each.
        void* m = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd_, 0);
        map_ = m == MAP_FAILED ? nullptr : static_cast<char*>(m);
        return 0;
    }
    // Writes `n` bytes at `at`; the first failure's code is kept.
    void put(size_t at, const void* data, size_t n) {
        if (map_) {
            std::memcpy(map_ + at, data, n);
            return;
        }
        if (!error_ && ::pwrite(fd_, data, n, static_cast<off_t>(at)) != static_cast<ssize_t>(n))
            error_ = errno ? errno : EIO;
    }
    // Reads `n` bytes at `at`; FALSE when they could not be read.
    bool get(size_t at, void* data, size_t n) const {
        if (map_) {
            std::memcpy(data, map_ + at, n);
            return true;
        }
        return ::pread(fd_, data, n, static_cast<off_t>(at)) == static_cast<ssize_t>(n);
    }
    int error() const { return error_; }

private:
    int fd_ = -1;
    char* map_ = nullptr;
    size_t bytes_ = 0;
    int error_ = 0;
    std::string left_;  // the name to unlink at the end, if any
};

// The month's lines of the sale invoices (letters C, S and A) met in the
// product walk, kept for the sales file with what each gives it, so that the
// file is written without reading them again. Before the walk each invoice
// of the month that the sales file will list is given room for as many
// lines as its key holds records in the St_no order; the walk puts each
// sale line it meets into its invoice's room in a working file beside the
// output (the process keeps no line). An invoice's lines are taken from
// there, in the order of its key's records, only when every record of the
// key was met: otherwise (a line dated outside the month, of a product not
// walked, a deleted line) the invoice's lines are read as its walk finds them.
class SoldLines {
public:
    // The fields' widths as the file gives them.
    static constexpr size_t kCharged = 9, kAmount = 12, kFree = 11, kOut = 3;
    struct Sold {
        uint32_t recno = 0, rate = 0, party = 0;
        int32_t day = 0;
        int32_t seqno = -1;  // -1: not a whole number of six digits
        char sr = 0, series = 0;
        bool blank_party = true;
        char amounts[kCharged + kAmount + kFree + kOut] = {};  // as the file writes them
    };

    // Gives room to the invoice `letter` + `ser` + `number` of a header of
    // the month, its key's records counted in the St_no order (number
    // `order`); an invoice of no such key gets none.
    void plan(DBFSERVER& st, size_t order, char letter, const std::string& ser, const Value& number) {
        uint32_t key = 0;
        if (!order || !invoice_key(letter, ser, number, key)) return;
        dbf::WorkArea* a = st.used() ? st.area() : nullptr;
        if (!a || a->records_of_key(order, std::string(1, letter) + ser + tables::six_digits(number), SIZE_MAX,
                                    records_) != 1)
            return;
        rooms_.push_back(Room{key, 0, static_cast<uint32_t>(records_.size()), 0});
    }
    // The working file, in the folder of the output `file` (its name in the
    // program's form), with the room planned; raises the error that stops
    // the run when it cannot be made.
    void open(const std::string& file) {
        std::sort(rooms_.begin(), rooms_.end(), [](const Room& a, const Room& b) { return a.key < b.key; });
        rooms_.erase(std::unique(rooms_.begin(), rooms_.end(),
                                 [](const Room& a, const Room& b) { return a.key == b.key; }),
                     rooms_.end());
        rooms_.shrink_to_fit();
        size_t slots = 0;
        for (Room& r : rooms_) {
            r.first = slots;
            slots += r.size;
        }
        const std::string dir = std::filesystem::path(os::resolve(file)).parent_path().string();
        const int e = slots_.open(dir, slots * sizeof(Sold));
        if (e == ENOSPC || e == EDQUOT || e == EFBIG)
            throw rt::Error::make(rt::EG_WRITE, "",
                                  with_reason("Can not Write " + clerks_name(file), failure_reason_of_errno(e)));
        if (e != 0)
            throw rt::Error::make(rt::EG_CREATE, "",
                                  with_reason("Can not Create " + clerks_name(file), failure_reason_of_errno(e)));
    }
    // Puts the line the ledger stands on into its invoice's room when it is
    // a sale invoice's (`sr` its letter as read). A line met twice (a code
    // walked again) is not to be put again: the room would overflow, and an
    // invoice whose room overflows is read from the ledger.
    void keep(DBFSERVER& st, const std::string& sr) {
        if (sr != "C" && sr != "S" && sr != "A") return;
        const std::string ser = tables::field_text(st, names::STOCK::Fld::STSERIES());
        if (ser.size() != 1) return;
        const Value seqno = st.get(names::STOCK::Fld::STSEQNO());
        uint32_t key = 0;
        if (!invoice_key(sr[0], ser, seqno, key)) return;
        Room* room = find(key);
        if (!room) return;
        if (room->filled >= room->size) {
            room->filled = room->size + 1;  // overflowed
            return;
        }
        const Sold s = read(st, sr, ser, &seqno);
        slots_.put((room->first + room->filled) * sizeof(Sold), &s, sizeof s);
        ++room->filled;
    }
    // Raises the error of a write to the working file that failed.
    void check(const std::string& file) const {
        if (slots_.error())
            throw rt::Error::make(
                rt::EG_WRITE, "",
                with_reason("Can not Write " + clerks_name(file), failure_reason_of_errno(slots_.error())));
    }
    // What the line the ledger stands on gives the file (`sr` and `ser` its
    // letter and series as read, `number` its STSEQNO when read already).
    Sold read(DBFSERVER& st, const std::string& sr, const std::string& ser, const Value* number = nullptr) {
        Sold s;
        s.recno = static_cast<uint32_t>(st.recno());
        s.sr = sr.size() == 1 ? sr[0] : 0;
        s.series = ser.size() == 1 ? ser[0] : 0;
        const double seqno = tables::num(number ? *number : st.get(names::STOCK::Fld::STSEQNO()));
        if (seqno >= 0 && seqno <= 999999 && seqno == std::floor(seqno)) s.seqno = static_cast<int32_t>(seqno);
        const std::string party = tables::field_text(st, names::STOCK::Fld::STSTOCKIST());
        s.blank_party = rt::alltrim(party).empty();
        if (s.blank_party) return s;
        s.day = hs_day(st, names::STOCK::Fld::STDATE());
        const Num charged = hs_charged(st);
        const std::string code = tables::field_text(st, names::STOCK::Fld::STPDCODE());
        // The last purchase rate of a batch does not change during the
        // run: looked up once per product and batch.
        const Value bh = st.get(names::STOCK::Fld::STBHNO());
        auto rate = rate_ids_.try_emplace(code + "|" + rt::string_or_empty(bh), static_cast<uint32_t>(rates_.size()));
        if (rate.second) rates_.push_back(Rate{code, hestrel::field(code, 18), bh, Value(), false});
        s.rate = rate.first->second;
        auto who = party_ids_.try_emplace(party, static_cast<uint32_t>(parties_.size()));
        if (who.second) parties_.push_back(hestrel::field(party, 20));
        s.party = who.first->second;
        char* to = s.amounts;
        to = hestrel::put_field(to, hs_num(charged), kCharged);
        to = hestrel::put_field(to, hs_num(hs_round2(charged.value * tables::num(st.get(names::STOCK::Fld::STRATE())))),
                                kAmount);
        to = hestrel::put_field(to, hs_num(hs_field(st, names::STOCK::Fld::STFREEQTY())), kFree);
        hestrel::put_field(to, hs_num(hs_field(st, names::STOCK::Fld::STQTYOUT())), kOut);
        return s;
    }
    // The kept lines of the invoice `letter` + `ser` + `number` as a walk of
    // the St_no order (number `order`) from its key stands on them; FALSE
    // when they are to be read.
    bool invoice(DBFSERVER& st, size_t order, char letter, const std::string& ser, const Value& number,
                 std::vector<const Sold*>& out) {
        out.clear();
        uint32_t key = 0;
        if (!order || !invoice_key(letter, ser, number, key)) return false;
        const Room* room = find(key);
        if (!room || room->filled != room->size) return false;
        dbf::WorkArea* a = st.used() ? st.area() : nullptr;
        const std::string text = std::string(1, letter) + ser + tables::six_digits(number);
        if (!a || a->records_of_key(order, text, SIZE_MAX, records_) != 1 || records_.size() != room->size)
            return false;
        lines_.resize(room->size);
        if (room->size && !slots_.get(room->first * sizeof(Sold), lines_.data(), room->size * sizeof(Sold)))
            return false;
        std::sort(lines_.begin(), lines_.end(), [](const Sold& x, const Sold& y) { return x.recno < y.recno; });
        for (uint32_t r : records_) {
            auto at = std::lower_bound(lines_.begin(), lines_.end(), r,
                                       [](const Sold& s, uint32_t recno) { return s.recno < recno; });
            if (at == lines_.end() || at->recno != r) return false;
            out.push_back(&*at);
        }
        // The walk ends at the first line of another invoice.
        const int32_t n = static_cast<int32_t>(key % 1000000);
        for (size_t i = 0; i < out.size(); ++i)
            if (out[i]->sr != letter || out[i]->series != ser[0] || out[i]->seqno != n) {
                out.resize(i);
                break;
            }
        return true;
    }
    // The file's line of a sale line of an invoice into `out`.
    void write(std::string& out, const Sold& s, const std::string& stockist, const std::string& salesman,
               const std::string& net, trade::LastPurchases& purchases) {
        Rate& rate = rates_[s.rate];
        if (!rate.known) {
            rate.value = purchases.detail(Value(rate.code), rate.bh, Value(false));
            rate.known = true;
        }
        const char* amounts = s.amounts;
        out.clear();
        hestrel::append_field(out, stockist, 10);
        auto kept = [&](std::string_view text) {
            out += '\t';
            out += text;
        };
        auto given = [&](std::string_view text, size_t width) {
            out += '\t';
            hestrel::append_field(out, text, width);
        };
        auto amount = [&](size_t width) {
            kept(std::string_view(amounts, width));
            amounts += width;
        };
        given(hestrel::month_text(s.day), 6);
        kept(rate.text);
        kept(parties_[s.party]);
        given(salesman, 20);
        amount(kCharged);
        amount(kAmount);
        amount(kFree);
        given(rate.value.is_string() ? rt::alltrim(rate.value.string_value()) : hs_num(hs_val(rate.value)), 12);
        amount(kOut);
        given(net, 12);
        given(hestrel::week_text(s.day), 8);
        given(hestrel::date_text(s.day), 8);
        out += "\r\n";
    }

private:
    struct Rate {
        std::string code, text;  // as the line holds it and as the file writes it
        Value bh, value;
        bool known;
    };
    // An invoice's room: its first slot, its key's records, the lines put.
    struct Room {
        uint32_t key;
        size_t first;
        uint32_t size, filled;
    };
    // The invoice's key as one number (letter, series, number), FALSE when
    // the number is not a whole number of six digits or the series not one
    // character.
    static bool invoice_key(char letter, const std::string& ser, const Value& number, uint32_t& key) {
        if (ser.size() != 1 || !number.is_number()) return false;
        const double n = tables::num(number);
        if (!(n >= 0 && n <= 999999 && n == std::floor(n))) return false;
        const uint32_t kind = letter == 'C' ? 0 : letter == 'S' ? 1 : letter == 'A' ? 2 : 3;
        if (kind == 3) return false;
        key = (kind * 256 + static_cast<unsigned char>(ser[0])) * 1000000u + static_cast<uint32_t>(n);
        return true;
    }
    // The room of a key. A product's lines come by date, and so mostly in
    // the order of their invoices' numbers: the search starts from the room
    // found last and widens its step until it passes the key.
    Room* find(uint32_t key) {
        const auto less = [](const Room& r, uint32_t k) { return r.key < k; };
        auto from = rooms_.begin(), to = rooms_.end();
        if (last_ < rooms_.size() && rooms_[last_].key <= key) {
            size_t lo = last_, step = 1;
            while (lo + step < rooms_.size() && rooms_[lo + step].key < key) {
                lo += step;
                step *= 2;
            }
            from = rooms_.begin() + static_cast<std::ptrdiff_t>(lo);
            to = rooms_.begin() + static_cast<std::ptrdiff_t>(std::min(rooms_.size(), lo + step + 1));
        }
        auto at = std::lower_bound(from, to, key, less);
        if (at == rooms_.end() || at->key != key) return nullptr;
        last_ = static_cast<size_t>(at - rooms_.begin());
        return &*at;
    }
    std::vector<Room> rooms_;
    size_t last_ = 0;  // the room found last
    SlotFile slots_;
    std::vector<Sold> lines_;  // an invoice's, read back
    std::unordered_map<std::string, uint32_t> rate_ids_, party_ids_;
    std::vector<Rate> rates_;
    std::vector<std::string> parties_;
    std::vector<uint32_t> records_;
};

void report(const std::string& what) {
    util::ui().error_box(GOMAINWINDOW, what + "\nThe Hestrel files were not written.");
}

}  // namespace hestrelfiles_detail

bool HestrelExport::export_transaction() {
    using namespace hestrelfiles_detail;
    const int32_t from = DATEFROM.is_date() ? DATEFROM.date_value() : 0;
    const int32_t upto = DATEUPTO.is_date() ? DATEUPTO.date_value() : 0;
    const std::string folder = folder_of(PATH);
    const std::string stockist = hestrel::stockist_field(stockist_code());
    const std::string month_upto = hestrel::month_text(upto);
    const Series series;
    ProgressSteps progress(7);
    RunFiles files;
    vrq::PeriodFiles period(folder, {{"Sales.TXT", rt::Symbol(), true},
                                     {"Inventory.TXT", rt::Symbol(), true},
                                     {"Disteffe.TXT", rt::Symbol(), true}});
    std::string nothing;  // what a period without sales says
    long found = 0;
    try {
        rt::Ref<DBFSERVER> batch = vrq::source(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
        rt::Ref<DBFSERVER> stock_t = vrq::source(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no());
        rt::Ref<DBFSERVER> product = vrq::source(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
        rt::Ref<DBFSERVER> customer =
            vrq::source(::names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD());
        rt::Ref<DBFSERVER> locality =
            vrq::source(::names::tables_accounts::cls::LOCALITY(), names::LOCALITY::Tag::LOC_NM());
        rt::Ref<DBFSERVER> station =
            vrq::source(::names::tables_accounts::cls::STATION(), names::STATION::Tag::Sn_nm());
        rt::Ref<DBFSERVER> porder =
            vrq::source(::names::tables_kn_documents::cls::PORDER(), names::PORDER::Tag::PO_CU());
        auto* stock = dynamic_cast<STOCK*>(stock_t.get());
        if (!stock) throw rt::Error::make(rt::EG_OPEN, "STOCK", "Can not Open STOCK");

        // The files are named in this order whatever order they are written in.
        const std::string sales_name = folder + "\\Sales.TXT";
        TextOut& sales = files.add(sales_name);
        const std::string from_key = rt::dtos(from);
        const std::span<const hestrel::InvoiceKind> kKinds = hestrel::invoice_kinds();
        const size_t st_no = transfer::number_order_on(*stock, names::STOCK::Tag::St_no());

        // Room for the lines of each invoice the sales file will list.
        SoldLines sold;
        std::vector<rt::Ref<DBFSERVER>> headers;
        for (const hestrel::InvoiceKind& kind : kKinds) {
            headers.push_back(vrq::source(kind.header(), kind.order));
            DBFSERVER& header = *headers.back();
            header.seek(Value(from_key), true);
            core::Walk header_walk(header, false);
            for (; header_walk.on(); header_walk.next()) {
                if (hs_day(header, names::INVHDRSERVER::Fld::SIDATE()) > upto) break;
                sold.plan(*stock, st_no, kind.letter[0],
                          tables::field_text(header, ::names::INVHDRSERVER::Fld::SISERIES()),
                          header.get(::names::INVHDRSERVER::Fld::SINO()));
            }
            transfer::walk_ended(header_walk, header);
        }
        sold.open(sales_name);

        // Inventory, keeping the month's sale lines for the sales file.
        TextOut& inventory = files.add(folder + "\\Inventory.TXT");
        progress.step(1, "Please Wait", "Genrating Inventory Data...");
        vrq::use_order(*stock, "STOCK", names::transfer::tag::ST_DT());
        std::set<std::string> valued;
        std::unordered_set<std::string> walked;
        KnProductLines year(*stock, from, upto);
        // The products that are not discontinued outside the period.
        auto listed = [&] {
            const int32_t disc = hs_day(*product, names::PRODUCT::Fld::PDDISDT());
            return disc == 0 || (disc >= from && disc <= upto);
        };
        {
            std::vector<std::string> codes;
            core::Walk listed_walk(*product);
            for (; listed_walk.on(); listed_walk.next())
                if (listed()) codes.push_back(tables::field_text(*product, names::PRODUCT::Fld::PDCODE()));
            transfer::walk_ended(listed_walk, *product);
            year.read_before(codes);
        }
        core::Walk product_walk(*product);
        for (; product_walk.on(); product_walk.next()) {
            if (!listed()) continue;
            const std::string code = tables::field_text(*product, names::PRODUCT::Fld::PDCODE());
            Num opening = hs_field(*product, names::PRODUCT::Fld::PDOPQTY());
            Num pq, pv{0, 2}, pfq, pfv{0, 2}, rq, rv{0, 2}, aq, av{0, 2}, sq, sv{0, 2};
            Num closing;
            double open_value = 0, close_value = 0;
            // The batch the product is valued at, its closing stock known
            // once the walk has summed its lines to the period's end.
            bool valued_at_batch = false;
            Value value_bh;
            double value_op = 0, value_price = 0;
            bool lines = false;
            // A code the product table holds twice meets the same lines again.
            const bool first_walk = walked.insert(code).second;
            year.walk(code, opening, closing, [&] {
                const std::string sr = tables::field_text(*stock, names::STOCK::Fld::STSR());
                if (first_walk) sold.keep(*stock, sr);
                const double in = tables::num(stock->get(names::STOCK::Fld::STQTYIN()));
                const Num free = hs_field(*stock, names::STOCK::Fld::STFREEQTY());
                const double repl = tables::num(stock->get(names::STOCK::Fld::STREPLQTY()));
                const double moved = in + std::trunc(free.value) + repl;
                const double unit = tables::num(stock->get(names::STOCK::Fld::STRATE())) /
                                    tables::at_least_one(stock->get(names::STOCK::Fld::STBOXSIZE()));
                if (!lines && valued.insert(code).second) {
                    // The product is valued at the batch of its first line.
                    const Value bh = stock->get(names::STOCK::Fld::STBHNO());
                    if (batch->seek(Value(tables::batch_key(code, bh)), false)) {
                        const double price = tables::num(batch->get(names::BATCH::Fld::BHPPRICE())) /
                                             tables::at_least_one(batch->get(names::BATCH::Fld::BHBOXSIZE()));
                        const double op = tables::num(batch->get(names::BATCH::Fld::BHOPQTY()));
                        open_value = op * price;
                        valued_at_batch = true;
                        value_bh = bh;
                        value_op = op;
                        value_price = price;
                    }
                }
                lines = true;
                if (tables::letter_in(sr, series.sales)) {
                    sq.add(hs_charged(*stock).value + repl + free.value, free.decimals);
                    sv.add(rt::round_half_away(moved * unit, 2), 2);
                } else if (tables::letter_in(sr, series.returns)) {
                    rq.add(moved, 0);
                    rv.add(rt::round_half_away(moved * unit, 2), 2);
                } else if (tables::letter_in(sr, series.adjust)) {
                    aq.add(moved, 0);
                    av.add(rt::round_half_away(moved * unit, 2), 2);
                } else if (tables::letter_in(sr, series.purchase)) {
                    pq.add(in + repl, 0);
                    pv.add(rt::round_half_away((in + repl) * unit, 2), 2);
                    pfq.add(std::trunc(free.value), 0);
                    pfv.add(rt::round_half_away(std::trunc(free.value) * unit, 2), 2);
                }
                if (!tables::letter_in(sr, "D/N"))
                    closing.value += tables::letter_in(sr, series.stock_in) ? moved : -moved;
            });
            if (valued_at_batch) close_value = (value_op + year.batch_balance(value_bh)) * value_price;
            if (!lines && valued.insert(code).second) {
                batch->seek(Value(code), true);
                core::Walk batch_walk(*batch, false);
                for (; batch_walk.on(); batch_walk.next()) {
                    if (tables::field_text(*batch, names::BATCH::Fld::BHPDCODE()) != code) break;
                    const double price = tables::num(batch->get(names::BATCH::Fld::BHPPRICE())) /
                                         tables::at_least_one(batch->get(names::BATCH::Fld::BHBOXSIZE()));
                    const double op = tables::num(batch->get(names::BATCH::Fld::BHOPQTY()));
                    open_value = close_value = op * price;
                    if (op > 0) break;
                }
                transfer::walk_ended(batch_walk, *batch);
            }
            if (closing.value <= 0) continue;
            Line l;
            l.add(stockist, 10)
                .add("0", 6)
                .add(month_upto, 6)
                .add("S", 1)
                .add(code, 18)
                .add(hs_num(opening), 10)
                .add(hs_num(hs_round2(open_value)), 12)
                .add(hs_num(pq), 10)
                .add(hs_num(pv), 12)
                .add(hs_num(pfq), 10)
                .add(hs_num(pfv), 12)
                .add(hs_num(rq), 10)
                .add(hs_num(rv), 12)
                .add(hs_num(aq), 10)
                .add(hs_num(av), 12)
                .add(hs_num(sq), 10)
                .add(hs_num(sv), 12)
                .add(hs_num(closing), 10)
                .add(hs_num(hs_round2(close_value)), 12);
            inventory.write(l.done(true));
            files.check(inventory);
        }
        transfer::walk_ended(product_walk, *product);
        sold.check(sales_name);

        // Sales: by invoice kind, date and number, each invoice's lines in
        // the ledger's St_no order, from the lines kept where each of them
        // was, else read from the ledger by the invoice's key.
        long sales_lines = 0;
        progress.step(2, "Please Wait", "Genrating Sales Data...");
        vrq::use_order(*stock, "STOCK", names::STOCK::Tag::St_no());
        trade::LastPurchases last_purchases;
        std::vector<const SoldLines::Sold*> kept;
        std::string text;
        for (size_t k = 0; k < kKinds.size(); ++k) {
            const hestrel::InvoiceKind& kind = kKinds[k];
            rt::Ref<DBFSERVER>& header = headers[k];
            const std::string caption = "Appending Data from " + tables::sys_text(kind.caption()) + "...";
            progress.step(3 + static_cast<int>(k), "Please Wait", caption.c_str());
            header->seek(Value(from_key), true);
            core::Walk header_walk(*header, false);
            for (; header_walk.on(); header_walk.next()) {
                const int32_t date = hs_day(*header, names::INVHDRSERVER::Fld::SIDATE());
                if (date > upto) break;
                const std::string ser = tables::field_text(*header, ::names::INVHDRSERVER::Fld::SISERIES());
                const Value number = header->get(::names::INVHDRSERVER::Fld::SINO());
                const std::string salesman = tables::field_text(*header, ::names::INVHDRSERVER::Fld::SISPCODE());
                const std::string net = hs_num(hs_field(*header, ::names::INVHDRSERVER::Fld::SINETAMT()));
                auto put = [&](const SoldLines::Sold& line) {
                    if (line.blank_party) return;
                    sold.write(text, line, stockist, salesman, net, last_purchases);
                    sales.write(text);
                    files.check(sales);
                    ++sales_lines;
                };
                if (sold.invoice(*stock, st_no, kind.letter[0], ser, number, kept)) {
                    for (const SoldLines::Sold* line : kept) put(*line);
                    continue;
                }
                stock->seek(Value(kind.letter + ser + tables::six_digits(number)), false);
                core::Walk stock_walk(*stock, false);
                for (; stock_walk.on(); stock_walk.next()) {
                    if (tables::field_text(*stock, names::STOCK::Fld::STSR()) != kind.letter ||
                        tables::num(stock->get(names::STOCK::Fld::STSEQNO())) != tables::num(number) ||
                        tables::field_text(*stock, names::STOCK::Fld::STSERIES()) != ser)
                        break;
                    put(sold.read(*stock, kind.letter, ser));
                }
                transfer::walk_ended(stock_walk, *stock);
            }
            transfer::walk_ended(header_walk, *header);
            header->CLOSE();
        }

        // Distributor effectiveness: a line for each locality, in the
        // locality table's order, of the customers there, their orders
        // summed in the customer table's order in one pass over it.
        TextOut& dist = files.add(folder + "\\Disteffe.TXT");
        progress.step(6, "Please Wait", "Genrating DEM Data...");
        vrq::use_order(*batch, "BATCH", names::BATCH::Tag::BH_PX());
        struct Reach {
            long customers = 0, ordering = 0, lines = 0;
            double value = 0;
            std::string salesman, town, state;
        };
        std::vector<std::string> localities;
        std::unordered_map<std::string, Reach> reach;
        core::Walk locality_walk(*locality);
        for (; locality_walk.on(); locality_walk.next()) {
            localities.push_back(tables::field_text(*locality, names::LOCALITY::Fld::LOCNAME()));
            reach.emplace(localities.back(), Reach{});
        }
        transfer::walk_ended(locality_walk, *locality);
        core::Walk customer_walk(*customer);
        for (; customer_walk.on(); customer_walk.next()) {
            auto at = reach.find(tables::field_text(*customer, names::CUSTOMER::Fld::CULOCALITY()));
            if (at == reach.end()) continue;
            Reach& r = at->second;
            ++r.customers;
            const std::string cu = tables::field_text(*customer, names::CUSTOMER::Fld::CUCODE());
            r.salesman = tables::field_text(*customer, names::CUSTOMER::Fld::CUSPCODE());
            r.town = tables::field_text(*customer, names::CUSTOMER::Fld::CUSTATION());
            r.state = station->seek(Value(rt::upper(r.town)), false)
                          ? tables::field_text(*station, names::STATION::Fld::SNSTATE())
                          : "";
            bool first = true;
            porder->seek(Value(cu + from_key), true);
            core::Walk porder_walk(*porder, false);
            for (; porder_walk.on(); porder_walk.next()) {
                if (tables::field_text(*porder, names::PORDER::Fld::POCUCODE()) != cu ||
                    hs_day(*porder, names::PORDER::Fld::PODATE()) > upto)
                    break;
                if (first) ++r.ordering;
                first = false;
                const std::string pd = tables::field_text(*porder, names::PORDER::Fld::POPDCODE());
                double price = 0;
                batch->seek(Value(pd), true);
                core::Walk batch_walk2(*batch, false);
                for (; batch_walk2.on(); batch_walk2.next()) {
                    if (tables::field_text(*batch, names::BATCH::Fld::BHPDCODE()) != pd) break;
                    price = tables::num(batch->get(names::BATCH::Fld::BHSPRICE()));
                }
                transfer::walk_ended(batch_walk2, *batch);
                ++r.lines;
                r.value += price * tables::num(porder->get(names::PORDER::Fld::POORDQTY())) /
                           tables::at_least_one(porder->get(names::PORDER::Fld::POBOXSIZE()));
            }
            transfer::walk_ended(porder_walk, *porder);
        }
        transfer::walk_ended(customer_walk, *customer);
        for (const std::string& name : localities) {
            const Reach& r = reach.at(name);
            Line l;
            l.add(stockist, 10)
                .add(month_upto, 6)
                .add(rt::alltrim(name), 20)
                .add("", 3)
                .add("", 2)
                .add(std::to_string(r.customers), 4)
                .add("", 4)
                .add(std::to_string(r.ordering), 4)
                .add(std::to_string(r.lines), 4)
                .add(hs_num(hs_round2(r.value)).substr(0, 4), 4)
                .add("", 3)
                .add("", 12)
                .add("", 12)
                .add(rt::alltrim(r.salesman), 20)
                .add(rt::alltrim(r.town), 18)
                .add(rt::alltrim(r.state), 20);
            dist.write(l.done(true));
            files.check(dist);
        }
        for (DBFSERVER* t :
             {batch.get(), stock_t.get(), product.get(), customer.get(), locality.get(), station.get(), porder.get()})
            t->CLOSE();
        // A period without sales leaves an earlier export's sales file in
        // place unless the user says otherwise.
        if (sales_lines == 0)
            nothing = "No sales found from " + rt::dtoc(from, "DD/MM/YYYY") + " to " + rt::dtoc(upto, "DD/MM/YYYY");
        if (!period.may_replace(sales_lines, nothing)) {
            progress.close();
            return false;
        }
        files.finish();
        found = sales_lines;
    } catch (rt::Error& e) {
        progress.close();
        report(e.text());
        return false;
    }
    progress.close();
    period.tell(found, nothing);
    return true;
}

bool HestrelExport::export_master_data() {
    using namespace hestrelfiles_detail;
    const std::string folder = folder_of(PATH);
    RunFiles files;
    // The customers are the rows that count: without any, customer files
    // on disk are replaced only when the user says so.
    vrq::PeriodFiles period(folder, {{"Custmast.TXT", rt::Symbol(), true},
                                     {"SalesTeam.TXT", rt::Symbol(), true},
                                     {"Routmast.TXT", rt::Symbol(), true}});
    const std::string nothing = "No customers found";
    long found = 0;
    ProgressSteps progress(3);
    try {
        rt::Ref<DBFSERVER> spmas = vrq::source(::names::tables_kn_documents::cls::SPMAS(), names::SPMAS::Tag::Sp_cd());
        rt::Ref<DBFSERVER> locality =
            vrq::source(::names::tables_accounts::cls::LOCALITY(), names::LOCALITY::Tag::LOC_NM());
        rt::Ref<DBFSERVER> customer =
            vrq::source(::names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD());
        rt::Ref<DBFSERVER> station =
            vrq::source(::names::tables_accounts::cls::STATION(), names::STATION::Tag::Sn_nm());
        const std::string stockist = hestrel::stockist_field(stockist_code());
        auto up = [](DBFSERVER& t, rt::Symbol f) { return rt::upper(tables::field_text(t, f)); };
        using CU = names::CUSTOMER::Fld;

        TextOut& team = files.add(folder + "\\SalesTeam.TXT");
        progress.step(1, "Please Wait", "Genrating Sales Team Data...");
        core::Walk spmas_walk(*spmas);
        for (; spmas_walk.on(); spmas_walk.next()) {
            Line l;
            l.add(stockist, 10)
                .add(up(*spmas, names::SPMAS::Fld::SPCODE()), 20)
                .add(up(*spmas, names::SPMAS::Fld::SPNAME()), 40)
                .add("D", 6);
            team.write(l.done(false));
            files.check(team);
        }
        transfer::walk_ended(spmas_walk, *spmas);
        TextOut& routes = files.add(folder + "\\Routmast.TXT");
        progress.step(2, "Please Wait", "Genrating Route Data...");
        core::Walk locality_walk2(*locality);
        for (; locality_walk2.on(); locality_walk2.next()) {
            const std::string name = up(*locality, names::LOCALITY::Fld::LOCNAME());
            Line l;
            l.add(stockist, 10).add(name, 20).add("D", 6).add("2", 2).add(name, 40);
            routes.write(l.done(false));
            files.check(routes);
        }
        transfer::walk_ended(locality_walk2, *locality);
        TextOut& custs = files.add(folder + "\\Custmast.TXT");
        progress.step(3, "Please Wait", "Genrating Customer Data...");
        // Each town's state, sought once.
        std::unordered_map<std::string, std::string> states;
        core::Walk customer_walk2(*customer);
        for (; customer_walk2.on(); customer_walk2.next()) {
            const std::string town = tables::field_text(*customer, CU::CUSTATION());
            auto known = states.find(town);
            if (known == states.end())
                known = states
                            .emplace(town, station->seek(Value(rt::upper(town)), false)
                                               ? up(*station, names::STATION::Fld::SNSTATE())
                                               : std::string(20, ' '))
                            .first;
            const std::string& state = known->second;
            Line l;
            l.add(stockist, 10)
                .add(up(*customer, CU::CUCODE()), 20)
                .add(up(*customer, CU::CUNAME()), 40)
                .add("000000", 6)
                .add(up(*customer, CU::CULOCALITY()), 20)
                .add("", 3)
                .add("N", 1)
                .add("Y", 1)
                .add(up(*customer, CU::CUSTNO()), 30)
                .add("", 1)
                .add(up(*customer, CU::CUPINCODE()), 16)
                .add(rt::upper(town), 18)
                .add(state, 20);
            custs.write(l.done(false));
            files.check(custs);
        }
        transfer::walk_ended(customer_walk2, *customer);
        for (DBFSERVER* t : {spmas.get(), locality.get(), customer.get(), station.get()}) t->CLOSE();
        if (!period.may_replace(custs.lines(), nothing)) {
            progress.close();
            return false;
        }
        files.finish();
        found = custs.lines();
    } catch (rt::Error& e) {
        progress.close();
        report(e.text());
        return false;
    }
    progress.close();
    period.tell(found, nothing);
    return true;
}

}  // namespace transfer
