// The exec directive: the output of a program run for the page.
#pragma once

#include <cstdio>
#include <string_view>

// exec KIND PROGRAM [ARG ...]: runs the handler of KIND in exec_kinds with
// the vector from PROGRAM on; an unknown KIND writes nothing.
void ssi_exec(const char* page_path, std::FILE* stream, int argc, char** argv);

// A kind's runner: the argument count and vector, whose first entry is the
// program's router path and which ends with a null entry.
using exec_runner = void (*)(int argc, char** argv);

struct exec_kind {
    std::string_view name;
    exec_runner handler;
};

// The program kinds, searched in order; ended by a row with an empty name.
extern const exec_kind exec_kinds[];

// Runs the program (by its path, no search) with the request's variables
// minus the names that steer loaders and shells, and copies its standard
// output into the page without the trailing newlines and spaces of its last
// read. Page text written so far precedes it. Nothing is written when the
// program cannot be run.
void run_cgi_pipe(int argc, char** argv);
