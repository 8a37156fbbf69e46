// The DOS-format converter's pairs: table fields through their aliases
// into FV calls, the print attributes, box characters and commands, the
// renames of each edition and the user's FMTCONV.TXT, applied in list order
// to a real DOS file as whole names in code; the seeks through aliases; the
// checks and the outcome of a conversion into a new format file.
#include "formats/exchange/convert.h"

#include <gtest/gtest.h>

#include "formats/exchange/exchange_testkit.h"
#include "platform/runtime/byref.h"

namespace convert_test {

using namespace exchangetest;

// Drives the converter through runtime messages by name, as a caller in the program would, with
// its files in the fixture's folder. Each helper call makes a new window, so no pairs or text pass
// from one conversion to the next.
class DosConversion : public ExchangeFixture {
protected:
    // The text of a DOS file after the conversion, as written beside it.
    std::string converted(const std::string& text) {
        // The same two file names serve every call, so a test may convert several texts in turn
        // and each result replaces the last.
        testkit::write_file(dir.file("DOSFMT.FMT"), text);
        rt::Ref<rt::Object> w = rt::create("FORMATCONVERTWINDOW"_sym, {Value()});
        std::vector<Value> args{Value("DOSFMT.FMT"), Value(rt::Array())};
        // Marks argument 1, the line list, as passed by reference; after the call args[1] holds
        // what the method stored there.
        rt::ByRefCall call(args, {1});
        // EXPECT and not ASSERT, because a fatal check returns without a value and cannot stand in
        // a function that returns a string.
        EXPECT_TRUE(rt::is_true(rt::send(*w, "GETWINFMTARRAY"_sym, call.args())));
        EXPECT_TRUE(args[1].is_array());
        return testkit::read_file(dir.file("DOSFMT.Win"));
    }
    // The rename pairs alone, "old>new".
    std::vector<std::string> extra_pairs(const std::string& data) {
        rt::Ref<rt::Object> w = rt::create("FORMATCONVERTWINDOW"_sym, {Value()});
        // Has to be set before the builder runs, since some first-edition pairs depend on the
        // aliases found in this text.
        rt::assign(*w, "MDATA"_sym, Value(data));
        rt::send(*w, "GETEXTRAARRAY"_sym);
        std::vector<std::string> out;
        // Rows count from 1: the old text, then the new one as the builder wrote it, before any
        // replacement puts it in capitals.
        for (const Value& p : rt::access(*w, "MREPLSTRARR"_sym).array_value())
            out.push_back(rt::string_or_empty(p.array_value().get(1)) + ">" +
                          rt::string_or_empty(p.array_value().get(2)));
        return out;
    }
};

// Covers names that begin with a shorter field's name (CUDLNO1, BHMFGCD, NTNOTE), an alias in
// small letters, and SICRDRNO, which becomes a plain variable and no FV call. SIDRAFTDATE has
// eleven characters and is expected back as the ten of SIDRAFTDAT.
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
    // With MULTIPCOMP on, the PCOMP code stands before the alias, so 2CRDRHDR-> is the name to
    // find. The second line checks that &HTBL-> goes to HTBL and not to CHTBL.
    set_sys("MULTIPCOMP"_sym, Value(true));
    set_kn("PCOMP"_sym, Value("2"));
    EXPECT_EQ(converted("ROut(2CRDRHDR->CHSEQNO)\r\nROut(&HTBL->CHSEQNO)\r\n"),
              "ROut(FV(CHTBL,\"CHSEQNO\"))\r\nROut(FV(HTBL,\"CHSEQNO\"))\r\n");
    // Takes effect at once because the pairs are built anew for each conversion; the alias is then
    // expected without a code.
    set_sys("MULTIPCOMP"_sym, Value(false));
    EXPECT_EQ(converted("ROut(CRDRHDR->CHSEQNO)\r\n"), "ROut(FV(CHTBL,\"CHSEQNO\"))\r\n");
}

TEST_F(DosConversion, RenamesChosenByTheFile) {
    using Pairs = std::vector<std::string>;
    // The pairs a first-edition file gets whatever it contains; the counts below build on these
    // four.
    const Pairs four{"Start>NewStart", "_INTRATE>INTRATE",
                     "&HDRTBL->(sidiscount+sidisc1+sidisc2)>"
                     "(FV(HDRTBL,'SIDISCOUNT')+FV(HDRTBL,'SIDISC1')+FV(HDRTBL,'SIDISC2'))",
                     "&HDRTBL->(sifreight+sioctroi)>(FV(HDRTBL,'SIFREIGHT')+FV(HDRTBL,'SIOCTROI'))"};
    EXPECT_EQ(extra_pairs("ROut(&STOCKTBL->PDCODE)"), four);
    // Four and the five chosen by PISEQNO, found here although the alias is in small letters.
    EXPECT_EQ(extra_pairs("ROut(&hdrtbl->piseqno)").size(), 9u);
    // Four and the eight chosen by the FHTBL alias.
    EXPECT_EQ(extra_pairs("ROut(&FHTBL->FHLOCCODE)").size(), 12u);
    // An order-form file: Header becomes FFHEADER, HeaderLine keeps its name.
    EXPECT_EQ(converted("{||Header:=2,HeaderLine:=3,PageHeader:=1,Footer:=1}\r\nROut(&FHTBL->FHLOCCODE)\r\n"),
              "{||FFHEADER:=2,HeaderLine:=3,PageHeader:=1,FFFOOTER:=1}\r\nROut(FV(FHTBL,\"FHLOCCODE\"))\r\n");
}

// Repeats the helpers of DosConversion under the other edition, whose field list, seek pairs and
// renames are separate from the first one's.
class QxDosConversion : public DosConversion {
protected:
    const char* edition() const override { return "QX"; }
};

TEST_F(QxDosConversion, SecondEditionFieldsSeeksAndRenames) {
    // SrStart must come through while Start alone is renamed. The seek is expected with NOTETBL
    // directly before the comma, since the seek pairs carry no blank after the variable.
    EXPECT_EQ(converted("{||SrStart:=1,Start:=2}\r\nROut(_RSTPRMPT)\r\nROut(NT->(DBSEEK(cKey)))\r\n"),
              "{||SrStart:=1,LSTART:=2}\r\nROut(RSTPRMPT)\r\nROut((_DBSEEK(NOTETBL,cKey)))\r\n");
    const std::string note = converted("ROut(TX->TXDESC)\r\n");
    // The blank before the comma belongs to the result: the field list writes this variable as
    // "TAXMSTTBL " and it is copied as it stands.
    EXPECT_EQ(note, "ROut(FV(TAXMSTTBL ,\"TXDESC\"))\r\n");
}

// Uses no fixture, so it registers the classes itself before creating the window by name.
TEST(StrTran, EveryOccurrenceInAnyCaseInCapitals) {
    formats::register_classes();
    rt::Ref<rt::Object> w = rt::create("FORMATCONVERTWINDOW"_sym, {Value()});
    auto tran = [&](const char* text, const char* from, const char* to) {
        return rt::string_or_empty(rt::send(*w, "STRTRAN"_sym, {Value(text), Value(from), Value(to)}));
    };
    EXPECT_EQ(tran("start Start START", "Start", "lStart"), "LSTART LSTART LSTART");
    // The search goes on after the text put in: no endless growth.
    EXPECT_EQ(tran("a+a", "a", "aa"), "AA+AA");
    // An empty old text must leave the text alone and must not loop.
    EXPECT_EQ(tran("keep", "", "x"), "keep");
    // Whole names only, in code only (unless asked into quoted texts).
    EXPECT_EQ(tran("Int(x)+Print(y)+nInt(z)+Int_(w)", "Int(", "Integer("), "INTEGER(x)+Print(y)+nInt(z)+Int_(w)");
    EXPECT_EQ(tran("Start+'Start'+\"Start\"", "Start", "lStart"), "LSTART+'Start'+\"Start\"");
    // The three comment forms, a star, NOTE after blanks and a double "&", each keep their Start;
    // the last line is code and shows that the comment ends with its line.
    EXPECT_EQ(tran("* Start here\r\n  NOTE Start\r\n&& Start\r\nStart", "Start", "lStart"),
              "* Start here\r\n  NOTE Start\r\n&& Start\r\nLSTART");
    // Sent directly because the helper passes only three arguments; the fourth, TRUE, lets the
    // pair into quoted texts. Tots stays, as the old text includes the point.
    EXPECT_EQ(rt::string_or_empty(rt::send(*w, "STRTRAN"_sym, {Value("'Tot. Tots'"), Value("Tot."), Value("Total"),
                                                               Value(true)})),
              "'TOTAL Tots'");
    // Only the "#" standing alone is an operator; runs of two or three are left as they are.
    EXPECT_EQ(tran("#+##+###", "#", "<>"), "<>+##+###");
}

TEST_F(DosConversion, AttributesBoxCharactersAndCommands) {
    struct Case {
        const char* old_text;
        const char* converted;
    };
    // Several rows depend on pair order. PageWidth:=80 first becomes PAGEWIDTH():=80 and then
    // _USELESS:=80. In the dtoc row, dtoc( is renamed before dtoc4( turns into DTOC(, or the new
    // DTOC( would be renamed again. In f(x)->(dbseek(k)) no name stands before the arrow, so the
    // seek gets an empty alias.
    const Case cases[] = {
        {"qout(x)", "_ROUT(x)"},
        {"QQOut(x)", "_RROUT(x)"},
        {"QOut(QOut(x))", "_ROUT(_ROUT(x))"},
        {"PageWidth:=80", "_USELESS:=80"},
        {"x:=PageWidth", "x:=PAGEWIDTH()"},
        {"x:=PageCount+LineCount", "x:=PAGECOUNT()+_USELESS"},
        {"dtoc4(d)+dtoc(d)", "DTOC(d)+DTOC2(d)"},
        {"UNDERLINE(p)", "ROUTUNDERLINE()"},
        {"UNDERLINE(p,40)", "REPL(_HZBAR,40)"},
        {"UNDERLINE()", "ROUTUNDERLINE()"},
        {"Padc(Company,40)+Uppe(a)+Spac(2)+Empt(b)", "NPADC(MNAME,40)+UPPER(a)+SPACE(2)+EMPTY(b)"},
        {"IIF(p=1,a,b)+Int(n)+Print(m)", "IIF(.F.,a,b)+INTEGER(n)+Print(m)"},
        {"Proper(c)+MemoLine(m,40,1)+(Company)", "NPROPER(c)+NMEMOLINE(m,40,1)+(MNAME)"},
        {"_EXP+_EXP_OFF+_DS+_DS_OFF+_COMPRESS+_COMP_OFF", "DOSEXP+DOSEXP_OFF+DOSDS+DOSDS_OFF+DOSCOMPRESS+DOSCOMP_OFF"},
        {"_EMPH_DS+_EM_DS_OFF+_EMPH+_EMPH_OFF+_NORMAL", "DOSEMPH_DS+DOSEM_DS_OFF+DOSEMPH+DOSEMPH_OFF+DOSNORMAL"},
        {"_DS_EXP+_DS_EXP_OFF+_EL_EMPH_UL+_DS_EMPH_UL", "DOSDS_EXP+DOSDS_EXP_OFF+DOSEL_EMPH_UL+DOSDS_EMPH_UL"},
        {"BAR+TLC_BAR+HZ_BAR+T_BAR+TRC_BAR+PLUS_BAR", "_BAR+_TLCBAR+_HZBAR+_TBAR+_TRCBAR+_PLUSBAR"},
        {"BLC_BAR+INVT_BAR+INV_TBAR+BRC_BAR+LMCONNECT", "_BLCBAR+_INVTBAR+_INVTBAR+_BRCBAR+_LMCONNECT"},
        {"IIF(a#b,x,y)", "IIF(a<>b,x,y)"},
        {"Tran(n,'###.##')+Tran(m,\"#,##\")", "Tran(n,'###.##')+Tran(m,\"#,##\")"},
        {"ROut('QOut( Int( PageWidth BAR _EXP')", "ROut('QOut( Int( PageWidth BAR _EXP')"},
        {"SH1->(DBSEEK(a))+XY->(DBSEEK(b))", "(_DBSEEK(SH1,a))+(_DBSEEK(XY,b))"},
        {"&HDRTBL->(DBSEEK(k))", "(_DBSEEK(HDRTBL,k))"},
        {"f(x)->(dbseek(k))", "f(x)(_DBSEEK(,k))"},
        {"ROut('XY->(DBSEEK(k)')", "ROut('XY->(DBSEEK(k)')"},
    };
    // All cases go into one file and are converted together, so each line also shows that the
    // pairs meant for the others leave it alone.
    std::string dos, win;
    for (const Case& c : cases) {
        dos += std::string(c.old_text) + "\r\n";
        win += std::string(c.converted) + "\r\n";
    }
    // A comment line keeps every name the pairs would change.
    dos += "* QOut(x) Int( _EXP BAR #\r\n";
    win += "* QOut(x) Int( _EXP BAR #\r\n";
    EXPECT_EQ(converted(dos), win);
}

TEST_F(DosConversion, TheUsersPairsFromFmtconv) {
    // Amt and Amount stand on separate lines, each of which sets only one of the two variables, so
    // neither makes a pair. The ";" joins the GSTNO lines into one, which does.
    testkit::write_file(dir.file("FMTCONV.TXT"),
                        "* the store's own words\r\n"
                        "cSearch := 'Tot.', cReplace := 'Total'\r\n"
                        "cSearch := 'Amt'\r\n"
                        "cReplace := 'Amount'\r\n"
                        "cSearch := 'GSTNO', ;\r\n"
                        "cReplace := 'mTIN'\r\n");
    // Tot. changes inside the quoted text, where the program's own pairs do not reach, and Amt
    // stays.
    EXPECT_EQ(converted("ROut('Tot. Amt'+GSTNO)\r\n"), "ROut('TOTAL Amt'+MTIN)\r\n");
    // A line that sets only one of the two variables is passed over without a message.
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DosConversion, AFmtconvLineOutsideTheStoredSetAddsNoPair) {
    // A line of the file is a stored text: what it may call is held to the
    // restricted set, and a refused line stops the file.
    testkit::write_file(dir.file("FMTCONV.TXT"),
                        "cSearch := 'Tot.', cReplace := 'Total'\r\n"
                        "FErase('FORMAT.DBF'), cSearch := 'Amt', cReplace := 'Amount'\r\n");
    // The first line is valid by itself, yet Tot. stays: one refused line discards the pairs of
    // the whole file.
    EXPECT_EQ(converted("ROut('Tot. Amt')\r\n"), "ROut('Tot. Amt')\r\n");
    // ASSERT, because the next check reads the first box and needs it to exist.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find("Syntex Error : Line No."), std::string::npos) << boxes()[0];
    // Shows that the FErase call in the refused line did not run.
    EXPECT_TRUE(dir.exists("FORMAT.DBF"));
}

TEST_F(DosConversion, AnEmptyDosFileGivesNoLines) {
    testkit::write_file(dir.file("SALE.TXT"), "");
    rt::Ref<rt::Object> w = rt::create("FORMATCONVERTWINDOW"_sym, {Value()});
    std::vector<Value> args{Value("SALE.TXT"), Value(rt::Array())};
    rt::ByRefCall call(args, {1});
    EXPECT_TRUE(rt::is_true(rt::send(*w, "GETWINFMTARRAY"_sym, call.args())));
    EXPECT_TRUE(args[1].array_value().empty());
    // An empty DOS file is still a conversion that succeeds: its ".Win" is written, with nothing
    // in it.
    EXPECT_TRUE(dir.exists("SALE.Win"));
    EXPECT_EQ(testkit::read_file(dir.file("SALE.Win")), "");
    // A name of one blank is empty once trimmed, so it takes the path of the error box and FALSE.
    std::vector<Value> none{Value(" "), Value(rt::Array())};
    rt::ByRefCall empty(none, {1});
    EXPECT_FALSE(rt::is_true(rt::send(*w, "GETWINFMTARRAY"_sym, empty.args())));
    // Compares the whole list, so it also proves that converting the empty file before it showed
    // no box.
    EXPECT_EQ(boxes(), std::vector<std::string>{"error:Error:Empty Dos Format File Name"});
}

// Goes through the refusals one by one, then a conversion that succeeds and one whose result does
// not compile. The letter before each message is the method's answer, T or F.
TEST_F(DosConversion, ConvertIntoANewFormatFile) {
    rt::Ref<rt::Object> w = rt::create("FORMATCONVERTWINDOW"_sym, {Value()});
    auto convert = [&](const char* dos, const char* fresh) {
        // Clears the earlier boxes, so the last one seen afterwards belongs to this call.
        ui.shown.clear();
        const bool done = rt::is_true(rt::send(*w, "CONVERTFILE"_sym, {Value(dos), Value(fresh)}));
        return std::string(done ? "T " : "F ") + (boxes().empty() ? "" : boxes().back());
    };
    testkit::write_file(dir.file("OLDSALE.DBF"), "{||Header:=1}\r\nQOut(mNAME)\r\n");
    testkit::write_file(dir.file("TAKEN.DBF"), "x");
    EXPECT_EQ(convert("", "NEWSALE"), "F error:Error:Empty Dos Format File Name");
    EXPECT_EQ(convert("OLDSALE", "  "), "F error:Error:Empty New Format File Name");
    // OLDSALE is completed with .DBF before the comparison, so the two names meet as one path.
    EXPECT_EQ(convert("OLDSALE", "OLDSALE.DBF"), "F error:Error:Format file name should be different");
    EXPECT_EQ(convert("NOSUCH", "NEWSALE"), "F error:Error:Dos Format File Doesn't exist");
    EXPECT_EQ(convert("OLDSALE", "TAKEN"), "F error:Error:New Format File already exist");
    // The same file in other letters: the new file is the DOS file itself.
    EXPECT_EQ(convert("OLDSALE", "oldsale.dbf"), "F error:Error:New Format File already exist");
    // None of the refusals above may leave a new file behind; the next conversion also needs this
    // name to be free.
    EXPECT_FALSE(dir.exists("NEWSALE.DBF"));

    EXPECT_EQ(convert("OLDSALE", "NEWSALE"), "T info:Convert:Completed...");
    // Header keeps its name because the text holds neither alias that selects the Header renames;
    // only QOut( changes.
    EXPECT_EQ(testkit::read_file(dir.file("NEWSALE.DBF")), "{||Header:=1}\r\n_ROUT(mNAME)\r\n");
    // The DOS file itself is only read and must be the same afterwards.
    EXPECT_EQ(testkit::read_file(dir.file("OLDSALE.DBF")), "{||Header:=1}\r\nQOut(mNAME)\r\n");

    // A converted line that does not compile: said, and the file stays.
    testkit::write_file(dir.file("BROKEN.DBF"), "QOut(a,,\r\n");
    // TRUE here means that the new file was written, not that it compiles; the message carries the
    // difference.
    EXPECT_EQ(convert("BROKEN", "FIXED"), "T error:Error:Not Converted...");
    EXPECT_EQ(testkit::read_file(dir.file("FIXED.DBF")), "_ROUT(a,,\r\n");
}

}  // namespace convert_test
