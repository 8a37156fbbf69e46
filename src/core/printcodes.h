// What printing and drawing share: the control strings of a text printer
// (FONTCONSTCLASS), the program's window font with its flags and rotation
// (TBFONT) and a brush that keeps the colour it was made from (COLORBRUSH).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/printcodes.names.h"
#include "platform/gui/values.h"
#include "platform/runtime/object.h"

namespace core {

// The 49 control strings, in declaration order.
#define VRQ_PRINTER_CODES(X)                                                                                    \
    X(BIGGEST) X(BNORMAL) X(NORMAL) X(ELITE) X(ELITE_OFF) X(DS) X(DS_OFF) X(EXP) X(EXP_OFF) X(COMPRESS)      \
    X(COMP_OFF) X(OS) X(OS_OFF) X(UL) X(UL_OFF) X(EXP_COMP) X(EXP_C_OFF) X(DS_EXP) X(DS_EXP_OFF) X(NLQ_ON)   \
    X(NLQ_OFF) X(STDCOMPRESS) X(STDCNORMAL) X(EMPH_DS) X(EM_DS_OFF) X(EL_EMPH_UL) X(E_EM_U_OFF)              \
    X(DS_EMPH_UL) X(D_E_U_OFF) X(COMP_DS_UL) X(C_DS_UL_OFF) X(HISPD_ON) X(HISPD_OFF) X(FIFTEEN) X(PICA)      \
    X(SSCOMPRESS) X(SSNORMAL) X(EMPH) X(EMPH_OFF) X(SUB_COMP) X(SUB_COMP_OFF) X(EL_CM_HS) X(EL_CM_HS_OFF)    \
    X(EL_SB_COMP) X(EL_SB_C_OFF) X(EL_SS_COMP) X(EL_SS_C_OFF) X(HEIGHTHALF) X(HEIGHTNORMAL)

// The attribute switches of a text printer: Epson ESC/P sequences for dot
// matrix printers, HP PCL sequences for page printers (kind "H"). Empty
// after creation and after RESETFONTS.
class FONTCONSTCLASS : public rt::Object {
    RT_CLASS(FONTCONSTCLASS)
    RT_METHOD(INIT, RESETFONTS, SETFONTS)
    // The control strings, each an instance variable of its name.
    RT_IVAR(BIGGEST, BNORMAL, NORMAL, ELITE, ELITE_OFF, DS, DS_OFF, EXP, EXP_OFF, COMPRESS, COMP_OFF, OS, OS_OFF, UL)
    RT_IVAR(UL_OFF, EXP_COMP, EXP_C_OFF, DS_EXP, DS_EXP_OFF, NLQ_ON, NLQ_OFF, STDCOMPRESS, STDCNORMAL, EMPH_DS)
    RT_IVAR(EM_DS_OFF, EL_EMPH_UL, E_EM_U_OFF, DS_EMPH_UL, D_E_U_OFF, COMP_DS_UL, C_DS_UL_OFF, HISPD_ON, HISPD_OFF)
    RT_IVAR(FIFTEEN, PICA, SSCOMPRESS, SSNORMAL, EMPH, EMPH_OFF, SUB_COMP, SUB_COMP_OFF, EL_CM_HS, EL_CM_HS_OFF)
    RT_IVAR(EL_SB_COMP, EL_SB_C_OFF, EL_SS_COMP, EL_SS_C_OFF, HEIGHTHALF, HEIGHTNORMAL)
public:
#define VRQ_PRINTER_CODE_MEMBER(name) std::string name;
    VRQ_PRINTER_CODES(VRQ_PRINTER_CODE_MEMBER)
#undef VRQ_PRINTER_CODE_MEMBER

    rt::Value INIT(rt::Args a);
    bool RESETFONTS();
    // SETFONTS(print mode "D", printer kind "D", MSP in IBM mode TRUE,
    // master compress TRUE).
    bool SETFONTS(rt::Args a);
    void set_fonts(const std::string& mode, const std::string& kind, bool msp, bool master);
};

// A window font with a character set, bold, underline and fixed-pitch
// flags and a rotation: escapement and orientation in tenths of a degree.
class TBFONT : public gui::FONT {
    RT_CLASS(TBFONT)
    RT_METHOD(INIT, RESET, SETORIENTATION)
    RT_ACCESS(IROTATION, IORIENTATION, IESCAPEMENT)
public:
    // TBFONT(family, size, face, character set, bold, underline, fixed pitch).
    rt::Value INIT(rt::Args a);
    // Applies the flags to the font: underline, bold, fixed pitch.
    void RESET();
    void SETORIENTATION(const rt::Value& angle);
    rt::Value IROTATION() const { return rt::Value(orientation_); }
    rt::Value set_rotation(const rt::Value& angle);
    rt::Value IORIENTATION() const { return rt::Value(orientation_); }
    rt::Value set_orientation(const rt::Value& angle);
    rt::Value IESCAPEMENT() const { return rt::Value(spec.angle); }
    rt::Value set_escapement(const rt::Value& angle);
    // TRUE after a change the toolkit font has not seen yet.
    bool changed() const { return changed_; }

private:
    bool bold_ = false;
    bool underline_ = false;
    bool fixed_ = false;
    int orientation_ = 0;
    bool changed_ = false;
};

// A stretch of what a text printer prints of its spool in one pitch: its
// characters (line ends and form feeds among them) and their density, how
// many of them take the room of one character of normal pitch, ten to the
// inch: 1.7 compressed, 1.2 elite and 2.04 both (the factors the reports'
// column widths are reckoned in), 1.5 at fifteen to the inch, a page
// printer's pitch over ten, and half as many at double width.
struct PrintedRun {
    std::string text;
    double density = 1.0;
    friend bool operator==(const PrintedRun&, const PrintedRun&) = default;
};

// A text printer's spool as it prints it: its text without the escape
// sequences, each taken out whole with its parameters, cut into runs where
// the pitch changes. A page printer's (kind "H") sequences are PCL (the
// pitch of ESC ( s ... H, ESC E resetting it), any other kind's the
// dot-matrix printers' (ESC/P and the switches above): SI and ESC SI
// compressed, DC2 and ESC DC2 back to pica, ESC M elite, ESC g fifteen to
// the inch, ESC P pica, ESC ! its elite, compressed and double-width bits,
// ESC W 1 and 0 double width, SO and ESC SO double width to the line's end
// (or DC4), ESC @ all reset; those switch characters are taken out too.
// Other control characters that are no part of a sequence (line ends,
// form feeds) stay for the caller.
std::vector<PrintedRun> printed_runs(std::string_view spool, bool page_printer);

// A brush that keeps the colour object it was made from.
class COLORBRUSH : public gui::BRUSH {
    RT_CLASS(COLORBRUSH)
    RT_IVAR(OCOLOR)
    RT_METHOD(INIT)
public:
    rt::Value OCOLOR;
    // COLORBRUSH(colour object, hatch style).
    rt::Value INIT(rt::Args a);
};

}  // namespace core
