// A window's grid columns and its controls' bindings to table fields,
// declared as data beside its layout (ui/windecl.h).
//
// Columns: the rows a grid (TBBROWSER) builds its columns from.
//
//   constexpr ui::ColumnDecl kColumns[] = {
//       // {caption, field, width in characters, alignment (1 left, 2 right)}
//       {"Name", &names::USERSERVER::Fld::URNAME, 25},  // a field by its owner's constant
//       {"Phone", &names::USERSERVER::Fld::URPHONE, 15, 2},
//       {"Dr Balance", &names::ACCOUNT::Msg::ACDRCURBAL, 14},  // an access by its class's constant
//       {"Stock", ui::block("{|s| s:FIELDGET('QTY') - s:FIELDGET('ISSUED')}"), 10},  // a code block
//   };
//   ui::use_columns(grid, server, kColumns);
//
// A column's field is the address of its name's constant (a names list's
// own, &names::LIB::field::X, where no class declares it), so the rows stay
// constant data and a misspelt field does not compile; a text compiles only
// through ui::block, which marks it as a code block over the server. Rows
// made at run time from symbols another class gives take ui::field_of(symbol).
//
// Field bindings: a control member bound to a field of a table class, each
// named by its owner's constant (the window's control, the table's field,
// the table's class), so that a misspelt name does not compile. The
// field's type, length, decimals and picture come from the table class's
// declaration (core/tabledecl.h) when the window is built; the binding
// never states them.
//
//   constexpr ui::FieldBinding kBindings[] = {
//       {&names::WINUSERWINDOW::Ctl::ODCMURNAME, &names::USERSERVER::Fld::URNAME},  // {control member, field}
//       // a combo box: no field spec
//       {&names::WINUSERWINDOW::Ctl::ODCMURSOFTCODE, &names::USERSERVER::Fld::URSOFTCODE, ui::kNoSpec},
//       // scrambled: read and written by the window
//       {&names::WINUSERWINDOW::Ctl::ODCMURPASSWORD, &names::USERSERVER::Fld::URPASSWORD, ui::kOwnValue},
//       // no field in the table: its own field spec
//       {&names::QZNEWBATCHWINDOW::Ctl::ODCMWSALRT, nullptr, ui::kOwnValue, &fsc::RATEFS},
//   };
//   constexpr ui::FieldsDecl kFields{&names::admin::cls::USER, kBindings};
//
//   INIT:     begin(...); ui::give_field_specs(*this, kFields); ... finish(...);
//   TBINIT:   ui::blank_fields(*this, kFields);
//   TBREAD:   ui::read_fields(*this, kFields, server_value());
//   TBUPDATE: ui::write_fields(*this, kFields, server_value());
//
// A binding naming a field the table class does not declare, or a member
// the window has no control in, is an argument error naming both.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "core/fieldtypes.h"
#include "platform/runtime/object.h"
#include "platform/runtime/symbol.h"

namespace ui {

// A code block over the server in a column's place: ui::block("{|s| ...}").
struct Block {
    const char* text;
};
constexpr Block block(const char* text) { return Block{text}; }

// What a column shows: a field (or a computed access) of the server by its
// constant, a code block, or a symbol known only at run time.
class ColumnField {
public:
    constexpr ColumnField(rt::NameConstant name) : name_(name) {}
    constexpr ColumnField(Block code) : block_(code.text) {}
    ColumnField(std::nullptr_t) = delete;
    ColumnField(const char*) = delete;  // a name by its constant, a code block by ui::block

    // The code block's text; nullptr for a field.
    constexpr const char* block_text() const { return block_; }
    // The field's symbol (null for a code block).
    rt::Symbol symbol() const { return name_ ? name_() : symbol_; }

private:
    friend ColumnField field_of(rt::Symbol field);
    constexpr ColumnField() = default;
    rt::NameConstant name_ = nullptr;
    const char* block_ = nullptr;
    rt::Symbol symbol_;
};

// A column over a field whose symbol is known only at run time (a row of
// another class's column list).
ColumnField field_of(rt::Symbol field);

// One column of a grid.
struct ColumnDecl {
    const char* caption;  // nullptr: the field spec's caption
    ColumnField field;
    int width = 0;  // in characters; 0: the field spec's
    int align = 0;  // 1 left, 2 right; 0: the grid's default
};

// The grid's column rows of the declaration ({caption, field symbol or
// code block, width, alignment}, NIL for what the row leaves out).
rt::Array column_rows(std::span<const ColumnDecl> columns);

// Builds the grid's columns over the server from the declaration
// (USEWITHFS). A column naming neither a field nor an access of the server
// is an argument error.
void use_columns(const rt::Value& grid, const rt::Value& server, std::span<const ColumnDecl> columns);

// What a binding leaves to the window; combine with |.
enum BindFlags : unsigned {
    kBound = 0,
    kNoSpec = 1,    // the control takes no field spec (a combo box, a radio group)
    kOwnValue = 2,  // the window reads and writes the value itself (scrambled, converted)
};

// One control bound to a table field.
struct FieldBinding {
    rt::NameConstant member;  // the control: its window's constant (&names::WINUSERWINDOW::Ctl::ODCMURNAME)
    // The field: the constant of the table class that declares it
    // (&names::USERSERVER::Fld::URNAME); nullptr for a control the table has no
    // field for, which takes its own field spec and whose value the window reads
    // and writes itself.
    rt::NameConstant field;
    unsigned flags = kBound;
    // The control's own field spec where it shows the field otherwise on
    // purpose (a voucher number as a number), by its class's constant and
    // arguments as a table row gives it ({&fsc::NUMERICFS, "10,2"}); none
    // (left out): the field's.
    core::SpecDecl own_spec{};
};

// The bindings of a window and the table class that declares their fields.
struct FieldsDecl {
    rt::NameConstant table;  // the table class's constant (&names::admin::cls::USER)
    std::span<const FieldBinding> fields;
};

// The field-spec text the table class (or the nearest of its bases that
// declares fields) gives the bound field ("CHARACTER25").
std::string declared_spec(const FieldsDecl& d, const FieldBinding& b);

// Gives each bound control its field spec (INIT, after begin).
void give_field_specs(rt::Object& window, const FieldsDecl& d);

// A new record's values into the bound controls: each the empty value of
// its control's field spec (blanks of the text's length, an empty date,
// .F., 0); bindings with kOwnValue are left out.
void blank_fields(rt::Object& window, const FieldsDecl& d);

// Puts the focus on the control bound to the field (a refusal's field, by
// its table's constant); none for a field no control is bound to, or none.
void focus_field(rt::Object& window, const FieldsDecl& d, rt::NameConstant field);

// The server's current record into the bound controls / the bound controls
// into the server's current record (bindings with kOwnValue are left out;
// a control without a value, such as a radio group with no button chosen,
// leaves its field as stored).
void read_fields(rt::Object& window, const FieldsDecl& d, const rt::Value& server);
void write_fields(rt::Object& window, const FieldsDecl& d, const rt::Value& server);

}  // namespace ui
