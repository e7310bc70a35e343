// The query string's pairs, which reach the environment as written: no
// percent decoding, '+' stays '+'.
#pragma once

#include <string_view>
#include <vector>

struct query_pair {
    std::string_view name;
    std::string_view value;
};

// The pairs of `query` in order. Pairs are separated by runs of '&'; leading
// '=' of a pair are skipped, the name ends at the next '=' and the value is
// the rest; a pair without '=' or with an empty name or value is left out;
// the value "clear" reads as "1".
std::vector<query_pair> split_query_string(std::string_view query);

// Sets each pair of `query` (which may be null) in the environment,
// replacing earlier values.
void put_query_string_env(const char* query);
