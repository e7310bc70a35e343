#include "ssi/scanner.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "ssi/directive.h"

namespace {

// The directive opener, recognised one character at a time: the scan state
// is the number of its characters seen so far.
constexpr std::string_view kOpener = "<!--#";

// One directive's text and its terminator. Characters past the first
// kMaxDirectiveText are dropped but still looked at for the closer.
constexpr std::size_t kDirectiveBufferSize = 1000;
constexpr std::size_t kMaxDirectiveText = kDirectiveBufferSize - 1;
// The closer "-->" ends the text; the dashes before '>' are stored with it.
constexpr std::size_t kCloserDashes = 2;

// Writes the part of the opener that turned out not to be one.
void put_held(std::size_t state, std::FILE* out)
{
    for (std::size_t i = 0; i < state; ++i)
        putc_unlocked(kOpener[i], out);
}

} // namespace

void ssi_scan(const char* page_path, std::FILE* stream)
{
    std::FILE* out = stdout;
    std::size_t state = 0;
    for (;;) {
        int c = getc_unlocked(stream);
        if (c == EOF)
            return;
        if (state == 0) {
            // Plain text: the hot path, one test per character.
            if (c != kOpener[0])
                putc_unlocked(c, out);
            else
                state = 1;
        } else if (c == kOpener[state]) {
            if (++state == kOpener.size()) {
                ssi_read_directive(page_path, stream);
                state = 0;
            }
        } else {
            // A character that breaks the opener is text and starts nothing,
            // so "<<!--#" is never an opener.
            put_held(state, out);
            putc_unlocked(c, out);
            state = 0;
        }
    }
}

void ssi_read_directive(const char* page_path, std::FILE* stream)
{
    std::array<char, kDirectiveBufferSize> text;
    std::size_t stored = 0;
    std::size_t dashes = 0;
    for (;;) {
        int c = getc_unlocked(stream);
        if (c == EOF)
            return;
        if (c == '>' && dashes == kCloserDashes)
            break;
        if (c == '-')
            dashes = dashes < kCloserDashes ? dashes + 1 : kCloserDashes;
        else
            dashes = 0;
        if (stored < kMaxDirectiveText)
            text[stored++] = static_cast<char>(c);
    }
    // Drops the two dashes before '>' when the text fit; a cut-off text keeps
    // its first kMaxDirectiveText - 2 characters.
    text[stored - kCloserDashes] = '\0';
    ssi_run_directive(page_path, stream, text.data());
}
