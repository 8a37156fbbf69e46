// The release notes of both editions, written to "WhatsNew.txt" in the
// program folder at every company open and shown by the main window's
// WHATSNEW command.
#include "app/whatsnew.h"

#include <cstdio>
#include <fstream>

#include "app/mainwindow.h"
#include "core/appid.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "exchange/xml/fileobject.names.h"
#include "platform/gui/messages.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "reports/windows/names.cls.h"
#include "util/context.h"
#include "util/files.h"

using rt::Value;

namespace whatsnew_parts {

// One release: its heading, its notes and the lines that follow it.
struct Block {
    // Written as it stands, trailing spaces included.
    const char* heading;
    // Zero is allowed and leaves just the heading and the separators, as for "Kestrune 11.1.3".
    int items;
    char numbering;  // '0': 01., 02. ...; '1': 1., 2. ...; 'n': no number
    int separators;
};

// Sub-lines under an item: "1" numbers from 1, "a" letters from a, "c"
// continuation lines; the indent they carry.
struct Sub {
    // Position of the block in its table, counted from 1. Inserting or removing a block shifts the
    // ones after it, so the Sub table has to be renumbered along with it.
    int block;
    // Counted from 1 as well. A Sub whose item is above the block's item count matches nothing and
    // is left out without a message.
    int item;
    char kind;
    // For kind 'a' the letter is 'a' plus the index, so a count above 26 would run past 'z'.
    int count;
    const char* indent;
};

// The order here is the order in the file. lines_of also refers to blocks 37 ("Kestrune 12.1") and
// 38 ("Kestrune 11.1 Dated 11.11.2011") by position, so a release added at the top means changing
// those two numbers as well as kKestruneSubs.
const Block kKestrune[] = {
    {"Kestrune 14.1.02 Dated 24.03.2015 ", 7, '0', 6},
    {"Kestrune 14.1.01 Dated 05.11.2014 ", 14, '1', 7},
    {"Kestrune 14.1 Dated 01.10.2014 ", 28, '0', 16},
    {"Kestrune 13.2.2 Dated 02.03.2014 ", 2, '0', 4},
    {"Kestrune 13.2 Dated 02.003.2014", 11, '0', 3},
    {"Kestrune 13.1.24 Dated 13.02.14 ", 7, '0', 3},
    {"Kestrune 13.1.23 Dated 31.01.14 ", 6, '0', 6},
    {"Kestrune 13.1.22 Dated 16.01.14 ", 1, '0', 2},
    {"Kestrune 13.1.21 Dated 16.01.14 ", 2, '0', 3},
    {"Kestrune 13.1.19 Dated ", 4, '1', 5},
    {"Kestrune 13.1.18 Dated 28.12.2013", 5, '1', 6},
    {"Kestrune 13.1.13 Dated 13.12.2013", 2, '1', 4},
    {"Kestrune 13.1.12 Dated 07.12.2013", 7, '1', 0},
    {"Kestrune 13.1.11 Dated 28.11.2013", 10, '1', 6},
    {"Kestrune 13.1.10 Dated 15.11.2013", 3, '1', 4},
    {"Kestrune 13.1.9 Dated 30.10.13", 10, '1', 3},
    {"Kestrune 13.1.8 Dated 18.10.13", 2, 'n', 3},
    {"Kestrune 13.1.7 Dated 18.10.13", 1, 'n', 3},
    {"Kestrune 13.1.3 Dated 04.10.13", 1, 'n', 3},
    {"Kestrune 13.1 Dated 30.08.13", 57, '0', 10},
    {"Kestrune 12.3.4 Dated ", 3, '1', 5},
    {"Kestrune 12.3.2 Dated 18.03.2013", 11, '0', 8},
    {"Kestrune 12.3 15.02.2013", 92, '1', 4},
    {"Kestrune 12.2.7 Dated 11.09.12", 1, 'n', 5},
    {"Kestrune 12.2.6 Dated 11.09.12", 1, '1', 4},
    {"Kestrune 12.2.5 Dated 30.08.12", 8, '1', 5},
    {"Kestrune 12.2.3 Dated  17.08.12", 4, '1', 5},
    {"Kestrune 12.2.2 Dated 03.08.12", 2, '1', 3},
    {"Kestrune 12.2 Dated 27.07.12", 4, '1', 6},
    {"Kestrune 12.1.9 Dated 25.07.12", 2, '1', 5},
    {"Kestrune 12.1.8 Dated 21.07.12", 6, '1', 2},
    {"Kestrune 12.1.7 Dated 19.07.12", 3, '1', 4},
    {"Kestrune 12.1.6 Dated 14.07.12", 5, '1', 3},
    {"Kestrune 12.1.5 Dated 10.07.12", 2, '1', 4},
    {"Kestrune 12.1.4 Dated 06.07.12", 5, '1', 3},
    {"Kestrune 12.1.1 Dated 30.06.2012", 6, '1', 7},
    {"Kestrune 12.1 Dated 24.05.2012", 61, '1', 12},
    {"Kestrune 11.1 Dated 11.11.2011 ", 102, '1', 3},
    {"Kestrune 11.1.2 Dated 30.12.2011 ", 1, '1', 3},
    {"Kestrune 11.1.3 Dated 10.01.2012 ", 0, 'n', 3},
    {"Kestrune 11.1.5 Dated 10.02.2012 ", 2, '1', 3},
    {"Kestrune 11.1.6 ", 2, '1', 3},
    {"Kestrune 11.1.7 ", 6, '1', 3},
    {"Kestrune 11.1.8 ", 8, '1', 3},
};

// For example {35, 4, 'a', 15, "\t"} puts fifteen tabbed lines, a. to o., under the fourth note of
// the 35th block, "Kestrune 12.1.4".
const Sub kKestruneSubs[] = {
    {23, 3, '1', 12, "\t"},  {23, 56, 'c', 1, "\t"},  {35, 4, 'a', 15, "\t"}, {36, 5, 'a', 3, "\t"},
    {37, 41, 'a', 5, "\t"},  {37, 54, 'a', 3, "\t"},  {37, 55, 'a', 3, "\t"}, {38, 21, '1', 3, "\t\t"},
    {38, 64, '1', 5, "   "}, {38, 68, 'c', 1, "   "}, {38, 99, '1', 5, "\t"},
};

// Two neighbouring blocks carry the same 13.1.3 heading. They stay separate entries, and
// kBraskSubs counts both: its block 10 is "Brask Version 12.3" and its block 26 is "Brask Version
// 11.1 Dated 27.12.2011".
const Block kBrask[] = {
    {"Brask 14.1 Dated 02.03.2014 ", 6, '0', 7},
    {"Brask 13.2.2 Dated 02.03.2014 ", 3, '0', 4},
    {"Brask 13.2 Dated 28.03.2014 ", 8, '0', 8},
    {"Brask Version 13.1.3 Dated 20.01.14", 1, '0', 3},
    {"Brask Version 13.1.3 Dated 20.01.14", 7, '0', 4},
    {"Brask Version 13.1 Dated 30.09.13", 10, '0', 10},
    {"Brask Version 12.3.5 Dated 09.05.13", 2, '0', 3},
    {"Brask Version 12.3.3 Dated 28.03.13", 2, '1', 5},
    {"Brask Version 12.3.2 Dated 15.03.13", 2, '0', 6},
    {"Brask Version 12.3 Dated", 54, '1', 1},
    {"Brask Version 12.2.7 Dated", 1, '1', 1},
    {"Brask Version 12.2.6 Dated 24.09.12", 1, '1', 2},
    {"Brask Version 12.2.5 Dated 14.09.12", 2, '1', 3},
    {"Brask Version 12.2.4 Dated 11.09.12", 1, '1', 5},
    {"Brask Version 12.2.3 Dated 30.08.12", 2, '1', 4},
    {"Brask Version 12.2 Dated 03.08.12", 5, '1', 6},
    {"Brask Version 12.1.9 ", 3, '1', 3},
    {"Brask Version 12.1.8 Dated 21.07.12", 2, '1', 7},
    {"Brask Version 12.1.7 Dated 18.07.12", 2, '1', 3},
    {"Brask Version 12.1.6 Dated 14.07.12", 4, '1', 6},
    {"Brask Version 12.1.5 Dated 10.07.2012", 6, '1', 6},
    {"Brask Version 12.1.4 Dated 30.6.2012 ", 12, '1', 3},
    {"Brask Version 12.1.3 Dated 16.5.2012 ", 2, '1', 3},
    {"Brask Version 12.1.2 Dated 12.5.2012 ", 1, '1', 3},
    {"Brask Version 12.1 Dated 24.5.2012 ", 15, '1', 6},
    {"Brask Version 11.1 Dated 27.12.2011", 39, '1', 3},
    {"Brask Version 11.1.6 Dated 28.03.2012", 3, '1', 3},
    {"Brask Version 11.1.7 Dated 03.04.2012", 2, '1', 3},
    {"Brask Version 11.1.10 Dated ", 1, '1', 3},
};

const Sub kBraskSubs[] = {
    {10, 47, '1', 4, "\t"}, {10, 53, '1', 5, "\t"}, {26, 32, '1', 5, "\t"},
    {26, 33, '1', 8, "\t"}, {26, 34, 'c', 6, "\t"},
};

// The wording of the notes: what a release of an accounting program for
// distributors brings, in turn.
const char* const kNotes[] = {
    "Speed of the sales and purchase registers improved.",
    "Rounding of invoice totals corrected for amounts ending in 50 paise.",
    "Batch-wise stock report now shows the expiry date.",
    "Party ledger can be printed for a range of dates.",
    "Credit note entry checks the original invoice number.",
    "Near-expiry list opens from the main window.",
    "Tax summary shows each tax rate on a line of its own.",
    "Scheme quantities are carried into the sales return.",
    "Outstanding bills can be mailed to the party.",
    "Data transfer files are checked before they are sent.",
    "Day book totals match the ledger after re-posting.",
    "Printing of the challan keeps the page length of the format.",
    "Product search accepts part of the name.",
    "Opening balances are carried forward to the new year.",
    "Users can be kept from changing old entries.",
};

// The '0' style pads to two digits and lets longer numbers grow: 7 gives "07." and 102 gives
// "102.". Any style other than 'n' and '0' is numbered without padding.
std::string number(char style, int n) {
    if (style == 'n') return std::string();
    char b[16];
    std::snprintf(b, sizeof b, style == '0' ? "%02d." : "%d.", n);
    return b;
}

// The tables are taken as array references so that their sizes are deduced from the definitions; a
// pointer would lose them. Each block yields its heading, its notes with the sub-lines directly
// under the note they belong to, and then its separators.
template <size_t NB, size_t NS>
std::vector<std::string> lines_of(const Block (&blocks)[NB], const Sub (&subs)[NS], bool kestrune) {
    std::vector<std::string> out;
    // Runs on across blocks and is not reset, so the wording of a note depends on how many notes
    // come before it. The first Kestrune block uses kNotes 0 to 6, and the second starts at
    // kNotes[7], "Scheme quantities". Changing one item count changes the wording of the notes
    // after it.
    int note = 0;
    for (size_t b = 0; b < NB; ++b) {
        const Block& k = blocks[b];
        const int block = static_cast<int>(b) + 1;
        out.push_back(k.heading);
        for (int i = 1; i <= k.items; ++i) {
            // The remainder starts the wording again after the last entry of kNotes. No space
            // follows the number: the first line reads "01.Speed of the sales and purchase
            // registers improved."
            out.push_back(number(k.numbering, i) + kNotes[note++ % (sizeof kNotes / sizeof *kNotes)]);
            for (const Sub& s : subs) {
                // The whole Sub table is scanned for each note, so its rows need no sorting;
                // several rows for one note come out in table order.
                if (s.block != block || s.item != i) continue;
                for (int j = 0; j < s.count; ++j) {
                    if (s.kind == 'c') {
                        out.push_back(std::string(s.indent) + "The change applies to the earlier entries as well.");
                    } else {
                        std::string label = s.kind == 'a' ? std::string(1, static_cast<char>('a' + j)) + "."
                                                          : std::to_string(j + 1) + ".";
                        out.push_back(std::string(s.indent) + label + "Corrected in the report of this kind.");
                    }
                }
            }
            // The long 11.1 block of the first edition is parted by empty
            // lines every twenty notes.
            if (kestrune && block == 38 && i % 20 == 0 && i <= 80) out.push_back("");
        }
        for (int s = 1; s <= k.separators; ++s) {
            // Block 37 has twelve separators, of which the 3rd, 6th, 8th and 11th hold a single
            // space and the rest are empty. The kestrune test keeps a Brask block at the same
            // position out of this.
            const bool blank = kestrune && block == 37 && (s == 3 || s == 6 || s == 8 || s == 11);
            out.push_back(blank ? " " : "");
        }
    }
    return out;
}

// Returns true on every path, which is what lets the two writing commands answer TRUE whatever
// happens.
bool write_notes(const std::vector<std::string>& lines) {
    const std::string name = app::whatsnew_file();
    const std::string path = os::resolve(name);
    // With no real path for the name there is nowhere to write, and an existing file is left
    // alone.
    if (path.empty()) return true;
    // Binary mode keeps the "\r\n" written below exactly as it is, and trunc replaces the notes of
    // the last run instead of adding to them.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return true;  // nothing is said: the opening goes on
    for (const std::string& l : lines) out << l << "\r\n";
    return true;
}

}  // namespace whatsnew_parts

using namespace whatsnew_parts;

namespace app {

// The flag switches on the special spacing of blocks 37 and 38, which belongs to the Kestrune
// table.
std::vector<std::string> kestrune_notes() { return lines_of(kKestrune, kKestruneSubs, true); }
std::vector<std::string> brask_notes() { return lines_of(kBrask, kBraskSubs, false); }

// Both write_notes and WHATSNEW take the name from here, so the window is given the file that was
// written.
std::string whatsnew_file() {
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    std::string folder;
    if (auto* a = app.is_object() ? dynamic_cast<APPLICATIONID*>(app.object_value()) : nullptr)
        folder = a->EXECUTABLEDIR();
    // Reached when the setting holds no APPLICATIONID or when its program folder is empty.
    if (folder.empty()) folder = os::current_dir_full();
    // "C:\KN" becomes "C:\KN\", while a drive root such as "C:\" already ends in a backslash and
    // is kept.
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return DEFAULTDIR(core::CompanyFiles::WhatsNew_txt, Value(folder));
}

bool CREATEWHATSNEW() { return write_notes(kestrune_notes()); }
bool CCREATEWHATSNEW() { return write_notes(brask_notes()); }

// Writes nothing itself: the window gets the file name, so the notes must have been written by one
// of the two commands above beforehand.
bool WHATSNEW() {
    // Without a registered PREVIEWWINDOW class the command does nothing and still answers true.
    if (!rt::is_class(names::reports_windows::cls::PREVIEWWINDOW())) return true;
    rt::Ref<rt::Object> w = rt::create(names::reports_windows::cls::PREVIEWWINDOW(), {GOMAINWINDOW});
    // SHOW is sent only after CREATE has answered true; the reference in w keeps the window object
    // alive across both calls.
    if (rt::is_true(rt::send(*w, names::xmlset::FILEOBJECT::Msg::CREATE(),
                             {Value("What's New"), Value(whatsnew_file()), Value(), Value(false), Value(false)})))
        rt::send(*w, gui::msg::SHOW());
    return true;
}

}  // namespace app
