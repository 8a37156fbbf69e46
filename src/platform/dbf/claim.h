// Waits for the short locks of a shared table, and claims on names that a
// station holds for a while (the files of an export run).
#pragma once

#include <functional>
#include <string>

namespace rt {
class Error;
}

namespace dbf {

// ---- Waits for the short locks ----------------------------------------------
//
// The index lock of a shared table's index file and the allocation lock of
// its memo file are taken for the moment of a read or a change. Another
// station holds them no longer than that, unless it hangs or keeps them: a
// wait lasts at most lock_wait_ms(), then the question is asked whether to
// wait once more. A wait that is not taken up again ends in an EG_LOCK
// error (candefault), raised where the lock was wanted, before anything
// was changed.

// The longest single wait, in milliseconds (10,000 unless set).
unsigned lock_wait_ms();
void set_lock_wait_ms(unsigned ms);

// Asked when a wait is over, with the error that names the file: TRUE waits
// once more. Without a question the error goes to the runtime's error
// handler, whose TRUE waits once more. Answers the previous question.
using LockWaitQuestion = std::function<bool(const rt::Error&)>;
LockWaitQuestion set_lock_wait_question(LockWaitQuestion question);

// How many waits this thread gave up. A caller that retries a refused
// operation stops when the count grew: the user has already said no.
unsigned long lock_waits_given_up();

// ---- Claims -------------------------------------------------------------------
//
// An exclusive claim on a name between processes of this machine and
// stations on a shared folder: a small claim file at the path, open with
// the same whole-file and share-byte locks as an exclusively opened table,
// kept while the claim is held and removed when it is let go.
class FileClaim {
public:
    FileClaim() = default;
    ~FileClaim() { release(); }
    FileClaim(FileClaim&& o) noexcept : fd_(o.fd_), path_(std::move(o.path_)) { o.fd_ = -1; }
    FileClaim& operator=(FileClaim&& o) noexcept;
    FileClaim(const FileClaim&) = delete;
    FileClaim& operator=(const FileClaim&) = delete;

    // Tries `tries` rounds (at least one, as an exclusive open does); FALSE
    // when another holder keeps the name or the claim file cannot be made
    // (then errno tells why).
    bool take(const std::string& path, int tries);
    void release() noexcept;
    bool held() const noexcept { return fd_ >= 0; }
    const std::string& path() const noexcept { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace dbf
