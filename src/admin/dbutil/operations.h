// What the DBF utility does to an open table: copy its records to a new
// file, append records from another file, replace a field's value, pack,
// zap, add a tag, set a filter and relate it to another open table.
//
// Conditions typed by the user (For and While of copy, append and
// replace, filters, relation and key expressions) compile only through the
// restricted set for stored and typed texts (platform/runtime/stored.h):
// a condition that calls a program, a file or the environment is refused
// before a record is read. Errors of the table operations (a condition
// that does not compile or is refused, a missing source file) go to the
// table's error handling, as the utility's other table errors do.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

namespace dbutil {

// The records an operation takes: all, or the next n (counted from the
// current record); For and While as typed ("" is no condition).
struct Pass {
    std::string for_text, while_text;
    bool all = true;
    int64_t next = 0;
};

// The typed condition compiled for the table (its fields bound when
// given): NIL for a blank text. Raises the compile error or the refusal.
rt::Value typed_condition(const std::string& text, const rt::Value& table, bool bind_fields = true);

// Copy ("C"), append ("A") and replace ("R"): each answers whether the
// table operation ran. "Next" with no count takes no record. A copy onto
// the table's own file is refused with a message (it would empty it).
bool copy_records(const rt::Value& table, const std::string& target, const Pass& pass);
bool append_records(const rt::Value& table, const std::string& source, const Pass& pass);
// The value is the typed text, a number for a numeric field; the replace
// runs in record-number order from the record first in the table's order,
// whose order is set again afterwards.
bool replace_records(const rt::Value& table, const std::string& field, char field_type, const std::string& text,
                     const Pass& pass);

// Pack and zap need the table to themselves: a table whose handle is
// shared (another station or window may have it open) is refused with a
// message in a box owned by `owner`, and nothing is changed.
bool pack_table(const rt::Value& owner, const rt::Value& table, const std::string& alias);
bool zap_table(const rt::Value& owner, const rt::Value& table, const std::string& alias);
// The message of a refused pack or zap.
std::string exclusive_needed_text(const std::string& what, const std::string& alias);

// A new tag in the table's own compound index (tag and key trimmed); the
// entry's orders get the row {tag, key} as typed before it is made.
void create_tag(rt::Array& entry, const std::string& tag, const std::string& key);
// The filter: recorded in the entry, then set (untrimmed) or, when blank,
// cleared.
void set_filter(rt::Array& entry, const std::string& text);

enum class RelationCheck { Ok, Empty, Circular };
// The one-step test of a relation from `entry` to `child` with this
// expression: Empty without a child or an expression; Circular when the
// child already relates to the entry's table.
RelationCheck check_relation(const rt::Array& entry, const rt::Array& child, const std::string& expression);
// Records {child table, child's file, expression trimmed} and sets it.
void add_relation(rt::Array& entry, const rt::Array& child, const std::string& expression);

}  // namespace dbutil
