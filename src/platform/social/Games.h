// The games sign-in: whoever is logged in to this machine, with an avatar drawn from the name. Nothing leaves the
// device.
#pragma once

#include <functional>
#include <string>

namespace tc {

struct Bitmap;

class Games {
public:
    /// Answers on the next frame whether it succeeded.
    void authenticate(std::function<void(bool)> onResult);
    void signOut() { name_.clear(); }

    bool isSignedIn() const { return !name_.empty(); }
    /// Empty while signed out.
    const std::string& displayName() const { return name_; }
    /// A round badge of a head and shoulders, in the name's own colours.
    Bitmap avatar() const;

private:
    std::string name_;
};

Games& games();

} // namespace tc
