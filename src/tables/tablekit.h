// What the table classes of every group share: the settings they read, the
// batch key, the text forms of values and quantities, and the tools of their
// upgrade hooks (PRECHANGE, POSTCHANGE, POSTCHANGENEWDBF): the old structure
// handed to a hook, old files read directly, the hook's own table opened and
// walked, the main window's status bar, other tables opened by class name.
// A helper that more than one group needs belongs here, documented once.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/dbfserver.h"
#include "core/tabledecl.h"

namespace dbf {
class Table;
}

namespace tables {

// ---- Settings of the settings objects, with the values they start from.

std::string sys_text(rt::Symbol name, const std::string& dflt = {});     // GOSYSCONST
int sys_int(rt::Symbol name, int dflt);                                  // GOSYSCONST
bool sys_flag(rt::Symbol name);                                          // GOSYSCONST
std::string global_text(rt::Symbol name, const std::string& dflt = {});  // GOGLOBALCONST
int global_int(rt::Symbol name, int dflt);                               // GOGLOBALCONST
bool kn_flag(rt::Symbol name);                                           // GOKNCONST
std::string kn_text(rt::Symbol name, const std::string& dflt = {});      // GOKNCONST

// The running program is the second edition: the short version text of the
// application object (APPID of the global settings) begins, after blanks,
// with "C".
bool second_edition_running();

// ---- Batch keys.

// The batch-number width BHNOWIDTH of the global settings (10 until set).
int bhno_width();
// The look-up key of a batch: the code as given, then the batch number
// trimmed and padded on the left with blanks to BHNOWIDTH.
std::string batch_key(const std::string& code, const rt::Value& batch_no);
// "PADL(ALLTRIM(<field>),<BHNOWIDTH>)": the batch part of batch keys.
std::string batch_key_part(const char* field);
// The key just above every key that begins with the code: the code padded
// to 12 characters, its last character raised by one.
std::string after_code(const std::string& code);

// ---- Declarations.

// The class of a plain table (base DBFSERVER) declared by `decl`, ready for
// its methods; build() registers it.
template <class T>
rt::ClassDef<T> dbf_table_class(const char* name, const core::TableDecl& decl) {
    return core::table_class<T>(name, DBFSERVER::static_class(), decl);
}
// The field rows of a declaration with the caption of one field given at
// the time the list is built (the remark prompt of the settings, say).
rt::Array fields_with_caption(std::span<const core::FieldDecl> rows, std::string_view field, const rt::Value& caption);
// The remark prompt INVREMPROMPT of the system settings, the caption of the
// remark fields of document lines.
rt::Value remark_prompt();
// The block {|o| o:<field> + 1}: the line number after the one on the
// server's current (last) record, the rule of a line-number field.
rt::Value next_number_rule(const char* field);

// ---- Values and their text forms.

// The number (0 for anything else).
double num(const rt::Value& v);
// A box size as rates divide by it: the number, at least 1.
double at_least_one(const rt::Value& box);
// The letter is one character and one of `set`.
bool letter_in(std::string_view letter, std::string_view set);
// A number written without blanks (whole numbers without decimals); "0" for
// anything that is not a number.
std::string number_text(const rt::Value& n);
// The same, but empty for anything that is not a number: the digits an
// upgrade writes into a text.
std::string number_text_or_empty(const rt::Value& n);
// "<first> - <second>" of two numeric fields of the current row: the first
// as number_text padded on the left to its width, the second on the right.
std::string pair_text(DBFSERVER& s, rt::Symbol first, int first_width, rt::Symbol second, int second_width);
// The same of two values written by STR with the decimals they carry, trimmed.
std::string pair_text_with_decimals(const rt::Value& first, int first_width, const rt::Value& second, int second_width);
// GETBOXLOOSEQTY (util/boxloose.h) of the quantity and box size (0 for
// anything that is not a number): the quantity as boxes and loose units, as
// the lists show it.
std::string box_loose_qty(const rt::Value& qty, const rt::Value& box, int decimals = 0, int width = 13);
// A quantity written as boxes.loose (the two decimals hold loose units) in
// decimal boxes: rounded to 2 decimals, its fraction read as loose units of
// the box size given (none or 0 counts as 100, leaving the quantity as it is).
double boxes_of_box_loose(const rt::Value& qty, const rt::Value& units);
// The discount type of an entry line: the line's own type letter when the
// system settings' DISCTYPE is "R" or "W" or EDTDISCTYPE is on, otherwise
// "%"; any letter but "%", "R" and "W" reads as "%".
std::string line_disc_type(const rt::Value& own_type);
// The last five characters of the date's day/month/two-digit-year text: MM/YY.
std::string month_year2(const rt::Value& date);
// The time of day as the upgrades write it: "hh:mm" and "hh:mm:ss".
std::string time_hhmm();
std::string time_hhmmss();

// A document number as keys write it: the value (a number as its text with
// the decimals it carries, or a text as it stands) padded on the left with
// "0" to six characters.
std::string six_digits(const rt::Value& number);
// The same of a number written by number_text_or_empty ("000000" for
// anything that is not a number).
std::string six_digits_of_number(const rt::Value& number);
// six_digits read as a number: what the family setters of entry numbers store.
rt::Value entry_number(const rt::Value& number);

// The text of a field of the current row (empty for other kinds) and its
// trimmed form.
std::string field_text(DBFSERVER& s, rt::Symbol field);
std::string trimmed(DBFSERVER& s, rt::Symbol field);

// ---- The old structure a structure upgrade hands to a hook (rows {name,
// type, length, decimals}); names are compared trimmed and upper-cased.

// The row of the field; NIL when the old structure lacks it.
rt::Value old_field(const rt::Value& old_structure, std::string_view name);
// Whether the old structure has the field (a field it lacks is new).
bool had_field(const rt::Value& old_structure, std::string_view name);
// The length the field had; 0 when the old structure lacks it.
int old_length(const rt::Value& old_structure, std::string_view name);
// The type letter the field had ("" when the old structure lacks it).
std::string old_type(const rt::Value& old_structure, std::string_view name);

// The rows of a table's file read directly, without its index and whatever
// class declares it: the old file an upgrade keeps as ".IMP", or the old
// file itself before it is replaced. Deleted rows are passed over when the
// runtime hides them.
class OldFile {
public:
    // The file by its name (a Windows-style path); read-only unless asked.
    explicit OldFile(const std::string& path, bool writable = false);
    ~OldFile();
    OldFile(const OldFile&) = delete;
    OldFile& operator=(const OldFile&) = delete;

    bool is_open() const { return table_ != nullptr; }
    // Moves to the first (then the next) row; FALSE past the last.
    bool next();
    // Moves to a record by its number; FALSE when there is none.
    bool go_to(uint32_t recno);
    // A field of the current row by name; NIL when the file has no such field.
    rt::Value get(std::string_view field) const;
    std::string text(std::string_view field) const;
    // Removes the deleted rows (the file must have been opened writable).
    void pack();
    void close();

private:
    std::unique_ptr<dbf::Table> table_;
    std::string row_;
    uint32_t recno_ = 0;
};

// ---- The main window's status bar (nothing without a main window).

// STATUSMESSAGE(text, kind) sent as given, an empty text as an empty text.
void send_status(const std::string& text, int kind = 4);
// A status message as the program's own calls give it: kind 1 is the
// core's status text; kind 0 passes no kind; an empty text clears (NIL).
void status_message(const std::string& text, int kind = 0);

// ---- The hook's own table (closed while a hook runs).

// Opens it exclusively (the upgrade holds the file), in natural order, on
// the first record. FALSE when it cannot be opened.
bool open_self_natural(DBFSERVER& s);
// Opens it exclusively when asked, else in the modes the object was created
// with, in the order its class opens it with, on the first record. FALSE
// when it cannot be opened.
bool open_self_ordered(DBFSERVER& table, bool exclusive);
// Closes it again, its writes committed.
void close_self(DBFSERVER& s);
// One step of an upgrade: the table opened by open_self_natural, the text
// shown in the status bar by send_status (none when null) while the body
// works, then cleared with an empty text of the same kind unless asked to
// leave it standing.
void upgrade_step(DBFSERVER& s, const char* text, int kind, const std::function<void()>& body, bool clear = true);
// Every record from the first in the current order: the body runs on each.
void each_record(DBFSERVER& s, const std::function<void()>& body);
// Every record of an open table, first to last in natural order (a change of
// a key field does not move the walk), holding the file lock of a shared
// table meanwhile; the changes are committed and the order is set back.
void each_record_natural(DBFSERVER& table, const std::function<void()>& fn);
// Writes the value into the field of every record for which the condition
// holds (every record without one), from the first in the current order.
void replace_all(DBFSERVER& s, rt::Symbol field, const std::function<rt::Value()>& value,
                 const std::function<bool()>& condition = {});
// Sets `field` to `value` in every record where it is empty (blanks, 0, an
// empty date) and, when given, `also` holds, as each_record_natural walks.
void fill_empty(DBFSERVER& table, rt::Symbol field, const rt::Value& value,
                const std::function<bool()>& also = nullptr);
// When the old structure lacked `field`: opens the table (open_self_ordered,
// shared), shows the text (status_message, kind 4), runs `fill` on every
// record (each_record_natural), closes the table and clears the text.
void fill_new_field(DBFSERVER& table, const rt::Value& old_structure, const char* field, const char* text,
                    const std::function<void()>& fill);

// ---- Long walks

// Lets the window system handle its waiting events once (on the window
// thread only), so the screen stays responsive while a method walks many
// records.
void let_window_events_run();

// ---- Other tables by class name.

// A table by class name with the nine INIT arguments; null when the class
// is not registered or the table did not open.
rt::Ref<DBFSERVER> open_table(rt::Symbol cls, rt::Args args);
// A table of a class known by name, created with `args` (its own file in the
// company folder when none are given); null when no such class is part of
// the program or the object could not be made. Whether it is open is the
// caller's to test (used()).
rt::Ref<DBFSERVER> table_by_name(rt::Symbol cls, rt::Args args = {});
// A table opened shared with the structure check (created when missing,
// upgraded when older) and the order given; null as open_table.
rt::Ref<DBFSERVER> open_checked(rt::Symbol cls, const rt::Value& order, bool readonly = false);
// A table made with the structure check, shared or exclusive, in its own
// order; whether it is open is the caller's to test, as table_by_name.
rt::Ref<DBFSERVER> checked_table(rt::Symbol cls, bool exclusive);
// A table of another group by class name; until that class is registered,
// a plain server over the class's file (principal-bound when asked), so
// that an upgrade can read an existing company's file all the same.
rt::Ref<DBFSERVER> open_foreign(rt::Symbol cls, bool principal_bound, rt::Args args);
// Closes a table when there is one.
void close_table(const rt::Ref<DBFSERVER>& table);
// The table an instance variable holds (a master its owner attached); null
// when it holds none.
rt::Ref<DBFSERVER> attached(const rt::Value& holder);
// A field of the row an exact seek for the key finds in an attached master,
// in the order its owner selected; the master stays where the seek left it
// (at its end when the key is missing, where every field reads blank). NIL
// when no master is attached.
rt::Value attached_field(const rt::Value& master, const rt::Value& key, rt::Symbol field);
// attached() as a plain pointer (the value keeps the table alive); null
// for anything that is not a table.
DBFSERVER* table_of(const rt::Value& v);
// An order name translated for a table whose tags carry other names than
// those of its twin: a text is trimmed and upper-cased and, when it is one
// of the names given, replaced by its counterpart ({from, to} pairs); an
// order number passes unchanged.
rt::Value translated_order(const rt::Value& order, std::initializer_list<std::pair<const char*, const char*>> names);

}  // namespace tables
