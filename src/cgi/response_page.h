// How an operation tells the page that follows what happened: the page it
// names and the variables that page shows through its directives. An
// operation that sets one of these variables replaces any posted value.
#pragma once

// The page to show after the operation (posted by the form).
inline constexpr const char* kResponsePageVar = "html_response_page";
// The page the result page leads back to.
inline constexpr const char* kReturnPageVar = "html_response_return_page";
// The text of the count-down page.
inline constexpr const char* kMessageVar = "html_response_message";
// The text of the error page.
inline constexpr const char* kErrorMessageVar = "html_response_error_message";
// The seconds the result page waits before it leads back.
inline constexpr const char* kResultTimerVar = "result_timer";

// The result pages of the web content.
inline constexpr const char* kErrorPage = "error.asp";
inline constexpr const char* kCountDownPage = "count_down.asp";

// Formats an error message and sets html_response_error_message to it. The
// message is cut to 255 characters.
void make_back_msg(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The page a submission's handler named, if it is a bare file name (the
// page is looked for beside the posted one). Otherwise "error.asp", with
// html_response_error_message saying that the form named no response page
// or an invalid one.
const char* response_page_name(const char* named);
