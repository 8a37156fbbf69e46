/*
 * Defines the runtime classes of the field descriptions, gives a description its default and empty
 * values, and copies descriptions already made. register_field_specs runs register_all once; each
 * row or block there becomes a runtime class whose objects are NamedSpec instances filled in by
 * the class's INIT method. INIT bodies that depend on company settings read them through
 * spec_setting, which notes each read in the thread's current SpecSettingsReads.
 * SpecSettingsReads::unchanged can then tell whether those settings still have the noted values,
 * and copy_of_made_spec duplicates a description without running INIT again.
 */
#include "core/fieldclasses.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <mutex>
#include <typeinfo>
#include <utility>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.setting.h"
#include "core/names.value.h"
#include "core/ui.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/element.h"
#include "platform/gui/model.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/seqno.h"

using rt::Value;

// ---- TBFIELDSPEC and its groups ------------------------------------------------------------

namespace {

// Compares the runtime class's own name, so an object of a class derived from the named one does
// not match. The C++ type could not tell, as many catalogue classes share one NamedSpec type.
bool is_class_exactly(const rt::Object& o, const rt::Symbol& name) { return o.rt_class().name() == name; }

}  // namespace

// The value goes by the type letter, except for TIMEFS. That class has type "C", so it must be
// tested before the letters or it would get an empty text.
Value TBFIELDSPEC::DEFAULTVALUE() {
    if (is_class_exactly(*this, names::core::cls::TIMEFS())) {
        std::string t = rt::time_of_day();  // hh:mm:ss
        // Drops the colons and the seconds: "09:45:30" gives "09" + "45" = "0945", the four
        // characters a TIMEFS field holds.
        return Value(t.substr(0, 2) + t.substr(3, 2));
    }
    const std::string& t = type_;
    if (t == "C" || t == "M") return Value("");
    if (t == "N") return Value(0);
    if (t == "F") return Value(0.0);
    if (t == "L") return Value(false);
    if (t == "O") return Value();
    if (t == "D") return Value::date(rt::today());
    // An unknown letter is reported to the user and the caller goes on with NIL.
    core::ui().error_box(GOMAINWINDOW, "CTYPE of " + t + " not found");
    return Value();
}

// Differs from DEFAULTVALUE in two cases: a date gives the empty date instead of today, and a
// TIMEFS gives an empty text through its letter "C" instead of the current time.
Value TBFIELDSPEC::EMPTYVALUE() {
    const std::string& t = type_;
    if (t == "C" || t == "M") return Value("");
    if (t == "N") return Value(0);
    if (t == "F") return Value(0.0);
    if (t == "L") return Value(false);
    if (t == "O") return Value();
    if (t == "D") return Value::empty_date();
    core::ui().error_box(GOMAINWINDOW, "cTYPE of " + t + " not found");
    return Value();
}

const rt::Class& TBFIELDSPEC::static_class() {
    // Built on the first call and kept for the whole run. The call to the parent's static_class
    // makes sure the parent class exists first, whichever class is asked for first.
    static const rt::Class& c =
        rt::ClassDef<TBFIELDSPEC>("TBFIELDSPEC", FIELDSPEC::static_class()).creatable().declared().build();
    return c;
}

const rt::Class& CFIELDSPEC::static_class() {
    static const rt::Class& c =
        rt::ClassDef<CFIELDSPEC>("CFIELDSPEC", TBFIELDSPEC::static_class()).creatable().build();
    return c;
}

const rt::Class& NFIELDSPEC::static_class() {
    static const rt::Class& c =
        rt::ClassDef<NFIELDSPEC>("NFIELDSPEC", TBFIELDSPEC::static_class()).creatable().build();
    return c;
}

const rt::Class& MFIELDSPEC::static_class() {
    static const rt::Class& c =
        rt::ClassDef<MFIELDSPEC>("MFIELDSPEC", TBFIELDSPEC::static_class()).creatable().build();
    return c;
}

// ---- The ready-made specs ---------------------------------------------------------------------

namespace {

// A field-spec class of the catalogue: an object of the C++ base whose runtime
// class is the catalogue class it was made for.
template <class Base>
class NamedSpec final : public Base {
public:
    // Keeps the pointer without owning it, so the class must outlive its objects.
    explicit NamedSpec(const rt::Class* cls) : cls_(cls) {}
    // Lets objects of one C++ type answer as different catalogue classes; is_class_exactly relies
    // on this to recognise TIMEFS.
    const rt::Class& rt_class() const override { return *cls_; }
    void setup(const Value& label, const std::string& type, int length, int decimals) {
        // Gives the INIT functions outside the class a way to call define. The this-> is needed
        // because define belongs to a base that depends on the template parameter.
        this->define(label, type, length, decimals);
    }

private:
    // Copied along by the copy constructor, so a description from copy_of_made_spec keeps its
    // runtime class.
    const rt::Class* cls_;
};

template <class Base>
using InitFn = std::function<void(NamedSpec<Base>&, rt::Args)>;
template <class Base>
using ExtraFn = std::function<void(rt::ClassDef<Base>&)>;

template <class Base>
void define_spec(const rt::Symbol& name, InitFn<Base> init, ExtraFn<Base> extra = {}) {
    // The factory has to be given before build() returns the class it needs, so it captures this
    // cell, which is filled in on the last line. The cell is not deleted, because the factory
    // reads it at each creation.
    auto* holder = new const rt::Class*(nullptr);
    rt::ClassDef<Base> def(name.name(), Base::static_class());
    // The creation arguments are not used here; the INIT method below receives them.
    def.factory([holder](rt::Args) { return rt::Ref<rt::Object>(new NamedSpec<Base>(*holder)); });
    def.method("INIT", std::function<Value(Base&, rt::Args)>([init](Base& s, rt::Args a) {
        // The cast relies on the object coming from the factory above, which makes NamedSpec<Base>
        // objects.
        init(static_cast<NamedSpec<Base>&>(s), a);
        return Value();
    }));
    // Further methods must be added before build(), which completes the class.
    if (extra) extra(def);
    *holder = &def.build();
}

Value label(const rt::Symbol& name, const std::string& caption, const std::string& description = {}) {
    // The description is left empty except by fixed, which passes the range message in it.
    return Value(HYPERLABEL::make(name, caption, description));
}

// "CHARACTER40" -> "Character40".
std::string one_capital(const std::string& name) {
    std::string s = rt::lower(name);
    // toupper is undefined for negative values, which a plain char may have, hence the cast to
    // unsigned char.
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// A value of another kind, NIL included, gives the default. A decimal number is cut towards zero,
// so 7.9 gives 7.
int int_arg(const Value& v, int dflt) { return v.is_number() ? static_cast<int>(v.number_value()) : dflt; }

// A plain field spec: class name as hyperlabel name, its one-capital form as caption.
template <class Base>
void plain(const rt::Symbol& name, const char* type, int length, int decimals) {
    // The function below runs at each creation, long after this call has returned, so it holds its
    // own copies of the text and the name.
    std::string t = type;
    define_spec<Base>(name, [name, t, length, decimals](NamedSpec<Base>& s, rt::Args) {
        s.setup(label(name, one_capital(name.name())), t, length, decimals);
    });
}

// A fixed field spec with its own hyperlabel, picture or range.
struct Fixed {
    // Separate from the hyperlabel's name below, because the two can differ: CRDAYS carries the
    // label name NUMERIC3.
    rt::NameConstant cls;  // the class's constant
    const char* type;
    int length;
    int decimals;
    rt::NameConstant name;  // its hyperlabel's name
    const char* caption;
    // This and the other texts are kept as bare pointers until an object is made, so they must be
    // string literals or live as long.
    const char* picture;      // nullptr: none
    const char* range_error;  // nullptr: no range; else minimum 0 with this message
};

template <class Base>
void fixed(const Fixed& f) {
    // The row is captured by value because callers pass a temporary.
    define_spec<Base>(f.cls(), [f](NamedSpec<Base>& s, rt::Args) {
        s.setup(label(f.name(), f.caption), f.type, f.length, f.decimals);
        if (f.picture) s.set_picture(Value(f.picture));
        // The range is a minimum of 0, NIL as the maximum, and a label whose description is the
        // message. For QTY5, -1 is below the minimum and the message is "Negative Quantity Not
        // Allowed".
        if (f.range_error) s.SETRANGE({Value(0), Value(), label(f.name(), f.caption, f.range_error)});
    });
}

// The date specs: transform with a fixed date format, or answer the display width.
Value transform_in(DATEFS& s, rt::Args a, const char* format) {
    // A reference to the shared settings, so the change below is seen by everything that formats a
    // date until it is put back.
    rt::Settings& st = rt::settings();
    std::string keep = st.date_format;
    st.date_format = format;
    Value r;
    try {
        // Calls the C++ member directly, not the runtime method of the same name that date_spec
        // adds, so this does not call itself.
        r = s.TRANSFORM(a);
    } catch (...) {
        // The old format must come back on an exception too, or later dates would be shown in this
        // one.
        st.date_format = keep;
        throw;
    }
    st.date_format = keep;
    return r;
}

void date_spec(const rt::Symbol& cls, const char* format, bool display_ten) {
    // The stored length is 8 for all three classes. With display_ten, LENGTH answers 10 instead,
    // the width of "MM/DD/YYYY".
    define_spec<DATEFS>(
        cls, [cls](NamedSpec<DATEFS>& s, rt::Args) { s.setup(label(cls, cls.name()), "D", 8, 0); },
        [format, display_ten](rt::ClassDef<DATEFS>& def) {
            // Without a format the class keeps the inherited TRANSFORM and so follows the date
            // format in force.
            if (format)
                def.method("TRANSFORM", std::function<Value(DATEFS&, rt::Args)>(
                                            [format](DATEFS& s, rt::Args a) { return transform_in(s, a, format); }));
            if (display_ten)
                def.access("LENGTH", std::function<Value(DATEFS&)>([](DATEFS&) { return Value(10); }));
        });
}

// Numeric specs whose type letter follows their decimals.
const char* numeric_type(int decimals) { return decimals > 0 ? "F" : "N"; }

// ---- Settings of the company ---------------------------------------------------------------------

// The reads of the thread's innermost SpecSettingsReads (none: not noted).
thread_local core::SpecSettingsReads* t_reads = nullptr;

// Every setting a description reads at its creation is read here, and noted.
Value spec_setting(bool system, rt::Symbol name, const Value& fallback = {}) {
    Value v = core::setting(system ? GOSYSCONST : GOGLOBALCONST, name, fallback);
    // The fallback is noted with the value so that unchanged can repeat exactly the same lookup. A
    // setting that is missing both times then gives the same answer.
    if (t_reads) t_reads->reads.push_back({system, name, fallback, v});
    return v;
}

// The default is applied after the read, so it also covers a setting that is not a number, and the
// noted value is the raw one, not the default.
int global_int(rt::Symbol name, int dflt) { return int_arg(spec_setting(false, name), dflt); }
int system_int(rt::Symbol name, int dflt) { return int_arg(spec_setting(true, name), dflt); }
std::string text_setting(bool system, rt::Symbol name, const std::string& dflt) {
    // Read without a fallback, so a missing or non-text setting gives dflt here; an empty text
    // that is set stays empty.
    Value v = spec_setting(system, name);
    return v.is_string() ? std::string(v.string_value()) : dflt;
}
bool global_flag(rt::Symbol name) {
    Value v = spec_setting(false, name, Value(false));
    // Anything but a logical true counts as false.
    return v.is_logical() && v.logical_value();
}

// A field spec reading the settings at its creation.
template <class Base>
void settings_spec(const rt::Symbol& cls, std::function<void(NamedSpec<Base>&, rt::Args)> init) {
    // Registers just as define_spec does. Nothing is read here; init reads the settings anew for
    // each object, so objects made after a change get the new widths.
    define_spec<Base>(cls, std::move(init));
}

// Everything the INIT functions need is captured by value or is constant, because they run after
// this function has ended. The order of the entries does not matter, since define_spec obtains the
// parent through static_class, which builds it when needed.
void register_all() {
    namespace spec_cls = ::names::core::cls;
    // The plain specs by class: {class, length, decimals}.
    struct Numbered {
        // The constant itself, not the symbol, so that the tables can be constexpr; it is called
        // for its symbol when the row is registered.
        rt::NameConstant cls;
        int length, decimals;
    };
    static constexpr Numbered chars[] = {
        {&spec_cls::CHARACTER1, 1, 0},       {&spec_cls::CHARACTER2, 2, 0},     {&spec_cls::CHARACTER3, 3, 0},
        {&spec_cls::CHARACTER4, 4, 0},       {&spec_cls::CHARACTER5, 5, 0},     {&spec_cls::CHARACTER6, 6, 0},
        {&spec_cls::CHARACTER7, 7, 0},       {&spec_cls::CHARACTER8, 8, 0},     {&spec_cls::CHARACTER9, 9, 0},
        {&spec_cls::CHARACTER10, 10, 0},     {&spec_cls::CHARACTER11, 11, 0},   {&spec_cls::CHARACTER12, 12, 0},
        {&spec_cls::CHARACTER13, 13, 0},     {&spec_cls::CHARACTER14, 14, 0},   {&spec_cls::CHARACTER15, 15, 0},
        {&spec_cls::CHARACTER16, 16, 0},     {&spec_cls::CHARACTER17, 17, 0},   {&spec_cls::CHARACTER18, 18, 0},
        {&spec_cls::CHARACTER19, 19, 0},     {&spec_cls::CHARACTER20, 20, 0},   {&spec_cls::CHARACTER24, 24, 0},
        {&spec_cls::CHARACTER25, 25, 0},     {&spec_cls::CHARACTER30, 30, 0},   {&spec_cls::CHARACTER35, 35, 0},
        {&spec_cls::CHARACTER40, 40, 0},     {&spec_cls::CHARACTER41, 41, 0},   {&spec_cls::CHARACTER50, 50, 0},
        {&spec_cls::CHARACTER55, 55, 0},     {&spec_cls::CHARACTER60, 60, 0},   {&spec_cls::CHARACTER70, 70, 0},
        {&spec_cls::CHARACTER80, 80, 0},     {&spec_cls::CHARACTER90, 90, 0},   {&spec_cls::CHARACTER100, 100, 0},
        {&spec_cls::CHARACTER120, 120, 0},   {&spec_cls::CHARACTER136, 136, 0}, {&spec_cls::CHARACTER240, 240, 0},
        {&spec_cls::CHARACTER250, 250, 0},   {&spec_cls::CHARACTER255, 255, 0}, {&spec_cls::CHARACTER300, 300, 0},
        {&spec_cls::CHARACTER5000, 5000, 0},
    };
    for (const Numbered& c : chars) plain<CFIELDSPEC>(c.cls(), "C", c.length, 0);
    // Whole numbers: up to ten digits "N", twelve and more "F".
    static constexpr Numbered whole[] = {
        {&spec_cls::NUMERIC1, 1, 0},   {&spec_cls::NUMERIC2, 2, 0},   {&spec_cls::NUMERIC3, 3, 0},
        {&spec_cls::NUMERIC4, 4, 0},   {&spec_cls::NUMERIC5, 5, 0},   {&spec_cls::NUMERIC6, 6, 0},
        {&spec_cls::NUMERIC7, 7, 0},   {&spec_cls::NUMERIC8, 8, 0},   {&spec_cls::NUMERIC9, 9, 0},
        {&spec_cls::NUMERIC10, 10, 0}, {&spec_cls::NUMERIC12, 12, 0}, {&spec_cls::NUMERIC13, 13, 0},
        {&spec_cls::NUMERIC14, 14, 0}, {&spec_cls::NUMERIC15, 15, 0}, {&spec_cls::NUMERIC20, 20, 0},
    };
    // Here the letter follows the length: NUMERIC10 is "N" and NUMERIC12 is "F", both without
    // decimals. NUMERICFS decides by the decimals instead, so a length of 12 without decimals is
    // "N" there.
    for (const Numbered& c : whole) plain<NFIELDSPEC>(c.cls(), c.length <= 10 ? "N" : "F", c.length, 0);
    static constexpr Numbered with_decimals[] = {
        {&spec_cls::NUMERIC4_2, 4, 2},   {&spec_cls::NUMERIC5_2, 5, 2},   {&spec_cls::NUMERIC5_3, 5, 3},
        {&spec_cls::NUMERIC6_1, 6, 1},   {&spec_cls::NUMERIC6_2, 6, 2},   {&spec_cls::NUMERIC6_3, 6, 3},
        {&spec_cls::NUMERIC7_2, 7, 2},   {&spec_cls::NUMERIC7_3, 7, 3},   {&spec_cls::NUMERIC7_4, 7, 4},
        {&spec_cls::NUMERIC8_2, 8, 2},   {&spec_cls::NUMERIC8_3, 8, 3},   {&spec_cls::NUMERIC8_4, 8, 4},
        {&spec_cls::NUMERIC8_5, 8, 5},   {&spec_cls::NUMERIC9_1, 9, 1},   {&spec_cls::NUMERIC9_2, 9, 2},
        {&spec_cls::NUMERIC9_3, 9, 3},   {&spec_cls::NUMERIC9_4, 9, 4},   {&spec_cls::NUMERIC9_5, 9, 5},
        {&spec_cls::NUMERIC10_1, 10, 1}, {&spec_cls::NUMERIC10_2, 10, 2}, {&spec_cls::NUMERIC10_3, 10, 3},
        {&spec_cls::NUMERIC10_4, 10, 4}, {&spec_cls::NUMERIC11_2, 11, 2}, {&spec_cls::NUMERIC11_3, 11, 3},
        {&spec_cls::NUMERIC11_4, 11, 4}, {&spec_cls::NUMERIC12_2, 12, 2}, {&spec_cls::NUMERIC12_3, 12, 3},
        {&spec_cls::NUMERIC12_4, 12, 4}, {&spec_cls::NUMERIC13_2, 13, 2}, {&spec_cls::NUMERIC14_2, 14, 2},
        {&spec_cls::NUMERIC15_2, 15, 2},
    };
    // The length includes the decimal point: NUMERIC8_2 has 8 - 1 - 2 = 5 places before the point.
    for (const Numbered& c : with_decimals) plain<NFIELDSPEC>(c.cls(), "F", c.length, c.decimals);

    // The picture's colon is for display and not part of the value: "0945" shows as 09:45. The
    // length stays 4, in step with DEFAULTVALUE, which recognises this class by name.
    fixed<CFIELDSPEC>({&spec_cls::TIMEFS, "C", 4, 0, &spec_cls::TIMEFS, "Time:", "@R 99:99", nullptr});
    // Type "M" on the character base; DEFAULTVALUE and EMPTYVALUE go by the letter and treat it as
    // a memo.
    fixed<CFIELDSPEC>({&spec_cls::MEMOFS, "M", 10, 0, &spec_cls::MEMOFS, "MemoFS", nullptr, nullptr});
    fixed<MFIELDSPEC>({&spec_cls::MEMO10, "M", 10, 0, &spec_cls::MEMO10, "Memo10", nullptr, nullptr});
    fixed<TBFIELDSPEC>({&spec_cls::LOGICALFS, "L", 1, 0, &spec_cls::LOGICALFS, "LogicalFS ", nullptr, nullptr});
    fixed<TBFIELDSPEC>({&::names::platform_dbf::cls::LOGICFS, "L", 1, 0, &::names::platform_dbf::cls::LOGICFS,
                        "LogicFS", nullptr, nullptr});
    // @Z shows a zero as blanks; the COMM class below has the same picture without it. The length
    // 9 counts the digits, not the two commas.
    fixed<NFIELDSPEC>(
        {&spec_cls::NUMERIC9ZERO, "N", 9, 0, &spec_cls::NUMERIC9ZERO, "Value:", "@Z 999,999,999", nullptr});
    fixed<NFIELDSPEC>({&spec_cls::NUMERIC9COMM, "N", 9, 0, &spec_cls::NUMERIC9COMM, "Value:", "999,999,999", nullptr});
    // Here the length 12 is that of the whole picture, commas and point included, so the picture
    // holds values up to 9,999,999.99. The 14_2 pair below follows the same count and goes up to
    // 999,999,999.99.
    fixed<NFIELDSPEC>(
        {&spec_cls::NUMERIC12_2ZERO, "F", 12, 2, &spec_cls::NUMERIC12_2ZERO, "Value:", "@Z 9,999,999.99", nullptr});
    fixed<NFIELDSPEC>(
        {&spec_cls::NUMERIC12_2COMM, "F", 12, 2, &spec_cls::NUMERIC12_2COMM, "Value:", "9,999,999.99", nullptr});
    fixed<NFIELDSPEC>(
        {&spec_cls::NUMERIC14_2ZERO, "F", 14, 2, &spec_cls::NUMERIC14_2ZERO, "Value:", "@Z 999,999,999.99", nullptr});
    fixed<NFIELDSPEC>(
        {&spec_cls::NUMERIC14_2COMM, "F", 14, 2, &spec_cls::NUMERIC14_2COMM, "Value:", "999,999,999.99", nullptr});
    // The percent sign belongs to the picture and not to the length: 99.99 fills the 5 places.
    fixed<NFIELDSPEC>({&spec_cls::NUMERIC5_2P, "F", 5, 2, &spec_cls::NUMERIC5_2P, "Numeric5_2P", "99.99%", nullptr});
    fixed<NFIELDSPEC>({&spec_cls::NUMERIC6_2P, "F", 6, 2, &spec_cls::NUMERIC6_2P, "Numeric6_2P", "999.99%", nullptr});
    fixed<NFIELDSPEC>(
        {&spec_cls::STDISCTPRFS, "F", 6, 2, &names::core::value::STDISCTPR, "STDISCTPR", nullptr, nullptr});
    // The label is that of NUMERIC3, so a lookup by label name does not tell this class from a
    // plain three-digit number; the runtime class does.
    fixed<NFIELDSPEC>(
        {&spec_cls::CRDAYS, "N", 3, 0, &spec_cls::NUMERIC3, "Numeric3", nullptr, "Negative Credit Days Not Allowed"});
    fixed<NFIELDSPEC>(
        {&spec_cls::QTY5, "N", 5, 0, &spec_cls::NUMERIC5, "Numeric5", nullptr, "Negative Quantity Not Allowed"});
    fixed<NFIELDSPEC>(
        {&spec_cls::DAYS5, "N", 5, 0, &spec_cls::NUMERIC5, "Numeric5", nullptr, "Negative Days Not Allowed"});
    date_spec(spec_cls::DATEFSYY(), "DD/MM/YY", false);
    // No format of its own: only the answered length differs from a plain date.
    date_spec(spec_cls::DATEFSYYYY(), nullptr, true);
    date_spec(spec_cls::DATEFSMMDDYYYY(), "MM/DD/YYYY", true);

    // The width comes from the creation argument and names the label too: 25 gives the caption
    // "Character25" and the name CHARACTER25. An argument that is not a number gives width 0.
    define_spec<CFIELDSPEC>(spec_cls::CHARACTERFS(), [](NamedSpec<CFIELDSPEC>& s, rt::Args a) {
        int n = int_arg(a[0], 0);
        std::string caption = "Character" + std::to_string(n);
        s.setup(label(rt::Symbol(rt::upper(caption)), caption), "C", n, 0);
    });
    define_spec<NFIELDSPEC>(spec_cls::NUMERICFS(), [](NamedSpec<NFIELDSPEC>& s, rt::Args a) {
        int n = int_arg(a[0], 0), d = int_arg(a[1], 0);
        // The decimals appear in the name when there are any: 8 and 3 give "Numeric8_3" of type
        // "F", 8 and 0 give "Numeric8" of type "N".
        std::string caption = "Numeric" + std::to_string(n) + (d > 0 ? "_" + std::to_string(d) : std::string());
        s.setup(label(rt::Symbol(rt::upper(caption)), caption), numeric_type(d), n, d);
    });
    define_spec<NFIELDSPEC>(spec_cls::QTYFS(), [](NamedSpec<NFIELDSPEC>& s, rt::Args a) {
        // Without numbers as arguments this is 7 places and no decimals, type "N". FRQTYFS below
        // falls back to 8 with 2 decimals, type "F".
        int n = int_arg(a[0], 7), d = int_arg(a[1], 0);
        s.setup(label(spec_cls::QTYFS(), "QTYFS"), numeric_type(d), n, d);
    });
    define_spec<NFIELDSPEC>(spec_cls::FRQTYFS(), [](NamedSpec<NFIELDSPEC>& s, rt::Args a) {
        int n = int_arg(a[0], 8), d = int_arg(a[1], 2);
        s.setup(label(spec_cls::FRQTYFS(), "FRQTYFS"), numeric_type(d), n, d);
    });
    define_spec<TBFIELDSPEC>(spec_cls::CONDITIONFS(), [](NamedSpec<TBFIELDSPEC>& s, rt::Args a) {
        std::string type = a[0].is_string() ? std::string(a[0].string_value()) : std::string();
        int n = int_arg(a[1], 0), d = int_arg(a[2], 0);
        // The type letter leads the name: "N", 10, 2 gives "NFieldSpec10_2".
        std::string caption = type + "FieldSpec" + std::to_string(n) + (d > 0 ? "_" + std::to_string(d) : std::string());
        // An "N" with decimals is stored as "F", though the caption keeps the "N"; other letters
        // are stored as given.
        s.setup(label(rt::Symbol(rt::upper(caption)), caption), type == "N" && d > 0 ? "F" : type, n, d);
    });

    // Widths, decimals and captions from the company's settings, as they
    // are when the object is made.
    auto code = [](const rt::Symbol& cls, const rt::Symbol& setting, int dflt, const char* caption) {
        define_spec<NFIELDSPEC>(cls, [cls, setting, dflt, caption](NamedSpec<NFIELDSPEC>& s, rt::Args) {
            // The codes are texts, type "C", although the class has the numeric base. The setting
            // gives the width, and dflt stands in when it is not a number.
            s.setup(label(cls, caption), "C", global_int(setting, dflt), 0);
        });
    };
    code(spec_cls::GPCDWIDTHFS(), names::GLOBALCONSTCLASS::Msg::GPCDWIDTH(), 5, "GpCdWidthFS");
    code(spec_cls::TXCDWIDTHFS(), names::GLOBALCONSTCLASS::Msg::TXCDWIDTH(), 5, "TxCdWidthFS");
    code(spec_cls::PDCDWIDTHFS(), names::GLOBALCONSTCLASS::Msg::PDCDWIDTH(), 7, "PDCDWidthFS");
    code(spec_cls::PARTYNAMEWIDTHFS(), names::GLOBALCONSTCLASS::Msg::PARTYNAMEWIDTH(), 30, "PARTYNAMEWidthFS");
    code(spec_cls::BNOWIDTHFS(), names::GLOBALCONSTCLASS::Msg::BHNOWIDTH(), 10, "BNoWidthFS");
    settings_spec<NFIELDSPEC>(spec_cls::RATEFS(), [](NamedSpec<NFIELDSPEC>& s, rt::Args) {
        // The label is RATE and not the class name, and the other RATEFS classes share it.
        s.setup(label(names::core::value::RATE(), "RATE"), "F",
                global_int(names::GLOBALCONSTCLASS::Msg::STRATEWIDTH(), 8), 2);
    });
    settings_spec<NFIELDSPEC>(spec_cls::RATEFS3DEC(), [](NamedSpec<NFIELDSPEC>& s, rt::Args) {
        int w = global_int(names::GLOBALCONSTCLASS::Msg::STRATEWIDTH(), 8);
        bool two = global_int(names::GLOBALCONSTCLASS::Msg::PR3DECIMAL(), 2) == 2;
        // The third decimal gets a place of its own, so the places before the point stay the same:
        // with width 8 it is 8,2 (99999.99) or 9,3 (99999.999). Any PR3DECIMAL other than 2 means
        // three decimals.
        s.setup(label(names::core::value::RATE(), "RATE"), "F", two ? w : w + 1, two ? 2 : 3);
    });
    settings_spec<NFIELDSPEC>(spec_cls::RATEFS4DEC(), [](NamedSpec<NFIELDSPEC>& s, rt::Args) {
        // Two more places for two more decimals: width 8 becomes 10,4, which still leaves five
        // places before the point.
        s.setup(label(names::core::value::RATE(), "RATE"), "F",
                global_int(names::GLOBALCONSTCLASS::Msg::STRATEWIDTH(), 8) + 2, 4);
    });
    settings_spec<NFIELDSPEC>(spec_cls::RATEFS9(), [](NamedSpec<NFIELDSPEC>& s, rt::Args) {
        // The setting can widen the field but not take it below 9: 8 gives 9, 11 gives 11.
        s.setup(label(names::core::value::RATE(), "RATE"), "F",
                std::max(9, global_int(names::GLOBALCONSTCLASS::Msg::STRATEWIDTH(), 8)), 2);
    });
    settings_spec<NFIELDSPEC>(spec_cls::QTYWIDTHFS(), [](NamedSpec<NFIELDSPEC>& s, rt::Args a) {
        // Just two base widths exist: a setting of 5 gives 5 and any other number gives 7, so 6
        // gives 7 as well. The creation argument is added on top; 5 with an argument of 2 makes 7.
        int base = global_int(names::GLOBALCONSTCLASS::Msg::STQTYWIDTH(), 5) == 5 ? 5 : 7;
        s.setup(label(spec_cls::QTYWIDTHFS(), "QTYWIDTHFS"), "N", base + int_arg(a[0], 0), 0);
    });
    settings_spec<NFIELDSPEC>(spec_cls::BOXSIZEFS(), [](NamedSpec<NFIELDSPEC>& s, rt::Args) {
        s.setup(label(names::core::value::BOXSIZE(), "BOXSIZE"), "N",
                global_int(names::GLOBALCONSTCLASS::Msg::PDBOXWIDTH(), 3), 0);
    });
    settings_spec<NFIELDSPEC>(spec_cls::STDISCOUNTFS(), [](NamedSpec<NFIELDSPEC>& s, rt::Args) {
        int w = global_int(names::GLOBALCONSTCLASS::Msg::DISCWIDTH(), 0);
        Value type = spec_setting(false, names::GLOBALCONSTCLASS::Msg::DISCTYPE(), Value("%"));
        // When the first test holds, EDTDISCTYPE is neither read nor noted. That is enough,
        // because the result then does not depend on it.
        bool wide = (type.is_string() && rt::contains(type, Value("RW"))) ||
                    global_flag(names::GLOBALCONSTCLASS::Msg::EDTDISCTYPE());
        // Each step of w adds two places and two decimals, so the part before the point keeps its
        // size. With w = 0 it is 6,2 (999.99), or 7,2 when wide (9999.99); with w = 1 it is 8,4 or
        // 9,4.
        s.setup(label(names::core::value::STDISCOUNT(), "STDISCOUNT"), "F", 2 * w + (wide ? 7 : 6), 2 * w + 2);
    });
    settings_spec<CFIELDSPEC>(spec_cls::STCARGOFS(), [](NamedSpec<CFIELDSPEC>& s, rt::Args) {
        s.setup(label(names::core::value::EXTRAFIELD(), "EXTRA FIELD"), "C",
                std::max(global_int(names::GLOBALCONSTCLASS::Msg::CARGOWIDTH(), 0), 10), 0);
    });
    settings_spec<CFIELDSPEC>(spec_cls::STPARTFS(), [](NamedSpec<CFIELDSPEC>& s, rt::Args) {
        std::string caption =
            text_setting(false, names::GLOBALCONSTCLASS::Msg::INVREMPROMPT(), rt::padr("Batch to Print", 15));
        s.setup(label(names::core::value::INVREM(), caption), "C",
                std::max(global_int(names::GLOBALCONSTCLASS::Msg::INVREMWIDTH(), 0), 10), 0);
    });
    settings_spec<NFIELDSPEC>(spec_cls::MDLESSFS(), [](NamedSpec<NFIELDSPEC>& s, rt::Args) {
        // Taken from the system settings object, unlike the DISCWIDTH of STDISCOUNTFS, which comes
        // from the global one. With w = 2 the field is 5,2 and holds 99.99.
        int w = system_int(names::core::setting::DISCWIDTH(), 0);
        s.setup(label(names::core::value::MDLESS(), "MDLESS"), "F", w + 3, w);
    });
    settings_spec<NFIELDSPEC>(spec_cls::ELOOSEQTYFS(), [](NamedSpec<NFIELDSPEC>& s, rt::Args) {
        s.setup(label(names::core::value::LOOSEQTY(), "LOOSEQTY"), "N",
                system_int(names::core::setting::STQTYWIDTH(), 5), 0);
    });
    settings_spec<NFIELDSPEC>(spec_cls::EBOXQTYFS(), [](NamedSpec<NFIELDSPEC>& s, rt::Args) {
        // One place less than ELOOSEQTYFS, which reads the same setting: 5 gives 4 here.
        s.setup(label(names::core::value::BOXQTY(), "BOXQTY"), "N",
                system_int(names::core::setting::STQTYWIDTH(), 5) - 1, 0);
    });
    settings_spec<CFIELDSPEC>(spec_cls::PARTFS(), [](NamedSpec<CFIELDSPEC>& s, rt::Args) {
        std::string caption = text_setting(true, names::core::setting::EXTRAFPROMPT(), std::string(15, ' '));
        // The caption falls back to 15 blanks and the width to 50, each by itself, when its
        // setting is of another kind.
        s.setup(label(names::core::value::INVF(), caption), "C", system_int(names::core::setting::EXTRAFWIDTH(), 50),
                0);
    });

    // A date of the current financial year (both ends included).
    auto valid_date = [](DATEFS&, rt::Args a) -> Value {
        const Value& d = a[0];
        // Read with core::setting and not spec_setting: the year is looked up at each check and is
        // no part of the made object, so it must not be noted among its creation reads.
        Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY());
        Value end = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY());
        // NIL and the empty date (value 0) are refused. A bound that is not a date leaves its side
        // open. With both set, the last day of the year passes and the day after it fails.
        bool ok = d.is_date() && d.date_value() != 0 && (!start.is_date() || d.date_value() >= start.date_value()) &&
                  (!end.is_date() || d.date_value() <= end.date_value());
        if (!ok) core::ui().error_box(GOMAINWINDOW, "Invalid Date. Date out of financial year.");
        return Value(ok);
    };
    define_spec<DATEFS>(
        spec_cls::VALIDDATEFS(), [](NamedSpec<DATEFS>& s, rt::Args) { s.INIT({}); },
        [valid_date](rt::ClassDef<DATEFS>& def) {
            // Both methods get the same check, so a validation through either of them applies the
            // financial year.
            def.method("VALIDATE", std::function<Value(DATEFS&, rt::Args)>(valid_date));
            def.method("PERFORMVALIDATIONS", std::function<Value(DATEFS&, rt::Args)>(valid_date));
        });

    // A date of the financial year, checked by the utilities' VALIDDATE.
    define_spec<DATEFS>(
        spec_cls::VALIDWINDOWDATE(), [](NamedSpec<DATEFS>& s, rt::Args) { s.INIT({}); },
        [](rt::ClassDef<DATEFS>& def) {
            // PERFORMVALIDATIONS stays the inherited one here, unlike in VALIDDATEFS.
            def.method("VALIDATE", std::function<Value(DATEFS&, rt::Args)>(
                                       [](DATEFS&, rt::Args a) { return Value(VALIDDATE(a[0])); }));
        });
    // A report date: a refused date is reported and the focus goes back to
    // the edit, but the edit keeps the value and the window's own
    // validation does not fail.
    define_spec<DATEFS>(
        ::names::core::cls::VALIDREPORTDATE(),
        [](NamedSpec<DATEFS>& s, rt::Args) {
            s.INIT({});
            // An edited date is checked as the edit is left: a refused one
            // is reported and the edit gets the focus back. An emptied edit
            // is left to its window, which asks for the date on OK.
            auto check = [](rt::Args b) {
                // Must be tested before VALIDREPDATE, which refuses an empty date and shows its
                // error box.
                const bool empty = !b[0].is_date() || b[0].date_value() == 0;
                return Value(empty || core::VALIDREPDATE(b[0]));
            };
            s.SETVALIDATION({Value(rt::make_block(check, {}, 1)), Value("Invalid Date. Date out of financial year.")});
        },
        [](rt::ClassDef<DATEFS>& def) {
            def.method("VALIDATE", std::function<Value(DATEFS&, rt::Args)>([](DATEFS&, rt::Args a) {
                           // The focused element is taken before the check, as the error box may
                           // move the focus. Its handle is kept instead of the pointer, which
                           // would dangle if the element were destroyed while the box is open.
                           gui::Element* focused = gui::model().focus();
                           gui::Handle h = focused ? focused->handle() : 0;
                           // The check stands first so that a bad date is reported even when
                           // nothing had the focus.
                           if (!core::VALIDREPDATE(a[0]) && h != 0) {
                               // the box may have closed the window meanwhile
                               if (gui::Element* e = gui::model().find(h)) gui::model().set_focus(e);
                           }
                           return Value(true);
                       }));
        });
}

}  // namespace

namespace core {

// Works like the check of VALIDDATEFS but starts at SDATE instead of STARTFY. It shows the error
// box itself, so a caller needs to act on the answer without a message of its own.
bool VALIDREPDATE(const rt::Value& date) {
    Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE());
    Value end = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY());
    bool ok = date.is_date() && date.date_value() != 0 &&
              (!start.is_date() || date.date_value() >= start.date_value()) &&
              (!end.is_date() || date.date_value() <= end.date_value());
    if (!ok) core::ui().error_box(GOMAINWINDOW, "Invalid Date. Date out of financial year.");
    return ok;
}

// Scopes nest: the outer collector is remembered and receives nothing while the inner one is
// active. The collector passed in must outlive this object.
NoteSpecSettings::NoteSpecSettings(SpecSettingsReads& into) : outer_(t_reads) { t_reads = &into; }

// Puts back the outer collector, so nested objects have to end in reverse order and on the thread
// that made them, as local variables do.
NoteSpecSettings::~NoteSpecSettings() { t_reads = outer_; }

namespace {

// Two settings' values alike: the same kind and the same contents.
bool same_setting(const Value& a, const Value& b) {
    // A whole 5 and a decimal 5.0 are of different kinds and count as a change.
    if (a.kind() != b.kind()) return false;
    if (a.is_nil()) return true;
    // The display decimals count too: 2.5 shown with one decimal is not the same as 2.5 shown with
    // two.
    if (a.is_number()) return a.number_value() == b.number_value() && a.decimals() == b.decimals();
    if (a.is_string()) return a.string_value() == b.string_value();
    if (a.is_logical()) return a.logical_value() == b.logical_value();
    if (a.is_date()) return a.date_value() == b.date_value();
    if (a.is_symbol()) return a.symbol_value() == b.symbol_value();
    return false;  // an object or array: not known to be the same
}

}  // namespace

// Repeats each noted lookup and stops at the first difference. With no reads noted the answer is
// true, since nothing that was read can have changed.
bool SpecSettingsReads::unchanged() const {
    for (const Read& r : reads) {
        // core::setting is called directly because spec_setting would append to the active
        // collector, and if that is this object the list would grow while the loop walks it.
        Value now = core::setting(r.system ? GOSYSCONST : GOGLOBALCONST, r.name, r.fallback);
        if (!same_setting(now, r.value)) return false;
    }
    return true;
}

}  // namespace core

namespace {

// The members of a field description as its class keeps them, for the copies below.
struct SpecMembers : FIELDSPEC {
    // Deriving from FIELDSPEC gives access to its protected members. The pointers have the type of
    // a FIELDSPEC member, so they work on any field spec, and no SpecMembers object is needed. A
    // new Value member that can hold an object belongs in this list, or a copy would share that
    // object with its source.
    static std::array<rt::Value FIELDSPEC::*, 9> values() {
        return {&SpecMembers::hyperlabel_, &SpecMembers::picture_,          &SpecMembers::min_,
                &SpecMembers::max_,        &SpecMembers::range_label_,      &SpecMembers::required_label_,
                &SpecMembers::validation_, &SpecMembers::validation_label_, &SpecMembers::status_};
    }
    static const rt::Value& status(const FIELDSPEC& s) { return s.*(&SpecMembers::status_); }
};

// Accepts the kinds that hold no reference to a shared object, so that copying the Value is a full
// copy. Arrays, objects and any kind not named here are refused.
bool plain_value(const Value& v) {
    switch (v.kind()) {
        case rt::Kind::Nil:
        case rt::Kind::Long:
        case rt::Kind::Float:
        case rt::Kind::Date:
        case rt::Kind::String:
        case rt::Kind::Logical:
        case rt::Kind::Symbol:
            return true;
        default:
            return false;
    }
}

// A label of the library's class holding plain values only.
const HYPERLABEL* plain_label(const Value& v) {
    // The exact C++ type is required: a class derived from HYPERLABEL would lose its own part when
    // copied as a HYPERLABEL.
    if (!v.is_object() || typeid(*v.object_value()) != typeid(HYPERLABEL)) return nullptr;
    const auto* h = static_cast<const HYPERLABEL*>(v.object_value());
    // Slots added by a runtime class could hold values that the four checks below do not see.
    if (h->rt_class().slot_count() != 0) return nullptr;
    for (const Value* m : {&h->NAME, &h->CAPTION, &h->DESCRIPTION, &h->HELPCONTEXT})
        if (!plain_value(*m)) return nullptr;
    return h;
}

template <class T>
rt::Ref<rt::Object> copy_as(const rt::Object& spec) {
    // The cast relies on the caller having matched T to the exact type of spec. The new object
    // still shares its labels with the source until copy_of_made_spec replaces them.
    return rt::Ref<rt::Object>(new T(static_cast<const T&>(spec)));
}

}  // namespace

namespace core {

// Answers an empty Ref for whatever it cannot copy completely, so a caller must be ready to create
// the description in the usual way instead.
rt::Ref<rt::Object> copy_of_made_spec(const rt::Object& spec) {
    // The argument is a reference to a polymorphic class, so this is the type of the actual
    // object. The comparisons below are exact, and a class derived from a listed one ends in the
    // empty answer instead of being cut down to its base.
    const std::type_info& t = typeid(spec);
    rt::Ref<rt::Object> copy;
    if (t == typeid(NamedSpec<CFIELDSPEC>))
        copy = copy_as<NamedSpec<CFIELDSPEC>>(spec);
    else if (t == typeid(NamedSpec<NFIELDSPEC>))
        copy = copy_as<NamedSpec<NFIELDSPEC>>(spec);
    else if (t == typeid(NamedSpec<MFIELDSPEC>))
        copy = copy_as<NamedSpec<MFIELDSPEC>>(spec);
    else if (t == typeid(NamedSpec<TBFIELDSPEC>))
        copy = copy_as<NamedSpec<TBFIELDSPEC>>(spec);
    else if (t == typeid(NamedSpec<DATEFS>))
        copy = copy_as<NamedSpec<DATEFS>>(spec);
    else if (t == typeid(TBFIELDSPEC))
        copy = copy_as<TBFIELDSPEC>(spec);
    else if (t == typeid(CFIELDSPEC))
        copy = copy_as<CFIELDSPEC>(spec);
    else if (t == typeid(NFIELDSPEC))
        copy = copy_as<NFIELDSPEC>(spec);
    else if (t == typeid(MFIELDSPEC))
        copy = copy_as<MFIELDSPEC>(spec);
    else if (t == typeid(FIELDSPEC))
        copy = copy_as<FIELDSPEC>(spec);
    else if (t == typeid(DATEFS))
        copy = copy_as<DATEFS>(spec);
    else if (t == typeid(STRINGFS))
        copy = copy_as<STRINGFS>(spec);
    else if (t == typeid(LOGICFS))
        copy = copy_as<LOGICFS>(spec);
    else
        return {};
    // Valid for each type listed above, as all of them derive from FIELDSPEC.
    const auto& from = static_cast<const FIELDSPEC&>(spec);
    // Refuses an object with slots of its runtime class, and one whose status is set, since a
    // status comes from use and not from its creation.
    if (spec.rt_class().slot_count() != 0 || !SpecMembers::status(from).is_nil()) return {};
    // Each label its own, as a creation makes them; one label held twice
    // stays one.
    auto& to = static_cast<FIELDSPEC&>(*copy);
    // Pairs each source label, by its address, with its copy. Few entries can arise, so a linear
    // search is enough.
    std::vector<std::pair<const rt::Object*, Value>> labels;
    for (rt::Value FIELDSPEC::*m : SpecMembers::values()) {
        const Value& v = from.*m;
        // Already copied by the copy constructor.
        if (plain_value(v)) continue;
        const HYPERLABEL* h = plain_label(v);
        // Anything else, such as the code block VALIDREPORTDATE sets as its validation, cannot be
        // duplicated here. The copy made so far is released with its Ref.
        if (!h) return {};
        // If the hyperlabel and the range label are the same object, the second finds the first's
        // entry, and the copy holds one new label in both places.
        auto it = std::find_if(labels.begin(), labels.end(), [h](const auto& l) { return l.first == h; });
        if (it == labels.end()) {
            labels.emplace_back(h, Value(rt::Ref<HYPERLABEL>(new HYPERLABEL(*h))));
            // Adding may move the vector's contents, so the iterator is taken afresh.
            it = labels.end() - 1;
        }
        // Replaces the shared label in the copy alone; the source is left as it was.
        to.*m = it->second;
    }
    return copy;
}

void register_field_specs() {
    static std::once_flag once;
    // Later calls do nothing, and a thread arriving during the first call waits until the classes
    // are there. If register_all throws, the flag stays unset and the next call runs it again.
    std::call_once(once, [] {
        register_all();
    });
}

}  // namespace core
