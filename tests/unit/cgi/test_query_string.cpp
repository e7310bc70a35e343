/*
 * Tests split_query_string, which turns a query into name/value pairs in order. Empty tokens,
 * tokens without '=', and pairs with an empty name or value are dropped. Leading '='s are skipped,
 * and later '='s stay in the value. Escapes and '+' are left undecoded, and a value of exactly
 * "clear" comes back as "1".
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cgi/query_string.h"

namespace {

// Flattens the pairs to "[name|value]" runs, so one string comparison checks both order and
// content; no pairs give an empty string.
std::string joined(const std::vector<query_pair>& pairs)
{
    std::string out;
    for (const query_pair& pair : pairs)
        out.append("[").append(pair.name).append("|").append(pair.value).append("]");
    return out;
}

TEST(QueryString, SplitsPairsAsWritten)
{
    struct Case {
        const char* query;
        const char* expected;
    };
    const Case cases[] = {
        {"a=1&&b=2&", "[a|1][b|2]"},
        {"&a=1", "[a|1]"},
        {"a==b", "[a|=b]"},
        {"=a=b", "[a|b]"},
        {"==a=b=c", "[a|b=c]"},
        {"x=%41+b", "[x|%41+b]"},
        {"c=clear&d=clearer&e=Clear", "[c|1][d|clearer][e|Clear]"},
        {"bare", ""},
        {"name=", ""},
        {"=", ""},
        {"===", ""},
        {"&&&", ""},
        {"", ""},
        {"a=1&bare&=&b=2", "[a|1][b|2]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(split_query_string(c.query)), c.expected) << c.query;
}

// The '&' after the hundredth pair adds no empty pair, so exactly 100 come back with the last one
// intact.
TEST(QueryString, LongQueryKeepsEveryPair)
{
    std::string query;
    for (int i = 0; i < 100; ++i)
        query += "name" + std::to_string(i) + "=value" + std::to_string(i) + "&";
    std::vector<query_pair> pairs = split_query_string(query);
    ASSERT_EQ(pairs.size(), 100u);
    EXPECT_EQ(pairs.back().name, "name99");
    EXPECT_EQ(pairs.back().value, "value99");
}

} // namespace
