// Parameters that report, export and utility windows keep between uses:
// report-parameter files (".REP" saved-value files in the company folder,
// shared by every user) and per-user parameter sets kept in the company's
// user table, which fall back to the file of the same name.
//
// The per-user sets are reached through the main window: GOMAINWINDOW's
// GETURFILETABLE("UR_CN") answers the per-user parameter table
// (URFILESERVER), which stores a set with SAVEPARAMS(name, values...) and
// puts one back with RESTPARAMSOFCLASS(window, name, symbols...).
#pragma once

#include <vector>

#include "platform/runtime/value.h"

// Writes the values (up to 50; the rest as NIL) into DEFAULTDIR(name, , "REP").
// Answers TRUE; file problems went to the error handler.
bool SAVEPARAMSREP(const rt::Value& name, rt::Args values);
// Puts the values of the report-parameter file into the variables by
// position (at most 200); with no file nothing changes. Answers TRUE.
bool RESTPARAMSREP(const rt::Value& name, const std::vector<rt::Value*>& variables);
// Stores the values as the current user's set of that name. Answers TRUE.
bool SAVEPARAMSUSER(const rt::Value& name, rt::Args values);
// Puts the current user's set of that name, or when the user has none the
// report-parameter file's values, into the window's instance variables named
// by the symbols: value i into variable i when it is not NIL and of the kind
// the variable holds. Answers whether the user had a set.
bool RESTPARAMSOFCLASSUSER(const rt::Value& window, const rt::Value& name, rt::Args symbols);
