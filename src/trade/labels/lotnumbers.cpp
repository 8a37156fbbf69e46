/*
 * Writes a purchased or edited batch to its table and gives it a lot number when it has none.
 * UPDATEDATA finds or appends the row, fills its fields and, for a row without a number, holds a
 * LotLock while GENBHLOTNO picks the next one and the row is committed. The lock is an flock on a
 * .TMP file, and its handle is the file descriptor itself, so closing the descriptor gives the
 * lock up. GENBHLOTNO takes no lock of its own; a caller that stores the result has to hold one
 * until the commit.
 */
#include "trade/labels/lotnumbers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "platform/dbf/messages.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;

namespace labels {

// Gives the upper end of the block of lot numbers that first belongs to; GENBHLOTNO looks for the
// last number below it. For 1000001 the leading 10000 becomes 10001 and two zeros follow, giving
// 1000100. Sign and fraction are dropped.
double lot_block_bound(double first) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", std::floor(std::fabs(first)));
    const std::string digits = buf;
    const size_t len = digits.size();
    std::string bound;
    // Adding one to 99999 would need a sixth digit, so this case gets a bound one digit longer:
    // 9999912 gives 10000000.
    if (digits.compare(0, 5, "99999") == 0 && len >= 5) {
        bound = "100000";
        if (bound.size() < len + 1) bound.append(len + 1 - bound.size(), '0');
    } else {
        // The first five digits plus one, as five digits, filled with zeros
        // up to the length of the first number (cut to it when shorter).
        const long head = std::strtol(digits.substr(0, 5).c_str(), nullptr, 10) + 1;
        char five[16];
        // The head is at most 99999 here, as the branch above took the one value that would pass
        // it.
        std::snprintf(five, sizeof five, "%05ld", head % 100000);
        bound = five;
        if (bound.size() < len)
            bound.append(len - bound.size(), '0');
        else
            bound = bound.substr(0, len);
    }
    return std::strtod(bound.c_str(), nullptr);
}

namespace {

// Makes one attempt and does not wait. The lock belongs to this opening of the file, so a second
// opening is refused even within the same process. O_CLOEXEC keeps a started program from
// inheriting the descriptor and holding the lock on.
int try_open_exclusive(const std::string& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    ::close(fd);
    return -1;
}

}  // namespace

int create_lock(const std::string& name, double seconds) {
    const std::string file = os::resolve(DEFAULTDIR(Value(name + ".TMP")));
    // The file only carries the lock, and its existence does not mean that the lock is held.
    // Without O_EXCL, two processes that create it at the same moment both succeed.
    if (::access(file.c_str(), F_OK) != 0) {
        int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd >= 0) ::close(fd);
    }
    using clock = std::chrono::steady_clock;
    for (;;) {
        const auto until = clock::now() + std::chrono::duration<double>(seconds);
        // At least one attempt is made even when seconds is 0. A file that cannot be opened counts
        // as a busy lock and ends in the same question.
        do {
            int fd = try_open_exclusive(file);
            if (fd >= 0) return fd;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (clock::now() < until);
        // Yes starts another full waiting period; no leaves by the exception, so a caller never
        // gets an invalid handle.
        if (util::ui().yes_no_box(GOMAINWINDOW, "Lock Failed ", "Unable to Generate Lock\r\nTry Again?", true))
            continue;
        util::ui().warning_box(GOMAINWINDOW, "Lock Faild", "Safe Option is to Quit and Reload the Program");
        throw LockAbandoned();
    }
}

// When the wait is given up, the exception leaves this constructor and the destructor does not
// run, as there is nothing to release.
LotLock::LotLock(const std::string& name) : handle_(create_lock(name, 10)) {}

LotLock::~LotLock() { DESTROYLOCK(Value(handle_)); }

}  // namespace labels

// The caller owns the returned handle and has to pass it to DESTROYLOCK; LockAbandoned goes
// through to the caller.
Value CREATELOCK(const Value& name) { return Value(labels::create_lock(rt::string_or_empty(name), 10)); }

bool DESTROYLOCK(const Value& handle) {
    if (!handle.is_number()) return false;
    const int fd = static_cast<int>(handle.number_value());
    // 0 would be standard input and -1 is a failed open. Pass a handle in once only, as the system
    // may reuse a closed number for another file.
    if (fd == 0 || fd == -1) return false;
    return ::close(fd) == 0;
}

double GENBHLOTNO(const Value& batches, const Value& given) {
    // A number given by the caller is returned as it is, with no look at the table.
    if (!given.is_empty() && tables::num(given) != 0) return tables::num(given);
    const double first = tables::num(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::FIRSTLOTNO()));
    rt::Ref<DBFSERVER> own;
    DBFSERVER* t = nullptr;
    Value order;
    long recno = 0;
    if (batches.is_object()) {
        t = dynamic_cast<BATCH*>(batches.object_value());
        if (!t) throw rt::Error::arg("GENBHLOTNO", {batches}, "Argument error: object of class BATCH expected");
        // The order and the record of the caller's table are noted here and put back at the end,
        // because the search below moves both.
        order = Value(t->indexord());
        recno = t->recno();
        t->lib_setorder(names::BATCH::Tag::BH_LN());
    } else {
        own = core::open_table(names::tables_common::cls::BATCH(),
                               {.shared = true, .readonly = true, .order = names::BATCH::Tag::BH_LN()});
        // Without a batch table the first configured number is used, but never one below 0.
        if (!own) return first < 0 ? 0 : first;
        t = own.get();
    }
    const double bound = labels::lot_block_bound(first);
    // The soft seek stops at the first lot number not below the bound, or at the end of the table,
    // so one step back reaches the last number below it. With first 1000001 and 1000057 the
    // highest in the block, the result is 1000058.
    t->seek(Value(bound), true);
    t->skip(-1);
    // Stepping back from the first row sets bof, which means that no lower number exists; the
    // row's own value must not be used then.
    double candidate = t->bof() ? 1 : tables::num(t->get(names::BATCH::Fld::LOTNO())) + 1;
    // When the block is still empty, the row found belongs to a lower block, and numbering starts
    // at first.
    if (candidate < first) candidate = first;
    if (candidate < 0) candidate = 0;
    if (own) {
        own->CLOSE();
    } else {
        t->SETORDER(order, Value());
        t->go_to(recno);
    }
    return candidate;
}

namespace lotnumbers_cpp {

bool empty_value(const Value& v) { return v.is_empty() || (v.is_number() && v.number_value() == 0); }

// A write of the record's value: only a value that is not empty, and only
// over an empty column unless the mode overwrites.
void put_if(DBFSERVER& t, const rt::Symbol& field, const Value& v, bool overwrite) {
    t.FIELDPUTCONDITIONAL(Value(field), v, Value(overwrite));
}

}  // namespace lotnumbers_cpp

bool BATCHRECORD::UPDATEDATA(const Value& use_given) {
    using namespace lotnumbers_cpp;
    // Without a batch number there is no key to write under, so nothing is done.
    if (rt::alltrim(MBHNO).empty()) return true;
    auto* batches = BATCHTBL.is_object() ? dynamic_cast<DBFSERVER*>(BATCHTBL.object_value()) : nullptr;
    auto* products = PD1MSTTBL.is_object() ? dynamic_cast<DBFSERVER*>(PD1MSTTBL.object_value()) : nullptr;
    if (!batches || !products) throw rt::Error::arg("UPDATEDATA", {BATCHTBL, PD1MSTTBL}, "open tables expected");

    // The key holds the product code padded to 12 characters, then the batch number. Both columns
    // are compared again after the seek, so a row of another product or batch is not overwritten.
    bool found = batches->seek(Value(tables::batch_key(rt::padr(rt::alltrim(MPDCD), 12), Value(MBHNO))), false) &&
                 rt::alltrim(tables::field_text(*batches, names::BATCH::Fld::BHPDCODE())) == rt::alltrim(MPDCD) &&
                 rt::alltrim(tables::field_text(*batches, names::BATCH::Fld::BHNO())) == rt::alltrim(MBHNO);
    bool overwrite = PURCHASEFLAG;
    bool is_new = false;
    if (found) {
        if (!batches->RECLOCK(Value())) return true;  // the data server has reported it
    } else {
        if (!batches->APPEND(Value())) return true;  // nothing is written into another row
        batches->put(names::BATCH::Fld::BHPDCODE(), Value(MPDCD));
        batches->put(names::BATCH::Fld::BHNO(), Value(MBHNO));
        // A new row takes every value that is not empty, whatever PURCHASEFLAG says.
        overwrite = true;
        is_new = true;
    }
    put_if(*batches, names::BATCH::Fld::LT(), Value(MLT), overwrite);
    // Without overwriting, the stored LT decides, not MLT, since the write above may have left an
    // older value in place.
    const bool exempt = overwrite ? rt::alltrim(MLT) == "E" : tables::trimmed(*batches, names::BATCH::Fld::LT()) == "E";
    if (exempt)
        put_if(*batches, names::BATCH::Fld::LTRT(), Value(MLTRT), overwrite);
    else
        batches->put(names::BATCH::Fld::LTRT(), Value(0));
    put_if(*batches, names::BATCH::Fld::BHMFG(), MMFGDATE, overwrite);
    put_if(*batches, names::BATCH::Fld::BHEXPIRY(), MEXPIRY, overwrite);
    put_if(*batches, names::BATCH::Fld::BHMRP(), Value(MMRP), overwrite);
    put_if(*batches, names::BATCH::Fld::BHTPR(), Value(MTPR), overwrite);
    put_if(*batches, names::BATCH::Fld::BHPPRICE(), Value(MPURRT), overwrite);
    put_if(*batches, names::BATCH::Fld::PURRTINCTX(), Value(MPURRTINCTX), overwrite);
    put_if(*batches, names::BATCH::Fld::BHIPRICE(), Value(MWSALRT), overwrite);
    put_if(*batches, names::BATCH::Fld::BHNPRICE(), Value(MNETRT), overwrite);
    put_if(*batches, names::BATCH::Fld::BHSPRICE(), Value(MSALRT), overwrite);
    put_if(*batches, names::BATCH::Fld::VATPERUNIT(), Value(MVATPERUNIT), overwrite);
    put_if(*batches, names::BATCH::Fld::BHTPRICE(), Value(MTRADERT), overwrite);
    put_if(*batches, names::BATCH::Fld::BHEXDUTY(), Value(MEXDUTY), overwrite);
    put_if(*batches, names::BATCH::Fld::BHLTI(), Value(rt::alltrim(MLT) != "E"), overwrite);
    if (rt::is_true(use_given) && MLOTNO != 0) put_if(*batches, names::BATCH::Fld::LOTNO(), Value(MLOTNO), overwrite);

    // Read back from the row, not taken from MLOTNO: the conditional write may have kept an
    // earlier number.
    double lot = tables::num(batches->get(names::BATCH::Fld::LOTNO()));
    products->seek(Value(MPDCD), false);
    const bool product_found = !products->eof();
    put_if(*batches, names::BATCH::Fld::BHSTOCKDT(), MSTOCKDATE, overwrite);
    put_if(*batches, names::BATCH::Fld::BHBOXSIZE(),
           Value(product_found ? tables::at_least_one(products->get(names::PRODUCT::Fld::PDBOXSIZE())) : 1.0),
           overwrite);
    if (product_found) {
        put_if(*batches, names::BATCH::Fld::BHMFGCD(), products->get(names::PRODUCT::Fld::PDGPCODE()), overwrite);
        put_if(*batches, names::BATCH::Fld::BHPTXSEQNO(), products->get(names::PRODUCT::Fld::PDPTXSEQNO()), overwrite);
        put_if(*batches, names::BATCH::Fld::BHSTXSEQNO(), products->get(names::PRODUCT::Fld::PDSTXSEQNO()), overwrite);
    }
    if (lot == 0) {
        // The number is taken and committed under the lock; the lock file is
        // given up whatever happens after it was taken.
        labels::LotLock lock;
        // The empty first argument makes GENBHLOTNO open its own table, so the batch row stays
        // current and locked here. A lot number in the product row, when not 0, is used instead of
        // a new one.
        lot = GENBHLOTNO(Value(), product_found ? products->get(names::BATCH::Fld::LOTNO()) : Value());
        batches->put(names::BATCH::Fld::LOTNO(), Value(lot));
        // The commit has to come before the lock ends; otherwise another process could search the
        // table without seeing this number and take it again.
        batches->COMMITANDUNLOCK();
    } else {
        batches->COMMITANDUNLOCK();
    }
    MLOTNO = lot;

    // Asked only for a batch just appended by a purchase whose LT or LTRT differs from the
    // product's. The batch is already committed, so a no changes nothing in it, and the product
    // row is locked only after the answer.
    if (is_new && PURCHASEFLAG && product_found &&
        (tables::trimmed(*products, names::BATCH::Fld::LT()) != rt::alltrim(MLT) ||
         tables::num(products->get(names::BATCH::Fld::LTRT())) != MLTRT) &&
        util::ui().yes_no_box(GOMAINWINDOW, "Update Batch", "Do you want to change Local Tax in Product Master")) {
        if (products->RECLOCK(Value())) {
            put_if(*products, names::PRODUCT::Fld::LT(), Value(MLT), true);
            if (rt::alltrim(MLT) == "E")
                put_if(*products, names::PRODUCT::Fld::LTRT(), Value(MLTRT), true);
            else
                products->put(names::BATCH::Fld::LTRT(), Value(0));
            products->COMMITANDUNLOCK();
        }
    }
    return true;
}

const rt::Class& BATCHRECORD::static_class() {
    using T = BATCHRECORD;
    // Built at the first call and shared by all later ones.
    static const rt::Class& c = rt::ClassDef<T>("BATCHRECORD")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
