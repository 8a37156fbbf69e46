/*
 * Defines the data classes that compiled text works with (labels, field specs, data fields,
 * servers, file and order specs) and binds their members to message names of the runtime. A
 * DBSERVER stands over one work area, which does the reading, writing and locking; the server adds
 * field lookup by data field names, a status label and news to its registered clients. A guarded
 * message runs its body, has the clients told where something changed, and on an rt::Error goes to
 * on_error and answers a fallback such as FALSE. Typed members like go_top, seek and rows_skip
 * carry the work, and the messages of the same names call them, so both ways behave alike. State
 * that a stored text may change is handed to rt::stored_keep before the change, so that it can go
 * back when the run ends.
 */
#include "platform/dbf/classes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "declared_classes/platform_dbf.h"
#include "platform/dbf/bulk.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/files.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/dbf/names.value.h"
#include "platform/dbf/openserver.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/names.fn.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/text.h"

using rt::Args;
using rt::Value;

namespace {

// A name given as a text (blanks around it dropped) or as a symbol.
std::string name_text(const Value& v) {
    // A value that is neither text nor symbol, NIL and numbers included, falls through to an empty
    // text. Callers take that as "no name given", so the function raises nothing for a wrong kind.
    if (v.is_string()) return std::string(rt::trim_view(v.string_value()));
    if (v.is_symbol()) return v.symbol_value().name();
    return {};
}

// Cuts the fraction off: 3.9 gives 3. A value that is not a number gives `dflt`, which is how
// SETLENGTH and SETDECIMALS keep the present setting.
int int_of(const Value& v, int dflt = 0) { return v.is_number() ? static_cast<int>(v.number_value()) : dflt; }

// A number is not taken for a truth value: 1 gives `dflt`, not TRUE.
bool flag(const Value& v, bool dflt = false) { return v.is_logical() ? v.logical_value() : dflt; }

// A row's number as RLOCK and UNLOCK take it: 0 (the current row, or every
// lock) when none is given.
uint32_t row_number(const Value& v) { return v.is_number() ? static_cast<uint32_t>(std::max(0.0, v.number_value())) : 0; }

// A label from a HYPERLABEL object, a symbol or a text; NIL stays NIL.
Value label_of(const Value& v) {
    // A ready label passes through as it is. The test comes first because name_text would give an
    // empty text for an object and the label would be lost as NIL.
    if (v.is_object() && v.object_value()->rt_class().is(names::platform_dbf::cls::HYPERLABEL())) return v;
    if (v.is_symbol() || v.is_string()) {
        // The symbol is made from the trimmed text, while the caption keeps the text as given: "
        // Age " gives the symbol Age and the caption "  Age ". A blank text makes no label, so
        // callers can test the result with is_object().
        std::string name = name_text(v);
        if (name.empty()) return Value();
        return Value(HYPERLABEL::make(rt::Symbol(name), v.is_string() ? std::string(v.string_value()) : name));
    }
    return Value();
}

// The full path of a file given as text or as a FILESPEC object.
std::string path_of(const Value& v) {
    // A FILESPEC is read directly; another object is asked for FULLPATH by message, so that a
    // class of compiled text can stand in for one. A symbol is taken by its name, and NIL gives an
    // empty path.
    if (v.is_object()) {
        if (auto* fs = dynamic_cast<FILESPEC*>(v.object_value())) return fs->full_path();
        return name_text(rt::access(v, names::FILESPEC::Msg::FULLPATH()));
    }
    return name_text(v);
}

}  // namespace

// ---- HYPERLABEL -----------------------------------------------------------------

Value HYPERLABEL::INIT(Args a) {
    // A blank or missing name leaves NAME as NIL, which readers test with is_symbol(). The caption
    // falls back in steps: the second argument, then the name text with its blanks, then the
    // symbol's name.
    std::string name = name_text(a[0]);
    NAME = name.empty() ? Value() : Value(rt::Symbol(name));
    CAPTION = a.has(1) ? a[1] : (a[0].is_string() ? a[0] : Value(name));
    DESCRIPTION = a.has(2) ? a[2] : Value("");
    HELPCONTEXT = a.has(3) ? a[3] : Value("");
    return Value();
}

// Fills the members directly, without sending INIT. An empty caption takes the name, an empty
// symbol leaves NAME as NIL, and NIL help becomes an empty text, so that of the four members only
// NAME can end as NIL.
rt::Ref<HYPERLABEL> HYPERLABEL::make(rt::Symbol name, std::string caption, std::string description, Value help) {
    rt::Ref<HYPERLABEL> h(new HYPERLABEL());
    h->NAME = name ? Value(name) : Value();
    h->CAPTION = Value(caption.empty() && name ? name.name() : caption);
    h->DESCRIPTION = Value(description);
    h->HELPCONTEXT = help.is_nil() ? Value("") : help;
    return h;
}

// The class is built at the first call and the same object is answered from then on.
// data_field_named compares class addresses and rests on that.
const rt::Class& HYPERLABEL::static_class() {
    static const rt::Class& c = rt::ClassDef<HYPERLABEL>("HYPERLABEL").creatable().declared().build();
    return c;
}

// ---- FIELDSPEC --------------------------------------------------------------------

void FIELDSPEC::define(const Value& label, std::string type, int length, int decimals) {
    // Only the first letter of the type counts: "numeric" becomes "N", and no type becomes "C".
    // Negative sizes are raised to 0, which the validation takes as "no limit" and which keeps the
    // picture code from casting a negative length to size_t.
    hyperlabel_ = label_of(label);
    type_ = rt::upper_ascii(type.substr(0, 1));
    if (type_.empty()) type_ = "C";
    length_ = std::max(0, length);
    decimals_ = std::max(0, decimals);
}

// Takes label, type, length and decimals in that order. spec_of sends the same four from the
// table's own field definition, so a change of the order here has to be made there too.
Value FIELDSPEC::INIT(Args a) {
    define(a[0], name_text(a[1]), int_of(a[2]), int_of(a[3]));
    return Value();
}

// Stricter than define: a text or a symbol raises an argument error here instead of being made
// into a label. NIL is let through and takes the label away.
Value FIELDSPEC::set_hyperlabel(const Value& v) {
    if (!v.is_nil() && !(v.is_object() && v.object_value()->rt_class().is(names::platform_dbf::cls::HYPERLABEL())))
        throw rt::Error::arg("HYPERLABEL", {v}, "Argument error: HYPERLABEL expected");
    hyperlabel_ = v;
    return v;
}

// Asks the label by message rather than reading its member, so a label class of compiled text can
// answer its own NAME. NIL when the spec has no label.
Value FIELDSPEC::name() const {
    return hyperlabel_.is_object() ? rt::access(hyperlabel_, names::HYPERLABEL::Msg::NAME()) : Value();
}

namespace classes_cpp {

// The default pictures in use, made once a thread: a spec's TRANSFORM asks
// for its picture with every value, and a report asks for a few kinds over
// and over. Strings are shared by count, so a copy of one costs nothing.
struct DefaultPicture {
    // A fresh slot has length -1. Lengths and decimals are held at 0 or more by FIELDSPEC, so an
    // unused slot matches no request, not even one for type '\0'.
    char type = 0;
    int length = -1;
    int decimals = -1;
    Value picture;
};

// N with length 8 and decimals 2 starts as "########" and gets its point at index 8 - 2 - 1 = 5,
// which gives "#####.##". C with length 3 gives "XXX". Types without a picture of their own, such
// as M, give an empty text.
Value default_picture_made(char type, int length, int decimals) {
    if (type == 'C') return Value::filled(static_cast<size_t>(length), 'X');
    if (type == 'D') return Value("@D");
    if (type == 'L') return Value("L");
    if (type == 'N' || type == 'F') {
        std::string p(static_cast<size_t>(length), '#');
        // Decimals as large as the length would put the index below zero, which wraps round as a
        // size_t; the test leaves such a picture without a point. With length 3 and decimals 2 the
        // point lands at index 0: ".##".
        if (decimals > 0 && decimals < length) p[static_cast<size_t>(length - decimals - 1)] = '.';
        return Value(p);
    }
    return Value("");
}

// A ring of 16 slots, searched from end to end, which is cheap at this size. The slots belong to
// the thread, so no lock is needed. When all are taken, the slot filled longest ago is written
// over, however often it is asked for.
Value default_picture(char type, int length, int decimals) {
    constexpr size_t kKept = 16;
    static thread_local DefaultPicture kept[kKept];
    static thread_local size_t next = 0;
    // D and L pictures do not depend on the length or the decimals.
    if (type == 'D' || type == 'L') length = decimals = 0;
    for (const DefaultPicture& d : kept)
        if (d.type == type && d.length == length && d.decimals == decimals) return d.picture;
    DefaultPicture& d = kept[next];
    // After slot 15 the count goes back to 0.
    next = (next + 1) % kKept;
    d.type = type;
    d.length = length;
    d.decimals = decimals;
    d.picture = default_picture_made(type, length, decimals);
    return d.picture;
}

}  // namespace classes_cpp

// A picture that was set wins over the default. The default is worked out from the present type,
// length and decimals at each call, so SETLENGTH and SETDECIMALS take effect with nothing to
// refresh.
Value FIELDSPEC::picture() const {
    if (!picture_.is_nil()) return picture_;
    return classes_cpp::default_picture(type_.empty() ? '\0' : type_[0], length_, decimals_);
}

// TRUE when the picture is nothing but one X for each position of the field. With no picture set
// this follows from type C and a length above 0, without making the text. With length 5 a set
// "XXXXX" answers TRUE, while "XXXX" and "@!" answer FALSE; the type is not looked at in that
// case.
bool FIELDSPEC::x_picture() const {
    if (picture_.is_nil()) return length_ > 0 && type_.size() == 1 && type_[0] == 'C';
    if (!picture_.is_string()) return false;
    const std::string_view p = picture_.string_value();
    return !p.empty() && static_cast<int64_t>(p.size()) == length_ &&
           p.find_first_not_of('X') == std::string_view::npos;
}

// NIL brings the default picture back, since picture() takes NIL as "none set".
Value FIELDSPEC::set_picture(const Value& p) {
    picture_ = p;
    return p;
}

// Has to run before the spec is handed to a stored text, because it keeps the settings as they
// stand at the call. field_spec calls it for that reason.
void FIELDSPEC::keep_for_stored_run() {
    if (!rt::stored_keeping(this)) return;
    // What the field settings' messages and assignments set.
    auto settable = [](FIELDSPEC& f) {
        // One list of references serves both ways: it is copied from now and assigned to later. A
        // new member that messages can change needs adding here and nowhere else in this method.
        return std::tie(f.hyperlabel_, f.picture_, f.length_, f.decimals_, f.min_, f.max_, f.range_label_, f.required_,
                        f.required_label_, f.validation_, f.validation_label_, f.status_);
    };
    // make_tuple turns the references into copies. Keeping the tie itself would hold references to
    // the live members, and putting them back would change nothing.
    auto kept = std::apply([](const auto&... v) { return std::make_tuple(v...); }, settable(*this));
    // The kept action holds a reference to the spec, so the members it writes to are still there
    // when the run ends, even if the server has dropped the spec by then.
    rt::stored_keep(this, [self = rt::Ref<FIELDSPEC>(this), settable, kept] { settable(*self) = kept; });
}

// A date under no picture, a blank one or "@D" in either case is formatted directly by dtoc. Other
// values, and dates under another picture, go to the runtime's TRANSFORM with the spec's picture.
Value FIELDSPEC::TRANSFORM(Args a) {
    const Value& v = a[0];
    Value pic = picture();
    if (v.is_date() && (!pic.is_string() || rt::trim_view(pic.string_value()).empty() ||
                        rt::upper_ascii(rt::trim_view(pic.string_value())) == "@D"))
        return Value(rt::dtoc(v.date_value()));
    // The function is looked up by name at each call. Where it is not registered, the value's
    // plain text is the answer and the picture has no effect.
    if (rt::is_function(::names::platform_runtime::fn::TRANSFORM()))
        return rt::call_function(::names::platform_runtime::fn::TRANSFORM(), {v, pic});
    return Value(v.to_text());
}

// The way back from text to a value of the spec's type. Numbers carry the spec's length and
// decimals with them, dates go through ctod, and types without a rule here give the text back with
// its blanks.
Value FIELDSPEC::VAL(Args a) {
    std::string t = a[0].is_string() ? std::string(a[0].string_value()) : a[0].to_text();
    if (type_ == "N" || type_ == "F") {
        std::string_view s = rt::trim_view(t);
        double d = 0;
        // std::stod reads the number that leads the text, so "12 pcs" gives 12. It throws when no
        // number leads or the number is out of range; d then keeps its 0, so a bad entry gives 0
        // and no error.
        try {
            d = s.empty() ? 0.0 : std::stod(std::string(s));
        } catch (...) {
        }
        return Value::number(d, decimals_, length_);
    }
    if (type_ == "D") return Value::date(rt::ctod(t));
    if (type_ == "L") {
        // The first character after the blanks decides: " yes" and "True" give TRUE, while "1",
        // "no" and a blank text give FALSE.
        std::string_view s = rt::trim_view(t);
        char c = s.empty() ? 'F' : s[0];
        return Value(c == 'T' || c == 't' || c == 'Y' || c == 'y');
    }
    return Value(t);
}

// Leaves the reason in status_ and answers false, so that a check can end with Value(fail(...)). A
// label given with the rule becomes the status itself and `why` is dropped; without one, a new
// label carries the spec's name and caption, with `why` as its description.
bool FIELDSPEC::fail(const std::string& why, const Value& label) {
    if (label.is_object()) {
        status_ = label;
    } else {
        // A label of another class may answer NAME with something that is no symbol. The empty
        // symbol used then becomes a NIL name in HYPERLABEL::make.
        rt::Symbol n = name().is_symbol() ? name().symbol_value() : rt::Symbol();
        std::string caption = hyperlabel_.is_object()
                                  ? name_text(rt::access(hyperlabel_, names::HYPERLABEL::Msg::CAPTION()))
                                  : std::string();
        status_ = Value(HYPERLABEL::make(n, caption, why));
    }
    return false;
}

// The checks run from the coarse to the fine, and the first that fails ends the method with its
// reason in status_. The status is cleared at the start, so after a TRUE answer nothing of an
// earlier failure is left.
Value FIELDSPEC::PERFORMVALIDATIONS(Args a) {
    const Value& v = a[0];
    status_ = Value();
    bool empty = v.is_nil() || v.is_empty();
    if (required_ && empty) return Value(fail("Value required", required_label_));
    // NIL in a field that is not required skips the kind, size and range checks but still reaches
    // the validation block, which may refuse it.
    if (!v.is_nil()) {
        bool kind_ok = true;
        if (type_ == "C" || type_ == "M") kind_ok = v.is_string();
        else if (type_ == "N" || type_ == "F") kind_ok = v.is_number();
        else if (type_ == "D") kind_ok = v.is_date();
        else if (type_ == "L") kind_ok = v.is_logical();
        // This has to come before the size checks: string_value() and number_value() below count
        // on the value being of the kind that the type asks for. A type without a test here passes
        // as it is.
        if (!kind_ok) return Value(fail("Value is not of type " + type_, Value()));
        // Counts bytes, the unit in which the table's field length is given. Memo fields (M) share
        // the kind test with C but have no length limit.
        if (type_ == "C" && length_ > 0 && v.string_value().size() > static_cast<size_t>(length_))
            return Value(fail("Value is longer than " + std::to_string(length_), Value()));
        // Whether a number fits is asked of the formatter itself: a '*' in its text means that it
        // did not. With length 5 and decimals 2, 99.99 takes five positions and passes, while
        // 999.99 would need six.
        if ((type_ == "N" || type_ == "F") && length_ > 0 &&
            rt::format_number(v.number_value(), length_, decimals_).find('*') != std::string::npos)
            return Value(fail("Value does not fit in " + std::to_string(length_) + " positions", Value()));
        // Both bounds belong to the range: with 1 and 10, the values 1 and 10 pass and 0 and 11
        // fail. A NIL bound leaves its side open.
        if (!min_.is_nil() && rt::compare(v, min_) < 0) return Value(fail("Value below the range", range_label_));
        if (!max_.is_nil() && rt::compare(v, max_) > 0) return Value(fail("Value above the range", range_label_));
    }
    if (validation_.is_block()) {
        // Only a logical FALSE refuses the value. A block that answers NIL, a number or a text
        // lets it pass.
        Value r = rt::eval(validation_, {v});
        if (r.is_logical() && !r.logical_value()) return Value(fail("Value is not valid", validation_label_));
    }
    return Value(true);
}

// Sets both bounds together, so giving one alone leaves the other side as it stands in the
// arguments, not as it was before. The one label serves for a value below as well as above the
// range.
Value FIELDSPEC::SETRANGE(Args a) {
    min_ = a[0];
    max_ = a[1];
    range_label_ = label_of(a[2]);
    return Value();
}

// Called without a logical value it makes the field required; an explicit FALSE is needed to lift
// that.
Value FIELDSPEC::SETREQUIRED(Args a) {
    required_ = flag(a[0], true);
    required_label_ = label_of(a[1]);
    return Value();
}

// PERFORMVALIDATIONS runs the value when it is a block. NIL takes the check away.
Value FIELDSPEC::SETVALIDATION(Args a) {
    validation_ = a[0];
    validation_label_ = label_of(a[1]);
    return Value();
}

// Without a number the length stays as it is, so the call can serve for reading it; a negative one
// becomes 0. The answer is the length now in force. A default picture follows it, a picture that
// was set does not.
Value FIELDSPEC::SETLENGTH(Args a) {
    length_ = std::max(0, int_of(a[0], length_));
    return Value(length_);
}

Value FIELDSPEC::SETDECIMALS(Args a) {
    decimals_ = std::max(0, int_of(a[0], decimals_));
    return Value(decimals_);
}

Value FIELDSPEC::CLEARSTATUS(Args) {
    status_ = Value();
    return Value(true);
}

const rt::Class& FIELDSPEC::static_class() {
    // HYPERLABEL and PICTURE are assigned through their setters, so a wrong label raises here
    // instead of being stored. MINIMUM, MAXIMUM and REQUIRED are bound for reading; SETRANGE and
    // SETREQUIRED are the way to change them.
    static const rt::Class& c =
        rt::ClassDef<FIELDSPEC>("FIELDSPEC")
            .creatable()
            .declared()
            .assign("HYPERLABEL", std::function<Value(FIELDSPEC&, const Value&)>(
                                      [](FIELDSPEC& s, const Value& v) { return s.set_hyperlabel(v); }))
            .assign("PICTURE", std::function<Value(FIELDSPEC&, const Value&)>(
                                   [](FIELDSPEC& s, const Value& v) { return s.set_picture(v); }))
            .access("MINIMUM", std::function<Value(FIELDSPEC&)>([](FIELDSPEC& s) { return s.min_; }))
            .access("MAXIMUM", std::function<Value(FIELDSPEC&)>([](FIELDSPEC& s) { return s.max_; }))
            .access("REQUIRED", std::function<Value(FIELDSPEC&)>([](FIELDSPEC& s) { return Value(s.required_); }))
            .build();
    return c;
}

// Takes the label alone; type and size are fixed. Eight is the width of a date in a DBF record
// (year, month and day as digits).
Value DATEFS::INIT(Args a) {
    define(a[0], "D", 8, 0);
    return Value();
}

const rt::Class& DATEFS::static_class() {
    // Naming the parent's static_class() here builds that class first, whichever of the two is
    // asked for first in the program.
    static const rt::Class& c =
        rt::ClassDef<DATEFS>("DATEFS", FIELDSPEC::static_class()).creatable().declared().build();
    return c;
}

Value STRINGFS::INIT(Args a) {
    // The length is the second argument, 10 when no number is given. define raises a negative one
    // to 0.
    define(a[0], "C", a[1].is_number() ? a[1].as_long("STRINGFS") : 10, 0);
    return Value();
}

const rt::Class& STRINGFS::static_class() {
    static const rt::Class& c =
        rt::ClassDef<STRINGFS>("STRINGFS", FIELDSPEC::static_class()).creatable().declared().build();
    return c;
}

Value LOGICFS::INIT(Args a) {
    define(a[0], "L", 1, 0);
    return Value();
}

const rt::Class& LOGICFS::static_class() {
    static const rt::Class& c =
        rt::ClassDef<LOGICFS>("LOGICFS", FIELDSPEC::static_class()).creatable().declared().build();
    return c;
}

// ---- DATAFIELD --------------------------------------------------------------------

Value DATAFIELD::INIT(Args a) {
    // The label may come as text, symbol or label object. The field spec is kept as given;
    // DBSERVER::spec_of prefers it to the spec made from the table, unless it is NIL.
    HYPERLABEL_ = label_of(a[0]);
    FIELDSPEC_ = a[1];
    return Value();
}

Value DATAFIELD::name() const {
    return HYPERLABEL_.is_object() ? rt::access(HYPERLABEL_, names::HYPERLABEL::Msg::NAME()) : Value();
}

const rt::Class& DATAFIELD::static_class() {
    static const rt::Class& c = rt::ClassDef<DATAFIELD>("DATAFIELD").creatable().declared().build();
    return c;
}

// ---- DATASERVER -------------------------------------------------------------------

Value DATASERVER::REGISTERCLIENT(Args a) {
    // Letting only objects in is what allows notify and the searches here to call object_value()
    // on the entries without a test.
    if (!a[0].is_object()) return Value(false);
    // Clients are told apart by identity. Registering the same object again answers TRUE but adds
    // nothing, so it is told once of a change and one UNREGISTERCLIENT removes it.
    for (const Value& c : clients_)
        if (c.object_value() == a[0].object_value()) return Value(true);
    clients_.push_back(a[0]);
    return Value(true);
}

// Answers FALSE for an object that is not registered and for a value that is no object. It may be
// called from within a NOTIFY, as notify does not walk the live list while it sends.
Value DATASERVER::UNREGISTERCLIENT(Args a) {
    auto it = std::find_if(clients_.begin(), clients_.end(),
                           [&](const Value& c) { return a[0].is_object() && c.object_value() == a[0].object_value(); });
    if (it == clients_.end()) return Value(false);
    clients_.erase(it);
    return Value(true);
}

// The array is made from a copy of the list: adding to it or removing from it changes no
// registration.
Value DATASERVER::clients() const { return Value(rt::Array(clients_)); }

// News that comes while notifications are suspended is dropped, not queued; the last
// RESETNOTIFICATION sends one file change in its place. `quiet` names a client that is to be left
// out, such as the one that made the move and knows of it already.
void DATASERVER::notify(int kind, const Value& detail, const rt::Object* quiet) {
    if (suspended_ > 0 || clients_.empty()) return;
    // The clients as they stand now (one may unregister while it is told);
    // a single client, the common case, needs no copy of the list.
    if (clients_.size() == 1) {
        if (clients_.front().object_value() == quiet) return;
        // The copy is needed although there is one client: the client may unregister while it is
        // told, which would take the list's own entry away during the send.
        Value c = clients_.front();
        rt::try_send(c, names::DATASERVER::Msg::NOTIFY(), {Value(kind), detail});
        return;
    }
    // With a copy, changes to the list during the sending do no harm to the loop. A client that
    // another one unregisters in this round is still told this once.
    std::vector<Value> now = clients_;
    for (const Value& c : now)
        if (!quiet || c.object_value() != quiet)
            rt::try_send(c, names::DATASERVER::Msg::NOTIFY(), {Value(kind), detail});
}

Value DATASERVER::NOTIFY(Args a) {
    // Told that the table closed, a client lets go of it for good: a stored
    // text gives back open what it was handed, and says so to nobody.
    if (int_of(a[0]) == kNotifyClose)
        rt::refuse_stored_use(names::DATASERVER::Msg::NOTIFY(), "telling the clients of a table that it closed");
    notify(int_of(a[0]), a[1]);
    return Value();
}

namespace {

// Before a stored text suspends or resets a server's notifications: the
// count goes back with its run, and clients the run left unheard of are
// told of the file, as a last reset tells them.
void keep_suspension_for_stored_run(rt::Ref<DATASERVER> server, int& count, std::function<void()> tell) {
    // The kept action holds the server, because `count` is a member of it and is written through a
    // reference when the run ends.
    rt::stored_keep(&count, [server = std::move(server), &count, was = count, tell = std::move(tell)] {
        // What the run left has to be read before the count goes back. With 0 before and 2 left
        // behind, the clients missed news they would have heard, so they are told once. With 1
        // before and 0 left, the count returns to 1 and nobody is told, as notifications were
        // suspended all along.
        const bool heard = count == 0;
        // The count goes back before tell() is called: notify sends nothing while it is above 0.
        count = was;
        if (was == 0 && !heard) tell();
    });
}

}  // namespace

// Suspensions nest: the count goes up by one with each call, and as many resets are needed before
// the clients hear again.
Value DATASERVER::SUSPENDNOTIFICATION(Args) {
    if (rt::stored_keeping(&suspended_))
        keep_suspension_for_stored_run(rt::Ref<DATASERVER>(this), suspended_, [this] { notify(kNotifyFileChange); });
    ++suspended_;
    return Value(true);
}

Value DATASERVER::RESETNOTIFICATION(Args) {
    if (rt::stored_keeping(&suspended_))
        keep_suspension_for_stored_run(rt::Ref<DATASERVER>(this), suspended_, [this] { notify(kNotifyFileChange); });
    // After two suspensions the first reset takes the count from 2 to 1 in silence, and the second
    // takes it to 0 and sends one file change. A reset without a suspension before it does
    // nothing, so the count does not fall below 0.
    if (suspended_ > 0 && --suspended_ == 0) notify(kNotifyFileChange);
    return Value(true);
}

const rt::Class& DATASERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<DATASERVER>("DATASERVER")
                                    .creatable()
                                    .declared()
                                    .access("NAME", std::function<Value(DATASERVER&)>([](DATASERVER& s) {
                                                // The server's name is its label's name, asked by
                                                // message; NIL for a server without a label.
                                                return s.hyperlabel_.is_object()
                                                           ? rt::access(s.hyperlabel_, names::DATAFIELD::Msg::NAME())
                                                           : Value();
                                            }))
                                    .build();
    return c;
}

// ---- DBSERVER ---------------------------------------------------------------------

DBSERVER::DBSERVER() = default;

DBSERVER::~DBSERVER() {
    // Closing the area and telling the clients can throw, and an exception that leaves a
    // destructor ends the program. It is stopped here for that reason.
    try {
        close_area();
    } catch (...) {
    }
}

// The area can be closed by others while area_ still points to it, so being open is asked again at
// each call. The pointer is borrowed from area_ and should not be kept across a call that may
// close the server.
dbf::WorkArea* DBSERVER::area() const noexcept { return area_ && area_->is_open() ? area_.get() : nullptr; }
bool DBSERVER::used() const noexcept { return area() != nullptr; }

namespace {
// A count rather than a flag, so that nested WalksTellTheirEnd objects work: the inner one's end
// leaves the outer one in force. It belongs to the thread, so walks on other threads are not
// affected.
thread_local int walks_telling_their_end = 0;
}  // namespace

dbf::WalksTellTheirEnd::WalksTellTheirEnd() { ++walks_telling_their_end; }
dbf::WalksTellTheirEnd::~WalksTellTheirEnd() { --walks_telling_their_end; }
bool dbf::WalksTellTheirEnd::active() { return walks_telling_their_end > 0; }

// Does nothing here. guard and move_rows call it after a failed step of a walk has put the area
// outside its rows, unless a WalksTellTheirEnd object is alive on the thread.
void DBSERVER::walk_cut_short(const rt::Error&) {}

Value DBSERVER::on_error(rt::Error& e) {
    // A stored text's error is its run's: the table it was handed keeps
    // the status it had.
    rt::stored_keep_members(*this, {names::DATASERVER::Msg::STATUS()});
    // The status is set before the handler runs, so a handler can already read it from the server.
    // The caption holds the operation and the description the error's text. The handler's answer
    // is passed on; open_file uses it to decide about another try.
    status_ = Value(HYPERLABEL::make(names::platform_dbf::value::ERROR_(), e.operation, e.text()));
    return rt::handle_error(e);
}

namespace {
// For "data/cust.dbf" the stem is CUST; if an area has that alias already, CUST_2 is tried, then
// CUST_3 and so on. This lets several servers open the same table. The stem ends at the first dot,
// and a name with nothing before it becomes SERVER.
std::string unique_alias(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
    stem = rt::upper_ascii(stem.substr(0, stem.find('.')));
    if (stem.empty()) stem = "SERVER";
    dbf::Areas& t = dbf::Areas::current();
    if (!t.find(rt::Symbol(stem))) return stem;
    for (int n = 2;; ++n) {
        std::string a = stem + "_" + std::to_string(n);
        if (!t.find(rt::Symbol(a))) return a;
    }
}
}  // namespace

// Tries until the table opens or the error is not to be retried. area_ is set after the opening
// and the entry into Areas have both gone through, so a failed try leaves the server without a new
// area.
bool DBSERVER::open_file(const std::string& file, bool shared, bool readonly) {
    for (;;) {
        try {
            dbf::OpenOptions o;
            o.shared = shared;
            o.readonly = readonly;
            o.production_index = dbf::auto_open();
            std::string path = dbf::table_path(file, ".DBF");
            // Worked out anew in every round, since the aliases in use may have changed while the
            // error handler had control.
            o.alias = unique_alias(path);
            // The path has already been through table_path; this tells the work area so.
            o.resolved = true;
            auto a = dbf::WorkArea::open(path, o);
            dbf::Areas::current().add(a, dbf::Areas::current().free_number());
            area_ = a;
            file_ = path;
            // datafields_ and specs_ run beside the table's fields: the entry for position p is at
            // p - 1. spec_of, field_pos and SETDATAFIELD rest on both having the field count as
            // their size.
            datafields_.assign(a->field_count(), Value());
            named_fields_.clear();
            datafield_count_ = 0;
            specs_.assign(a->field_count(), Value());
            dbf::set_neterr(false);
            return true;
        } catch (rt::Error& e) {
            // Marks the error as one the handler may let pass. The server is then simply not in
            // use, which callers see from used().
            e.candefault = true;
            if (e.operation.empty()) e.operation = "DBSERVER:INIT";
            Value answer = on_error(e);
            // Another try needs both a TRUE from the handler and an error that allows it. Without
            // the second test, a handler that answers TRUE to everything would keep the loop
            // going.
            if (answer.is_logical() && answer.logical_value() && e.canretry) continue;
            // Other codes leave the network error flag as it was; a successful opening clears it.
            if (e.oscode == 32 || e.oscode == 33) dbf::set_neterr(true);
            return false;
        }
    }
}

rt::Ref<DBSERVER> dbf::open_server(const std::string& path, const ServerOptions& how) {
    // The order is that of DBSERVER:INIT: file, shared, readonly, driver. NIL for shared or driver
    // leaves the choice to the runtime's settings, so an unset option must not be passed as FALSE
    // or as a name. If the opening fails and the error is let pass, a server still comes back,
    // with used() FALSE.
    const Value args[] = {Value(path), how.shared ? Value(*how.shared) : Value(), Value(how.readonly),
                          how.driver.empty() ? Value() : Value(how.driver)};
    return rt::ref_cast<DBSERVER>(rt::create(names::platform_dbf::cls::DBSERVER(), rt::Args(args, 4)));
}

Value DBSERVER::INIT(Args a) {
    std::string file = path_of(a[0]);
    // Only a logical second argument decides; otherwise the exclusive setting does, turned round.
    bool shared = a[1].is_logical() ? a[1].logical_value() : !rt::settings().exclusive;
    bool readonly = flag(a[2]);
    // The name is trimmed and put in capitals, and RDDNAME answers it. A blank driver counts as
    // none given.
    if (a[3].is_string() && !rt::trim_view(a[3].string_value()).empty()) driver_ = rt::upper_ascii(rt::trim_view(a[3].string_value()));
    else driver_ = rt::settings().driver.empty() ? std::string("DBFCDX") : rt::settings().driver;
    // The label is made from the file's name before the opening, so a server whose table could not
    // be opened still has a NAME: "data/cust.dbf" gives CUST.
    std::string stem = file;
    size_t slash = stem.find_last_of("/\\");
    if (slash != std::string::npos) stem = stem.substr(slash + 1);
    stem = rt::upper_ascii(stem.substr(0, stem.find('.')));
    if (!stem.empty()) hyperlabel_ = Value(HYPERLABEL::make(rt::Symbol(stem), stem));
    // Without a file the server stays closed: its typed reads give empty answers and the guarded
    // messages raise "Work area not in use" inside their guard.
    if (!file.empty()) open_file(file, shared, readonly);
    return Value();
}

void DBSERVER::close_area() {
    if (!area_) return;
    // The area is taken out of the server before it is closed. Code that runs during the closing
    // or in a client's NOTIFY then finds the server unused, and a second call returns at the first
    // line.
    std::shared_ptr<dbf::WorkArea> a = std::move(area_);
    area_.reset();
    child_servers_.clear();
    if (a->is_open()) a->close();
    // Told last, when the table is really closed. An area that others closed before is still
    // reported here, because the test at the top asks for area_ and not for an open one.
    notify(kNotifyClose);
}

namespace {

// Whether a data field carries the name: read from the field and its label
// directly when both are of the classes defined here (a row read field by
// field asks this of every data field for every field it reads), else
// through their NAME as any class of compiled text may answer it.
// The two classes are looked up once for a whole scan of the fields.
struct FieldClasses {
    const rt::Class* field = &DATAFIELD::static_class();
    const rt::Class* label = &HYPERLABEL::static_class();
};

bool data_field_named(const Value& field, rt::Symbol name, const FieldClasses& classes) {
    const rt::Object* f = field.object_value();
    // Compares for exactly this class, not for its descendants: a derived class may answer NAME in
    // its own way and has to be asked by message below.
    if (&f->rt_class() == classes.field) {
        const Value& label = static_cast<const DATAFIELD*>(f)->HYPERLABEL_;
        if (!label.is_object()) return false;
        const rt::Object* l = label.object_value();
        if (&l->rt_class() == classes.label) {
            const Value& n = static_cast<const HYPERLABEL*>(l)->NAME;
            return n.is_symbol() && n.symbol_value() == name;
        }
    }
    // Reached for a data field or a label of another class. An answer that is no symbol counts as
    // a different name.
    Value n = rt::access(field, names::DATAFIELD::Msg::NAME());
    return n.is_symbol() && n.symbol_value() == name;
}

}  // namespace

// Answers a position from 1, or 0 for a closed server, an unknown name or a number outside the
// fields. Callers rely on a position above 0 meaning that the area is open.
size_t DBSERVER::field_pos(const Value& field) const {
    dbf::WorkArea* a = area();
    if (!a) return 0;
    if (field.is_number()) {
        double d = field.number_value();
        // The range is tested on the double before the cast, so a negative or huge number does not
        // reach size_t. The fraction is cut off: 2.7 means field 2, while 0.5 gives 0.
        return d >= 1 && d <= static_cast<double>(a->field_count()) ? static_cast<size_t>(d) : 0;
    }
    // A symbol is its name already interned.
    rt::Symbol sym;
    if (field.is_symbol()) {
        sym = field.symbol_value();
    } else {
        std::string name = name_text(field);
        if (name.empty()) return 0;
        sym = rt::Symbol(name);
    }
    if (!sym) return 0;
    // Without data fields the table's own lookup is enough; this is the quick way for most reads
    // by name. datafield_count_ has to be right for it, which SETDATAFIELD sees to.
    if (!datafield_count_) return a->field_pos_sym(sym);
    const FieldClasses classes;
    // named_fields_ remembers where names were found. A hit is checked against the data field
    // again, as its label may have been changed since; a stale entry is passed over and the full
    // search below finds the present place.
    for (const auto& [name, pos] : named_fields_)
        if (name == sym && pos <= datafields_.size() && datafields_[pos - 1].is_object() &&
            data_field_named(datafields_[pos - 1], sym, classes))
            return pos;
    for (size_t i = 0; i < datafields_.size(); ++i)
        if (datafields_[i].is_object() && data_field_named(datafields_[i], sym, classes)) {
            // The list is held to the number of fields, so stale entries cannot make it grow
            // without end. Once it is full, names that are not in it are still found by the
            // search, only more slowly.
            if (named_fields_.size() < datafields_.size()) named_fields_.emplace_back(sym, uint32_t(i + 1));
            return i + 1;
        }
    // The table's own name still works when no data field carries it. If field 3 is CUSTNO and its
    // data field is labelled NUMBER, both names lead to 3.
    return a->field_pos_sym(sym);
}

// An unknown field or a closed server gives NIL and no error.
Value DBSERVER::field_get(const Value& field) {
    size_t p = field_pos(field);
    return p ? area()->get(p) : Value();
}

// Writes through the area and tells the clients which field changed, by its alias. An unknown
// field gives NIL, with nothing written and nobody told. Errors of the writing are left to the
// caller, such as the guard around FIELDPUT or REPLACE.
Value DBSERVER::field_put(const Value& field, const Value& v) {
    size_t p = field_pos(field);
    if (!p) return Value();
    area()->put(p, v);
    notify(kNotifyFieldChange, Value(area()->field_alias(p)));
    return v;
}

Value DBSERVER::NOIVARGET(rt::Symbol name) {
    // A field is looked for first, so that oServer:CUSTNO reads the current row. Other names go on
    // to the base class.
    if (size_t p = field_pos(Value(name))) return area()->get(p);
    return DATASERVER::NOIVARGET(name);
}

Value DBSERVER::NOIVARPUT(rt::Symbol name, const Value& v) {
    // Goes through field_put and not straight to the area, so that the clients hear of the change.
    if (field_pos(Value(name))) return field_put(Value(name), v);
    return DATASERVER::NOIVARPUT(name, v);
}

// A spec that the data field brings along wins. Otherwise one is made from the table's definition
// at the first request and kept, so settings made on it last as long as the opening does. `pos`
// should come from field_pos: its 0 for a closed server ends the method before area() is used.
Value DBSERVER::spec_of(size_t pos) {
    if (pos < 1 || pos > specs_.size()) return Value();
    if (datafields_[pos - 1].is_object()) {
        Value s = rt::access(datafields_[pos - 1], dbf::msg::FIELDSPEC());
        if (!s.is_nil()) return s;
    }
    if (specs_[pos - 1].is_nil()) {
        const dbf::Field& f = area()->table().fields()[pos - 1];
        rt::Ref<FIELDSPEC> s(new FIELDSPEC());
        rt::send(*s, names::DATAFIELD::Msg::INIT(),
                 {Value(rt::Symbol(f.name)), Value(std::string(1, f.type)), Value(static_cast<int64_t>(f.len)),
                  Value(static_cast<int64_t>(f.dec))});
        specs_[pos - 1] = Value(s);
    }
    return specs_[pos - 1];
}

// Reads three arguments from `first` on: the FOR condition, the WHILE condition and the scope.
// SUM(blocks, for, while, 10) is read with first = 1, so the 10 becomes next = 10. TRUE means the
// rest of the rows; NIL, 0, a negative number and FALSE leave the scope's defaults.
dbf::Scope DBSERVER::scope_of(Args a, size_t first) const {
    dbf::Scope s;
    s.for_cond = a[first];
    s.while_cond = a[first + 1];
    const Value& scope = a[first + 2];
    if (scope.is_number() && scope.number_value() > 0) s.next = static_cast<int64_t>(scope.number_value());
    if (scope.is_logical() && scope.logical_value()) s.rest = true;
    return s;
}

// Registration: the methods with the error protocol of the library (an
// error goes to on_error and the method answers FALSE).
struct DbServerDef {
    using Fn = std::function<Value(DBSERVER&, Args)>;

    // A method whose failure goes to the server's error handling and answers
    // `fallback`. A step of a walk (`walk`: the first or last row) that
    // failed and was let pass leaves the server outside its rows, as a
    // failed SKIP does (move_rows).
    static Fn guarded(const char* name, Fn f, Value fallback = Value(false), bool walk = false) {
        return [name, f, fallback, walk](DBSERVER& s, Args a) -> Value {
            return guard(s, name, [&] { return f(s, a); }, fallback, walk);
        };
    }
    // The same protocol around one call of a typed member.
    template <class Body>
    static Value guard(DBSERVER& s, const char* name, Body&& body, const Value& fallback = Value(false),
                       bool walk = false) {
        // Catches rt::Error and no other exception. The body should fetch the area within it, so
        // that a closed server takes the same way as a failed operation.
        try {
            return body();
        } catch (rt::Error& e) {
            failed(s, name, e);
            // Reached when the handler let the error pass. The area is asked for again, since the
            // handler may have closed the server.
            if (walk)
                if (dbf::WorkArea* w = s.area()) {
                    w->stand_outside();
                    if (!dbf::WalksTellTheirEnd::active()) s.walk_cut_short(e);
                }
            return fallback;
        }
    }
    // GOTOP or GOBOTTOM (`bottom`): the first or the last row, as a step of a walk.
    static bool walk_to_end(DBSERVER& s, const char* op, bool bottom) {
        // Both outcomes, moved's TRUE and the fallback FALSE, are logical values, so
        // logical_value() can be read from the answer without a test.
        return guard(
                   s, op,
                   [&] {
                       dbf::WorkArea& w = area(s, op);
                       if (bottom) w.go_bottom();
                       else w.go_top();
                       return moved(s, bottom ? kNotifyGoBottom : kNotifyGoTop);
                   },
                   Value(false), true)
            .logical_value();
    }
    // A failure of a method, named after it, to the server's error handling.
    static void failed(DBSERVER& s, const char* name, rt::Error& e) {
        // A name set deeper down is more exact and is kept. The handler's answer is not used:
        // unlike an opening, a failed method is not tried again here.
        if (e.operation.empty()) e.operation = std::string("DBSERVER:") + name;
        s.on_error(e);
    }
    // The area, or an error when the server is not open.
    static dbf::WorkArea& area(DBSERVER& s, const char* op) {
        // For use inside guard or move_rows, which catch the error it throws. The file's name goes
        // with the error, so that the message can say which table was meant.
        if (dbf::WorkArea* a = s.area()) return *a;
        rt::Error e = rt::Error::make(rt::EG_NOTABLE, std::string("DBSERVER:") + op, "Work area not in use");
        e.filename = dbf::message_name(s.file_);
        throw e;
    }
    static Value moved(DBSERVER& s, int kind = kNotifyRecordChange, const rt::Object* quiet = nullptr) {
        s.notify(kind, {}, quiet);
        return Value(true);
    }
    // Turns what SETRELATION was given into a block that yields the key. A symbol becomes a block
    // that reads this server's field when it is run, so the key follows the current row. For a
    // text the answer is NIL, and relation() hands the text itself to the area.
    static rt::Value rel_key(DBSERVER& s, const Value& how) {
        if (how.is_block()) return how;
        if (how.is_symbol()) {
            rt::Symbol f = how.symbol_value();
            // The block holds a reference to the server, so that it can still read the field as
            // long as the relation keeps the block.
            rt::Ref<DBSERVER> self(&s);
            return Value(rt::make_block([self, f](Args) { return self->field_get(Value(f)); }, f.name()));
        }
        return Value();
    }
    // Before a stored text changes the server's filter or relations: the
    // server's own account of them goes back with its run (the area's
    // order, filter, scopes and relations go back with the area's).
    static void keep_for_stored_run(DBSERVER& s) {
        // To be called before the change: the filter and the children are copied as they stand
        // now, and a later call would keep the new state instead.
        if (!rt::stored_keeping(&s)) return;
        rt::Ref<DBSERVER> self(&s);
        rt::stored_keep(&s, [self, filter = s.filter_text_, children = s.child_servers_] {
            self->filter_text_ = filter;
            self->child_servers_ = children;
            if (self->used()) self->notify(kNotifyFileChange);
        });
    }
    static Value relation(DBSERVER& s, Args a, bool selective) {
        dbf::WorkArea& w = area(s, "SETRELATION");
        keep_for_stored_run(s);
        auto* child = a[0].is_object() ? dynamic_cast<DBSERVER*>(a[0].object_value()) : nullptr;
        // The child has to be a server with an area, since the relation is made between the two
        // work areas.
        if (!child || !child->area_) throw rt::Error::arg("SETRELATION", a, "Argument error: an open DBSERVER expected");
        Value key = rel_key(s, a[1]);
        // The text of the key comes from the third argument, or else from the second when that is
        // a text itself.
        std::string text = a[2].is_string() ? std::string(a[2].string_value()) : a[1].is_string() ? std::string(a[1].string_value()) : std::string();
        w.set_relation(child->area_, key, text, selective);
        // Added after the area has accepted the relation, so that a refused one does not show up
        // in RELATIONCHILDREN.
        s.child_servers_.push_back(a[0]);
        s.notify(kNotifyRelationChange);
        return Value(true);
    }
    // One block gives one number; an array gives an array of sums in the same order. Over two rows
    // with the values (1, 10) and (2, 20), two blocks that read them give {3, 30}. Results that
    // are not numbers add nothing.
    static Value sum_of(DBSERVER& s, Args a) {
        dbf::WorkArea& w = area(s, "SUM");
        bool single = !a[0].is_array();
        rt::Array blocks = single ? rt::Array{a[0]} : a[0].array_value();
        std::vector<double> sums(blocks.size(), 0.0);
        w.each(s.scope_of(a, 1), [&] {
            for (size_t i = 0; i < blocks.size(); ++i) {
                Value v = w.eval_here(blocks.at(i + 1));
                if (v.is_number()) sums[i] += v.number_value();
            }
            return true;
        });
        rt::Array out;
        for (double d : sums) out.add(Value(d));
        // rt::Array counts from 1. In the single case there is exactly one sum, so at(1) exists
        // even when no row was in scope, and is then 0.
        return single ? out.at(1) : Value(out);
    }
    static Value replace(DBSERVER& s, Args a) {
        dbf::WorkArea& w = area(s, "REPLACE");
        rt::Array values = a[0].is_array() ? a[0].array_value() : rt::Array{a[0]};
        rt::Array fields = a[1].is_array() ? a[1].array_value() : rt::Array{a[1]};
        bool took_lock = false;
        // In a shared table the whole file is locked for the run, unless it is locked already. If
        // the lock is refused, the method answers FALSE before a row is touched.
        if (w.shared() && !w.file_locked()) {
            if (!w.flock()) return Value(false);
            took_lock = true;
        }
        try {
            w.each(s.scope_of(a, 2), [&] {
                // The row's new values are worked out in full before the first is written, so they
                // see the old fields. With A = 1 and B = 2, the values {#B, #A} for the fields
                // {"A", "B"} swap them; writing one at a time would give 2 twice.
                std::vector<Value> now;
                for (size_t i = 1; i <= values.size(); ++i) {
                    const Value& v = values.at(i);
                    if (v.is_block()) now.push_back(w.eval_here(v));
                    else if (v.is_symbol()) now.push_back(s.field_get(v));
                    else now.push_back(v);
                }
                // Pairs values and fields up to the end of the shorter list; what is left over on
                // either side is ignored. The arrays count from 1, the vector from 0.
                for (size_t i = 1; i <= fields.size() && i <= now.size(); ++i) s.field_put(fields.at(i), now[i - 1]);
                return true;
            });
            // The changes are written out while the lock is still held, so that another station
            // that gets the lock next finds them in the file.
            w.commit();
        } catch (...) {
            // A file lock that the caller held before the call is left in place, on failure here
            // as well as on success below. The error goes on to guard.
            if (took_lock) w.unlock();
            throw;
        }
        if (took_lock) w.unlock();
        s.notify(kNotifyFileChange);
        return Value(true);
    }
    static Value locate(DBSERVER& s, Args a) {
        dbf::WorkArea& w = area(s, "LOCATE");
        // The two conditions are kept for CONTINUE. The scope argument is not: CONTINUE goes on
        // through the rest of the rows.
        s.locate_for_ = a[0];
        s.locate_while_ = a[1];
        bool found = false;
        w.each(s.scope_of(a, 0), [&] {
            found = true;
            // Answering false ends the walk, so the area stays on the first row that fits.
            return false;
        });
        w.set_found(found);
        s.notify(kNotifyRecordChange);
        return Value(found);
    }
    static Value continue_locate(DBSERVER& s, Args) {
        dbf::WorkArea& w = area(s, "CONTINUE");
        // At the end there is no row to go on from, so the answer is FALSE with no move and no
        // message to the clients.
        if (w.eof()) return Value(false);
        // Steps off the row found last. Without this the search, which begins at the current row,
        // would find the same one again: after a hit on row 4 it has to begin at row 5.
        w.skip(1);
        dbf::Scope sc;
        sc.for_cond = s.locate_for_;
        sc.while_cond = s.locate_while_;
        sc.rest = true;
        bool found = false;
        w.each(sc, [&] {
            found = true;
            return false;
        });
        w.set_found(found);
        s.notify(kNotifyRecordChange);
        return Value(found);
    }
    static Value order_info(DBSERVER& s, Args a) {
        dbf::WorkArea* w = s.area();
        if (!w) return Value();
        size_t n;
        // The order is chosen by number, by name (with the index file from the second argument)
        // or, when neither is given, as the active one. A negative number becomes 0.
        if (a[2].is_number()) n = static_cast<size_t>(std::max(0.0, a[2].number_value()));
        else if (!name_text(a[2]).empty()) n = w->order_pos(name_text(a[2]), name_text(a[1]));
        else n = w->order();
        return dbf::order_info(*w, int_of(a[0]), n);
    }

    static const rt::Class& build();
};

const rt::Class& DBSERVER::static_class() { return DbServerDef::build(); }

// ---- The library's messages by typed calls -------------------------------------------------

int64_t DBSERVER::indexord() const { return area() ? static_cast<int64_t>(area()->order()) : 0; }

bool DBSERVER::go_top() { return DbServerDef::walk_to_end(*this, "GOTOP", false); }
bool DBSERVER::go_bottom() { return DbServerDef::walk_to_end(*this, "GOBOTTOM", true); }

// The clients are told whether or not the key was found, as the current row has changed either
// way. A FALSE answer may thus mean "not found" as well as an error that was let pass; status_
// holds the error's label in the second case.
bool DBSERVER::seek(const Value& key, bool soft, bool last) {
    return DbServerDef::guard(*this, "SEEK", [&] {
               bool found = DbServerDef::area(*this, "SEEK").seek(key, soft, last);
               notify(kNotifyRecordChange);
               return Value(found);
           }).logical_value();
}

bool DBSERVER::commit() {
    return DbServerDef::guard(*this, "COMMIT", [this] {
               DbServerDef::area(*this, "COMMIT").commit();
               return Value(true);
           }).logical_value();
}

int64_t DBSERVER::reccount() const { return area() ? static_cast<int64_t>(area()->lastrec()) : 0; }

bool DBSERVER::deleted() const { return area() ? area()->deleted() : false; }

// Acts on the current row. The RECALL message comes here when it has no arguments and walks a
// scope otherwise.
bool DBSERVER::recall() {
    return DbServerDef::guard(*this, "RECALL", [this] {
               DbServerDef::area(*this, "RECALL").recall();
               notify(kNotifyRecordChange);
               return Value(true);
           }).logical_value();
}

bool DBSERVER::delete_record() {
    return DbServerDef::guard(*this, "DELETE", [this] {
               DbServerDef::area(*this, "DELETE").delete_record();
               notify(kNotifyDelete);
               return Value(true);
           }).logical_value();
}

bool DBSERVER::zap() {
    return DbServerDef::guard(*this, "ZAP", [this] {
               DbServerDef::area(*this, "ZAP").zap();
               return DbServerDef::moved(*this, kNotifyFileChange);
           }).logical_value();
}

// Tells the clients nothing, since neither the row nor its data change. FALSE stands for a refused
// lock as well as for an error that was let pass.
bool DBSERVER::rlock(uint32_t recno) {
    return DbServerDef::guard(*this, "RLOCK", [&] { return Value(DbServerDef::area(*this, "RLOCK").rlock(recno)); })
        .logical_value();
}

bool DBSERVER::unlock(uint32_t recno) {
    return DbServerDef::guard(*this, "UNLOCK", [&] {
               DbServerDef::area(*this, "UNLOCK").unlock(recno);
               return Value(true);
           }).logical_value();
}

Value DBSERVER::CLOSE() {
    return DbServerDef::guard(*this, "CLOSE", [this] {
        // Asked before the closing, since used() is FALSE afterwards. A second CLOSE therefore
        // answers FALSE and raises nothing.
        const bool was = used();
        close_area();
        return Value(was);
    });
}

int64_t DBSERVER::fcount() const { return area() ? static_cast<int64_t>(area()->field_count()) : 0; }

std::string DBSERVER::field_name(const Value& field) const {
    return area() ? area()->field_name(field_pos(field)) : std::string();
}

Value DBSERVER::field_spec(const Value& field) {
    // While a stored text runs, the spec's settings are kept before it is handed out, because the
    // caller may change them through the object. The cast is there because a data field may bring
    // a spec of another class, which is handed out without that.
    Value spec = spec_of(field_pos(field));
    if (rt::stored_text_running())
        if (auto* f = spec.is_object() ? dynamic_cast<FIELDSPEC*>(spec.object_value()) : nullptr)
            f->keep_for_stored_run();
    return spec;
}

rt::Array DBSERVER::dbstruct() const { return area() ? area()->structure() : rt::Array(); }

Value DBSERVER::order_key_value() const { return area() ? area()->order_key_value() : Value(); }

// One bound of the scope (0 top, 1 bottom), under the message that names it.
static bool set_scope_bound(DBSERVER& s, int which, const char* op, const Value& key) {
    // `op` goes into the error, so a failure on the upper bound is reported as
    // DBSERVER:ORDERTOPSCOPE and not under a name common to both.
    return DbServerDef::guard(s, op, [&] {
               DbServerDef::area(s, op).set_scope(which, key);
               return Value(true);
           }).logical_value();
}

bool DBSERVER::set_top_scope(const Value& key) { return set_scope_bound(*this, 0, "ORDERTOPSCOPE", key); }
bool DBSERVER::set_bottom_scope(const Value& key) { return set_scope_bound(*this, 1, "ORDERBOTTOMSCOPE", key); }

bool DBSERVER::delete_order(const Value& order, const Value& index_file) {
    return DbServerDef::guard(*this, "DELETEORDER", [&] {
               dbf::WorkArea& w = DbServerDef::area(*this, "DELETEORDER");
               // The area deletes by name, so a number is first turned into the name of the order
               // at that position.
               const std::string name =
                   order.is_number() ? w.order_name(static_cast<size_t>(order.number_value())) : name_text(order);
               return Value(w.delete_order(name, path_of(index_file)));
           }).logical_value();
}

bool DBSERVER::clear_relation() {
    return DbServerDef::guard(*this, "CLEARRELATION", [this] {
               dbf::WorkArea& w = DbServerDef::area(*this, "CLEARRELATION");
               // Keeping comes before the clearing: afterwards child_servers_ would be empty and
               // there would be nothing left to put back.
               DbServerDef::keep_for_stored_run(*this);
               w.clear_relations();
               child_servers_.clear();
               notify(kNotifyRelationChange);
               return Value(true);
           }).logical_value();
}

// ---- Rows by direct calls ---------------------------------------------------------

bool DBSERVER::rows_direct() const {
    // TRUE when the rows_ calls do the same as the messages would, so that a caller may skip the
    // sending. A derived class that has its own version of one of the listed messages gets FALSE.
    // A new rows_ call needs its message added to the list.
    const rt::Class& mine = rt_class();
    const rt::Class& base = DBSERVER::static_class();
    if (&mine == &base) return true;
    for (rt::Symbol m : {dbf::msg::SKIP(), dbf::msg::GOTO(), dbf::msg::EOF_(), dbf::msg::BOF(), dbf::msg::RECNO(),
                         dbf::msg::FIELDGET()})
        if (mine.find_method(m) != base.find_method(m)) return false;
    // EOF, BOF and RECNO are bound both as methods and as accesses, and a derived class may
    // replace one form alone, so the getters are compared too.
    for (rt::Symbol g : {dbf::msg::EOF_(), dbf::msg::BOF(), dbf::msg::RECNO()})
        if (mine.find_getter(g) != base.find_getter(g)) return false;
    return true;
}

// A move with the error protocol of the row messages: a failure goes to
// on_error and answers false; the clients are told of a move that was made.
// A step of a walk that failed and was let pass leaves the server outside
// its rows (WorkArea::stand_outside), so that a loop over the rows that does
// not look at the answer still ends; a GOTO stands where it stood.
template <class Move>
static bool move_rows(DBSERVER& s, const char* op, const rt::Object* quiet, Move move, bool walk) {
    // The same protocol as DbServerDef::guard, with `quiet` handed on to the notification. The
    // area is fetched inside the try, so that a closed server ends in on_error as well.
    try {
        move(DbServerDef::area(s, op));
        DbServerDef::moved(s, kNotifyRecordChange, quiet);
        return true;
    } catch (rt::Error& e) {
        DbServerDef::failed(s, op, e);
        if (walk)
            if (dbf::WorkArea* a = s.area()) {
                a->stand_outside();
                if (!dbf::WalksTellTheirEnd::active()) s.walk_cut_short(e);
            }
        return false;
    }
}

bool DBSERVER::rows_skip(int64_t n, const rt::Object* quiet) {
    // The last argument marks a step of a walk: after a failure the server stands outside its
    // rows, and a loop that waits for EOF comes to its end.
    return move_rows(*this, "SKIP", quiet, [n](dbf::WorkArea& a) { a.skip(n); }, true);
}

bool DBSERVER::rows_goto(uint32_t recno, const rt::Object* quiet) {
    return move_rows(*this, "GOTO", quiet, [recno](dbf::WorkArea& a) { a.go_to(recno); }, false);
}

// A closed server is at its end and at its beginning at once, so a loop "while not EOF" does not
// start on it.
bool DBSERVER::rows_eof() const { return area() ? area()->eof() : true; }
bool DBSERVER::rows_bof() const { return area() ? area()->bof() : true; }
uint32_t DBSERVER::rows_recno() const { return area() ? area()->recno() : 0; }

Value DBSERVER::rows_field(size_t pos) {
    // Takes the table's position directly, with no lookup of names. A position outside 1 to the
    // field count, or a closed server, gives NIL.
    dbf::WorkArea* a = area();
    return a && pos >= 1 && pos <= a->field_count() ? a->get(pos) : Value();
}

const rt::Class& DbServerDef::build() {
    using D = DbServerDef;
    auto acc = [](auto f) { return std::function<Value(DBSERVER&)>(f); };
    // The area, or null for a closed server. The reading members bound with it choose their own
    // answer for that case instead of raising: TRUE for EOF and BOF, 0 for numbers, an empty text
    // for names.
    auto ro = [](DBSERVER& s) -> dbf::WorkArea* { return s.area(); };
    // Many state members are bound twice, as access and as method, so that compiled text may write
    // them with or without parentheses. Both forms have to change together.
    static const rt::Class& c =
        rt::ClassDef<DBSERVER>("DBSERVER", DATASERVER::static_class())
            .creatable()
            .declared()
            // ---- state
            .access("USED", acc([](DBSERVER& s) { return Value(s.used()); }))
            .method("USED", Fn([](DBSERVER& s, Args) { return Value(s.used()); }))
            .access("EOF", acc([ro](DBSERVER& s) { return Value(ro(s) ? ro(s)->eof() : true); }))
            .method("EOF", Fn([ro](DBSERVER& s, Args) { return Value(ro(s) ? ro(s)->eof() : true); }))
            .access("BOF", acc([ro](DBSERVER& s) { return Value(ro(s) ? ro(s)->bof() : true); }))
            .method("BOF", Fn([ro](DBSERVER& s, Args) { return Value(ro(s) ? ro(s)->bof() : true); }))
            .access("FOUND", acc([ro](DBSERVER& s) { return Value(ro(s) ? ro(s)->found() : false); }))
            .method("FOUND", Fn([ro](DBSERVER& s, Args) { return Value(ro(s) ? ro(s)->found() : false); }))
            .access("DELETED", acc([](DBSERVER& s) { return Value(s.deleted()); }))
            .method("DELETED", Fn([](DBSERVER& s, Args) { return Value(s.deleted()); }))
            .access("RECNO", acc([](DBSERVER& s) { return Value(static_cast<int64_t>(s.rows_recno())); }))
            .method("RECNO", Fn([](DBSERVER& s, Args) { return Value(static_cast<int64_t>(s.rows_recno())); }))
            .assign("RECNO", std::function<Value(DBSERVER&, const Value&)>([](DBSERVER& s, const Value& v) {
                        // An assignment is put through guarded with no arguments, so it follows
                        // the same error protocol as a message; the conversion happens inside, and
                        // a value that is no number is reported there too. A negative number
                        // becomes 0.
                        return D::guarded("RECNO", [v](DBSERVER& s2, Args) {
                            area(s2, "RECNO").go_to(static_cast<uint32_t>(std::max(0.0, v.as_number("RECNO"))));
                            return moved(s2);
                        })(s, {});
                    }))
            .access("RECCOUNT", acc([](DBSERVER& s) { return Value(s.reccount()); }))
            .method("RECCOUNT", Fn([](DBSERVER& s, Args) { return Value(s.reccount()); }))
            .access("LASTREC", acc([](DBSERVER& s) { return Value(s.reccount()); }))
            .method("LASTREC", Fn([](DBSERVER& s, Args) { return Value(s.reccount()); }))
            .access("FCOUNT", acc([](DBSERVER& s) { return Value(s.fcount()); }))
            .method("FCOUNT", Fn([](DBSERVER& s, Args) { return Value(s.fcount()); }))
            .access("ALIAS", acc([ro](DBSERVER& s) { return Value(ro(s) ? ro(s)->alias() : std::string()); }))
            .method("ALIAS", Fn([ro](DBSERVER& s, Args) { return Value(ro(s) ? ro(s)->alias() : std::string()); }))
            .access("WORKAREANO", acc([ro](DBSERVER& s) { return Value(ro(s) ? ro(s)->number() : 0); }))
            .access("DBSTRUCT", acc([](DBSERVER& s) { return Value(s.dbstruct()); }))
            .method("DBSTRUCT", Fn([](DBSERVER& s, Args) { return Value(s.dbstruct()); }))
            .access("RDDNAME", acc([](DBSERVER& s) { return Value(s.driver_); }))
            .method("RDDNAME", Fn([](DBSERVER& s, Args) { return Value(s.driver_); }))
            .access("FILESPEC", acc([](DBSERVER& s) {
                        // A new object at each access: changing it has no effect on the server's
                        // own file name.
                        rt::Ref<FILESPEC> f(new FILESPEC());
                        f->set_full_path(s.file_);
                        return Value(f);
                    }))
            .access("ORDERKEYVAL", acc([](DBSERVER& s) { return s.order_key_value(); }))
            .method("ORDERKEYVAL", Fn([](DBSERVER& s, Args) { return s.order_key_value(); }))
            .access("ORDERKEYNO", acc([ro](DBSERVER& s) { return Value(static_cast<int64_t>(ro(s) ? ro(s)->order_key_no() : 0)); }))
            .method("ORDERKEYNO", Fn([ro](DBSERVER& s, Args) { return Value(static_cast<int64_t>(ro(s) ? ro(s)->order_key_no() : 0)); }))
            .method("ORDERKEYCOUNT", Fn([ro](DBSERVER& s, Args) { return Value(static_cast<int64_t>(ro(s) ? ro(s)->order_key_count() : 0)); }))
            .method("INDEXORD", Fn([](DBSERVER& s, Args) { return Value(s.indexord()); }))
            .access("INDEXORD", acc([](DBSERVER& s) { return Value(s.indexord()); }))
            .method("INDEXKEY", Fn([ro](DBSERVER& s, Args a) {
                        dbf::WorkArea* w = ro(s);
                        if (!w) return Value("");
                        // No number, 0 or a negative one asks for the active order.
                        size_t n = a[0].is_number() && a[0].number_value() > 0 ? static_cast<size_t>(a[0].number_value()) : w->order();
                        return Value(w->order_key(n));
                    }))
            .method("ORDERINFO", Fn(D::order_info))
            .access("FILTER", acc([](DBSERVER& s) { return s.filter(); }))
            .assign("FILTER", std::function<Value(DBSERVER&, const Value&)>([](DBSERVER& s, const Value& v) {
                        return D::guarded("FILTER", [v](DBSERVER& s2, Args) {
                            dbf::WorkArea& w = area(s2, "FILTER");
                            keep_for_stored_run(s2);
                            // NIL takes the filter away. A block is handed over as the condition;
                            // a text is handed over as text, with NIL in the block's place.
                            if (v.is_nil()) w.clear_filter();
                            else w.set_filter(v.is_block() ? v : Value(), v.is_string() ? std::string(v.string_value()) : std::string());
                            // Set after the area has accepted the filter, so that a refused one
                            // does not become the server's record of it.
                            s2.filter_text_ = v;
                            return moved(s2, kNotifyFileChange);
                        })(s, {});
                    }))
            .access("RELATIONCHILDREN", acc([](DBSERVER& s) { return Value(rt::Array(s.child_servers_)); }))
            // ---- moving
            .method("GOTOP", Fn([](DBSERVER& s, Args) { return Value(s.go_top()); }))
            .method("GOBOTTOM", Fn([](DBSERVER& s, Args) { return Value(s.go_bottom()); }))
            .method("SKIP", Fn([](DBSERVER& s, Args a) {
                        // Without a number the move is one row forward.
                        return Value(s.rows_skip(a[0].is_number() ? static_cast<int64_t>(a[0].number_value()) : 1, nullptr));
                    }))
            .method("GOTO", Fn([](DBSERVER& s, Args a) {
                        return Value(s.rows_goto(static_cast<uint32_t>(std::max(0.0, a[0].is_number() ? a[0].number_value() : 0.0)), nullptr));
                    }))
            .method("SEEK", Fn([](DBSERVER& s, Args a) {
                        // The soft search is taken from the runtime's setting unless a logical
                        // value is given; the third argument asks for the last row with the key
                        // and is FALSE by default.
                        return Value(s.seek(a[0], a[1].is_logical() ? a[1].logical_value() : rt::settings().softseek,
                                            flag(a[2])));
                    }))
            // ---- fields
            .method("FIELDGET", Fn([](DBSERVER& s, Args a) { return s.field_get(a[0]); }))
            .method("FIELDPUT", guarded("FIELDPUT", [](DBSERVER& s, Args a) { return s.field_put(a[0], a[1]); }, Value()))
            .method("FIELDPOS", Fn([](DBSERVER& s, Args a) { return Value(static_cast<int64_t>(s.field_pos(a[0].is_number() ? Value() : a[0]))); }))
            .method("FIELDNAME", Fn([](DBSERVER& s, Args a) { return Value(s.field_name(a[0])); }))
            .method("FIELDSYM", Fn([](DBSERVER& s, Args a) {
                        size_t p = s.field_pos(a[0]);
                        if (!p) return Value();
                        // The name on the data field's label goes before the alias in the area, in
                        // the same order of preference as in field_pos.
                        if (s.datafields_[p - 1].is_object()) {
                            Value n = rt::access(s.datafields_[p - 1], names::DATAFIELD::Msg::NAME());
                            if (n.is_symbol()) return n;
                        }
                        return Value(s.area()->field_alias(p));
                    }))
            .method("FIELDSPEC", Fn([](DBSERVER& s, Args a) { return s.field_spec(a[0]); }))
            .method("FIELDINFO", Fn([](DBSERVER& s, Args a) {
                        size_t p = s.field_pos(a[1]);
                        if (!p) return Value();
                        dbf::WorkArea* w = s.area();
                        const dbf::Field& f = w->table().fields()[p - 1];
                        // Kinds 1 to 4 read the table's definition: name, type, length and
                        // decimals. Kind 5 is the alias and can also set it. Other kinds give NIL.
                        switch (int_of(a[0])) {
                            case 1: return Value(f.name);
                            case 2: return Value(std::string(1, f.type));
                            case 3: return Value(static_cast<int64_t>(f.len));
                            case 4: return Value(static_cast<int64_t>(f.dec));
                            case 5: {
                                // Read before the change, so that the caller gets the alias that
                                // was in force and can put it back.
                                Value prev(w->field_alias(p).name());
                                if (a.has(2)) w->set_field_alias(p, rt::Symbol(name_text(a[2])));
                                return prev;
                            }
                            default: return Value();
                        }
                    }))
            .method("SETDATAFIELD", Fn([](DBSERVER& s, Args a) {
                        size_t p = s.field_pos(a[0]);
                        if (!p) return Value(false);
                        // datafield_count_ is the number of entries that are objects. Replacing
                        // one takes it down and up again, and NIL in place of one takes it down.
                        // field_pos skips its search at 0, so a wrong count would hide data
                        // fields.
                        if (s.datafields_[p - 1].is_object()) --s.datafield_count_;
                        if (a[1].is_object()) ++s.datafield_count_;
                        s.datafields_[p - 1] = a[1];
                        // The names may lead to other positions now, so the remembered ones are
                        // dropped.
                        s.named_fields_.clear();
                        return Value(true);
                    }))
            .method("DATAFIELD", Fn([](DBSERVER& s, Args a) {
                        size_t p = s.field_pos(a[0]);
                        return p ? s.datafields_[p - 1] : Value();
                    }))
            // ---- records and locks
            .method("APPEND", guarded("APPEND", [](DBSERVER& s, Args) {
                        // An append that is refused answers FALSE and sets the network error flag;
                        // one that goes through clears it and is told to the clients.
                        bool ok = area(s, "APPEND").append();
                        dbf::set_neterr(!ok);
                        if (ok) s.notify(kNotifyAppend);
                        return Value(ok);
                    }))
            .method("DELETE", guarded("DELETE", [](DBSERVER& s, Args a) {
                        // The number of arguments decides, not their values: DELETE() marks the
                        // current row, while DELETE(NIL) already walks a scope.
                        if (a.empty()) return Value(s.delete_record());
                        dbf::WorkArea& w = area(s, "DELETE");
                        w.each(s.scope_of(a, 0), [&] {
                            w.delete_record();
                            return true;
                        });
                        // The clients are told once, after the walk, and not for each row.
                        s.notify(kNotifyDelete);
                        return Value(true);
                    }))
            .method("RECALL", guarded("RECALL", [](DBSERVER& s, Args a) {
                        if (a.empty()) return Value(s.recall());
                        dbf::WorkArea& w = area(s, "RECALL");
                        w.each(s.scope_of(a, 0), [&] {
                            w.recall();
                            return true;
                        });
                        s.notify(kNotifyRecordChange);
                        return Value(true);
                    }))
            .method("RLOCK", Fn([](DBSERVER& s, Args a) { return Value(s.rlock(row_number(a[0]))); }))
            .method("FLOCK", guarded("FLOCK", [](DBSERVER& s, Args) { return Value(area(s, "FLOCK").flock()); }))
            .method("UNLOCK", Fn([](DBSERVER& s, Args a) { return Value(s.unlock(row_number(a[0]))); }))
            .method("COMMIT", Fn([](DBSERVER& s, Args) { return Value(s.commit()); }))
            // The library's own closing: a derived server's CLOSE reaches it here.
            .method("CLOSE", Fn([](DBSERVER& s, Args) { return s.DBSERVER::CLOSE(); }))
            .method("PACK", guarded("PACK", [](DBSERVER& s, Args) {
                        area(s, "PACK").pack();
                        return moved(s, kNotifyFileChange);
                    }))
            .method("ZAP", Fn([](DBSERVER& s, Args) { return Value(s.zap()); }))
            .method("SELECT", Fn([ro](DBSERVER& s, Args) {
                        dbf::WorkArea* w = ro(s);
                        // The current area of the program changes with this call. A closed server
                        // selects nothing and answers 0.
                        return Value(w ? dbf::Areas::current().select(w->number()) : 0);
                    }))
            .method("REFRESH", Fn([](DBSERVER& s, Args) {
                        if (dbf::WorkArea* w = s.area()) w->skip(0);
                        s.notify(kNotifyFileChange);
                        return Value(true);
                    }))
            // ---- orders
            .method("SETORDER", guarded("SETORDER", [](DBSERVER& s, Args a) {
                        bool ok = area(s, "SETORDER").set_order(a[0], name_text(a[1]));
                        // The clients are told only when the order was really set, as the sequence
                        // of rows is then another.
                        if (ok) s.notify(kNotifyFileChange);
                        return Value(ok);
                    }))
            .method("SETINDEX", guarded("SETINDEX", [](DBSERVER& s, Args a) {
                        area(s, "SETINDEX").set_index(path_of(a[0]));
                        return moved(s, kNotifyFileChange);
                    }))
            .method("CLEARINDEX", guarded("CLEARINDEX", [](DBSERVER& s, Args) {
                        area(s, "CLEARINDEX").clear_indexes();
                        return Value(true);
                    }))
            .method("REINDEX", guarded("REINDEX", [](DBSERVER& s, Args) {
                        area(s, "REINDEX").reindex();
                        return moved(s, kNotifyFileChange);
                    }))
            .method("SETORDERCONDITION", guarded("SETORDERCONDITION", [](DBSERVER& s, Args a) {
                        // The condition is left with the area for the order that is created next,
                        // so this message has to come before CREATEORDER. The descending flag is
                        // the eleventh argument; those between it and the block are not read.
                        dbf::WorkArea::OrderCondition c;
                        c.for_text = name_text(a[0]);
                        c.for_block = a[1];
                        c.descending = flag(a[10]);
                        area(s, "SETORDERCONDITION").set_order_condition(std::move(c));
                        return Value(true);
                    }))
            .method("CREATEORDER", guarded("CREATEORDER", [](DBSERVER& s, Args a) {
                        // The arguments are name, index file, key text, key block and the unique
                        // flag. ORDERCREATE takes the same ones.
                        area(s, "CREATEORDER").create_order(name_text(a[0]), path_of(a[1]), a[2].is_string() ? std::string(a[2].string_value()) : std::string(),
                                                            a[3], flag(a[4]));
                        return moved(s, kNotifyFileChange);
                    }))
            .method("ORDERCREATE", guarded("ORDERCREATE", [](DBSERVER& s, Args a) {
                        area(s, "ORDERCREATE").create_order(name_text(a[0]), path_of(a[1]), a[2].is_string() ? std::string(a[2].string_value()) : std::string(),
                                                            a[3], flag(a[4]));
                        return moved(s, kNotifyFileChange);
                    }))
            .method("CREATEINDEX", guarded("CREATEINDEX", [](DBSERVER& s, Args a) {
                        std::string file = path_of(a[0]);
                        // No tag is given here, so it is taken from the file: "data/cust.cdx"
                        // gives the tag cust, with its letters as they were written.
                        std::string tag = file;
                        size_t slash = tag.find_last_of("/\\");
                        if (slash != std::string::npos) tag = tag.substr(slash + 1);
                        tag = tag.substr(0, tag.find('.'));
                        area(s, "CREATEINDEX").create_order(tag, file, a[1].is_string() ? std::string(a[1].string_value()) : std::string(), a[2], flag(a[3]));
                        return moved(s, kNotifyFileChange);
                    }))
            .method("DELETEORDER", Fn([](DBSERVER& s, Args a) { return Value(s.delete_order(a[0], a[1])); }))
            .method("ORDERDESTROY", guarded("ORDERDESTROY", [](DBSERVER& s, Args a) {
                        dbf::WorkArea& w = area(s, "ORDERDESTROY");
                        std::string name = a[0].is_number() ? w.order_name(static_cast<size_t>(a[0].number_value())) : name_text(a[0]);
                        return Value(w.delete_order(name, path_of(a[1])));
                    }))
            .method("ORDERSCOPE", guarded("ORDERSCOPE", [](DBSERVER& s, Args a) {
                        dbf::WorkArea& w = area(s, "ORDERSCOPE");
                        int which = int_of(a[0]);
                        // The bound in force is read before it is changed, and is the answer.
                        Value prev = w.scope(which);
                        // Counts the arguments instead of testing for NIL: ORDERSCOPE(0) just
                        // reads the upper bound, while ORDERSCOPE(0, NIL) lifts it.
                        if (a.size() > 1) w.set_scope(which, a[1]);
                        return prev;
                    }, Value()))
            // The scope bounds one at a time: reading gives the bound (NIL
            // when none), assigning NIL lifts it.
            .access("ORDERTOPSCOPE", acc([ro](DBSERVER& s) { return ro(s) ? ro(s)->scope(0) : Value(); }))
            .assign("ORDERTOPSCOPE", std::function<Value(DBSERVER&, const Value&)>([](DBSERVER& s, const Value& v) {
                        // The assignment gives the value back when the bound was set, and NIL when
                        // it failed.
                        return s.set_top_scope(v) ? v : Value();
                    }))
            .access("ORDERBOTTOMSCOPE", acc([ro](DBSERVER& s) { return ro(s) ? ro(s)->scope(1) : Value(); }))
            .assign("ORDERBOTTOMSCOPE", std::function<Value(DBSERVER&, const Value&)>([](DBSERVER& s, const Value& v) {
                        return s.set_bottom_scope(v) ? v : Value();
                    }))
            // ---- filters and relations
            .method("SETFILTER", guarded("SETFILTER", [](DBSERVER& s, Args a) {
                        dbf::WorkArea& w = area(s, "SETFILTER");
                        keep_for_stored_run(s);
                        // The text comes from the second argument, or from the first when that is
                        // a text. With a block and a text the area gets both, and the server keeps
                        // the text as its account of the filter; with a block alone it keeps the
                        // block.
                        std::string text = a[1].is_string() ? std::string(a[1].string_value()) : a[0].is_string() ? std::string(a[0].string_value()) : std::string();
                        w.set_filter(a[0].is_block() ? a[0] : Value(), text);
                        s.filter_text_ = text.empty() ? a[0] : Value(text);
                        return moved(s, kNotifyFileChange);
                    }))
            .method("CLEARFILTER", guarded("CLEARFILTER", [](DBSERVER& s, Args) {
                        dbf::WorkArea& w = area(s, "CLEARFILTER");
                        keep_for_stored_run(s);
                        w.clear_filter();
                        s.filter_text_ = Value();
                        return moved(s, kNotifyFileChange);
                    }))
            .method("SETRELATION", guarded("SETRELATION", [](DBSERVER& s, Args a) { return D::relation(s, a, false); }))
            .method("SETSELECTIVERELATION", guarded("SETSELECTIVERELATION", [](DBSERVER& s, Args a) { return D::relation(s, a, true); }))
            .method("CLEARRELATION", Fn([](DBSERVER& s, Args) { return Value(s.clear_relation()); }))
            // ---- bulk
            .method("COUNT", guarded("COUNT", [](DBSERVER& s, Args a) {
                        // each() answers the number of rows it went through, so the body has
                        // nothing to do but let it go on. A failure answers 0 here, not FALSE, to
                        // keep the result a number.
                        return Value(static_cast<int64_t>(area(s, "COUNT").each(s.scope_of(a, 0), [] { return true; })));
                    }, Value(0)))
            .method("EVAL", guarded("EVAL", [](DBSERVER& s, Args a) {
                        dbf::WorkArea& w = area(s, "EVAL");
                        Value body = a[0];
                        w.each(s.scope_of(a, 1), [&] {
                            w.eval_here(body);
                            return true;
                        });
                        return Value(true);
                    }))
            .method("LOCATE", guarded("LOCATE", D::locate))
            .method("CONTINUE", guarded("CONTINUE", D::continue_locate))
            .method("SUM", guarded("SUM", D::sum_of, Value()))
            .method("REPLACE", guarded("REPLACE", D::replace))
            .method("COPYDB", guarded("COPYDB", [](DBSERVER& s, Args a) {
                        // (target, fields, for, while, scope, record, rest)
                        dbf::Scope sc = s.scope_of(a, 2);
                        // A record number below 1 is taken as not given.
                        if (a[5].is_number() && a[5].number_value() >= 1) sc.record = static_cast<uint32_t>(a[5].number_value());
                        if (flag(a[6])) sc.rest = true;
                        dbf::copy_to(area(s, "COPYDB"), path_of(a[0]), dbf::field_list(a[1]), sc);
                        return Value(true);
                    }))
            .method("COPYSTRUCTURE", guarded("COPYSTRUCTURE", [](DBSERVER& s, Args a) {
                        dbf::copy_structure(area(s, "COPYSTRUCTURE"), path_of(a[0]), dbf::field_list(a[1]));
                        return Value(true);
                    }))
            .method("APPENDDB", guarded("APPENDDB", [](DBSERVER& s, Args a) {
                        dbf::append_from(area(s, "APPENDDB"), path_of(a[0]), dbf::field_list(a[1]), s.scope_of(a, 2));
                        return moved(s, kNotifyFileChange);
                    }))
            .build();
    return c;
}

// ---- FILESPEC and DBFILESPEC ----------------------------------------------------------

void FILESPEC::set_full_path(const std::string& p) {
    // Splits "C:\data\cust.dbf" into "C:", "\data\", "cust" and ".dbf". The separators stay with
    // their parts, so the four put end to end give the text back.
    drive_.clear();
    path_.clear();
    name_.clear();
    ext_.clear();
    std::string s = p;
    if (s.size() >= 2 && s[1] == ':') {
        drive_ = s.substr(0, 2);
        s = s.substr(2);
    }
    size_t slash = s.find_last_of("/\\");
    if (slash != std::string::npos) {
        path_ = s.substr(0, slash + 1);
        s = s.substr(slash + 1);
    }
    // Looked for after the folder has been cut off, so that a dot in a folder's name is not taken
    // for the extension: "v1.2/cust" has none. The last dot counts: "a.b.dbf" gives "a.b" and
    // ".dbf".
    size_t dot = s.find_last_of('.');
    if (dot != std::string::npos) {
        ext_ = s.substr(dot);
        s = s.substr(0, dot);
    }
    name_ = s;
}

bool FILESPEC::find() const { return dbf::file_exists(full_path()); }

Value FILESPEC::INIT(Args a) {
    set_full_path(name_text(a[0]));
    return Value();
}

const rt::Class& FILESPEC::static_class() {
    using Set = std::function<Value(FILESPEC&, const Value&)>;
    using Get = std::function<Value(FILESPEC&)>;
    static const rt::Class& c =
        rt::ClassDef<FILESPEC>("FILESPEC")
            .creatable()
            .declared()
            .access("FULLPATH", Get([](FILESPEC& f) { return Value(f.full_path()); }))
            .assign("FULLPATH", Set([](FILESPEC& f, const Value& v) {
                        f.set_full_path(name_text(v));
                        return v;
                    }))
            .access("DRIVE", Get([](FILESPEC& f) { return Value(f.drive_); }))
            .assign("DRIVE", Set([](FILESPEC& f, const Value& v) {
                        f.drive_ = name_text(v);
                        return v;
                    }))
            .access("PATH", Get([](FILESPEC& f) { return Value(f.path_); }))
            .assign("PATH", Set([](FILESPEC& f, const Value& v) {
                        f.path_ = name_text(v);
                        // The path has to end in a separator for the file name to follow it. An
                        // empty path is left alone, as a separator would turn it into the root.
                        if (!f.path_.empty() && f.path_.back() != '\\' && f.path_.back() != '/') f.path_ += '\\';
                        return v;
                    }))
            .access("FILENAME", Get([](FILESPEC& f) { return Value(f.name_); }))
            .assign("FILENAME", Set([](FILESPEC& f, const Value& v) {
                        std::string n = name_text(v);
                        size_t dot = n.find_last_of('.');
                        // A name with an extension sets both parts. One without leaves the old
                        // extension: after "cust.dbf", assigning "orders" makes it "orders.dbf".
                        if (dot != std::string::npos) {
                            f.ext_ = n.substr(dot);
                            n = n.substr(0, dot);
                        }
                        f.name_ = n;
                        return v;
                    }))
            .access("EXTENSION", Get([](FILESPEC& f) { return Value(f.ext_); }))
            .assign("EXTENSION", Set([](FILESPEC& f, const Value& v) {
                        std::string e = name_text(v);
                        // The extension is kept with its dot, so "cdx" and ".cdx" come to the
                        // same. An empty text takes the extension away.
                        f.ext_ = e.empty() || e[0] == '.' ? e : "." + e;
                        return v;
                    }))
            .method("FIND", std::function<Value(FILESPEC&, Args)>([](FILESPEC& f, Args) { return Value(f.find()); }))
            .build();
    return c;
}

Value DBFILESPEC::INIT(Args a) {
    // The base class splits the path; what is added here is the driver in the second argument,
    // trimmed and in capitals. A blank one leaves driver_ as it is.
    FILESPEC::INIT(a);
    if (a[1].is_string() && !rt::trim_view(a[1].string_value()).empty()) driver_ = rt::upper_ascii(rt::trim_view(a[1].string_value()));
    return Value();
}

Value DBFILESPEC::CREATE(Args a) {
    // The file comes from the first argument, or from the spec's own path when that is missing or
    // blank. The second argument has to be the structure array, and this is tested before a file
    // is touched.
    std::string file = a.has(0) ? path_of(a[0]) : full_path();
    if (file.empty()) file = full_path();
    if (!a[1].is_array()) throw rt::Error::arg("DBFILESPEC:CREATE", a, "Argument error: structure array expected");
    std::string path = dbf::table_path(file, ".DBF");
    dbf::Table::create(path, dbf::field_defs(a[1].array_value()));
    // An index file left beside an earlier table of the same name would describe rows that are
    // gone. It is removed after the new table was made, so a failed creation leaves it in place.
    dbf::erase_file(dbf::companion_path(path, ".CDX"));
    // Comes last, so that the spec takes on the new name only after the table exists.
    set_full_path(file);
    return Value(true);
}

const rt::Class& DBFILESPEC::static_class() {
    static const rt::Class& c =
        rt::ClassDef<DBFILESPEC>("DBFILESPEC", FILESPEC::static_class())
            .creatable()
            .declared()
            .access("RDDNAME", std::function<Value(DBFILESPEC&)>([](DBFILESPEC& f) { return Value(f.driver_); }))
            .access("DBSTRUCT", std::function<Value(DBFILESPEC&)>([](DBFILESPEC& f) {
                        // A file that is not there gives an empty array instead of an error.
                        if (!f.find()) return Value(rt::Array());
                        auto t = dbf::Table::open(dbf::table_path(f.full_path(), ".DBF"), true, true);
                        return Value(dbf::structure_array(t->fields()));
                    }))
            .build();
    return c;
}

// ---- ORDERSPEC ----------------------------------------------------------------------

Value ORDERSPEC::INIT(Args a) {
    // The texts and flags start with plain values, so CREATE can read them when they were not
    // assigned. The name and the key of the order still have to be set before CREATE.
    DBFILESPEC_ = a[0];
    ISUNIQUE = Value(false);
    ISDESCEND = Value(false);
    ORDERBAG = Value("");
    FORCOND = Value("");
    return Value();
}

// Opens the table in a work area of its own, makes the order and closes the area again. Errors go
// to the caller, as no server stands behind this class to handle them.
Value ORDERSPEC::CREATE(Args) {
    std::string file = path_of(DBFILESPEC_);
    dbf::OpenOptions o;
    // The table is opened for this call alone; while another holder has it open, the opening fails
    // and no order is made.
    o.shared = false;
    o.alias = "__ORDERSPEC";
    auto w = dbf::WorkArea::open(file, o);
    dbf::Areas::current().add(w, dbf::Areas::current().free_number());
    try {
        dbf::WorkArea::OrderCondition c;
        c.for_text = name_text(FORCOND);
        c.for_block = FORBLOCK;
        c.descending = flag(ISDESCEND);
        // The condition has to be with the area before create_order runs, since it is not among
        // that call's arguments.
        w->set_order_condition(std::move(c));
        w->create_order(name_text(ORDERNAME), path_of(ORDERBAG),
                        EXPRESSION.is_string() ? std::string(EXPRESSION.string_value()) : std::string(), EXPRBLOCK,
                        flag(ISUNIQUE));
    } catch (...) {
        // The area is closed on failure too; otherwise the table would stay open exclusively and
        // shut others out. The error then goes on.
        w->close();
        throw;
    }
    w->close();
    return Value(true);
}

const rt::Class& ORDERSPEC::static_class() {
    static const rt::Class& c = rt::ClassDef<ORDERSPEC>("ORDERSPEC").creatable().declared().build();
    return c;
}

// ---- Registration ---------------------------------------------------------------------

namespace dbf {

void register_classes() {
    declared_classes::register_platform_dbf();
}

}  // namespace dbf
