// Child processes and signals: how the system asks the router's process 1 to
// act, runs the router's tools and reads their output.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/child_env.h"
#include "platform/owners.h"

namespace platform {

// Sends a signal to the router's process 1 (see init_process). False when
// nothing was signalled.
bool signal_init(int signal_number);

// Runs a fixed command line later, without making the caller wait: a child
// closes descriptors 0 to 2, sleeps 1 second, runs the command through the
// shell and exits with status 0. False when no child could be started, in
// which case the command does not run.
bool run_detached(std::string_view command_line);

// Asks process 1 to re-apply the configuration from a child that closes
// descriptors 0 to 2, sleeps 1 second and sends SIGHUP; the caller waits for
// the child, so it returns after the signal. False when no child could be started.
bool reload_in_child();

// Restarts the router with what was just written: a child that keeps its
// descriptors sleeps 2 seconds and sends SIGTERM to process 1; the caller does
// not wait. False when no child could be started.
bool restart_in_child();

// Runs a fixed command line (no request data in it) through the shell with a
// router tool's environment and waits for it. The wait status, or -1 when it
// could not be started.
int run_shell(std::string_view command_line);

// A running child whose standard output arrives on `output`, a descriptor
// to read with read(2) or to turn into a stream with take_stream().
struct ChildOutput {
    Child child;
    UniqueFd output;

    UniqueFile take_stream();
    // Closes the output and waits: the wait status, or -1.
    int finish();
};

// How start_program finds the program that argv[0] names.
enum class ProgramLookup {
    // A router path, or a bare name searched on the router tools' path; a
    // program that cannot be run exits with status 127.
    ToolPath,
    // argv[0] as a path only, exactly as an exec by path takes it (no search);
    // a program that cannot be run exits with status 255.
    ExactPath,
};

// Starts a program directly, each argument one word, no shell. Standard
// input and error are inherited. Empty, with errno set, when the pipe or the
// child could not be made. A Request environment is for programs that a page names.
std::optional<ChildOutput> start_program(std::span<const std::string> argv, ChildEnvironment environment,
                                         ProgramLookup lookup = ProgramLookup::ToolPath);

// Like start_program for a fixed command line run through the shell.
std::optional<ChildOutput> start_shell(std::string_view command_line);

// The first line of a stream without its line end, at most `cap` characters
// (the rest of a longer line is left unread). Empty at end of file.
std::string read_first_line(std::FILE* stream, std::size_t cap);

} // namespace platform
