#include "transfer/rural.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/globalconst.names.h"
#include "platform/os/archive.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/batchkey.h"
#include "transfer/exportrun.h"
#include "transfer/vrqwork.h"
#include "transfer/writefail.h"
#include "util/context.h"
#include "util/fieldfit.h"
#include "util/helpers.h"
#include "util/ui.h"

namespace transfer {

namespace {

std::string two(int n) { return rt::padl(std::to_string(n), 2, '0'); }


}  // namespace

std::string ddmmyyyy(int32_t day) {
    if (day == 0) return std::string();
    rt::Ymd d = rt::day_to_ymd(day);
    return two(d.day) + two(d.month) + rt::padl(std::to_string(d.year), 4, '0');
}

std::string obrix_folder(const std::string& path) {
    std::string f = rt::alltrim(path);
    while (f.size() > 1 && (f.back() == '\\' || f.back() == '/')) f.pop_back();
    return f;
}

RuralPeriod rural_period(const std::string& base, int32_t from, int32_t upto) {
    RuralPeriod p;
    p.from = from;
    p.upto = upto;
    rt::Ymd f = rt::day_to_ymd(from), u = rt::day_to_ymd(upto);
    std::string year = std::to_string(f.year);
    std::string yy = year.substr(year.size() - 2), y = year.substr(year.size() - 1);
    p.code = "R" + two(f.day) + two(u.day) + two(f.month) + y;
    p.export_folder = obrix_folder(base) + "\\" + p.code;
    p.file_folder = p.export_folder + "\\" + p.code;
    const std::string stem = two(f.day) + two(f.month) + yy + "1.TXT";
    p.customer_file = p.file_folder + "\\C" + stem;
    p.product_file = p.file_folder + "\\P" + stem;
    p.transaction_file = p.file_folder + "\\T" + stem;
    p.archive = p.export_folder + ".zip";
    p.from_text = ddmmyyyy(from);
    p.to_text = ddmmyyyy(upto);
    return p;
}

std::vector<Field> customer_header() {
    return {{"ACode", 15},     {"Cust_Code", 9},  {"Cust_Name", 30}, {"Cust_Add", 30}, {"Cust_Add1", 30},
            {"Cust_Add2", 30}, {"City", 15},      {"State", 20},     {"Pin", 7},       {"Tel", 20},
            {"Mobile", 50},    {"Cust_Type", 10}, {"From_Date", 10}, {"To_Date", 10}};
}

std::vector<Field> product_header() {
    return {{"ACode", 15},     {"Manu_Code", 9},  {"Manu_Name", 30}, {"Item_Code", 12}, {"UPC", 16},
            {"Item_Name", 12}, {"Pack_Size", 10}, {"From_Date", 10}, {"To_Date", 10}};
}

std::vector<Field> transaction_header() {
    return {{"ACode", 15},     {"Cust_Code", 9},   {"Item_Code", 12},  {"Item_Name", 12},
            {"Pack_Size", 10}, {"Trans_Date", 10}, {"Inv_Num", 20},    {"Batch_Num", tables::bhno_width()},
            {"Exp_Date", 8},   {"Units", 15},      {"Free_Units", 10}, {"Discounts", 10},
            {"Price", 10},     {"Sale_Tax", 10},   {"Tran_Type", 10},  {"From_Date", 10},
            {"To_Date", 10}};
}

std::string obrix_scramble(std::string_view text) {
    std::string s(text);
    if (s.find_first_not_of(" \t\r\n") == std::string::npos) return s;
    for (char& c : s) c = static_cast<char>(static_cast<unsigned char>(c) ^ 0x80);
    return s;
}

std::string no_commas(const rt::Value& v) { return util::delimited_field(rt::string_or_empty(v), ",|"); }

RuralFile::RuralFile(const std::string& name, RuralWritten* written) : written_(written), name_(name) {
    const std::string path = os::resolve(name);
    f_ = std::fopen(path.c_str(), "wb");
    ok_ = f_ != nullptr;
    if (!f_) refused();
    // A month's transaction file is some megabytes: its lines are made in a
    // block of 256 KB, written whole when full (the stream keeps no buffer
    // of its own). A failure to write shows at the block's write or at
    // finish(). Its deflate stream waits for the archive in a working file
    // beside it, not in memory: a large company's month is tens of
    // megabytes of it.
    if (f_) {
        buffer_.reset(new char[kBuffer]);
        std::setvbuf(f_, nullptr, _IONBF, 0);
        if (written_) ahead_ = std::make_unique<os::DeflateAhead>(path.substr(0, path.find_last_of('/')));
        next_block();
    }
}

void RuralFile::refused() {
    const int e = errno ? errno : EIO;
    ok_ = false;
    if (written_ && written_->refused_errno == 0) {
        written_->refused_errno = e;
        written_->refused_file = name_;
    }
}

void RuralFile::next_block() { block_ = ahead_ ? ahead_->room() : buffer_.get(); }

void RuralFile::deflate(const char* data, size_t size) {
    if (!ahead_) return;
    try {
        ahead_->add(data, size);
    } catch (const std::exception&) {
        ahead_.reset();  // the archive reads the file itself
    }
    next_block();
}

RuralFile::~RuralFile() {
    if (f_) {
        write_made();
        std::fclose(f_);
    }
}

bool RuralFile::write_made() {
    const size_t n = made_;
    made_ = 0;
    if (!ok_ || n == 0) return ok_;
    if (std::fwrite(block_, 1, n, f_) != n) refused();
    if (!ok_ || !ahead_) return ok_;
    try {
        ahead_->placed(n);
    } catch (const std::exception&) {
        ahead_.reset();  // the archive reads the file itself
    }
    next_block();
    return ok_;
}

void RuralFile::put(const std::string& plain) {
    if (!write_made()) return;
    std::string s = obrix_scramble(plain);
    if (std::fwrite(s.data(), 1, s.size(), f_) != s.size()) refused();
    if (ok_) deflate(s.data(), s.size());
}

namespace {

// A field's text written where the line's blanks stand: its separators and
// line breaks made blanks (no value may split its record or shift the
// fields after it), its outer blanks trimmed, cut to the width. The bytes
// written.
size_t fit_into(char* out, std::string_view t, size_t width) {
    // A separator or line break turns blank, so is trimmed as a blank is.
    auto blank = [](char c) { return c == ' ' || c == '|' || c == '\r' || c == '\n'; };
    size_t first = 0, end = t.size();
    while (first < end && blank(t[first])) ++first;
    // A table's text ends in many blanks: those passed eight at a time.
    for (uint64_t word; end >= first + 8; end -= 8) {
        std::memcpy(&word, t.data() + end - 8, 8);
        if (word != 0x2020202020202020ULL) break;
    }
    while (end > first && blank(t[end - 1])) --end;
    const size_t n = std::min(end - first, width);
    std::memcpy(out, t.data() + first, n);
    static constexpr auto kMark = [] {
        std::array<bool, 256> m{};
        m['|'] = m['\r'] = m['\n'] = true;
        return m;
    }();
    bool marks = false;
    for (size_t k = 0; k < n; ++k) marks |= kMark[static_cast<unsigned char>(out[k])];
    if (marks)
        for (size_t k = 0; k < n; ++k)
            if (kMark[static_cast<unsigned char>(out[k])]) out[k] = ' ';
    return n;
}

// A field of a line, fitted there (fit_into) or, when it was fitted before,
// copied as it stands, followed by "|" but the last. `plain` tells whether
// the piece is blanks and tabs alone (only the last can be: a piece with
// its "|" never is), which stays unscrambled. The end of the piece.
char* rural_field(char* out, std::string_view t, int width, bool fitted, bool last, bool& plain) {
    const size_t w = width > 0 ? static_cast<size_t>(width) : 0;
    size_t n;
    if (fitted) {
        n = std::min(t.size(), w);
        std::memcpy(out, t.data(), n);
    } else {
        n = fit_into(out, t, w);
    }
    plain = last;
    for (size_t k = 0; plain && k < n; ++k) plain = out[k] == ' ' || out[k] == '\t';
    out += w;
    if (!last) *out++ = '|';
    return out;
}

// A short text copied without a call: in words of eight (the last one
// overlapping), four, or bytes.
void copy_short(char* to, const char* from, size_t n) {
    if (n >= 8) {
        for (size_t k = 0; k + 8 < n; k += 8) std::memcpy(to + k, from + k, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else {
        for (size_t k = 0; k < n; ++k) to[k] = from[k];
    }
}

bool fitted_of(const Field&) { return false; }
bool fitted_of(const RuralFile::FieldView& f) { return f.fitted; }

// Every byte of the piece scrambled (its high bit flipped).
void rural_scramble(char* p, size_t size) {
    size_t k = 0;
    using Bytes16 = uint8_t __attribute__((vector_size(16)));
    for (; k + 16 <= size; k += 16) {
        Bytes16 bytes;
        std::memcpy(&bytes, p + k, 16);
        bytes ^= 0x80;
        std::memcpy(p + k, &bytes, 16);
    }
    for (; k + 8 <= size; k += 8) {
        uint64_t word;
        std::memcpy(&word, p + k, 8);
        word ^= 0x8080808080808080ULL;
        std::memcpy(p + k, &word, 8);
    }
    for (; k < size; ++k) p[k] = static_cast<char>(static_cast<unsigned char>(p[k]) ^ 0x80);
}

}  // namespace

std::string rural_fitted(std::string_view text, int width) {
    std::string fitted(width > 0 ? static_cast<size_t>(width) : 0, ' ');
    fitted.resize(fit_into(fitted.data(), text, fitted.size()));
    return fitted;
}

// The line made in one buffer of blanks, each field written into it, every
// piece scrambled on its own but the plain last one (the whole line at
// once, that piece turned back), then written at once; its end plain.
template <class Fields>
void RuralFile::write_line(const Fields& fields) {
    if (!ok_) return;
    size_t size = 0;
    for (const auto& f : fields) size += static_cast<size_t>(std::max(f.width, 0)) + 1;
    if (size > 0) --size;
    if (made_ + size + 2 > kBuffer && !write_made()) return;
    const bool in_block = size + 2 <= kBuffer;
    if (!in_block) long_line_.assign(size + 2, ' ');
    char* const begin = in_block ? block_ + made_ : long_line_.data();
    if (in_block) std::memset(begin, ' ', size + 2);
    char* at = begin;
    char* plain_from = nullptr;
    size_t i = 0;
    for (const auto& f : fields) {
        const bool last = ++i == fields.size();
        if (fitted_of(f) && !last) {
            // Taken as it stands: copied, cut to its room.
            const size_t w = f.width > 0 ? static_cast<size_t>(f.width) : 0;
            copy_short(at, f.text.data(), std::min(f.text.size(), w));
            at += w;
            *at++ = '|';
            continue;
        }
        bool plain = false;
        char* const start = at;
        at = rural_field(at, f.text, f.width, fitted_of(f), last, plain);
        if (plain) plain_from = start;
    }
    rural_scramble(begin, static_cast<size_t>(at - begin));
    if (plain_from) rural_scramble(plain_from, static_cast<size_t>(at - plain_from));
    *at++ = '\r';
    *at++ = '\n';
    const size_t n = static_cast<size_t>(at - begin);
    ++lines_;
    if (in_block)
        made_ += n;
    else if (std::fwrite(begin, 1, n, f_) != n)
        refused();
    else
        deflate(begin, n);
}

std::string rural_run(std::initializer_list<RuralFile::FieldView> fitted) {
    std::string run;
    bool first = true;
    for (const auto& f : fitted) {
        if (!first) run += '|';
        first = false;
        const size_t w = f.width > 0 ? static_cast<size_t>(f.width) : 0;
        run.append(f.text.substr(0, w));
        run.append(w - std::min(f.text.size(), w), ' ');
    }
    return run;
}

void RuralFile::line(const std::vector<Field>& fields) { write_line(fields); }

void RuralFile::line(std::initializer_list<FieldView> fields) { write_line(fields); }

void RuralFile::finish() {
    put("COMPLETED");
    if (f_) {
        if (std::fflush(f_) != 0) refused();
        if (std::fclose(f_) != 0) refused();
        f_ = nullptr;
    }
    if (!written_ || !ok_) return;
    // Every line but the header is a record.
    written_->records.push_back({name_.substr(name_.find_last_of("\\/") + 1), std::max(0L, lines_ - 1)});
    try {
        if (ahead_) {
            ahead_->end();
            written_->deflating.emplace_back(name_, std::move(ahead_));
        }
    } catch (const std::exception&) {
        // The archive reads the file itself.
    }
    ahead_.reset();
}

void RuralWritten::settle() {
    for (auto& [name, ahead] : deflating) {
        os::Deflated d;
        try {
            if (ahead->finish(name, d)) streams.push_back(std::move(d));
        } catch (const std::exception&) {
            // The archive reads the file itself.
        }
    }
    deflating.clear();
}

bool make_rural_folders(const RuralPeriod& p) {
    for (const std::string& d : {p.export_folder, p.file_folder}) {
        if (os::is_dir(d)) continue;
        os::Status s = os::make_dir(d);
        if (!s.ok()) {
            util::error_box("Can not create the folder " + d + ": " + os::error_text(s.code));
            return false;
        }
    }
    return true;
}

void remove_rural_files(const RuralPeriod& p) {
    for (const std::string& f : {p.customer_file, p.product_file, p.transaction_file})
        if (os::is_file(f)) os::erase_file_aside(f);
    for (const std::string& d : {p.file_folder, p.export_folder})
        if (os::is_dir(d)) os::remove_dir(d);
}

namespace {

// The records of a rural file as written: its lines but the header, the
// trailer having no line end; 0 when it cannot be read.
long rural_records(const std::string& file) {
    std::FILE* in = std::fopen(os::resolve(file).c_str(), "rb");
    if (!in) return 0;
    // The line ends (CR LF) counted a block at a time, a CR at a block's
    // end carried into the next.
    long ends = 0;
    bool cr = false;
    std::vector<char> block(1 << 16);
    for (size_t n; (n = std::fread(block.data(), 1, block.size(), in)) > 0;) {
        if (cr && block[0] == '\n') ++ends;
        for (const char* at = static_cast<const char*>(std::memchr(block.data(), '\r', n)); at;) {
            const size_t k = static_cast<size_t>(at - block.data());
            if (k + 1 < n && at[1] == '\n') ++ends;
            at = k + 1 < n ? static_cast<const char*>(std::memchr(at + 1, '\r', n - k - 1)) : nullptr;
        }
        cr = block[n - 1] == '\r';
    }
    std::fclose(in);
    return ends > 0 ? ends - 1 : 0;
}

}  // namespace

bool archive_rural_files(const RuralPeriod& p, RuralWritten* written) {
    std::vector<std::pair<std::string, long>> records;
    for (const std::string& f : {p.customer_file, p.product_file, p.transaction_file}) {
        const std::string name = f.substr(f.find_last_of("\\/") + 1);
        const auto counted = [&]() -> const std::pair<std::string, long>* {
            if (written)
                for (const auto& r : written->records)
                    if (r.first == name) return &r;
            return nullptr;
        }();
        records.push_back({name, counted ? counted->second : rural_records(f)});
    }
    // A period without sales replaces an earlier export's archive only when
    // the user says so.
    if (records.back().second == 0 && os::is_file(p.archive) &&
        !util::ui().yes_no_box(GOMAINWINDOW, "No Rows",
                               "No sales found from " + rt::dtoc(p.from, "DD/MM/YYYY") + " to " +
                                   rt::dtoc(p.upto, "DD/MM/YYYY") + ".\r\n" + p.archive +
                                   " is on disk from an earlier export.\r\nReplace it with files that hold no "
                                   "sales?")) {
        ExportRun::note_declined();
        remove_rural_files(p);
        util::ui().status_text("");
        return false;
    }
    if (written) written->settle();
    static const std::vector<os::Deflated> none;
    os::ArchiveResult r =
        os::write_checked_zip(p.archive, {{p.file_folder, p.code}}, written ? written->streams : none);
    if (!r.ok()) {
        util::error_box("The archive " + clerks_name(p.archive) + " could not be made; the files stay in " +
                        clerks_name(p.file_folder) + ".\r\n" + archive_failure(r, p.archive));
        return false;
    }
    util::ui().info_box(GOMAINWINDOW, "Information", vrq::written_text(p.archive, records));
    util::ui().status_text("");
    remove_rural_files(p);
    return true;
}

bool finish_rural_files(const RuralPeriod& p, bool written, RuralWritten* files) {
    if (!written) {
        remove_rural_files(p);
        util::ui().status_text("");
        std::string text = "The OBRIX files of " + p.code + " could not be written in " + clerks_name(p.export_folder) +
                           "; nothing was exported.";
        if (files && files->refused_errno != 0)
            text = with_reason("Can not Write " + clerks_name(files->refused_file),
                               failure_reason_of_errno(files->refused_errno)) +
                   "\r\n" + text;
        util::error_box(text);
        return false;
    }
    return archive_rural_files(p, files);
}

}  // namespace transfer
