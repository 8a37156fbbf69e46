#include "core/printcodes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/gui/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"

namespace core {

namespace {

const std::string kEsc = "\x1b";
const std::string kSo = "\x0e";
const std::string kSi = "\x0f";
const std::string kDc2 = "\x12";
const std::string kNul(1, '\0');

std::string pcl(const char* s) { return kEsc + s; }

std::string text_arg(const rt::Value& v, const char* dflt) {
    return v.is_string() && !v.as_string().empty() ? std::string(v.as_string()) : std::string(dflt);
}

bool logical_arg(const rt::Value& v, bool dflt) { return v.is_logical() ? v.as_logical() : dflt; }

// The dot-matrix commands whose letter is followed by one byte (ESC W 1,
// ESC - 0, ESC ! NUL, ESC x 1, ESC A 6 ...), and those followed by two (ESC
// $ nL nH, and the program's own ESC ~ 1 1).
constexpr const char* kDotMatrixOneByte = "!+-/3AIJNQRSUWaijklpqrstwx_";
constexpr const char* kDotMatrixTwoBytes = "$\\cef~";

// Whether an escape is left without its command: at the end of the text or
// of a line (BNORMAL ends with a bare escape).
bool bare_escape(std::string_view s, size_t at) {
    return at + 1 >= s.size() || s[at + 1] == '\r' || s[at + 1] == '\n' || s[at + 1] == '\f';
}

// The length of the dot-matrix sequence that starts at `at` (an escape).
size_t dot_matrix_sequence(std::string_view s, size_t at) {
    if (bare_escape(s, at)) return 1;
    size_t i = at + 1;
    const char c = s[i++];
    auto past = [&](size_t n) { return std::min(i + n, s.size()) - at; };
    if (c == 'C') return past(i < s.size() && s[i] == '\0' ? 2 : 1);  // lines, or NUL and inches
    if (c == 'B' || c == 'D') {
        // Tab stops, up to a NUL.
        while (i < s.size() && s[i] != '\0') ++i;
        return past(1);
    }
    if (c == '(') {
        // ESC ( letter nL nH and that many bytes.
        if (i + 2 >= s.size()) return s.size() - at;
        const size_t n = static_cast<unsigned char>(s[i + 1]) + 256u * static_cast<unsigned char>(s[i + 2]);
        return past(3 + n);
    }
    if (c != '\0' && std::strchr(kDotMatrixOneByte, c)) return past(1);
    if (c != '\0' && std::strchr(kDotMatrixTwoBytes, c)) return past(2);
    return i - at;
}

// The length of the PCL sequence that starts at `at`: ESC and a character
// (ESC E), or ESC, a parameter character ('!' to '/'), a group letter and
// values each closed by its parameter letter, lower case while more follow
// ("ESC (s10H", "ESC &d@", "ESC (s1p12v3T"); the bytes a "W" announces
// follow it. ESC A and its byte is the line height the switches above give
// every kind.
size_t pcl_sequence(std::string_view s, size_t at) {
    if (bare_escape(s, at)) return 1;
    size_t i = at + 1;
    const auto c = static_cast<unsigned char>(s[i++]);
    // The line height switches are written for every kind (ESC A n).
    if (c == 'A') return std::min(i + 1, s.size()) - at;
    if (c < 0x21 || c > 0x2F) return i - at;
    if (i < s.size() && s[i] >= 0x60 && s[i] <= 0x7E) ++i;
    for (;;) {
        const size_t from = i;
        while (i < s.size() &&
               (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '+' || s[i] == '-' || s[i] == '.'))
            ++i;
        if (i >= s.size()) return s.size() - at;
        const auto p = static_cast<unsigned char>(s[i]);
        if (p < 0x40 || p > 0x7E) return i - at;
        ++i;
        if (p == 'W') {
            const long n = std::strtol(std::string(s.substr(from, i - 1 - from)).c_str(), nullptr, 10);
            return std::min(i + static_cast<size_t>(std::max(0L, n)), s.size()) - at;
        }
        if (p < 0x60) return i - at;
    }
}

// The pitch a text printer prints in at a point of its spool.
struct Pitch {
    bool compressed = false, elite = false, fifteen = false, wide = false, wide_line = false;
    double page_cpi = 10;  // a page printer's characters to the inch

    double density(bool page_printer) const {
        double p = page_printer ? page_cpi / 10 : fifteen ? 1.5 : elite ? 1.2 : 1.0;
        if (!page_printer && compressed) p *= 1.7;
        return wide || wide_line ? p / 2 : p;
    }
    void pica() { compressed = elite = fifteen = false; }
};

// What a dot-matrix sequence (ESC and its command) does to the pitch.
void dot_matrix_pitch(std::string_view seq, Pitch& p) {
    if (seq.size() < 2) return;
    const auto n = seq.size() > 2 ? static_cast<unsigned char>(seq[2]) : 0u;
    switch (seq[1]) {
        case '\x0f':
            p.compressed = true;
            break;
        case '\x12':
            p.pica();
            break;
        case '\x0e':
            p.wide_line = true;
            break;
        case 'M':
            p.elite = true;
            p.fifteen = false;
            break;
        case 'g':
            p.fifteen = true;
            p.elite = false;
            break;
        case 'P':
            p.pica();
            break;
        case '!':
            p.fifteen = false;
            p.elite = (n & 1) != 0;
            p.compressed = (n & 4) != 0;
            p.wide = (n & 32) != 0;
            break;
        case 'W':
            p.wide = n == 1 || n == '1';
            if (!p.wide) p.wide_line = false;
            break;
        case '@':
            p = Pitch{};
            break;
        default:
            break;
    }
}

// What a PCL sequence does to the pitch: the primary font's pitch (ESC ( s
// and a value closed by H among its values), or all reset (ESC E).
void pcl_pitch(std::string_view seq, Pitch& p) {
    if (seq.size() == 2 && seq[1] == 'E') {
        p = Pitch{};
        return;
    }
    if (seq.size() < 4 || seq[1] != '(' || seq[2] != 's') return;
    for (size_t i = 3; i < seq.size();) {
        const size_t from = i;
        while (i < seq.size() && (std::isdigit(static_cast<unsigned char>(seq[i])) || seq[i] == '.')) ++i;
        if (i >= seq.size()) return;
        const char letter = seq[i++];
        if ((letter == 'H' || letter == 'h') && i - 1 > from) {
            const double cpi = std::strtod(std::string(seq.substr(from, i - 1 - from)).c_str(), nullptr);
            if (cpi > 0) p.page_cpi = cpi;
        }
    }
}

}  // namespace

std::vector<PrintedRun> printed_runs(std::string_view spool, bool page_printer) {
    std::vector<PrintedRun> runs;
    Pitch p;
    for (size_t i = 0; i < spool.size();) {
        const char ch = spool[i];
        if (ch == '\x1b') {
            const size_t n = page_printer ? pcl_sequence(spool, i) : dot_matrix_sequence(spool, i);
            if (page_printer)
                pcl_pitch(spool.substr(i, n), p);
            else
                dot_matrix_pitch(spool.substr(i, n), p);
            i += n;
            continue;
        }
        ++i;
        if (!page_printer && (ch == '\x0f' || ch == '\x12' || ch == '\x0e' || ch == '\x14')) {
            if (ch == '\x0f')
                p.compressed = true;
            else if (ch == '\x12')
                p.pica();
            else
                p.wide_line = ch == '\x0e';
            continue;
        }
        const double density = p.density(page_printer);
        if (runs.empty() || runs.back().density != density) runs.push_back({std::string(), density});
        runs.back().text += ch;
        // A line's double width (SO) ends with the line.
        if (ch == '\n' || ch == '\f') p.wide_line = false;
    }
    return runs;
}

rt::Value FONTCONSTCLASS::INIT(rt::Args) {
    RESETFONTS();
    return rt::Value(this);
}

bool FONTCONSTCLASS::RESETFONTS() {
#define VRQ_PRINTER_CODE_CLEAR(name) name.clear();
    VRQ_PRINTER_CODES(VRQ_PRINTER_CODE_CLEAR)
#undef VRQ_PRINTER_CODE_CLEAR
    return true;
}

bool FONTCONSTCLASS::SETFONTS(rt::Args a) {
    set_fonts(text_arg(a[0], "D"), text_arg(a[1], "D"), logical_arg(a[2], true), logical_arg(a[3], true));
    return true;
}

void FONTCONSTCLASS::set_fonts(const std::string& mode, const std::string& kind, bool msp, bool master) {
    const bool page = kind == "H";
    // Quality: letter quality, double strike and emphasis, only in mode "S".
    NLQ_ON = NLQ_OFF = DS = DS_OFF = EMPH = EMPH_OFF = "";
    if (mode == "S") {
        if (page) {
            NLQ_ON = pcl("(s2Q");
            NLQ_OFF = pcl("(s1Q");
            DS = EMPH = pcl("(s3B");
            DS_OFF = EMPH_OFF = pcl("(s0B");
        } else {
            if (kind != "B") {
                NLQ_ON = kEsc + "x1";
                NLQ_OFF = kEsc + "x0";
            }
            DS = kEsc + "G";
            DS_OFF = kEsc + "H";
            EMPH = kEsc + "E";
            EMPH_OFF = kEsc + "F";
        }
    }
    if (page) {
        NORMAL = BNORMAL = COMP_OFF = STDCNORMAL = PICA = EXP_OFF = pcl("(s10H");
        BIGGEST = EXP = pcl("(s5H");
        UL = OS = pcl("&d1D");
        UL_OFF = OS_OFF = pcl("&d@");
        COMPRESS = STDCOMPRESS = FIFTEEN = pcl("(s16.67H");
        ELITE = HISPD_ON = pcl("(s6T") + pcl("(s12H");
        ELITE_OFF = HISPD_OFF = pcl("(s3T") + pcl("(s10H");
        SUB_COMP = SSCOMPRESS = COMPRESS + pcl("(s6V");
        SUB_COMP_OFF = SSNORMAL = NORMAL + pcl("(s12V");
        EL_SB_COMP = EL_SS_COMP = pcl("(s20H") + pcl("(s6V");
        EL_SB_C_OFF = EL_SS_C_OFF = pcl("(s10H") + pcl("(s12V");
        EL_CM_HS = pcl("(s6T") + pcl("(s24H");
        EL_CM_HS_OFF = pcl("(s3T") + pcl("(s10H");
        EXP_COMP = EMPH;
        EXP_C_OFF = EMPH_OFF;
    } else {
        UL = kEsc + "-1";
        UL_OFF = kEsc + "-0";
        if (mode == "S") {
            OS = kEsc + "_1";
            OS_OFF = kEsc + "_0";
        } else {
            OS = UL;
            OS_OFF = UL_OFF;
        }
        NORMAL = kEsc + "!" + kNul;
        BIGGEST = kEsc + "p1" + kEsc + "W1" + kEsc + "~11" + kSo;
        BNORMAL = kEsc + "~10" + kEsc + "W0" + kEsc + "p0" + kEsc;
        FIFTEEN = kEsc + "g";
        PICA = kEsc + "P";
        ELITE = kEsc + "M";
        ELITE_OFF = msp ? kDc2 : kEsc + "P";
        STDCOMPRESS = COMPRESS = kEsc + kSi;
        STDCNORMAL = kEsc + "P";
        COMP_OFF = kind == "B" ? kDc2 : (master ? NORMAL : PICA);
        EXP = kEsc + "W1";
        EXP_OFF = kEsc + "W0";
        HISPD_ON = kEsc + "~81";
        HISPD_OFF = kEsc + "~80";
        SSCOMPRESS = COMPRESS + kEsc + "S0";
        SSNORMAL = kEsc + "T" + COMP_OFF;
        SUB_COMP = COMPRESS + kEsc + "S1";
        SUB_COMP_OFF = kEsc + "T" + COMP_OFF;
        EL_SB_COMP = ELITE + SUB_COMP;
        EL_SB_C_OFF = SUB_COMP_OFF + ELITE_OFF;
        EL_SS_COMP = ELITE + SSCOMPRESS;
        EL_SS_C_OFF = SSNORMAL + ELITE_OFF;
        if (msp) {
            EL_CM_HS = kEsc + "!" + "\x05" + HISPD_ON;
            EL_CM_HS_OFF = kEsc + "!" + kNul + HISPD_OFF;
        } else {
            EL_CM_HS = kEsc + "g" + kEsc + kSi;
            EL_CM_HS_OFF = kEsc + kDc2 + kEsc + "P";
        }
        EXP_COMP = COMPRESS + EXP;
        EXP_C_OFF = EXP_OFF + COMP_OFF;
    }
    HEIGHTHALF = kEsc + "A" + "\x06";
    HEIGHTNORMAL = kEsc + "A" + "\x0c";
    DS_EXP = DS + EXP;
    DS_EXP_OFF = EXP_OFF + DS_OFF;
    EMPH_DS = EMPH + DS;
    EM_DS_OFF = DS_OFF + EMPH_OFF;
    EL_EMPH_UL = ELITE + EMPH + UL;
    E_EM_U_OFF = UL_OFF + EMPH_OFF + ELITE_OFF;
    DS_EMPH_UL = DS + EMPH + UL;
    D_E_U_OFF = UL_OFF + EMPH_OFF + DS_OFF;
    COMP_DS_UL = COMPRESS + DS + UL;
    C_DS_UL_OFF = UL_OFF + DS_OFF + COMP_OFF;
}

const rt::Class& FONTCONSTCLASS::static_class() {
    using F = FONTCONSTCLASS;
    static const rt::Class& c = rt::ClassDef<F>("FONTCONSTCLASS")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- TBFONT ----------------------------------------------------------------

rt::Value TBFONT::INIT(rt::Args a) {
    FONT::INIT({a[0], a[1], a[2]});
    if (a[3].is_number()) spec.charset = static_cast<int>(a[3].as_long("TBFONT"));
    bold_ = a[4].is_logical() && a[4].as_logical();
    underline_ = a[5].is_logical() && a[5].as_logical();
    fixed_ = a[6].is_logical() && a[6].as_logical();
    RESET();
    return rt::Value(this);
}

void TBFONT::RESET() {
    spec.underline = underline_;
    spec.bold = bold_;
    spec.fixed_pitch = fixed_;
    changed_ = true;
}

void TBFONT::SETORIENTATION(const rt::Value& angle) { set_rotation(angle); }

rt::Value TBFONT::set_rotation(const rt::Value& angle) {
    int n = static_cast<int>(angle.as_long("IROTATION"));
    spec.angle = n;
    orientation_ = n;
    changed_ = true;
    return angle;
}

rt::Value TBFONT::set_orientation(const rt::Value& angle) {
    orientation_ = static_cast<int>(angle.as_long("IORIENTATION"));
    changed_ = true;
    return angle;
}

rt::Value TBFONT::set_escapement(const rt::Value& angle) {
    spec.angle = static_cast<int>(angle.as_long("IESCAPEMENT"));
    changed_ = true;
    return angle;
}

const rt::Class& TBFONT::static_class() {
    using F = TBFONT;
    static const rt::Class& c = rt::ClassDef<F>("TBFONT", gui::FONT::static_class())
                                    .creatable()
                                    .declared()
                                    .assign("IROTATION", &F::set_rotation)
                                    .assign("IORIENTATION", &F::set_orientation)
                                    .assign("IESCAPEMENT", &F::set_escapement)
                                    .build();
    return c;
}

// ---- COLORBRUSH ------------------------------------------------------------

rt::Value COLORBRUSH::INIT(rt::Args a) {
    if (!a[0].is_object() || !rt::is_instance_of(*a[0].as_object(), names::platform_gui::cls::COLOR()))
        throw rt::Error::arg("COLORBRUSH", a, "a colour object is needed");
    OCOLOR = a[0];
    BRUSH::INIT({a[0], a[1]});
    return rt::Value(this);
}

const rt::Class& COLORBRUSH::static_class() {
    using B = COLORBRUSH;
    static const rt::Class& c =
        rt::ClassDef<B>("COLORBRUSH", gui::BRUSH::static_class()).creatable().declared().build();
    return c;
}

}  // namespace core
