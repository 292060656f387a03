// For showing what a user who is not the superuser meets. Only the superuser can become another
// user, so a test that needs one skips where it runs as anyone else.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

namespace test {

/// The user and the group of that name on most systems, which own nothing of a test's.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

inline bool CanBecomeAnotherUser()
{
    return geteuid() == 0;
}

/// Makes this process `user`, in `group` and no other, for the rest of its life: the superuser's
/// supplementary groups, kept, would still let it read and write what `user` may not. Answers
/// whether it could.
inline bool BecomeUser(uid_t user, gid_t group)
{
    return setgroups(0, nullptr) == 0 && setgid(group) == 0 && setuid(user) == 0;
}

} // namespace test
