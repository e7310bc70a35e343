// Template bytes through the scanner and the directive handlers. The values
// come from the environment only: the fuzzer runs without a store.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ssi/scanner.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv("v", "414243", 1);
    ::setenv("n", "1", 1);
    // Page output is not looked at; only faults count.
    std::freopen("/dev/null", "w", stdout);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string page(reinterpret_cast<const char*>(data), size);
    std::FILE* stream = ::fmemopen(page.data(), page.size(), "r");
    if (!stream)
        return 0;
    ssi_scan("fuzz.asp", stream);
    std::fclose(stream);
    return 0;
}
