// Runs the template scanner over a text and returns what it writes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ssi/scanner.h"

// Scans a private copy of the page through fmemopen under the fixed name "page.asp", and captures
// what the scanner writes to standard output.
inline std::string render(const std::string& page)
{
    // fmemopen needs its buffer to live until the stream is closed, so the copy stays in scope
    // past fclose.
    std::string copy = page;
    std::FILE* stream = ::fmemopen(copy.data(), copy.size(), "r");
    EXPECT_NE(stream, nullptr);
    if (!stream)
        return std::string();
    // Flushing before the capture keeps earlier buffered output out of the result, and flushing
    // after keeps the page's own output in it.
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    ssi_scan("page.asp", stream);
    std::fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    std::fclose(stream);
    return out;
}

// Environment variables that a test's pages read; removed again afterwards.
class PageEnvironment {
public:
    explicit PageEnvironment(std::vector<std::pair<std::string, std::string>> values) : values_(std::move(values))
    {
        for (const auto& [name, value] : values_)
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    // Unsets every name given, even one that existed before; earlier values are not restored.
    ~PageEnvironment()
    {
        for (const auto& entry : values_)
            ::unsetenv(entry.first.c_str());
    }

private:
    std::vector<std::pair<std::string, std::string>> values_;
};

// One row of a rendering table: a label for failure messages, the page text, and the expected
// output.
struct RenderCase {
    const char* what;
    std::string page;
    std::string expected;
};
