/*
 * Implements the sandbox store over a shared memory mapping of the live file, which holds a fixed
 * header and then two record areas, one of them active. A writer takes the exclusive flock, builds
 * the new contents into the inactive area with apply_write, then flips the active index and bumps
 * a generation counter. A reader copies the active area under the shared lock into a private
 * Snapshot, indexes it for lookups, and copies it again when the generation moves. open sets up
 * the lock descriptor and the mapping that the other methods use. The flash and defaults files
 * supply the contents whenever the live file is made or reloaded.
 */
#include "store/sandbox_store.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/io.h"
#include "store/records.h"
#include "store/store_files.h"

namespace store {
namespace {

// map_live compares this with the first eight bytes of the mapped live file; create_live writes it
// there.
constexpr char kLiveMagic[8] = {'R', 'T', 'R', 'L', 'I', 'V', 'E', '1'};
// The records start one header page into the file, well past the header itself, as the
// static_assert below checks.
constexpr std::size_t kLiveHeaderSize = 4096;
// 4096 + 2 × 32768 = 69632 bytes; map_live refuses a live file of any other size.
constexpr std::size_t kLiveSize = kLiveHeaderSize + 2 * kAreaSize;
// Factory defaults are text with comments; this bounds what is read of them.
constexpr std::size_t kDefaultsCap = 1 << 20;
// Own writes laid over one snapshot before it is taken afresh; their values
// stay in place because the vector never grows past its first reservation.
constexpr std::size_t kChangesCap = 256;

// Sits at offset 0 of the live file and is read in place through the mapping, so every process
// that maps the file shares this layout. active picks area 0 or 1, and used[i] is the byte count
// of area i.
struct LiveHeader {
    char magic[8];
    std::uint32_t active;
    std::uint32_t used[2];
    std::uint32_t reserved;
    std::uint64_t generation;
};
// magic (8) + active (4) + used (8) + reserved (4) puts generation at offset 24, a multiple of 8,
// as std::atomic_ref on a 64-bit field needs.
static_assert(offsetof(LiveHeader, generation) % alignof(std::uint64_t) == 0);
static_assert(sizeof(LiveHeader) <= kLiveHeaderSize);

void report(const std::string& message) { std::fprintf(stderr, "/dev/nvram: %s\n", message.c_str()); }

// errno is set before perror so the message names this error; the result is always -1, which
// write_entry and commit pass on.
int report_errno(int error)
{
    errno = error;
    std::perror("/dev/nvram");
    return -1;
}

bool read_file(const std::string& path, std::size_t cap, std::string& out, int& error)
{
    platform::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        error = errno;
        return false;
    }
    if (!platform::read_all(fd.get(), cap, out)) {
        // A read_all failure that leaves errno at 0 is reported as EFBIG; load_committed turns
        // that into "larger than a store" or "too large".
        error = errno ? errno : EFBIG;
        return false;
    }
    return true;
}

// Writes `data` to `path` so that after a crash at any instant the path holds
// the old file or the new one: a temporary beside it, fsync, rename, and an
// fsync of the directory when `durable`.
bool replace_file(const std::string& directory, const std::string& path, std::string_view data, bool durable)
{
    // The pid in the name keeps two processes replacing the same file from sharing one temporary.
    std::string temporary = path + ".tmp." + std::to_string(::getpid());
    platform::UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    bool ok = fd.valid() && platform::write_all(fd.get(), data) && (!durable || ::fsync(fd.get()) == 0);
    // Saved before the close in fd.reset(), which may change errno.
    int error = errno;
    fd.reset();
    if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) {
        if (durable) {
            // The fsync of the directory makes the rename itself last through a crash; a failure
            // here is ignored because the file is already in place.
            platform::UniqueFd dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (dir.valid())
                ::fsync(dir.get());
        }
        return true;
    }
    // When the writes succeeded, the failure came from rename, so rename's errno is the one
    // reported.
    if (ok)
        error = errno;
    ::unlink(temporary.c_str());
    // Restored after unlink, so the caller sees the errno of the first failure.
    errno = error;
    return false;
}

LiveHeader* header_of(const platform::Mapping& live) { return static_cast<LiveHeader*>(live.address()); }

// Area 0 starts at byte 4096 of the mapping and area 1 at 4096 + 32768 = 36864.
char* area_of(const platform::Mapping& live, std::uint32_t which)
{
    return static_cast<char*>(live.address()) + kLiveHeaderSize + which * kAreaSize;
}

std::uint32_t load_active(LiveHeader* header)
{
    // Acquire pairs with the release store in activate: a reader that sees the new index also sees
    // the used count and the area bytes written before it.
    return std::atomic_ref<std::uint32_t>(header->active).load(std::memory_order_acquire);
}

std::uint64_t load_generation(LiveHeader* header)
{
    return std::atomic_ref<std::uint64_t>(header->generation).load(std::memory_order_acquire);
}

// The active area's records, or an empty view when the header is damaged.
bool active_records(const platform::Mapping& live, std::string_view& records)
{
    LiveHeader* header = header_of(live);
    std::uint32_t active = load_active(header);
    // An index other than 0 or 1, or a size larger than one area, would read outside the mapping,
    // so either one counts as a damaged header.
    if (active > 1 || header->used[active] > kAreaSize)
        return false;
    records = std::string_view(area_of(live, active), header->used[active]);
    return true;
}

} // namespace

std::string SandboxStore::path(const char* file) const { return directory_ + "/" + file; }

int SandboxStore::open(const std::string& directory)
{
    directory_ = directory;
    // Dropping the earlier mapping, descriptors and snapshot lets open be called again, for
    // another directory too.
    live_.reset();
    live_fd_.reset();
    snapshot_.reset();
    // open never creates the lock file, so a missing one means there is no sandbox root.
    lock_fd_.reset(::open(path("lock").c_str(), O_RDWR | O_CLOEXEC));
    if (!lock_fd_.valid()) {
        int error = errno;
        report("no sandbox store in " + directory_ + " (make a sandbox router with sim/mkroot): " +
               std::strerror(error));
        return error;
    }
    live_fd_.reset(::open(path("live").c_str(), O_RDWR | O_CLOEXEC));
    // A missing live file is made under the exclusive lock and looked for again once the lock is
    // held. If two processes both find it missing, only the first creates it and the second opens
    // that file.
    if (!live_fd_.valid() && errno == ENOENT) {
        platform::FileLock lock = platform::FileLock::exclusive(lock_fd_.get());
        live_fd_.reset(::open(path("live").c_str(), O_RDWR | O_CLOEXEC));
        if (!live_fd_.valid() && errno == ENOENT) {
            int error = create_live();
            if (error != 0)
                return error;
            live_fd_.reset(::open(path("live").c_str(), O_RDWR | O_CLOEXEC));
        }
    }
    if (!live_fd_.valid()) {
        int error = errno;
        report(path("live") + ": " + std::strerror(error));
        return error;
    }
    return map_live();
}

int SandboxStore::map_live()
{
    struct stat status;
    // The size is checked before mmap because touching mapped pages past the end of the file would
    // fault.
    if (::fstat(live_fd_.get(), &status) != 0 || status.st_size != static_cast<off_t>(kLiveSize)) {
        report(path("live") + " is corrupt: wrong size; remove it to reload the committed settings");
        return EIO;
    }
    void* address = ::mmap(nullptr, kLiveSize, PROT_READ | PROT_WRITE, MAP_SHARED, live_fd_.get(), 0);
    if (address == MAP_FAILED) {
        int error = errno;
        report(path("live") + ": " + std::strerror(error));
        return error;
    }
    live_ = platform::Mapping(address, kLiveSize);
    std::string_view records;
    // active_records also rejects an index or used count out of range, so a mapping kept here has
    // a sound header.
    if (std::memcmp(header_of(live_)->magic, kLiveMagic, sizeof kLiveMagic) != 0 ||
        !active_records(live_, records)) {
        live_.reset();
        report(path("live") + " is corrupt: bad header; remove it to reload the committed settings");
        return EIO;
    }
    return 0;
}

bool SandboxStore::load_committed(std::string& records)
{
    std::string file;
    std::string error;
    int system_error = 0;
    // The cap is the largest valid flash file: the header plus one full area.
    if (read_file(path("flash"), kFlashHeaderSize + kAreaSize, file, system_error)) {
        if (decode_flash(file, records, error))
            return true;
        report(path("flash") + " is corrupt: " + error + "; refusing to use it");
        return false;
    }
    // Only a missing flash falls back to the defaults. A flash that exists but cannot be read or
    // decoded is reported and refused, so the factory contents never silently replace it.
    if (system_error != ENOENT) {
        report(path("flash") + ": " + (system_error == EFBIG ? "larger than a store" : std::strerror(system_error)));
        return false;
    }
    if (!read_file(path("defaults"), kDefaultsCap, file, system_error)) {
        report(path("defaults") + ": " + (system_error == EFBIG ? "too large" : std::strerror(system_error)));
        return false;
    }
    if (!parse_defaults(file, records, error)) {
        report(path("defaults") + ": " + error);
        return false;
    }
    return true;
}

// Makes the live file from the committed contents. Called with the lock held.
int SandboxStore::create_live()
{
    std::string records;
    if (!load_committed(records))
        return EIO;
    // Area 1 and the rest of the header stay zero. The value-initialized header leaves active and
    // generation at 0, and used[0] is the size of the committed records, which load_committed
    // keeps within kAreaSize.
    std::string image(kLiveSize, '\0');
    LiveHeader header{};
    std::memcpy(header.magic, kLiveMagic, sizeof kLiveMagic);
    header.used[0] = static_cast<std::uint32_t>(records.size());
    std::memcpy(image.data(), &header, sizeof header);
    std::memcpy(image.data() + kLiveHeaderSize, records.data(), records.size());
    // Without durable there is no fsync, but the rename still means other processes see the whole
    // file or none of it.
    if (!replace_file(directory_, path("live"), image, false)) {
        int error = errno;
        report(path("live") + ": " + std::strerror(error));
        return error;
    }
    return 0;
}

// Makes the inactive area, filled with `used` bytes of records, the live
// contents. Called with the exclusive lock held.
void SandboxStore::activate(std::uint32_t next, std::size_t used)
{
    LiveHeader* header = header_of(live_);
    // The count is stored before the index flips, and the index before the generation, so a reader
    // that sees the new index or generation also finds the matching used count.
    header->used[next] = static_cast<std::uint32_t>(used);
    std::atomic_ref<std::uint32_t>(header->active).store(next, std::memory_order_release);
    std::atomic_ref<std::uint64_t>(header->generation).fetch_add(1, std::memory_order_release);
}

// Active 0 gives 1 and active 1 gives 0; map_live has already checked the header.
std::uint32_t SandboxStore::inactive() const { return 1 - load_active(header_of(live_)); }

std::span<char> SandboxStore::inactive_area() const { return {area_of(live_, inactive()), kAreaSize}; }

bool SandboxStore::take_snapshot()
{
    // The new snapshot is built aside and swapped in only when complete, so a failure keeps the
    // previous snapshot.
    auto fresh = std::make_unique<Snapshot>();
    {
        // The shared lock keeps writers from flipping the area during the copy; validation and
        // indexing run after the lock is released.
        platform::FileLock lock = platform::FileLock::shared(lock_fd_.get());
        std::string_view records;
        if (!active_records(live_, records))
            return false;
        fresh->generation = load_generation(header_of(live_));
        fresh->records.assign(records);
    }
    if (!valid_records(fresh->records)) {
        report(path("live") + " is corrupt: malformed records");
        return false;
    }
    fresh->index.build(fresh->records);
    fresh->changes.reserve(kChangesCap);
    // The replaced snapshot moves to retired_ rather than being freed, because pointers that get
    // handed out may still point into it.
    if (snapshot_)
        retired_.push_back(std::move(snapshot_));
    snapshot_ = std::move(fresh);
    return true;
}

const SandboxStore::Snapshot* SandboxStore::current()
{
    if (!live_.valid())
        return nullptr;
    // A generation that differs from the live one means a write the snapshot does not show: a
    // snapshot at 5 with the live file at 6 is copied again.
    if (!snapshot_ || snapshot_->generation != load_generation(header_of(live_))) {
        if (!take_snapshot())
            return nullptr;
    }
    return snapshot_.get();
}

const char* SandboxStore::get(const char* name)
{
    const Snapshot* snapshot = current();
    if (!snapshot)
        return nullptr;
    std::string_view key(name);
    // Changes are scanned newest first, so for a name written twice the later write wins; a
    // removal returns nullptr without consulting the index.
    for (auto change = snapshot->changes.rbegin(); change != snapshot->changes.rend(); ++change) {
        if (change->name == key)
            return change->present ? change->value.c_str() : nullptr;
    }
    return snapshot->index.find(key);
}

// After this process's own write, its snapshot still shows the store when no
// other process wrote since it was taken: the write is laid over it.
void SandboxStore::note_own_write(std::uint64_t generation_before, const char* name, const char* value)
{
    // Each activate raises the live generation by exactly 1, so if no one else wrote,
    // generation_before + 1 is the generation after this write and the snapshot stays current with
    // no new copy. Otherwise, or once kChangesCap changes are laid over it, the snapshot is
    // dropped and the next read takes a fresh one.
    if (snapshot_ && snapshot_->generation == generation_before && snapshot_->changes.size() < kChangesCap) {
        snapshot_->changes.push_back({name, value != nullptr, value ? value : ""});
        snapshot_->generation = generation_before + 1;
    } else {
        snapshot_.reset();
    }
}

int SandboxStore::write_entry(const char* name, const char* value)
{
    WriteResult result = WriteResult::NoSpace;
    std::uint64_t generation_before = 0;
    {
        platform::FileLock lock = platform::FileLock::exclusive(lock_fd_.get());
        std::string_view records;
        // A lock that could not be taken, or a damaged header, is reported as an I/O error before
        // anything is written.
        if (!lock.valid() || !active_records(live_, records))
            return report_errno(EIO);
        // It is read under the lock, so it is the generation just before this write.
        generation_before = load_generation(header_of(live_));
        std::string_view value_text = value ? std::string_view(value) : std::string_view();
        std::size_t written = 0;
        // The new contents are built in the inactive area, which readers do not use until activate
        // flips to it. On BadName or NoSpace the active area is left untouched.
        result = apply_write(records, name, value ? &value_text : nullptr, inactive_area(), written);
        if (result == WriteResult::Done)
            activate(inactive(), written);
    }
    if (result == WriteResult::Done)
        note_own_write(generation_before, name, value);
    // Only now: the value written may have pointed into one of these.
    retired_.clear();
    if (result == WriteResult::BadName)
        return report_errno(EINVAL);
    if (result == WriteResult::NoSpace)
        return report_errno(ENOSPC);
    return 0;
}

int SandboxStore::commit()
{
    platform::FileLock lock = platform::FileLock::exclusive(lock_fd_.get());
    std::string_view records;
    if (!lock.valid() || !active_records(live_, records))
        return report_errno(EIO);
    // Malformed records are refused here, so a flash this writes always passes decode_flash's
    // record check.
    if (!valid_records(records)) {
        report(path("live") + " is corrupt: malformed records; not committing");
        return -1;
    }
    // With durable set, both the file and the directory are fsynced before this returns.
    if (!replace_file(directory_, path("flash"), encode_flash(records), true))
        return report_errno(errno);
    retired_.clear();
    return 0;
}

bool SandboxStore::list(std::vector<std::pair<std::string, std::string>>& out)
{
    const Snapshot* snapshot = current();
    // A snapshot's records lack the changes laid over them, so a snapshot that has changes is
    // taken again before listing. If that fails, the older snapshot's records are listed.
    if (snapshot && !snapshot->changes.empty() && take_snapshot())
        snapshot = snapshot_.get();
    if (!snapshot)
        return false;
    // Pairs are appended to out, which is not cleared first.
    for_each_record(snapshot->records, [&](std::string_view name, std::string_view value) {
        out.emplace_back(name, value);
    });
    return true;
}

int SandboxStore::reload_committed()
{
    platform::FileLock lock = platform::FileLock::exclusive(lock_fd_.get());
    std::string records;
    // This fails with EIO when there is no mapping, or when neither flash nor defaults yield valid
    // records.
    if (!live_.valid() || !load_committed(records))
        return EIO;
    // The records fit in one area because load_committed keeps them within kAreaSize. The
    // generation bump in activate makes every process's snapshot stale, this one's included.
    std::memcpy(inactive_area().data(), records.data(), records.size());
    activate(inactive(), records.size());
    return 0;
}

} // namespace store
