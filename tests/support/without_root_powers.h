// Root ignores file permissions and may give files away. For the life of this object the calling
// thread gives up those powers, so that a read-only folder or another user's file is what it is
// for an ordinary user. Run as an ordinary user, it does nothing.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

class WithoutRootPowers {
public:
    WithoutRootPowers()
    {
        if (geteuid() != 0) {
            ok_ = true;
            return;
        }
        header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct data[2];
        std::memcpy(data, saved_, sizeof data);
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_CHOWN})
            data[cap / 32].effective &= ~(1u << (cap % 32));
        dropped_ = ok_ = syscall(SYS_capset, &header_, data) == 0;
    }
    ~WithoutRootPowers()
    {
        if (dropped_)
            syscall(SYS_capset, &header_, saved_);
    }
    WithoutRootPowers(const WithoutRootPowers &) = delete;
    WithoutRootPowers &operator=(const WithoutRootPowers &) = delete;
    // False when the powers could not be given up: the test cannot be made here.
    bool ok() const { return ok_; }
    static bool isRoot() { return geteuid() == 0; }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool ok_ = false;
    bool dropped_ = false;
};
