/*
 * Gives the purchase import its invoice numbers, line sequences, stock changes and the lock that
 * lets one import run at a time. PurchaseNumbers proposes a number from the stored headers and
 * holds it until released. Stock can be changed in two ways: UPDSTOCK and UPDFREE write the rows
 * at once, while StockChanges gathers the steps by record and hands them to the undo log in
 * stage(). Helpers that move a table they were given mostly put it back through Standing, so
 * callers keep their order and record.
 */
#include "exchange/purchimport/stocklines.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/locktable.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/dbf/messages.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/batch.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/times.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "tables/second-edition-stock/challan.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"
#include "util/seqno.h"

namespace purchimport {

namespace stocklines_cpp {

using rt::Value;
using tables::num;

// Onto the last record before the first key not below `key`.
void just_before(DBFSERVER& t, const std::string& key) {
    // When no key reaches `key`, the last record is the one wanted. The record found may belong to
    // another series or product, or there may be none, so callers test bof, eof and the key fields
    // afterwards.
    t.seek(Value(key), true);
    if (t.eof())
        t.go_bottom();
    else
        t.skip(-1);
}

// The fields of the current row, through the log when there is one.
void write(DBFSERVER& t, core::UndoLog* log, const std::vector<std::pair<rt::Symbol, Value>>& fields) {
    // The row must be locked by the caller; UPDSTOCK and UPDFREE do so just before they read the
    // values they add to.
    if (log)
        log->put_all(t, fields);
    else
        for (const auto& [f, v] : fields) t.put(f, v);
}

// The padding makes the batch number start at the same place in every key: a code of four
// characters gets eight blanks.
std::string batch_key(const std::string& code, const Value& batch_no) {
    return tables::batch_key(rt::padr(code, 12), batch_no);
}

// Onto the product (order PD_CD) and its batch (order BH_PB) of a line;
// the line's conversion factor, the product's strip size when it gives
// none.
Value find_rows(core::TableOf<PRODUCT>& products, core::TableOf<BATCH>& batches, const std::string& code,
                const Value& batch_no, const Value& factor, bool& have_product, bool& have_batch) {
    // Changes the order and record of both tables and leaves them on the rows found; callers that
    // need the old place take a Standing first.
    products.SETORDER(names::PRODUCT::Tag::PD_CD(), Value());
    have_product = products.seek(Value(code), false);
    batches.SETORDER(names::BATCH::Tag::BH_PB(), Value());
    have_batch = batches.seek(Value(batch_key(code, batch_no)), false);
    // Only a nil factor falls back to the product's; a 0 given by the line stays 0.
    return factor.is_nil() ? products.get(names::PRODUCT::Fld::PDLOWUNIT()) : factor;
}

}  // namespace stocklines_cpp

using namespace stocklines_cpp;

std::string time_of_day() { return tables::time_hhmmss(); }

// Reads the highest number of the series through the index and adds one. It reserves nothing: two
// stations asking together get the same answer, which is why PurchaseNumbers holds numbers.
long next_invoice_number(DBFSERVER& headers, const std::string& series, bool purchase) {
    Standing keep(headers);
    headers.SETORDER(purchase ? names::C_PIHDR::Tag::PH_NO() : names::C_INVHDR::Tag::SI_NO(), Value());
    const rt::Symbol& series_field = purchase ? names::C_PIHDR::Fld::PHSSR() : names::C_INVHDR::Fld::SISSR();
    const rt::Symbol& number_field = purchase ? names::C_PIHDR::Fld::PHSEQNO() : names::C_INVHDR::Fld::SISEQNO();
    std::string bound = series.empty() ? std::string(" ") : series;
    // Raising the last character gives a bound just past the series: "A" becomes "B", and the
    // record before it is the last one of "A". The unsigned casts keep characters above 127 in
    // order.
    bound.back() = static_cast<char>(static_cast<unsigned char>(bound.back()) + 1);
    just_before(headers, bound);
    long n = 1;
    // With no record of this very series before the bound, numbering starts at 1.
    if (!headers.eof() && !headers.bof() && tables::field_as_text(headers, series_field) == series)
        n = static_cast<long>(num(headers.get(number_field))) + 1;
    // Numbers have six digits in the key. After 999998 comes 999999, and after that 0, which means
    // none is left.
    return n > 999999 ? 0 : n;
}

long GEN_INVOICESRSEQNO(const std::string& series, bool purchase) {
    rt::Ref<DBFSERVER> t =
        tables::open_checked(purchase ? names::tables_second_edition_sales::cls::C_PIHDR()
                                      : names::tables_second_edition_sales::cls::C_INVHDR(),
                             purchase ? names::C_PIHDR::Tag::PH_NO() : names::C_INVHDR::Tag::SI_NO(), true);
    // Without the table a named series starts at 1, while an empty one gives 0, the value that
    // stands for no number.
    if (!t || !t->used()) return series.empty() ? 0 : 1;
    const long n = next_invoice_number(*t, series, purchase);
    t->CLOSE();
    return n;
}

std::string next_line_sequence(core::TableOf<C_STOCK>& lines, const std::string& series,
                               const std::string& sequence_series, long number) {
    Standing keep(lines);
    lines.SETORDER(names::C_STOCK::Tag::St_no(), Value());  // C_STOCK's or PERDTL's lines: PERDTL declares it alike
    // Looks for the first key of the next number and steps back, which lands on the last line of
    // this one. For number 41 the key ends in 000042.
    just_before(lines, series + sequence_series + rt::padl(std::to_string(number + 1), 6, '0'));
    // The step back may land on another series or a lower number when this one has no lines, so
    // all three parts are compared.
    if (!lines.bof() && !lines.eof() && tables::field_as_text(lines, names::C_STOCK::Fld::STSR()) == series &&
        tables::field_as_text(lines, names::C_STOCK::Fld::STSEQSR()) == sequence_series &&
        static_cast<long>(num(lines.get(names::C_STOCK::Fld::STSEQNO()))) == number)
        return NEXTISNO(lines.get(names::C_STOCK::Fld::STISEQNO()));
    // The first sequence of a number without lines: two characters of code 128.
    return std::string{static_cast<char>(128), static_cast<char>(128)};
}

PurchaseNumbers::PurchaseNumbers(DBFSERVER& headers, const std::string& series) : headers_(headers), series_(series) {
    table_ = dynamic_cast<GLOBALTABLE*>(GOGLOBALTABLE.object_value());
    // A number table that is not open counts as none, and take() then works under a lock on the
    // header file.
    if (table_ && !table_->used()) table_ = nullptr;
    user_ = rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MACHINEID()));
    // Adding 128 changes the first byte, so the holder's name is never equal to the plain machine
    // id.
    if (!user_.empty()) user_[0] = static_cast<char>(static_cast<unsigned char>(user_[0]) + 128);
}

PurchaseNumbers::~PurchaseNumbers() {
    // Each release removes its entry from `held_` before anything else can fail, so the loop moves
    // on. The last call, with 0, drops a file lock left with no number held.
    try {
        while (!held_.empty()) release(held_.back().first);
        release(0);
    } catch (...) {
        // The number table keeps the rows: the next start of the company
        // gives them back as pending numbers.
    }
}

std::string PurchaseNumbers::holder(size_t slot) const {
    if (slot == 0) return user_;
    // The station's name and a count in the last place, as window holders.
    std::string h = user_;
    // Pads or cuts the name to 14 characters, so the count is always the fifteenth: slot 1 gives
    // code 129.
    h.resize(14, ' ');
    return h + static_cast<char>(128 + slot);
}

// Returns 0 when no number can be had. A number returned stays in `held_` until release() is
// called with it or the object ends.
long PurchaseNumbers::take() {
    const Value key("P" + series_);
    // Numbers held are not in the headers yet. With 40 stored and 41 held, the headers still
    // propose 41, and this makes it 42.
    long above = 0;  // the highest number held
    for (const auto& [n, who] : held_) above = std::max(above, n);
    // The first holder's name not in use.
    size_t slot = 0;
    // Slots 0 to 126 can be in use at once; reaching 127 means that every holder's name is taken.
    while (slot < 127 &&
           std::any_of(held_.begin(), held_.end(), [&](const auto& h) { return h.second == holder(slot); }))
        ++slot;
    if (slot == 127) return 0;
    const std::string who = holder(slot);
    for (int tries = 0; tries < 1000; ++tries) {
        if (!table_) {
            // The last number read under the lock that keeps it; the ones
            // held are not in the table yet.
            if (!locked_) {
                // The lock stays after this call, for as long as a number is held, since no other
                // station may read the same last number before the bill is stored.
                if (!headers_.flock()) return 0;
                locked_ = true;
            }
            long n = std::max(next_invoice_number(headers_, series_, true), above + 1);
            if (n > 999999) n = 0;
            if (!n) {
                // Drops the file lock only if no other number is still held under it.
                release(0);
                return 0;
            }
            held_.emplace_back(n, who);
            return n;
        }
        const long proposed = std::max(next_invoice_number(headers_, series_, true), above + 1);
        if (proposed > 999999) return 0;
        // USERNO carries the proposal in and the registered number out, and the two may differ, so
        // it is read again after the call.
        table_->USERNO = static_cast<int32_t>(proposed);
        if (!table_->GENERATENO(Value(who), Value(table_), key)) continue;
        const long n = table_->USERNO;
        // A number the registry handed back that a stored invoice holds.
        const bool mine = std::any_of(held_.begin(), held_.end(), [&](const auto& h) { return h.first == n; });
        // Accepted only if neither this object nor a stored invoice has it. Otherwise its registry
        // row is taken out and another try made, up to 1000 in all.
        if (!mine && !stored(n)) {
            held_.emplace_back(n, who);
            return n;
        }
        table_->DELREC(Value(who), Value(true), key, Value(n), Value(true), Value("T"));
    }
    return 0;
}

void PurchaseNumbers::release(long n) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const auto& h) { return h.first == n; });
    // 0 and numbers not held are passed over, so release(0) can serve just to drop the file lock.
    if (n && it != held_.end()) {
        // Copied because the erase destroys the entry. Erasing comes before DELREC, so that an
        // error there does not leave the number to be released twice.
        const std::string who = it->second;
        held_.erase(it);
        if (table_) table_->DELREC(Value(who), Value(true), Value("P" + series_), Value(n), Value(true), Value("T"));
    }
    // One lock covers all numbers held, so it goes with the last of them.
    if (locked_ && held_.empty()) {
        headers_.unlock();
        locked_ = false;
    }
}

bool PurchaseNumbers::stored(long n) {
    Standing keep(headers_);
    headers_.SETORDER(names::C_PIHDR::Tag::PH_NO(), Value());
    // Looks for the whole key, series and six digits: "A" and 41 give "A000041".
    return headers_.seek(Value(series_ + rt::padl(std::to_string(n), 6, '0')), false);
}

// Makes bill numbers comparable: " 00ab12" becomes "AB12". Zeros alone become "0", so that they
// stay different from a blank number, and zeros further in are kept.
std::string bill_key(const std::string& bill) {
    std::string k = rt::upper(rt::alltrim(bill));
    if (k.empty()) return k;
    const size_t nz = k.find_first_not_of('0');
    return nz == std::string::npos ? std::string("0") : k.substr(nz);
}

std::string NEXTISEQNO(const std::string& series, const std::string& sequence_series, long number, bool proforma) {
    rt::Ref<DBFSERVER> t =
        tables::open_checked(proforma ? names::tables_second_edition_sales::cls::PERDTL()
                                      : names::tables_second_edition_stock::cls::C_STOCK(),
                             proforma ? names::PERDTL::Tag::St_no() : names::C_STOCK::Tag::St_no(), true);
    if (!t || !t->used()) return std::string{static_cast<char>(128), static_cast<char>(128)};
    // An empty sequence series is looked up as one blank, so that the number keeps its place in
    // the key.
    std::string s = next_line_sequence(*t, series, sequence_series.empty() ? " " : sequence_series, number);
    t->CLOSE();
    return s;
}

bool UPDSTOCK(core::TableOf<PRODUCT>& products, core::TableOf<BATCH>& batches, const std::string& code,
              const Value& batch_no, double qty1, double qty2, const Value& factor, core::UndoLog* log) {
    // Batch and product are changed independently: one that is not found is passed over, and the
    // result is true on every path.
    Standing keep_products(products), keep_batches(batches);
    bool have_product = false, have_batch = false;
    const Value f = find_rows(products, batches, code, batch_no, factor, have_product, have_batch);
    auto add = [&](DBFSERVER& t, const rt::Symbol& first, const rt::Symbol& second,
                   std::vector<std::pair<rt::Symbol, Value>> more) {
        // The sums from the row as it is once locked: what another station
        // wrote to it before counts.
        if (!t.RECLOCK(Value())) return;
        Value q1(num(t.get(first)) + qty1), q2(num(t.get(second)) + qty2);
        // Converted after adding, so that the loose quantity already in the row counts in what is
        // carried over.
        NCONV_STRIP_TAB(Value(), q1, q2, f);
        more.emplace_back(first, q1);
        more.emplace_back(second, q2);
        write(t, log, more);
        t.COMMITANDUNLOCK();
    };
    if (have_batch) add(batches, names::BATCH::Fld::BHCURQTY(), names::BATCH::Fld::BHCURQTY2(), {});
    if (have_product) {
        const Value today = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
        add(products, names::PRODUCT::Fld::PDCURQTY(), names::PRODUCT::Fld::PDCURQTY2(),
            {{names::PRODUCT::Fld::PDMODIFYDT(), today.is_date() ? today : Value::empty_date()},
             {names::PRODUCT::Fld::PDMODIFYTM(), Value(time_of_day())}});
    }
    return true;
}

bool UPDFREE(core::TableOf<PRODUCT>& products, core::TableOf<BATCH>& batches, const std::string& code,
             const Value& batch_no, double qty1, double qty2, double scheme_base, double scheme_free,
             const Value& factor, double sign, core::UndoLog* log) {
    // Sought in the order the caller has set, which must be the one by product code. No Standing
    // guards this table: it is left on the product.
    products.seek(Value(code), false);
    Standing keep_batches(batches);
    batches.SETORDER(names::BATCH::Tag::BH_PB(), Value());
    if (!batches.seek(Value(batch_key(code, batch_no)), false)) return true;
    const double f = factor.is_nil() ? num(products.get(names::PRODUCT::Fld::PDLOWUNIT())) : num(factor);
    // Brings the loose quantity to packs: 11 packs and 5 loose at a factor of 10 make 11.5. With a
    // factor of 0 the loose part is left out.
    const double qty = qty1 + (f == 0 ? 0 : qty2 / f);
    // The free part of the whole quantity: 12 packs under a scheme of 10 + 2 hold 12 * 2 / 12 = 2
    // free. A scheme of 0 + 0 gives no share.
    const double share = scheme_base + scheme_free == 0 ? 0 : qty * scheme_free / (scheme_base + scheme_free);
    if (share == 0) return true;
    if (!batches.RECLOCK(Value())) return true;
    // `sign` sets the direction: 1 adds the share to the free stock, -1 takes it back.
    write(batches, log,
          {{names::BATCH::Fld::BHCURFRQTY(), Value(num(batches.get(names::BATCH::Fld::BHCURFRQTY())) + share * sign)}});
    batches.COMMITANDUNLOCK();
    return true;
}

// Turns full packs among the loose into packs: 2 packs and 13 loose at a factor of 10 total 33, so
// 3 and 3. Without loose, or with a factor not above 0, both stay as they are.
void carry_loose(double& packs, double& loose, double factor) {
    if (loose == 0 || !(factor > 0)) return;
    const double total = packs * factor + loose;
    double p = 0;
    // Rounded towards zero on both sides, so that packs and loose do not end with opposite signs:
    // 0 packs and -15 loose at 10 become -1 and -5. A total within epsilon of zero gives no packs.
    if (std::fabs(total) >= util::epsilon())
        p = total < 0 ? -std::trunc(std::fabs(total) / factor) : std::trunc(total / factor);
    packs = p;
    loose = total - p * factor;
}

// Writes nothing yet. The steps are gathered by record number, so several lines of one batch or
// product become one change of its row.
void StockChanges::add_stock(const std::string& code, const Value& batch_no, double qty1, double qty2,
                             const Value& factor) {
    Standing keep_products(products_), keep_batches(batches_);
    bool have_product = false, have_batch = false;
    const double f = num(find_rows(products_, batches_, code, batch_no, factor, have_product, have_batch));
    if (have_batch) batch_rows_[batches_.recno()].steps.push_back({qty1, qty2, f});
    if (have_product) product_rows_[products_.recno()].steps.push_back({qty1, qty2, f});
}

// Reckons the share as UPDFREE does and needs the product table in the same order. A share of 0
// makes no entry, so no row is staged for nothing.
void StockChanges::add_free(const std::string& code, const Value& batch_no, double qty1, double qty2,
                            double scheme_base, double scheme_free, const Value& factor, double sign) {
    products_.seek(Value(code), false);
    Standing keep_batches(batches_);
    batches_.SETORDER(names::BATCH::Tag::BH_PB(), Value());
    if (!batches_.seek(Value(batch_key(code, batch_no)), false)) return;
    const double f = factor.is_nil() ? num(products_.get(names::PRODUCT::Fld::PDLOWUNIT())) : num(factor);
    const double qty = qty1 + (f == 0 ? 0 : qty2 / f);
    const double share = scheme_base + scheme_free == 0 ? 0 : qty * scheme_free / (scheme_base + scheme_free);
    if (share == 0) return;
    batch_rows_[batches_.recno()].free.push_back(share * sign);
}

void StockChanges::stage_rows(core::UndoLog& log, DBFSERVER& t, std::map<long, Row>& rows, bool product) {
    const rt::Symbol first = product ? names::PRODUCT::Fld::PDCURQTY() : names::BATCH::Fld::BHCURQTY();
    const rt::Symbol second = product ? names::PRODUCT::Fld::PDCURQTY2() : names::BATCH::Fld::BHCURQTY2();
    const Value today = product ? core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE()) : Value();
    const Value modified = today.is_date() ? today : Value::empty_date();
    // Read once, so that all products of one stage carry the same time.
    const std::string now = product ? time_of_day() : std::string();
    for (auto& [recno, row] : rows) {
        t.go_to(recno);
        // Worked out by the log under the row's lock, from what it holds
        // then; a blank quantity is written as 0, as the row-by-row update
        // wrote it.
        log.stage_change(
            t, [row = std::move(row), first, second, product, modified, now](const core::UndoLog::RowValues& holds) {
                std::vector<std::pair<rt::Symbol, Value>> fields;
                // A batch that got only free shares has no steps, and its quantities are then not
                // written at all.
                if (!row.steps.empty()) {
                    double q1 = num(holds(first)), q2 = num(holds(second));
                    for (const Step& s : row.steps) {
                        q1 += s.qty1;
                        q2 += s.qty2;
                        // Carried after each step, since each may have its own factor. From 4
                        // packs, adding 1 and 7 loose at 10 gives 5 and 7; adding 5 loose more
                        // gives 6 and 2.
                        carry_loose(q1, q2, s.factor);
                    }
                    if (product) {
                        fields.emplace_back(names::PRODUCT::Fld::PDMODIFYDT(), modified);
                        fields.emplace_back(names::PRODUCT::Fld::PDMODIFYTM(), Value(now));
                    }
                    fields.emplace_back(first, Value(q1));
                    fields.emplace_back(second, Value(q2));
                }
                if (!row.free.empty()) {
                    double free = num(holds(names::BATCH::Fld::BHCURFRQTY()));
                    for (double share : row.free) free += share;
                    fields.emplace_back(names::BATCH::Fld::BHCURFRQTY(), Value(free));
                }
                return fields;
            });
    }
    // The entries are used up; without this a second stage() would stage the same rows again with
    // nothing in them.
    rows.clear();
}

void StockChanges::stage(core::UndoLog& log) {
    {
        // The block ends this Standing before the products are touched. Batches go before
        // products, as in UPDSTOCK.
        Standing keep(batches_);
        stage_rows(log, batches_, batch_rows_, false);
    }
    Standing keep(products_);
    stage_rows(log, products_, product_rows_, true);
}

namespace stocklines_cpp {

// The lock's byte, far past the station's name at the start of the file.
constexpr off_t kImportByte = core::locks::lock(core::locks::Id::PurchaseImport).byte;
// Counts the closing zero of the read buffer: at most 79 bytes are written or read.
constexpr size_t kStationMax = 80;

}  // namespace stocklines_cpp

// Ends in one of two states: `fd_` is set and the lock held, or `refusal_` says why not. Nothing
// is thrown for a lock that another station holds.
ImportLock::ImportLock() {
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    const std::string path = folder + core::locks::lock(core::locks::Id::PurchaseImport).file;
    // O_CLOEXEC keeps the descriptor out of programs started meanwhile, which would otherwise hold
    // the lock on after this one closes it.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        refusal_ = "The purchase bills cannot be imported: the lock file " + path + " cannot be made.";
        return;
    }
    struct flock fl;
    // Also zeroes l_pid, which F_OFD_SETLK requires to be 0.
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kImportByte;
    fl.l_len = 1;
    auto take = [&] {
        int rc;
        // An OFD lock belongs to this opening of the file, not to the process, so closing another
        // descriptor of the same file does not drop it. A call broken off by a signal is simply
        // repeated.
        while ((rc = ::fcntl(fd, F_OFD_SETLK, &fl)) != 0 && errno == EINTR) {
        }
        return rc == 0;
    };
    // Waited for as a record is: the lock tries, a second apart.
    bool got = take();
    if (!got) {
        core::ui().status_text("Waiting for the purchase import on another station");
        // Ten tries of a tenth of a second for each lock try set: a setting of 5 waits about five
        // seconds, and 0 or less still waits one.
        for (int i = 0, tries = std::max(1, rt::settings().lock_tries) * 10; !got && i < tries; ++i) {
            ::usleep(100000);
            got = take();
        }
        core::ui().status_text("");
    }
    if (!got) {
        char buf[kStationMax] = {};
        // One byte less than the zeroed buffer is read, so a closing zero is always there for
        // strcspn. A failed or empty read leaves the name empty, and the message then speaks of
        // another station.
        const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        const std::string station =
            rt::alltrim(std::string(buf, n > 0 ? static_cast<size_t>(n) : 0).substr(0, std::strcspn(buf, "\n")));
        refusal_ = "Purchase bills are being imported" +
                   (station.empty() ? std::string(" on another station") : " on " + station) +
                   ".\r\nImport these again when that import has finished.";
        ::close(fd);
        return;
    }
    std::string text = rt::alltrim(core::network_name());
    // Leaves room for the newline. The blanks after it fill up to 79 bytes, so a longer name
    // written earlier is covered completely.
    if (text.size() > kStationMax - 2) text.resize(kStationMax - 2);
    text += '\n';
    text.resize(kStationMax - 1, ' ');
    if (::pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
        // The name only serves the refusal: the lock stands.
    }
    // Set only once the lock is held; the destructor takes it as the sign that there is something
    // to give back.
    fd_ = fd;
    core::locks::taken(core::locks::Id::PurchaseImport);
}

ImportLock::~ImportLock() {
    // A lock that was refused has nothing to close, and let_go must match a call of taken.
    if (fd_ < 0) return;
    ::close(fd_);
    core::locks::let_go(core::locks::Id::PurchaseImport);
}

// False means that the move itself failed. Reaching the end is no failure, so a walk tests eof()
// separately.
bool step_on(DBFSERVER& t) {
    dbf::WalksTellTheirEnd own;  // each caller names the table
    return t.rows_skip(1, nullptr);
}

// Must be made before the writes it watches: it remembers the count of handled errors, and check()
// compares with it afterwards.
FailedWrites::FailedWrites() : at_(rt::errors_handled()) {}

void FailedWrites::check(const std::string& what) const {
    // Catches errors the runtime has handled without throwing, which would otherwise let the
    // import go on as if everything were stored. Any error handled since counts, whatever its
    // cause.
    if (rt::errors_handled() != at_)
        throw rt::Error::make(
            rt::EG_WRITE, "IMPORT",
            "A write to the company's tables failed (is the disk full?): " + what + " were not written");
}

// Expects the batches in an order that begins with the product code, since it sets none. `out` is
// cleared first, so a product without batches leaves no values of the one asked before.
bool LASTBATCHINFO(DBFSERVER& batches, const std::string& code, LastBatch& out) {
    out = LastBatch();
    batches.SUSPENDNOTIFICATION({});
    const long recno = batches.recno();
    // Past every key of the code padded to the key's width, so that a code
    // shorter than its field finds its own last batch.
    just_before(batches, tables::after_code(code));
    bool found = false;
    // The record before the bound may be another product's, so the code is compared again; a blank
    // code finds nothing, even if a batch has a blank code.
    if (!batches.eof() && !batches.bof() &&
        rt::alltrim(tables::field_as_text(batches, names::BATCH::Fld::BHPDCODE())) == rt::alltrim(code) &&
        !rt::alltrim(code).empty()) {
        out.expiry = batches.get(names::BATCH::Fld::BHEXPIRY());
        if (!out.expiry.is_date()) out.expiry = Value::empty_date();
        out.mrp = num(batches.get(names::BATCH::Fld::BHMRP()));
        out.purchase_price = num(batches.get(names::BATCH::Fld::BHPPRICE()));
        out.net_price = num(batches.get(names::BATCH::Fld::BHNPRICE()));
        out.current_qty = num(batches.get(names::BATCH::Fld::BHCURQTY()));
        out.current_free = num(batches.get(names::BATCH::Fld::BHCURFRQTY()));
        out.sale_price = num(batches.get(names::BATCH::Fld::BHSPRICE()));
        out.tpr = num(batches.get(names::BATCH::Fld::BHTPR()));
        out.trade_price = num(batches.get(names::BATCH::Fld::BHTPRICE()));
        out.batch_no = tables::field_as_text(batches, names::BATCH::Fld::BHNO());
        found = true;
    }
    // Reached whether or not a batch was found, so the caller's record is back before
    // notifications start again.
    batches.go_to(recno);
    batches.RESETNOTIFICATION({});
    return found;
}

// Remembers the order and record for the destructor to restore. The table must stay open and
// outlive this object.
Standing::Standing(DBFSERVER& t) : t_(t), order_(Value(t.indexord())), recno_(t.recno()) {}

Standing::~Standing() {
    // Nothing leaves the destructor, which may run while an error (a full
    // disk) unwinds the import.
    try {
        // The order goes back before the record, so that the caller's next skip starts from its
        // own record in its own order.
        t_.SETORDER(order_, Value());
        t_.go_to(recno_);
    } catch (...) {
    }
}

}  // namespace purchimport
