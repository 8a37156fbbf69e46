// Re-posting of the first edition's notes of one letter over a date range
// and the chosen series: credit and debit notes to customers ("o"),
// replacement notes ("m") and returns to suppliers ("t"). Every note's
// voucher is rebuilt from its lines, or removed when the note is marked as
// not posted; credit/debit and replacement notes get their stored net
// amount corrected to the voucher's. Run from a NoteReposting: at once for
// one series (CRDRREPOST), or from its parameter window CRDRREPOSTING
// (accounts/windows/postings).
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/object.h"

namespace accounts {

struct NoteReposting {
    std::string letter = "o";  // "o", "m" or "t"
    rt::Value from{}, to{};
    // The series, {series} rows, and their ranges, {series, ticked,
    // location} rows; with a parameter window and several series the user
    // picks them, else the default series is added.
    rt::Array series{}, series_ranges{};
    bool direct = true;  // a direct run says nothing at its end
    rt::Value owner{};  // the parameter window, NIL for a direct run
    // The line that shows the note at work; the status bar when empty.
    std::function<void(const std::string&)> progress{};
};
// TRUE, or FALSE when returns to suppliers keep their edited vouchers.
bool repost_notes(NoteReposting& r);

}  // namespace accounts
