/*
 * Sleeps for router seconds scaled by time_scale, resuming with the remaining time after each
 * signal interruption. Zero, negative and NaN durations return at once.
 */
#include <cerrno>
#include <cmath>
#include <ctime>

#include "platform/platform.h"

namespace platform {

void sleep_seconds(double seconds)
{
    double scaled = seconds * time_scale();
    if (!(scaled > 0))
        return;
    timespec remaining;
    remaining.tv_sec = static_cast<time_t>(scaled);
    remaining.tv_nsec = static_cast<long>((scaled - std::floor(scaled)) * 1e9);
    while (::nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

} // namespace platform
