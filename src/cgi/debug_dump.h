// The debug option's dump of the request's environment to the router's console.
#pragma once

#include <string>
#include <string_view>

// Writes each environment entry and a line feed to the console, one console
// message per entry, with the value of every credential masked.
void dump_environment();

// The entry "NAME=VALUE" as the dump shows it: "NAME=***" when the name is
// HTTP_AUTHORIZATION or HTTP_COOKIE or contains PASS, KEY, PSK or PIN in any
// letter case; otherwise unchanged.
std::string masked_entry(std::string_view entry);
