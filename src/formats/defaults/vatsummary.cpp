// The default format of the VAT summary, first edition (CREATEVSFMT) and
// second (CCREATEVSFMT). Its body comes from the summary report: a list of
// {amount expression, caption} rows, one format line each, captions and
// expressions padded to the widest of the list so that the lines line up;
// the last nine rows are set off by an underline.
#include <algorithm>
#include <string>
#include <vector>

#include "formats/defaults/moneyformats.h"
#include "formats/defaults/names.msg.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

using rt::Value;

namespace formats::money_formats {

namespace vatsummary_cpp {

struct Row {
    std::string expression;
    std::string caption;
};

std::vector<Row> rows_of(const Value& arg) {
    std::vector<Row> rows;
    if (!arg.is_array()) return rows;
    for (const Value& r : arg.array_value()) {
        const rt::Array pair = r.is_array() ? r.array_value() : rt::Array();
        rows.push_back({rt::string_or_empty(pair.get(1)), rt::string_or_empty(pair.get(2))});
    }
    return rows;
}

// The caption as a text literal of the format language. A caption is data
// (an account's name, as a rule): it goes between double quotes as it is,
// and one that holds a double quote itself is put between other delimiters
// so that it cannot end the literal and become part of the line's code.
std::string caption_literal(const std::string& padded) {
    if (padded.find('"') == std::string::npos) return '"' + padded + '"';
    if (padded.find('\'') == std::string::npos) return '\'' + padded + '\'';
    if (padded.find(']') == std::string::npos) return '[' + padded + ']';
    std::string out = "\"";
    for (char c : padded) out += c == '"' ? std::string("\"+Chr(34)+\"") : std::string(1, c);
    return out + '"';
}

bool write(const Value& arg, bool second_edition) {
    const std::vector<Row> rows = rows_of(arg);
    if (rows.empty()) {
        util::error_box(second_edition ? "Insufficient Data to Create Format\r\nUse 'Print Vat Summary' Report"
                                       : "InSufficient Data To Create Format\r\nUse 'Print VAT SUMMARY' Report");
        return false;
    }
    size_t caption_width = 0;
    size_t expression_width = 0;
    for (const Row& r : rows) {
        caption_width = std::max(caption_width, r.caption.size());
        expression_width = std::max(expression_width, r.expression.size());
    }
    // The first of the last nine rows; a shorter list has no such row and
    // so no underline among its rows.
    const long last_nine = static_cast<long>(rows.size()) - 8;

    put("FirstLine", "{|| lCheckPage:=.t.,HeadLines:=8}");
    const char* h = "HeadLines";
    put(h, "{|| ROut(AllTrim(mName)           ,PageWidth()/2 ,_CENTER,_EXP)}");
    put(h, "{|| RROut(AllTrim(mAddress)       ,PageWidth(),_CENTER,_NORMAL)}");
    put(h,
        R"~({|| ROut("Phone : (O)"+AllTrim(mphone1)+iif(!Empty(mresphone),",(R)"+AllTrim(mresphone),""),PageWidth(),_CENTER,_NORMAL)})~");
    put(h, R"({|| ROut(AllTrim(RSTPRMPT)+" No:"+mRstNo ,PageWidth()/2  ,_LEFT  ,_NORMAL),;)");
    put(h, R"(    RROut("CST No:"+mcstno,PageWidth()-PageWidth()/2     ,_RIGHT ,_NORMAL)} )");
    put(h, R"({|| ROut("",10,_LEFT,_NORMAL),;)");
    const std::string title =
        R"(    RROut(AllTrim(mbkname)+" From "+dtoc(idate)+" upto "+dtoc(ldate),PageWidth()-20,_CENTER,_NORMAL))";
    if (second_edition) {
        put(h, title + ",;");
        put(h, R"(    RROut("Page No:"+Trans(PageCount(),"99"),10,_RIGHT,_NORMAL)})");
    } else {
        put(h, title + "}");
    }
    put(h, "ROutUnderLine()");
    put(h, R"({||ROut("Particulars",PageWidth()-30,_LEFT,_NORMAL),;)");
    put(h, R"(   RROut("Amount",20,_RIGHT,_NORMAL)})");
    put(h, "ROutUnderLine()");

    for (size_t i = 0; i < rows.size(); ++i) {
        const long n = static_cast<long>(i) + 1;
        if (n != 1 && n == last_nine) put(h, "ROutUnderLine()");
        put(h, "{|| Rout(" + caption_literal(rt::padr(rows[i].caption, caption_width)) +
                   ",PageWidth()-30,_LEFT,_NORMAL),RROut(Trans(" + rt::padr(rows[i].expression, expression_width) +
                   R"(,"99999999999.99"),20,_RIGHT,_NORMAL)})");
    }
    put(h, "ROutUnderLine()");
    for (const char* comment :
         {"* EndofFile", "**************", "* //// => Accounts used to summarized data", "**************",
          "* To get any account's transaction's summary amount you can use following code :",
          "* GetGlTransAmt(AccountCode,iDate,lDate)", "**************", "* You can use following variables also "})
        put(h, comment);
    for (const char* prefix : {"SI", "PI", "SR", "PR"}) {
        std::string list = "* ";
        const char* names[] = {"postamt",     "abtamt",      "taxamt",      "scamt",       "adscamt",
                               "taxableamt", "ftaxableamt", "ftaxamt",     "mrpvalue",    "fmrpvalue"};
        for (size_t k = 0; k < std::size(names); ++k) list += (k ? "," : "") + std::string(prefix) + names[k];
        put(h, list);
    }
    for (const char* comment : {"**************", "* following variables are free,you can use it to add/subtract to variables",
                                "* cargo1,cargo2,cargo3,cargo4,cargo5,cargo6,cargo7,cargo8,cargo9,cargo10",
                                "* like cargo1:=SITaxamt-SRTaxAmt     ==Net Sales Tax ",
                                "* like cargo1:=SI4_Taxamt+SI8_TaxAmt ==Total tax on Sales ", "* End of File"})
        put(h, comment);
    return true;
}

Value CREATEVSFMT(FORMAT&, rt::Args a) { return Value(write(a[0], false)); }
Value CCREATEVSFMT(FORMAT&, rt::Args a) { return Value(write(a[0], true)); }

const DefaultWriter kVatSummaryWriters[] = {{&::names::formats_defaults::msg::CREATEVSFMT, &CREATEVSFMT},
                                            {&::names::formats_defaults::msg::CCREATEVSFMT, &CCREATEVSFMT}};

}  // namespace vatsummary_cpp

std::span<const DefaultWriter> vat_summary_writers() { return vatsummary_cpp::kVatSummaryWriters; }

}  // namespace formats::money_formats
