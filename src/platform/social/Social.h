// The social sign-in: an account on the game's server, by name and password. The device remembers the sign-in, never
// the password, so a returning player is not asked again. Every run starts signed out.
#pragma once

#include "platform/backend/Answers.h"
#include "platform/backend/SecretFile.h"

namespace tc {

class HttpClient;

struct SignInResult {
    bool cancelled = false;
    /// Empty unless the sign-in failed.
    std::string error = {};
};

class Social {
public:
    using OnSignIn = std::function<void(const SignInResult&)>;

    Social(HttpClient& server, SecretFile tokenFile);

    /// Takes up the remembered sign-in, or else shows the sheet. Answers once, on a later frame.
    void signIn(OnSignIn onResult);
    /// The sign-in stays remembered.
    void signOut();
    /// Signs out for good: the next sign-in asks again.
    void forgetAccount();

    bool isSignedIn() const { return !session_.token.empty(); }
    const std::string& userId() const { return session_.userId; }
    const std::string& token() const { return session_.token; }

    void askProfile(OnAnswer<SocialProfile> onProfile, OnError onError);
    /// The answer as it came: {"data": [{"first_name": ..., "id": ...}]} if all went well, and else any text or none.
    void askFriends(OnAnswer<std::string> onText);
    /// Names another account as a friend; two who have named each other are friends.
    void befriend(const std::string& name, OnDone onDone, OnError onError);
    /// Where the picture of the account `userId` is, for the player or a friend of his: a path on the game's server.
    /// Empty for what is no account's identifier.
    static std::string pictureAddress(const std::string& userId);

    // The sheet's side.

    /// Opens the sheet, which ends the sign-in through `submit` or `cancel`. Without one a sign-in that must ask fails.
    std::function<void()> showSheet;

    enum class Account { Existing, New };
    /// `onAccepted` closes the sheet. After `onError` (`kWrongPassword`, `kNameTaken`, `kBadName`, `kBadPassword`,
    /// `kUnreachable`...) the sign-in is still open, for another try.
    void submit(Account account, const std::string& name, const std::string& password, OnDone onAccepted,
                OnError onError);
    void cancel();

private:
    void resume(const std::string& token);
    void ask();
    void finish(const SignInResult& result);

    HttpClient& server_;
    SecretFile tokenFile_;
    SocialSession session_;
    std::vector<OnSignIn> waiting_;
    /// Counts finished sign-ins, so that a late answer to one of them is known for what it is.
    int attempt_ = 0;
};

Social& social();

} // namespace tc
