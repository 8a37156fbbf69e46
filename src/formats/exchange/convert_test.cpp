// The DOS-format converter's pairs: table fields through their aliases
// into FV calls, the repairs a later pair makes of what a shorter field's
// pair did, and the renames of each edition, applied in list order to a
// real DOS file.
#include "formats/exchange/convert.h"

#include <gtest/gtest.h>

#include "formats/exchange/exchange_testkit.h"
#include "platform/runtime/byref.h"

namespace convert_test {

using namespace exchangetest;

class DosConversion : public ExchangeFixture {
protected:
    // The text of a DOS file after the conversion, as written beside it.
    std::string converted(const std::string& text) {
        testkit::write_file(dir.file("DOSFMT.FMT"), text);
        rt::Ref<rt::Object> w = rt::create("FORMATCONVERTWINDOW"_sym, {Value()});
        std::vector<Value> args{Value("DOSFMT.FMT"), Value(rt::Array())};
        rt::ByRefCall call(args, {1});
        EXPECT_TRUE(rt::is_true(rt::send(*w, "GETWINFMTARRAY"_sym, call.args())));
        EXPECT_TRUE(args[1].is_array());
        return testkit::read_file(dir.file("DOSFMT.Win"));
    }
    // The rename pairs alone, "old>new".
    std::vector<std::string> extra_pairs(const std::string& data) {
        rt::Ref<rt::Object> w = rt::create("FORMATCONVERTWINDOW"_sym, {Value()});
        rt::assign(*w, "MDATA"_sym, Value(data));
        rt::send(*w, "GETEXTRAARRAY"_sym);
        std::vector<std::string> out;
        for (const Value& p : rt::access(*w, "MREPLSTRARR"_sym).array_value())
            out.push_back(rt::string_or_empty(p.array_value().get(1)) + ">" +
                          rt::string_or_empty(p.array_value().get(2)));
        return out;
    }
};

TEST_F(DosConversion, FirstEditionFieldsAndTheirRepairs) {
    EXPECT_EQ(converted("ROut(&CUSTTBL->CUDLNO1)\r\n"
                        "ROut(&BATCHTBL->BHMFGCD)\r\n"
                        "ROut(&HDRTBL->SICRDRNO)\r\n"
                        "ROut(&hdrtbl->sidiscount,12)\r\n"
                        "ROut(&NTTBL->NTNOTE)\r\n"
                        "ROut(&HDRTBL->SIDRAFTDATE)\r\n"
                        "ROut(&HDRTBL->(sifreight+sioctroi))\r\n"),
              "ROut(FV(CUSTTBL,\"CUDLNO1\"))\r\n"
              "ROut(FV(BATCHTBL,\"BHMFGCD\"))\r\n"
              "ROut(CCRDRNO)\r\n"
              "ROut(FV(HDRTBL,\"SIDISCOUNT\"),12)\r\n"
              "ROut(FV(NTTBL,\"NTNOTE\"))\r\n"
              "ROut(FV(HDRTBL,\"SIDRAFTDAT\"))\r\n"
              "ROut((FV(HDRTBL,'SIFREIGHT')+FV(HDRTBL,'SIOCTROI')))\r\n");
}

TEST_F(DosConversion, ThePrincipalsCreditNoteAlias) {
    set_sys("MULTIPCOMP"_sym, Value(true));
    set_kn("PCOMP"_sym, Value("2"));
    EXPECT_EQ(converted("ROut(2CRDRHDR->CHSEQNO)\r\nROut(&HTBL->CHSEQNO)\r\n"),
              "ROut(FV(CHTBL,\"CHSEQNO\"))\r\nROut(FV(HTBL,\"CHSEQNO\"))\r\n");
    set_sys("MULTIPCOMP"_sym, Value(false));
    EXPECT_EQ(converted("ROut(CRDRHDR->CHSEQNO)\r\n"), "ROut(FV(CHTBL,\"CHSEQNO\"))\r\n");
}

TEST_F(DosConversion, RenamesChosenByTheFile) {
    using Pairs = std::vector<std::string>;
    const Pairs four{"Start>NewStart", "_INTRATE>INTRATE",
                     "&HDRTBL->(sidiscount+sidisc1+sidisc2)>"
                     "(FV(HDRTBL,'SIDISCOUNT')+FV(HDRTBL,'SIDISC1')+FV(HDRTBL,'SIDISC2'))",
                     "&HDRTBL->(sifreight+sioctroi)>(FV(HDRTBL,'SIFREIGHT')+FV(HDRTBL,'SIOCTROI'))"};
    EXPECT_EQ(extra_pairs("ROut(&STOCKTBL->PDCODE)"), four);
    EXPECT_EQ(extra_pairs("ROut(&hdrtbl->piseqno)").size(), 9u);
    EXPECT_EQ(extra_pairs("ROut(&FHTBL->FHLOCCODE)").size(), 12u);
    // An order-form file: Header becomes FFHEADER, HeaderLine keeps its name.
    EXPECT_EQ(converted("{||Header:=2,HeaderLine:=3,PageHeader:=1,Footer:=1}\r\nROut(&FHTBL->FHLOCCODE)\r\n"),
              "{||FFHEADER:=2,HEADERLINE:=3,PAGEHEADER:=1,FFFOOTER:=1}\r\nROut(FV(FHTBL,\"FHLOCCODE\"))\r\n");
}

class QxDosConversion : public DosConversion {
protected:
    const char* edition() const override { return "QX"; }
};

TEST_F(QxDosConversion, SecondEditionFieldsSeeksAndRenames) {
    EXPECT_EQ(converted("{||SrStart:=1,Start:=2}\r\nROut(_RSTPRMPT)\r\nROut(NT->(DBSEEK(cKey)))\r\n"),
              "{||SRSTART:=1,LSTART:=2}\r\nROut(RSTPRMPT)\r\nROut((_DBSEEK(NOTETBL,cKey)))\r\n");
    const std::string note = converted("ROut(TX->TXDESC)\r\n");
    EXPECT_EQ(note, "ROut(FV(TAXMSTTBL ,\"TXDESC\"))\r\n");
}

TEST(StrTran, EveryOccurrenceInAnyCaseInCapitals) {
    formats::register_classes();
    rt::Ref<rt::Object> w = rt::create("FORMATCONVERTWINDOW"_sym, {Value()});
    auto tran = [&](const char* text, const char* from, const char* to) {
        return rt::string_or_empty(rt::send(*w, "STRTRAN"_sym, {Value(text), Value(from), Value(to)}));
    };
    EXPECT_EQ(tran("start Start START", "Start", "lStart"), "LSTART LSTART LSTART");
    // The search goes on after the text put in: no endless growth.
    EXPECT_EQ(tran("aa", "a", "aa"), "AAAA");
    EXPECT_EQ(tran("keep", "", "x"), "keep");
}

}  // namespace convert_test
