// The store of the sandbox router: the device's semantics kept in files of a
// store directory (ROUTER_ROOT/nvram), shared by every process of the sandbox.
//
//   lock      flock(2) target: exclusive for every change and commit, shared
//             for taking a snapshot of the live contents
//   live      the live contents: a header and two record areas; a change is
//             written into the inactive area and made current by one aligned
//             store of the active index, so a writer that dies half-way leaves
//             the old contents whole; a generation counter tells readers when
//             their snapshot is out of date
//   flash     the committed contents (store_files.h), replaced by rename after
//             fsync, so that a crash leaves the old or the new, never a mix
//   defaults  the factory configuration, used while there is no flash
//
// Values handed out point into a private snapshot of this process, kept until
// its next write or commit, so they never change under a reader. The process's
// own writes are laid over its snapshot, so a form that sets many variables in
// a row does not take a new snapshot after each.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/owners.h"
#include "store/record_index.h"

namespace store {

class SandboxStore {
public:
    // 0 when the store is open; else a system error number, after a message
    // on standard error that says what is wrong.
    int open(const std::string& directory);
    bool is_open() const { return live_.valid(); }

    const char* get(const char* name);
    // 0, or -1 after a "/dev/nvram" message (bad name, no space, I/O error).
    int write_entry(const char* name, const char* value);
    int commit();
    bool list(std::vector<std::pair<std::string, std::string>>& out);
    // Replaces the live contents by the committed ones, as a restart does.
    int reload_committed();

private:
    struct Change {
        std::string name;
        bool present;
        std::string value;
    };
    struct Snapshot {
        // The live contents' generation that records plus changes stand for.
        std::uint64_t generation = 0;
        std::string records;
        RecordIndex index;
        // This process's writes since the records were taken, oldest first.
        std::vector<Change> changes;
    };

    const Snapshot* current();
    bool take_snapshot();
    void note_own_write(std::uint64_t generation_before, const char* name, const char* value);
    int create_live();
    int map_live();
    bool load_committed(std::string& records);
    std::uint32_t inactive() const;
    std::span<char> inactive_area() const;
    void activate(std::uint32_t next, std::size_t used);
    std::string path(const char* file) const;

    std::string directory_;
    platform::UniqueFd lock_fd_;
    platform::UniqueFd live_fd_;
    platform::Mapping live_;
    std::unique_ptr<Snapshot> snapshot_;
    // Snapshots whose values callers may still hold; freed at the next write.
    std::vector<std::unique_ptr<Snapshot>> retired_;
};

} // namespace store
