/*
 * Records drawing as lists of operations and writes them as a PDF through cairo on a second
 * thread. A Document holds the page being drawn and a Writer; add_page hands the finished page to
 * the Writer's queue and gets an empty one back, so drawing and writing overlap. Fonts and
 * pictures are registered first and then named by number in the operations, and the writing thread
 * makes the cairo objects for them at first use. The file is kept only if close is called;
 * abandoning or destroying an open Document removes it. Apart from that, face_file finds which
 * installed font file has the same tables as a face the caller holds.
 */
#include "platform/gui/qt/pdfsurface.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

namespace qtgui::cairopdf {

// Writer::draw casts a pointer into the page's glyph array to cairo_glyph_t, so the size must
// match as well as the offsets: a longer Glyph would put the second one in the wrong place.
static_assert(sizeof(Glyph) == sizeof(cairo_glyph_t) && offsetof(Glyph, index) == offsetof(cairo_glyph_t, index) &&
                  offsetof(Glyph, x) == offsetof(cairo_glyph_t, x) && offsetof(Glyph, y) == offsetof(cairo_glyph_t, y),
              "a page's glyphs are handed to cairo as they are kept");
static_assert(sizeof(Cluster) == sizeof(cairo_text_cluster_t) &&
                  offsetof(Cluster, bytes) == offsetof(cairo_text_cluster_t, num_bytes) &&
                  offsetof(Cluster, glyphs) == offsetof(cairo_text_cluster_t, num_glyphs),
              "a text's clusters are handed to cairo as they are kept");

// ---- the faces' files ------------------------------------------------------------

namespace {

// The faces looked at, open for the process, and what was found for each
// face asked after.
struct FaceFiles {
    // Guards the fields below and the FreeType calls made on them. face_file and design_advance
    // take it before they call open_face.
    std::mutex mutex;
    FT_Library library = nullptr;
    // Keyed by path and face number. A face that would not open is kept as null, so the file is
    // not tried again.
    std::map<std::pair<std::string, int>, FT_Face> open;
    // Keyed by family name and table bytes together. Searches that found nothing are kept too, so
    // a font installed later is not noticed for a face already asked after.
    std::map<std::string, FaceFile> found;
};

FaceFiles& face_files() {
    static auto* files = new FaceFiles;  // never destroyed: pages may be written while the process ends
    return *files;
}

// Call with the mutex held. The library is started at the first face and tried again for each new
// face if that failed. The face returned belongs to the map and must not be closed by the caller.
FT_Face open_face(FaceFiles& ff, const std::string& path, int index) {
    const auto key = std::make_pair(path, index);
    auto it = ff.open.find(key);
    if (it != ff.open.end()) return it->second;
    if (!ff.library && FT_Init_FreeType(&ff.library) != 0) ff.library = nullptr;
    FT_Face face = nullptr;
    if (!ff.library || FT_New_Face(ff.library, path.c_str(), index, &face) != 0) face = nullptr;
    ff.open.emplace(key, face);
    return face;
}

std::string table_of(FT_Face face, const char* tag) {
    const FT_ULong t = FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]);
    FT_ULong length = 0;
    // With no buffer and a length of 0, FreeType only reports the table's length; the second call
    // reads the bytes. A missing table gives an empty string, so a table absent on both sides
    // counts as equal in face_file.
    if (FT_Load_Sfnt_Table(face, t, 0, nullptr, &length) != 0) return {};
    std::string out(length, '\0');
    if (FT_Load_Sfnt_Table(face, t, 0, reinterpret_cast<FT_Byte*>(out.data()), &length) != 0) return {};
    return out;
}

// The faces fontconfig lists for a pattern: each file and face number.
std::vector<std::pair<std::string, int>> listed(FcPattern* pattern) {
    std::vector<std::pair<std::string, int>> out;
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    // A null configuration means fontconfig's current one. A pattern with no properties matches
    // every font, which face_file uses for its second search.
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    if (!set) return out;
    for (int i = 0; i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file) continue;
        if (FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index) != FcResultMatch) index = 0;
        // The path is copied here because the string belongs to the set, which is destroyed below.
        out.emplace_back(reinterpret_cast<const char*>(file), index);
    }
    FcFontSetDestroy(set);
    return out;
}

}  // namespace

// Finds the file by comparing the head, maxp and hhea tables byte for byte, since a family name
// alone does not tell regular from bold. The result stays as constructed when no face agrees.
FaceFile face_file(const std::string& family, const std::function<std::string(const char* tag)>& tables) {
    const char* const tags[] = {"head", "maxp", "hhea"};
    std::string wanted[3];
    std::string key = family;
    for (int i = 0; i < 3; ++i) {
        // The caller's function runs before the lock is taken, so it may take its time, or call
        // back into this code, without blocking on the mutex.
        wanted[i] = tables(tags[i]);
        key += '\0';
        key += wanted[i];
    }
    FaceFiles& ff = face_files();
    std::lock_guard<std::mutex> lock(ff.mutex);
    auto it = ff.found.find(key);
    if (it != ff.found.end()) return it->second;
    FaceFile out;
    // Without a head table there is too little to compare, so no search is made, and the empty
    // result is remembered like the others.
    if (!wanted[0].empty()) {
        auto agrees = [&](const std::pair<std::string, int>& candidate) {
            FT_Face face = open_face(ff, candidate.first, candidate.second);
            if (!face) return false;
            for (int i = 0; i < 3; ++i)
                if (table_of(face, tags[i]) != wanted[i]) return false;
            // Filled in only after all three tables agree, so a candidate that fails leaves no
            // trace in the result.
            out.path = candidate.first;
            out.index = candidate.second;
            out.units_per_em = face->units_per_EM;
            return true;
        };
        // The family's faces first; any face when the family is named
        // otherwise there.
        FcPattern* of_family = FcPatternCreate();
        FcPatternAddString(of_family, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        bool done = false;
        for (const auto& candidate : listed(of_family))
            if ((done = agrees(candidate))) break;
        FcPatternDestroy(of_family);
        // The slow way: it may open every installed face. Opened faces stay in the map, so a later
        // search compares them without opening them again.
        if (!done) {
            FcPattern* any = FcPatternCreate();
            for (const auto& candidate : listed(any))
                if (agrees(candidate)) break;
            FcPatternDestroy(any);
        }
    }
    ff.found.emplace(key, out);
    return out;
}

// The advance is in the font's own units, not scaled to a size: 1024 in a face of 2048 units per
// em is 5 at size 10. A failure gives 0, which looks the same as a glyph with no width.
int design_advance(const FaceFile& face, uint32_t glyph) {
    if (!face.found()) return 0;
    FaceFiles& ff = face_files();
    std::lock_guard<std::mutex> lock(ff.mutex);
    FT_Face f = open_face(ff, face.path, face.index);
    FT_Fixed advance = 0;
    // With FT_LOAD_NO_SCALE the value comes in whole font units rather than 16.16 fixed point, so
    // the cast below needs no shift.
    if (!f || FT_Get_Advance(f, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
    return static_cast<int>(advance);
}

// ---- a page ----------------------------------------------------------------------

void Page::clear() {
    // Goes back to 0 together with path_; a value left from the former page would point past the
    // end of the new path.
    path_from_ = 0;
    ops_.clear();
    glyphs_.clear();
    text_.clear();
    clusters_.clear();
    path_.clear();
    matrices_.clear();
    pens_.clear();
}

// Appends to the last operation when it can, so a line handed over in pieces becomes one cairo
// call. With 3 glyphs kept and 2 more in the same font and colour, the count goes from 3 to 5 and
// no operation is added. Text given without clusters is not kept, and a call without glyphs does
// nothing.
void Page::text(int font, uint32_t rgb, const Glyph* g, size_t n, std::string_view utf8, const Cluster* clusters,
                size_t n_clusters) {
    if (n == 0) return;
    // Runs with and without clusters are never joined: cairo wants the clusters to cover exactly
    // the glyphs and bytes passed with them.
    const bool with_text = n_clusters > 0;
    if (!ops_.empty()) {
        Op& last = ops_.back();
        // Joined to the text before: its glyphs, text and clusters end
        // where this text's begin.
        if (last.kind == Kind::Text && last.id == font && last.rgb == rgb && (last.clusters_count > 0) == with_text &&
            last.from + last.count == glyphs_.size() && last.text_from + last.text_count == text_.size() &&
            last.clusters_from + last.clusters_count == clusters_.size()) {
            glyphs_.insert(glyphs_.end(), g, g + n);
            last.count += n;
            if (with_text) {
                text_.append(utf8);
                clusters_.insert(clusters_.end(), clusters, clusters + n_clusters);
                last.text_count += utf8.size();
                last.clusters_count += n_clusters;
            }
            return;
        }
    }
    Op op{Kind::Text};
    op.id = font;
    op.rgb = rgb;
    op.from = glyphs_.size();
    op.count = n;
    // Appended after op.from was read, so from is the index of this run's first glyph. The same
    // order is kept for the text and clusters below.
    glyphs_.insert(glyphs_.end(), g, g + n);
    op.text_from = text_.size();
    op.clusters_from = clusters_.size();
    if (with_text) {
        text_.append(utf8);
        clusters_.insert(clusters_.end(), clusters, clusters + n_clusters);
        op.text_count = utf8.size();
        op.clusters_count = n_clusters;
    }
    ops_.push_back(op);
}

void Page::push(const Matrix& m) {
    Op op{Kind::Push};
    // Operations hold indexes rather than pointers, so they stay right when the arrays grow.
    op.from = matrices_.size();
    matrices_.push_back(m);
    ops_.push_back(op);
}

void Page::pop() { ops_.push_back(Op{Kind::Pop}); }

void Page::move_to(double x, double y) { path_.push_back({Step::Move, x, y}); }
void Page::line_to(double x, double y) { path_.push_back({Step::Line, x, y}); }
// Takes three entries in a row, all marked Curve. Writer::path reads them as a group and steps
// over the last two, so they must stay together.
void Page::curve_to(double x1, double y1, double x2, double y2, double x3, double y3) {
    path_.push_back({Step::Curve, x1, y1});
    path_.push_back({Step::Curve, x2, y2});
    path_.push_back({Step::Curve, x3, y3});
}
void Page::close_path() { path_.push_back({Step::Close, 0, 0}); }
void Page::rectangle(double x, double y, double w, double h) {
    move_to(x, y);
    line_to(x + w, y);
    line_to(x + w, y + h);
    line_to(x, y + h);
    close_path();
}

// Takes all points added since the last fill or stroke. After a first rectangle of 5 entries, from
// is 0 and count is 5, and the next path starts at 5. With a pen given, the same outline is
// stroked after it is filled.
void Page::fill(uint32_t rgb, bool even_odd, const Pen* then_stroked) {
    Op op{Kind::Fill};
    op.rgb = rgb;
    op.even_odd = even_odd;
    op.from = path_from_;
    op.count = path_.size() - path_from_;
    if (then_stroked) {
        op.stroked = true;
        op.pen = pens_.size();
        pens_.push_back(*then_stroked);
    }
    // Marks the path as used up, so the next fill or stroke does not draw it again.
    path_from_ = path_.size();
    ops_.push_back(op);
}

void Page::stroke(const Pen& pen) {
    Op op{Kind::Stroke};
    op.from = path_from_;
    op.count = path_.size() - path_from_;
    op.stroked = true;
    op.pen = pens_.size();
    pens_.push_back(pen);
    path_from_ = path_.size();
    ops_.push_back(op);
}

// Leaves the path being built alone: path_from_ is not moved, so points added before and after an
// image still belong to one path.
void Page::image(int picture, double x, double y, double w, double h) {
    Op op{Kind::Image};
    op.id = picture;
    op.box[0] = x;
    op.box[1] = y;
    op.box[2] = w;
    op.box[3] = h;
    ops_.push_back(op);
}

// ---- the file ----------------------------------------------------------------------

struct FontMade {
    // What a font number stands for; the cairo objects are made from it later, in font_of.
    FaceFile face;
    double size;
    double stretch;
};

struct PictureMade {
    int width, height, stride;
    // The cairo image made in picture_of draws straight from these bytes, so they must neither
    // move nor change until the Writer is done.
    std::string pixels;
    bool alpha;
};

// With 2 pages waiting, 1 being written and 1 in the caller's hands, at most 4 pages exist at a
// time; give makes a new one only when there is no spare.
constexpr size_t kPagesWaiting = 2;

// The cairo surface and the thread that draws the pages on it. What the
// caller's thread hands over (pages, fonts, pictures) passes under the
// mutex; cairo is called on the thread alone, and on the caller's only
// after the thread has ended.
class Writer {
public:
    // After close the file pointer is null, so this drop leaves the finished file in place.
    // Without a close it removes the file.
    ~Writer() { drop(); }

    // A false result leaves no open file behind. The thread is started last, when the context,
    // matrix and font options it uses are all set.
    bool open(const std::string& path, const std::string& title, double width, double height, const Matrix& m) {
        path_ = path;
        file_ = std::fopen(path.c_str(), "wb");
        if (!file_) return false;
        surface_ = cairo_pdf_surface_create_for_stream(&Writer::write_to, this, width, height);
        if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
            drop();
            return false;
        }
        if (!title.empty()) cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
        cr_ = cairo_create(surface_);
        // Cairo takes the terms column by column: x' = xx*x + xy*y + x0 and y' = yx*x + yy*y + y0.
        // The matrix is kept because font_of needs it again for its scaled fonts.
        cairo_matrix_init(&to_points_, m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
        cairo_set_matrix(cr_, &to_points_);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_BEVEL);
        options_ = cairo_font_options_create();
        // Glyphs go where the caller puts them, in the faces' own outlines.
        cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options_, CAIRO_HINT_STYLE_NONE);
        thread_ = std::thread([this] { run(); });
        return true;
    }

    // The same face, size and stretch give the same number, which lets Page::text join runs and
    // font_of make each font once.
    int font(const FaceFile& face, double size, double stretch) {
        const auto key = std::make_tuple(face.path, face.index, size, stretch);
        // Looked up without the mutex, as only the caller's thread uses this map; fonts_ is read
        // by the writing thread too, hence the lock below.
        auto it = font_numbers_.find(key);
        if (it != font_numbers_.end()) return it->second;
        std::lock_guard<std::mutex> lock(mutex_);
        const int n = static_cast<int>(fonts_.size());
        fonts_.push_back({face, size, stretch});
        font_numbers_.emplace(key, n);
        return n;
    }

    // Each call adds a picture, even for equal pixels, so a caller drawing one picture many times
    // should keep its number. The pixels are held until the Writer is destroyed.
    int image(int width, int height, int stride, std::string pixels, bool alpha) {
        std::lock_guard<std::mutex> lock(mutex_);
        pictures_.push_back({width, height, stride, std::move(pixels), alpha});
        return static_cast<int>(pictures_.size() - 1);
    }

    // The page written in its turn; a page to draw the next on.
    std::unique_ptr<Page> give(std::unique_ptr<Page> page) {
        std::unique_lock<std::mutex> lock(mutex_);
        // Pages drawn faster than they are written wait here: few are held.
        moved_.wait(lock, [&] { return waiting_.size() < kPagesWaiting || stopped_; });
        waiting_.push_back(std::move(page));
        moved_.notify_all();
        if (!spare_.empty()) {
            std::unique_ptr<Page> p = std::move(spare_.back());
            spare_.pop_back();
            return p;
        }
        return std::make_unique<Page>();
    }

    // Writes the pages still waiting, then finishes the PDF. True means that cairo, each write,
    // the flush and the close all succeeded. On false the file stays on disk, since only drop
    // removes it.
    bool close() {
        end_thread();
        // Read before the context is destroyed. Cairo keeps the first error, so this one check
        // covers all the drawing done on the thread.
        bool whole = cr_ && cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
        if (cr_) cairo_destroy(cr_);
        cr_ = nullptr;
        if (surface_) {
            // Finishing writes the end of the PDF through write_to, so it must come before the
            // file is flushed and closed.
            cairo_surface_finish(surface_);
            whole = whole && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
            cairo_surface_destroy(surface_);
            surface_ = nullptr;
        }
        release();
        const bool flushed = file_ && std::fflush(file_) == 0 && !std::ferror(file_);
        // Tested apart from the flush so that the file is closed even when the flush failed.
        const bool closed = file_ && std::fclose(file_) == 0;
        file_ = nullptr;
        return whole && flushed && closed && !write_failed_;
    }

    void drop() {
        // Set before the thread is stopped, so end_thread throws away the waiting pages and
        // write_to refuses what cairo still sends, including at the finish below. May be called
        // again: what is released is set to null or emptied.
        dropping_ = true;
        end_thread();
        if (cr_) cairo_destroy(cr_);
        cr_ = nullptr;
        if (surface_) {
            cairo_surface_finish(surface_);
            cairo_surface_destroy(surface_);
            surface_ = nullptr;
        }
        release();
        if (file_) {
            std::fclose(file_);
            file_ = nullptr;
            std::remove(path_.c_str());
        }
    }

private:
    static cairo_status_t write_to(void* closure, const unsigned char* data, unsigned int length) {
        auto* w = static_cast<Writer*>(closure);
        // After one failed write nothing more goes out, so the file gets no later bytes after a
        // gap.
        if (w->dropping_ || w->write_failed_) return CAIRO_STATUS_WRITE_ERROR;
        if (std::fwrite(data, 1, length, w->file_) != length) {
            w->write_failed_ = true;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        return CAIRO_STATUS_SUCCESS;
    }

    void end_thread() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Set under the mutex, so that the thread cannot test its condition, miss the change
            // and then sleep through the notification.
            stopped_ = true;
            if (dropping_) waiting_.clear();
        }
        moved_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void run() {
        for (;;) {
            std::unique_ptr<Page> page;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                moved_.wait(lock, [&] { return !waiting_.empty() || stopped_; });
                // After a plain stop the thread goes on until the queue is empty, which is how
                // close gets the last pages written. When dropping it leaves at once.
                if (waiting_.empty() || dropping_) return;
                page = std::move(waiting_.front());
                waiting_.pop_front();
                moved_.notify_all();
            }
            // Drawn without the mutex, so the caller can record the next page and register fonts
            // and pictures meanwhile.
            draw(*page);
            page->clear();
            std::lock_guard<std::mutex> lock(mutex_);
            spare_.push_back(std::move(page));
        }
    }

    // One cairo face for each file and face number, shared by all sizes. The map holds the
    // reference, which release gives back.
    cairo_font_face_t* face_of(const FaceFile& f) {
        const auto key = std::make_pair(f.path, f.index);
        auto it = faces_.find(key);
        if (it != faces_.end()) return it->second;
        FcPattern* p = FcPatternCreate();
        FcPatternAddString(p, FC_FILE, reinterpret_cast<const FcChar8*>(f.path.c_str()));
        FcPatternAddInteger(p, FC_INDEX, f.index);
        cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(p);
        FcPatternDestroy(p);
        faces_.emplace(key, face);
        return face;
    }

    // The font made for a number: its face and matrix (and its scaled font
    // for the page's own matrix).
    struct Font {
        cairo_font_face_t* face = nullptr;
        cairo_matrix_t matrix{};
        cairo_scaled_font_t* scaled = nullptr;
    };
    // The reference holds only until the next call, which may grow made_fonts_. Numbers can come
    // out of order: asking for 3 first makes four entries, and those without a face are filled
    // when they are asked for.
    const Font& font_of(int n) {
        if (n >= 0 && static_cast<size_t>(n) < made_fonts_.size() && made_fonts_[n].face) return made_fonts_[n];
        FontMade f;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Copied under the lock, since the caller may add a font and move the vector's
            // contents as soon as it is released.
            f = fonts_.at(static_cast<size_t>(n));
        }
        if (made_fonts_.size() <= static_cast<size_t>(n)) made_fonts_.resize(static_cast<size_t>(n) + 1);
        Font& made = made_fonts_[n];
        made.face = face_of(f.face);
        // Stretch changes the width only: size 10 with stretch 0.8 scales x by 8 and y by 10.
        cairo_matrix_init_scale(&made.matrix, f.size * f.stretch, f.size);
        made.scaled = cairo_scaled_font_create(made.face, &made.matrix, &to_points_, options_);
        return made;
    }

    // Gives null when the stride is not the one cairo uses for that width, and draw then leaves
    // the picture out. Both formats take 4 bytes a pixel, so a width of 3 needs a stride of 12.
    cairo_surface_t* picture_of(int n) {
        if (n >= 0 && static_cast<size_t>(n) < made_pictures_.size() && made_pictures_[n]) return made_pictures_[n];
        if (made_pictures_.size() <= static_cast<size_t>(n)) made_pictures_.resize(static_cast<size_t>(n) + 1, nullptr);
        const PictureMade* p;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            p = &pictures_.at(static_cast<size_t>(n));  // kept while the file is written
        }
        const cairo_format_t format = p->alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
        cairo_surface_t* s = nullptr;
        if (cairo_format_stride_for_width(format, p->width) == p->stride)
            s = cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(const_cast<char*>(p->pixels.data())), format, p->width, p->height,
                p->stride);
        made_pictures_[n] = s;
        return s;
    }

    void set_rgb(uint32_t rgb) {
        // Skips the call when the colour is already set. That is right only while rgb_ matches the
        // context, so code that restores or changes the source must reset rgb_.
        if (rgb == rgb_) return;
        rgb_ = rgb;
        // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF0080 gives 1.0, 0.0
        // and about 0.5.
        cairo_set_source_rgb(cr_, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    }

    void set_pen(const Pen& pen) {
        set_rgb(pen.rgb);
        cairo_set_line_width(cr_, pen.width);
        cairo_set_line_cap(cr_, pen.square_caps ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
        // An empty list turns dashing off, so a solid pen also clears the dashes of the pen before
        // it.
        cairo_set_dash(cr_, pen.dashes.data(), static_cast<int>(pen.dashes.size()), 0);
    }

    void path(const Page& p, const Page::Op& op) {
        // Starts afresh, so no points or current point left on the context join this outline.
        cairo_new_path(cr_);
        for (size_t i = op.from; i < op.from + op.count; ++i) {
            const Page::Point& pt = p.path_[i];
            switch (pt.step) {
                case Page::Step::Move: cairo_move_to(cr_, pt.x, pt.y); break;
                case Page::Step::Line: cairo_line_to(cr_, pt.x, pt.y); break;
                case Page::Step::Curve: {
                    const Page::Point& b = p.path_[i + 1];
                    const Page::Point& c = p.path_[i + 2];
                    cairo_curve_to(cr_, pt.x, pt.y, b.x, b.y, c.x, c.y);
                    // Together with the loop's own step this passes the curve's three entries.
                    i += 2;
                    break;
                }
                case Page::Step::Close: cairo_close_path(cr_); break;
            }
        }
    }

    void draw(const Page& p) {
        // A context in error ignores further drawing, so the page is skipped; close reports the
        // failure.
        if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) return;
        // The font and colour set on the context, as far as known (none
        // after a matrix is pushed or popped: the context's own state
        // changes then).
        int font = -1;
        int depth = 0;
        // A value outside 0xRRGGBB, so the first such colour on the page is always set.
        rgb_ = 0xFFFFFFFF;
        for (const Page::Op& op : p.ops_) {
            switch (op.kind) {
                case Page::Kind::Text: {
                    const Font& f = font_of(op.id);
                    if (depth == 0) {
                        // The scaled font was made for the page's own matrix, so it fits only
                        // outside any push. Inside one, the face, matrix and options are set
                        // separately and cairo scales them for the current matrix.
                        if (font != op.id) cairo_set_scaled_font(cr_, f.scaled);
                        font = op.id;
                    } else {
                        cairo_set_font_face(cr_, f.face);
                        cairo_set_font_matrix(cr_, &f.matrix);
                        cairo_set_font_options(cr_, options_);
                        font = -1;
                    }
                    set_rgb(op.rgb);
                    const auto* glyphs = reinterpret_cast<const cairo_glyph_t*>(&p.glyphs_[op.from]);
                    if (op.clusters_count > 0)
                        cairo_show_text_glyphs(cr_, p.text_.data() + op.text_from, static_cast<int>(op.text_count),
                                               glyphs, static_cast<int>(op.count),
                                               reinterpret_cast<const cairo_text_cluster_t*>(&p.clusters_[op.clusters_from]),
                                               static_cast<int>(op.clusters_count), cairo_text_cluster_flags_t{});
                    else
                        cairo_show_glyphs(cr_, glyphs, static_cast<int>(op.count));
                    break;
                }
                case Page::Kind::Push: {
                    const Matrix& m = p.matrices_[op.from];
                    cairo_matrix_t cm;
                    cairo_matrix_init(&cm, m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
                    cairo_save(cr_);
                    // Applied on top of the current matrix, so nested pushes combine.
                    cairo_transform(cr_, &cm);
                    ++depth;
                    font = -1;
                    rgb_ = 0xFFFFFFFF;
                    break;
                }
                case Page::Kind::Pop:
                    // A restore without a save would put the context in error and lose all later
                    // drawing, so an unmatched pop is ignored.
                    if (depth == 0) break;
                    cairo_restore(cr_);
                    --depth;
                    font = -1;
                    rgb_ = 0xFFFFFFFF;
                    break;
                case Page::Kind::Fill:
                    path(p, op);
                    set_rgb(op.rgb);
                    cairo_set_fill_rule(cr_, op.even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
                    if (op.stroked) {
                        // Plain cairo_fill would clear the path, leaving nothing for the stroke.
                        cairo_fill_preserve(cr_);
                        set_pen(p.pens_[op.pen]);
                        cairo_stroke(cr_);
                    } else {
                        cairo_fill(cr_);
                    }
                    break;
                case Page::Kind::Stroke:
                    path(p, op);
                    set_pen(p.pens_[op.pen]);
                    cairo_stroke(cr_);
                    break;
                case Page::Kind::Image: {
                    cairo_surface_t* s = picture_of(op.id);
                    if (!s) break;
                    cairo_save(cr_);
                    cairo_translate(cr_, op.box[0], op.box[1]);
                    // Maps pixels to the box: a picture 200 pixels wide in a box 50 wide is scaled
                    // by 0.25. The save and restore around it keep the scale and the picture
                    // source from later operations.
                    cairo_scale(cr_, op.box[2] / cairo_image_surface_get_width(s),
                                op.box[3] / cairo_image_surface_get_height(s));
                    cairo_set_source_surface(cr_, s, 0, 0);
                    // The picture's own pixels, as a printer gets them.
                    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
                    cairo_paint(cr_);
                    cairo_restore(cr_);
                    font = -1;
                    rgb_ = 0xFFFFFFFF;
                    break;
                }
            }
        }
        while (depth-- > 0) cairo_restore(cr_);
        cairo_show_page(cr_);
    }

    // Called once the thread has ended and the surface is finished. Emptying the lists and
    // clearing options_ lets drop follow close without freeing twice.
    void release() {
        for (Font& f : made_fonts_)
            if (f.scaled) cairo_scaled_font_destroy(f.scaled);
        made_fonts_.clear();
        for (auto& [key, face] : faces_) cairo_font_face_destroy(face);
        faces_.clear();
        for (cairo_surface_t* s : made_pictures_)
            if (s) cairo_surface_destroy(s);
        made_pictures_.clear();
        if (options_) cairo_font_options_destroy(options_);
        options_ = nullptr;
    }

    std::string path_;
    std::FILE* file_ = nullptr;
    bool write_failed_ = false;
    // Atomic because write_to reads it without the mutex, possibly while the caller's thread is in
    // drop.
    std::atomic<bool> dropping_{false};
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    cairo_matrix_t to_points_{};
    cairo_font_options_t* options_ = nullptr;
    uint32_t rgb_ = 0xFFFFFFFF;

    std::thread thread_;
    std::mutex mutex_;
    // Serves both directions: the caller waits on it for room, the thread for pages. Hence
    // notify_all.
    std::condition_variable moved_;
    bool stopped_ = false;
    std::deque<std::unique_ptr<Page>> waiting_;
    std::vector<std::unique_ptr<Page>> spare_;
    // Handed over under the mutex; pictures_ is a deque so that the thread
    // may keep a picture's place while more are added.
    std::vector<FontMade> fonts_;
    std::deque<PictureMade> pictures_;
    // The caller's: the numbers given to fonts.
    std::map<std::tuple<std::string, int, double, double>, int> font_numbers_;
    // The thread's: what was made from them.
    std::map<std::pair<std::string, int>, cairo_font_face_t*> faces_;
    std::vector<Font> made_fonts_;
    std::vector<cairo_surface_t*> made_pictures_;
};

// ---- the document -----------------------------------------------------------------

Document::Document() = default;
Document::~Document() {
    if (writer_) writer_->drop();
}

bool Document::open(const std::string& path, const std::string& title_utf8, double width_pt, double height_pt,
                    const Matrix& to_points) {
    // Opening again while a file is still open destroys the former Writer, which removes its
    // unfinished file.
    writer_ = std::make_unique<Writer>();
    if (!writer_->open(path, title_utf8, width_pt, height_pt, to_points)) {
        writer_.reset();
        return false;
    }
    page_ = std::make_unique<Page>();
    return true;
}

// Gives -1 when no file is open.
int Document::font(const FaceFile& face, double size, double stretch) {
    return writer_ ? writer_->font(face, size, stretch) : -1;
}

int Document::image(int width, int height, int stride, std::string pixels, bool has_alpha) {
    return writer_ ? writer_->image(width, height, stride, std::move(pixels), has_alpha) : -1;
}

Page& Document::page() {
    if (!page_) page_ = std::make_unique<Page>();
    return *page_;
}

// A page becomes part of the file only through this call; what is drawn on the current page and
// not added is not written by close. Blocks while the queue is full.
void Document::add_page() {
    if (!writer_ || !page_) return;
    page_ = writer_->give(std::move(page_));
    page_->clear();
}

// Also false when nothing is open. The Writer is gone afterwards, so a second close gives false,
// and open is needed before more pages can be added.
bool Document::close() {
    if (!writer_) return false;
    const bool whole = writer_->close();
    writer_.reset();
    return whole;
}

void Document::abandon() {
    if (writer_) writer_->drop();
    writer_.reset();
}

}  // namespace qtgui::cairopdf
