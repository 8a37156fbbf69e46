/*
 * Prints one stored depreciation chart, driven by a single table, kDepColumns, that gives a column
 * its caption, width, format and source field. EXPOSE notes which chart is wanted and hands over
 * to the base report. DEFINECOLUMNS turns the table into decl_ and then fits the resulting columns
 * with text blocks. START finds the chart's lines in DEPDTL and adds a row for each. Both
 * DEFINECOLUMNS and START go by position in kDepColumns, so values land under the right captions
 * only while they keep to its order.
 */
#include "accounts/tax/depprint.h"

#include <array>

#include "accounts/tax/depprint.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.value.h"
#include "reports/reportcol.h"
#include "reports/tbarray.names.h"
#include "reports/tbwinreport.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/kit/byname.h"
#include "util/context.h"
#include "util/words.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace depprint_cpp {

// How a column prints its value: the amount with Dr or Cr, blanks for a
// zero, or the serial number.
enum class DepShown { DrCr, BlankZero, Serial, Plain };

struct DepColumn {
    // Where DEFINECOLUMNS stores the column object once the report has made it.
    Value DEPPRINT::*member;
    rt::NameConstant name;  // the column's name: the member's constant
    const char* lines[4];  // nullptr: the year's end; "" an empty line; "@" the previous year's end
    core::SpecDecl spec;
    rt::NameConstant font;  // a reports value
    int alignment;
    DepShown shown;
    // May be nullptr only with DepShown::Plain: dpp_text_block makes a std::string of it for the
    // other kinds.
    const char* picture;
    bool total;
    // nullptr in the first two entries, whose values START works out itself; later entries need
    // one, because START calls it unchecked.
    rt::NameConstant field;  // the DEPDTL field of a row's value
};

// Being a null pointer, this marker has to be tested before a caption line is treated as text.
constexpr const char* kDepYearEnd = nullptr;
// The order here is the printed order. The serial number and the particular must stay the first
// two entries, since START supplies those values by hand and reads fields from the third entry on.
const DepColumn kDepColumns[] = {
    {&DEPPRINT::SNOCOL,
     &names::DEPPRINT::Msg::SNOCOL,
     {"", "S.No.", "", ""},
     {&fsc::NUMERICFS, "5"},
     &names::reports::value::FONTSMALL,
     2,
     DepShown::Serial,
     "9999",
     false,
     nullptr},
    {&DEPPRINT::PARTCOL,
     &names::DEPPRINT::Msg::PARTCOL,
     {"", "Particular", "", ""},
     {&fsc::CHARACTERFS, "30"},
     &names::reports::value::FONTCONTINUE,
     1,
     DepShown::Plain,
     nullptr,
     false,
     nullptr},
    {&DEPPRINT::BALCOL,
     &names::DEPPRINT::Msg::BALCOL,
     {"", "I.T.", "Op.Bal", ""},
     {&fsc::NUMERICFS, "15,2"},
     &names::reports::value::FONTCONTINUE,
     2,
     DepShown::DrCr,
     "999999999999.99",
     true,
     &names::DEPDTL::Fld::DPDOPBAL},
    {&DEPPRINT::ADDCOL,
     &names::DEPPRINT::Msg::ADDCOL,
     {"GROSS", "Addition", "Dur. The", "Year/Adj"},
     {&fsc::NUMERICFS, "13,2"},
     &names::reports::value::FONTCONTINUE,
     2,
     DepShown::DrCr,
     "9999999999.99",
     true,
     &names::DEPDTL::Fld::DPDDR},
    {&DEPPRINT::DEDUCTCOL,
     &names::DEPPRINT::Msg::DEDUCTCOL,
     {"BLOCK", "Deduction", "Dur. The", "Year/Adj"},
     {&fsc::NUMERICFS, "13,2"},
     &names::reports::value::FONTCONTINUE,
     2,
     DepShown::DrCr,
     "9999999999.99",
     true,
     &names::DEPDTL::Fld::DPDCR},
    {&DEPPRINT::ASONCOL,
     &names::DEPPRINT::Msg::ASONCOL,
     {"", "As On ", "", kDepYearEnd},
     {&fsc::NUMERICFS, "15,2"},
     &names::reports::value::FONTCONTINUE,
     2,
     DepShown::DrCr,
     "999999999999.99",
     true,
     &names::DEPDTL::Fld::DPDBALAMT},
    {&DEPPRINT::ITDEPCOL1,
     &names::DEPPRINT::Msg::ITDEPCOL1,
     {"", "I.T.", "Depr. Upto", "@"},
     {&fsc::NUMERICFS, "15,2"},
     &names::reports::value::FONTCONTINUE,
     2,
     DepShown::DrCr,
     "999999999999.99",
     true,
     &names::DEPDTL::Fld::DPDDPOPBAL},
    {&DEPPRINT::ITDEPCOL2,
     &names::DEPPRINT::Msg::ITDEPCOL2,
     {"DEPRECIATION", "I.T.", "Depr.", "Year/Adj"},
     {&fsc::NUMERICFS, "18,2"},
     &names::reports::value::FONTCONTINUE,
     2,
     DepShown::DrCr,
     "999999999999999.99",
     true,
     &names::DEPDTL::Fld::DPDDPPROV},
    {&DEPPRINT::DEDADJCOL,
     &names::DEPPRINT::Msg::DEDADJCOL,
     {"", "Deduction", "Adujst.", ""},
     {&fsc::NUMERICFS, "15,2"},
     &names::reports::value::FONTCONTINUE,
     2,
     DepShown::DrCr,
     "999999999999.99",
     true,
     &names::DEPDTL::Fld::DPDDEDADJ},
    {&DEPPRINT::TOTALCOL,
     &names::DEPPRINT::Msg::TOTALCOL,
     {"", "Total", "Dep.Upto", kDepYearEnd},
     {&fsc::NUMERICFS, "15,2"},
     &names::reports::value::FONTCONTINUE,
     2,
     DepShown::DrCr,
     "999999999999.99",
     true,
     &names::DEPDTL::Fld::DPDTDPAMT},
    {&DEPPRINT::WDVCOL1,
     &names::DEPPRINT::Msg::WDVCOL1,
     {"NET", "WDV As On", kDepYearEnd, ""},
     {&fsc::NUMERICFS, "15,2"},
     &names::reports::value::FONTCONTINUE,
     2,
     DepShown::DrCr,
     "999999999999.99",
     true,
     &names::DEPDTL::Fld::DPDCURBAL},
    {&DEPPRINT::WDVCOL2,
     &names::DEPPRINT::Msg::WDVCOL2,
     {"BLOCK", "WDV As On", kDepYearEnd, ""},
     {&fsc::NUMERICFS, "15,2"},
     &names::reports::value::FONTCONTINUE,
     2,
     DepShown::DrCr,
     "999999999999.99",
     true,
     &names::DEPDTL::Fld::DPDLCURBAL},
    {&DEPPRINT::RATECOL,
     &names::DEPPRINT::Msg::RATECOL,
     {"", "Rate", "", ""},
     {&fsc::NUMERICFS, "6,2"},
     &names::reports::value::FONTCONTINUE,
     2,
     DepShown::BlankZero,
     "999.99",
     false,
     &names::DEPDTL::Fld::DPDDPRATE},
};

// Gives a date setting as text, moved by `shift` days: a year starting 01/04/2015 with a shift of
// -1 gives 31/03/2015, the previous year's end. A setting that holds no date goes to dtoc as day
// 0, without the shift.
std::string dpp_setting_text(const rt::Symbol& name, int shift) {
    const Value d = core::setting(GOGLOBALCONST, name);
    return rt::dtoc(d.is_date() ? d.date_value() + shift : 0);
}

// Builds the block that turns a column's value into text. A Plain column gets an empty Value
// instead of a block. The block keeps its own copy of the picture, as it runs long after this call
// has returned.
Value dpp_text_block(DepShown shown, const char* picture) {
    if (shown == DepShown::Plain) return Value();
    const std::string pic = picture;
    return Value(rt::make_block([shown, pic](rt::Args b) {
        switch (shown) {
            // Without the picture's leading blanks, so that the Dr or Cr
            // stays inside the column's width.
            case DepShown::DrCr:
                return Value(rt::alltrim(ACTTRANS(b[0], Value(pic))));
            case DepShown::BlankZero:
                return Value(TRANSFORMZ(b[0], Value(pic)));
            default:
                // Reached by Serial alone, as Plain has already returned above.
                return Value(TRAN(b[0], Value(pic)));
        }
    }));
}

}  // namespace depprint_cpp

using namespace depprint_cpp;

Value DEPPRINT::EXPOSE(rt::Args a) {
    // A missing or non-numeric entry number becomes 0, and a fraction is cut off. Both parameters
    // are set before the base EXPOSE because the report may run within that call, and START reads
    // them.
    MDEPNO = a[0].is_number() ? static_cast<int64_t>(a[0].number_value()) : 0;
    MSR = rt::string_or_empty(a[1]);
    return TBWINREPORT::EXPOSE({Value("Depreciation Chart")});
}

Value DEPPRINT::DEFINECOLUMNS(rt::Args) {
    // The captions' dates are the financial year's as it stands now.
    const std::string end = dpp_setting_text(names::GLOBALCONSTCLASS::Msg::ENDFY(), 0),
                      before = dpp_setting_text(names::GLOBALCONSTCLASS::Msg::STARTFY(), -1);
    // Both lists are emptied so that defining the columns again replaces them instead of adding a
    // second set. The reserve matters: decl_ keeps c_str() pointers into these strings, and a
    // reallocation while the loop adds captions would leave the earlier pointers dangling.
    captions_.clear();
    captions_.reserve(std::size(kDepColumns));
    decl_.columns.clear();
    decl_.compressed = true;
    for (const DepColumn& c : kDepColumns) {
        std::string caption;
        for (int i = 0; i < 4; ++i) {
            const char* l = c.lines[i];
            // Joins the four lines with semicolons, keeping empty ones so that the captions align
            // across columns. ASONCOL becomes ";As On ;;31/03/2016" for a year ending on that
            // date. The null test comes first because std::string cannot be made from a null
            // pointer.
            caption += (i ? ";" : "") + (l == kDepYearEnd ? end : std::string(l) == "@" ? before : std::string(l));
        }
        captions_.push_back(std::move(caption));
        // Taken from the stored string, not from the local `caption`, which has been moved from
        // and ends with this pass.
        const char* shown_caption = captions_.back().c_str();
        decl_.columns.push_back({.name = c.name,
                                 .caption = shown_caption,
                                 .spec = c.spec,
                                 .total = c.total,
                                 .alignment = c.alignment,
                                 .font = c.font});
    }
    // Needs decl_ complete; the column list is read back only after this call.
    reports::define_columns(*this, decl_);
    const Value count = rt::access(COLUMNLIST, names::DBFSERVER::Msg::COUNT());
    const int64_t n = count.is_number() ? static_cast<int64_t>(count.number_value()) : 0;
    // The list's first entry is the engine's own special row.
    for (size_t i = 0; i < std::size(kDepColumns) && static_cast<int64_t>(i) + 2 <= n; ++i) {
        const DepColumn& c = kDepColumns[i];
        // Table index 0 is list entry 2, index 1 is entry 3, and so on. The loop's bound stops at
        // a shorter list, leaving the remaining members as they were.
        Value col = rt::send(COLUMNLIST, names::TBARRAY::Msg::GET(), {Value(static_cast<int64_t>(i) + 2)});
        this->*c.member = col;
        // An entry that is not a TBREPORTCOL is still stored in its member but gets no text block.
        if (auto* rc = dynamic_cast<TBREPORTCOL*>(col.object_value())) {
            rc->CBTEXTBLOCK = dpp_text_block(c.shown, c.picture);
            if (c.member == &DEPPRINT::PARTCOL) rc->SHOWINGRAPH = names::GLOBALTABLE::Fld::NO();
        }
    }
    return Value(true);
}

// Prints heading, rows and totals in that order. Either table may fail to open: without DEPDTL
// there are no rows, and without ACCOUNT the particulars stay blank, but the report still runs to
// its end and returns true.
Value DEPPRINT::START(rt::Args) {
    rt::Ref<DBFSERVER> lines =
        core::open_table(names::tables_accounts::cls::DEPDTL(),
                         {.shared = true, .readonly = true, .order = names::DEPDTL::Tag::DPD_NO()});
    rt::Ref<DBFSERVER> accounts =
        core::open_table(names::tables_accounts::cls::ACCOUNT(),
                         {.shared = true, .readonly = true, .order = names::ACCOUNT::Tag::AC_SR()});
    REPONAME = "Depreciation Chart";
    CONTINUED = rt::is_true(PRINTGROUPHEADING({Value(true)}));
    reports::Rows rows(*this);
    if (lines) {
        // The key is the series in two characters followed by the number in six digits: series IT,
        // number 7 gives "IT000007". The padded series is also what the rows' own field is
        // compared with below.
        const std::string series = rt::padr(MSR, 2);
        lines->seek(Value(series + rt::padl(std::to_string(MDEPNO), 6, '0')), false);
        // Counts from 1 on every run, so a second print does not carry on the serials of the
        // first.
        int64_t n = 1;
        for (; !lines->eof() && rows.going(); lines->skip(1), ++n) {
            // Series and number are checked on every row, the first included, so a seek that lands
            // on another chart adds nothing. Stopping at the first mismatch relies on the DPD_NO
            // order keeping a chart's lines together.
            if (rt::string_or_empty(lines->get(names::DEPDTL::Fld::DPDSR())) != series) break;
            const Value no = lines->get(names::DEPDTL::Fld::DPDNO());
            if (!no.is_number() || static_cast<int64_t>(no.number_value()) != MDEPNO) break;
            std::string particular;
            // An account no longer on file leaves the particular blank; the line is still printed
            // with its amounts.
            if (accounts && accounts->seek(lines->get(names::DEPDTL::Fld::DPDACISNO()), false))
                particular = rt::string_or_empty(accounts->get(names::ACCOUNT::Fld::ACPNAME()));
            // The name is cut to 20 characters although the column is declared 30 wide: "Furniture
            // and Fixtures of the Godown" prints as "Furniture and Fixtur".
            std::vector<Value> values{Value(n), Value(rt::padr(particular, 20))};
            // Starts at 2 because the serial and the particular are already in the list.
            for (size_t i = 2; i < std::size(kDepColumns); ++i) values.push_back(lines->get(kDepColumns[i].field()));
            rows.add(values);
        }
    }
    // Outside the test for the table, so a chart without lines still prints a row of zero totals.
    PRINTTOTALS({Value(1)});
    if (lines) lines->CLOSE();
    if (accounts) accounts->CLOSE();
    PRINTOFF({Value(), Value(true), Value(false)});
    return Value(true);
}

const rt::Class& DEPPRINT::static_class() {
    using R = DEPPRINT;
    // Built once, on the first call. The name given here is the one rt::create finds the report
    // by.
    static const rt::Class& c = rt::ClassDef<R>("DEPPRINT", TBWINREPORT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
