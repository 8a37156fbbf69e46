/*
 * Turns the short texts of date edits into dates and back. Reading is not passive: value() parses
 * the typed text and writes the resulting date's text into the edit again, so a text that gives no
 * date is gone after the first read. Only TBEXPIRYSLE outside its month mode leaves reading to its
 * base class. Assigning goes the other way, from a date to its text, and marks the edit as
 * changed. Month edits keep no day, so a date read back falls on the first of its month unless
 * TBCEXPIRYSLE moves it.
 */
#include "tables/windows/dateedits.h"

#include <cstdlib>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/event.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "util/words.h"

using rt::Value;

namespace dateedits_cpp {

// NIL, a blank text, the empty date and the number 0 count as empty; a value of any other kind
// does not.
bool empty_input(const Value& v) {
    if (v.is_nil()) return true;
    if (v.is_string()) return rt::alltrim(v.string_value()).empty();
    if (v.is_date()) return v.date_value() == 0;
    if (v.is_number()) return v.number_value() == 0;
    return false;
}


// The date's text in the program's format (DD/MM/YYYY) from its fourth character.
std::string month_year_text(int32_t day) { return rt::substr(rt::dtoc(day, "DD/MM/YYYY"), 4); }

// The first day of the month of "01/" + month + "/" + year; the empty date when invalid.
int32_t first_of(const std::string& month, const std::string& year) {
    // The length of the year picks the format: "02" and "2027" are read as 01/02/2027, while "02"
    // and "27" are read as 01/02/27, whose century comes from the epoch setting.
    const std::string text = "01/" + month + "/" + year;
    return rt::ctod(text, year.size() <= 2 ? "DD/MM/YY" : "DD/MM/YYYY", rt::settings().epoch);
}

}  // namespace dateedits_cpp

// ---- TBDATESLEYY -----------------------------------------------------------------------------

Value TBDATESLEYY::INIT(rt::Args a) {
    ui::TBSINGLELINEEDIT::INIT(a);
    focus_select = 2;
    scroll_mode = 1;
    set_fieldspec(Value(DBFSERVER::spec(names::core::cls::CHARACTER8())));
    picture = "99/99/99";
    return Value(this);
}

// Writes through gui::EDIT directly, past this class's own set_value, and returns the argument as
// it was passed, not the converted date.
Value TBDATESLEYY::SET_DATEVALUE(const Value& date) {
    gui::EDIT::set_value(Value(DTOC2(Value::date(rt::date_or_zero(date)))));
    return date;
}

Value TBDATESLEYY::value() {
    // The base class is named outright because a plain value() would call this method again.
    const std::string text = rt::alltrim(rt::string_or_empty(ui::TBSINGLELINEEDIT::value()));
    const int32_t day = text.empty() ? 0 : rt::ctod(text, "DD/MM/YY", rt::settings().epoch);
    SET_DATEVALUE(Value::date(day));
    return Value::date(day);
}

Value TBDATESLEYY::assign_value(const Value& v) {
    SET_DATEVALUE(dateedits_cpp::empty_input(v) ? Value::empty_date() : v);
    value_changed = true;
    return v;
}

// A date is turned into its short text; any other value goes to the edit as it is.
void TBDATESLEYY::set_value(const Value& v) { gui::EDIT::set_value(v.is_date() ? Value(DTOC2(v)) : v); }

// ---- TBMFGSLE and TBCEXPIRYSLE ---------------------------------------------------------------

Value TBMFGSLE::INIT(rt::Args a) {
    ui::TBSINGLELINEEDIT::INIT(a);
    focus_select = 2;
    scroll_mode = 1;
    set_fieldspec(Value(DBFSERVER::spec(names::core::cls::CHARACTER7())));
    // Settles YEARLEN, field spec and picture in one step, so the seven-character spec set just
    // above gives way to the five-character one.
    SET_PICTURE(Value("99/99"));
    return Value(this);
}

// YEARLEN, field spec and picture have to change together, because typed_month and SET_DATEVALUE
// cut the text by YEARLEN. The answer is the picture taken, which may differ from the one passed.
Value TBMFGSLE::SET_PICTURE(const Value& p) {
    std::string pic = rt::string_or_empty(p);
    if (pic == "99/99") {
        YEARLEN = 2;
    } else {
        pic = "99/9999";
        YEARLEN = 4;
    }
    set_fieldspec(
        Value(DBFSERVER::spec(YEARLEN == 2 ? names::core::cls::CHARACTER5() : names::core::cls::CHARACTER7())));
    picture = pic;
    return Value(pic);
}

Value TBMFGSLE::SET_DATEVALUE(const Value& date) {
    const Value d = Value::date(rt::date_or_zero(date));
    const std::string text = YEARLEN == 4 ? rt::dtoc(d.date_value(), "DD/MM/YYYY") : DTOC2(d);
    // Drops the day and its slash. 15/03/2027 with YEARLEN 4 gives seven characters, "03/2027";
    // with YEARLEN 2 the text 15/03/27 gives five, "03/27".
    gui::EDIT::set_value(Value(rt::substr(text, 4, 3 + YEARLEN)));
    return date;
}

int32_t TBMFGSLE::typed_month() {
    const std::string text = rt::string_or_empty(ui::TBSINGLELINEEDIT::value());
    if (rt::alltrim(text).empty()) return 0;
    // Month and year are taken by position, the first two and the last YEARLEN characters, so the
    // text must still have the form of the picture.
    return dateedits_cpp::first_of(rt::left(text, 2), rt::right(text, YEARLEN));
}

Value TBMFGSLE::value() {
    const int32_t day = typed_month();
    // The day of an assigned date is lost here: 15 March 2027 shows as "03/2027" and reads back as
    // 1 March.
    SET_DATEVALUE(Value::date(day));
    return Value::date(day);
}

Value TBMFGSLE::assign_value(const Value& v) {
    SET_DATEVALUE(dateedits_cpp::empty_input(v) ? Value::empty_date() : v);
    value_changed = true;
    return v;
}

void TBMFGSLE::set_value(const Value& v) {
    if (!v.is_date()) {
        gui::EDIT::set_value(v);
        return;
    }
    if (v.date_value() == 0) {
        gui::EDIT::set_value(Value(std::string()));
        return;
    }
    const rt::Ymd d = rt::day_to_ymd(v.date_value());
    // Padding the year to four digits first lets the cut to YEARLEN work for both lengths: 2027
    // gives "27" or "2027".
    const std::string year = rt::padl(std::to_string(d.year), 4, '0');
    gui::EDIT::set_value(Value(rt::padl(std::to_string(d.month), 2, '0') + "/" + rt::right(year, YEARLEN)));
}

Value TBCEXPIRYSLE::value() {
    int32_t day = typed_month();
    // An empty date must stay empty; adding days to 0 would make a real date of it. From 1
    // February 2027, "L" adds 28 - 1 and gives the 28th, "M" adds 14 and gives the 15th, and any
    // other setting keeps the 1st. The month stays the same, so the text written back does too.
    if (day != 0) {
        const std::string place = tables::sys_text(names::SYSCONSTCLASS::Msg::DATEFOREXP());
        const rt::Ymd d = rt::day_to_ymd(day);
        if (place == "L")
            day += NOOFDAYS(Value(d.month), Value(d.year)) - 1;
        else if (place == "M")
            day += 14;
    }
    SET_DATEVALUE(Value::date(day));
    return Value::date(day);
}

// These edits keep their typed text under a text field spec and answer a
// date made of it: the field spec checks the text.

bool TBDATESLEYY::perform_validations() { return validate(ui::TBSINGLELINEEDIT::value()); }

// The base class's text is passed on because this class's value() would answer a date and rewrite
// the edit during the check.
bool TBMFGSLE::perform_validations() { return validate(ui::TBSINGLELINEEDIT::value()); }

bool TBEXPIRYSLE::perform_validations() {
    if (!month_mode()) return ui::TBSINGLELINEEDIT::perform_validations();
    return validate(ui::TBSINGLELINEEDIT::value());
}

// ---- TBEXPIRYSLE -----------------------------------------------------------------------------

bool TBEXPIRYSLE::month_mode() {
    // Any setting other than "DD/MM/YYYY" means month mode. The setting is asked for at each call
    // while INIT chooses spec and picture once, so it must not change during an edit's life.
    return tables::sys_text(names::SYSCONSTCLASS::Msg::EXPDATEFORMAT(), "MM/YYYY") != "DD/MM/YYYY";
}

Value TBEXPIRYSLE::INIT(rt::Args a) {
    ui::TBSINGLELINEEDIT::INIT(a);
    if (month_mode()) {
        focus_select = 0;
        scroll_mode = 1;
        set_fieldspec(Value(DBFSERVER::spec(names::core::cls::CHARACTER7())));
        picture = "99/9999";
    } else {
        set_fieldspec(Value(DBFSERVER::spec(names::platform_dbf::cls::DATEFS())));
    }
    // Comes after the mode's spec and picture are set; in month mode it puts the bare slash into
    // the edit.
    assign_value(Value::empty_date());
    return Value(this);
}

Value TBEXPIRYSLE::FOCUSCHANGE(gui::EVENT* e) {
    const Value r = ui::TBSINGLELINEEDIT::FOCUSCHANGE(e);
    // A month fills the field, so a key typed beside it finds no room: the
    // month is selected as the focus comes (the window opening on it, its
    // Change, Tab) and the month typed replaces it.
    auto* f = dynamic_cast<gui::FOCUSCHANGEEVENT*>(e);
    // Done after the base class has handled the focus, so that its handling cannot undo the
    // selection. From 0 to -1 is the whole text.
    if (f && f->gotfocus && alive() && month_mode()) set_selection(0, -1);
    return r;
}

Value TBEXPIRYSLE::MOUSEBUTTONUP(gui::EVENT* e) {
    const Value r = ui::TBSINGLELINEEDIT::MOUSEBUTTONUP(e);
    // So is it by a click: a caret in a full month (or past the slash of
    // an empty one) would leave the month typed no room, or no place.
    auto* m = dynamic_cast<gui::MOUSEEVENT*>(e);
    // Posted rather than set at once, so that it takes effect after the click itself has been
    // dealt with. The end of the selection is the length of the text at this moment.
    if (m && m->button == 1 && alive() && month_mode())
        post(gui::EM_SETSEL, 0, static_cast<intptr_t>(text_value().size()));
    return r;
}

void TBEXPIRYSLE::give_back() {
    if (!alive()) return;
    // Focus first, then the selection, as taking the focus may change what is selected. This works
    // in both modes, unlike the selection in FOCUSCHANGE.
    gui::model().set_focus(this);
    set_selection(0, -1);
}

Value TBEXPIRYSLE::value() {
    if (!month_mode()) return ui::TBSINGLELINEEDIT::value();
    const Value text = ui::TBSINGLELINEEDIT::value();
    int32_t day = 0;
    // Each read in month mode starts without a refusal. As a refused text is also cleared, a
    // second read finds nothing typed and loses the reason: ask refusal() before calling value()
    // again.
    refusal_.clear();
    // The empty month shows as its picture's slash alone ("  /    ").
    const std::string shown = text.is_nil() ? std::string() : rt::string_or_empty(text);
    if (shown.find_first_not_of(" /") != std::string::npos) {
        const std::string& t = shown;
        // Trimming the year lets a short one through: "03/27  " gives "27", which first_of reads
        // as a two-digit year.
        day = dateedits_cpp::first_of(rt::left(t, 2), rt::alltrim(rt::right(t, 4)));
        // A text that gives no month is cleared; the clerk is told why when
        // the month is asked for.
        if (day == 0) {
            const std::string month = rt::alltrim(rt::left(t, 2));
            // The digits are tested before atoi, which would read "1x" as 1. "13/2027" gives 13
            // and is refused for its month; "03/" without a year gives 3, so the message names the
            // whole text.
            const int n = month.find_first_not_of("0123456789") == std::string::npos && !month.empty()
                              ? std::atoi(month.c_str())
                              : 0;
            refusal_ = n >= 1 && n <= 12 ? rt::alltrim(t) + " is no month and year: enter the month as MM/YYYY."
                                         : month + " is no month: enter the month as MM/YYYY, 01 to 12.";
        }
    }
    gui::EDIT::set_value(Value(dateedits_cpp::month_year_text(day)));
    return Value::date(day);
}

Value TBEXPIRYSLE::assign_value(const Value& v) {
    if (!month_mode()) return gui::SINGLELINEEDIT::assign_value(v);
    const int32_t day = dateedits_cpp::empty_input(v) ? 0 : rt::date_or_zero(v);
    // The empty form keeps the slash in its place for the next typing, and value() takes it as
    // nothing typed.
    gui::EDIT::set_value(Value(day == 0 ? std::string("  /    ") : dateedits_cpp::month_year_text(day)));
    value_changed = true;
    return v;
}

// ---- Classes ---------------------------------------------------------------------------------

const rt::Class& TBDATESLEYY::static_class() {
    // Built once, at the first call. Asking for the base's static_class() here makes sure that the
    // parent class exists before this one.
    static const rt::Class& c = rt::ClassDef<TBDATESLEYY>("TBDATESLEYY", ui::TBSINGLELINEEDIT::static_class())
                                    .creatable()
                                    .declared()
                                    .assign("VALUE", &TBDATESLEYY::assign_value)
                                    .assign("DATEVALUE", &TBDATESLEYY::SET_DATEVALUE)
                                    .build();
    return c;
}

const rt::Class& TBMFGSLE::static_class() {
    static const rt::Class& c = rt::ClassDef<TBMFGSLE>("TBMFGSLE", ui::TBSINGLELINEEDIT::static_class())
                                    .creatable()
                                    .declared()
                                    .assign("VALUE", &TBMFGSLE::assign_value)
                                    .assign("DATEVALUE", &TBMFGSLE::SET_DATEVALUE)
                                    .assign("PICTURE", &TBMFGSLE::SET_PICTURE)
                                    .build();
    return c;
}

const rt::Class& TBCEXPIRYSLE::static_class() {
    // Has no assigns of its own: VALUE, DATEVALUE and PICTURE come from TBMFGSLE, and only reading
    // the value differs.
    static const rt::Class& c =
        rt::ClassDef<TBCEXPIRYSLE>("TBCEXPIRYSLE", TBMFGSLE::static_class()).creatable().build();
    return c;
}

const rt::Class& TBEXPIRYSLE::static_class() {
    static const rt::Class& c = rt::ClassDef<TBEXPIRYSLE>("TBEXPIRYSLE", ui::TBSINGLELINEEDIT::static_class())
                                    .creatable()
                                    .declared()
                                    .assign("VALUE", &TBEXPIRYSLE::assign_value)
                                    .build();
    return c;
}
