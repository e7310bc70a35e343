// The two error pages of the CGI program.
#pragma once

// The "500 Internal Error" page showing `message`, without any header line.
void internal_error(const char* message);

// The header line and the "404 Not Found" page naming `name`.
void not_found(const char* name);
