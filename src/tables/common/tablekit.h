// What the table classes share: the settings they read, the batch key, the
// text forms of quantities, and the tools of their upgrade hooks (the old
// structure handed to a hook, the table opened for the hook's own use, the
// main window's status bar, other tables opened by class name).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/dbfserver.h"
#include "core/tabledecl.h"
#include "tables/upgradesteps.h"

namespace tables {

// ---- Settings of the settings objects, with the values they start from.

std::string sys_text(rt::Symbol name, const std::string& dflt = {});     // GOSYSCONST
int sys_int(rt::Symbol name, int dflt);                                  // GOSYSCONST
bool sys_flag(rt::Symbol name);                                          // GOSYSCONST
std::string global_text(rt::Symbol name, const std::string& dflt = {});  // GOGLOBALCONST
int global_int(rt::Symbol name, int dflt);                               // GOGLOBALCONST
bool kn_flag(rt::Symbol name);                                           // GOKNCONST
std::string kn_text(rt::Symbol name, const std::string& dflt = {});      // GOKNCONST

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

// The field rows of a declaration with the caption of one field given at
// the time the list is built (the remark prompt of the settings, say).
rt::Array fields_with_caption(std::span<const core::FieldDecl> rows, std::string_view field, const rt::Value& caption);
// The remark prompt INVREMPROMPT of the system settings, the caption of the
// remark fields of document lines.
rt::Value remark_prompt();

// ---- Text forms of the values of a row.

// The quantity as boxes and loose units, as the lists show it: an even
// width is raised by one and halved into a box part and a loose part (the
// loose part with the decimals asked for). With neither SALESINBOX nor
// PURCHINBOX of the system settings on, the quantity alone in both parts'
// width; otherwise whole boxes, "+" and the loose rest (box sizes of 1 or
// less: 0 boxes and the whole quantity as loose).
std::string box_loose_qty(const rt::Value& qty, const rt::Value& box, int decimals = 0, int width = 13);
// The last five characters of the date's day/month/two-digit-year text: MM/YY.
std::string month_year2(const rt::Value& date);
// A number written without blanks (whole numbers without decimals).
std::string number_text(const rt::Value& n);
// The number (0 for anything else).
double num(const rt::Value& v);

// ---- Upgrade hooks.

// Whether the old structure handed to a hook (rows {name, type, length,
// decimals}) has the field; names are compared trimmed and upper-cased.
bool had_field(const rt::Value& old_structure, std::string_view name);
// The length the field had there; 0 when the old structure lacks it.
int old_length(const rt::Value& old_structure, std::string_view name);
// The type letter it had there: old_type (tables/upgradesteps.h).

// STATUSMESSAGE(text, kind) of the main window (nothing without one).
void status(const std::string& text, int kind = 4);

// Opens the hook's own table for the hook: exclusively (the upgrade holds
// the file), natural order, first record. FALSE when it cannot be opened.
bool open_self(DBFSERVER& s);
// Closes it again, its writes committed.
void close_self(DBFSERVER& s);
// One step of an upgrade: the table opened for it, the text shown in the
// status bar (none when null) while the body works, then cleared with an
// empty text of the same kind unless asked to leave it standing.
void upgrade_step(DBFSERVER& s, const char* text, int kind, const std::function<void()>& body, bool clear = true);
// Every record from the first in the current order: the body runs on each.
void each_record(DBFSERVER& s, const std::function<void()>& body);
// Writes the value into the field of every record for which the condition
// holds (every record without one), from the first in the current order.
void replace_all(DBFSERVER& s, rt::Symbol field, const std::function<rt::Value()>& value,
                 const std::function<bool()>& condition = {});

// A table by class name with the nine INIT arguments; null when the class
// is not registered or the table did not open.
rt::Ref<DBFSERVER> open_table(rt::Symbol cls, rt::Args args);
// An order name translated for a table whose tags carry other names than
// those of its twin: a text is trimmed and upper-cased and, when it is one
// of the names given, replaced by its counterpart ({from, to} pairs); an
// order number passes unchanged.
rt::Value translated_order(const rt::Value& order, std::initializer_list<std::pair<const char*, const char*>> names);

// A table of another group by class name; until that class is registered,
// a plain server over the class's file (principal-bound when asked), so
// that an upgrade can read an existing company's file all the same.
rt::Ref<DBFSERVER> open_foreign(rt::Symbol cls, bool principal_bound, rt::Args args);
// A table opened shared with the structure check (created when missing,
// upgraded when older) and the order given.
rt::Ref<DBFSERVER> open_checked(rt::Symbol cls, const rt::Value& order, bool readonly = false);
// The text of a field (empty for other kinds) and its trimmed form.
std::string text_of(DBFSERVER& s, rt::Symbol field);
std::string trimmed(DBFSERVER& s, rt::Symbol field);

}  // namespace tables
