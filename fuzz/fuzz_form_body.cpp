// Form bodies through the urlencoded decoder into the environment.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "cgi/form_body.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The environment keeps pointing into the body, so the body outlives each
    // run and the environment is emptied before the next one.
    static std::array<char, kMaxBodySize + 1> body;
    ::clearenv();
    size = size < kMaxBodySize ? size : kMaxBodySize;
    std::memcpy(body.data(), data, size);
    body[size] = '\0';
    put_form_pairs(body.data());
    return 0;
}
