// The games sign-in: whoever is logged in to this machine, with an avatar drawn from the name. Nothing leaves the
// device.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tc {

struct Bitmap;

class Games {
public:
    /// What the game may read of the account besides the sign-in itself. "profile" is its name and picture.
    void requestScope(std::string scope);
    /// Says in the log what the account does.
    bool debugLog = false;

    /// Answers on the next frame whether it succeeded.
    void authenticate(std::function<void(bool)> onResult);
    void signOut();

    bool isSignedIn() const { return signedIn_; }
    /// Empty while signed out, and without the scope "profile".
    std::string displayName() const;
    /// A round badge of a head and shoulders, in the name's own colours; empty where `displayName` is.
    Bitmap avatar() const;
    /// Where the picture can be fetched: empty, for it is drawn here from the name and kept nowhere.
    std::string avatarUrl() const { return {}; }
    /// What a server would trade for this account: empty, for a user of this machine has no account on a server.
    std::string serverAuthCode() const { return {}; }

private:
    bool hasProfile() const;

    std::vector<std::string> scopes_;
    std::string name_;
    bool signedIn_ = false;
};

Games& games();

} // namespace tc
