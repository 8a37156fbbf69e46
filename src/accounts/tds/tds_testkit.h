// What the TDS reports' tests share: a small company's deductees (one with
// an address row and PAN, one without), its bank, five TDS entries of the
// year 2008-09 (three linked to certificates 3 and 4) and, for the
// certificates, the deductor's particulars and the two certificate headers;
// the printed text read back as plain lines.
#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "accounts/testkit.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"

namespace tdstest {

using namespace accountstest;

inline int32_t tds_day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

// Each helper that writes rows opens its table, adds one row and closes it again, so a test can
// call party or entry for more rows without a table left open by this fixture. The rows hold the
// figures exactly as passed: no tax or cess is worked out here.
class TdsFixture : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        // Both tables go through check before any row is added. TFRMHDR gets no rows here;
        // Form16AFixture writes its headers.
        for (const char* t : {"TDSDTL", "TFRMHDR"}) check(t);
        rt::settings().date_format = "DD/MM/YYYY";
        // The year from 1 April 2008 to 31 March 2009 holds all five entry dates and their deposit
        // dates. The current date lies after the last deposit, 7 August 2008.
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, Value>>{{"STARTFY", Value::date(tds_day(2008, 4, 1))},
                                                                  {"ENDFY", Value::date(tds_day(2009, 3, 31))},
                                                                  {"PRINTMODE", Value("D")},
                                                                  {"MACHINEID", Value("")},
                                                                  {"PRINTERPORT", Value("")},
                                                                  {"F2PRINTERPORT", Value("")},
                                                                  {"PRINTERCOL", Value(80)},
                                                                  {"LUSEDOTMATRIX", Value(false)},
                                                                  {"CURRENTDATE", Value::date(tds_day(2008, 9, 30))}})
            set_global(rt::Symbol(k), v);
        // Two deductees (one code shorter than its field, one with an inner
        // blank and no address row) and the bank.
        party("RK01", "RAM KUMAR AGENCIES", "PUNE", "AAAPK1234C");
        // The empty PAN makes party return before it writes an address row, so this deductee
        // exists in ACCOUNT alone.
        party("SH MED", "SHAH MEDICALS", "", "");
        // The bank sits in schedule 2 and the deductees in schedule 1, so a choice by schedule can
        // tell them apart. It has no print name or station.
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value("SBI")}, {"ACNAME", Value("STATE BANK")}, {"ACSCISNO", Value(2)}});
        a->CLOSE();
        // Entry, date, party, amount paid, tax, higher and education cess,
        // paid from, BSR, challan, deposited, certificate.
        entry(1, tds_day(2008, 5, 10), "SH MED", 10000, 1000, 10, 20, "SBI", "0510308", "CH-11", tds_day(2008, 6, 7),
              0);
        // The figures follow the rounding to whole rupees: 10% of 12345.67 is 1234.567, kept as
        // 1235; 1% of that is 12.35, kept as 12; 2% is 24.70, kept as 25. Tax and cesses come to
        // 1272.
        entry(2, tds_day(2008, 5, 10), "RK01", 12345.67, 1235, 12, 25, "SBI", "0510308", "CH-12", tds_day(2008, 6, 7),
              3);
        // Dated before entries 1 and 2 although numbered after them, so order by number and order
        // by date differ. It has no bank or BSR code. With entry 2 it brings certificate 3 to 1272
        // + 515 = 1787.
        entry(3, tds_day(2008, 4, 20), "RK01", 5000, 500, 5, 10, "", "", "CH-10", tds_day(2008, 5, 7), 3);
        // The last day of the April to June quarter, with a higher cess of 0, so tax and cesses
        // are 204. It is the only entry of certificate 4.
        entry(4, tds_day(2008, 6, 30), "RK01", 2000, 200, 0, 4, "SBI", "0510308", "CH-13", tds_day(2008, 7, 7), 4);
        // The first day of the next quarter. Certificate 0 links it to neither header, so it
        // counts among the account's entries of the period but not in a certificate's own.
        entry(5, tds_day(2008, 7, 1), "RK01", 8000, 800, 8, 16, "SBI", "0510308", "CH-14", tds_day(2008, 8, 7), 0);
    }
    // The name is stored both as account name and as print name, and the station goes to both the
    // account and the address row when there is one.
    void party(const char* code, const char* name, const char* station, const char* pan) {
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value(code)},
                 {"ACNAME", Value(name)},
                 {"ACPNAME", Value(name)},
                 {"ACSTATION", Value(station)},
                 {"ACSCISNO", Value(1)}});
        a->CLOSE();
        // Reads the first character, so pan must point to a string, "" for none, and never be
        // null.
        if (!*pan) return;
        auto d = open("ACADDRES");
        add(*d, {{"ACISNO", Value(code)},
                 {"ACADDRESS1", Value("12 M G ROAD")},
                 {"ACADDRESS2", Value("CAMP")},
                 {"ACSTATION", Value(station)},
                 {"ACPINCODE", Value("411001")},
                 {"ACPAN", Value(pan)}});
        d->CLOSE();
    }
    // The higher cess comes before the education cess, the reverse of the percentages in
    // accounts::tds::calculate. Both are doubles, so a swap compiles without a word.
    void entry(int no, int32_t date, const char* party, double paid, double tds, double higher, double edu,
               const char* bank, const char* bsr, const char* challan, int32_t deposited, int certificate) {
        auto t = open("TDSDTL");
        add(*t, {{"TDSSEQNO", Value(no)},
                 {"TDSDATE", Value::date(date)},
                 {"ACISNO", Value(party)},
                 {"WDAMOUNT", Value(paid)},
                 {"TDSAMT", Value(tds)},
                 {"TDSSCAMT", Value(higher)},
                 {"TDSEDUCESS", Value(edu)},
                 {"WDACISNO", Value(bank)},
                 {"CHEQUENO", Value("")},
                 {"BSRCODE", Value(bsr)},
                 {"TRNCHLNNO", Value(challan)},
                 {"DEPOSITDT", Value::date(deposited)},
                 {"TFRMSEQNO", Value(certificate)}});
        t->CLOSE();
    }
    // Binary mode keeps line ends and printer control bytes as they were written. A file that
    // cannot be opened gives an empty string, not an error.
    std::string read(const char* file) {
        std::ostringstream s;
        s << std::ifstream(dir.file(file), std::ios::binary).rdbuf();
        return s.str();
    }
    // The text's lines without line ends and trailing blanks, the rules'
    // box characters as "-".
    static std::vector<std::string> lines_of(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) {
            std::string plain;
            // The casts matter where char is signed: 0xC4 would be negative there and match
            // neither test. Bytes below 32, such as a carriage return or an escape, are dropped,
            // but printable characters that follow an escape stay in the line.
            for (char c : l)
                if (static_cast<unsigned char>(c) == 0xC4)
                    plain += '-';
                else if (static_cast<unsigned char>(c) >= 32)
                    plain += c;
            // Trimmed only after the control bytes are gone: in "AB", two blanks and a carriage
            // return, the blanks become trailing only then. Empty lines are kept, so they count
            // towards the n of block.
            out.push_back(rt::rtrim(plain));
        }
        return out;
    }
    // The whole line must match, leading blanks included; a part of a line is not found.
    static bool has(const std::vector<std::string>& lines, const std::string& l) {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    }
    // The lines from the first that begins with `from`, n of them.
    static std::string block(const std::vector<std::string>& lines, const std::string& from, size_t n) {
        // rfind with position 0 can match only at the start of a line. Near the end of the text
        // the result holds fewer than n lines.
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(from, 0) == 0) {
                std::string out;
                for (size_t k = i; k < lines.size() && k < i + n; ++k) out += lines[k] + "\n";
                return out;
            }
        // A sentence instead of an empty string, so a failed comparison shows which beginning was
        // looked for.
        return "(no line begins with " + from + ")";
    }
    static std::string joined(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& l : lines) out += l + "\n";
        return out;
    }
};

// Adds what a certificate needs on top of the entries; the headers meet those entries through the
// certificate number alone.
class Form16AFixture : public TdsFixture {
protected:
    void SetUp() override {
        TdsFixture::SetUp();
        // The company object must stand before the loop, which assigns its fields by name.
        GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, const char*>>{{"NAME", "OM PHARMA DISTRIBUTORS"},
                                                                        {"ADDRESS1", "14 STATION ROAD"},
                                                                        {"ADDRESS2", "NEAR S T STAND"},
                                                                        {"STATION", "SATARA"},
                                                                        {"STATE", "MAHARASHTRA"},
                                                                        {"PIN", "415001"},
                                                                        {"TDSACNO", "PNET01234A"},
                                                                        {"PANNO", "AAACO9876Q"}})
            rt::assign(GOCURCOMPANY, rt::Symbol(k), Value(v));
        // Acknowledgement numbers for the first and third quarters only, so blanks fall both
        // between and after filled ones. Entries 2 and 3 carry this number.
        header(3, "RK01", "Commission", "ACK-Q1-001", "", "ACK-Q3-003", "", tds_day(2008, 10, 15), "PUNE",
               "A B DESHPANDE", "MANAGER ACCOUNTS");
        // Same deductee as certificate 3 but another nature, place, date and signatory, so a
        // mix-up of the two headers shows in the text.
        header(4, "RK01", "Incentive", "ACK-Q1-009", "", "", "", tds_day(2008, 11, 1), "MUMBAI", "C D JOSHI",
               "PARTNER");
    }
    // The four acknowledgement numbers go by position, first to fourth quarter; pass "" to leave
    // one blank and keep the later ones in place.
    void header(int no, const char* party, const char* nature, const char* q1, const char* q2, const char* q3,
                const char* q4, int32_t issued, const char* place, const char* name, const char* designation) {
        auto h = open("TFRMHDR");
        add(*h, {{"TFRMSEQNO", Value(no)},
                 {"TFRMACISNO", Value(party)},
                 {"NATURE", Value(nature)},
                 {"FRTACKOW", Value(q1)},
                 {"SECACKOW", Value(q2)},
                 {"TRDACKOW", Value(q3)},
                 {"FTHACKOW", Value(q4)},
                 {"TFRISDATE", Value::date(issued)},
                 {"TFRPLACE", Value(place)},
                 {"TFRNAME", Value(name)},
                 {"TFRDESIG", Value(designation)}});
        h->CLOSE();
    }
};

}  // namespace tdstest
