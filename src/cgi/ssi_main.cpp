// The CGI program: one request per process. A request whose method begins
// with "GET" views the page named by PATH_TRANSLATED; any other method is a
// form submission, applied first, whose response page is then rendered from
// the directory of PATH_TRANSLATED. The response always ends with status 0.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <getopt.h>

#include "cgi/debug_dump.h"
#include "cgi/error_pages.h"
#include "cgi/form_dispatch.h"
#include "cgi/page_routing.h"
#include "cgi/query_string.h"
#include "cgi/response_page.h"
#include "platform/platform.h"
#include "store/nvram.h"

namespace {

constexpr const char* kProgramName = "ssi";
// Output leaves in blocks of this size: one write for most pages.
constexpr std::size_t kOutputBufferSize = 64 * 1024;
constexpr std::string_view kViewMethod = "GET";

constexpr const char* kNoStoreMessage = "SSI init Couldn't init database().";
constexpr const char* kNoRequestMessage = "Couldn't get PATH_TRANSLATED OR METHOD environment variable.";

// The number of debug options given; each one is announced in the output.
int parse_options(int argc, char** argv)
{
    static const option kLongOptions[] = {
        {"debug", no_argument, nullptr, 'd'},
        {nullptr, 0, nullptr, 0},
    };
    int debug = 0;
    int option;
    while ((option = ::getopt_long(argc, argv, "d", kLongOptions, nullptr)) != -1) {
        if (option == 'd') {
            std::fputs("debug\n", stdout);
            ++debug;
        }
    }
    return debug;
}

// Any method that begins with "GET" views a page; the rest submit a form.
bool is_page_view(std::string_view method) { return method.substr(0, kViewMethod.size()) == kViewMethod; }

// The page a submission answers with, beside the posted page; empty when
// PATH_TRANSLATED has no directory to place it in.
std::string submission_page(std::string_view translated)
{
    const char* name = response_page_name(do_ssc());
    std::size_t slash = translated.rfind('/');
    if (slash == std::string_view::npos)
        return std::string();
    std::string page(translated.substr(0, slash + 1));
    page.append(name);
    return page;
}

void serve_request()
{
    if (nvram_init() != 0) {
        internal_error(kNoStoreMessage);
        return;
    }
    const char* translated_value = std::getenv("PATH_TRANSLATED");
    const char* method_value = std::getenv("REQUEST_METHOD");
    if (!translated_value || !method_value) {
        internal_error(kNoRequestMessage);
        return;
    }
    // Copies: a form's pairs may replace these variables.
    std::string translated(translated_value);
    std::string method(method_value);

    std::string page;
    if (is_page_view(method)) {
        page = translated;
    } else {
        page = submission_page(translated);
        if (page.empty()) {
            not_found(translated.c_str());
            return;
        }
    }
    // Only now, so that the form's action never sees the query string.
    put_query_string_env(std::getenv("QUERY_STRING"));
    ssi_func(page.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    platform::start(argc > 0 && argv[0] ? argv[0] : kProgramName);
    static std::array<char, kOutputBufferSize> output;
    std::setvbuf(stdout, output.data(), _IOFBF, output.size());

    if (parse_options(argc, argv) > 0)
        dump_environment();
    platform::log_open();
    serve_request();
    return 0;
}
