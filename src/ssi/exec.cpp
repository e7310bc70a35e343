#include "ssi/exec.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/io.h"
#include "platform/process.h"

namespace {

// The program's output is passed on in reads of at most this many bytes,
// the last one held back so that its trailing blanks can be removed.
constexpr std::size_t kChunkSize = 128;
constexpr int kPageFd = 1;
// Directive arguments before the program's path: the name and the kind.
constexpr int kArgsBeforeProgram = 2;

using Chunk = std::array<char, kChunkSize>;

// Reads once, retried when interrupted: the byte count, 0 at end or on error.
std::size_t read_chunk(int fd, Chunk& chunk)
{
    for (;;) {
        ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            return 0;
    }
}

std::string_view without_trailing_blanks(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    return text;
}

// True for the errors of pipe(2), as against those of fork(2).
bool is_pipe_error(int error) { return error == EMFILE || error == ENFILE; }

} // namespace

constexpr exec_kind exec_kinds[] = {
    {"cgi", run_cgi_pipe},
    {"", nullptr},
};

void ssi_exec(const char*, std::FILE*, int argc, char** argv)
{
    if (argc < kArgsBeforeProgram + 1)
        return;
    for (const exec_kind* row = exec_kinds; !row->name.empty(); ++row) {
        if (row->name == argv[1]) {
            row->handler(argc - kArgsBeforeProgram, argv + kArgsBeforeProgram);
            return;
        }
    }
}

void run_cgi_pipe(int argc, char** argv)
{
    argv[argc] = nullptr;
    std::vector<std::string> args(argv, argv + argc);
    std::fflush(stdout);
    auto child = platform::start_program(args, platform::ChildEnvironment::Request,
                                         platform::ProgramLookup::ExactPath);
    if (!child) {
        if (is_pipe_error(errno))
            std::perror("pipe");
        return;
    }
    std::array<Chunk, 2> chunks;
    std::size_t held = 0;
    std::size_t held_size = 0;
    while (std::size_t n = read_chunk(child->output.get(), chunks[1 - held])) {
        if (held_size > 0)
            platform::write_all(kPageFd, std::string_view(chunks[held].data(), held_size));
        held = 1 - held;
        held_size = n;
    }
    std::string_view last = without_trailing_blanks(std::string_view(chunks[held].data(), held_size));
    if (!last.empty())
        platform::write_all(kPageFd, last);
    child->finish();
}
