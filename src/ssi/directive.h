// A directive's text split into its argument vector, and the table of the
// directive handlers it is dispatched through.
#pragma once

#include <cstdio>
#include <string_view>

// A directive handler: the page path, the template stream just after the
// directive, the argument count (at least 1) and the argument vector, whose
// entry 0 is the directive name and which ends with a null entry. It writes
// its output to standard output.
using ssi_handler = void (*)(const char* page_path, std::FILE* stream, int argc, char** argv);

struct ssi_helper {
    // At most 15 characters: the name of a 16-byte field.
    std::string_view name;
    ssi_handler handler;
};

// The directives, searched in order; ended by a row with an empty name.
extern const ssi_helper helpers[];

// Splits the NUL-terminated `text` in place into arguments separated by
// space, tab, newline, carriage return and '"' (a quote is only a separator)
// and calls every handler whose name equals argument 0. Text without any
// argument does nothing.
void ssi_run_directive(const char* page_path, std::FILE* stream, char* text);
