// The action table's row types. A settings form names its action; the row of
// that name says which handler applies the form and which variables the form
// carries, each with its default.
#pragma once

#include <span>
#include <string_view>

// One variable of a form: the field's name, which is also the store
// variable's name, and its default. A default of nullptr ("none") and the empty
// default "" are different: the generic save resets a variable with a default
// when its field is left out or sent empty, and leaves one without a default alone.
struct ssc_var {
    std::string_view name;
    const char* fallback;
};

struct ssc_obj;

// A row's handler: given the row and the submitted action name, applies the
// form and returns the bare name of the page to show, or nullptr for none.
using ssc_handler = const char* (*)(const ssc_obj& row, const char* action);

struct ssc_obj {
    std::string_view action;
    // Which service the row concerns ("/sbin/rc", "/sbin/reboot" or empty);
    // descriptive only, never read.
    std::string_view service;
    // Always empty, never read.
    std::string_view unused;
    ssc_handler handler;
    std::span<const ssc_var> vars;
};

// The action table, ended by a row with an empty action name.
extern const ssc_obj SSC_OBJS[];
