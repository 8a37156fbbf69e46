#include "accounts/vouchers/numberturn.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "accounts/vouchers/numbertools.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "core/opentable.h"
#include "platform/dbf/messages.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "util/seqno.h"

using rt::Value;

namespace numberturn_cpp {

// The series' last voucher number plus one (at least 1).
long next_number(const std::string& series) {
    rt::Ref<DBFSERVER> headers =
        core::open_table(names::tables_accounts::cls::VHEADER(), {.shared = true, .readonly = true});
    if (!headers) return 1;
    Value next = GENSEQNO(Value(headers), Value(rt::make_block([](rt::Args b) {
                              return Value(rt::val(rt::string_or_empty(rt::send(b[0], dbf::msg::FIELDGET(),
                                                                                {Value(names::VHEADER::Fld::VHNO())})))
                                               .number_value() +
                                           1);
                          })),
                          names::VHEADER::Tag::VH_SR(), accounts::vouchers::series_filter(Value(headers), series));
    headers->CLOSE();
    return next.is_number() ? std::max(1L, static_cast<long>(next.number_value())) : 1L;
}

}  // namespace numberturn_cpp

namespace accounts::vouchers {

NumberTurn::NumberTurn() {
    table_ = dynamic_cast<GLOBALTABLE*>(GOGLOBALTABLE.object_value());
    if (table_ && !table_->used()) table_ = nullptr;
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    fd_ = ::open((folder + "VOUCHERS.LCK").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0664);
    if (fd_ < 0) return;
    for (int tries = 0; tries < 300 && !held_; ++tries) {
        held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
        if (!held_) ::usleep(20 * 1000);
    }
    if (held_ && table_) table_->refresh();
}

NumberTurn::~NumberTurn() {
    if (fd_ >= 0) ::close(fd_);
}

std::string NumberTurn::number(const std::string& series) {
    if (!held_) return {};
    for (long n = numberturn_cpp::next_number(series);; ++n) {
        const std::string number = rt::padl(std::to_string(n), 6, '0');
        if (!number_free(series, number)) continue;
        // Registering the number would release the table's lock: the turn
        // itself keeps it until the voucher is written.
        if (table_ && !table_->SEEKINGLOBAL(Value(), Value(true), Value(series), Value(number), Value(), Value(false)))
            continue;
        return number;
    }
}

}  // namespace accounts::vouchers
