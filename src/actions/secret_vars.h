// The password and key variables of the settings forms. Their values are
// secrets: a form shows them masked or not at all, so a field sent empty or
// left out means "keep the stored secret", never "clear it".
#pragma once

#include <string_view>

// True when `name` is exactly (case-sensitive, whole text) one of the secret
// variables.
bool is_secret_var(std::string_view name);
