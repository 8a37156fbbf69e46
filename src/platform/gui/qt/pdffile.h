// The program's own PDF file: pages whose content streams the caller
// writes in PDF operators, TrueType faces embedded as CID fonts with only
// the glyphs drawn (their widths and a ToUnicode map, so that text can be
// extracted again), shown by their numbers or by a byte a glyph through a
// map of the face's own, pictures as image objects. Free of Qt: the faces come
// in as their font tables.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qtgui::pdf {

// A number the way the pages write it: at most nine significant digits,
// the rest cut off, no point for a whole number; a space after it.
void put_number(std::string& out, double v);
// The same for a number of 64ths (n / 64), below 10^9 either way; or
// written from p on (at most kMost64ths characters), giving the end.
void put_64ths(std::string& out, int64_t n);
constexpr size_t kMost64ths = 32;
char* put_64ths(char* p, int64_t n);
// The same in full, every digit of the 64th whatever the whole part (below
// 2^32): a place that must read back exactly.
char* put_exact_64ths(char* p, int64_t n);
// A glyph number as four hexadecimal digits.
void put_glyph(std::string& out, uint16_t glyph);

// One face embedded in the file. Tables are read through the function
// given (the table's four-letter tag; empty when the face has none).
// One compressor kept for a file's streams: its tables are made once, not
// for every page.
class Deflater {
public:
    explicit Deflater(int level);
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    // The data compressed (valid until the next call); empty on failure.
    std::string_view pack(std::string_view data);

private:
    void* stream_ = nullptr;
    char header_[2] = {};
    std::string out_;
};

class Document;
class PagePacker;

class EmbeddedFace {
public:
    using TableReader = std::function<std::string(const char* tag)>;
    EmbeddedFace(int object, std::string resource_name, TableReader tables);

    int object() const { return object_; }
    // The face's resource as strings of two bytes a glyph (the glyph's
    // number), for pages that show glyphs by their numbers.
    const std::string& resource_name() {
        by_glyph_ = true;
        return name_;
    }
    // A form of the face whose strings give one byte a glyph, byte c
    // showing glyphs[c] (the same table gives the same form): its number.
    // Its resource's name, and a byte marked as drawn in it (its glyph with
    // it).
    int byte_form(const std::array<uint16_t, 256>& glyphs);
    const std::string& byte_form_name(int form) const { return forms_[static_cast<size_t>(form)].name; }
    void use_byte(int form, uint8_t byte) {
        ByteForm& f = forms_[static_cast<size_t>(form)];
        f.used[byte] = true;
        use(f.glyph[byte]);
    }
    bool valid() const { return glyphs_ > 0; }
    int glyph_count() const { return glyphs_; }
    int units_per_em() const { return units_per_em_; }
    // A glyph's advance in the face's design units.
    int advance_units(uint16_t glyph) const { return glyph < advances_.size() ? advances_[glyph] : 0; }
    // A glyph's width as the file gives it, in thousandths of the em.
    int width(uint16_t glyph) const {
        const long long scaled = static_cast<long long>(advance_units(glyph)) * 64000 / units_per_em_;
        return static_cast<int>((scaled + 32) >> 6);
    }
    // The glyph drawn, for the subset and the widths.
    void use(uint16_t glyph) {
        if (glyph < used_.size()) used_[glyph] = true;
    }

private:
    friend class Document;
    std::string subset() const;
    std::vector<uint32_t> reverse_map() const;
    struct ByteForm {
        std::string name;
        std::array<uint16_t, 256> glyph{};
        std::array<bool, 256> used{};
    };
    int object_;
    std::string name_;
    bool by_glyph_ = false;  // strings of glyph numbers were shown
    std::vector<ByteForm> forms_;
    TableReader tables_;
    int glyphs_ = 0;
    int units_per_em_ = 1000;
    std::vector<uint16_t> advances_;  // design units
    std::vector<bool> used_;
};

// A PDF file written page by page. Object numbers: 1 the catalogue, 2 the
// page tree, 3 the resources all pages share, 4 the document's facts.
class Document {
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Opens the file (replaced); false when it cannot be made.
    bool open(const std::string& path, std::string title, int page_width_pt, int page_height_pt, int compression);
    // A face's number for its resource name: faces are given numbers as
    // they are first drawn.
    EmbeddedFace& add_face(EmbeddedFace::TableReader tables);
    // An image object of 8-bit RGB samples (and an optional 8-bit mask);
    // its resource name.
    std::string add_image(int width, int height, std::string_view rgb, std::string_view alpha);
    // One page: its content stream, already in PDF operators. The stream
    // is compressed on a thread of its own while the caller draws the next
    // page; it is written before anything that follows it in the file.
    void add_page(std::string_view content);
    // The same, the stream taken instead of copied: content is left with
    // the room of an earlier page, its text unspecified.
    void add_page_taking(std::string& content);
    // Writes what is left (faces, resources, page tree, cross references).
    // False when anything could not be written.
    bool close();
    // Drops the file.
    void abandon();
    bool failed() const { return failed_; }

private:
    int next_object() { return next_++; }
    void begin_object(int n);
    void put(std::string_view s);
    void put_stream(int n, std::string_view dictionary_extra, std::string_view data, bool compress);
    void put_packed_stream(int n, std::string_view dictionary_extra, std::string_view data, std::string_view packed);
    void put_page(int contents, int page, std::string_view data, std::string_view packed);
    // The page handed to the packer written out, when there is one.
    void settle();
    std::FILE* f_ = nullptr;
    std::string path_;
    std::string title_;
    int width_ = 0, height_ = 0, compression_ = 1;
    int next_ = 5;
    size_t written_ = 0;
    bool failed_ = false;
    std::vector<size_t> offsets_;  // by object number (0 unused)
    std::vector<int> pages_;
    std::vector<std::unique_ptr<EmbeddedFace>> faces_;
    std::vector<std::pair<std::string, int>> images_;
    std::unique_ptr<Deflater> deflater_;
    std::unique_ptr<PagePacker> packer_;
    int pending_contents_ = 0, pending_page_ = 0;  // 0: none
};

// Deflate in the zlib format at a level (1 fastest ... 9 smallest).
std::string deflate(std::string_view data, int level);


}  // namespace qtgui::pdf
