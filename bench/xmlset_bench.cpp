// XML data sets against libxml2's own streaming parser: a table of stock
// lines (ten fields, texts with apostrophes, "&", "<" and code page 437
// letters) written as a data set (XMLBASE:CREATEPAGE), the same file given
// its table description and read into a new table (XMLBASE:READPAGE), and
// `xmllint --stream --noout` over each file. A plain program: each figure
// is the best of a few runs, printed as seconds, megabytes a second and
// the ratio to xmllint over the same file.
//   xmlset_bench [rows] [runs]     (default 100000 rows, 3 runs)
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "exchange/register.h"
#include "exchange/xml/xmlbase.h"
#include "platform/dbf/table.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"

namespace {

using Clock = std::chrono::steady_clock;
using rt::Value;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Every value follows from the row number alone, so the same row count gives the same table on
// each run of the program. Row 7, for example, gets code P7, the third name, batch B7, expiry 8
// August 2027, quantity 7.5, free 0, rate 19.25, MRP 26.75, the fifth name as party and a false
// CASH.
void make_table(const std::string& path, long rows) {
    dbf::Table::create(path, {{"PDCODE", 'C', 10, 0},
                              {"PDNAME", 'C', 40, 0},
                              {"BATCH", 'C', 12, 0},
                              {"EXPIRY", 'D', 8, 0},
                              {"QTY", 'N', 10, 2},
                              {"FREE", 'N', 8, 0},
                              {"RATE", 'N', 12, 2},
                              {"MRP", 'N', 12, 2},
                              {"PARTY", 'C', 30, 0},
                              {"CASH", 'L', 1, 0}});
    auto t = dbf::Table::open(path, false, false);
    // One buffer serves all the rows. It is blanked at the start of each round, so a shorter text
    // can't keep the tail of the row before.
    std::string rec(t->record_length(), ' ');
    // The escapes are single code page 437 bytes, an e with acute accent and a pound sign. The
    // space after each one ends the escape; a hex digit there would be taken into it.
    const std::string names[] = {"D'Souza & Sons <Pune>", "Caf\x82 Medicals", "Paracetamol 500mg (10x10)",
                                 "O'Neil \x9C Co", "Amoxycillin 250 & Clav."};
    for (long i = 0; i < rows; ++i) {
        t->blank_record(rec.data());
        t->put(rec.data(), 0, Value("P" + std::to_string(i % 5000)));
        t->put(rec.data(), 1, Value(names[i % 5]));
        t->put(rec.data(), 2, Value("B" + std::to_string(i)));
        // Days stop at 28, so the date exists in any month, February included.
        t->put(rec.data(), 3, Value::date(rt::ymd_to_day(2027, 1 + i % 12, 1 + i % 28)));
        t->put(rec.data(), 4, Value(static_cast<double>(i % 997) + 0.5));
        t->put(rec.data(), 5, Value(static_cast<int64_t>(i % 7)));
        t->put(rec.data(), 6, Value(12.25 + i % 100));
        t->put(rec.data(), 7, Value(19.75 + i % 100));
        t->put(rec.data(), 8, Value(names[(i + 2) % 5]));
        t->put(rec.data(), 9, Value(i % 2 == 0));
        t->append_record(rec.data());
    }
    t->commit();
    t->close();
}

// The time covers starting the shell and the xmllint process as well as the parsing, which weighs
// more on a small table. A refusal is reported on stderr and the time is still returned.
double xmllint(const std::string& file) {
    const std::string cmd = "xmllint --stream --noout '" + file + "'";
    const auto t = Clock::now();
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "xmllint refused %s\n", file.c_str());
    return seconds_since(t);
}

}  // namespace

// The phases feed one another: the table gives the structure, the write runs leave STOCK.XML, that
// file with a description added becomes IN.XML, and the read runs take IN.XML.
int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::atol(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    exchange_data::register_classes();
    // mkdtemp writes the folder's real name over the X's, so the template has to be a writable
    // string, and tmpl holds the finished path afterwards.
    std::string tmpl = (std::filesystem::temp_directory_path() / "xmlsetbench-XXXXXX").string();
    const std::string dir = ::mkdtemp(tmpl.data()) ? tmpl : std::string("/tmp");
    // The same folder in two spellings: XMLBASE is given the Windows form with its closing
    // backslash, the table engine and xmllint the native path.
    const std::string win = os::to_windows(dir) + "\\";
    make_table(dir + "/STOCK.DBF", rows);
    const rt::Array structure = [&] {
        auto t = dbf::Table::open(dir + "/STOCK.DBF", true, true);
        rt::Array s = dbf::structure_array(t->fields());
        t->close();
        return s;
    }();

    // Starting values far above a real run, so the first time measured replaces them.
    double write = 1e9, lint_written = 1e9, read = 1e9, lint_read = 1e9;
    for (int r = 0; r < runs; ++r) {
        // Each run has a new object, and INIT stays outside the clock. CLOSE is inside it, so work
        // left until closing counts as part of the write.
        rt::Ref<xmlset::XMLBASE> x(new xmlset::XMLBASE());
        x->INIT({Value(win), Value(win), Value("STOCK.DBF"), Value("STOCK.XML")});
        const auto t = Clock::now();
        x->OPENDBF({Value(structure)});
        x->CREATEPAGE({});
        x->CLOSE({});
        write = std::min(write, seconds_since(t));
        if (!x->outcome().done) {
            std::fprintf(stderr, "write failed: %s\n", x->outcome().problem.c_str());
            return 1;
        }
        lint_written = std::min(lint_written, xmllint(dir + "/STOCK.XML"));
    }
    // The same file with its table description, for the reader.
    {
        std::ifstream in(dir + "/STOCK.XML", std::ios::binary);
        std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string schema = "<Table Name=\"STOCK\">";
        for (const Value& f : structure) {
            const rt::Array& row = f.array_value();
            // The type letter decides first; what is left is numeric and is split by its decimals.
            // QTY with 2 decimals becomes real, FREE with none becomes int.
            const std::string type = row.get(2).as_string() == std::string("C")   ? "string"
                                     : row.get(2).as_string() == std::string("D") ? "datetime"
                                     : row.get(2).as_string() == std::string("L") ? "bool"
                                     : row.get(4).as_int() > 0                    ? "real"
                                                                                  : "int";
            schema += "<Field Name=\"" + std::string(row.get(1).as_string()) + "\" type=\"" + type + "\" len=\"" +
                      std::to_string(row.get(3).as_int()) + "\" dec=\"" + std::to_string(row.get(4).as_int()) + "\"/>";
        }
        schema += "</Table>";
        const std::string root = "<NewDataSet>";
        // The description goes directly behind the opening root tag, ahead of the rows. This
        // relies on the writer giving that tag without attributes, exactly as spelled in root.
        xml.insert(xml.find(root) + root.size(), schema);
        std::ofstream(dir + "/IN.XML", std::ios::binary) << xml;
    }
    for (int r = 0; r < runs; ++r) {
        rt::Ref<xmlset::XMLBASE> x(new xmlset::XMLBASE());
        // No structure is handed over as in the write runs: the fields are described by the file
        // itself.
        x->INIT({Value(win), Value(win), Value(), Value("IN.XML")});
        const auto t = Clock::now();
        x->READPAGE({});
        x->CLOSE({});
        read = std::min(read, seconds_since(t));
        // The record count must match too, since a read that stopped early would otherwise pass
        // for a fast one.
        if (!x->outcome().done || x->outcome().records != static_cast<uint64_t>(rows)) {
            std::fprintf(stderr, "read failed: %s\n", x->outcome().problem.c_str());
            return 1;
        }
        lint_read = std::min(lint_read, xmllint(dir + "/IN.XML"));
    }
    // Megabytes are millions of bytes. The size of STOCK.XML also serves for the read figures, as
    // IN.XML is longer only by the description.
    const double mb = static_cast<double>(std::filesystem::file_size(dir + "/STOCK.XML")) / 1e6;
    std::printf("rows %ld, file %.1f MB, best of %d\n", rows, mb, runs);
    // A ratio above 1 means slower than xmllint: 0.50 s against 0.25 s prints 2.00.
    std::printf("write  %.3f s  %.1f MB/s   xmllint --stream %.3f s  %.1f MB/s   ratio %.2f\n", write, mb / write,
                lint_written, mb / lint_written, write / lint_written);
    std::printf("read   %.3f s  %.1f MB/s   xmllint --stream %.3f s  %.1f MB/s   ratio %.2f\n", read, mb / read,
                lint_read, mb / lint_read, read / lint_read);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
