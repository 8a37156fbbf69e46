// The default format of a cheque leaf: the date, the payee, the amount in
// words and in figures, and "Ac/Payee Only" between two rules. The two
// editions differ only in the variable of the payee line: the first
// edition's mPayee, the second's mRemark.
#include <string>

#include "formats/defaults/moneyformats.h"
#include "formats/defaults/names.msg.h"

using rt::Value;

namespace formats::money_formats {

namespace cheques_cpp {

void write(const char* payee) {
    put("FirstLine", "{||Lines := 9}");
    const char* b = "Lines";
    put(b, "{||ROut(DToC(mChqDate),PageWidth(),_RIGHT)}");
    put(b, R"({||ROut(" ",6),;)");
    put(b, std::string("   RROut(") + payee + ",PageWidth()-5,_LEFT)}");
    put(b, R"({||Rout("")})");
    put(b, R"({||ROut(" ",6),;)");
    // Long words print compressed over the rest of the line, in compressed
    // characters, so that the amount in words is never cut short.
    put(b,
        R"(   RROut(Alltrim(mAmtInWords)+" Only",iif(Len(mAmtInWords)>60,(PageWidth()-6)*1.7,PageWidth()),_LEFT,iif(Len(mAmtInWords)>60,_COMPRESS,_NORMAL) )})");
    put(b, R"({||ROut(Tran(mChqAmount,"999999999.99 "),PageWidth(),_RIGHT)})");
    put(b, R"({||Rout("")})");
    put(b, R"({||ROut("===============",PageWidth(),_CENTER,_DS)})");
    put(b, R"({||ROut(" Ac/Payee Only ",PageWidth(),_CENTER,_DS)})");
    put(b, R"({||ROut("===============",PageWidth(),_CENTER,_DS)})");
    put(b, "***End Of File");
}

Value CREATECHQUEFMT(FORMAT&, rt::Args) {
    write("mPayee");
    return Value(true);
}

Value CCREATECHQUEFMT(FORMAT&, rt::Args) {
    write("mRemark");
    return Value(true);
}

const DefaultWriter kChequeWriters[] = {{&::names::formats_defaults::msg::CREATECHQUEFMT, &CREATECHQUEFMT},
                                        {&::names::formats_defaults::msg::CCREATECHQUEFMT, &CCREATECHQUEFMT}};

}  // namespace cheques_cpp

std::span<const DefaultWriter> cheque_writers() { return cheques_cpp::kChequeWriters; }

}  // namespace formats::money_formats
