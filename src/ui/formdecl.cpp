/*
 * Turns declared columns and field bindings into calls on a live grid, its controls and a table
 * server. Every binding function walks the declaration in order and finds controls by member name;
 * field types come from the table class's declaration, not from the open server. Specs are given
 * first, while the window is built; blanking, reading and writing then move values between
 * controls and the server's current record. A name that cannot be resolved throws an argument
 * error, except in focus_field, which passes over it.
 */
#include "ui/formdecl.h"

#include "core/tabledecl.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "ui/grid/browser.names.h"
#include "ui/windecl.h"

namespace ui {

namespace {

[[noreturn]] void refuse(const char* operation, const std::string& description) {
    throw rt::Error::make(rt::EG_ARG, operation, description);
}

// The declared row of the bound field: the table class's own fields, else
// those of the nearest base class that declares any.
const core::FieldDecl& declared_field(const FieldsDecl& d, const FieldBinding& b) {
    if (!b.field) refuse("FIELDBINDING", "binding " + b.member().name() + " names no field of " + d.table().name());
    const rt::Class* c = rt::find_class(d.table());
    if (!c) refuse("FIELDBINDING", "no table class " + d.table().name() + " (binding " + b.member().name() + ")");
    // Climbs past classes with no declared fields: USER declares none, so URNAME is found in its
    // base USERSERVER.
    for (; c; c = c->base()) {
        const core::TableDecl* decl = core::declaration_of(c->name());
        if (!decl || decl->fields.empty()) continue;
        const rt::Symbol& field = b.field();
        for (const core::FieldDecl& f : decl->fields)
            if (rt::Symbol(f.symbol) == field) return f;
        // The nearest class with fields decides; a field declared only further up is refused.
        break;
    }
    refuse("FIELDBINDING", "table class " + d.table().name() + " declares no field " + b.field().name() +
                               " (bound to " + b.member().name() + ")");
}

rt::Value bound_control(rt::Object& window, const FieldBinding& b) {
    rt::Value c = control(window, b.member());
    if (!c.is_object())
        refuse("FIELDBINDING", std::string(window.class_name().name()) + " has no control " + b.member().name() +
                                   " (bound to " + (b.field ? b.field().name() : "its own spec") + ")");
    return c;
}

}  // namespace

// Leaves the name constant null, which makes symbol() answer the stored symbol.
ColumnField field_of(rt::Symbol field) {
    ColumnField f;
    f.symbol_ = field;
    return f;
}

rt::Array column_rows(std::span<const ColumnDecl> columns) {
    rt::Array rows;
    for (const ColumnDecl& c : columns) {
        // Blocks are compiled anew on each call. A row {"Code", PDCODE, 8} becomes {"Code",
        // symbol, 8, NIL}, since zero width or alignment turns into NIL.
        const char* code = c.field.block_text();
        rt::Value what = code ? rt::Value(rt::compile(code)) : rt::Value(c.field.symbol());
        rows.add(rt::Value(rt::Array{c.caption ? rt::Value(c.caption) : rt::Value(), what,
                                     c.width ? rt::Value(c.width) : rt::Value(),
                                     c.align ? rt::Value(c.align) : rt::Value()}));
    }
    return rows;
}

void use_columns(const rt::Value& grid, const rt::Value& server, std::span<const ColumnDecl> columns) {
    // The fields are checked against an open server (one that failed to
    // open shows an empty grid, as before).
    rt::Object* open = server.is_object() ? server.object_value() : nullptr;
    // Without a positive FCOUNT there is nothing to check names against, so the column check is
    // skipped.
    if (open && (!rt::is_access(*open, dbf::msg::FCOUNT()) || rt::access(*open, dbf::msg::FCOUNT()).as_long() <= 0))
        open = nullptr;
    if (open) {
        rt::Object& s = *open;
        for (const ColumnDecl& c : columns) {
            if (c.field.block_text()) continue;
            const rt::Symbol field = c.field.symbol();
            // Position 0 means no stored field; a computed access of the server still passes.
            if (rt::send(s, dbf::msg::FIELDPOS(), {rt::Value(field)}).as_long() == 0 && !rt::is_access(s, field))
                refuse("USEWITHFS", std::string(s.class_name().name()) + " has no field " + field.name() + " (column " +
                                        (c.caption ? c.caption : field.name()) + ")");
        }
    }
    // Runs after the check, so a refused column leaves the grid untouched. The NILs keep the rows
    // in fifth place.
    rt::send(grid, names::ui::TBBROWSER::Msg::USEWITHFS(),
             {server, rt::Value(), rt::Value(), rt::Value(), rt::Value(column_rows(columns))});
}

std::string declared_spec(const FieldsDecl& d, const FieldBinding& b) { return declared_field(d, b).spec.text(); }

void give_field_specs(rt::Object& window, const FieldsDecl& d) {
    for (const FieldBinding& b : d.fields) {
        if (!b.field && !b.own_spec)
            refuse("FIELDBINDING", "binding " + b.member().name() + " names neither a field nor a spec");
        // Resolved even when an own spec or kNoSpec makes it unneeded, so a wrong field name or
        // missing control is still refused.
        const core::FieldDecl* field = b.field ? &declared_field(d, b) : nullptr;
        rt::Value c = bound_control(window, b);
        if (b.flags & kNoSpec) continue;
        // An own spec wins; without one, field cannot be null, because the first check demanded
        // one of the two.
        rt::assign(c, dbf::msg::FIELDSPEC(),
                   b.own_spec ? core::make_field_spec(b.own_spec) : core::make_field_spec(field->spec));
    }
}

void focus_field(rt::Object& window, const FieldsDecl& d, rt::NameConstant field) {
    if (!field) return;
    // Compares the constants themselves, not their symbols: another constant yielding the same
    // name does not match.
    for (const FieldBinding& b : d.fields)
        if (b.field == field)
            if (const rt::Value c = control(window, b.member()); c.is_object()) rt::send(c, gui::msg::SETFOCUS());
}

void blank_fields(rt::Object& window, const FieldsDecl& d) {
    for (const FieldBinding& b : d.fields) {
        if ((b.flags & kOwnValue) || !b.field) continue;
        rt::Value c = bound_control(window, b);
        // The spec is made afresh instead of being taken from the control, so kNoSpec controls are
        // blanked too: PDPACKING gets ten spaces.
        const rt::Value spec =
            b.own_spec ? core::make_field_spec(b.own_spec) : core::make_field_spec(declared_field(d, b).spec);
        const std::string type = rt::string_or_empty(rt::access(spec, names::FIELDSPEC::Msg::VALTYPE()));
        rt::Value blank;
        if (type == "D")
            blank = rt::Value::empty_date();
        else if (type == "L")
            blank = rt::Value(false);
        else if (type == "N" || type == "F")
            blank = rt::Value(0);
        else
            blank = rt::Value(std::string(static_cast<size_t>(rt::access(spec, dbf::msg::LENGTH()).as_long()), ' '));
        rt::assign(c, gui::msg::VALUE(), blank);
    }
}

// Reads whatever record the server stands on; the caller positions it first.
void read_fields(rt::Object& window, const FieldsDecl& d, const rt::Value& server) {
    for (const FieldBinding& b : d.fields) {
        if ((b.flags & kOwnValue) || !b.field) continue;
        rt::Value c = bound_control(window, b);
        rt::assign(c, gui::msg::VALUE(), rt::send(server, dbf::msg::FIELDGET(), {rt::Value(b.field().name())}));
    }
}

// Sends just FIELDPUT; locking the record beforehand and committing afterwards are the caller's
// part.
void write_fields(rt::Object& window, const FieldsDecl& d, const rt::Value& server) {
    for (const FieldBinding& b : d.fields) {
        if ((b.flags & kOwnValue) || !b.field) continue;
        rt::Value c = bound_control(window, b);
        // A radio group none of whose buttons is chosen (a flag kept blank
        // before it was asked) has no value: its field stays as stored.
        const rt::Value v = rt::access(c, gui::msg::VALUE());
        if (v.is_nil()) continue;
        rt::send(server, dbf::msg::FIELDPUT(), {rt::Value(b.field()), v});
    }
}

}  // namespace ui
