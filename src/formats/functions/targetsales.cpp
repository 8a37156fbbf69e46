// The table of the monthly target-versus-sales statement on a text-mode
// report, and the month number and pair look-up such statements use.
#include <array>
#include <string>

#include "core/globalconst.names.h"
#include "core/printcodes.names.h"
#include "formats/functions/reportfunctions.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/tbreport.h"
#include "reports/tbreport.names.h"
#include "tables/kit/events.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/helpers.h"

using rt::Args;
using rt::Value;

namespace targetsales_cpp {

using Numbers = std::array<double, 9>;

// The pictures of the nine number columns of the summary block; "|" is the
// column rule. With the 13 characters of the name part a row is 145 wide.
constexpr const char* kPictures[9] = {
    "|9999999999",   "|999999999999", "|99999999999999", "|99999999999999", "|     9999999.99          ",
    "|999999999999", "|999999999999", "|999999999999",   "|999999999999"};

// The heading of the twelve columns, after its rule of 145 "_".
constexpr const char* kHeading[4] = {
    "|                    |        |         |              Current Month's Units                "
    "|    Current Cumm Units     | %    | Cumm.  | Trade |",
    "|     Product        | Packing|   KTS   |___________________________________________________"
    "|___________________________|      |  LY    | Price |",
    "|                    |        |  Price  |    Target   |    Sales    "
    "| EXP/RTD |    Actual   |    Target   |    Sales    |Achi. | Units  |       |",
    "|        1           |    2   |    3    |      4      |      5      "
    "|    6    |      7      |      8      |      9      |  10  |   11   |   12  |",
};

// A number in its picture; a negated zero prints as zero.
std::string in_picture(double n, const char* picture) { return rt::transform(Value(n + 0.0), picture); }

// Each picture brings its own leading rule, so the pieces join as they are: widths of 11, 13, 15,
// 15, 26 and four times 13 make 132, and the name's 13 bring it to 145.
std::string numbers_text(const Numbers& n) {
    std::string s;
    for (size_t i = 0; i < n.size(); ++i) s += in_picture(n[i], kPictures[i]);
    return s;
}

// Row i of the summary: its name and nine numbers.
rt::Array row_of(const rt::Array& rows, size_t i) {
    // An element that is no array is taken as an empty row, not as an error.
    const Value& r = rows.get(i);
    return r.is_array() ? r.array_value() : rt::Array();
}
Numbers numbers_of(const rt::Array& row) {
    Numbers n{};
    // Element 1 of a row is its name, so the nine numbers are elements 2 to 10.
    for (size_t i = 0; i < n.size(); ++i) n[i] = tables::num(row.get(i + 2));
    return n;
}
// The label takes four characters and leaves nine for the name; a longer one is cut to keep the
// columns in line: (2) ZYDUS CADILA becomes (2) ZYDUS CAD.
std::string numbered(int label, const rt::Array& row) {
    return rt::padr("(" + std::to_string(label) + ") " + rt::string_or_empty(row.get(1)), 13) +
           numbers_text(numbers_of(row));
}

// The total of the first two rows; its fifth column is the percentage of
// the fourth on the third.
std::string total_row(const rt::Array& rows) {
    const Numbers a = numbers_of(row_of(rows, 1)), b = numbers_of(row_of(rows, 2));
    Numbers t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = a[i] + b[i];
    // Replaces the sum of two percentages that the loop left here: sales of 1100 and 700 on
    // targets of 1200 and 800 give 1800 / 2000 * 100 = 90, not 179.17.
    t[4] = tables::num(ADVDIV(Value(a[3] + b[3]), Value(a[2] + b[2]))) * 100;
    return "TOTAL (1)+(2)" + numbers_text(t);
}

std::string code_of(const Value& codes, const rt::Symbol& name) { return rt::string_or_empty(rt::access(codes, name)); }

}  // namespace targetsales_cpp

namespace formats {

using namespace targetsales_cpp;

Value PRINTBOTTOM(Args a) {
    TBREPORT* report = a[0].is_object() ? dynamic_cast<TBREPORT*>(a[0].object_value()) : nullptr;
    if (!report) throw rt::Error::arg("PRINTBOTTOM", a, "The report is not a text-mode report");
    const Value& codes = a[1];
    const std::string compress = code_of(codes, names::core::FONTCONSTCLASS::Msg::COMPRESS()),
                      comp_off = code_of(codes, names::core::FONTCONSTCLASS::Msg::COMP_OFF());
    const rt::Array rows = a[2].is_array() ? a[2].array_value() : rt::Array();
    // Sent by name rather than called, so that a report class with its own QOUT gets the lines.
    auto out = [&](const Value& text) { rt::send(*report, names::TBREPORT::Msg::QOUT(), {text}); };

    // n is the next row to print; a numbered row is printed only while another follows it, and the
    // total leaves n alone. Five rows take n to 5; three stop it at 3, with no total.
    size_t n = 1;
    if (rows.size() > n) out(Value(compress + numbered(1, row_of(rows, n++))));
    if (rows.size() > n) out(Value(numbered(2, row_of(rows, n++))));
    if (rows.size() > n) out(Value(total_row(rows)));
    if (rows.size() > n) out(Value(numbered(3, row_of(rows, n++))));
    if (rows.size() > n) out(Value(numbered(4, row_of(rows, n++)) + comp_off));

    const double month1 = tables::num(a[4]), earlier1 = tables::num(a[5]);
    const double month2 = tables::num(a[6]), earlier2 = tables::num(a[7]);
    // The amounts arrive positive and print negative, the cumulative one with this month added: 3
    // and 5 print as -3 and -8. The blanks repeat the widths of kPictures and must change with
    // them.
    out(Value(compress + "EXP/RTD      |" + std::string(10, ' ') + in_picture(-month1, "|999999999999") + "|" +
              std::string(14, ' ') + in_picture(-(earlier1 + month1), "|99999999999999") + "|" + std::string(25, ' ') +
              "|" + std::string(12, ' ') + in_picture(-month2, "|999999999999") + "|" + std::string(12, ' ') +
              in_picture(-(earlier2 + month2), "|999999999999") + comp_off));
    // The row n stopped at gives only its first element, without number columns.
    if (rows.size() >= n) out(row_of(rows, n).get(1));

    const std::string ul = code_of(codes, names::core::FONTCONSTCLASS::Msg::UL()),
                      ul_off = code_of(codes, names::core::FONTCONSTCLASS::Msg::UL_OFF());
    // The codes span lines: compress opens the first and comp_off closes the last, while ul covers
    // the last two.
    report->HEADLINE = Value(rt::Array{Value(compress + std::string(145, '_')), Value(kHeading[0]), Value(kHeading[1]),
                                       Value(ul + kHeading[2]), Value(kHeading[3] + ul_off + comp_off)});
    rt::send(*report, names::TBREPORT::Msg::PRINTHEADLINE());

    if (a[3].is_array()) {
        const rt::Array body = a[3].array_value();
        for (const Value& line : body) {
            // Asked before each line, so a quit while a line prints lets that line finish and
            // stops before the next.
            if (!report->CONTINUED) break;
            out(Value(compress + rt::string_or_empty(line) + comp_off));
            tables::let_window_events_run();
        }
    }
    return Value(true);
}

Value CHKMONTH(Args a) {
    if (!a[0].is_date()) throw rt::Error::arg("CHKMONTH", a);
    const Value reference =
        a[1].is_nil() ? util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE(), Value()) : a[1];
    const rt::Ymd d = rt::day_to_ymd(a[0].date_value());
    const int reference_year = reference.is_date() ? rt::day_to_ymd(reference.date_value()).year : 0;
    // Only the calendar years are compared: with a reference in 2014, June 2014 is 6 and February
    // 2015 is 14, but May 2013 is 17. A reference that is no date counts as year 0.
    return Value(d.year == reference_year ? d.month : d.month + 12);
}

Value RATIOSCAN(Args a) {
    if (!a[0].is_array()) return Value(0);
    const rt::Array pairs = a[0].array_value();
    const size_t count = pairs.size();
    for (size_t i = 1; i <= count; ++i) {
        const Value& pair = pairs.get(i);
        // Elements that are no arrays are passed over, the first match ends the search, and its
        // second element is returned as it stands, whatever its type.
        if (pair.is_array() && rt::equal(pair.array_value().get(1), a[1])) return pair.array_value().get(2);
        tables::let_window_events_run();
    }
    return Value(0);
}

}  // namespace formats
