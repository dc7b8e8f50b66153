/*
 * Shows the sheet when the social layer asks for a sign-in and hands what the player typed back to
 * it. `awake` leaves `Show` with `social()`, and both buttons meet in `submit`, which passes on
 * one callback for success and one for refusal. Success closes the window, while a refusal keeps
 * it open with a message. Opening reports focus lost to `FacebookManager`, and closing through
 * success or `Cancel` reports it regained, so the two calls must stay paired.
 */
#include "game/backend/SignInSheet.h"

#include "game/backend/FacebookManager.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/Localization.h"
#include "platform/social/Social.h"

namespace tc {

namespace {

// Gives a localization key, not a text to show. Codes without a case of their own read as a lost
// connection.
const char* problemOf(int code) {
    switch (code) {
    case BackendError::kWrongPassword: return "SignIn.WrongPassword";
    case BackendError::kNameTaken: return "SignIn.NameTaken";
    case BackendError::kBadName: return "SignIn.BadName";
    case BackendError::kBadPassword: return "SignIn.BadPassword";
    default: return "SignIn.NoConnection";
    }
}

} // namespace

void SignInSheet::awake() {
    social().showSheet = guarded(this, [this] { Show(); });
}

void SignInSheet::onDestroy() {
    // A sign-in that waits for this sheet must still end.
    if (window && window->activeSelf()) social().cancel();
}

void SignInSheet::Show() {
    if (problem) problem->text.clear();
    if (password) password->text.clear();
    if (window) window->setActive(true);
    FacebookManager::OnFocusChanged(false);
}

void SignInSheet::submit(bool newAccount) {
    // One request at a time: a second press does nothing until a callback clears `waiting_`.
    if (waiting_ || !name || !password) return;
    waiting_ = true;
    if (problem) problem->text = localized("SignIn.Checking");
    social().submit(newAccount ? Social::Account::New : Social::Account::Existing, name->text, password->text,
                    guarded(this,
                            [this] {
                                waiting_ = false;
                                password->text.clear();
                                if (window) window->setActive(false);
                                FacebookManager::OnFocusChanged(true);
                            }),
                    guarded(this, [this](const BackendError& error) { refused(error); }));
}

// Leaves the name and the password in their fields, so that the player can correct one and try
// again.
void SignInSheet::refused(const BackendError& error) {
    waiting_ = false;
    if (problem) problem->text = localized(problemOf(error.code));
}

void SignInSheet::Cancel() {
    if (password) password->text.clear();
    if (window) window->setActive(false);
    FacebookManager::OnFocusChanged(true);
    social().cancel();
}

} // namespace tc
