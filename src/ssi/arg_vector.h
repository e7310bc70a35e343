// The argument vector of one directive: pointers into the directive's text,
// the last one always followed by a null entry, on the heap and grown
// kArgStep entries at a time.
#pragma once

#include <cstddef>

class ArgVector {
public:
    ArgVector() = default;
    ArgVector(const ArgVector&) = delete;
    ArgVector& operator=(const ArgVector&) = delete;
    ~ArgVector();

    // Takes the first kArgStep entries. False when memory is short.
    bool start();
    // Appends an argument, growing by kArgStep entries whenever only the
    // null entry's place is left. False when memory is short; the arguments
    // stored so far stay.
    bool push(char* argument);

    int count() const { return static_cast<int>(count_); }
    char** data() const { return entries_; }

    static constexpr std::size_t kArgStep = 10;

private:
    char** entries_ = nullptr;
    std::size_t room_ = 0;
    std::size_t count_ = 0;
};
