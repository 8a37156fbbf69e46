// The company's colour scheme: sixteen colour settings of the global
// settings object, kept per company folder in "WINCOLOR.DBF" (a saved-value
// file of nine-digit colour texts, not a dBase table), and handed to the
// window system as fifteen system colours while the program's windows hold
// the activation.
//
// The main window keeps a ColourArrays and offers its three operations as
// its methods INITIALIZECOLORARRAYS, SETAPPCOLOR and RESTORESYSTEMCOLOR.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/runtime/object.h"

// RESCOLORCONST(file = "WINCOLOR.DBF"): loads the colour settings from the
// colour file of the current folder, or the program's defaults when there
// is none. Changes no system colour.
void RESCOLORCONST(const rt::Value& file = {});
// SAVECOLORCONST: writes the sixteen colour settings to "WINCOLOR.DBF".
void SAVECOLORCONST();

namespace settings {

// A colour as red + 256 x green + 65536 x blue.
using ColourRef = uint32_t;
ColourRef colour_ref(const rt::Value& colour);
// The nine-digit text of a colour ("222181139"), and back (characters 1-3,
// 4-6 and 7-9 of the text padded to nine give red, green and blue).
std::string colour_text(const rt::Value& colour);
rt::Value colour_of_text(std::string_view text);

// The main window's colour state.
struct ColourArrays {
    std::array<ColourRef, 15> ORIGINALCOLOR{};  // the system's colours when the main window was set up
    std::array<ColourRef, 15> COLORARRAY{};     // the scheme
    std::array<ColourRef, 15> PCOLORARRAY{};    // the set last put in force
    std::array<int, 15> INDEXARRAY{};           // system colour index of each position

    // With reload: the settings are reloaded from the colour file first and
    // the captured system colours kept; without: the system's colours are
    // captured (and count as in force). Both rebuild the index and scheme.
    void INITIALIZECOLORARRAYS(bool reload = false);
    // Puts the scheme in force unless it is (judged by position 1) or forced.
    void SETAPPCOLOR(bool force = false);
    // Puts the captured system colours back unless they are in force.
    void RESTORESYSTEMCOLOR();
};

// An array value of the fifteen entries (for the main window's accesses).
rt::Array colour_array_value(const std::array<ColourRef, 15>& a);

// Registers on the main window's class the colour methods and the four
// arrays (read-only), over a ColourArrays member:
//   INITIALIZECOLORARRAYS(lReload = FALSE), SETAPPCOLOR(lForce = FALSE),
//   RESTORESYSTEMCOLOR(), ORIGINALCOLOR, COLORARRAY, PCOLORARRAY, INDEXARRAY.
template <class W>
void add_colour_methods(rt::ClassDef<W>& def, ColourArrays W::*arrays) {
    auto flag = [](const rt::Value& v) { return v.is_logical() && v.logical_value(); };
    def.method("INITIALIZECOLORARRAYS", std::function<rt::Value(W&, rt::Args)>([arrays, flag](W& w, rt::Args a) {
                   (w.*arrays).INITIALIZECOLORARRAYS(flag(a[0]));
                   return rt::Value(true);
               }));
    def.method("SETAPPCOLOR", std::function<rt::Value(W&, rt::Args)>([arrays, flag](W& w, rt::Args a) {
                   (w.*arrays).SETAPPCOLOR(flag(a[0]));
                   return rt::Value(true);
               }));
    def.method("RESTORESYSTEMCOLOR", std::function<rt::Value(W&, rt::Args)>([arrays](W& w, rt::Args) {
                   (w.*arrays).RESTORESYSTEMCOLOR();
                   return rt::Value(true);
               }));
    def.access("ORIGINALCOLOR", std::function<rt::Value(W&)>(
                                    [arrays](W& w) { return rt::Value(colour_array_value((w.*arrays).ORIGINALCOLOR)); }));
    def.access("COLORARRAY", std::function<rt::Value(W&)>(
                                 [arrays](W& w) { return rt::Value(colour_array_value((w.*arrays).COLORARRAY)); }));
    def.access("PCOLORARRAY", std::function<rt::Value(W&)>(
                                  [arrays](W& w) { return rt::Value(colour_array_value((w.*arrays).PCOLORARRAY)); }));
    def.access("INDEXARRAY", std::function<rt::Value(W&)>([arrays](W& w) {
                   rt::Array out;
                   for (int i : (w.*arrays).INDEXARRAY) out.add(rt::Value(i));
                   return rt::Value(out);
               }));
}

}  // namespace settings
