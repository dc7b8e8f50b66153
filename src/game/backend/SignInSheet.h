// The social sign-in's sheet: a name and a password, for an account that exists or a new one.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class InputField;
class Text;
struct BackendError;

class SignInSheet final : public Component {
public:
    Ref<Object> window;
    Ref<InputField> name;
    Ref<InputField> password;
    /// What went wrong with the last try; empty at first.
    Ref<Text> problem;

    void SignIn() { submit(false); }
    void CreateAccount() { submit(true); }
    void Cancel();

private:
    void awake() override;
    void onDestroy() override;
    void Show();
    void submit(bool newAccount);
    void refused(const BackendError& error);

    bool waiting_ = false;
};

} // namespace tc
