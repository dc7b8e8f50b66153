// Turns a call into a request, and the response into its answer. Nothing that the server says is taken on trust.
#pragma once

#include "platform/backend/Answers.h"
#include "platform/network/HttpClient.h"

namespace tc {

/// Inside the ten seconds that the game gives a login, so that a failure is known by then.
constexpr double kCallTimeoutSeconds = 9;

template <class Call> HttpRequest requestFor(const Call& call, const std::string& token = {}) {
    return {.url = Call::kPath,
            .body = toJson(call),
            .contentType = "application/json",
            .bearerToken = token,
            .timeoutSeconds = kCallTimeoutSeconds,
            .finishOnQuit = std::is_same_v<typename Call::Answer, Acknowledged>};
}

/// For a response that did not hold the call's answer.
BackendError errorOf(const HttpResponse& response);

// Whether an answer's values are ones that an honest server could send.
constexpr bool isPlausible(Acknowledged) { return true; }
constexpr bool isPlausible(SeasonRewardClaim) { return true; }
bool isPlausible(const LoginResult& login);
bool isPlausible(const Leaderboard& board);
bool isPlausible(const SocialSession& session);
bool isPlausible(const SocialProfile& profile);

template <class Answer> HttpClient::OnResponse expect(OnAnswer<Answer> onAnswer, OnError onError) {
    return [onAnswer = std::move(onAnswer), onError = std::move(onError)](const HttpResponse& response) {
        const std::optional<Answer> answer = response.ok() ? fromJson<Answer>(response.body) : std::nullopt;
        if (answer && isPlausible(*answer)) {
            if (onAnswer) onAnswer(*answer);
        } else if (onError) {
            onError(errorOf(response));
        }
    };
}

HttpClient::OnResponse expectDone(OnDone onDone, OnError onError);

} // namespace tc
