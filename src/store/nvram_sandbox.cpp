// The store of the sandbox router, kept under ROUTER_ROOT/nvram.
#include <cerrno>
#include <cstdio>

#include "platform/platform.h"
#include "store/nvram.h"
#include "store/sandbox_store.h"

namespace {

// The sandbox keeps its store beside the router's own files.
constexpr std::string_view kStoreDirectory = "/nvram";

store::SandboxStore& sandbox_store()
{
    static store::SandboxStore instance;
    return instance;
}

// Opens the store while it is not open, as the device client does.
bool ensure_open() { return sandbox_store().is_open() || nvram_init() == 0; }

} // namespace

int nvram_init()
{
    if (!platform::ready()) {
        errno = ENOENT;
        std::perror("/dev/nvram");
        return ENOENT;
    }
    return sandbox_store().open(platform::router_path(kStoreDirectory));
}

const char* nvram_get(const char* name) { return ensure_open() ? sandbox_store().get(name) : nullptr; }

int nvram_write_entry(const char* name, const char* value)
{
    if (!sandbox_store().is_open()) {
        int error = nvram_init();
        if (error != 0)
            return error;
    }
    return sandbox_store().write_entry(name, value);
}

int nvram_set(const char* name, const char* value) { return nvram_write_entry(name, value); }

int nvram_unset(const char* name) { return nvram_write_entry(name, nullptr); }

int nvram_commit()
{
    if (!sandbox_store().is_open()) {
        int error = nvram_init();
        if (error != 0)
            return error;
    }
    return sandbox_store().commit();
}

bool nvram_list(std::vector<std::pair<std::string, std::string>>& out)
{
    return ensure_open() && sandbox_store().list(out);
}

// The sandbox init's restart: the live contents go back to the committed ones.
int nvram_sandbox_reload()
{
    return ensure_open() ? sandbox_store().reload_committed() : EIO;
}
