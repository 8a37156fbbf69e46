// The columns of a code-defined report: TBREPORTCOL (name, caption lines,
// field spec, data and print widths, alignment, font, the current value
// and its padded text, five levels of running totals, the blanks and bar
// after the column, its own pitch), its caption line TBCAPTION, and the
// money columns TBREPORTAMTCOL (amounts in thousands, lakhs or crores,
// zero as "--") and TBREPORTACAMTCOL (account amounts as an absolute value
// with "Dr" or "Cr"), and the day books' debit and credit column BKAMTCOL
// (an amount without its sign, plain, in parentheses or blank by its side).
//
// The report creates them (ADDCOLUMN and its family, reportcolumns.cpp)
// and prints their texts. Inside the column every call of an operation a
// subclass may replace (TRANSFORM, VALUE, TOTAL, TOTALCHANGED,
// TOTALISZERO) goes through the object by name, so a subclass's version
// takes effect in the base's algorithms; the report's own operations
// (GETPRNWIDTH, UPDATECOLFONT, COLCOMPRESS, ...) are reached by name too.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/object.h"
#include "platform/runtime/picture.h"
#include "reports/reportcol.names.h"

class FIELDSPEC;

// One caption line of one column. INIT(caption, data width, print width,
// alignment).
class TBCAPTION : public rt::Object {
    RT_CLASS(TBCAPTION)
    RT_IVAR(VALUE, ALIGNMENT, DATAWIDTH, PRNWIDTH, UL)
    RT_METHOD(INIT, UPDATEWIDTH)
public:
    rt::Value VALUE{};  // NIL: covered by the next caption to its right
    int32_t ALIGNMENT{};
    int32_t DATAWIDTH{};
    double PRNWIDTH{};
    bool UL{};

    rt::Value INIT(rt::Args a);
    // Refits the line to the stretch it covers: a caption whose print width
    // changes spans other columns, so it is centred (6) and underlined.
    bool UPDATEWIDTH(const rt::Value& data_width, const rt::Value& print_width);
};

class TBREPORTCOL : public rt::Object {
    RT_CLASS(TBREPORTCOL)
    RT_IVAR(SYMNAME, CAPTIONARRAY, OFIELDSPEC, TOTCAP, NWIDTH, ALIGNMENT, FONTNAME, UVALUE, CBTEXTBLOCK, CPICTURE)
    RT_IVAR(FOOTER, VALBLOCK, LPRINTABLE, LPRINTTOTAL, SHOWINGRAPH, NPRINTORDER, PPRINTORDER, OTBREPORT, TOTALARRAY)
    RT_IVAR(EXTRASPACE, NEXTRASPACE, COLREMARK, LDRAWBAR, COLBARCHR, CARGO, CCOLFONTON, CCOLFONTOFF)
    RT_METHOD(BARCHR)
    RT_ACCESS(EXTRADATASPACE, EXTRADATAWIDTH)
    RT_METHOD(FONTNAMEUL, INIT)
    RT_ACCESS(PICTURE)
    RT_METHOD(REINITTOTALS, SETPRNWIDTH)
    RT_ACCESS(TEXTVALUE)
    RT_METHOD(TOTAL, TOTALCHANGED, TOTALISZERO, TRANSFORM, TRANSFORMCAPTION, TRANSFORMVALUE)
    RT_ACCESS(VALUE, COLCOMPRESS, COLELITE, TOTALDATASPACE)
    RT_METHOD(REINITCAPTIONS, INITCAPTION)
    RT_ACCESS(CAPTIONSL, CAPTIONML)
public:
    rt::Symbol SYMNAME{};
    rt::Array CAPTIONARRAY{};
    rt::Value OFIELDSPEC{};
    int32_t TOTCAP{};
    double NWIDTH{};
    int32_t ALIGNMENT{1};
    rt::Symbol FONTNAME{};
    rt::Value UVALUE{};
    rt::Value CBTEXTBLOCK{};
    std::string CPICTURE{};
    rt::Value FOOTER{};
    rt::Value VALBLOCK{};
    bool LPRINTABLE{true};
    bool LPRINTTOTAL{};
    rt::Symbol SHOWINGRAPH{};
    int32_t NPRINTORDER{};
    int32_t PPRINTORDER{};
    rt::Value OTBREPORT{};
    rt::Array TOTALARRAY{};
    std::string EXTRASPACE{};
    int32_t NEXTRASPACE{};
    std::string COLREMARK{};
    bool LDRAWBAR{};
    std::string COLBARCHR{};
    rt::Value CARGO{};
    std::string CCOLFONTON{};
    std::string CCOLFONTOFF{};

    // INIT(report, name, caption, field spec, print width, alignment, font,
    // picture or text block, printable, totals, value block, graph use,
    // extra blanks, draw bar, print order).
    rt::Value INIT(rt::Args a);

    // The text after the column: its bar character (vertical) or the
    // horizontal line character; empty without a bar.
    std::string BARCHR(const rt::Value& vertical);
    int32_t EXTRADATAWIDTH() const { return NEXTRASPACE + (LDRAWBAR ? 1 : 0); }
    std::string EXTRADATASPACE() const;
    // The underlined variant of the font (the column's own when none is given).
    rt::Symbol FONTNAMEUL(const rt::Value& font);
    rt::Value PICTURE();
    rt::Value SET_PICTURE(const rt::Value& p);
    // Clears levels below n, carries level n into n + 1 (below 5), clears n.
    bool REINITTOTALS(const rt::Value& level);
    bool SETPRNWIDTH();
    rt::Value caption_line(const rt::Value& line);  // TBCAPTION(line)
    virtual std::string TEXTVALUE() const { return CTEXTVALUE; }
    virtual std::string SET_TEXTVALUE(const rt::Value& text);
    virtual rt::Value TOTAL(const rt::Value& level);
    bool TOTALCHANGED(const rt::Value& level);
    bool TOTALISZERO(const rt::Value& level);
    // The value's text before padding: the text block, the picture, or the
    // field spec's own.
    virtual rt::Value TRANSFORM(const rt::Value& u);
    std::string TRANSFORMCAPTION(const rt::Value& caption, const rt::Value& width, const rt::Value& alignment);
    std::string TRANSFORMVALUE(const rt::Value& text);
    virtual rt::Value VALUE() const { return UVALUE; }
    rt::Value SET_VALUE(const rt::Value& u);
    bool COLCOMPRESS() const { return LCOMPRESS; }
    bool SET_COLCOMPRESS(const rt::Value& on);
    bool COLELITE() const { return LELITE; }
    bool SET_COLELITE(const rt::Value& on);
    int32_t TOTALDATASPACE();
    bool REINITCAPTIONS();
    bool INITCAPTION(const rt::Value& caption);
    std::string CAPTIONSL();
    std::string CAPTIONML();

    // For C++ callers.
    const std::string& text_value() const { return CTEXTVALUE; }  // TEXTVALUE without a copy
    int32_t data_width() const;  // the field spec's LENGTH
    bool numeric() const;        // the field spec's value type is a number

protected:
    std::string CTEXTVALUE{};
    bool LCOMPRESS{};
    bool LELITE{};

    // What setting a value reaches by name: the column's TRANSFORM and
    // TEXTVALUE assign, its field spec's TRANSFORM and LENGTH. Where the
    // column's class reaches the first two through TBREPORTCOL's own
    // entries, and the field spec's class the others through FIELDSPEC's,
    // they are called directly (the same members, so the same result);
    // anything else is still asked by name. Answered again when the column
    // holds another field spec or a class gains a method.
    struct OwnEntries {
        const rt::Class* column = nullptr;
        uint64_t version = 0;
        rt::Value spec;                 // the field spec the answer is for
        FIELDSPEC* own_spec = nullptr;  // null: the field spec is asked by name
        bool own_text = false;          // TRANSFORM and TEXTVALUE's assign are TBREPORTCOL's
    };
    const OwnEntries& own_entries() const;

    // The total of the level as a number (bounds-checked).
    rt::Value& total_at(const rt::Value& level);
    std::string joined_captions(const char* separator);
    bool set_pitch(bool& flag, const rt::Value& on);

private:
    mutable OwnEntries own_{};
    // CPICTURE read once; read again when the text no longer matches it.
    rt::CompiledPicture picture_{};
};

class TBREPORTAMTCOL : public TBREPORTCOL {
    RT_CLASS(TBREPORTAMTCOL)
    RT_IVAR(ZEROASDESH, VALROUNDEDBY)
    RT_METHOD(TRANSFORM)
public:
    bool ZEROASDESH{};
    int32_t VALROUNDEDBY{2};

    // "--" for zero when asked, the value in the column's unit, then the
    // base's text.
    rt::Value TRANSFORM(const rt::Value& u) override;
};

class TBREPORTACAMTCOL : public TBREPORTAMTCOL {
    RT_CLASS(TBREPORTACAMTCOL)
    RT_IVAR(LPRINTCRDR, LTOTALCRDR, CRDRPICTURE)
    RT_METHOD(TRANSFORM, TOTAL, TOTALCHANGED, TOTALISZERO)
public:
    bool LPRINTCRDR{true};
    bool LTOTALCRDR{true};
    std::string CRDRPICTURE{};

    // Also takes {value, print "Dr"/"Cr"}.
    rt::Value SET_VALUE(const rt::Value& u);
    rt::Value TRANSFORM(const rt::Value& u) override;
    // {the base total, LTOTALCRDR}.
    rt::Value TOTAL(const rt::Value& level) override;
    bool TOTALCHANGED(const rt::Value& level);
    bool TOTALISZERO(const rt::Value& level);
};

// The day books' amount column: an amount below zero prints by DRAMTFLAG,
// one of zero and above by CRAMTFLAG: "Y" the amount's text, "B" its text
// in parentheses, anything else blanks; the sign never prints. With
// ZEROASDESH a zero prints as "--".
class BKAMTCOL : public TBREPORTAMTCOL {
    RT_CLASS(BKAMTCOL)
    RT_IVAR(DRAMTFLAG, CRAMTFLAG)
    RT_METHOD(TRANSFORM)
public:
    std::string DRAMTFLAG{"Y"};
    std::string CRAMTFLAG{"B"};

    rt::Value TRANSFORM(const rt::Value& u) override;
};
