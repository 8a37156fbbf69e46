// Edits that take a date in a short text form and give the program a date:
// day/month/two-digit year (TBDATESLEYY), a manufacturing month
// (TBMFGSLE), a second-edition expiry month placed on a day of the month by
// the settings (TBCEXPIRYSLE), and an expiry month or a plain date as the
// expiry-date form of the settings asks (TBEXPIRYSLE). The typed text is
// the edit's own value; VALUE reads and writes the date.
#pragma once

#include "tables/windows/dateedits.names.h"
#include "ui/controls/controls.h"

class TBDATESLEYY : public ui::TBSINGLELINEEDIT {
    RT_CLASS(TBDATESLEYY)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value value() override;
    // The field spec checks the typed text, not the date made of it.
    bool perform_validations() override;
    rt::Value assign_value(const rt::Value& v) override;
    void set_value(const rt::Value& v) override;
    // Writes the date back as DD/MM/YY; the date.
    rt::Value SET_DATEVALUE(const rt::Value& date);
};

class TBMFGSLE : public ui::TBSINGLELINEEDIT {
    RT_CLASS(TBMFGSLE)
    RT_IVAR(YEARLEN)
    RT_METHOD(INIT)
public:
    int64_t YEARLEN = 2;
    rt::Value INIT(rt::Args a) override;
    rt::Value value() override;
    // The field spec checks the typed text, not the date made of it.
    bool perform_validations() override;
    rt::Value assign_value(const rt::Value& v) override;
    void set_value(const rt::Value& v) override;
    // Writes the date back as MM/YY or MM/YYYY; the date.
    rt::Value SET_DATEVALUE(const rt::Value& date);
    // "99/99" gives two-digit years; anything else "99/9999".
    rt::Value SET_PICTURE(const rt::Value& picture);

protected:
    // The first day of the typed month (the empty date for no or a bad month).
    int32_t typed_month();
};

class TBCEXPIRYSLE : public TBMFGSLE {
    RT_CLASS(TBCEXPIRYSLE)
public:
    rt::Value value() override;
};

class TBEXPIRYSLE : public ui::TBSINGLELINEEDIT {
    RT_CLASS(TBEXPIRYSLE)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value value() override;
    // The month it shows is selected as the focus comes, and by a click.
    rt::Value FOCUSCHANGE(gui::EVENT* e) override;
    rt::Value MOUSEBUTTONUP(gui::EVENT* e) override;
    // The month given back to the clerk after a box that refused it: the
    // focus in the edit and its text selected, so that the month typed
    // next replaces it.
    void give_back();
    // What was wrong with the month last typed, which gave no date (its
    // text is cleared then): "13 is no month: ..."; empty when the month
    // taken was a month, or nothing was typed.
    const std::string& refusal() const { return refusal_; }
    // The field spec checks the typed text, not the date made of it.
    bool perform_validations() override;
    rt::Value assign_value(const rt::Value& v) override;

private:
    // Month mode unless the settings ask for whole expiry dates.
    static bool month_mode();
    std::string refusal_;
};
