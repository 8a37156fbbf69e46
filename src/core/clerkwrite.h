// One write a clerk asked for (a voucher saved, a cash-book entry removed,
// a cheque cancelled) answered in one box in his words. A full disk makes
// the data engine raise its own errors on the way, many for one write: an
// index or a table that cannot be written, an index damaged by a failed
// write, a seek, a skip or a go on a work area that a failed write closed.
// Told one by one, as the program's handler tells every error, they are
// the engine's words, and the writer's refusal comes after them. While a
// ClerkWrite lives they are gathered instead: each is answered as the
// default answer does (the write goes on, and rt::errors_handled() and
// rt::write_errors_handled() count it, as the writers' own checks expect)
// and told to no one; the error boxes the write shows on its thread are
// held; and end() tells the write's one refusal, which says what was not
// done and, when the engine's errors came, that the disk may be full.
// Other errors (a program fault, a lock wait given up) go to the handler
// that was installed. A ClerkWrite inside another tells its box to the
// outer one, which holds it, and the outer one knows that errors came.
#pragma once

#include <memory>
#include <string>

namespace core {

class ClerkWrite {
public:
    // `what` names the write's object ("voucher JV-000003", "the entry",
    // "the cheque"), `verb` its act ("saved", "removed"). A write that
    // `tells` shows its refusal itself (voucher entry, the cash book); one
    // that does not hands it to its caller in the error text alone (the
    // cheques' writers, whose windows show it).
    ClerkWrite(std::string what, std::string verb, bool tells = true);
    ~ClerkWrite();
    ClerkWrite(const ClerkWrite&) = delete;
    ClerkWrite& operator=(const ClerkWrite&) = delete;

    // Whether an error of the engine came since the write began.
    bool failed() const;
    // "A write failed (the disk may be full): voucher JV-000003 was not saved."
    std::string not_done() const;
    // The write ends, `done` or refused (`error`: its refusal text, when it
    // gave one; filled with the one refusal). Refused, its refusal is the
    // first error box it showed, or else its error text, with the word that
    // a write failed and the disk may be full when the engine's errors came
    // and it does not say so; or, when it said nothing, not_done(). A write
    // that tells shows it in one box when it showed any; one it left to its
    // caller (in the error text alone) stays so. Done, the boxes it held are shown as they came:
    // done is the writer's judgement, which weighs the errors that matter
    // to it (a voucher's journal stays, and the write is refused, for one
    // met while it was written). Answers `done`.
    bool end(bool done, std::string* error);
    // A work of many steps that goes on past a failed one (the company's
    // opening, which finishes what dead writers left): its boxes are shown
    // as they come, not held, until the engine's errors came; from then on
    // none is, and `word` alone is told at its end (or at end()), in place
    // of each step's own refusal of the same cause.
    void say_once_when_failed(std::string word);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The opening's one word on a full disk.
std::string opening_on_full_disk();

// The word a refusal gets when a write failed on the way: the text itself
// when it speaks of a full disk already, else the text and the word.
std::string with_full_disk_word(const std::string& text);

}  // namespace core
