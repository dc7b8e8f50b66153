#pragma once

#include <unistd.h>

namespace tc {

/// Owns an open file or socket; holds -1 when the opening failed.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (valid()) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool valid() const { return number_ >= 0; }
    int get() const { return number_; }

private:
    int number_;
};

} // namespace tc
