/*
 * Builds the month files' names from the stockist code and a day, and keeps the choices of an
 * export run. The code is held in GCSTOCKISTSEP, the two transfer switches in the runtime's public
 * variables. A typed code should pass stockist_code_problem() first, because stockist_part() never
 * refuses one: it cuts, replaces and fills until the code fits a name.
 */
#include "transfer/vrqnames.h"

#include <cstring>

#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/monthpack.h"
#include "transfer/names.var.h"

rt::Value GCSTOCKISTSEP{""};

namespace transfer {

namespace {

// A variable that has not been created yet yields `start`, so the switches can be read before
// set_transfer() has run: sales on, purchases off.
rt::Value run_value(rt::Symbol name, const rt::Value& start) {
    const rt::Value* v = rt::dyn::find(name);
    return v ? *v : start;
}

}  // namespace

// The stockist code lives in GCSTOCKISTSEP, which the export window reads too.
std::string stockist_code() { return rt::string_or_empty(GCSTOCKISTSEP); }

// Stored at exactly 15 characters, so stockist_code() returns "A12" with 12 characters of padding;
// stockist_part() trims before it cuts.
void set_stockist_code(const std::string& code) {
    GCSTOCKISTSEP = rt::Value(rt::padr(rt::left(code, 15), 15));
}

bool sale_transfer() { return rt::is_true(run_value(::names::transfer::var::GLSALETRANSFER(), rt::Value(true))); }
bool purchase_transfer() {
    return rt::is_true(run_value(::names::transfer::var::GLPURCHASETRANSFER(), rt::Value(false)));
}

void set_transfer(bool sale, bool purchase) {
    rt::dyn::set_public(::names::transfer::var::GLSALETRANSFER(), rt::Value(sale));
    rt::dyn::set_public(::names::transfer::var::GLPURCHASETRANSFER(), rt::Value(purchase));
}

void reset_transfer_state() {
    GCSTOCKISTSEP = rt::Value("");
    set_transfer(true, false);
}

// Trimming comes before the cut, so leading blanks use up none of the four places: " 1234 " gives
// "1234", "A 12" gives "A012" and "A12" gives "0A12".
std::string stockist_part(const std::string& code) {
    std::string c = rt::left(rt::alltrim(code), 4);
    // A character that would end the name, split it into folders or
    // widen its stem (a blank, a path separator, a dot, a wildcard, a
    // control character) is written as "0": the code is typed by the user.
    for (char& ch : c)
        if (static_cast<unsigned char>(ch) <= ' ' || std::strchr("\\/:*?\"<>|.", ch)) ch = '0';
    return rt::padl(c, 4, '0');
}

// An empty result means the code is acceptable. Otherwise the first problem found is returned as a
// sentence for the user.
std::string stockist_code_problem(const std::string& code) {
    const std::string c = rt::alltrim(code);
    const std::string shown = "The stockist code \"" + c + "\"";
    if (c.empty()) return "Enter the stockist code: the VRQ files are named by it and carry it in every row.";
    if (c.size() > 4)
        return shown + " has " + std::to_string(c.size()) +
               " characters. A VRQ stockist code has at most 4: the file names and the STK_CODE field hold 4.";
    for (char ch : c) {
        const auto u = static_cast<unsigned char>(ch);
        if (ch == ' ')
            return shown + " holds a blank. A VRQ stockist code is written without blanks: a file name holds none.";
        // Control characters are shown as "?" so that the message stays readable.
        if (os::unfit_in_file_name(ch) || ch == '.')
            return shown + " holds \"" + std::string(1, u < ' ' || u == 127 ? '?' : ch) +
                   "\", which a file name cannot hold.";
    }
    if (c == CLOSING_STOCKIST)
        return shown + " marks the closing row of every VRQ file; it cannot be a stockist's code.";
    return {};
}

// Only the year's last digit enters the stem, so March 2015 and March 2025 give the same name.
std::string vrq_stem(const std::string& code, int32_t day) {
    rt::Ymd d = rt::day_to_ymd(day);
    std::string month = rt::padl(std::to_string(d.month), 2, '0');
    std::string year = std::to_string(d.year);
    return stockist_part(code) + month + year.substr(year.size() - 1);
}

std::string vrq_name(const std::string& code, int32_t day) { return vrq_stem(code, day) + ".Dbf"; }

// A value that is not a date is taken as day 0.
std::string VRQFILENAMESEP(const rt::Value& date) {
    return vrq_name(stockist_code(), date.is_date() ? date.date_value() : 0);
}

}  // namespace transfer
