/*
 * Creates a document format from its built-in default by sending the format table one of its own
 * methods. register_format_creation enters CREATEFMT and the writers into the class and must run
 * before the message is sent. CREATEFMT then reads the document code from the current row and the
 * edition from the settings, and choose_default_writer turns the two into a method name and an
 * argument, by table or by a box. Writer and caller share no parameter for the result: the lines
 * pass through the dynamic variable FMTARRAY, declared before the send and read back after it.
 * What was written goes on to UPDATEFORMAT under the row's code and number.
 */
#include "formats/defaults/createfmt.h"

#include <initializer_list>

#include "formats/defaults/names.field.h"
#include "formats/defaults/names.msg.h"
#include "formats/names.fn.h"
#include "formats/names.msg.h"
#include "formats/names.var.h"
#include "formats/print/fmtreportac.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/format.names.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "util/context.h"
#include "util/windowhooks.h"

using rt::Value;

namespace formats {

namespace createfmt_cpp {

namespace msg = ::names::formats_defaults::msg;

// What a row of the edition's table sends its writer.
enum class Arg { None, Letter, Variant };

// One document code and the message it leads to. `method` is a name constant that is called to get
// the symbol, and `letter` is set in the rows marked Arg::Letter and null in the others.
struct Row {
    const char* code;
    rt::NameConstant method;
    Arg arg;
    const char* letter;
};

// Second edition, in the order the codes are compared.
constexpr Row kSecondEdition[] = {
    {"CS", &msg::CREATEQXFMT, Arg::None, nullptr},     {"CP", &msg::CREATECPFMT, Arg::None, nullptr},
    {"PK", &msg::CCREATEPKFMT, Arg::None, nullptr},    {"PO", &msg::CREATEPOFMT, Arg::None, nullptr},
    {"SR", &msg::CREATESRFMT, Arg::None, nullptr},     {"RC", &msg::CCREATERCFMT, Arg::None, nullptr},
    {"SI", &msg::CCREATESIFMT, Arg::None, nullptr},    {"NA", &msg::CREATENAFMT, Arg::None, nullptr},
    {"PF", &msg::CCREATESIFMT, Arg::None, nullptr},    {"PR", &msg::CCREATEPRFMT, Arg::Letter, "T"},
    {"PL", &msg::CCREATEPRFMT, Arg::Letter, "M"},      {"PI", &msg::CREATEPIFMT, Arg::None, nullptr},
    {"VS", &msg::CCREATEVSFMT, Arg::Variant, nullptr}, {"CH", &msg::CCREATECHQUEFMT, Arg::None, nullptr},
    {"WR", &msg::CREATECNFMT, Arg::Letter, "o"},       {"WL", &msg::CREATECNFMT, Arg::Letter, "m"},
    {"WS", &msg::CREATECMFMT, Arg::None, nullptr},     {"WK", &msg::CREATEPKFMT, Arg::None, nullptr},
    {"SO", &msg::CREATEFMTSORD, Arg::None, nullptr},
};

// First edition; "SI", "PI" and "SR" are settled by their variant boxes.
constexpr Row kFirstEdition[] = {
    {"PK", &msg::CREATEPKFMT, Arg::None, nullptr},     {"OF", &msg::CREATEFMTORD, Arg::None, nullptr},
    {"OG", &msg::CREATEFMTSORD, Arg::None, nullptr},   {"SH", &msg::CREATEFMTSCH, Arg::None, nullptr},
    {"PR", &msg::CREATECNFMT, Arg::Letter, "t"},       {"RC", &msg::CREATERCFMT, Arg::None, nullptr},
    {"VS", &msg::CREATEVSFMT, Arg::Variant, nullptr},  {"RL", &msg::CREATEREMLETFMT, Arg::None, nullptr},
    {"CH", &msg::CREATECHQUEFMT, Arg::None, nullptr},  {"LC", &msg::CREATESTKLOCFMT, Arg::None, nullptr},
    {"SL", &msg::CREATESAMPLEFMT, Arg::None, nullptr}, {"HR", &msg::CREATEADJFMT, Arg::None, nullptr},
    {"SU", &msg::CREATEADJFMT, Arg::None, nullptr},    {"EB", &msg::CREATEADJFMT, Arg::None, nullptr},
    {"HD", &msg::CREATEADJFMT, Arg::None, nullptr},
};

// The text is an owned string because a caption may come from the settings; the code is a literal.
struct Choice {
    std::string text;
    const char* code;
};

// The variant box: "Default Format" over the main window with "&Ok" alone,
// a one-character combo 200 by 22 and its label. Answers the code chosen
// with "&Ok", else (and in a program without the box) the default code.
std::string ask_variant(const char* label, int label_width, std::initializer_list<Choice> choices,
                        const char* default_code) {
    // This test comes before anything of the box is built, so a program without it gets the
    // default with no question.
    if (!util::has_combo_box()) return default_code;
    rt::Array rows;
    for (const Choice& c : choices) rows.add(Value(rt::Array{Value(c.text), Value(c.code)}));
    const Value answer = util::ask_combo(GOMAINWINDOW, {.caption = "Default Format",
                                                        .field = names::formats_defaults::field::VARIANT,
                                                        .preset = Value(default_code),
                                                        .choices = rows,
                                                        .label = label,
                                                        .label_width = label_width});
    // An answer that is not a string becomes empty text, which equals none of the codes, so the
    // search below falls through to the default. Trimming lets a padded answer such as "S " match
    // "S".
    const std::string code = answer.is_string() ? rt::alltrim(answer.string_value()) : std::string();
    for (const Choice& c : choices)
        if (code == c.code) return code;
    return default_code;
}

// A caption of the system settings, its default when unset or blank.
std::string caption_setting(rt::Symbol name, const char* fallback) {
    std::string text = rt::alltrim(tables::sys_text(name));
    return text.empty() ? fallback : text;
}

// Expects "SI", "PI" or "SR"; the last return is reached by whatever is not one of the first two,
// so a further code needs its own branch before it.
DefaultChoice first_edition_variant(const std::string& code) {
    if (code == "SI") {
        const std::string kind =
            ask_variant("Invoice Type", 80,
                        {{caption_setting(names::SYSCONSTCLASS::Msg::WSALEPRMPT(), "Wholesale"), "C"},
                         {caption_setting(names::SYSCONSTCLASS::Msg::DISTPRMPT(), "Distribution"), "S"},
                         {"Transfer Out", "O"}},
                        "C");
        // The wholesale kind has a writer of its own that takes no argument. The other two share a
        // writer and are told apart by the letter: "Transfer Out" gives CREATESIFMT with "O".
        if (kind == "C") return {msg::CREATECMFMT().name(), Value()};
        return {msg::CREATESIFMT().name(), Value(kind)};
    }
    if (code == "PI")
        return {msg::CREATEPRFMT().name(),
                Value(ask_variant("Invoice Type", 80, {{"Purchase", "P"}, {"Transfer In", "I"}}, "P"))};
    return {msg::CREATECNFMT().name(),
            Value(ask_variant("Cr/Dr Note Type", 100, {{"Cr/Dr Note", "o"}, {"Replacement Note", "m"}}, "o"))};
}

// Clears the status bar however the creation ends.
struct StatusText {
    // The destructor clears the text on a normal return, an early one and an exception alike.
    // Copying is deleted because a destroyed copy would clear the bar while the work still runs.
    explicit StatusText(const char* text) { tables::status_message(text); }
    ~StatusText() { tables::status_message(""); }
    StatusText(const StatusText&) = delete;
    StatusText& operator=(const StatusText&) = delete;
};

// The cast relies on the method being entered in FORMAT's class alone, as register_format_creation
// does.
Value FORMAT_CREATEFMT(rt::Object& o, rt::Args a) { return create_default_format(static_cast<FORMAT&>(o), a[0]); }

// Pairs of caption and stored number. The arrays are built anew at each call, so a caller may
// change its list without affecting the next one.
Value FORMAT_GETFMTTYPE(rt::Object&, rt::Args) {
    return Value(
        rt::Array{Value(rt::Array{Value("Plain"), Value(0)}), Value(rt::Array{Value("Pre-Printed"), Value(1)})});
}

}  // namespace createfmt_cpp

DefaultChoice choose_default_writer(const std::string& code, bool second_edition, const Value& variant) {
    using namespace createfmt_cpp;
    // These three codes have no row in kFirstEdition, so they must be caught before the table is
    // searched. The second edition has rows for them and asks nothing.
    if (!second_edition && (code == "SI" || code == "PI" || code == "SR")) return first_edition_variant(code);
    // The two tables differ in length and so in type; the explicit span gives both arms of the
    // conditional one type.
    const std::span<const Row> rows = second_edition ? std::span<const Row>(kSecondEdition) : kFirstEdition;
    for (const Row& r : rows) {
        // The comparison is of whole strings with case, so "cs" or "C" does not find "CS".
        if (code != r.code) continue;
        switch (r.arg) {
            case Arg::None:
                return {r.method().name(), Value()};
            case Arg::Letter:
                return {r.method().name(), Value(r.letter)};
            case Arg::Variant:
                return {r.method().name(), variant};
        }
    }
    // An empty method name tells the caller that the code has no writer.
    return {};
}

Value create_default_format(FORMAT& table, const Value& variant) {
    using namespace createfmt_cpp;
    // The frame makes FMTARRAY visible to the writer during the send and removes it on leaving, so
    // one creation starts with an empty array and leaves nothing behind for the next.
    rt::dyn::PrivateFrame frame;
    frame.declare(names::formats::var::FMTARRAY(), Value(rt::Array()));
    // Code and number are taken before a box opens or a writer runs, so the lines are saved under
    // the row the table stood on at the start.
    const std::string code = rt::string_or_empty(table.get(names::FORMAT::Fld::FMTSR()));
    const Value id = table.get(names::FORMAT::Fld::FMTID());
    StatusText status("Creating Format");
    const bool second_edition = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::PACKAGE())) == "QX";
    const DefaultChoice choice = choose_default_writer(code, second_edition, variant);
    // The empty name is tested first, so no symbol is made from it. A writer named in the tables
    // but not entered in the class ends here too, with TRUE and nothing saved.
    if (choice.method.empty() || !rt::is_method(table, rt::Symbol(choice.method))) return Value(true);
    // A nil argument is left out of the message rather than sent as nil. This also covers "VS"
    // when CREATEFMT itself was given no variant.
    if (choice.argument.is_nil())
        rt::send(table, rt::Symbol(choice.method));
    else
        rt::send(table, rt::Symbol(choice.method), {choice.argument});
    // The variable is read again after the send, so an array the writer put in its place is seen
    // as well.
    const Value written = rt::dyn::get(names::formats::var::FMTARRAY());
    if (!written.is_array() || written.array_value().size() == 0) return Value(true);
    rt::call_function(names::formats::fn::UPDATEFORMAT(), {Value(code), id, written});
    return Value(true);
}

// Changes the class itself, hence the cast away from const on what static_class gives.
void register_format_creation() {
    rt::Class& cls = const_cast<rt::Class&>(FORMAT::static_class());
    cls.add_method(names::TBWINFMTREPORTAC::Msg::CREATEFMT(), &createfmt_cpp::FORMAT_CREATEFMT);
    cls.add_method(names::formats::msg::GETFMTTYPE(), &createfmt_cpp::FORMAT_GETFMTTYPE);
    add_default_writers(counter_format_writers());
    add_default_writers(stock_entry_format_writers());
}

}  // namespace formats
