// PDF files written through cairo's PDF surface: pages kept as they are
// drawn (glyphs at the places the caller gives, paths, pictures) and
// written by a thread of the file's own while the caller draws the next
// page; the faces embedded as subsets from their own font files, with the
// text each glyph shows. Free of Qt and of cairo: only pdfsurface.cpp
// includes cairo, fontconfig and FreeType.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qtgui::cairopdf {

// A face's font file and the face's number in it (a collection holds
// several).
struct FaceFile {
    std::string path;
    int index = 0;
    int units_per_em = 0;
    bool found() const { return !path.empty(); }
};

// The font file of a face of a family, among the faces fontconfig knows
// (those the program adds to Qt are among them): the one whose tables
// ('head', 'maxp', 'hhea') are those the function gives (empty for a table
// the face lacks). Not found when no file's are. Kept for the process.
FaceFile face_file(const std::string& family, const std::function<std::string(const char* tag)>& tables);
// A glyph's advance in its face's design units (0 when unknown).
int design_advance(const FaceFile& face, uint32_t glyph);

// A glyph and the place of its origin on the page, in the page's device
// units (y down).
struct Glyph {
    unsigned long index;
    double x, y;
};
// Of a text: so many bytes of its UTF-8 shown by so many glyphs.
struct Cluster {
    int bytes;
    int glyphs;
};
// An affine map as cairo takes it: x' = xx x + xy y + x0, y' = yx x + yy y + y0.
struct Matrix {
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
};
// How a path's outline is stroked.
struct Pen {
    uint32_t rgb = 0;  // 0xRRGGBB
    double width = 1;
    bool square_caps = true;  // else butt
    std::vector<double> dashes;
};

// One page's drawing, kept in the order it is drawn.
class Page {
public:
    // Glyphs of a font of the file (Document::font) in a colour. With
    // text, the UTF-8 they show and the clusters that tie its characters
    // to them; without, each glyph shows the character the face maps to
    // it. A text that follows one of the same font and colour joins it.
    void text(int font, uint32_t rgb, const Glyph* g, size_t n, std::string_view utf8 = {},
              const Cluster* clusters = nullptr, size_t n_clusters = 0);
    // What is drawn until the matching pop() is mapped by m first.
    void push(const Matrix& m);
    void pop();
    // The path drawn by the next fill or stroke.
    void move_to(double x, double y);
    void line_to(double x, double y);
    void curve_to(double x1, double y1, double x2, double y2, double x3, double y3);
    void close_path();
    void rectangle(double x, double y, double w, double h);
    // The path filled (nonzero or even-odd) and then, with a pen, stroked;
    // or only stroked.
    void fill(uint32_t rgb, bool even_odd, const Pen* then_stroked = nullptr);
    void stroke(const Pen& pen);
    // A picture of the file (Document::image) stretched over a rectangle.
    void image(int picture, double x, double y, double w, double h);

    bool empty() const { return ops_.empty(); }
    void clear();

private:
    friend class Writer;
    enum class Kind : uint8_t { Text, Push, Pop, Fill, Stroke, Image };
    struct Op {
        Kind kind;
        bool even_odd = false;
        bool stroked = false;
        int id = 0;         // font, picture
        uint32_t rgb = 0;   // text, fill
        size_t from = 0;    // glyphs, path points, matrices
        size_t count = 0;
        size_t text_from = 0, text_count = 0;
        size_t clusters_from = 0, clusters_count = 0;
        size_t pen = 0;     // pens_
        double box[4] = {};  // a picture's place and size
    };
    enum class Step : uint8_t { Move, Line, Curve, Close };
    struct Point {
        Step step;
        double x, y;
    };
    size_t path_from_ = 0;
    std::vector<Op> ops_;
    std::vector<Glyph> glyphs_;
    std::string text_;
    std::vector<Cluster> clusters_;
    std::vector<Point> path_;
    std::vector<Matrix> matrices_;
    std::vector<Pen> pens_;
};

class Writer;

// A PDF file written page by page.
class Document {
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Opens the file (replaced) with pages of the size given in points;
    // to_points maps the pages' device units (y down) to points from the
    // top left. False when the file cannot be made.
    bool open(const std::string& path, const std::string& title_utf8, double width_pt, double height_pt,
              const Matrix& to_points);
    // A font of a face at a size in device units, narrowed or widened by
    // stretch; the same number for the same three.
    int font(const FaceFile& face, double size, double stretch = 1);
    // A picture of 32-bit pixels (0xAARRGGBB, premultiplied; alpha ignored
    // unless has_alpha), rows of stride bytes.
    int image(int width, int height, int stride, std::string pixels, bool has_alpha);
    // A page to draw on: the one handed back by the last add_page, cleared.
    Page& page();
    // The page handed to the file's thread; written in its order.
    void add_page();
    // Writes what is left; false when any of the file could not be written.
    bool close();
    // Drops the file.
    void abandon();

private:
    std::unique_ptr<Writer> writer_;
    std::unique_ptr<Page> page_;
};

}  // namespace qtgui::cairopdf
