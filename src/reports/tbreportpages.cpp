// The text-mode report's pages: the page-end test before every line, foot
// lines and the "...Continued" line, ejects, the printed page range, the
// page heading (company block, header file, title line, rule, head lines)
// and group headings.
#include <algorithm>

#include "core/printcodes.names.h"
#include "platform/gui/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "reports/reportdef.h"
#include "reports/tbreport.h"
#include "reports/tbreport.names.h"
#include "reports/tbwinreport.names.h"
#include "util/files.h"
#include "util/words.h"

using rt::Value;

namespace tbreportpages_cpp {

// The lines of a text wrapped_lines to the width: every line end starts a new
// line, a longer line breaks after its last blank that fits and a longer
// word is cut at the width.
std::vector<std::string> wrapped_lines(const std::string& text, int32_t width) {
    std::vector<std::string> out;
    // A width of zero or less is raised to 1. The count and the fetch below must use the same
    // width, or the line numbers would not match.
    const int64_t w = std::max<int32_t>(width, 1);
    const int64_t n = rt::mlcount(text, w);
    for (int64_t i = 1; i <= n; ++i) out.push_back(rt::rtrim(rt::memoline(text, w, i)));
    return out;
}

// Anything that is not an array counts as no lines, so callers can loop over FOOTLINE or HEADLINE
// before either is set.
rt::Array lines_array(const Value& v) { return v.is_array() ? v.as_array() : rt::Array(); }

}  // namespace tbreportpages_cpp

using namespace tbreportpages_cpp;

// A blank name, an unreadable file and an empty file all print nothing and raise no error.
void TBREPORT::print_text_file(const std::string& name) {
    if (rt::alltrim(name).empty()) return;
    auto data = os::read_file(DEFAULTDIR(Value(name)));
    if (!data.ok() || data.value.empty()) return;
    for (const std::string& l : wrapped_lines(data.value, PAGEWIDTH)) line(l);
}

// Call this after SKIPPAGE has advanced PAGECOUNT. With STARTPAGE 3 and ENDPAGE 5, reaching page 3
// turns printing on and reaching page 6 turns it off; pages 4 and 5 leave the switch as it is.
void TBREPORT::page_range_switch() {
    if (PAGECOUNT == STARTPAGE)
        SETPRINTON();
    else if (PAGECOUNT > ENDPAGE)
        SETPRINTOFF();
}

// Returns true while the page has room. Otherwise it finishes the page, prints the next page's
// heading and returns false, which tells the caller that the head lines are already out.
bool TBREPORT::CHECKPAGE(rt::Args) {
    const rt::Array foot = lines_array(FOOTLINE);
    // Margins larger than the page leave no room: every line ends its page.
    const int64_t room_for_foot = std::max<int64_t>(int64_t(PAGELENGTH) - PGMARGIN + 1, 0);
    // With PAGELENGTH 60, PGMARGIN 6, PAGEPGMARGIN 0 and one foot line, the reserve is 1 + 6 = 7,
    // so the page ends once LINECOUNT reaches 53. A nonzero PAGEPGMARGIN replaces PGMARGIN here,
    // but not in the cap on the foot lines.
    const int64_t reserve =
        std::min<int64_t>(static_cast<int64_t>(foot.size()), room_for_foot) + (PAGEPGMARGIN != 0 ? PAGEPGMARGIN : PGMARGIN);
    if (LINECOUNT < int64_t(PAGELENGTH) - reserve) return true;
    {
        // The guard covers foot, eject and heading alike, so that none of these lines starts
        // another page end from inside this one.
        PageTestOff off(*this);
        for (const Value& f : foot) QOUT({f});
        if (!foot.empty()) {
            std::string cont = "...Continued";
            // SKIPPAGE has not run yet, so the page that follows is PAGECOUNT + 1.
            if (PRINTPAGE) cont += " Page " + std::to_string(PAGECOUNT + 1);
            line(rt::padl(cont, std::max<int32_t>(PAGEWIDTH - 3, 0)));
        }
        SKIPPAGE({});
        page_range_switch();
        PRINTHEADING({});
    }
    return false;
}

// Ejects by form feed, or by blank lines until LINECOUNT reaches PAGELENGTH. The counter is reset
// only afterwards, because the filling loop depends on it.
bool TBREPORT::SKIPPAGE(rt::Args) {
    {
        PageTestOff off(*this);
        if (PAGESKIP)
            line(std::string(1, '\x0C'));
        else
            for (reports_engine::check_page_length(PAGELENGTH); LINECOUNT < PAGELENGTH;) blank_line();
    }
    LINECOUNT = 0;
    ++PAGECOUNT;
    STATUSMESSAGE({Value("Generating [ Page No. " + std::to_string(PAGECOUNT % 100000) + " ]")});
    return true;
}

// Unlike CHECKPAGE, this prints neither the "...Continued" line nor a heading; a caller that wants
// a heading on the new page must ask for it.
bool TBREPORT::PAGEBREAK(rt::Args) {
    PageTestOff off(*this);
    for (const Value& f : lines_array(FOOTLINE)) QOUT({f});
    SKIPPAGE({});
    page_range_switch();
    return true;
}

bool TBREPORT::SKIPLINES(rt::Args a) {
    PageTestOff off(*this);
    // A fraction is cut off, so 2.9 skips two lines, and an argument that is not a number skips
    // none.
    const int64_t n = a[0].is_number() ? static_cast<int64_t>(a[0].number_value()) : 0;
    for (int64_t i = 1; i <= n; ++i) blank_line();
    return true;
}

bool TBREPORT::PRINTHEADLINE(rt::Args) {
    PageTestOff off(*this);
    for (const Value& h : lines_array(HEADLINE)) QOUT({h});
    return true;
}

bool TBREPORT::PRINTHEADING(rt::Args a) {
    // Read before the first-page branches below clear LPRINTCOMP. Without an argument, the company
    // block therefore appears on the first page and not again after it.
    const bool company = a[0].is_logical() ? a[0].logical_value() : LPRINTCOMP;
    PageTestOff off(*this);
    // This must come before FIRSTPAGE is cleared. A report that set no foot lines gets a single
    // rule as its foot.
    if (FIRSTPAGE && lines_array(FOOTLINE).empty())
        FOOTLINE = Value(rt::Array{Value(UNDERLINE({}))});
    if (ONSCREEN()) {
        if (FIRSTPAGE) FIRSTPAGE = LPRINTCOMP = false;
    } else if (PRINTCOMP) {
        if (company) {
            if (FIRSTPAGE) {
                FIRSTPAGE = LPRINTCOMP = false;
                ++LINECOUNT;
            }
            line(code(names::core::FONTCONSTCLASS::Msg::DS_EXP()) + rt::padc(COMPANY, PAGEWIDTH / 2) +
                 code(names::core::FONTCONSTCLASS::Msg::DS_EXP_OFF()));
            line(code(names::core::FONTCONSTCLASS::Msg::DS()) + rt::padc(COADDRESS, PAGEWIDTH) +
                 code(names::core::FONTCONSTCLASS::Msg::DS_OFF()));
            blank_line();
        }
    } else {
        if (FIRSTPAGE) {
            FIRSTPAGE = LPRINTCOMP = false;
            ++LINECOUNT;
        }
        blank_line();
        blank_line();
        ++LINECOUNT;
    }
    print_text_file(HEADERFILE);
    if (!REPONAME.empty()) {
        const std::string opt = rt::alltrim(OPTREPONAME);
        const std::string title = opt.empty() ? REPONAME : opt;
        const int64_t len = static_cast<int64_t>(title.size());
        // With PAGEWIDTH 80 and a 20-character title, pad is 30. The page number takes 9 + 3 = 12
        // columns and 18 blanks follow, so the title starts at the same column with or without it.
        const int64_t pad = len < PAGEWIDTH ? (PAGEWIDTH - len) / 2 : 0;
        std::string l;
        if (PRINTPAGE)
            l = "Page No. " + rt::padr(std::to_string(PAGECOUNT), 3) + std::string(std::max<int64_t>(pad - 12, 0), ' ');
        else
            l = std::string(pad, ' ');
        l += code(names::core::FONTCONSTCLASS::Msg::DS_EMPH_UL()) + title +
             code(names::core::FONTCONSTCLASS::Msg::D_E_U_OFF());
        // In the same example the title ends at column 50 and 19 blanks follow, which leaves 11
        // columns for the date. The lower bound of 0 keeps a long title from giving a negative
        // count.
        if (PRINTDATE) l += std::string(std::max<int64_t>(pad - 11, 0), ' ') + DTWORDS(CURRENTDATE);
        line(l);
        if (!(ONSCREEN() && DOSBASED)) blank_line();
        if (LPRINTLINE) line(UNDERLINE({}));
    }
    PRINTHEADLINE({});
    return true;
}

bool TBREPORT::PRINTGROUPHEADING(rt::Args a) {
    bool head = a[0].is_logical() ? a[0].logical_value() : true;
    bool fresh = rt::is_true(a[1]);
    // At the top of a page there is nothing to test. When CHECKPAGE ends the page, it has printed
    // the full heading with its head lines, so both requests are dropped.
    if (LINECOUNT != 0 && !CHECKPAGE({})) head = fresh = false;
    if (fresh || FIRSTPAGE) {
        PRINTHEADING({});
        // PRINTHEADING ends with the head lines; leaving head set would print them twice.
        head = false;
    }
    if (head) PRINTHEADLINE({});
    return true;
}

bool TBREPORT::WAITQUIT(rt::Args) {
    // The same members as the window report's, by its names.
    rt::stored_keep_members(*this, {::names::TBWINREPORT::Msg::CONTINUED(), ::names::TBWINREPORT::Msg::FOOTLINE()});
    CONTINUED = false;
    if (!FOOTLINE.is_array()) FOOTLINE = Value(rt::Array());
    // Each call adds one more row, which the next page end or PAGEBREAK prints with the other foot
    // lines.
    FOOTLINE.as_array().add(Value("*****"));
    return true;
}
