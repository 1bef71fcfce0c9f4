#pragma once

// A mount namespace of the calling process's own, for a child process that
// mounts a small file system in memory or hides /proc as a sandbox does,
// without touching the rest of the system.

#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

// The checked build's sanitizers read /proc at every program's start and
// end: a program built with them cannot run where /proc is hidden.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kProgramsNeedProc = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kProgramsNeedProc = true;
#else
inline constexpr bool kProgramsNeedProc = false;
#endif
#else
inline constexpr bool kProgramsNeedProc = false;
#endif

namespace mount_namespace_detail {

inline bool WriteWhole(const char* path, const std::string& text)
{
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return written;
}

} // namespace mount_namespace_detail

// Enters a mount namespace of this process's own: directly as root, inside
// a user namespace of its own otherwise (the user stays who they are).
// False when the system allows neither. Mounts made afterwards never reach
// the namespace the process came from.
inline bool EnterPrivateMountNamespace()
{
    using mount_namespace_detail::WriteWhole;
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        WriteWhole("/proc/self/setgroups", "deny");
        if (!WriteWhole("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1")
            || !WriteWhole("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
            return false;
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Mounts a file system in memory on folder, with the options mount -o takes
// for tmpfs ("size=64k").
inline bool MountMemoryFileSystem(const std::string& folder, const std::string& options)
{
    return mount("flipstakes-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}
