/*
 * Renders a letter, chosen by its number, into a text file and then prints that file. EXPOSE
 * stores the number, UPDATEPARAM has CREATELETFILE make the file, and RUNSTART either shows it in
 * a preview or goes straight to PRINTLETTER. EDITSAVE and EDITQUIT lead to PRINTLETTER as well.
 * The steps share MLETNO, PRNFILE and LEDITABLE, so the number must be set before rendering, and
 * rendering must come before the start.
 */
#include "exchange/mailing/letters/letterprint.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/names.var.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "exchange/mailing/letters/letterprint.names.h"
#include "exchange/mailing/letters/types.h"
#include "exchange/mailing/names.var.h"
#include "exchange/xml/fileobject.names.h"
#include "mail/names.var.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "reports/fmtreport.names.h"
#include "reports/names.var.h"
#include "reports/runwindows.h"
#include "reports/tbwinreport.names.h"
#include "tables/kit/byname.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "util/fmtload.h"

using rt::Value;

namespace mailing::letters {

// Splits at CR LF, then breaks longer lines at the last blank that fits and drops that blank. With
// width 5, "AB CD EF" gives "AB CD" and "EF"; "ABCDEFG", having no blank, is cut into "ABCDE" and
// "FG".
std::vector<std::string> wrap_lines(const std::string& text, size_t width) {
    std::vector<std::string> out;
    // With a width of 0 the inner loop would take nothing off the line and never end.
    if (width == 0) width = 1;
    size_t from = 0;
    while (from <= text.size()) {
        size_t end = text.find("\r\n", from);
        const bool last = end == std::string::npos;
        std::string line = text.substr(from, last ? std::string::npos : end - from);
        // A closing CR LF adds no empty line, and an empty text gives no lines; blank lines inside
        // the text are kept.
        if (last && line.empty()) break;
        while (line.size() > width) {
            // The search includes position width itself, so a piece may fill the width exactly. A
            // blank at position 0 counts as none, since cutting there would put out an empty line.
            size_t cut = line.rfind(' ', width);
            if (cut == std::string::npos || cut == 0) {
                out.push_back(line.substr(0, width));
                line.erase(0, width);
            } else {
                out.push_back(line.substr(0, cut));
                line.erase(0, cut + 1);
            }
        }
        out.push_back(line);
        if (last) break;
        from = end + 2;
    }
    return out;
}

// Year and number padded to 10 characters: a date in 2024 with number 57 gives "2024/57" and three
// blanks. A missing or zero date gives the year as 0000.
std::string letter_reference(const Value& date, long number) {
    int y = 0;
    if (date.is_date() && date.date_value() != 0) y = rt::day_to_ymd(date.date_value()).year;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%ld", y, number);
    return rt::padr(buf, 10);
}

}  // namespace mailing::letters

namespace letterprint_cpp {

// Null for an empty slot or an object of another class, so callers test the pointer before use.
DBFSERVER* table(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

// Accepts a slot whose table never opened; the slot is emptied in either case.
void close(Value& slot) {
    if (DBFSERVER* t = table(slot))
        if (t->used()) t->CLOSE();
    slot = Value();
}

// The standard variables the format environment fills, private to the run.
const rt::Symbol kFormatVariables[] = {
    names::core::var::MSTATION(),         names::core::var::MNAME(),          names::core::var::MADDRESS(),
    names::core::var::MADDRESS1(),        names::core::var::MADDRESS2(),      names::core::var::MPHONE1(),
    names::core::var::MPHONE2(),          names::core::var::MTELEX(),         names::core::var::MFAX(),
    names::core::var::MSIGNAUTH(),        names::core::var::MRSTNO(),         names::core::var::MCSTNO(),
    names::core::var::MLICNO(),           names::core::var::MRESPHONE(),      names::core::var::MPIN(),
    names::TBWINFMTREPORT::Var::COPIES(), names::mail::var::GCONST(),         names::mail::var::CCOMPANY(),
    names::reports::var::_LEFT(),         names::reports::var::_RIGHT(),      names::reports::var::_CENTER(),
    names::reports::var::OTBR(),          names::TBWINFMTREPORT::Var::OFONT()};

}  // namespace letterprint_cpp

using namespace letterprint_cpp;

Value LMPRINT::EXPOSE(rt::Args a) {
    // A number that is missing its numeric type becomes 0, and fractions are dropped.
    MLETNO = a[0].is_number() ? static_cast<int64_t>(a[0].number_value()) : 0;
    return TBWINREPORT::EXPOSE({Value("Letter Print")});
}

Value LMPRINT::DRAWWINDOW(rt::Args a) { return TBWINREPORT::DRAWWINDOW(a); }

Value LMPRINT::UPDATEPARAM(rt::Args a) {
    USEZEROTEAR = false;
    CREATELETFILE({});
    return TBWINREPORT::UPDATEPARAM(a);
}

// Makes PRNFILE by running the letter type's script with the print directed into it. A PRNFILE
// already on disk is kept, so a letter is rendered only while its file is absent. The result is
// TRUE in every case; render_fault tells when the script did not load or the type's table has no
// row for the letter.
Value LMPRINT::CREATELETFILE(rt::Args) {
    using mailing::letters::type_file;
    render_fault.clear();
    // The frame lives until the method returns, so the script's lines find these variables by name
    // while they run.
    rt::dyn::PrivateFrame frame;
    for (const rt::Symbol& name : kFormatVariables) frame.declare(name);
    frame.declare(names::reports::var::USEDOSLENGTH(), Value(true));
    frame.declare(names::reports::var::LDOSBASED(), Value(true));
    frame.declare(names::exchange_mailing::var::MSENDBY(), Value(std::string(25, ' ')));
    frame.declare(names::exchange_mailing::var::MLMREFNO(), Value(std::string(10, ' ')));
    frame.declare(names::exchange_mailing::var::DATAFILE());

    Value letters(tables::open_checked(names::tables_kn_masters::cls::LETMAST(), names::LETMAST::Tag::LM_NO(), true));
    Value book(tables::table_by_name(names::tables_kn_masters::cls::PAMAILINGLIST()));
    Value types(tables::open_checked(names::tables_kn_masters::cls::LETHDR(), names::LETHDR::Tag::LH_CD(), true));
    frame.declare(names::exchange_mailing::var::OLETMAST(), letters);
    frame.declare(::names::LMPRINT::Var::ONAME(), book);
    if (DBFSERVER* b = letterprint_cpp::table(book)) b->lib_setorder(names::NAME::Tag::NM_CD());
    UPDATEFORFORMAT(Value());

    std::string code;
    core::TableOf<LETMAST>* l = letterprint_cpp::table(letters);
    const bool found = l && l->seek(Value(MLETNO), false);
    if (found) {
        code = rt::string_or_empty(l->get(names::LETMAST::Fld::LMLHCODE()));
        // The code is sought as stored; its blanks are trimmed only afterwards, for the file
        // names, the order's name and the messages.
        if (core::TableOf<LETHDR>* t = letterprint_cpp::table(types); t && t->seek(Value(code), false))
            LEDITABLE = rt::is_true(t->get(names::LETHDR::Fld::LHEDITDTL()));
        code = rt::alltrim(code);
    }
    PRNFILE = mailing::letters::letter_file(static_cast<long>(MLETNO));
    const std::string data_file = found ? type_file(code, ".DBF") : std::string();
    const std::string script = found ? type_file(code, ".DBT") : std::string();
    // data_file is empty unless the letter was found, so inside this block l is known to be
    // non-null and is used without a test.
    if (!data_file.empty() && os::is_file(data_file) && os::is_file(script) && !os::is_file(PRNFILE)) {
        // The print settings are borrowed to write into the file and put back below whether or not
        // PRINTON succeeds, so the real print still follows the user's choice.
        const int64_t kind = PRINTOPT;
        const bool dos = DOSBASED;
        DOSBASED = true;
        if (rt::is_true(PRINTON({Value(3), Value(PRNFILE)}))) {
            // The script's lines and the print's end are one run: one memory
            // budget, the script's variables seen by the lines after it and
            // by the page's end, and what it changes of the variables,
            // settings and tables ends with it.
            std::optional<rt::StoredRunScope> run;
            rt::Ref<DBFSERVER> data =
                core::make_table(names::core::cls::DBFSERVER(), {.file = data_file, .shared = true, .readonly = true});
            // The order, named by the type's code, must be set before the seek by letter number.
            // The comma expression ignores the result of setting it; only an unopened table or a
            // failed seek makes row false.
            const bool row = data && data->used() && (data->lib_setorder(Value(code)), true) &&
                             data->seek(Value(MLETNO), false);
            if (data && data->used()) rt::dyn::set(names::exchange_mailing::var::DATAFILE(), Value(data));
            // Places the address book on the letter's party before any script line runs.
            if (DBFSERVER* b = letterprint_cpp::table(book)) b->seek(l->get(names::LETMAST::Fld::LMCLCODE()), false);
            rt::dyn::set(names::exchange_mailing::var::MSENDBY(), Value(std::string(20, ' ')));
            rt::dyn::set(names::exchange_mailing::var::MLMREFNO(),
                         Value(mailing::letters::letter_reference(l->get(names::LETMAST::Fld::LMDATE()),
                                                                  static_cast<long>(MLETNO))));
            if (row) {
                // The script is a stored text: the loader compiles it with
                // the restricted function set, and refuses it whole when a
                // line does not compile.
                Value blocks(rt::Array{});
                if (LOADFMT(Value(script), blocks, OOWNER) > 0) {
                    // Begun only after a successful load; otherwise run stays empty and the reset
                    // below does nothing.
                    run.emplace();
                    for (const Value& b : blocks.array_value()) {
                        if (!CONTINUED) break;
                        rt::eval(b);
                    }
                } else {
                    render_fault = "The print script of Letter Type " + code + " could not be loaded.";
                }
            } else {
                render_fault = "Letter Type " + code + " holds no values for this letter.";
            }
            // Reached on the failure paths too, because PRINTON has already begun the print. It
            // must precede the reset, as the page's end still needs the script's variables.
            PRINTOFF({Value(false), Value(), Value(false)});
            run.reset();
            if (data && data->used()) data->CLOSE();
        }
        DOSBASED = dos;
        PRINTOPT = kind;
    }
    // When nothing was rendered, an empty file is created, so the preview and PRINTLETTER have one
    // to open.
    if (!os::is_file(PRNFILE)) std::ofstream(os::resolve(PRNFILE), std::ios::binary);
    letterprint_cpp::close(types);
    letterprint_cpp::close(book);
    letterprint_cpp::close(letters);
    return Value(true);
}

Value LMPRINT::START(rt::Args) { return RUNSTART({}); }

// The preview is used only if the type is editable and a preview object is available; then this
// returns with nothing printed yet. In the other cases the letter is printed at once.
Value LMPRINT::RUNSTART(rt::Args) {
    UPDATEFORFORMAT(Value());
    if (LEDITABLE) {
        const Value preview = reports::text_preview(OOWNER);
        if (preview.is_object()) {
            rt::send(preview, names::xmlset::FILEOBJECT::Msg::CREATE(),
                     {Value(REPONAME), Value(PRNFILE), Value(this), Value(true)});
            rt::send(preview, gui::msg::SHOW());
            return Value(true);
        }
    }
    return PRINTLETTER({});
}

// Reads the file afresh, so changes saved to it after rendering are printed.
Value LMPRINT::PRINTLETTER(rt::Args) {
    LPRINTCOMP = false;
    std::ifstream in(os::resolve(PRNFILE), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    // The added CR LF ends an unfinished last line: "A" prints one line, while "A" with its own CR
    // LF prints "A" and a blank one. An empty file gives a single blank line.
    for (const std::string& line : mailing::letters::wrap_lines(s.str() + "\r\n", 77)) {
        if (!CONTINUED) break;
        QOUTROW({Value(line)});
    }
    // Also runs after a cancelled loop, so the print is closed either way.
    PRINTOFF({Value(true), Value(), Value(false)});
    return Value(true);
}

Value LMPRINT::EDITSAVE(rt::Args) { return PRINTLETTER({}); }
// Quitting prints too, with the text as the file holds it.
Value LMPRINT::EDITQUIT(rt::Args) { return PRINTLETTER({}); }

const rt::Class& LMPRINT::static_class() {
    // Built once, at the first call; asking for the parent's class here makes sure that one exists
    // first.
    static const rt::Class& c =
        rt::ClassDef<LMPRINT>("LMPRINT", TBWINFMTREPORT::static_class()).creatable().declared().build();
    return c;
}
