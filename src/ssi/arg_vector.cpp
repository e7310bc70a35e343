/*
 * Keeps a null-terminated pointer array on the heap: start() takes kArgStep slots and push() grows
 * them, keeping entries_[count_] null throughout.
 */
#include "ssi/arg_vector.h"

#include <cstdlib>

ArgVector::~ArgVector() { std::free(entries_); }

bool ArgVector::start()
{
    entries_ = static_cast<char**>(std::malloc(kArgStep * sizeof(char*)));
    if (!entries_)
        return false;
    room_ = kArgStep;
    count_ = 0;
    entries_[0] = nullptr;
    return true;
}

bool ArgVector::push(char* argument)
{
    if (count_ + 1 >= room_)
        return false;
    entries_[count_++] = argument;
    entries_[count_] = nullptr;
    // With room 10, the ninth argument fills the last slot before the null, so the array grows to
    // 20.
    if (count_ + 1 < room_)
        return true;
    void* grown = std::realloc(entries_, (room_ + kArgStep) * sizeof(char*));
    if (!grown)
        return false;
    entries_ = static_cast<char**>(grown);
    room_ += kArgStep;
    return true;
}
