// The configuration store client: one flat set of text variables shared by
// every process of the router, persistent once committed.
//
// Results follow the store device's conventions: 0 is success; a positive
// number is the system error of opening the store; -12 is a failed
// allocation; -1 a refused write or commit; any other value the byte count of
// a short write.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Opens the store (0, or the system error number after a "/dev/nvram" message).
int nvram_init();

// The value of a variable, or nullptr when it does not exist or the store
// cannot be reached. The text is read-only and stays valid until this process
// next sets, unsets or commits.
const char* nvram_get(const char* name);

// Creates or replaces a variable. Takes effect at once for every process.
int nvram_set(const char* name, const char* value);

// Removes a variable.
int nvram_unset(const char* name);

// The shared writer of set and unset: an unset record when value is null.
int nvram_write_entry(const char* name, const char* value);

// Writes the current contents to flash.
int nvram_commit();

// Every variable, in the store's order, for the command-line tool's listing.
// False (after a message) when the store cannot list its contents.
bool nvram_list(std::vector<std::pair<std::string, std::string>>& out);
