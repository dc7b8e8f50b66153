/*
 * Runs one sign-in attempt at a time and shares its result among all who asked meanwhile. An
 * attempt starts from the remembered token if there is one, falls back to the sheet if the server
 * no longer knows it, and ends in `finish`. The session is set before `finish` is called, so the
 * callbacks find it in place.
 */
#include "platform/social/Social.h"

#include "engine/Engine.h"
#include "platform/backend/ServerCall.h"

#include <algorithm>

namespace tc {

Social::Social(HttpClient& server, SecretFile tokenFile) : server_(server), tokenFile_(std::move(tokenFile)) {}

void Social::signIn(OnSignIn onResult) {
    waiting_.push_back(std::move(onResult));
    // An attempt is already under way, and its `finish` answers this caller too.
    if (waiting_.size() > 1) return;
    if (const std::optional<std::string> remembered = tokenFile_.read()) {
        resume(*remembered);
    } else {
        ask();
    }
}

void Social::resume(const std::string& token) {
    const auto known = [this, token, attempt = attempt_](const SocialProfile& profile) {
        // `finish` has raised the counter since the request went out, as after `cancel`, so this
        // answer must not sign anyone in.
        if (attempt != attempt_) return;
        session_ = {profile.id, token};
        finish({});
    };
    const auto refused = [this, attempt = attempt_](const BackendError& error) {
        if (attempt != attempt_) return;
        // Only a token that the server rejects is dropped. After any other error, such as an
        // unreachable server, it stays remembered for the next try.
        if (error.code != BackendError::kNotLoggedIn) return finish({.error = error.report});
        tokenFile_.remove();
        ask();
    };
    server_.send(requestFor(call::GetSocialProfile{}, token), expect<SocialProfile>(known, refused));
}

void Social::ask() {
    if (showSheet) return showSheet();
    finish({.error = "There is no sheet to ask for the account"});
}

void Social::submit(Account account, const std::string& name, const std::string& password, OnDone onAccepted,
                    OnError onError) {
    const auto accepted = [this, onAccepted = std::move(onAccepted), attempt = attempt_](const SocialSession& session) {
        if (attempt != attempt_) return;
        session_ = session;
        tokenFile_.write(session.token);
        // `finish` only posts the waiting callbacks, so `onAccepted` runs before them.
        finish({});
        if (onAccepted) onAccepted();
    };
    server_.send(account == Account::New ? requestFor(call::SocialSignUp{name, password})
                                         : requestFor(call::SocialSignIn{name, password}),
                 expect<SocialSession>(accepted, std::move(onError)));
}

void Social::cancel() { finish({.cancelled = true}); }

void Social::finish(const SignInResult& result) {
    ++attempt_;
    // Emptying the list lets the next `signIn` start an attempt of its own instead of joining one
    // that is over.
    for (OnSignIn& each : std::exchange(waiting_, {})) {
        engine().post([onResult = std::move(each), result] { onResult(result); });
    }
}

void Social::signOut() { session_ = {}; }

void Social::forgetAccount() {
    // The token comes from the file because `signOut` may have emptied the session while the
    // sign-in stayed remembered.
    if (const auto remembered = tokenFile_.read()) server_.send(requestFor(call::SocialSignOut{}, *remembered), {});
    tokenFile_.remove();
    signOut();
}

void Social::askProfile(OnAnswer<SocialProfile> onProfile, OnError onError) {
    server_.send(requestFor(call::GetSocialProfile{}, token()), expect(std::move(onProfile), std::move(onError)));
}

void Social::askFriends(OnAnswer<std::string> onText) {
    server_.send(requestFor(call::GetSocialFriends{}, token()),
                 [onText = std::move(onText)](const HttpResponse& response) { onText(response.body); });
}

void Social::befriend(const std::string& name, OnDone onDone, OnError onError) {
    server_.send(requestFor(call::Befriend{name}, token()), expectDone(std::move(onDone), std::move(onError)));
}

std::string Social::pictureAddress(const std::string& userId) {
    // Digits alone keep separators such as "/" out of the path, and 18 of them always fit a signed
    // 64-bit integer. "42" gives "/v1/social/42/picture", while "4/2" gives nothing.
    const bool number = !userId.empty() && userId.size() <= 18 &&
                        std::ranges::all_of(userId, [](char each) { return each >= '0' && each <= '9'; });
    return number ? "/v1/social/" + userId + "/picture" : std::string{};
}

} // namespace tc
