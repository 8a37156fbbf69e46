// The program's pictures on Qt. The program names its pictures (the
// toolbar and quick-launch buttons', the message boxes' icons) and the
// resource store only describes them; here each is drawn from the desktop's
// icon theme, with the toolkit's own standard icon where the theme has none,
// and the key pictures (F1, SHIFT over F2 ...) are drawn as key caps.
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/gui/qt/qt_internal.h"
#include "platform/gui/values.h"

namespace qtgui {

namespace {

// One row of the table that picture_for scans from the top, comparing whole names, so the first
// row with a matching name decides the picture. The same theme icon or fallback may serve several
// rows.
struct Named {
    // The lookup name is upper-cased before the comparison, so a row written with a lower-case
    // letter would never match.
    const char* name;  // upper case
    const char* theme;
    // Used only when the icon theme has no icon called theme, so a desktop with a sparse theme
    // still gets a picture from the application's style.
    QStyle::StandardPixmap fallback;
};

// Each named picture: what the picture shows, by the desktop's icon names.
constexpr Named kNamed[] = {
    // The entry windows' toolbar buttons.
    {"BMPTBADD", "list-add", QStyle::SP_FileDialogNewFolder},
    {"BMPTBMODIFY", "document-open", QStyle::SP_DirOpenIcon},
    {"BMPTBREMOVE", "user-trash", QStyle::SP_TrashIcon},
    {"BMPTBPRINT", "document-print", QStyle::SP_FileIcon},
    {"BMPTBEXIT", "application-exit", QStyle::SP_DialogCloseButton},
    {"BMPTBOK", "document-save", QStyle::SP_DialogSaveButton},
    {"BMPTBCANCEL", "edit-cut", QStyle::SP_DialogCancelButton},
    {"BMPTBDEL", "edit-delete", QStyle::SP_DialogDiscardButton},
    {"BMPTBORDER", "view-sort-ascending", QStyle::SP_ArrowDown},
    {"BMPTBSEARCH", "edit-find", QStyle::SP_FileDialogContentsView},
    {"BMPTBSELECT", "dialog-ok", QStyle::SP_DialogApplyButton},
    {"BMPTBVIEW", "document-preview", QStyle::SP_FileDialogInfoView},
    {"BMPTBCLOSEMARK", "window-close", QStyle::SP_TitleBarCloseButton},
    {"BMPTBGRAPH", "x-office-spreadsheet", QStyle::SP_FileDialogDetailedView},
    {"BMPTBEMAIL", "mail-send", QStyle::SP_DriveNetIcon},
    {"BMPDISABLEMENU", "process-stop", QStyle::SP_BrowserStop},
    // The quick-launch panels and the other bitmap classes.
    {"BMPSALESINVOICE", "x-office-document", QStyle::SP_FileIcon},
    {"BMPVATCALCSCREEN", "accessories-calculator", QStyle::SP_FileDialogDetailedView},
    {"BMPLOGO", "computer", QStyle::SP_ComputerIcon},
    {"BMPPAYMENTS", "x-office-document", QStyle::SP_FileLinkIcon},
    {"BMPCASH", "accessories-calculator", QStyle::SP_DriveHDIcon},
    {"BMPMONEY", "accessories-calculator", QStyle::SP_DriveHDIcon},
    {"BMPINVOICE", "x-office-document", QStyle::SP_FileIcon},
    {"BMPPLUS", "list-add", QStyle::SP_FileDialogNewFolder},
    {"BMPITEMS", "package-x-generic", QStyle::SP_DirIcon},
    {"BMPSUPPLIER", "system-users", QStyle::SP_DirHomeIcon},
    {"BMPTAX", "accessories-calculator", QStyle::SP_FileDialogDetailedView},
    {"BMPPATIENT", "system-users", QStyle::SP_DirHomeIcon},
    {"BMPPROFIT", "x-office-spreadsheet", QStyle::SP_FileDialogListView},
    {"BMPEXPENCES", "x-office-document", QStyle::SP_FileLinkIcon},
    {"BMPORDERSUPPLIER", "mail-send", QStyle::SP_FileDialogToParent},
    {"BMPJOURNALVOUCHER", "x-office-document", QStyle::SP_FileIcon},
    {"BMPACCOUNTSTMT", "x-office-spreadsheet", QStyle::SP_FileDialogListView},
    {"BMPVAT", "accessories-calculator", QStyle::SP_FileDialogDetailedView},
    {"BMPPURCHASEINVOICE", "x-office-document", QStyle::SP_FileIcon},
    {"BMPBKP", "drive-harddisk", QStyle::SP_DriveHDIcon},
    {"BMPDAILYSALE", "x-office-spreadsheet", QStyle::SP_FileDialogListView},
    {"BMPDAILYSALES", "x-office-spreadsheet", QStyle::SP_FileDialogListView},
    {"BMPDAILYSALESNSTK", "x-office-spreadsheet", QStyle::SP_FileDialogDetailedView},
    {"BMPEXIT1", "application-exit", QStyle::SP_DialogCloseButton},
    {"BMPLEFTARRHRD", "go-previous", QStyle::SP_ArrowLeft},
    {"BMPPRODQRY", "system-search", QStyle::SP_FileDialogContentsView},
    {"BMPRES", "document-revert", QStyle::SP_BrowserReload},
    {"BMPRIGHTARR", "go-next", QStyle::SP_ArrowRight},
    {"BMPRIGHTARRHRD", "go-next", QStyle::SP_ArrowRight},
    {"BMPSUPPQRY", "system-search", QStyle::SP_FileDialogContentsView},
    {"BMPTEMPLATEPURPLE", "user-desktop", QStyle::SP_DesktopIcon},
    {"BMPTOURMAIN", "go-home", QStyle::SP_DirHomeIcon},
    {"BMPTRANQRY", "system-search", QStyle::SP_FileDialogContentsView},
    {"BMPWASTE", "user-trash", QStyle::SP_TrashIcon},
    {"BMPEXIT", "application-exit", QStyle::SP_DialogCloseButton},
    {"BMPHELP", "help-browser", QStyle::SP_DialogHelpButton},
    {"BMPTOUR", "go-home", QStyle::SP_DirHomeIcon},
    {"BMPPRODUCT", "package-x-generic", QStyle::SP_DirIcon},
    {"BMPSTRUCTUREVERIFY", "emblem-default", QStyle::SP_DialogApplyButton},
};

// Works on its own copy, so the caller's string keeps its case. The cast to unsigned char is
// needed because toupper is undefined for negative values, which a plain char above 127 can be.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The text of a key picture, one line per key ("SHIFT", "F2"), or empty
// when the name is not one of the key pictures.
QStringList key_lines(const std::string& name) {
    // True when at least one character stands at or after the given position and all of them are
    // digits. The size test matters because all_of is true for an empty range: without it "NCTRLF"
    // would pass as a function key with no number.
    auto digits_after = [&](size_t at) {
        return at < name.size() && std::all_of(name.begin() + static_cast<long>(at), name.end(),
                                               [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    // The over text is the modifier drawn on the line above the function key; null means the key
    // stands alone on one line.
    struct Prefix {
        const char* prefix;
        const char* over;
    };
    // None of these prefixes begins another, so their order does not affect the result. "NSHIFTF2"
    // yields "SHIFT" and "F2", while "NF12" matches only the last entry and yields the single line
    // "F12".
    static constexpr Prefix kKeys[] = {{"NSHIFTF", "SHIFT"}, {"NCTRLF", "CTRL"}, {"NALTF", "ALT"}, {"NF", nullptr}};
    for (const Prefix& p : kKeys) {
        const std::string pre = p.prefix;
        if (name.rfind(pre, 0) != 0 || !digits_after(pre.size())) continue;
        QStringList lines;
        if (p.over) lines << p.over;
        // The prefix already includes the F, so only the digits are taken from the name and the F
        // is put back in front.
        lines << QString::fromStdString("F" + name.substr(pre.size()));
        return lines;
    }
    // Reached because the loop turns this name down for having no digits after the prefix; here
    // the F is the letter key, not a function key.
    if (name == "NCTRLF") return {"CTRL", "F"};
    // The length of 7 means exactly one character follows the six of "BMPALT", and that character
    // becomes the second line: "BMPALTX" gives "ALT" over "X".
    if (name.rfind("BMPALT", 0) == 0 && name.size() == 7) return {"ALT", QString(QChar(name[6]))};
    if (name == "BMPOK") return {"OK"};
    return {};
}

// A key cap: black text on light grey in a thin frame.
QPixmap key_cap(const QStringList& lines, int side) {
    QPixmap pm(side, side);
    // A new pixmap's contents are undefined, so the whole area is filled before anything is drawn
    // on it.
    pm.fill(QColor(0xd4, 0xd0, 0xc8));
    QPainter p(&pm);
    p.setPen(Qt::black);
    // A one-pixel outline reaches one pixel beyond the width and height given, so side - 1 puts
    // the right and bottom edges on the last pixels of the pixmap.
    p.drawRect(0, 0, side - 1, side - 1);
    QFont f = QApplication::font();
    // The height inside the frame is shared among the lines plus one spare, but never below 6
    // pixels. With side 32, one line gets 30 / 2 = 15 pixels and two lines get 30 / 3 = 10; with
    // side 16, two lines would get 14 / 3 = 4 and are raised to 6.
    f.setPixelSize(std::max(6, (side - 2) / std::max(2, static_cast<int>(lines.size()) + 1)));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(1, 1, side - 2, side - 2), Qt::AlignCenter, lines.join('\n'));
    return pm;
}

// Tries the theme first and asks the style only when the theme gives a null icon. The pixmap can
// come out smaller than side, since an icon is not scaled up beyond the sizes it has.
QPixmap themed(const char* theme, QStyle::StandardPixmap fallback, int side) {
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(theme));
    if (icon.isNull()) icon = QApplication::style()->standardIcon(fallback);
    return icon.pixmap(side, side);
}

}  // namespace

// Turns a resource id into a square picture. A name takes precedence over the number, which is
// read only when the name is empty. Names are tried in the table, then as the toolbar strip, then
// as key pictures, and an unknown name gives a null pixmap. The QApplication must already exist,
// as pixmaps, style and font depend on it.
QPixmap picture_for(const gui::ResourceId& id, QSize size) {
    // The shorter side decides, with a floor of 16: 48 by 20 gives 20, and an empty or invalid
    // size gives 16.
    const int side = std::max(16, std::min(size.width(), size.height()));
    const std::string name = upper(id.name);
    if (name.empty()) {
        QStyle::StandardPixmap sp = QStyle::SP_ComputerIcon;  // the program icon and the rest
        // Numbered pictures come straight from the style, without asking the theme. A number not
        // listed keeps the computer icon, so it does not end in a null pixmap as an unknown name
        // does.
        switch (id.number) {
            case 10001:
            case 10002:
                sp = QStyle::SP_MessageBoxQuestion;
                break;
            case 10003:
            case 10004:
                sp = QStyle::SP_MessageBoxWarning;
                break;
            case 10005:
                sp = QStyle::SP_MessageBoxInformation;
                break;
            case 10006:
                sp = QStyle::SP_MessageBoxCritical;
                break;
            default:
                break;
        }
        return QApplication::style()->standardIcon(sp).pixmap(side, side);
    }
    for (const Named& n : kNamed)
        if (name == n.name) return themed(n.theme, n.fallback, side);
    if (name == "ENTRYRIBBON") {
        // The entry toolbar's eleven pictures side by side, in their order.
        static constexpr const char* kFrames[] = {"BMPTBADD",   "BMPTBMODIFY", "BMPTBREMOVE", "BMPTBPRINT",
                                                  "BMPTBEXIT",  "BMPTBOK",     "BMPTBCANCEL", "BMPTBDEL",
                                                  "BMPTBORDER", "BMPTBSEARCH", "BMPTBSELECT"};
        // The strip is eleven squares wide, so the factor must stay equal to the number of entries
        // in kFrames. At side 20 it measures 220 by 20, whatever width the caller asked for.
        QPixmap strip(side * 11, side);
        // Transparent, so the toolbar's own background shows wherever a picture leaves pixels
        // uncovered.
        strip.fill(Qt::transparent);
        QPainter p(&strip);
        int x = 0;
        for (const char* frame : kFrames) {
            // Each frame is itself in the named table, so this inner call returns from the table
            // lookup and the recursion goes one level deep. Passing side back in gives the same
            // side again, as it is already at least 16.
            p.drawPixmap(x, 0, picture_for(gui::ResourceId{0, frame}, QSize(side, side)));
            // Advances by the full cell even if a picture came out smaller, so frame n starts at n
            // * side and can be cut out by its index.
            x += side;
        }
        return strip;
    }
    const QStringList keys = key_lines(name);
    if (!keys.isEmpty()) return key_cap(keys, side);
    return {};
}

// Returns an icon rather than a pixmap, unlike picture_for, which leaves the choice of size to
// whoever draws it. The theme is tried before the style here too.
QIcon stock_tool_icon(int image) {
    // The stock images the program's tool bars use.
    struct Stock {
        int image;
        const char* theme;
        QStyle::StandardPixmap fallback;
    };
    static constexpr Stock kStock[] = {
        {3, "window-close", QStyle::SP_DialogCloseButton},       {5, "document-print", QStyle::SP_FileIcon},
        {90, "go-jump", QStyle::SP_ArrowForward},                {112, "document-page-setup", QStyle::SP_FileDialogDetailedView},
        {123, "mail-send", QStyle::SP_DriveNetIcon},             {127, "go-previous", QStyle::SP_ArrowLeft},
        {128, "go-next", QStyle::SP_ArrowRight},                 {129, "go-first", QStyle::SP_MediaSkipBackward},
        {130, "go-last", QStyle::SP_MediaSkipForward},
    };
    for (const Stock& s : kStock)
        if (s.image == image) {
            QIcon icon = QIcon::fromTheme(QString::fromLatin1(s.theme));
            return icon.isNull() ? QApplication::style()->standardIcon(s.fallback) : icon;
        }
    // A number missing from the table gets the plain file icon, so its button still has a picture.
    return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
}

}  // namespace qtgui
