// How a request meets the store. Lookups see the request first: the process
// environment (CGI variables, submitted pairs, values handlers set for the
// page) hides the stored value of the same name. Updates only change variables
// the store already holds, so its default contents decide what can be set.
//
// Copied values are cut to the destination's size - 1 characters and always
// terminated. Results: 0 found or done, -1 not found or not done.
#pragma once

#include <span>

// The environment's value of `name` (an empty value counts), else the store's.
int query_vars(const char* name, std::span<char> destination);

// The store's value of `name` only. On -1 the destination is left as it was.
int query_record(const char* name, std::span<char> destination);

// Sets an existing store variable (a null value means the empty text); does
// not commit. -1 without writing when the store has no such variable.
int update_record(const char* name, const char* value);
