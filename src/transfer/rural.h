// The OBRIX rural files: for a period, a folder named by the period code
// ("R" + day from + day to + month + last year digit, all of the first
// day but the day to) under the folder entered, holding a folder of the
// same name with the customer, product and transaction files; each file a
// header line, one line per record and the trailer "COMPLETED", fields of
// fixed widths separated by "|", every byte scrambled. The files are
// packed into the zip archive beside the period folder (period code +
// ".zip"), in the process, and removed once the archive is whole.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/os/archive.h"
#include "platform/runtime/bytesmap.h"
#include "platform/runtime/value.h"

class DBFSERVER;

namespace transfer {

struct RuralPeriod {
    int32_t from = 0, upto = 0;
    std::string code;           // R0130044
    std::string export_folder;  // base\R0130044
    std::string file_folder;    // base\R0130044\R0130044
    std::string customer_file, product_file, transaction_file;
    std::string archive;             // base\R0130044.zip
    std::string from_text, to_text;  // DDMMYYYY
};

RuralPeriod rural_period(const std::string& base, int32_t from, int32_t upto);

// An OBRIX export's folder as entered, without its outer blanks and
// closing separators ("D:\OUT\ " gives "D:\OUT").
std::string obrix_folder(const std::string& path);

// A date as eight digits DDMMYYYY ("" for the empty date).
std::string ddmmyyyy(int32_t day);

// One field of a line: the text, its width.
struct Field {
    std::string text;
    int width;
};

// The fields of the three files (name, width); the batch field takes the
// batch-number width of the settings.
std::vector<Field> customer_header();
std::vector<Field> product_header();
std::vector<Field> transaction_header();

// The scramble of the OBRIX files: a text that is empty or holds only
// blanks, tabs, CR and LF stays as it is; any other has every byte moved
// by 128 (so applying it twice gives the text back).
std::string obrix_scramble(std::string_view text);

// A table value as a field text: every ",", "|" (the files' separator) and
// line break turned into a blank.
std::string no_commas(const rt::Value& v);

// A field's text as a line of the files holds it (before it is scrambled):
// its outer blanks trimmed, cut to the width, its separators and line
// breaks made blanks. A field that is the same on many lines is fitted once
// and given to RuralFile::line as fitted.
std::string rural_fitted(std::string_view text, int width);


// The masters a rural export's lines name, looked up by a field's bytes as
// they stand in the record (short codes).
template <class T>
using CodeMap = rt::BytesMap<T>;

// What a run's files came to as they were written, for the archive step:
// each file's records (by its name without the folder) and its deflate
// stream, made while it was written. A file's last megabyte is still
// deflated on another thread while the next file is written (`deflating`,
// each under its file's name); settle() waits for them.
struct RuralWritten {
    std::vector<std::pair<std::string, long>> records;
    std::vector<os::Deflated> streams;
    std::vector<std::pair<std::string, std::unique_ptr<os::DeflateAhead>>> deflating;
    // The first file the system refused to write (its name as given) and
    // the error number.
    std::string refused_file;
    int refused_errno = 0;
    // The streams still being made added to `streams` (those that could not
    // be made left for the archive to read their files).
    void settle();
};

// A scrambled text file written line by line. Writing stops at the first
// failure; `ok()` tells whether everything was written. Given a
// RuralWritten, the file's records and deflate stream go there when it is
// finished whole.
class RuralFile {
public:
    explicit RuralFile(const std::string& name, RuralWritten* written = nullptr);
    ~RuralFile();
    RuralFile(const RuralFile&) = delete;
    RuralFile& operator=(const RuralFile&) = delete;

    // The fields stripped, padded or cut to their widths, "|" between them,
    // then the line end.
    void line(const std::vector<Field>& fields);
    // The same of fields given as texts that stand elsewhere meanwhile. A
    // field marked fitted is taken as it stands (cut to its width): its text
    // is as rural_fitted() made it, or one that has no outer blanks,
    // separators or line breaks (a date's or a number's digits). Fields
    // the same on many lines may come as one fitted run laid out as the
    // line holds them (rural_run), but not as the last field.
    struct FieldView {
        std::string_view text;
        int width;
        bool fitted = false;
    };
    void line(std::initializer_list<FieldView> fields);
    // "COMPLETED", no line end, and closes the file.
    void finish();
    bool ok() const { return ok_; }
    const std::string& name() const { return name_; }

private:
    void put(const std::string& plain);
    // A write the system refused (errno): writing stops, and the first
    // refusal of the run is kept in the RuralWritten given.
    void refused();
    template <class Fields>
    void write_line(const Fields& fields);
    // Writes the lines made so far; FALSE (and ok() false) when it failed.
    bool write_made();
    // Bytes written, to the stream made ahead (none once it failed).
    void deflate(const char* data, size_t size);
    // The block the lines are made in from now on: the stream's own room
    // while it is made, else buffer_.
    void next_block();
    RuralWritten* written_ = nullptr;
    std::unique_ptr<os::DeflateAhead> ahead_;
    long lines_ = 0;
    static constexpr size_t kBuffer = os::DeflateAhead::kRoom;
    // The lines are made in a block (block_) and written a block at a time:
    // in the room of the stream made ahead, which takes them from there
    // without a copy, or here.
    std::unique_ptr<char[]> buffer_;
    char* block_ = nullptr;
    size_t made_ = 0;
    std::FILE* f_ = nullptr;
    std::string long_line_;  // a line longer than the block
    std::string name_;
    bool ok_ = false;
};

// Fitted fields laid out as a line holds them: each padded to its width
// (cut to it), "|" between them; given to RuralFile::line as one fitted
// field whose width is the run's size.
std::string rural_run(std::initializer_list<RuralFile::FieldView> fitted);

// The customer file of the period: a line for every customer of the
// table, in its order, under the stockist `code`; FALSE when it could not
// be written whole.
bool write_rural_customers(const RuralPeriod& p, DBFSERVER& customer, const std::string& code,
                           RuralWritten& files);
// The product file: a line for every product, with its group's code and
// name from `group` (blank when it has none there).
bool write_rural_products(const RuralPeriod& p, DBFSERVER& product, DBFSERVER& group, const std::string& code,
                          RuralWritten& files);

// Makes the two folders of the period (existing ones are reused).
bool make_rural_folders(const RuralPeriod& p);

// The archive step: the file folder goes into the archive under the period
// code; when the archive is whole and reads back, the records of each file
// are told (vrq::written_text), the
// status text cleared, the text files and both folders removed and TRUE
// answered. Otherwise the reason is shown, the text files stay and FALSE is
// answered. What the files came to as they were written is taken where
// given (the records of the three files, their streams for the archive);
// otherwise the files are read.
bool archive_rural_files(const RuralPeriod& p, RuralWritten* written = nullptr);

// Removes the text files and the folders of an export that could not be
// finished, so that nothing half-written stays behind.
void remove_rural_files(const RuralPeriod& p);

// The end of an export: the archive step when every file was written whole;
// otherwise (a full disk) the files are removed so that nothing of the
// period is taken for complete, the user is told, and FALSE answered.
bool finish_rural_files(const RuralPeriod& p, bool written, RuralWritten* files = nullptr);

// A rural export's entries, read and written in place (the export window's
// fields): the period, the folder (the second edition's run sets it to the
// period's export folder) and the stockist code. The runs write the
// period's files and archive; FALSE after saying why.
struct RuralExport {
    const rt::Value& DATEFROM;
    const rt::Value& DATEUPTO;
    std::string& PATH;
    const std::string& STKCODE;
    // First-edition data.
    bool export_kn();
    // Second-edition data.
    bool export_brask();
};

}  // namespace transfer
