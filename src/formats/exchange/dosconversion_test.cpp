// The DOS-format converter's pairs: table fields through their aliases
// into FV calls, the print attributes, box characters and commands, the
// renames of each edition and the user's FMTCONV.TXT, applied in list order
// to a real DOS file as whole names in code; the seeks through aliases; the
// checks and the outcome of a conversion into a new format file.
#include "formats/exchange/dosconversion.h"

#include <gtest/gtest.h>

#include "formats/exchange/exchange_testkit.h"
#include "platform/os/files.h"

namespace dosconversion_test {

using namespace exchangetest;

class DosConversion : public ExchangeFixture {
protected:
    rt::Array pairs;
    std::string data;
    formats::exchange::DosConversion conversion{pairs, data};

    // The text of a DOS file after the conversion, as written beside it.
    std::string converted(const std::string& text) {
        testkit::write_file(dir.file("DOSFMT.FMT"), text);
        rt::Array lines;
        EXPECT_TRUE(conversion.win_lines(Value("DOSFMT.FMT"), lines));
        return testkit::read_file(dir.file("DOSFMT.Win"));
    }
    // The rename pairs alone, "old>new".
    std::vector<std::string> extra_pairs(const std::string& text) {
        pairs = rt::Array();
        data = text;
        conversion.extra_pairs();
        std::vector<std::string> out;
        for (const Value& p : pairs)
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
              "{||FFHEADER:=2,HeaderLine:=3,PageHeader:=1,FFFOOTER:=1}\r\nROut(FV(FHTBL,\"FHLOCCODE\"))\r\n");
}

class QxDosConversion : public DosConversion {
protected:
    const char* edition() const override { return "QX"; }
};

TEST_F(QxDosConversion, SecondEditionFieldsSeeksAndRenames) {
    EXPECT_EQ(converted("{||SrStart:=1,Start:=2}\r\nROut(_RSTPRMPT)\r\nROut(NT->(DBSEEK(cKey)))\r\n"),
              "{||SrStart:=1,LSTART:=2}\r\nROut(RSTPRMPT)\r\nROut((_DBSEEK(NOTETBL,cKey)))\r\n");
    const std::string note = converted("ROut(TX->TXDESC)\r\n");
    EXPECT_EQ(note, "ROut(FV(TAXMSTTBL ,\"TXDESC\"))\r\n");
}

TEST(StrTran, EveryOccurrenceInAnyCaseInCapitals) {
    auto tran = [](const char* text, const char* from, const char* to) {
        return formats::exchange::replace_names(text, from, to);
    };
    EXPECT_EQ(tran("start Start START", "Start", "lStart"), "LSTART LSTART LSTART");
    // The search goes on after the text put in: no endless growth.
    EXPECT_EQ(tran("a+a", "a", "aa"), "AA+AA");
    EXPECT_EQ(tran("keep", "", "x"), "keep");
    // Whole names only, in code only (unless asked into quoted texts).
    EXPECT_EQ(tran("Int(x)+Print(y)+nInt(z)+Int_(w)", "Int(", "Integer("), "INTEGER(x)+Print(y)+nInt(z)+Int_(w)");
    EXPECT_EQ(tran("Start+'Start'+\"Start\"", "Start", "lStart"), "LSTART+'Start'+\"Start\"");
    EXPECT_EQ(tran("* Start here\r\n  NOTE Start\r\n&& Start\r\nStart", "Start", "lStart"),
              "* Start here\r\n  NOTE Start\r\n&& Start\r\nLSTART");
    EXPECT_EQ(formats::exchange::replace_names("'Tot. Tots'", "Tot.", "Total", true), "'TOTAL Tots'");
    EXPECT_EQ(tran("#+##+###", "#", "<>"), "<>+##+###");
}

TEST_F(DosConversion, AttributesBoxCharactersAndCommands) {
    struct Case {
        const char* old_text;
        const char* converted;
    };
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
    testkit::write_file(dir.file("FMTCONV.TXT"),
                        "* the store's own words\r\n"
                        "cSearch := 'Tot.', cReplace := 'Total'\r\n"
                        "cSearch := 'Amt'\r\n"
                        "cReplace := 'Amount'\r\n"
                        "cSearch := 'GSTNO', ;\r\n"
                        "cReplace := 'mTIN'\r\n");
    EXPECT_EQ(converted("ROut('Tot. Amt'+GSTNO)\r\n"), "ROut('TOTAL Amt'+MTIN)\r\n");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DosConversion, AFmtconvLineOutsideTheStoredSetAddsNoPair) {
    // A line of the file is a stored text: what it may call is held to the
    // restricted set, and a refused line stops the file.
    testkit::write_file(dir.file("FMTCONV.TXT"),
                        "cSearch := 'Tot.', cReplace := 'Total'\r\n"
                        "FErase('FORMAT.DBF'), cSearch := 'Amt', cReplace := 'Amount'\r\n");
    EXPECT_EQ(converted("ROut('Tot. Amt')\r\n"), "ROut('Tot. Amt')\r\n");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find("Syntex Error : Line No."), std::string::npos) << boxes()[0];
    EXPECT_TRUE(dir.exists("FORMAT.DBF"));
}

TEST_F(DosConversion, HostileFmtconvLines) {
    // Lines of the file written by someone hostile: each is refused, and
    // none of the file is used; the company's files stay.
    testkit::write_file(dir.file("OLDSALE.DBF"), "x");
    const char* lines[] = {
        "FErase('OLDSALE.DBF')",
        "{|| FErase('OLDSALE.DBF')}",
        "Eval({|| FErase('OLDSALE.DBF')})",
        "cSearch := 'a', cReplace := &('FErase(\"OLDSALE.DBF\")')",
        "cSearch := 'a', cReplace := MemoRead('OLDSALE.DBF')",
        "cSearch := 'a', cReplace := __Run('touch RAN')",
    };
    for (const char* line : lines) {
        ui.shown.clear();
        testkit::write_file(dir.file("FMTCONV.TXT"),
                            std::string("cSearch := 'Tot.', cReplace := 'Total'\r\n") + line + "\r\n");
        EXPECT_EQ(converted("ROut('Tot.'+a)\r\n"), "ROut('Tot.'+a)\r\n") << line;
        EXPECT_FALSE(boxes().empty()) << line;
        EXPECT_TRUE(dir.exists("OLDSALE.DBF")) << line;
        EXPECT_FALSE(dir.exists("RAN")) << line;
    }
    // A line that raises as it runs: said, and none of the file is used.
    ui.shown.clear();
    testkit::write_file(dir.file("FMTCONV.TXT"),
                        "cSearch := 'Tot.', cReplace := 'Total'\r\ncSearch := SubStr(NIL, 1), cReplace := 'x'\r\n");
    EXPECT_EQ(converted("ROut('Tot.'+a)\r\n"), "ROut('Tot.'+a)\r\n");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("error:Error:FMTCONV.TXT: ", 0), 0u) << boxes()[0];
    // A pair that puts a refused call into the format: the converted
    // format does not load, so it is not converted.
    ui.shown.clear();
    testkit::write_file(dir.file("FMTCONV.TXT"), "cSearch := 'Tot(', cReplace := 'FErase('\r\n");
    testkit::write_file(dir.file("TOTAL.DBF"), "Tot('OLDSALE.DBF')\r\n");
    EXPECT_TRUE(conversion.into_new_file("TOTAL", "NEWTOTAL", Value()));
    EXPECT_EQ(testkit::read_file(dir.file("NEWTOTAL.DBF")), "FERASE('OLDSALE.DBF')\r\n");
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back(), "error:Error:Not Converted...");
    EXPECT_TRUE(dir.exists("OLDSALE.DBF"));
}

TEST_F(DosConversion, AnEmptyDosFileGivesNoLines) {
    testkit::write_file(dir.file("SALE.TXT"), "");
    rt::Array lines{Value("left from before")};
    EXPECT_TRUE(conversion.win_lines(Value("SALE.TXT"), lines));
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_TRUE(dir.exists("SALE.Win"));
    EXPECT_EQ(testkit::read_file(dir.file("SALE.Win")), "");
    rt::Array none;
    EXPECT_FALSE(conversion.win_lines(Value(" "), none));
    EXPECT_EQ(boxes(), std::vector<std::string>{"error:Error:Empty Dos Format File Name"});
}

TEST_F(DosConversion, AFileThatCannotBeReadOrWrittenGivesNoLines) {
    // A DOS name that is a folder cannot be read: no lines, and the earlier
    // ".Win" is not replaced by an empty one.
    ASSERT_TRUE(os::make_dir(dir.file("SALE.TXT")).ok());
    testkit::write_file(dir.file("SALE.Win"), "_ROUT(1)\r\n");
    rt::Array lines;
    EXPECT_TRUE(conversion.win_lines(Value("SALE.TXT"), lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(testkit::read_file(dir.file("SALE.Win")), "_ROUT(1)\r\n");
    // A ".Win" that cannot be written is said; nothing half-written is left.
    testkit::write_file(dir.file("BILL.TXT"), "QOut(1)\r\n");
    ASSERT_TRUE(os::make_dir(dir.file("BILL.Win")).ok());
    EXPECT_TRUE(conversion.win_lines(Value("BILL.TXT"), lines));
    EXPECT_TRUE(lines.empty());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find("Can not create file"), std::string::npos) << boxes()[0];
    auto listed = os::list_dir(dir.file("*.*"));
    ASSERT_TRUE(listed.ok());
    for (const os::FileInfo& f : listed.value) EXPECT_EQ(f.name.find(".~"), std::string::npos) << f.name;
}

TEST_F(DosConversion, ConvertIntoANewFormatFile) {
    auto convert = [&](const char* dos, const char* fresh) {
        ui.shown.clear();
        const bool done = conversion.into_new_file(dos, fresh, Value());
        return std::string(done ? "T " : "F ") + (boxes().empty() ? "" : boxes().back());
    };
    testkit::write_file(dir.file("OLDSALE.DBF"), "{||Header:=1}\r\nQOut(mNAME)\r\n");
    testkit::write_file(dir.file("TAKEN.DBF"), "x");
    EXPECT_EQ(convert("", "NEWSALE"), "F error:Error:Empty Dos Format File Name");
    EXPECT_EQ(convert("OLDSALE", "  "), "F error:Error:Empty New Format File Name");
    EXPECT_EQ(convert("OLDSALE", "OLDSALE.DBF"), "F error:Error:Format file name should be different");
    EXPECT_EQ(convert("NOSUCH", "NEWSALE"), "F error:Error:Dos Format File Doesn't exist");
    EXPECT_EQ(convert("OLDSALE", "TAKEN"), "F error:Error:New Format File already exist");
    // The same file in other letters: the new file is the DOS file itself.
    EXPECT_EQ(convert("OLDSALE", "oldsale.dbf"), "F error:Error:New Format File already exist");
    EXPECT_FALSE(dir.exists("NEWSALE.DBF"));
    // A new file that cannot be written is no conversion: said, and none left.
    EXPECT_EQ(convert("OLDSALE", "NOFOLDER\\NEWSALE").rfind("F error:Error:Can not create file", 0), 0u);

    EXPECT_EQ(convert("OLDSALE", "NEWSALE"), "T info:Convert:Completed...");
    EXPECT_EQ(testkit::read_file(dir.file("NEWSALE.DBF")), "{||Header:=1}\r\n_ROUT(mNAME)\r\n");
    EXPECT_EQ(testkit::read_file(dir.file("OLDSALE.DBF")), "{||Header:=1}\r\nQOut(mNAME)\r\n");

    // A converted line that does not compile: said, and the file stays.
    testkit::write_file(dir.file("BROKEN.DBF"), "QOut(a,,\r\n");
    EXPECT_EQ(convert("BROKEN", "FIXED"), "T error:Error:Not Converted...");
    EXPECT_EQ(testkit::read_file(dir.file("FIXED.DBF")), "_ROUT(a,,\r\n");
    // An empty DOS file: nothing to load, not converted.
    testkit::write_file(dir.file("BLANK.DBF"), "");
    EXPECT_EQ(convert("BLANK", "STILLBLANK"), "T error:Error:Not Converted...");
    EXPECT_EQ(testkit::read_file(dir.file("STILLBLANK.DBF")), "");
}

}  // namespace dosconversion_test
