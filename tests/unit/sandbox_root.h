// A throwaway sandbox router for unit tests that need the store or the
// platform layer: a temporary ROUTER_ROOT with a store made from the given
// factory defaults, platform started on it, removed again at the end.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "store/nvram.h"

// make_root must run before write_file or read_file, since both resolve their paths against root.
class SandboxRoot : public ::testing::Test {
protected:
    std::string root;

    void make_root(const std::string& defaults)
    {
        // Removes any root from an earlier call, so repeated calls in one test leave no
        // directories behind.
        remove_root();
        // mkdtemp rewrites the trailing X's in place, so the buffer must be writable.
        char templ[] = "/tmp/router-unit-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        root = templ;
        // mkdir results are ignored; each parent is listed before its child, /var before /var/run.
        for (const char* dir : {"/nvram", "/var", "/var/run", "/var/log", "/dev", "/tmp", "/bin", "/sbin"})
            ::mkdir((root + dir).c_str(), 0755);
        write_file("/nvram/lock", "");
        write_file("/nvram/defaults", defaults);
        ::setenv("ROUTER_ROOT", root.c_str(), 1);
        ::setenv("ROUTER_TIME_SCALE", "0.01", 1);
        // The platform is started on the new root before nvram_init runs.
        ASSERT_TRUE(platform::start("unit"));
        ASSERT_EQ(nvram_init(), 0);
    }

    // The path is relative to root, and the mode is applied after writing, so a script written
    // with 0755 becomes executable.
    void write_file(const std::string& path, const std::string& text, mode_t mode = 0644)
    {
        std::FILE* f = std::fopen((root + path).c_str(), "w");
        ASSERT_NE(f, nullptr) << path;
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        ::chmod((root + path).c_str(), mode);
    }

    std::string read_file(const std::string& path)
    {
        std::string text;
        std::FILE* f = std::fopen((root + path).c_str(), "r");
        // A missing file reads as an empty string.
        if (!f)
            return text;
        char chunk[4096];
        std::size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
            text.append(chunk, n);
        std::fclose(f);
        return text;
    }

    void remove_root()
    {
        if (!root.empty()) {
            // Removes the tree through the shell with the path single-quoted; the exit status is
            // ignored.
            std::string command = "rm -rf '" + root + "'";
            (void)std::system(command.c_str());
            // Clearing root makes a later call, such as the one in TearDown, do nothing.
            root.clear();
        }
    }

    void TearDown() override { remove_root(); }
};
