/*
 * Splits a raw query string into name and value views and copies each pair into the environment
 * with setenv. split_query_string cuts the string at '&'. add_pair skips leading '=', splits at
 * the next '=', drops incomplete pairs and maps "clear" to "1". put_query_string_env makes
 * NUL-terminated copies of each view for setenv.
 */
#include "cgi/query_string.h"

#include <cstdlib>
#include <string>

namespace {

constexpr char kPairSeparator = '&';
constexpr char kNameEnd = '=';
constexpr std::string_view kClearValue = "clear";
constexpr std::string_view kClearReplacement = "1";

void add_pair(std::string_view pair, std::vector<query_pair>& pairs)
{
    // For example, "==a=b" becomes "a=b", and a pair made only of '=' is dropped.
    std::size_t start = pair.find_first_not_of(kNameEnd);
    if (start == std::string_view::npos)
        return;
    pair.remove_prefix(start);
    std::size_t end = pair.find(kNameEnd);
    if (end == std::string_view::npos)
        return;
    // The value is everything after the name's '=', so "a=b=c" gives the value "b=c".
    std::string_view value = pair.substr(end + 1);
    if (value.empty())
        return;
    // The views point into the caller's query text or into kClearReplacement, so the vector is
    // valid only while that text lives.
    pairs.push_back({pair.substr(0, end), value == kClearValue ? kClearReplacement : value});
}

} // namespace

std::vector<query_pair> split_query_string(std::string_view query)
{
    std::vector<query_pair> pairs;
    while (!query.empty()) {
        std::size_t end = query.find(kPairSeparator);
        std::string_view pair = query.substr(0, end);
        if (!pair.empty())
            add_pair(pair, pairs);
        // The loop ends after the last piece. A trailing '&' leaves an empty query, which also
        // ends it.
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
    }
    return pairs;
}

void put_query_string_env(const char* query)
{
    if (!query)
        return;
    for (const query_pair& pair : split_query_string(query)) {
        // The views are not NUL-terminated, so they are copied into strings before being passed to
        // setenv, which copies them again.
        std::string name(pair.name);
        std::string value(pair.value);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
}
